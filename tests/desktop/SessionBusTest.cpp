/*
 * Runs SkipSessionBusLaunch over combinations of the bus address and the runtime folder, and
 * checks the address it leaves in the environment. A given address must survive, a socket named
 * "bus" in the runtime folder must leave the variable unset, and otherwise the address becomes
 * "disabled:". After each call PlayersSessionBusAddress must still report what was there before
 * it. The test changes the environment of the whole process and restores it at the end.
 */
#include "platform/desktop/SessionBus.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Keeps an unset variable apart from an empty one, which the cases and the restoring below depend
// on.
std::string Env(const char* name) {
  const char* v = getenv(name);
  return v ? v : "(unset)";
}

void Set(const char* name, const char* value) {
  if (value) setenv(name, value, 1);
  else unsetenv(name);
}

TEST(SessionBus, OnlyAMissingBusIsMarkedAbsent) {
  const fs::path dir = fs::temp_directory_path() / ("zk-bus-" + std::to_string(::getpid()));
  fs::create_directories(dir / "with-socket");
  fs::create_directories(dir / "with-file");
  fs::create_directories(dir / "empty");
  std::ofstream(dir / "with-file" / "bus") << "not a socket";
  // bind alone creates the socket file; nothing has to listen on it, so the case rests on the
  // file's type.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string socketPath = (dir / "with-socket" / "bus").string();
  // `addr` starts zeroed and the last byte is never written, so the path stays terminated.
  std::strncpy(addr.sun_path, socketPath.c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

  const std::string withSocket = (dir / "with-socket").string(), withFile = (dir / "with-file").string(),
                    empty = (dir / "empty").string();
  // A null pointer means that the variable is unset. An empty address counts as missing and
  // becomes "disabled:", yet is still reported as the player's own empty value.
  struct Case {
    const char* address;
    const char* runtime;
    const char* expected;
  } const cases[] = {
      {"unix:path=/run/user/1000/bus", nullptr, "unix:path=/run/user/1000/bus"},
      {"unix:path=/run/user/1000/bus", empty.c_str(), "unix:path=/run/user/1000/bus"},
      {nullptr, withSocket.c_str(), "(unset)"},
      {nullptr, withFile.c_str(), "disabled:"},
      {nullptr, empty.c_str(), "disabled:"},
      {"", nullptr, "disabled:"},
      {nullptr, nullptr, "disabled:"},
  };
  const std::string savedAddress = Env("DBUS_SESSION_BUS_ADDRESS"), savedRuntime = Env("XDG_RUNTIME_DIR");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.address ? c.address : "-") + " / " + (c.runtime ? c.runtime : "-"));
    Set("DBUS_SESSION_BUS_ADDRESS", c.address);
    Set("XDG_RUNTIME_DIR", c.runtime);
    // Each case sets both variables afresh, so the "disabled:" left by one case is not the input
    // of the next.
    platform::SkipSessionBusLaunch();
    EXPECT_EQ(Env("DBUS_SESSION_BUS_ADDRESS"), c.expected);
    // What the programs the game starts get: the player's own.
    EXPECT_EQ(platform::PlayersSessionBusAddress().value_or("(unset)"), c.address ? c.address : "(unset)");
  }
  Set("DBUS_SESSION_BUS_ADDRESS", savedAddress == "(unset)" ? nullptr : savedAddress.c_str());
  Set("XDG_RUNTIME_DIR", savedRuntime == "(unset)" ? nullptr : savedRuntime.c_str());
  close(fd);
  fs::remove_all(dir);
}

}  // namespace
