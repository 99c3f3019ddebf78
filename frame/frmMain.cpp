// The main window's design, its menu and the hover faces of the menu.
#include "frame/frmMain.h"

#include "frame/Game.h"
#include "frame/ZemKolvar.h"

namespace zk {

using namespace platform;

namespace {

// The windows every menu click hides, before and after the message is cleared.
const char* const kHideFirstAll[] = {"frmTaxes", "frmPolice", "frmOptions", "frmBank",
                                     "frmActions", "frmShow", "frmPolc", "frmArmyC"};
struct HideStep {
  const char* form;
  bool unload;
};
const HideStep kHideAfter[] = {{"frmArmy", false},      {"frmSave", true},   {"frmLoad", true},
                               {"frmHistory", false},   {"frmWAR", false},   {"frmGameLoaded", false},
                               {"frmAIN", true},        {"frmTop102", false}, {"frmPrRev", false},
                               {"frmNewspaper", false}};

}  // namespace

frmMain::frmMain(Game& game)
    : Form(game.forms, kName, 11970, 675),
      Timer1(AddTimer("Timer1")),
      Timer2(AddTimer("Timer2")),
      Timer3(AddTimer("Timer3")),
      Timer4(AddTimer("Timer4")),
      Timer5(AddTimer("Timer5")),
      Timer6(AddTimer("Timer6")),
      game_(game),
      s_(game.state) {
  Caption = "Zem Kolvar";
  Centred = false;
  Left = 0;
  Top = 0;
  BackColor = colors::Black;
  for (int i = 0; i < 6; ++i) {
    Control& b = Add(ControlKind::CommandButton, "Label5", i);
    b.Place(1995 * i, 0, 1995, 675);
    b.Picture = game.Path("\\res\\menu" + std::to_string(i) + ".png");
    b.BackColor = colors::Black;
    b.Click = [this, i] { Label5_Click(i); };
    b.MouseMove = [this, i] { Label5_MouseMove(i); };
    Label5[i] = &b;
  }
  Timer1.Tick = [this] { Timer1_Timer(); };
  Timer2.Tick = [this] { Timer2_Timer(); };
  Timer3.Tick = [this] { Timer3_Timer(); };
  Timer4.Tick = [this] { Timer4_Timer(); };
  Timer5.Tick = [this] { Timer5_Timer(); };
  Timer6.Tick = [this] { Timer6_Timer(); };
}

void frmMain::Form_Load() { Initialize(); }

void frmMain::FixNum() { zk::FixNum(s_); }

void frmMain::EndEpisode() {
  Enabled = true;
  Show();
}

void frmMain::Label5_Click(int Index) {
  game_.sound.PlayClick();
  for (const char* name : kHideFirstAll) game_.forms.Hide(name);
  game_.Get<ZemKolvar>().Clear();
  for (const HideStep& step : kHideAfter) {
    game_.forms.Hide(step.form);
    if (step.unload) game_.forms.Unload(step.form);
  }
  switch (Index) {
    case 0:
      OpenActions();
      break;
    case 1:
      OpenBudget();
      break;
    case 2:
      OpenPoliceReport();
      break;
    case 3:
      OpenArmyScreen();
      break;
    case 4:
      EndOfTurn();
      break;
    default:
      OpenOptions();
      break;
  }
}

namespace {
// A menu face: "images\<k>a.bmp" or "images\<k>b.bmp" under the current
// directory, else under the program's folder; empty when neither reads.
std::string FacePath(Game& game, int k, char kind) {
  std::string rel = "images\\" + std::to_string(k) + kind + ".bmp";
  std::string path = ProgramFolder::ResolveUnder(game.currentDir, rel);
  if (game.PictureReads(path)) return path;
  path = game.Path(rel);
  return game.PictureReads(path) ? path : std::string();
}
}  // namespace

// A face is looked for until it is found, then kept: the renderer reads the
// file itself whenever it changes.
const std::string& frmMain::Face(int k, char kind) {
  std::string& face = faces_[2 * k + (kind == 'a' ? 1 : 0)];
  if (face.empty()) face = FacePath(game_, k, kind);
  return face;
}

void frmMain::Label5_MouseMove(int Index) {
  for (int k = 0; k < 6; ++k) {
    const std::string& face = Face(k, 'b');
    if (!face.empty()) Label5[k]->Picture = face;  // a face that will not load stays as it was
  }
  const std::string& face = Face(Index, 'a');
  if (!face.empty()) Label5[Index]->Picture = face;
}

}  // namespace zk
