// The manual's viewer starts with the environment the player had, not the
// one the game set for itself.
#include "platform/desktop/QtDocuments.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/desktop/SessionBus.h"

namespace {

namespace fs = std::filesystem;

// Keeps a variable that is unset apart from one that is empty, a difference the cases below depend
// on.
std::optional<std::string> Env(const char* name) {
  const char* v = getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

// Passing back what Env returned restores a variable exactly, unsetting it if it was not there.
void Set(const char* name, const std::optional<std::string>& value) {
  if (value) setenv(name, value->c_str(), 1);
  else unsetenv(name);
}

// What the viewer was handed: its arguments, then its environment.
std::string WaitForFile(const fs::path& path) {
  // The file's mere existence is enough to wait for, because the script writes under a .part name
  // and renames the file when it is complete. After 10 s the text comes back empty and the
  // caller's checks fail.
  QElapsedTimer clock;
  clock.start();
  while (!fs::exists(path) && clock.elapsed() < 10000) QThread::msleep(5);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(QtDocuments, TheViewerGetsThePlayersSessionBus) {
  const fs::path dir = fs::temp_directory_path() / ("zk-viewer-" + std::to_string(::getpid()));
  fs::create_directories(dir / "bin");
  fs::create_directories(dir / "runtime");
  fs::permissions(dir / "runtime", fs::perms::owner_all);
  const fs::path viewer = dir / "bin" / "xdg-open";
  // Stands in for the desktop's opener and writes the arguments first, so every variable from env
  // has a newline before it for the searches below.
  std::ofstream(viewer) << "#!/bin/sh\n"
                          "{ echo \"args $*\"; env; } > \"$ZK_VIEWER_SAW.part\"\n"
                          "mv \"$ZK_VIEWER_SAW.part\" \"$ZK_VIEWER_SAW\"\n";
  fs::permissions(viewer, fs::perms::owner_all);
  const fs::path manual = dir / "Manual.htm";
  std::ofstream(manual) << "<html></html>\n";

  const std::optional<std::string> savedPath = Env("PATH"), savedBus = Env("DBUS_SESSION_BUS_ADDRESS"),
                                   savedRuntime = Env("XDG_RUNTIME_DIR");
  Set("PATH", (dir / "bin").string() + ":" + savedPath.value_or("/usr/bin:/bin"));
  Set("XDG_RUNTIME_DIR", (dir / "runtime").string());  // no bus socket there
  const std::optional<std::string> cases[] = {std::nullopt, "", "unix:path=/run/user/1000/bus"};
  int n = 0;
  for (const std::optional<std::string>& players : cases) {
    SCOPED_TRACE(players ? "\"" + *players + "\"" : "unset");
    // A new name for each case, saw1 to saw3, so the wait cannot end on an earlier viewer's file.
    const fs::path saw = dir / ("saw" + std::to_string(++n));
    Set("ZK_VIEWER_SAW", saw.string());
    Set("DBUS_SESSION_BUS_ADDRESS", players);
    platform::SkipSessionBusLaunch();
    // With no address from the player and no socket in the runtime directory, the game's own
    // environment gets "disabled:", the value that must not reach the viewer.
    if (!players || players->empty()) {
      ASSERT_EQ(Env("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    }

    platform::QtDocuments documents;
    ASSERT_TRUE(documents.Open(manual.string()));
    const std::string text = WaitForFile(saw);
    EXPECT_NE(text.find("args " + manual.string() + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nZK_VIEWER_SAW=" + saw.string() + "\n"), std::string::npos) << "the rest is the game's";
    const std::size_t at = text.find("\nDBUS_SESSION_BUS_ADDRESS=");
    if (!players) {
      EXPECT_EQ(at, std::string::npos) << text;
    } else {
      ASSERT_NE(at, std::string::npos) << text;
      // Cuts out one whole line: at is the newline before the name, so the text runs from at + 1
      // up to the next newline. An empty value must arrive as a bare "DBUS_SESSION_BUS_ADDRESS=",
      // not as a missing line.
      EXPECT_EQ(text.substr(at + 1, text.find('\n', at + 1) - at - 1), "DBUS_SESSION_BUS_ADDRESS=" + *players);
    }
  }
  Set("PATH", savedPath);
  Set("DBUS_SESSION_BUS_ADDRESS", savedBus);
  Set("XDG_RUNTIME_DIR", savedRuntime);
  fs::remove_all(dir);
}

}  // namespace
