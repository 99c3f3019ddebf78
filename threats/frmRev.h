// The dialog of a party revolution or a chief's coup, shown modal: the
// revolution text and the choice to flee or to fight.
#pragma once

#include "threats/FleeOrFight.h"

namespace zk {

class frmRev : public FleeOrFight {
 public:
  static constexpr const char* kName = "frmRev";
  explicit frmRev(Game& game);

  platform::Control& Label2;  // who rose, who joined, and their strength
};

}  // namespace zk
