// The request dialog.
#include "decisions/frmShow2.h"

#include <string>

#include "decisions/EffectFile.h"
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

using namespace platform;

namespace {

const char* const kRowNames[11] = {"",          "Workers", "Peasants", "Businessmen", "Industrialists", "Landowners",
                                   "Army",      "Police",  "Guerrillas", "Prisoners", "Americans"};
constexpr int kWidth = 9750, kHeight = 7605;
constexpr int kTextWidth = 9735;
constexpr int kHeadTop = 2325;
constexpr int kFirstRowTop = 2760;
constexpr int kRowStep = 480;
constexpr int kCellHeight = 495;
constexpr int kNameLeft = 120, kNameWidth = 2835;
constexpr int kStrengthLeft = 3000, kOppositionLeft = 5040, kCellWidth = 1995;
constexpr int kSideLeft = 7200, kSideWidth = 2415;

TextStyle Narrow(Color color, double size, Align align) { return {color, {"Arial Narrow", size}, align}; }

Control& Cell(Form& f, int index, int left, int top, const std::string& caption = "") {
  Control& c = f.AddLabel("lblPER", index, {left, top, kCellWidth, kCellHeight}, Narrow(colors::White, 18, Align::Center),
                          caption);
  c.BorderStyle = 1;
  c.WordWrap = false;
  return c;
}

}  // namespace

frmShow2::frmShow2(Game& game) : Form(game.forms, kName, kWidth, kHeight), game_(game) {
  BackColor = colors::Black;
  AddLabel("Label8", -1, {0, 60, kTextWidth, 495}, Narrow(colors::Yellow, 20.25, Align::Center));
  AddLabel("Label10", -1, {0, 480, kTextWidth, 1815}, Narrow(colors::White, 18, Align::Center));

  struct Head {
    int index;
    const char* caption;
    int left, width;
  };
  const Head heads[] = {{0, "Party", kNameLeft, kNameWidth},
                        {28, "Strength", kStrengthLeft, kCellWidth},
                        {39, "Opposition", kOppositionLeft, kCellWidth}};
  for (const Head& h : heads) {
    AddLabel("lblPER", h.index, {h.left, kHeadTop, h.width, kCellHeight}, Narrow(colors::Yellow, 18, Align::Center),
             h.caption);
  }
  for (int row = 1; row <= 10; ++row) {
    const int top = kFirstRowTop + kRowStep * (row - 1);
    AddLabel("Label1", row, {kNameLeft, top, kNameWidth, kCellHeight}, Narrow(colors::Yellow, 18, Align::Left),
             kRowNames[row]);
    // The groups' cells are lblPER(10..18) and (30..38); the Americans' are 2,
    // whose strength never changes, and 1.
    Cell(*this, row <= 9 ? 9 + row : 2, kStrengthLeft, top, row <= 9 ? "" : "0");
    Cell(*this, row <= 9 ? 29 + row : 1, kOppositionLeft, top);
  }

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
    auto click = b.click;
    c.Click = [this, click] { (this->*click)(); };
  }
}

void frmShow2::Fill(const EffectFile& file) {
  for (int k = 1; k <= 9; ++k) {
    (*this)("lblPER", 9 + k).Caption = file.Text(k);
    (*this)("lblPER", 29 + k).Caption = file.Text(9 + k);
  }
  (*this)("lblPER", 1).Caption = file.Text(19);
  (*this)("Label10").Caption = file.Heading();
  (*this)("Label13").Caption = file.SideEffects();
}

void frmShow2::Command1_Click() {
  game_.sound.PlayClick();
  Hide();
  game_.Get<frmMain>().MakeRequest();
}

void frmShow2::Command3_Click() {
  game_.sound.PlayClick();
  Hide();
  game_.Get<frmMain>().DontMakeRequest();
}

}  // namespace zk
