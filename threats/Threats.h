// When the chain of the month's second step can bring a threat: a chief's
// coup, a party's revolution (threats/Revolution.cpp), a party's
// assassination attempt (threats/Assassination.cpp). Where one can come, a
// die decides whether it does.
#pragma once

#include "frame/GameState.h"

namespace zk {

inline constexpr int kCoupFromMonth = 4;
inline constexpr int kCoupAmbition = 6;
inline constexpr int kArmyCoupStrength = 40;
inline constexpr int kPoliceCoupStrength = 25;
// From the fourth month on, the serving chief of an ambition of 6 or more
// at the head of an Army of 40 or a Police of 25.
bool MayBetray(const GameState& s, ChiefPost post);

// A party of strength 30 or more and opposition above 65 whose months of
// rest after a beaten revolution are over.
inline constexpr u8 kRiseOpposition = 65;
inline constexpr u8 kRiseStrength = 30;
bool MayRise(const GameState& s, int party);

// A party of strength 29 or less and opposition 65 or more whose months of
// rest after its last attempt are over.
inline constexpr u8 kAttemptOpposition = 65;
inline constexpr u8 kAttemptStrength = 29;
bool MaySendAssassins(const GameState& s, int party);

}  // namespace zk
