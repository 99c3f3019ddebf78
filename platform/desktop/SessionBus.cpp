// The desktop's message bus.
#include "platform/desktop/SessionBus.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <string>

namespace platform {

void SkipSessionBusLaunch() {
  const char* address = getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return;
  if (const char* runtime = getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    struct stat st{};
    if (stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return;
  }
  // An address of no known kind: a connection fails at once, nothing forks.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace platform
