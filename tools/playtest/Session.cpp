/*
 * Drives one reign and records how it ends. The constructor installs any replacement action files,
 * seeds the draws and starts the reign; the input methods then pass moves on to inputs_. Watch
 * turns the message window's text into an End, and Trace prints a line for each "Proceed" when
 * tracing is on.
 */
#include "Session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "careful/Forecast.h"
#include "frame/GameState.h"

namespace playtest {

namespace {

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
// Read by the constructor, so a change reaches only sessions built afterwards.
std::string actionsFolder;
}

void PlayWithActions(const std::string& folder) { actionsFolder = folder; }

Session::Session(zk::Difficulty level, std::uint64_t seed) : trace(std::getenv("ZK_PLAYTEST_TRACE") != nullptr) {
  // Done before StartReign; a file of the same name is replaced and the others stay.
  if (!actionsFolder.empty())
    for (const auto& f : std::filesystem::directory_iterator(actionsFolder))
      std::filesystem::copy_file(f.path(), std::filesystem::path(t.Folder()) / "Actions" / f.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  t.random.Seed(seed);
  t.StartReign(level);
}

bool Session::Act(int action) {
  if (!inputs_.Act(action)) return false;
  // Counts accepted actions only, which Trace relies on to list what was done.
  ++used[action];
  return true;
}

bool Session::Tax(int party, int step) { return inputs_.Tax(party, step); }

bool Session::Transfer(std::int32_t amount) {
  return amount > 0 && amount <= S().Treasury && inputs_.Transfer(amount);
}

bool Session::Proceed() {
  // Printed before the month is settled, so a refused "Proceed" leaves a line too.
  if (trace) Trace();
  return inputs_.Proceed() == zk::test::Proceeded::Begun;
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
  // Lists actions whose count rose since the last line: used[15] going from 2 to 4 prints 15 once.
  for (int a = 1; a <= 25; ++a)
    if (used[a] != traced[a]) std::fprintf(stderr, "%d ", a);
  traced = used;
  std::fprintf(stderr, "\n");
}

std::int64_t Session::Balance() const { return zk::careful::BalanceOf(t.game.state); }

void Session::Watch() {
  // The first end found stands; later messages can't change it.
  if (ended) return;
  const std::string m = t.Message();
  if (trace && m != tracedMessage_ && m.size() > 2) std::fprintf(stderr, "   msg: %s\n", m.c_str());
  tracedMessage_ = m;
  // The two death messages differ only in the gap before "A R E", four spaces for Killed and three
  // for Cia, so they are compared whole.
  if (Contains(m, "You made it alive")) end = End::Fled;
  else if (Contains(m, "You were arrested and executed") || Contains(m, "Your army lost the battle")) end = End::Executed;
  else if (m == " Y O U    A R E   D E A D ! ") end = End::Killed;
  else if (m == " Y O U   A R E   D E A D ! ") end = End::Cia;
  else return;
  ended = true;
  if (trace) std::fprintf(stderr, "end: %s in month %d\n", EndName(end), S().MonthsInPower);
}

// Asks the window itself, independently of ended, which only Watch sets here.
bool Session::Over() const { return t.IsVisible("frmTop102"); }

}  // namespace playtest
