// The changes that actions and party requests bring to the country.
#include "decisions/Effects.h"

#include "platform/Numbers.h"

namespace zk {

using platform::Sat;

// Applies changes to the country's figures in place, with each result passed through Sat to fit
// its field. Without prisoners their strength stays put, while their opposition still changes.
void ApplyChanges(GameState& s, const EffectFile& file) {
  for (int k = Workers; k <= Guerrillas; ++k) s.PartyStrength[k] = Sat<i16>(s.PartyStrength[k] + file.Change(k));
  if (s.PartyPopulation[Prisoners] > 0)
    s.PartyStrength[Prisoners] = Sat<i16>(s.PartyStrength[Prisoners] + file.Change(Prisoners));
  for (int k = Workers; k <= Prisoners; ++k)
    s.PartyOpposition[k] = Sat<i16>(s.PartyOpposition[k] + file.Change(9 + k));
  s.AmericanOpposition = Sat<i16>(s.AmericanOpposition + file.Change(19));
}

void ReleasePrisoners(GameState& s) {
  // The count is taken before anything is cleared, since all four shares come from it: 1000
  // prisoners give 400, 400, 150 and 50.
  const double freed = s.PartyPopulation[Prisoners];
  s.Expenses[Prisons] = 0;
  struct Share {
    Party group;
    double percent;
  };
  const Share shares[] = {{Workers, 40}, {Peasants, 40}, {Guerrillas, 15}, {Army, 5}};
  for (const Share& sh : shares)
    s.PartyPopulation[sh.group] = Sat<i32>(freed / 100 * sh.percent + s.PartyPopulation[sh.group]);
  s.PartyStrength[Prisoners] = 0;
  s.PartyPopulation[Prisoners] = 0;
  s.PartyOpposition[Prisoners] = 0;
}

// Raising and lowering are not inverses: 1000 raised by 5 % is 1050, and that lowered by 5 % is
// 997.5, rounded to 998.
i32 RaisedBy(i32 x, double p) { return Sat<i32>(static_cast<double>(x) / 100 * p + x); }

i32 LoweredBy(i32 x, double p) { return Sat<i32>(x - static_cast<double>(x) / 100 * p); }

}  // namespace zk
