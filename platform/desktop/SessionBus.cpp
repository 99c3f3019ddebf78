// The desktop's message bus.
#include "platform/desktop/SessionBus.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <string>

namespace platform {

namespace {

constexpr const char* kAddress = "DBUS_SESSION_BUS_ADDRESS";

// What the player's environment held where the game marked the bus absent.
struct Mark {
  bool made = false;
  std::optional<std::string> players;
} mark;

std::optional<std::string> Address() {
  const char* address = getenv(kAddress);
  return address ? std::optional<std::string>(address) : std::nullopt;
}

}  // namespace

void SkipSessionBusLaunch() {
  mark = {};
  const std::optional<std::string> address = Address();
  if (address && !address->empty()) return;
  if (const char* runtime = getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    struct stat st{};
    if (stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return;
  }
  // An address of no known kind: a connection fails at once, nothing forks.
  mark = {true, address};
  setenv(kAddress, "disabled:", 1);
}

std::optional<std::string> PlayersSessionBusAddress() { return mark.made ? mark.players : Address(); }

}  // namespace platform
