// The action preview.
#include "decisions/frmShow.h"

#include "decisions/EffectFile.h"
#include "decisions/EffectGrid.h"
#include "decisions/frmActions.h"
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

using namespace platform;

namespace {

constexpr int kFirstRowTop = 1560;
constexpr int kRowStep = 480;
// Cells are 15 twips taller than the row step, so the "Sideffects:" head overlaps the top of the
// box below it by that much.
constexpr int kCellHeight = 495;
constexpr int kSideLeft = 7080, kSideWidth = 2415;

TextStyle Narrow(Color color, double size, Align align) { return {color, {"Arial Narrow", size}, align}; }

}  // namespace

frmShow::frmShow(Game& game) : Form(game.forms, kName, 9570, 6465), game_(game) {
  BackColor = colors::Black;
  AddLabel("Label8", -1, {0, 120, 9570, 555}, Narrow(colors::Yellow, 21.75, Align::Center));
  AddLabel("Label10", -1, {0, 675, 9570, 375}, Narrow(colors::White, 18, Align::Center),
           "This action will effect the society like this:");

  // One step above the first row: 1560 - 480 = 1080. The side column uses the same two tops as the
  // grid, which keeps them level.
  const int headTop = kFirstRowTop - kRowStep;
  AddEffectGrid(*this, headTop, kFirstRowTop);

  AddLabel("Label12", -1, {kSideLeft, headTop, kSideWidth, kCellHeight}, Narrow(colors::Yellow, 20.25, Align::Center),
           "Sideffects:");
  AddLabel("Label13", -1, {kSideLeft, kFirstRowTop, kSideWidth, 3135}, Narrow(colors::White, 18, Align::Left))
      .BorderStyle = 1;

  struct Button {
    const char* name;
    const char* caption;
    int top;
    void (frmShow::*click)();
  };
  const Button buttons[] = {{"Command3", "Proceed", 4920, &frmShow::Command3_Click},
                            {"Command1", "Cancel action", 5760, &frmShow::Command1_Click}};
  for (const Button& b : buttons) {
    Control& c = AddButton(b.name, -1, {kSideLeft, b.top, kSideWidth, 615}, b.caption, colors::Yellow, {"Arial Narrow", 18});
    // Copies the member pointer, because the buttons array is gone once the constructor returns
    // and the click comes later.
    auto click = b.click;
    c.Click = [this, click] { (this->*click)(); };
  }
}

// The title and side effects have no text until this runs, so call it for each new preview.
void frmShow::Fill(const EffectFile& file) {
  FillEffectGrid(*this, file);
  (*this)("Label8").Caption = "Police report for " + file.Heading();
  (*this)("Label13").Caption = file.SideEffects();
}

void frmShow::Command1_Click() {
  game_.sound.PlayClick();
  Hide();
  game_.Get<frmActions>().Show();
}

// This window does not remember which action it previewed; frmMain must already know it when
// MakeAction is called.
void frmShow::Command3_Click() {
  game_.sound.PlayClick();
  Hide();
  game_.Get<frmMain>().MakeAction();
}

}  // namespace zk
