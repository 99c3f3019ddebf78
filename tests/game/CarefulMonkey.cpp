// The careful monkey's moves and its count of reigns.
#include "game/CarefulMonkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "careful/CarefulChoices.h"
#include "frame/frmMain.h"

namespace zk::test {

namespace {

// The windows of the menu strip: the menu itself hides them.
const std::set<std::string> kMenuWindows = {"frmTaxes",   "frmPolice",     "frmOptions", "frmBank", "frmActions",
                                            "frmShow",    "frmPolc",       "frmArmyC",   "frmArmy", "frmSave",
                                            "frmLoad",    "frmHistory",    "frmAIN",     "frmGameLoaded"};

constexpr int kCounterNearTop = 230;
// Dividing first keeps the product within int: 214748364 * 9 = 1932735276. Multiplying the limit
// by 9 first would overflow.
constexpr std::int64_t kMoneyNearTop = std::numeric_limits<std::int32_t>::max() / 10 * 9;
constexpr double kRandomShare = 0.01;
constexpr double kOtherAnswer = 0.02;
// Shares the set tried_ with the action numbers, so it must not equal one of them.
constexpr int kBanked = 200;  // in the month's tried moves: the surplus went to the bank
constexpr double kSaveOrLoadShare = 0.04;
constexpr int kInputsWithoutMonth = 3000;

}  // namespace

// Counts are summed and peaks take the larger value. The months of each reign are appended, since
// a median over all runs cannot be had from two medians.
void ReignTally::Add(const ReignTally& o) {
  reigns += o.reigns;
  locked += o.locked;
  months += o.months;
  reached += o.reached;
  longest = std::max(longest, o.longest);
  saves += o.saves;
  loads += o.loads;
  nearCounterTop += o.nearCounterTop;
  nearMoneyTop += o.nearMoneyTop;
  topCounter = std::max(topCounter, o.topCounter);
  topMoney = std::max(topMoney, o.topMoney);
  reignMonths.insert(reignMonths.end(), o.reignMonths.begin(), o.reignMonths.end());
}

// Sorts a copy, so the reigns keep their order. An even count takes the mean of the middle two:
// {3, 8} gives 5.5.
double ReignTally::MedianMonths() const {
  if (reignMonths.empty()) return 0;
  std::vector<int> m = reignMonths;
  std::sort(m.begin(), m.end());
  const std::size_t half = m.size() / 2;
  return m.size() % 2 ? m[half] : (m[half - 1] + m[half]) / 2.0;
}

CarefulMonkey::CarefulMonkey(TestGame& t, unsigned seed, int budget, int level)
    : t_(t),
      inputs_(t, true),
      judge_(t),
      random_(t, seed, std::numeric_limits<int>::max()),
      rng_(seed),
      budget_(budget),
      level_(level),
      trace_(std::getenv("ZK_CAREFUL_TRACE") != nullptr) {
  // The hook lets Step run while a click is still waiting inside a modal dialog. It holds this, so
  // the monkey must stay in place for as long as the loop can call it.
  t_.loop.whenIdle = [this] { return Step(); };
}

bool CarefulMonkey::Step() {
  // Throwing, and not returning false, unwinds any clicks still waiting in dialogs under a nested
  // Step. A budget of 1 allows one step and throws on the second.
  if (--budget_ < 0) throw OutOfSteps{};
  const auto notFatal = [](const platform::Control& c) { return c.Caption != "Restart" && c.Caption != "Flee the country!"; };
  bool moved = Chance(kRandomShare) ? random_.RandomInput(notFatal) : SoundMove();
  // A window the careful rules have no answer for gets a random input, so the run does not stall
  // there.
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
  // A modal dialog shuts out the other windows, so its answer is final here, even when it is
  // false.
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

bool CarefulMonkey::Answer(platform::Form& f) {
  auto& forms = t_.game.forms;
  const std::string& n = f.name;
  if (n == "frmlogo") return forms.ClickForm(f);
  if (n == "frmTop102") return t_.State().RestartArmed && forms.ClickForm(f);  // the viewer waits for the menu
  if (n == "frmStart") {
    // The level button turns Normal, Hard, Easy.
    const int level = level_ < 0 ? Pick(3) : level_;
    // Counted from Normal, where the menu opens: level 1 needs (1 + 2) % 3 = 0 clicks, level 2 one
    // to Hard, level 0 two to Easy.
    for (int i = (level + 2) % 3; i > 0; --i) Click(n, "Command2");
    return Click(n, "Command1");
  }
  if (n == "frmName") return t_.Type(n, "Text1", "Careful") && Click(n, "Command3");
  const GameState& s = t_.State();
  // Now and then the other answer, so that both ways are played.
  const bool other = Chance(kOtherAnswer);
  if (n == "frmRev" || n == "frmGRev" || n == "frmPrRev") return Click(n, careful::Fight(s) ? "Command2" : "Command1");
  if (n == "frmChoose") {
    // The test passed in leaves out allies whose button is absent or takes no input. With 0 no
    // click is made and Step falls back on a random input.
    const int ally = careful::StrongestAlly(s, [&](int i) {
      platform::Control* b = f.Find("Command1", i);
      return b && forms.AcceptsInput(*b);
    });
    return ally > 0 && Click(n, "Command1", ally);
  }
  if (n == "frmMes2" || n == "frmAFailed") return Click(n, other ? "Command1" : "Command2");  // "Deal!", try again
  // The != turns the careful answer round when other is true.
  if (n == "frmShow2") return Click(n, careful::GrantRequest(judge_, s) != other ? "Command1" : "Command3");
  if (n == "frmRandom2") return Click(n, careful::AcceptOffer(judge_, s) != other ? "Command1" : "Command2");
  if (n == "frmPolc" || n == "frmArmyC") {
    const int chief = careful::ChiefToChoose(n == "frmPolc" ? s.PoliceChiefs : s.ArmyChiefs);
    return f.Modal() && chief > 0 && Click(n, "Label1", chief);
  }
  std::vector<platform::Control*> buttons;
  for (const auto& c : f.Controls())
    if (c->Click && forms.AcceptsInput(*c)) buttons.push_back(c.get());
  if (!buttons.empty()) return forms.Click(*buttons[Pick(static_cast<int>(buttons.size()))]);
  return f.Click && forms.ClickForm(f);
}

// Makes one input per call, and Step comes back until the month goes on. After a refusal: another
// try while careful::Pays holds, up to nine refusals; then money actions, then tax rises up to 9,
// then the restart. Otherwise: sackings, careful moves, the bank, and only then the month.
bool CarefulMonkey::PlanMonth() {
  const GameState& s = t_.State();
  if (s.MonthsInPower != planMonth_) {
    planMonth_ = s.MonthsInPower;
    tried_.clear();
    movesThisMonth_ = 0;
    bestMoves_ = 0;
  }
  // A refused month: bring money in, or end a reign that can never pay.
  if (refusals_ > 0) {
    if (refusals_ < 10 && careful::Pays(s)) return Proceed();
    for (int a : careful::kMoneyActions)
      if (Once(a)) return true;
    for (int k : careful::kMoneyTaxes)
      if (s.TaxRate[k] < 9) return inputs_.Tax(k, +1);
    return Restart();
  }
  if (++movesThisMonth_ > 40) return Proceed();
  if (Chance(kSaveOrLoadShare)) return SaveOrLoad();
  if (careful::SackArmyChief(s) && Once(14)) return true;
  if (careful::SackPoliceChief(s) && Once(13)) return true;
  if (bestMoves_ < careful::kMovesPerMonth) {
    double gain = 0;
    const int move = careful::BestMove(judge_, s, gain);
    if (move != 0 && gain >= careful::kWorthIt) {
      ++bestMoves_;
      if (careful::IsTaxMove(move)) return inputs_.Tax(careful::TaxParty(move), careful::TaxRaise(move) ? 1 : -1);
      if (!inputs_.Act(move)) bestMoves_ = careful::kMovesPerMonth;  // refused: no more this month
      return true;
    }
    bestMoves_ = careful::kMovesPerMonth;
  }
  if (!tried_.count(kBanked)) {
    // Marked before the amount is known, so the bank is looked at once a month even with nothing
    // to spare.
    tried_.insert(kBanked);
    if (const std::int32_t spare = careful::ToBank(s)) return inputs_.Transfer(spare);
  }
  return Proceed();
}

// Noted as tried whether or not Act succeeds, so a refused action is not repeated this month.
// Numbers from 24 up skip the ActionDone lookup and rely on tried_ alone.
bool CarefulMonkey::Once(int action) {
  if (tried_.count(action) || (action < 24 && t_.State().ActionDone[action])) return false;
  tried_.insert(action);
  inputs_.Act(action);
  return true;
}

bool CarefulMonkey::SaveOrLoad() {
  frmMain& main = t_.game.Get<frmMain>();
  const int slot = 1 + Pick(5);
  const std::string option = "Option" + std::to_string(slot);
  const bool anySaved = std::count(std::begin(savedSlots_), std::end(savedSlots_), true) > 0;
  if (anySaved && Chance(0.4)) {
    main.ProLoad();
    // An empty slot is drawn again nine times in ten, so now and then a load from an empty slot is
    // tried too.
    int n = slot;
    while (!savedSlots_[n] && Chance(0.9)) n = 1 + Pick(5);
    Click("frmLoad", "Option" + std::to_string(n));
    if (Chance(0.1)) return Click("frmLoad", "Command2");
    const bool taken = Click("frmLoad", "Command1");
    ++tally.loads;
    // A load makes values and month jump. Without the new baseline the watch could take the jump
    // for a wrap, and a save from the following month would count as a month played.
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

bool CarefulMonkey::Proceed() {
  const Proceeded month = inputs_.Proceed();
  if (month == Proceeded::NotTaken) return false;
  refusals_ = month == Proceeded::Refused ? refusals_ + 1 : 0;
  return true;
}

bool CarefulMonkey::Restart() {
  refusals_ = 0;
  if (!inputs_.Menu(Inputs::Options) || !Click("frmOptions", "Label5", 0)) return false;
  ++tally.locked;
  return true;
}

void CarefulMonkey::AfterInput() {
  const GameState& s = t_.State();
  const bool loaded = t_.IsLoaded("frmMain");
  // A loaded frmMain is the sign of a running reign. The first sight of it only sets the
  // baselines; comparing with the reign before would give false wraps and months.
  if (loaded && !inReign_) {
    inReign_ = true;
    ++tally.reigns;
    reignMonths_ = 0;
    reignTop_ = s.MonthsInPower;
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
  reignTop_ = std::max<int>(reignTop_, s.MonthsInPower);
  for (const std::string& w : watch_.Wrapped(s)) ADD_FAILURE() << "a value wrapped: " << w;
  const std::uint8_t counter = std::max({s.AssassinationAttempts, s.Revolutions, s.PartyAttempts});
  // Widened to 64 bits because the absolute value of the lowest 32-bit number does not fit in 32
  // bits.
  const std::int64_t money = std::max({std::llabs(s.Treasury), std::llabs(s.SwissBankAccount)});
  tally.topCounter = std::max(tally.topCounter, counter);
  tally.topMoney = std::max(tally.topMoney, money);
  // Once set, a flag stays for the reign, so money that later falls still counts, and EndReign
  // adds each flag as 0 or 1.
  nearCounter_ = nearCounter_ || counter >= kCounterNearTop;
  nearMoney_ = nearMoney_ || money >= kMoneyNearTop;
  if (++reignSteps_ > kInputsWithoutMonth) {
    ADD_FAILURE() << "no month passed in " << kInputsWithoutMonth << " inputs; message: " << t_.Message();
    // Starting over gives one failure per 3000-odd inputs instead of one for each further input.
    reignSteps_ = 0;
  }
}

void CarefulMonkey::EndReign() {
  inReign_ = false;
  if (trace_)
    std::printf("reign of %d months (in power %d at most), last message: %s\n", reignMonths_, reignTop_,
                lastMessage_.c_str());
  tally.months += reignMonths_;
  tally.reached += reignTop_;
  tally.reignMonths.push_back(reignMonths_);
  tally.longest = std::max(tally.longest, reignMonths_);
  tally.nearCounterTop += nearCounter_;
  tally.nearMoneyTop += nearMoney_;
}

}  // namespace zk::test
