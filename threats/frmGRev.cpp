// The guerrillas' uprising dialog.
#include "threats/frmGRev.h"

namespace zk {

// Builds the guerrillas' uprising window on top of FleeOrFight. The story is fixed here, while the
// strength line is created without text.
frmGRev::frmGRev(Game& game)
    : FleeOrFight(game, kName, 6495, 4020, {"Arial Narrow", 24}, {120, 240, 6255, 495}, "GUERRILLAS'  REVOLUTION!"),
      Label2(AddText("Label2", {120, 840, 6240, 1305},
                     "Mr.President , Guerrillas started a revolution and many unhappy people from all the parties "
                     "joined them! ")),
      Label3(AddText("Label3", {120, 2160, 6240, 435})) {}

}  // namespace zk
