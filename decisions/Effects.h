// The changes that actions and party requests bring to the country.
#pragma once

#include "decisions/EffectFile.h"
#include "frame/GameState.h"

namespace zk {

// Adds the file's changes to the nine strengths (the Prisoners' only while
// there are prisoners), the nine oppositions and the Americans' opposition.
void ApplyChanges(GameState& s, const EffectFile& file);

// Sets the prisoners free: 40 % join the Workers, 40 % the Peasants, 15 %
// the Guerrillas and 5 % the Army; the prisons are emptied.
void ReleasePrisoners(GameState& s);

// A sum of money raised or lowered by p percent, rounded half-even.
i32 RaisedBy(i32 x, double p);
i32 LoweredBy(i32 x, double p);

}  // namespace zk
