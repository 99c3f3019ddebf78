// The manual quotes the game as it stands: every text it marks as the game's
// own is the caption of a control of one of the game's windows, or a message
// the game writes; the sums of its first months are a new reign's.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "decisions/Budget.h"
#include "frame/Month.h"
#include "frame/frmMain.h"
#include "game/AllForms.h"
#include "platform/Numbers.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::TestGame;

namespace {

std::set<std::string> Captions() {
  TestGame t;
  t.StartReign(Normal);
  std::set<std::string> captions;
  for (const test::Entry& e : test::AllForms())
    for (const auto& c : e.build(t.game).Controls()) captions.insert(c->Caption);
  return captions;
}

// The messages the manual quotes, as the game writes them.
std::set<std::string> Messages() {
  std::set<std::string> seen;
  auto reign = [&](auto&& play) {
    TestGame t;
    t.StartReign(Normal);
    play(t);
    seen.insert(t.Message());
  };
  reign([](TestGame& t) {  // a month the treasury cannot pay
    t.State().Treasury = 0;
    t.Click("frmMain", "Label5", 4);
  });
  reign([](TestGame& t) {  // a hostile Police
    t.State().PartyOpposition[Police] = 60;
    t.Click("frmMain", "Label5", 2);
  });
  reign([](TestGame& t) {  // more than the treasury to Switzerland
    t.Click("frmMain", "Label5", 1);
    t.Click("frmTaxes", "Command11");
    t.Type("frmBank", "Text1", "999999999");
    t.Click("frmBank", "Command3");
  });
  reign([](TestGame& t) {  // a flight's happy verdict
    t.State().PresidentDead = 0;
    t.game.Get<frmMain>().Timer2.SetInterval(frmMain::kTimer2Ms);
    t.Advance(frmMain::kTimer2Ms);
  });
  return seen;
}

// The texts of the manual in an element of class "game", without their quotes.
std::vector<std::string> Quoted(const std::string& html) {
  static const std::regex game(R"(class="game"[^>]*>"([^"<]*)\")");
  std::vector<std::string> quoted;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), game); it != std::sregex_iterator(); ++it)
    quoted.push_back((*it)[1]);
  return quoted;
}

// A sum as the manual writes it when it says "about": to 100,000 dollars.
std::string About(std::int64_t dollars) { return platform::FormatThousands((dollars + 50000) / 100000 * 100000); }

}  // namespace

TEST(Manual, FirstMonthsSumsAreANewReigns) {
  TestGame t;
  const std::string html = test::FileBytes(t.Path("\\Data\\Manual.htm"));
  std::int64_t deficit[3] = {};
  for (Difficulty level : {Easy, Normal, Hard}) {
    TestGame r;
    r.StartReign(level);
    deficit[level] = -NextBalance(r.State());
  }
  EXPECT_LT(deficit[Easy], deficit[Normal]);
  EXPECT_LT(deficit[Normal], deficit[Hard]);
  const std::string normal = "about " + About(deficit[Normal]) + " dollars on Normal";
  EXPECT_NE(html.find(normal + ", less on Easy, more on Hard"), std::string::npos) << normal;
  EXPECT_NE(html.find(normal + "), so on Normal your fourth month would already be refused"), std::string::npos) << normal;

  t.StartReign(Normal);
  GameState s = t.State();
  EXPECT_EQ(s.Treasury, 50000000);
  EXPECT_NE(html.find("the treasury holds 50,000,000: do nothing and your fourth month is refused"), std::string::npos);
  // Three months' deficits are paid, the fourth is not.
  EXPECT_GE(s.Treasury, 3 * deficit[Normal]);
  EXPECT_LT(s.Treasury - 3 * deficit[Normal], deficit[Normal]);

  GameState taxed = s;
  for (Party rich : {Landowners, Industrialists, Businessmen}) ASSERT_TRUE(StepTax(taxed, rich, 1));
  ReviewBudget(taxed);
  const std::string more = "together about " + About(NextBalance(taxed) - NextBalance(s)) + " dollars a month more";
  EXPECT_NE(html.find(more), std::string::npos) << more;
  const std::string prisons = "the prisons cost about " + About(s.Expenses[Prisons]) + " dollars a month";
  EXPECT_NE(html.find(prisons), std::string::npos) << prisons;
}

TEST(Manual, QuotesTheGamesOwnTexts) {
  TestGame t;
  const std::vector<std::string> quoted = Quoted(test::FileBytes(t.Path("\\Data\\Manual.htm")));
  ASSERT_GT(quoted.size(), 40u);
  const std::set<std::string> captions = Captions(), messages = Messages();
  for (const std::string& q : quoted) EXPECT_TRUE(captions.count(q) || messages.count(q)) << '"' << q << '"';
}
