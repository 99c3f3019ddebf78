// The revolution dialog.
#include "threats/frmRev.h"

namespace zk {

frmRev::frmRev(Game& game)
    : FleeOrFight(game, kName, 6480, 4485, {"Arial Narrow", 24}, {120, 240, 6240, 495}, "REVOLUTION!"),
      Label2(AddText("Label2", {120, 840, 6240, 1305})) {}

}  // namespace zk
