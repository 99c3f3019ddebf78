#include "Session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "careful/Forecast.h"
#include "frame/GameState.h"

namespace playtest {

namespace {

// The tax window's lower and raise buttons, by class.
const char* const kLower[6] = {"", "Command2", "Command3", "Command5", "Command7", "Command9"};
const char* const kRaise[6] = {"", "Command1", "Command4", "Command6", "Command8", "Command10"};

bool Contains(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

}  // namespace

const char* EndName(End end) {
  switch (end) {
    case End::Fled: return "fled";
    case End::Executed: return "executed";
    case End::Killed: return "killed";
    case End::Cia: return "C.I.A.";
    case End::Locked: return "locked";
    case End::Alive: return "alive";
  }
  return "";
}

namespace {
std::string actionsFolder;
}

void PlayWithActions(const std::string& folder) { actionsFolder = folder; }

Session::Session(zk::Difficulty level, std::uint64_t seed) : trace(std::getenv("ZK_PLAYTEST_TRACE") != nullptr) {
  if (!actionsFolder.empty())
    for (const auto& f : std::filesystem::directory_iterator(actionsFolder))
      std::filesystem::copy_file(f.path(), std::filesystem::path(t.Folder()) / "Actions" / f.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  t.random.Seed(seed);
  t.StartReign(level);
}

bool Session::Act(int action) {
  if (!t.Click("frmMain", "Label5", 0)) return false;
  if (!t.Click("frmActions", "Command1", action)) return false;
  if (!t.IsVisible("frmShow")) return false;
  if (!t.Click("frmShow", "Command3")) return false;
  ++used[action];
  return true;
}

bool Session::Tax(int party, int step) {
  const int before = S().TaxRate[party];
  if (!t.Click("frmMain", "Label5", 1)) return false;
  t.Click("frmTaxes", step > 0 ? kRaise[party] : kLower[party]);
  return S().TaxRate[party] != before;
}

bool Session::Transfer(std::int32_t amount) {
  if (amount <= 0 || amount > S().Treasury) return false;
  if (!t.Click("frmMain", "Label5", 1)) return false;
  if (!t.Click("frmTaxes", "Command11")) return false;
  if (!t.Type("frmBank", "Text1", std::to_string(amount))) return false;
  return t.Click("frmBank", "Command3");
}

bool Session::Proceed() {
  const int before = S().MonthsInPower;
  if (trace) Trace();
  t.Click("frmMain", "Label5", 4);
  return S().MonthsInPower != before;
}

void Session::Trace() {
  const zk::GameState& s = S();
  std::fprintf(stderr, "m%-3d T%5.0fM bal%6.1fM Sw%5.0fM tax", s.MonthsInPower, s.Treasury / 1e6, Balance() / 1e6,
               s.SwissBankAccount / 1e6);
  for (int k = 1; k <= 5; ++k) std::fprintf(stderr, "%d", s.TaxRate[k]);
  std::fprintf(stderr, " opp");
  for (int k = 1; k <= 9; ++k) std::fprintf(stderr, " %3d", s.PartyOpposition[k]);
  std::fprintf(stderr, " am%3d str", s.AmericanOpposition);
  for (int k = 1; k <= 9; ++k) std::fprintf(stderr, " %2d", s.PartyStrength[k]);
  std::fprintf(stderr, " pa%d isl%d | ", s.PersonalArmy, s.IslandsSold);
  for (int a = 1; a <= 25; ++a)
    if (used[a] != traced[a]) std::fprintf(stderr, "%d ", a);
  traced = used;
  std::fprintf(stderr, "\n");
}

std::int64_t Session::Balance() const { return zk::careful::BalanceOf(t.game.state); }

void Session::Watch() {
  if (ended) return;
  const std::string m = t.Message();
  if (Contains(m, "You made it alive")) end = End::Fled;
  else if (Contains(m, "You were arrested and executed") || Contains(m, "Your army lost the battle")) end = End::Executed;
  else if (m == " Y O U    A R E   D E A D ! ") end = End::Killed;
  else if (m == " Y O U   A R E   D E A D ! ") end = End::Cia;
  else return;
  ended = true;
  if (trace) std::fprintf(stderr, "end: %s in month %d\n", EndName(end), S().MonthsInPower);
}

bool Session::Over() const { return t.IsVisible("frmTop102"); }

}  // namespace playtest
