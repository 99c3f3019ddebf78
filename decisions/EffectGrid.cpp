// The grid of an effect file's changes.
#include "decisions/EffectGrid.h"

#include "decisions/EffectFile.h"
#include "frame/GameState.h"

namespace zk {

using namespace platform;

namespace {

// Lays out and fills a table of changes whose cells are found again by control index alone. One
// function creates the labels on a given form, the other writes a file's texts into them, so the
// grid must be added before it is filled. Rows are 480 apart but 495 high, so neighbouring boxes
// overlap by 15 twips.
constexpr int kRowStep = 480;
constexpr int kCellHeight = 495;
constexpr int kNameLeft = 120, kNameWidth = 2835;
constexpr int kStrengthLeft = 3000, kOppositionLeft = 5040, kCellWidth = 1995;

TextStyle Narrow(Color color, Align align) { return {color, {"Arial Narrow", 18}, align}; }

void Cell(Form& f, int index, int left, int top, const char* caption = "") {
  Control& c = f.AddLabel("lblPER", index, {left, top, kCellWidth, kCellHeight}, Narrow(colors::White, Align::Center),
                          caption);
  c.BorderStyle = 1;
  c.WordWrap = false;
}

}  // namespace

void AddEffectGrid(Form& form, int headTop, int firstRowTop) {
  struct Head {
    int index;
    const char* caption;
    int left, width;
  };
  // The heads share the name lblPER with the cells, so their indexes 0, 28 and 39 must stay clear
  // of 1, 2, 10 to 18 and 30 to 38.
  const Head heads[] = {{0, "Party", kNameLeft, kNameWidth},
                        {28, "Strength", kStrengthLeft, kCellWidth},
                        {39, "Opposition", kOppositionLeft, kCellWidth}};
  for (const Head& h : heads)
    form.AddLabel("lblPER", h.index, {h.left, headTop, h.width, kCellHeight}, Narrow(colors::Yellow, Align::Center),
                  h.caption);
  for (int row = 1; row <= 10; ++row) {
    const int top = firstRowTop + kRowStep * (row - 1);
    form.AddLabel("Label1", row, {kNameLeft, top, kNameWidth, kCellHeight}, Narrow(colors::Yellow, Align::Left),
                  row <= 9 ? PartyName(row) : "Americans");
    // The groups' cells are lblPER(10..18) and (30..38); the Americans' are 2,
    // whose strength never changes, and 1.
    Cell(form, row <= 9 ? 9 + row : 2, kStrengthLeft, top, row <= 9 ? "" : "0");
    Cell(form, row <= 9 ? 29 + row : 1, kOppositionLeft, top);
  }
}

void FillEffectGrid(Form& form, const EffectFile& file) {
  for (int k = 1; k <= 9; ++k) {
    form("lblPER", 9 + k).Caption = file.Text(k);
    // Oppositions follow the nine strengths in the file: for k = 1, field 10 goes to cell 30.
    form("lblPER", 29 + k).Caption = file.Text(9 + k);
  }
  // Cell 2 is left alone and keeps its "0".
  form("lblPER", 1).Caption = file.Text(19);
}

}  // namespace zk
