// The prisoners' uprising dialog.
#include "threats/frmPrRev.h"

namespace zk {

// Builds the prisoners' uprising window on top of FleeOrFight. The riot's story is fixed here,
// while the strength line is created without text.
frmPrRev::frmPrRev(Game& game)
    : FleeOrFight(game, kName, 6810, 4020, {"Impact", 24}, {0, 240, 6855, 495}, "PRISONERS'  REVOLUTION!"),
      Label2(AddText("Label2", {120, 840, 6600, 1305},
                     "Mr.President ,  we had riots in the prison. Many Prisoners escaped and joined by Workers and "
                     "Peasants started a revolution!")),
      Label3(AddText("Label3", {0, 2160, 6840, 795})) {}

}  // namespace zk
