// The request dialog.
#include "decisions/frmShow2.h"

#include <string>

#include "decisions/EffectFile.h"
#include "decisions/EffectGrid.h"
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

using namespace platform;

namespace {

constexpr int kWidth = 9750, kHeight = 7605;
constexpr int kTextWidth = 9735;
constexpr int kHeadTop = 2325;
// The first row lies 435 twips below the head, less than the 495 of a head cell, so the
// "Sideffects:" label reaches 60 twips into the box under it.
constexpr int kFirstRowTop = 2760;
constexpr int kCellHeight = 495;
constexpr int kSideLeft = 7200, kSideWidth = 2415;

TextStyle Narrow(Color color, double size, Align align) { return {color, {"Arial Narrow", size}, align}; }

}  // namespace

frmShow2::frmShow2(Game& game) : Form(game.forms, kName, kWidth, kHeight), game_(game) {
  BackColor = colors::Black;
  AddLabel("Label8", -1, {0, 60, kTextWidth, 495}, Narrow(colors::Yellow, 20.25, Align::Center));
  // The request's text may fill the space down to 480 + 1815 = 2295, which is 30 twips above the
  // grid's head.
  AddLabel("Label10", -1, {0, 480, kTextWidth, 1815}, Narrow(colors::White, 18, Align::Center));

  AddEffectGrid(*this, kHeadTop, kFirstRowTop);

  AddLabel("Label12", -1, {kSideLeft, kHeadTop, kSideWidth, kCellHeight}, Narrow(colors::Yellow, 20.25, Align::Center),
           "Sideffects:");
  AddLabel("Label13", -1, {kSideLeft, kFirstRowTop, kSideWidth, 3135}, Narrow(colors::White, 15.75, Align::Left))
      .BorderStyle = 1;

  struct Button {
    const char* name;
    const char* caption;
    int top;
    void (frmShow2::*click)();
  };
  const Button buttons[] = {{"Command3", "Never!", 6240, &frmShow2::Command3_Click},
                            {"Command1", "O.K. do it!", 6960, &frmShow2::Command1_Click}};
  for (const Button& b : buttons) {
    Control& c = AddButton(b.name, -1, {kSideLeft, b.top, kSideWidth, 615}, b.caption, colors::Yellow, {"Arial Narrow", 18});
    // The pointer is captured by value; a reference to b would outlive the local array.
    auto click = b.click;
    c.Click = [this, click] { (this->*click)(); };
  }
}

// The heading goes into Label10 here, not into the title. Label8 is left untouched, so its caption
// must be set from outside this method.
void frmShow2::Fill(const EffectFile& file) {
  FillEffectGrid(*this, file);
  (*this)("Label10").Caption = file.Heading();
  (*this)("Label13").Caption = file.SideEffects();
}

void frmShow2::Command1_Click() {
  game_.sound.PlayClick();
  Hide();
  game_.Get<frmMain>().MakeRequest();
}

// A refusal is an answer with its own handling in frmMain, not a mere closing of the window, so
// both buttons hide the dialog and then report back.
void frmShow2::Command3_Click() {
  game_.sound.PlayClick();
  Hide();
  game_.Get<frmMain>().DontMakeRequest();
}

}  // namespace zk
