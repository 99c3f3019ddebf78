// The top-ten window.
#include "scores/frmTop102.h"

#include "frame/Game.h"

namespace zk {

using namespace platform;

namespace {
// Rows are 15 taller than the step, so each overlaps the next by 15. The last row starts at 600 +
// 600 * 9 = 6000 and ends at 6615, inside the form's height of 6720.
constexpr int kRowStep = 600;
constexpr int kRowHeight = 615;
// The rows end a little inside the window's right edge, so no word of a
// long sentence is cut off by it.
constexpr int kRowLeft = 600;
// 600 + 11295 = 11895, which is 60 short of the form's width of 11955; a change to kRowLeft has to
// be taken off here.
constexpr int kRowWidth = 11295;
TextStyle Narrow(Color color, double size, Align align = Align::Left) { return {color, {"Arial Narrow", size}, align}; }
}  // namespace

frmTop102::frmTop102(Game& game)
    : Form(game.forms, kName, 11955, 6720),
      Label6(AddLabel("Label6", -1, {0, 0, 11955, 615}, Narrow(colors::Yellow, 24, Align::Center),
                      "TOP-TEN  BASTARDS")),
      lblNotice(AddLabel("lblNotice", -1, {8040, 45, 3840, 540}, Narrow(colors::White, 8.25, Align::Right))),
      game_(game) {
  BackColor = colors::Black;
  lblNotice.Visible = false;
  // The handlers capture k by value, since the loop variable is gone when a click comes, and this
  // by pointer, so the form must stay at its address.
  for (int k = 0; k < 10; ++k) {
    Control& rank = AddLabel("Label2", k, {k == 0 ? 40 : 45, kRowStep * (k + 1), 555, kRowHeight},
                             Narrow(colors::Yellow, 24, Align::Center), std::to_string(k + 1));
    rank.WordWrap = false;
    rank.Click = [this, k] { Label2_Click(k); };
    Label2[k] = &rank;
    Control& row = AddLabel("Label1", k, {kRowLeft, kRowStep + kRowStep * k, kRowWidth, kRowHeight},
                            Narrow(k % 2 == 0 ? colors::Yellow : colors::White, 8.25));
    row.Click = [this, k] { Label1_Click(k); };
    Label1[k] = &row;
  }
  Label6.Click = [this] { Label6_Click(); };
  lblNotice.Click = [this] { Form_Click(); };
  Click = [this] { Form_Click(); };
}

void frmTop102::Fill(const TopTenTable& table, const std::array<double, 10>& scores) {
  // The two arguments run in parallel: scores[k] must belong to table[k], as nothing here sorts or
  // matches them.
  for (int k = 0; k < 10; ++k) Label1[k]->Caption = RowText(table[k], scores[k]);
}

void frmTop102::SetNotice(const std::string& text) {
  lblNotice.Caption = text;
  lblNotice.Visible = !text.empty();
}

void frmTop102::Form_Click() { GRestart(); }
void frmTop102::Label1_Click(int) { GRestart(); }
void frmTop102::Label2_Click(int) { GRestart(); }
void frmTop102::Label6_Click() { GRestart(); }

}  // namespace zk
