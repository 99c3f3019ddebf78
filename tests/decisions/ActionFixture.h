// A reign on the Normal level with the action files replaced by the test's
// own, and the clicks that lead through the list and the preview.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "support/TestGame.h"

namespace zk::test {

// An effect file of 22 lines: every change 0 and every text quoted unless given.
inline std::string EffectText(const std::map<int, std::string>& given = {}) {
  std::string out;
  for (int f = 1; f <= 22; ++f) {
    auto it = given.find(f);
    std::string v = it != given.end() ? it->second : f <= 19 ? "0" : "\"text " + std::to_string(f) + "\"";
    out += v + "\r\n";
  }
  return out;
}

// Every action file replaced by one that changes nothing.
inline void WriteNeutralActions(TestGame& g) {
  for (int a = 1; a <= 25; ++a)
    if (a != 23) g.WriteFile("\\Actions\\" + std::to_string(a), EffectText());
}

class ActionGame : public ::testing::Test {
 protected:
  void SetUp() override {
    t.StartReign(Normal);
    WriteNeutralActions(t);
  }

  void WriteAction(int action, const std::string& content) { t.WriteFile("\\Actions\\" + std::to_string(action), content); }

  // Opens the list from the menu and clicks the action; true when the
  // preview opened.
  bool Preview(int action) {
    EXPECT_TRUE(t.Click("frmMain", "Label5", 0));
    EXPECT_TRUE(t.Click("frmActions", "Command1", action));
    return t.IsVisible("frmShow");
  }
  // The action carried out through its preview's "Proceed".
  void Carry(int action) {
    ASSERT_TRUE(Preview(action)) << "action " << action << " refused: " << t.Message();
    ASSERT_TRUE(t.Click("frmShow", "Command3"));
  }

  // The values an action may change.
  auto Snapshot() {
    const GameState& s = t.State();
    return std::make_tuple(s.PartyStrength, s.PartyOpposition, s.PartyPopulation, s.Expenses, s.Treasury,
                           s.AmericanOpposition, s.Victims, s.ActionDone, s.TotalStrength, s.PersonalArmy,
                           s.PersonalArmyMembers, s.IslandsSold, s.WarState, s.AidWait);
  }

  TestGame t;
};

}  // namespace zk::test
