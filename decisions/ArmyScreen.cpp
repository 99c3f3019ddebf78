// The army item of the menu, and the intelligence service's report on the
// parties that could rise or strike at the president.
#include <algorithm>
#include <cstdint>
#include <string>

#include "decisions/frmAIN.h"
#include "decisions/frmArmy.h"
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

namespace {

// A bar grows by 300 twips for every point of opposition above 64.
void Grow(platform::Control& bar, int opposition) {
  // The sum is done in 64 bits, so a huge opposition cannot overflow before the cap of 1,000,000
  // applies. Growth is added to the bar's present width: from the design size of 195, an
  // opposition of 70 gives 195 + 6 * 300 = 1995.
  const std::int64_t width = std::int64_t{bar.Width} + (std::int64_t{opposition} - 64) * 300;
  bar.Width = static_cast<int>(std::min<std::int64_t>(width, 1'000'000));
}

}  // namespace

void frmMain::OpenArmyScreen() {
  frmArmy& army = game_.Get<frmArmy>();
  army.Show();
  army.Fill();
}

void frmMain::ArmyIn() {
  game_.Get<frmArmy>().Hide();
  frmAIN& report = game_.Get<frmAIN>();
  report.Show();
  game_.loop.DoEvents();

  std::string leaders, joiners;
  std::string attempt = " Also notice that we will not have any assasination attempts next month!";
  bool leader[8] = {};
  // This pass must finish before the next one, which leaves out every party marked here. A leader
  // needs a strength of 30 and an assassin at most 29, so no party gets both bars.
  for (int k = 1; k <= 7; ++k) {
    if (s_.PartyOpposition[k] >= 65 && s_.PartyStrength[k] >= 30 && s_.RevCooldown[k] == 0) {
      leader[k] = true;
      leaders += (leaders.empty() ? "The " : " or the ") + std::string(frmAIN::kParties[k]);
      Grow(report("Rpro", k), s_.PartyOpposition[k]);
    }
  }
  // Strength does not count for joining: a party with opposition 70 and strength 20 is no leader,
  // yet it is named here once its RevCooldown is 0.
  for (int k = 1; k <= 7; ++k) {
    if (s_.PartyOpposition[k] >= 55 && s_.RevCooldown[k] == 0 && !leader[k])
      joiners += (joiners.empty() ? "" : " and ") + std::string(frmAIN::kParties[k]);
  }
  // Each match overwrites the sentence, so the highest-numbered party decides it: with both
  // Workers (1) and Army (6) matching, the "really dangerous" wording stays.
  for (int k = 1; k <= 7; ++k) {
    if (s_.PartyOpposition[k] >= 65 && s_.PartyStrength[k] <= 29 && s_.AssasinCooldown[k] == 0) {
      Grow(report("APro", k), s_.PartyOpposition[k]);
      if (k <= 3)
        attempt = " Nothing to worry about if you are prepared, but we could have a week assasination attempt next month.";
      else if (k <= 5)
        attempt = " Watch out because we could have a strong assasination attempt next month!";
      else
        attempt = " Be carefull, we could have a strong and really dangerous assasination attempt next month!";
    }
  }

  std::string text;
  // Joiners are mentioned only beside a leader; without one the list is dropped.
  if (!leaders.empty()) {
    text = leaders + " could start a revolution";
    if (!joiners.empty())
      text += " and if this happens " + joiners + " might join in!";
    else
      text += ", but there are no other parties willing to support them!";
  } else {
    text = "There are no parties unhappy or strong enough to start a revolution so don't worry about it. ";
  }
  report("Label4").Caption = text + attempt;
}

}  // namespace zk
