// Documents handed to the desktop's viewer.
#include "platform/desktop/QtDocuments.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <optional>
#include <string>

#include "platform/desktop/QtText.h"
#include "platform/desktop/SessionBus.h"

namespace platform {

bool QtDocuments::Open(const std::string& path) {
  const QString file = ToQt(path);
  if (!QFileInfo(file).isFile()) return false;
  // The viewer runs in the player's environment, not in what the game set
  // for itself.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString bus = QStringLiteral("DBUS_SESSION_BUS_ADDRESS");
  if (const std::optional<std::string> address = PlayersSessionBusAddress()) environment.insert(bus, ToQt(*address));
  else environment.remove(bus);
  QProcess viewer;
  viewer.setProgram(QStringLiteral("xdg-open"));
  viewer.setArguments({file});
  viewer.setProcessEnvironment(environment);
  return viewer.startDetached();
}

}  // namespace platform
