// The police report window.
#include "decisions/frmPolice.h"

#include <algorithm>
#include <cstdint>

#include "frame/ChiefList.h"
#include "frame/Game.h"
#include "platform/Numbers.h"

namespace zk {

using namespace platform;

namespace {


// The grid's cells by row (1 to 9 the groups, 10 your army, 11 the country)
// and column.
struct RowCells {
  // These are indexes into the lblPER control array, not figures. A row's four indexes follow no
  // common step, so code that needs a cell should ask CellsOf for it.
  int population, strength, share, opposition;
};
// Row 3 gives population 21, strength 12, share 3 and opposition 32. The nine groups take 1 to 9
// for shares, 10 to 18 for strengths, 19 to 27 for populations and 30 to 38 for oppositions; the
// heads, the army and the country fit around them. Two cells must not get the same index, since
// Ref and Colour find them by it. Row 0 would land on other cells, and a row above 11 is treated
// as the country.
RowCells CellsOf(int row) {
  if (row <= 9) return {18 + row, 9 + row, row, 29 + row};
  if (row == 10) return {48, 46, 49, 47};
  return {41, 43, 40, 42};
}

constexpr int kPx = kTwipsPerPixel;
constexpr int kGridLeft = 16 * kPx;
constexpr int kPartyWidth = 150 * kPx;
constexpr int kCellWidth = 130 * kPx;
constexpr int kGridTop = 54 * kPx;
constexpr int kRowStep = 30 * kPx;
// Neighbouring cells share their border line.
constexpr int kOverlap = kPx;
// In pixels the grid runs from 16 to 686: 150 for the party names and four columns of 130.
constexpr int kGridRight = kGridLeft + kPartyWidth + 4 * kCellWidth;
// Twelve steps cover the head and the eleven rows, so the legend starts at 54 + 360 + 12 = 426
// pixels.
constexpr int kBottomTop = kGridTop + 12 * kRowStep + 12 * kPx;
constexpr int kLegendStep = 24 * kPx;
constexpr int kRightColumn = 430 * kPx;

TextStyle Narrow(Color color, double size, Align align) { return {color, {"Arial Narrow", size}, align}; }

// The extra pixel in width and height puts a cell's right and bottom border on the left and top
// border of its neighbours, so the grid shows single lines. Callers pass the plain column width
// and must not add the overlap themselves.
Control& GridLabel(Form& f, const std::string& name, int index, int left, int top, int width, Color color, Align align,
                   const std::string& caption = "") {
  Control& c =
      f.AddLabel(name, index, {left, top, width + kOverlap, kRowStep + kOverlap}, Narrow(color, 18, align), caption);
  c.BorderStyle = 1;
  c.WordWrap = false;
  return c;
}

std::string Percent(std::int64_t v) { return Digits(v) + "%"; }
// Only the text is limited: an opposition of 130 reads "100%" and one of -5 reads "0%". Colour
// works on the stored values, so a cell reading "100%" can still get different colours.
std::string ClampedPercent(std::int64_t v) { return Percent(std::clamp<std::int64_t>(v, 0, 100)); }

}  // namespace

frmPolice::frmPolice(Game& game) : Form(game.forms, kName, 10575, 7545), game_(game) {
  BackColor = colors::Black;
  BorderStyle = Border::FixedSingle;

  Control& chief = AddLabel("Label10", -1, {kGridLeft, 8 * kPx, kGridRight - kGridLeft + kOverlap, 36 * kPx},
                            Narrow(colors::Yellow, 20.25, Align::Center));
  chief.BorderStyle = 1;
  chief.WordWrap = false;

  const int columnLeft[4] = {kGridLeft + kPartyWidth, kGridLeft + kPartyWidth + kCellWidth,
                             kGridLeft + kPartyWidth + 2 * kCellWidth, kGridLeft + kPartyWidth + 3 * kCellWidth};
  GridLabel(*this, "lblPER", 44, kGridLeft, kGridTop, kPartyWidth, colors::Yellow, Align::Center, "Party");
  // The heads belong to the same lblPER array as the figures, so their indexes must stay clear of
  // what CellsOf returns.
  const RowCells heads{29, 28, 0, 39};
  const char* const headCaptions[4] = {"Population", "Strength", "Strength %", "Opposition"};
  const int headIndex[4] = {heads.population, heads.strength, heads.share, heads.opposition};
  for (int col = 0; col < 4; ++col)
    GridLabel(*this, "lblPER", headIndex[col], columnLeft[col], kGridTop, kCellWidth, colors::Yellow, Align::Center,
              headCaptions[col]);

  for (int row = 1; row <= 11; ++row) {
    const int top = kGridTop + row * kRowStep;
    const char* name = row <= 9 ? PartyName(row) : (row == 10 ? "Your Army" : "Country");
    GridLabel(*this, "Label1", row, kGridLeft, top, kPartyWidth, colors::Yellow, Align::Left, name);
    const RowCells cells = CellsOf(row);
    const int index[4] = {cells.population, cells.strength, cells.share, cells.opposition};
    // The figures start without text and are written by Ref. The exception is the army's
    // opposition, cell 47, which Ref does not write and which keeps the "0%" set below.
    for (int col = 0; col < 4; ++col)
      GridLabel(*this, "lblPER", index[col], columnLeft[col], top, kCellWidth, colors::White, Align::Center);
  }
  // The two mass groups are always a danger.
  (*this)("lblPER", 37).ForeColor = colors::Red;
  (*this)("lblPER", 38).ForeColor = colors::Red;
  (*this)("lblPER", 47).Caption = "0%";

  // The legend's three colours are ones Colour gives to the figures; a change there needs the same
  // change here.
  struct Legend {
    Color color;
    const char* text;
  };
  const Legend legend[3] = {{colors::Yellow, "Possibility to join other parties in a Revolution "},
                            {colors::Magenta, "Strong enough to cause problems"},
                            {colors::Red, "Possibility to start a Revolution or make an Assasination attempt"}};
  for (int i = 0; i < 3; ++i) {
    const int top = kBottomTop + i * kLegendStep;
    Control& square = Add(ControlKind::Shape, "Shape1", i);
    square.Place(kGridLeft, top + 2 * kPx, 14 * kPx, 14 * kPx);
    square.BackColor = legend[i].color;
    // The square must be opaque, or its BackColor would not be painted.
    square.Transparent = false;
    AddLabel("Label2", i, {kGridLeft + 22 * kPx, top, kRightColumn - kGridLeft - 30 * kPx, 20 * kPx},
             Narrow(colors::White, 9.75, Align::Left), legend[i].text)
        .WordWrap = false;
  }

  const int favourWidth = 180 * kPx;
  AddLabel("Label3", -1, {kRightColumn, kBottomTop - 2 * kPx, favourWidth, kRowStep},
           Narrow(colors::Green, 18, Align::Left), "Americans favor is:")
      .WordWrap = false;
  AddLabel("lblAF", -1, {kRightColumn + favourWidth, kBottomTop - 2 * kPx, kGridRight - kRightColumn - favourWidth, kRowStep},
           Narrow(colors::Green, 18, Align::Right))
      .WordWrap = false;
  Control& view = AddButton("Command3", -1, {kRightColumn, kBottomTop + 32 * kPx, kGridRight - kRightColumn, 36 * kPx},
                            "View Police Chiefs", colors::Yellow, {"Arial Narrow", 18});
  view.Click = [this] { Command3_Click(); };
}

// Run this before Colour, which takes the country's colour from the Popularity computed here.
void frmPolice::Ref() {
  GameState& s = game_.state;
  auto cell = [this](int index) -> std::string& { return (*this)("lblPER", index).Caption; };

  // The nine groups alone, without the personal army's men.
  std::int64_t population = 0;
  // Sums the opposed people of each group, so big groups weigh more. With 1000 people at 40 and
  // 3000 at 60 the sum is 400 + 1800 = 2200; over 4000 people that is 0.55, and Popularity becomes
  // 45. An average opposition above 100 takes it below zero, which the upper colour steps in
  // Colour depend on.
  double discontent = 0;
  for (int k = 1; k <= 9; ++k) {
    population += s.PartyPopulation[k];
    discontent += static_cast<double>(s.PartyPopulation[k]) / 100.0 * s.PartyOpposition[k];
  }
  s.TotalPopulation = Sat<i32>(population);
  s.Popularity = Sat<i32>(100.0 - SafeQuotient(discontent, static_cast<double>(population)) * 100.0);

  // Called ahead of the cell writes, which read the strengths and shares from the state.
  ShareStrengths(s);

  for (int k = 1; k <= 9; ++k) {
    const RowCells c = CellsOf(k);
    // For the prisoners a share of exactly zero is written as a plain "0%", without going through
    // the one-decimal format.
    const bool noPrisonerShare = k == Prisoners && s.StrengthPercent[k] == 0;
    cell(c.share) = noPrisonerShare ? "0%" : FormatOneDecimal(s.StrengthPercent[k]) + "%";
    cell(c.strength) = Digits(s.PartyStrength[k]);
    cell(c.population) = FormatThousands(s.PartyPopulation[k]);
    cell(c.opposition) = ClampedPercent(s.PartyOpposition[k]);
  }

  // Favour is the reverse of the opposition, computed in 64 bits so the subtraction cannot
  // overflow. Only the upper end is capped: an opposition of -20 gives 120 and reads "100%".
  const std::int64_t favour = 100 - static_cast<std::int64_t>(s.AmericanOpposition);
  (*this)("lblAF").Caption = favour > 100 ? "100%" : Percent(favour);

  const RowCells army = CellsOf(10);
  cell(army.strength) = Digits(s.PersonalArmy);
  cell(army.share) = Percent(s.PersonalArmyPercent);
  cell(army.population) = Digits(s.PersonalArmyMembers);

  const RowCells country = CellsOf(11);
  cell(country.strength) = Digits(s.TotalStrength);
  // The country's opposition is the rest of Popularity to 100: a popularity of 45 reads "55%".
  cell(country.opposition) = ClampedPercent(100 - static_cast<std::int64_t>(s.Popularity));
  cell(country.population) = FormatThousands(s.TotalPopulation);
  cell(country.share) = "100%";
}

void frmPolice::Colour() {
  const GameState& s = game_.state;
  for (int k = Workers; k <= Police; ++k) {
    // From 65 on the figure is red, from 55 to 64 yellow, below that white. White is set
    // explicitly, so a group that has calmed down loses its old colour.
    const i16 opposition = s.PartyOpposition[k];
    (*this)("lblPER", CellsOf(k).opposition).ForeColor =
        opposition >= 65 ? colors::Red : opposition >= 55 ? colors::Yellow : colors::White;
  }
  (*this)("lblAF").ForeColor = s.AmericanOpposition > 70 ? colors::Red : colors::Green;
  for (int k : {Guerrillas, Prisoners})
    (*this)("lblPER", CellsOf(k).strength).ForeColor = s.PartyStrength[k] >= 12 ? colors::Magenta : colors::White;

  // The country's opposition: each rule that holds overrides the ones before.
  Control& country = (*this)("lblPER", CellsOf(11).opposition);
  // Left unclamped on purpose of the steps below: a popularity of -25 gives 125, while the cell's
  // text stops at "100%".
  const std::int64_t r = 100 - static_cast<std::int64_t>(s.Popularity);
  auto paint = [&](Color text, bool transparent, Color back) {
    country.ForeColor = text;
    country.Transparent = transparent;
    country.BackColor = back;
  };
  // With r at 125 the rules for 80, 100 and 120 all apply and the last one stays: red on white.
  // The rules must therefore stand in rising order.
  if (r >= 80) paint(colors::Yellow, true, colors::Black);
  if (r >= 100) paint(colors::Red, true, country.BackColor);
  if (r >= 120) paint(colors::Red, false, colors::White);
  if (r >= 140) paint(colors::Red, false, colors::Yellow);
  if (r >= 160) paint(colors::Black, false, colors::Red);
  // Covers all whole numbers the first rule leaves out, and brings the cell back to plain white
  // text after a worse report. The back colour is passed through unchanged because the cell is
  // transparent.
  if (r <= 79) paint(colors::White, true, country.BackColor);
}

// Fill(false) gives the list its viewing title. The check for used-up chiefs comes last, so the
// rows just written are those the table held before any new chiefs were created.
void frmPolice::Command3_Click() {
  game_.sound.PlayClick();
  Hide();
  frmPolc& list = game_.Get<frmPolc>();
  list.Show();
  list.Fill(false);
  RedrawWhenUsedUp(game_, game_.state.PoliceChiefs);
}

}  // namespace zk
