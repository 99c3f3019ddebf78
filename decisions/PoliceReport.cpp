// The police item of the menu: the police may refuse the report, else it
// opens with the chief's line, the figures and their colours.
#include "decisions/frmPolice.h"
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

void frmMain::OpenPoliceReport() {
  if (s_.PoliceFailed == 1) {
    game_.Say("Police chief : 'I am sorry Mr.President, but I didn't manage to collect any information this month!'");
    return;
  }
  if (s_.PartyOpposition[Police] >= 55) {
    game_.Say("We refuse to give these information! You are not so popular to us!");
    return;
  }
  if (s_.PartyStrength[Police] <= 19) {
    game_.Say("No data available. We are not strong enough to collect these information!");
    return;
  }
  frmPolice& report = game_.Get<frmPolice>();
  report.Show();
  const ChiefRow& chief = s_.PoliceChiefs[0];
  report("Label10").Caption = "POLICE CHIEF IS " + chief[Rank].Text() + " " + chief[Name].Text() + " " +
                              chief[Ability].Text() + "/" + chief[Ambition].Text();
  report.Ref();
  report.Colour();
}

}  // namespace zk
