// Each action as a first move: from sampled states, every action is forced
// as the month's only move, the draws after it are reseeded the same way for
// every move (so two moves differ only by what they did), and careful play
// goes on from the next month for a horizon of months, R reigns each. Beyond
// a year one move's worth drowns in the rest of the reign: ten reigns to the
// end differed by tens of months whatever the move.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Benchmark.h"
#include "CarefulPlayer.h"
#include "Jobs.h"
#include "ProceedOnlyPlayer.h"
#include "RandomPlayer.h"
#include "platform/Numbers.h"
#include "threats/Threats.h"

namespace playtest {

using namespace zk;

namespace {

constexpr int kMoves = 26;  // 0 none, 1..25 (no 23)
// Months between the best and the worst first move of a state that make the choice matter.
constexpr double kMatters = 0.5;

enum Way { Careful, ProceedOnly, Random };
enum Threat {
  NoThreat,
  LowTreasury,
  StrongGuerrillas,
  FullPrisons,
  AmbitiousArmyChief,
  AmbitiousPoliceChief,
  AngryAmericans,
  RevoltNear,
  AssassinsNear,
  AngryArmy,
  AngryWorkers,
  AngryPeasants,
  EmptyTreasury,
  kThreats
};
const char* const kThreatNames[kThreats] = {"",
                                            "low treasury",
                                            "strong guerrillas",
                                            "full prisons",
                                            "ambitious army chief",
                                            "ambitious police chief",
                                            "angry Americans",
                                            "revolt near",
                                            "assassins near",
                                            "angry army",
                                            "angry workers",
                                            "angry peasants",
                                            "empty treasury"};

// A chief who can rise at the next month's second step.
bool CoupPossible(const GameState& s, ChiefPost post) {
  GameState next = s;
  next.MonthsInPower = platform::Sat<i16>(s.MonthsInPower + 1);
  return MayBetray(next, post);
}

// A few points of opposition short of a revolution or an attempt.
constexpr int kNear = 7;

bool Near(Threat t, const GameState& s) {
  switch (t) {
    case NoThreat: return true;
    case LowTreasury: return s.Treasury < 15000000;
    case StrongGuerrillas: return s.PartyStrength[Guerrillas] >= 16;
    case FullPrisons: return s.PartyPopulation[Prisoners] > 0 && s.PartyStrength[Prisoners] >= 5;
    case AmbitiousArmyChief: return CoupPossible(s, ArmyChiefPost);
    case AmbitiousPoliceChief: return CoupPossible(s, PoliceChiefPost);
    case AngryAmericans: return s.AmericanOpposition >= 55;
    case RevoltNear:
      for (int p = 1; p <= 7; ++p)
        if (s.PartyOpposition[p] >= kRiseOpposition - kNear && s.PartyStrength[p] >= kRiseStrength) return true;
      return false;
    case AssassinsNear:
      for (int p = 1; p <= 7; ++p)
        if (s.PartyOpposition[p] >= kAttemptOpposition - kNear && s.PartyStrength[p] <= kAttemptStrength) return true;
      return false;
    case AngryArmy: return s.PartyOpposition[Army] >= 50;
    case AngryWorkers: return s.PartyOpposition[Workers] >= 50;
    case AngryPeasants: return s.PartyOpposition[Peasants] >= 50;
    case EmptyTreasury: return s.Treasury < 3000000 && s.IslandsSold < 3;
    default: return false;
  }
}

struct Situation {
  Way way;
  int at;  // month
  Threat threat;
};

// Plain months of each way of play, then each threat as careful and as random play meet it.
std::vector<Situation> Situations(bool threatsOnly) {
  std::vector<Situation> v;
  if (!threatsOnly) v = {{Careful, 3, NoThreat},     {Careful, 6, NoThreat},     {Careful, 10, NoThreat},
                              {Careful, 16, NoThreat},    {ProceedOnly, 1, NoThreat}, {ProceedOnly, 2, NoThreat},
                              {ProceedOnly, 3, NoThreat}, {Random, 1, NoThreat},      {Random, 2, NoThreat},
                              {Random, 3, NoThreat}};
  for (int t = LowTreasury; t < kThreats; ++t) {
    v.push_back({Careful, 2, static_cast<Threat>(t)});
    v.push_back({Random, 1, static_cast<Threat>(t)});
  }
  return v;
}

// What the reigns of one state gave, per move and repeat; `open`: the move could be taken.
struct StateResult {
  bool reached = false;
  std::array<bool, kMoves> open{};
  std::array<std::vector<double>, kMoves> months, placing;
};

StateResult PlayState(Difficulty level, int i, const Options& o) {
  const std::vector<Situation> kSituations = Situations(o.threatsOnly);
  const Situation& sit = kSituations[static_cast<std::size_t>(i) % kSituations.size()];
  const std::uint64_t seed = 5000 + i + 100000ULL * level;
  StateResult r;
  for (int a = 0; a < kMoves; ++a) {
    if (a == 23) continue;
    bool ok = true;
    for (int k = 0; k < o.repeats && ok; ++k) {
      CarefulPlayer p;
      ProceedOnlyPlayer proceed;
      RandomPlayer random(static_cast<unsigned>(seed));
      Player* leadIn = sit.way == Careful ? nullptr : sit.way == ProceedOnly ? static_cast<Player*>(&proceed) : &random;
      FirstMove m{sit.at, a, 777 + 31ULL * k + seed, nullptr, o.horizon};
      if (sit.threat != NoThreat) m.when = [t = sit.threat](const GameState& s) { return Near(t, s); };
      bool taken = false;
      const Reign reign = PlayReign(p, level, seed, o.cap, &m, &taken, leadIn);
      if (!taken) ok = false;
      r.months[a].push_back(reign.months);
      r.placing[a].push_back(reign.placing);
    }
    if (a == 0 && !ok) return r;
    r.open[a] = ok;
  }
  r.reached = true;
  return r;
}

// The states of a level, shared out among `jobs` workers by index; a worker
// that fails fails the table.
std::vector<StateResult> PlayStates(Difficulty level, const Options& o) {
  std::vector<StateResult> all(static_cast<std::size_t>(std::max(0, o.states)));
  const int jobs = std::max(1, std::min(o.stateJobs, o.states));
  const std::size_t perMove = 1 + 2 * static_cast<std::size_t>(o.repeats);
  const JobsDone done = RunJobs(
      jobs, jobs,
      [&](int j) {
        std::vector<double> out;
        for (int i = j; i < o.states; i += jobs) {
          const StateResult r = PlayState(level, i, o);
          out.push_back(r.reached);
          for (int a = 0; a < kMoves; ++a) {
            out.push_back(r.open[a]);
            for (int k = 0; k < o.repeats; ++k) {
              const bool has = static_cast<std::size_t>(k) < r.months[a].size();
              out.push_back(has ? r.months[a][k] : 0);
              out.push_back(has ? r.placing[a][k] : 0);
            }
          }
        }
        return std::string(reinterpret_cast<const char*>(out.data()), out.size() * sizeof(double));
      },
      [&](int j) { return "states " + std::to_string(j + 1) + " of " + std::to_string(jobs) + " of the first moves"; });
  if (!done.ok) throw std::runtime_error("a worker of the first moves failed");
  for (int j = 0; j < jobs; ++j) {
    const std::string& bytes = done.out[static_cast<std::size_t>(j)];
    std::vector<double> in(bytes.size() / sizeof(double));
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(in.size() * sizeof(double)),
              reinterpret_cast<char*>(in.data()));
    std::size_t at = 0;
    for (int i = j; i < o.states && at + 1 + kMoves * perMove <= in.size(); i += jobs) {
      StateResult& r = all[static_cast<std::size_t>(i)];
      r.reached = in[at++] != 0;
      for (int a = 0; a < kMoves; ++a) {
        r.open[a] = in[at++] != 0;
        for (int k = 0; k < o.repeats; ++k) {
          r.months[a].push_back(in[at++]);
          r.placing[a].push_back(in[at++]);
        }
      }
    }
  }
  return all;
}

double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// Standard error of the mean of the paired differences a - b (the same draws).
double PairedError(const std::vector<double>& a, const std::vector<double>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  if (n < 2) return 0;
  double mean = 0;
  for (std::size_t k = 0; k < n; ++k) mean += a[k] - b[k];
  mean /= static_cast<double>(n);
  double var = 0;
  for (std::size_t k = 0; k < n; ++k) var += (a[k] - b[k] - mean) * (a[k] - b[k] - mean);
  var /= static_cast<double>(n - 1);
  return std::sqrt(var / static_cast<double>(n));
}

// Per action: states open to it; best by months (ties included); best alone; best by a clear margin
// (ahead of the next move by more than twice the paired standard error);
// best by the points the top ten would give; mean months; mean loss.
struct Tally {
  int states = 0, best = 0, sole = 0, clear = 0, bestScore = 0;
  double loss = 0, months = 0, score = 0;
};

// Marks the best moves of a state by one measure; returns the best move's margin over the next.
double Judge(const StateResult& r, const std::array<std::vector<double>, kMoves>& value, double matters,
             std::array<Tally, kMoves>& tally, bool byMonths) {
  std::array<double, kMoves> mean{};
  double best = -1e18, worst = 1e18;
  int top = -1;
  for (int a = 0; a < kMoves; ++a) {
    if (!r.open[a]) continue;
    mean[a] = Mean(value[a]);
    if (mean[a] > best) { best = mean[a]; top = a; }
    worst = std::min(worst, mean[a]);
  }
  if (top < 0) return 0;
  int second = -1;
  for (int a = 0; a < kMoves; ++a)
    if (r.open[a] && a != top && (second < 0 || mean[a] > mean[second])) second = a;
  const double margin = second < 0 ? 0 : best - mean[second];
  const bool counts = best - worst >= matters;
  for (int a = 0; a < kMoves; ++a) {
    if (!r.open[a]) continue;
    Tally& t = tally[a];
    if (byMonths) {
      ++t.states;
      t.months += mean[a];
      t.loss += best - mean[a];
      if (counts && mean[a] >= best) ++t.best;
      if (counts && a == top && margin > 0) ++t.sole;
      if (counts && a == top && second >= 0 && margin > 2 * PairedError(value[top], value[second])) ++t.clear;
    } else {
      t.score += mean[a];
      if (counts && mean[a] >= best) ++t.bestScore;
    }
  }
  return margin;
}

}  // namespace

std::string FirstMoveTable(Difficulty level, const Options& o) {
  const std::vector<StateResult> states = PlayStates(level, o);
  const std::vector<Situation> kSituations = Situations(o.threatsOnly);
  std::array<Tally, kMoves> tally{};
  std::vector<double> margins;
  std::array<int, kThreats> threatStates{};
  int reached = 0;
  const bool dump = std::getenv("ZK_PLAYTEST_STATES") != nullptr;  // each state's means on stderr
  for (std::size_t i = 0; i < states.size(); ++i) {
    const StateResult& r = states[i];
    if (!r.reached) continue;
    ++reached;
    ++threatStates[kSituations[i % kSituations.size()].threat];
    margins.push_back(Judge(r, r.months, kMatters, tally, true));
    if (dump) {
      const Situation& sit = kSituations[i % kSituations.size()];
      std::fprintf(stderr, "state %zu way %d threat %s:", i, sit.way, sit.threat ? kThreatNames[sit.threat] : "none");
      for (int a = 0; a < kMoves; ++a)
        if (r.open[a]) std::fprintf(stderr, " %d=%.2f", a, Mean(r.months[a]));
      std::fprintf(stderr, "\n");
    }
    Judge(r, r.placing, 20.0, tally, false);  // points: a month is worth 20 on Easy
  }
  std::sort(margins.begin(), margins.end());
  char head[256];
  std::snprintf(head, sizeof head,
                "first move (then careful play for %d months), %d of %d states reached x %d reigns; margin of the best "
                "move over the next, months: median %.2f, p10 %.2f\n",
                o.horizon, reached, o.states, o.repeats, margins.empty() ? 0 : margins[margins.size() / 2],
                margins.empty() ? 0 : margins[margins.size() / 10]);
  std::string out = head;
  out += "  states by threat near:";
  for (int t = 0; t < kThreats; ++t)
    out += std::string(" ") + (t ? kThreatNames[t] : "none") + " " + std::to_string(threatStates[t]) + ";";
  out += "\n  action  states  best in  alone  clear  mean months  loss vs best  best by score  mean score\n";
  auto row = [&](const std::string& name, const Tally& t) {
    char line[200];
    const double n = std::max(1, t.states);
    std::snprintf(line, sizeof line, "  %-6s  %6d  %7d  %5d  %5d  %11.1f  %12.1f  %13d  %10.0f\n", name.c_str(),
                  t.states, t.best, t.sole, t.clear, t.months / n, t.loss / n, t.bestScore, t.score / n);
    out += line;
  };
  row("none", tally[0]);
  for (int a : kActions) row(std::to_string(a), tally[a]);
  // The actions the goal is about: best (ties counted), alone, clear, by score.
  auto nowhere = [&](const char* what, int Tally::*count) {
    out += std::string("  ") + what + " in no state:";
    int n = 0;
    for (int a : kActions)
      if (tally[a].*count == 0) { out += " " + std::to_string(a); ++n; }
    out += n ? "\n" : " -\n";
  };
  nowhere("best", &Tally::best);
  nowhere("alone", &Tally::sole);
  nowhere("clear", &Tally::clear);
  nowhere("best by score", &Tally::bestScore);
  return out;
}

}  // namespace playtest
