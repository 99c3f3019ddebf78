// The careful monkey's moves and its count of reigns.
#include "game/CarefulMonkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "decisions/EffectFile.h"
#include "frame/frmMain.h"

namespace zk::test {

namespace {

// The windows of the menu strip: the menu itself hides them.
const std::set<std::string> kMenuWindows = {"frmTaxes",   "frmPolice",     "frmOptions", "frmBank", "frmActions",
                                            "frmShow",    "frmPolc",       "frmArmyC",   "frmArmy", "frmSave",
                                            "frmLoad",    "frmHistory",    "frmAIN",     "frmGameLoaded"};

// The tax buttons of the five taxed classes.
const char* const kRaise[6] = {"", "Command1", "Command4", "Command6", "Command8", "Command10"};
const char* const kLower[6] = {"", "Command2", "Command3", "Command5", "Command7", "Command9"};

constexpr int kCounterNearTop = 230;
constexpr std::int64_t kMoneyNearTop = std::numeric_limits<std::int32_t>::max() / 10 * 9;
constexpr double kRandomShare = 0.05;
constexpr double kSaveOrLoadShare = 0.04;
constexpr int kInputsWithoutMonth = 3000;

bool Empty(const ChiefRow& row) { return row[Name].IsText() && row[Name].Text() == "EMPTY"; }

}  // namespace

void ReignTally::Add(const ReignTally& o) {
  reigns += o.reigns;
  locked += o.locked;
  months += o.months;
  longest = std::max(longest, o.longest);
  saves += o.saves;
  loads += o.loads;
  nearCounterTop += o.nearCounterTop;
  nearMoneyTop += o.nearMoneyTop;
  topCounter = std::max(topCounter, o.topCounter);
  topMoney = std::max(topMoney, o.topMoney);
}

CarefulMonkey::CarefulMonkey(TestGame& t, unsigned seed, int budget)
    : t_(t),
      random_(t, seed, std::numeric_limits<int>::max()),
      rng_(seed),
      budget_(budget),
      trace_(std::getenv("ZK_CAREFUL_TRACE") != nullptr) {
  t_.loop.whenIdle = [this] { return Step(); };
}

bool CarefulMonkey::Step() {
  if (--budget_ < 0) throw OutOfSteps{};
  const auto notFatal = [](const platform::Control& c) { return c.Caption != "Restart" && c.Caption != "Flee the country!"; };
  bool moved = Chance(kRandomShare) ? random_.RandomInput(notFatal) : SoundMove();
  if (!moved) moved = random_.RandomInput(notFatal);
  if (!moved) return false;
  ++steps;
  AfterInput();
  return true;
}

void CarefulMonkey::Finish() {
  if (inReign_) EndReign();
}

bool CarefulMonkey::SoundMove() {
  auto& forms = t_.game.forms;
  if (platform::Form* modal = forms.TopModal()) return Answer(*modal);
  // A running timer carries the month on: wait for it rather than click a
  // dialog again (the attempt's "Ooops!" would only arm its timer anew).
  const std::int64_t due = t_.loop.NextDueIn();
  if (due >= 0) {
    t_.Advance(due);
    return true;
  }
  std::vector<platform::Form*> z = forms.InZOrder();
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    platform::Form& f = **it;
    if (f.name == "frmMain" || kMenuWindows.count(f.name) || !forms.AcceptsInput(f)) continue;
    if (Answer(f)) return true;
  }
  platform::Form* main = forms.Find("frmMain");
  return main && forms.AcceptsInput(*main) && PlanMonth();
}

bool CarefulMonkey::Click(const std::string& form, const std::string& control, int index) {
  platform::Form* f = t_.game.forms.Find(form);
  if (!f) return false;
  platform::Control* c = f->Find(control, index);
  if (!c) return false;
  t_.game.forms.MouseMove(*c);
  return t_.game.forms.Click(*c);
}

bool CarefulMonkey::Answer(platform::Form& f) {
  auto& forms = t_.game.forms;
  const std::string& n = f.name;
  if (n == "frmlogo") return forms.ClickForm(f);
  if (n == "frmTop102") return t_.State().RestartArmed && forms.ClickForm(f);  // the viewer waits for the menu
  if (n == "frmStart") {
    for (int i = Pick(3); i > 0; --i) Click(n, "Command2");
    return Click(n, "Command1");
  }
  if (n == "frmName") return t_.Type(n, "Text1", "Careful") && Click(n, "Command3");
  if (n == "frmRev" || n == "frmGRev" || n == "frmPrRev") return Click(n, "Command2");  // fight
  if (n == "frmChoose") return ChooseAlly(f);
  if (n == "frmMes2") return Click(n, Chance(0.9) ? "Command2" : "Command1");  // the ally's terms
  if (n == "frmShow2") return Click(n, GrantRequest() != Chance(0.1) ? "Command1" : "Command3");
  if (n == "frmRandom2" || n == "frmAFailed") return Click(n, Chance(0.5) ? "Command1" : "Command2");
  if (n == "frmPolc" || n == "frmArmyC") return f.Modal() && ChooseChief(f);
  std::vector<platform::Control*> buttons;
  for (const auto& c : f.Controls())
    if (c->Click && forms.AcceptsInput(*c)) buttons.push_back(c.get());
  if (!buttons.empty()) return forms.Click(*buttons[Pick(static_cast<int>(buttons.size()))]);
  return f.Click && forms.ClickForm(f);
}

bool CarefulMonkey::GrantRequest() {
  // A refusal angers the asking party by 10; a grant changes the parties as
  // its file says. The parties near trouble count three times.
  const GameState& s = t_.State();
  std::optional<EffectFile> file = EffectFile::Read(t_.Path("\\Actions\\M" + std::to_string(s.RequestType)));
  if (!file) return Chance(0.5);
  const auto weight = [&](int p) { return s.PartyOpposition[p] >= 45 ? 3 : 1; };
  double grant = 0;
  for (int p = Workers; p <= Police; ++p) grant += weight(p) * file->Change(9 + p);
  return grant <= weight(s.RequestParty) * 10.0;
}

bool CarefulMonkey::ChooseChief(platform::Form& f) {
  const ChiefTable& table = f.name == "frmPolc" ? t_.State().PoliceChiefs : t_.State().ArmyChiefs;
  int best = 0, bestWorth = std::numeric_limits<int>::min();
  for (int r = 1; r <= 10; ++r) {
    if (Empty(table[r])) continue;
    const int ambition = table[r][Ambition].Number();
    const int worth = table[r][Ability].Number() - (ambition >= 6 ? 100 + ambition : 0);
    if (worth > bestWorth) best = r, bestWorth = worth;
  }
  return best > 0 && Click(f.name, "Label1", best);
}

bool CarefulMonkey::ChooseAlly(platform::Form& f) {
  // The cheapest ally sure to beat the rebels, else the strongest.
  static const int kCheapFirst[] = {Peasants, Workers, Businessmen, Police, Landowners, Industrialists, Army};
  const GameState& s = t_.State();
  const auto rank = [](int p) { return static_cast<int>(std::find(std::begin(kCheapFirst), std::end(kCheapFirst), p) - kCheapFirst); };
  const auto strength = [&](int i) { return s.PartyStrength[s.ButtonParty[i]] + s.PersonalArmy; };
  int best = 0;
  for (int i = 1; i < static_cast<int>(s.ButtonParty.size()); ++i) {
    platform::Control* b = f.Find("Command1", i);
    if (!b || !t_.game.forms.AcceptsInput(*b)) continue;
    if (best == 0) {
      best = i;
      continue;
    }
    const bool wins = strength(i) >= s.RevStrength + 9, bestWins = strength(best) >= s.RevStrength + 9;
    if (wins != bestWins ? wins : wins ? rank(s.ButtonParty[i]) < rank(s.ButtonParty[best]) : strength(i) > strength(best))
      best = i;
  }
  return best > 0 && Click(f.name, "Command1", best);
}

std::int64_t CarefulMonkey::Balance() const {
  GameState c = t_.game.state;
  c.Expenses[PersonalArmyLine] = static_cast<i32>(std::min<std::int64_t>(
      std::int64_t{c.PersonalArmyMembers} * 5500, std::numeric_limits<i32>::max()));
  c.TotalPopulation = PopulationTotal(c);
  ComputeTaxIncome(c);
  std::int64_t expenses = 0;
  for (i32 e : c.Expenses) expenses += e;
  return std::int64_t{c.TotalTaxIncome} - expenses;
}

bool CarefulMonkey::PlanMonth() {
  const GameState& s = t_.State();
  if (s.MonthsInPower != planMonth_) {
    planMonth_ = s.MonthsInPower;
    tried_.clear();
    movesThisMonth_ = 0;
  }
  const std::int64_t balance = Balance();
  // A refused month: mend the budget, or end a reign that can never pay.
  if (refusals_ > 0) {
    if (refusals_ < 10 && std::int64_t{t_.State().Treasury} + balance >= 0) return Proceed();
    return MendBudget(balance) || Restart();
  }
  if (++movesThisMonth_ > 40) return Proceed();
  if (Chance(kSaveOrLoadShare)) return SaveOrLoad();

  const auto once = [&](int action, bool when) { return when && Once(action); };
  if (once(22, s.AmericanOpposition >= 50)) return true;
  const int growth = std::max(1, (s.PartyOpposition[Workers] + s.PartyOpposition[Peasants] + 25) / 50) + 1 +
                     (s.PartyPopulation[Prisoners] == 0);
  if (once(18, s.PartyStrength[Guerrillas] + growth >= 14 && s.WarState == 0)) return true;
  if (s.PartyPopulation[Prisoners] > 0 && s.PartyStrength[Prisoners] >= 8 &&
      once(s.PartyOpposition[Police] < 40 && Chance(0.9) ? 20 : 19, true))
    return true;
  if (once(14, Ambitious(s.ArmyChiefs))) return true;
  if (once(13, Ambitious(s.PoliceChiefs))) return true;
  if (Calm(balance)) return true;
  if (once(24, s.AidWait == 0 && s.AmericanOpposition < 40)) return true;
  // A content army or police can do with less.
  if (once(7, s.PartyOpposition[Army] <= 30 && s.Expenses[ArmyLine] > 14000000)) return true;
  if (once(9, s.PartyOpposition[Police] <= 20 && s.Expenses[PoliceLine] > 9000000)) return true;
  const std::int64_t spend = std::max<std::int64_t>(s.TotalExpenses, 1);
  const std::int64_t after = std::int64_t{s.Treasury} + balance;
  if (after < spend / 2 && MendBudget(balance)) return true;
  if (after > 3 * spend) {
    int angriest = 0;
    for (int k = Workers; k <= Landowners; ++k)
      if (s.TaxRate[k] > 1 && !tried_.count(100 + k) && (angriest == 0 || s.PartyOpposition[k] > s.PartyOpposition[angriest]))
        angriest = k;
    if (angriest > 0 && s.PartyOpposition[angriest] >= 30) {
      tried_.insert(100 + angriest);
      return Tax(angriest, false);
    }
  }
  if (once(16, s.PersonalArmy < 150 && after > 2 * spend)) return true;
  if (once(17, std::max(s.PartyOpposition[Workers], s.PartyOpposition[Peasants]) >= 20 && after > spend)) return true;
  if (s.Treasury > 4 * spend && !tried_.count(200)) {
    tried_.insert(200);
    return Transfer(s.Treasury - 2 * spend);
  }
  return Proceed();
}

bool CarefulMonkey::MendBudget(std::int64_t balance) {
  const GameState& s = t_.State();
  if (std::int64_t{s.Treasury} + balance >= 0 && refusals_ == 0) return false;
  // The class that stays calmest after one point more.
  const auto afterRaise = [&](int k) { return s.PartyOpposition[k] + 2 * (s.TaxRate[k] + 1); };
  int calmest = 0;
  for (int k = Workers; k <= Landowners; ++k)
    if (s.TaxRate[k] < 9 && (calmest == 0 || afterRaise(k) < afterRaise(calmest))) calmest = k;
  if (calmest > 0 && afterRaise(calmest) <= 50) return Tax(calmest, true);
  // Cuts that anger a party still calm enough.
  const struct { int action, party; } kCuts[] = {{1, Workers}, {3, Peasants}, {5, Peasants}, {11, Workers}, {7, Army}, {9, Police}};
  for (const auto& c : kCuts)
    if (s.PartyOpposition[c.party] < 40 && Once(c.action)) return true;
  if (s.IslandsSold < 3 && s.WarState == 0 && Once(15)) return true;
  if (s.AidWait == 0 && s.AmericanOpposition >= 40 && Once(22)) return true;
  if (s.AidWait == 0 && Once(24)) return true;
  if (calmest > 0) return Tax(calmest, true);
  for (const auto& c : kCuts)
    if (Once(c.action)) return true;
  return false;
}

bool CarefulMonkey::Once(int action) {
  if (tried_.count(action) || t_.State().ActionDone[action]) return false;
  tried_.insert(action);
  return Act(action);
}

bool CarefulMonkey::Ambitious(const ChiefTable& chiefs) const {
  if (chiefs[0][Ambition].Number() < 6) return false;
  for (int r = 1; r <= 10; ++r)
    if (!Empty(chiefs[r]) && chiefs[r][Ambition].Number() < 6) return true;
  return false;
}

bool CarefulMonkey::Calm(std::int64_t balance) {
  const GameState& s = t_.State();
  const bool money = std::int64_t{s.Treasury} + balance > std::max<std::int64_t>(s.TotalExpenses, 1);
  // A point of tax less; a class close to rising may have more than one.
  const auto lower = [&](int k) {
    if (k > Landowners || s.TaxRate[k] <= 1) return false;
    if (tried_.count(100 + k) && (s.PartyOpposition[k] < 55 || !money)) return false;
    tried_.insert(100 + k);
    return Tax(k, false);
  };
  // The parties that can revolt or strike, the angriest first.
  std::vector<int> parties = {Workers, Peasants, Businessmen, Industrialists, Landowners, Army, Police};
  std::stable_sort(parties.begin(), parties.end(),
                   [&](int a, int b) { return s.PartyOpposition[a] > s.PartyOpposition[b]; });
  for (int p : parties) {
    const int opposition = s.PartyOpposition[p];
    if (p == Workers || p == Peasants) {
      if (opposition < 25) continue;
      if (opposition >= 35 && money && (lower(p) || Once(17))) return true;
      // Arrests and releases, turn about, while the Businessmen and the
      // Police (who dislike them) stay calm enough.
      const bool release = s.PartyPopulation[Prisoners] > 0 && s.ActionDone[21] == 0 && s.PartyOpposition[Police] < 30;
      if (s.PartyOpposition[Businessmen] < 55 &&
          (release ? Once(20) : s.AmericanOpposition < 45 && s.PartyStrength[Prisoners] < 8 && Once(21)))
        return true;
      if (opposition < 40) continue;
      if (money && (Once(p == Workers ? 12 : 6) || Once(2) || Once(4))) return true;
      if (opposition >= 45 && lower(p)) return true;
    } else if (p == Businessmen && opposition >= 40) {
      if (lower(p) || (money && Once(17))) return true;
      if (s.PartyOpposition[Workers] < 30 && Once(11)) return true;
      if (s.PartyOpposition[Army] < 35 && Once(7)) return true;
    } else if (opposition >= (p == Police ? 25 : p == Army ? 45 : 40)) {
      if (p == Army ? Once(8) : p == Police ? Once(10) : lower(p)) return true;
    }
  }
  return false;
}

bool CarefulMonkey::SaveOrLoad() {
  frmMain& main = t_.game.Get<frmMain>();
  const int slot = 1 + Pick(5);
  const std::string option = "Option" + std::to_string(slot);
  const bool anySaved = std::count(std::begin(savedSlots_), std::end(savedSlots_), true) > 0;
  if (anySaved && Chance(0.4)) {
    main.ProLoad();
    int n = slot;
    while (!savedSlots_[n] && Chance(0.9)) n = 1 + Pick(5);
    Click("frmLoad", "Option" + std::to_string(n));
    if (Chance(0.1)) return Click("frmLoad", "Command2");
    const bool taken = Click("frmLoad", "Command1");
    ++tally.loads;
    watch_.Rebase(t_.State());
    lastMonth_ = t_.State().MonthsInPower;
    return taken;
  }
  main.ProSave();
  Click("frmSave", option);
  t_.Type("frmSave", "Text" + std::to_string(slot), "month " + std::to_string(t_.State().MonthsInPower));
  if (Chance(0.15)) return true;  // left open for the menu to close
  if (Chance(0.1)) return Click("frmSave", "Command2");
  const bool taken = Click("frmSave", "Command1");
  if (taken) savedSlots_[slot] = true, ++tally.saves;
  return taken;
}

bool CarefulMonkey::Act(int action) {
  if (!Click("frmMain", "Label5", 0)) return false;
  Click("frmActions", "Command1", action);
  if (t_.IsVisible("frmShow")) Click("frmShow", "Command3");
  return true;
}

bool CarefulMonkey::Tax(int party, bool raise) {
  if (!t_.IsVisible("frmTaxes") && !Click("frmMain", "Label5", 1)) return false;
  return Click("frmTaxes", raise ? kRaise[party] : kLower[party]);
}

bool CarefulMonkey::Transfer(std::int64_t amount) {
  if (!Click("frmMain", "Label5", 1) || !Click("frmTaxes", "Command11")) return false;
  t_.Type("frmBank", "Text1", std::to_string(amount));
  return Click("frmBank", "Command3");
}

bool CarefulMonkey::Proceed() {
  const int before = t_.State().MonthsInPower;
  if (!Click("frmMain", "Label5", 4)) return false;
  const bool refused = t_.IsEnabled("frmMain") && t_.State().MonthsInPower == before;
  refusals_ = refused ? refusals_ + 1 : 0;
  return true;
}

bool CarefulMonkey::Restart() {
  refusals_ = 0;
  if (!Click("frmMain", "Label5", 5) || !Click("frmOptions", "Label5", 0)) return false;
  ++tally.locked;
  return true;
}

void CarefulMonkey::AfterInput() {
  const GameState& s = t_.State();
  const bool loaded = t_.IsLoaded("frmMain");
  if (loaded && !inReign_) {
    inReign_ = true;
    ++tally.reigns;
    reignMonths_ = 0;
    reignSteps_ = 0;
    lastMonth_ = s.MonthsInPower;
    nearCounter_ = nearMoney_ = false;
    refusals_ = 0;
    planMonth_ = -1;
    watch_.Rebase(s);
    return;
  }
  if (!loaded) {
    if (inReign_) EndReign();
    return;
  }
  const std::string message = t_.Message();
  if (message.size() > 1) lastMessage_ = message;
  if (s.MonthsInPower == lastMonth_ + 1) ++reignMonths_, reignSteps_ = 0;
  lastMonth_ = s.MonthsInPower;
  for (const std::string& w : watch_.Wrapped(s)) ADD_FAILURE() << "a value wrapped: " << w;
  const std::uint8_t counter = std::max({s.AssassinationAttempts, s.Revolutions, s.PartyAttempts});
  const std::int64_t money = std::max({std::llabs(s.Treasury), std::llabs(s.SwissBankAccount)});
  tally.topCounter = std::max(tally.topCounter, counter);
  tally.topMoney = std::max(tally.topMoney, money);
  nearCounter_ = nearCounter_ || counter >= kCounterNearTop;
  nearMoney_ = nearMoney_ || money >= kMoneyNearTop;
  if (++reignSteps_ > kInputsWithoutMonth) {
    ADD_FAILURE() << "no month passed in " << kInputsWithoutMonth << " inputs; message: " << t_.Message();
    reignSteps_ = 0;
  }
}

void CarefulMonkey::EndReign() {
  inReign_ = false;
  if (trace_) std::printf("reign of %d months, last message: %s\n", reignMonths_, lastMessage_.c_str());
  tally.months += reignMonths_;
  tally.longest = std::max(tally.longest, reignMonths_);
  tally.nearCounterTop += nearCounter_;
  tally.nearMoneyTop += nearMoney_;
}

}  // namespace zk::test
