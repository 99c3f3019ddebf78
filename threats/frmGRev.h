// The dialog of the guerrillas' uprising, shown modeless: the uprising's
// story, the rebels' strength and the choice to flee or to fight.
#pragma once

#include "threats/FleeOrFight.h"

namespace zk {

class frmGRev : public FleeOrFight {
 public:
  static constexpr const char* kName = "frmGRev";
  explicit frmGRev(Game& game);

  platform::Control& Label2;  // the story
  platform::Control& Label3;  // the rebels' strength
};

}  // namespace zk
