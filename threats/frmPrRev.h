// The dialog of the prisoners' uprising, shown modeless: the riot's story,
// the rebels' strength and the choice to flee or to fight.
#pragma once

#include "threats/FleeOrFight.h"

namespace zk {

class frmPrRev : public FleeOrFight {
 public:
  static constexpr const char* kName = "frmPrRev";
  explicit frmPrRev(Game& game);

  platform::Control& Label2;  // the story
  platform::Control& Label3;  // the rebels' strength
};

}  // namespace zk
