// Party requests on the state (decisions/Requests.cpp): the month's request
// (RequestType) granted or refused.
#pragma once

#include "decisions/EffectFile.h"
#include "frame/GameState.h"

namespace zk {

// The request file's changes and the request's own rule.
void GrantPartyRequest(GameState& s, const EffectFile& file);
// The asking party's anger.
void RefusePartyRequest(GameState& s);

}  // namespace zk
