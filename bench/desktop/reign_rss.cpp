// Peak RSS over a reign in the game's real renderer (Qt offscreen, or under
// X), against the peak RSS of a bare Qt window at its first frame on the
// same platform. The months are a calm reign on the simulated loop (see
// CalmReign.h), each window drawn as it comes up.
//
//   zk_reign_rss [--months N] [--platform offscreen|xcb]
// (xcb: under an X display such as xvfb-run's; both sides use the same.)
#include <QApplication>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "CalmReign.h"
#include "app/DesktopGame.h"
#include "frame/frmlogo.h"
#include "platform/ProgramFolder.h"

namespace {

long PeakRssKib() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

// The bare window's peak RSS at its first frame, as it reports it; 0 when
// it cannot be run.
long BareWindowRssKib(const std::string& program, const std::string& platform) {
  int out[2];
  if (::pipe(out) != 0) return 0;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 2);
    ::close(out[0]);
    ::setenv("ZK_FIRST_FRAME", "exit", 1);
    ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string text;
  char buf[512];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  const std::size_t at = text.find("rss-kib ");
  return at == std::string::npos ? 0 : std::strtol(text.c_str() + at + 8, nullptr, 10);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  int months = 150;
  std::string qpa = "offscreen";
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--months") months = std::max(1, std::atoi(argv[i + 1]));
    if (std::string(argv[i]) == "--platform") qpa = argv[i + 1];
  }
  qputenv("QT_QPA_PLATFORM", qpa.c_str());

  long atFirstFrame = 0, afterReign = 0;
  {
    zk::DesktopProcess process(argc, argv);
    zk::DesktopGame desktop(process, zk::DesktopGame::Kind::Months);
    desktop.ShowWindow();
    desktop.Start();
    desktop.AwaitSound();
    atFirstFrame = PeakRssKib();
    // From the logo to a reign as "Start Game" leaves it.
    desktop.game.forms.Unload(zk::frmlogo::kName);
    zk::bench::CalmReign reign(desktop.game, desktop.Simulated());
    reign.onStep = [] {
      QCoreApplication::processEvents();
      // The game's own loops drop the widgets of unloaded forms; processEvents alone does not.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int m = 0; m < months; ++m) reign.Month(true);
    afterReign = PeakRssKib();
  }

  // The reference program lies beside this one.
  const std::optional<std::string> here = platform::ProgramFolder::OfExecutable();
  std::vector<long> bare;
  for (int i = 0; i < 3; ++i) bare.push_back(here ? BareWindowRssKib(*here + "/zk_bare_window", qpa) : 0);
  std::sort(bare.begin(), bare.end());
  const long reference = bare[1];
  std::printf("peak RSS, Qt %s, a reign of %d months with the look round each month\n", qpa.c_str(), months);
  std::printf("  the game, first frame            %7.1f MiB\n", atFirstFrame / 1024.0);
  std::printf("  the game, after %4d months       %7.1f MiB\n", months, afterReign / 1024.0);
  if (reference > 0)
    std::printf("  reference: a bare Qt window      %7.1f MiB   ratio %.2fx (goal <= 1.5x)\n", reference / 1024.0,
                static_cast<double>(afterReign) / static_cast<double>(reference));
  else
    std::printf("  reference: zk_bare_window could not be run\n");
  return 0;
}
