// The month's random event: a newspaper with its news, an offer, or a quiet
// month that ends with its second half and a party's request.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/Game.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"
#include "threats/frmNewspaper.h"
#include "threats/frmRandom2.h"

namespace zk {

using platform::Sat;

namespace {

// The event rolls.
enum : int { Disaster = 1, UsDemand = 2, GuerrillaDamage = 3, GuerrillaDamageToo = 4, ChiefNews = 5, OppositionDrop = 6 };

constexpr int kGuerrillaDamageStrength = 12;
constexpr i32 kTreasuryDamage = 15000000;

// The five taxed classes' factors and percentages, Workers first.
using ClassValues = double[6];
// Index 0 is a filler in these tables, so that a party's number can be used as the index directly.
// The first three hold factors to multiply by.
constexpr ClassValues kCropFailureIncome = {0, 0.95, 0.9, 0.97, 0.95, 0.9};
constexpr ClassValues kTwisterIncome = {0, 0.95, 0.95, 0.95, 0.95, 0.95};
constexpr ClassValues kTwisterPopulation = {0, 0.99, 0.98, 0.999, 0.999, 0.998};
// The two quake tables hold percentages to take off, not factors, and belong to Cut: a 5 here
// costs five percent, where 0.95 does so above.
constexpr ClassValues kQuakeIncomeLoss = {0, 5, 2, 3, 5, 2};
constexpr ClassValues kQuakePopulationLoss = {0, 2, 0.8, 0.5, 0.5, 0.2};

// What the opposition drop takes off parties 1 to 7.
constexpr int kOppositionDrop[8] = {0, 7, 10, 6, 4, 5, 9, 8};

// A die thrown with the draw in single precision.
int Roll(platform::Random& random, int sides) { return platform::Die(static_cast<float>(random.Draw()), sides); }

// Incomes or populations of the taxed classes times a factor each, or less a
// percentage each.
template <std::size_t N>
void Scale(std::array<i32, N>& v, const ClassValues& factor) {
  for (int k = Workers; k <= Landowners; ++k) v[k] = Sat<i32>(static_cast<double>(v[k]) * factor[k]);
}
template <std::size_t N>
void Cut(std::array<i32, N>& v, const ClassValues& percent) {
  // An income of 2000 with a percentage of 5 loses 100 and becomes 1900. The sum is done in double
  // and brought back into range at the end.
  for (int k = Workers; k <= Landowners; ++k) v[k] = Sat<i32>(v[k] - static_cast<double>(v[k]) / 100 * percent[k]);
}

std::string Numbered(const char* stem, int n) { return std::string("\\images\\") + stem + std::to_string(n) + ".bmp"; }

}  // namespace

// The tests form a chain. An event that happens returns at once and skips the month's closing
// calls at the end; one that cannot happen falls through, some of them by changing EventRoll to
// the next kind. Reordering the blocks would break these hand-overs.
void frmMain::RandomEvents() {
  platform::Random& random = game_.random;
  s_.ChiefKilled = 0;
  random.Reseed();
  // A higher level takes sides off the die and so makes the events likelier: at level 2 it has 8
  // sides, and only 7 and 8 name no event.
  s_.EventRoll = static_cast<u8>(Roll(random, 10 - s_.DifficultyLevel));

  if (s_.EventRoll == ChiefNews) {
    // Rolls 1 to 3 are the Army chief's news and 4 to 6 the Police chief's, whose pictures count
    // from 1 again: a 5 shows newsp2. When the slot is already used, EventRoll stays ChiefNews,
    // which no later test matches, and the month ends quietly.
    const int k = Roll(random, 6);
    if (s_.ChiefNewsDone[k] == 0) {
      if (k <= 3) {
        s_.ChiefKilled = ArmyChiefPost;
        frmNewspaper::Open(game_, Numbered("newsa", k), false);
        s_.ChiefNewsDone[k + 3] = 1;
      } else {
        s_.ChiefKilled = PoliceChiefPost;
        frmNewspaper::Open(game_, Numbered("newsp", k - 3), false);
        s_.ChiefNewsDone[k - 3] = 1;
      }
      return;
    }
  }

  if (s_.EventRoll == Disaster) {
    random.Reseed();
    // The search goes upwards from the roll and does not wrap round. A 2 with the twister already
    // used brings the quake; with both used the month passes on to the American offers, even if
    // the crop failure is still open.
    for (int d = Roll(random, 3); d <= 3; ++d) {
      if (s_.EventDone[d] != 0) continue;
      s_.EventDone[d] = 1;
      if (d == 1) {
        frmNewspaper::Open(game_, "\\images\\news1.bmp", false);
        Scale(s_.IncomePerPerson, kCropFailureIncome);
      } else if (d == 2) {
        game_.sound.PlayTwister();
        frmNewspaper::Open(game_, "\\images\\news2.bmp", false);
        Scale(s_.IncomePerPerson, kTwisterIncome);
        Scale(s_.PartyPopulation, kTwisterPopulation);
      } else {
        frmNewspaper::Open(game_, "\\images\\news3.bmp", false);
        game_.sound.PlayQuake();
        game_.loop.DoEvents();
        Cut(s_.IncomePerPerson, kQuakeIncomeLoss);
        Cut(s_.PartyPopulation, kQuakePopulationLoss);
      }
      return;
    }
    s_.EventRoll = UsDemand;
  }

  if (s_.EventRoll == UsDemand) {
    random.Reseed();
    for (int n = Roll(random, 5); n <= 5; ++n) {
      // Disasters and offers share EventDone: slots 1 to 3 are the disasters, 4 to 8 the five
      // offers. The slot is marked when the offer is shown, so a refused offer does not come back
      // by this way either.
      if (s_.EventDone[3 + n] != 0) continue;
      s_.EventDone[3 + n] = 1;
      // TakeOffer and TurnDownOffer later switch on this kind, so it has to be stored before the
      // answer can come.
      s_.OfferKind = static_cast<u8>(n);
      frmRandom2& offer = game_.Get<frmRandom2>();
      offer.Label1.Caption = frmRandom2::OfferText(n, s_.CompensationAmount);
      offer.Show();
      return;
    }
    s_.EventRoll = GuerrillaDamage;
  }

  // Two rolls lead here, which doubles the chance. Guerrillas below the limit do no damage, and
  // the month then ends quietly.
  if ((s_.EventRoll == GuerrillaDamage || s_.EventRoll == GuerrillaDamageToo) &&
      s_.PartyStrength[Guerrillas] >= kGuerrillaDamageStrength) {
    // One and a half million for each point of strength: 20 points make 30,000,000. OfferText
    // shows the amount and TakeOffer pays it, so it must be set before the offer opens.
    s_.CompensationAmount = Sat<i32>(static_cast<double>(s_.PartyStrength[Guerrillas]) * 1.5 * 1000000);
    random.Reseed();
    const int g = Roll(random, 3);
    if (g == 3) {
      // Subtracted in 64 bits and then limited, so a treasury already deep in debt cannot wrap
      // round to a fortune.
      s_.Treasury = Sat<i32>(static_cast<std::int64_t>(s_.Treasury) - kTreasuryDamage);
      frmNewspaper::Open(game_, "\\images\\newsg3.bmp", false);
      return;
    }
    s_.OfferKind = static_cast<u8>(g == 1 ? LandownersClaim : IndustrialistsClaim);
    frmNewspaper::Open(game_, Numbered("newsg", g), true);
    frmRandom2& offer = game_.Get<frmRandom2>();
    offer.Label1.Caption = frmRandom2::OfferText(s_.OfferKind, s_.CompensationAmount);
    offer.Show(true);
    return;
  }

  if (s_.EventRoll == OppositionDrop && s_.OppositionEventDone == 0) {
    for (int p = Workers; p <= Police; ++p)
      s_.PartyOpposition[p] = Sat<i16>(static_cast<std::int64_t>(s_.PartyOpposition[p]) - kOppositionDrop[p]);
    frmNewspaper::Open(game_, "\\images\\news3.bmp", false);
    s_.OppositionEventDone = 1;
    return;
  }

  // A month without event.
  EndOfTurn2();
  Request();
  game_.loop.DoEvents();
  EndEpisode();
}

}  // namespace zk
