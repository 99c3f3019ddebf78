/*
 * Plays whole reigns with a scripted player and turns them into text lines and table rows.
 * PlayReign sets up a Session and hands it to PlayOn, which loops over timers, dialogs and monthly
 * decisions until a stop condition holds or the reign ends. PlayReigns writes each Reign as a line
 * of numbers, ReignsFrom reads such lines back, and PlayerTable condenses them into one row under
 * TableHeading. The Session's end and used counts carry the outcome from the loop to the Reign.
 */
#include "Benchmark.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

#include "platform/Forms.h"
#include "scores/ReignScore.h"

namespace playtest {

using namespace zk;

namespace {

constexpr int kGiveUpRefusals = 30;
constexpr int kStepLimit = 200000;

// The windows the player opens himself; every other one that takes input
// is a dialog that waits for an answer (the war report needs none).
const std::set<std::string> kOwnWindows = {"frmMain", "ZemKolvar", "frmActions", "frmShow",  "frmTaxes",
                                           "frmBank", "frmPolice", "frmArmy",    "frmOptions", "frmAIN",
                                           "frmHistory", "frmAbout", "frmTop102", "frmStart", "frmlogo", "frmWAR"};

// A modal form comes before any other. Otherwise the z-order is walked from its end, and null
// means that nothing waits for an answer.
platform::Form* WaitingDialog(Session& s) {
  auto& forms = s.t.game.forms;
  if (platform::Form* m = forms.TopModal()) return m;
  auto order = forms.InZOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (!kOwnWindows.count((*it)->name) && forms.AcceptsInput(**it)) return *it;
  return nullptr;
}

// Picks the nearest rank without interpolating: for ten values and q = 0.9, floor(8.1 + 0.5) gives
// index 8, the ninth smallest. The vector is taken by value because it gets sorted.
double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t i = static_cast<std::size_t>(std::floor(q * (v.size() - 1) + 0.5));
  return v[std::min(i, v.size() - 1)];
}

std::string OneDecimal(double a) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", a);
  return buf;
}

}  // namespace

void AnswerModals(Session& s, Player& player) {
  // The hook holds references, so the session and the player must both outlive its use. A later
  // call replaces it, which is how PlayReign passes from the lead-in to the main player.
  s.t.loop.whenIdle = [&s, &player] {
    platform::Form* m = s.t.game.forms.TopModal();
    if (!m) return false;
    player.Answer(s, *m);
    s.Watch();
    return true;
  };
}

bool PlayOn(Session& s, Player& player, const std::function<bool(const GameState&)>& stop, bool decided) {
  AnswerModals(s, player);
  int refusals = 0;
  // A step is one pass, be it a timer, a dialog or a decision, so kStepLimit bounds the whole call
  // and not the months.
  for (int step = 0;; ++step) {
    // The reign's end told: the top ten that follows changes nothing.
    s.Watch();
    if (s.ended || s.Over()) return false;
    if (step > kStepLimit) {
      s.end = End::Locked;
      platform::Form* d = WaitingDialog(s);
      if (s.trace)
        std::fprintf(stderr, "end: no way on in month %d at %s\n", s.S().MonthsInPower, d ? d->name.c_str() : "-");
      return false;
    }
    // A running timer first: a dialog that stays up while it runs (the
    // announcement of an attempt) has been answered already.
    const std::int64_t due = s.t.loop.NextDueIn();
    // A negative value means that no timer is pending; zero is a timer due now.
    if (due >= 0) {
      s.t.Advance(due);
      continue;
    }
    if (platform::Form* d = WaitingDialog(s)) {
      player.Answer(s, *d);
      continue;
    }
    // The stop test sits here, behind timers and dialogs, so it sees a state in which nothing is
    // pending. It runs again after a refused month too.
    if (!decided) {
      if (stop(s.S())) return true;
      if (!player.Decide(s, refusals)) {
        s.end = End::Locked;
        if (s.trace) std::fprintf(stderr, "end: locked in month %d (%s)\n", s.S().MonthsInPower, s.t.Message().c_str());
        return false;
      }
    }
    // Only the first month counts as decided. If that month is refused, the player decides on the
    // next pass.
    decided = false;
    // Only refusals in a row count: the 31st ends the reign as locked, and one accepted month
    // starts the count anew.
    if (s.Proceed()) refusals = 0;
    else if (++refusals > kGiveUpRefusals) { s.end = End::Locked; return false; }
  }
}

Reign PlayReign(Player& player, Difficulty level, std::uint64_t seed, int cap, const FirstMove* first, bool* taken,
                Player* leadIn) {
  Session s(level, seed);
  if (taken) *taken = false;
  int stop = cap;
  bool on = true;
  if (first) {
    // Reaching the cap also stops the lead-in, so a `when` that never holds cannot run past it.
    // The month test below then skips the move and `taken` stays false.
    on = PlayOn(s, leadIn ? *leadIn : player, [&](const GameState& st) {
      return st.MonthsInPower >= cap || (st.MonthsInPower >= first->atMonth && (!first->when || first->when(st)));
    });
    if (on && s.S().MonthsInPower < cap) {
      on = first->action == 0 || s.Act(first->action);
      if (on) {
        if (taken) *taken = true;
        // With a cap of 240, a move in month 10 and a horizon of 12, play stops at month 22.
        if (first->horizon > 0) stop = std::min(cap, s.S().MonthsInPower + first->horizon);
        // Reseeded after the move, so that whatever the move itself drew does not shift the draws
        // that follow.
        s.t.random.Seed(first->reseed);
        on = PlayOn(s, player, [&](const GameState& st) { return st.MonthsInPower >= stop; }, true);
      }
    }
  } else {
    on = PlayOn(s, player, [&](const GameState& st) { return st.MonthsInPower >= stop; });
  }
  // PlayOn returned true, so the reign was still going when play stopped.
  if (on) s.end = End::Alive;
  Reign r;
  r.months = s.S().MonthsInPower;
  r.end = s.end;
  r.score = ReignScore(s.S()) / 100000.0;
  r.placing = r.end == End::Fled || r.end == End::Alive ? r.score : 0;
  r.used = s.used;
  return r;
}

std::string TableHeading() {
  // The columns must keep the order and widths of the format in PlayerTable.
  return "player        reigns  median   p10   p90  past 6    fled  exec  killed  CIA  locked  alive  at 120  score  "
         "actions/reign  most used\n";
}

std::string PlayReigns(const PlayerMaker& make, Difficulty level, const Options& o, int first, int count) {
  std::string out;
  for (int i = first; i < first + count; ++i) {
    // The seed depends on the reign's index and not on `first`, so splitting a sample among
    // workers leaves its reigns unchanged. Levels stay apart while i + seedOffset is below 100000.
    const std::uint64_t seed = 1 + i + o.seedOffset + 100000ULL * level;
    std::unique_ptr<Player> p = make(seed);
    const Reign r = PlayReign(*p, level, seed, o.cap);
    char line[64];
    // 17 significant digits bring the double back exactly. `placing` is not written, so it stays 0
    // in reigns read back.
    std::snprintf(line, sizeof line, "%d %d %.17g", r.months, static_cast<int>(r.end), r.score);
    out += line;
    for (int u : r.used) out += " " + std::to_string(u);
    out += "\n";
  }
  return out;
}

std::vector<Reign> ReignsFrom(const std::string& text) {
  std::vector<Reign> reigns;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    Reign r;
    int end = 0;
    fields >> r.months >> end >> r.score;
    r.end = static_cast<End>(end);
    for (int& u : r.used) fields >> u;
    // A line counts only if all its fields were read; a cut or garbled one is dropped.
    if (fields) reigns.push_back(r);
  }
  return reigns;
}

std::string PlayerTable(const std::string& name, const std::vector<Reign>& reigns) {
  std::vector<double> months, scores;
  std::array<int, kEnds> ends{};
  std::array<double, 26> used{};
  double actions = 0, played = 0;
  int at120 = 0;
  for (const Reign& r : reigns) {
    months.push_back(r.months);
    scores.push_back(r.score);
    ++ends[static_cast<int>(r.end)];
    // A reign that ended in month 120 itself does not count, but one stopped alive there does.
    if (r.months > 120 || (r.end == End::Alive && r.months >= 120)) ++at120;
    played += r.months;
    for (int a = 0; a < 26; ++a) {
      used[a] += r.used[a];
      actions += r.used[a];
    }
  }
  // Compares action numbers by their totals; on a tie the first in kActions wins.
  const int most = *std::max_element(std::begin(kActions), std::end(kActions), [&](int a, int b) { return used[a] < used[b]; });
  char mostUsed[32] = " -";
  // The share is of months, not of actions: 50 uses in 200 months give 25%.
  if (used[most] > 0) std::snprintf(mostUsed, sizeof mostUsed, "%2d:%3.0f%%", most, 100 * used[most] / played);
  char line[256];
  const int count = static_cast<int>(reigns.size());
  // At least 1, so an empty sample prints zeros instead of dividing by zero.
  const double n = std::max(1, count);
  const double past6 = static_cast<double>(std::count_if(months.begin(), months.end(), [](double m) { return m > 6; }));
  // ends[0] to ends[5] follow the numeric values of End, which therefore have to match the
  // heading's columns from fled to alive.
  std::snprintf(line, sizeof line,
                "%-13s %6d  %6.0f %5.0f %5.0f  %5.0f%%   %4.0f%% %4.0f%% %5.0f%% %3.0f%% %5.0f%% %5.0f%%  %5.0f%% %6.0f  %6.1f"
                "         %s\n",
                name.c_str(), count, Percentile(months, 0.5), Percentile(months, 0.1), Percentile(months, 0.9),
                100 * past6 / n,
                100 * ends[0] / n, 100 * ends[1] / n, 100 * ends[2] / n, 100 * ends[3] / n, 100 * ends[4] / n,
                100 * ends[5] / n, 100 * at120 / n, Percentile(scores, 0.5), actions / n, mostUsed);
  std::string out = line;
  out += "              used per reign:";
  for (int a : kActions)
    if (used[a] > 0) out += " " + std::to_string(a) + ":" + OneDecimal(used[a] / n);
  return out + "\n";
}

}  // namespace playtest
