// The army screen window.
#include "decisions/frmArmy.h"

#include "frame/ChiefList.h"
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

using namespace platform;

namespace {

// Draws the army screen and brings it up to date from the game state. The constructor creates
// every control once, with the island and base markers hidden, and wires the two buttons. Fill
// then sets markers and captions from the state without changing it, and has to run at each
// opening for the figures to be current. The buttons lead on to the intelligence report and the
// list of chiefs.
TextStyle Narrow(Color color, double size, Align align = Align::Left) { return {color, {"Arial Narrow", size}, align}; }

// The right-hand column of bordered lines.
Control& Line(Form& f, const char* name, int top, int height, Color color, double size) {
  Control& c = f.AddLabel(name, -1, {5400, top, 6550, height}, Narrow(color, size, Align::Center));
  c.BorderStyle = 1;
  return c;
}

}  // namespace

frmArmy::frmArmy(Game& game) : Form(game.forms, kName, 12060, 6150), game_(game) {
  BackColor = colors::Black;

  Control& map = Add(ControlKind::Image, "Image1");
  map.Place(0, 120, 5280, 5055);
  map.Picture = game.Path("\\res\\armymap.png");

  // "Sold!" over the lower, the upper and the middle island.
  struct Marker {
    const char* name;
    int left, top;
  };
  // The order is that of the sales: Fill reveals the first marker at one island sold, the second
  // at two, the third at three.
  for (const Marker& m : {Marker{"Label10", 4320, 2520}, Marker{"Label11", 3000, 360}, Marker{"Label12", 3720, 1200}}) {
    Control& c = AddLabel(m.name, -1, {m.left, m.top, 1020, 450}, {colors::Yellow, {"Arial Black", 15.75}}, "Sold!");
    c.WordWrap = false;
    c.Visible = false;
  }

  struct Base {
    const char* image;
    int imageLeft, imageTop;
    const char* label;
    int labelLeft, labelTop;
    const char* caption;
  };
  // Each base is a flag and a caption, both hidden until Fill finds the base in the state.
  for (const Base& b : {Base{"Image8", 3480, 2040, "Label8", 2400, 2040, "USA Naval Base"},
                        Base{"Image9", 2880, 3120, "Label9", 2760, 3360, "USA Air Base"}}) {
    Control& flag = Add(ControlKind::Image, b.image);
    flag.Place(b.imageLeft, b.imageTop, 480, 255);
    flag.Picture = game.Path("\\res\\usflag.png");
    flag.Visible = false;
    Control& caption = AddLabel(b.label, -1, {b.labelLeft, b.labelTop, 1080, 225}, Narrow(colors::Black, 8.25), b.caption);
    caption.WordWrap = false;
    caption.Visible = false;
  }

  Line(*this, "Label1", 120, 495, colors::Yellow, 18).WordWrap = false;
  const char* const strengths[5] = {"Label2", "Label3", "Label4", "Label5", "Label6"};
  // The five lines stand at 1080, 1680, 2280, 2880 and 3480; the last ends at 3975, clear of the
  // war line at 4200.
  for (int i = 0; i < 5; ++i) Line(*this, strengths[i], 1080 + 600 * i, 495, colors::White, 18).WordWrap = false;
  Line(*this, "Label7", 4200, 1035, colors::White, 20.25);

  const Font buttonFont{"Arial Narrow", 18};
  AddButton("Command2", -1, {120, 5400, 5895, 615}, "Intelligence Service Report", colors::Yellow, buttonFont).Click =
      [this] { Command2_Click(); };
  AddButton("Command1", -1, {6000, 5400, 5955, 615}, "View Army Chiefs", colors::Yellow, buttonFont).Click =
      [this] { Command1_Click(); };
}

void frmArmy::Fill() {
  const GameState& s = game_.state;
  Form& f = *this;
  // The tests build on each other, so two islands sold show both Label10 and Label11.
  if (s.IslandsSold >= 1) f("Label10").Visible = true;
  if (s.IslandsSold >= 2) f("Label11").Visible = true;
  if (s.IslandsSold >= 3) f("Label12").Visible = true;

  const bool naval = s.UsaNavalBase == 1, air = s.UsaAirBase == 1;
  // Flag and caption take the same value, set both ways, so a base that is gone disappears at the
  // next Fill.
  f("Image8").Visible = f("Label8").Visible = naval;
  f("Image9").Visible = f("Label9").Visible = air;

  // Row 0 of the table is the chief in office.
  const ChiefRow& chief = s.ArmyChiefs[0];
  f("Label1").Caption = "ARMY CHIEF IS " + chief[Rank].Text() + " " + chief[Name].Text() + " " +
                        chief[Ability].Text() + "/" + chief[Ambition].Text();
  f("Label2").Caption = "Our army's strength is " + std::to_string(s.PartyStrength[Army]);
  f("Label3").Caption = "Guerrillas' strength is " + std::to_string(s.PartyStrength[Guerrillas]);
  f("Label4").Caption = "Hermosita's strength is " + std::to_string(s.HermositaStrength);
  f("Label5").Caption = "Feraz's strength is " + std::to_string(s.FerazStrength);
  f("Label6").Caption = "Descalza's strength is " + std::to_string(s.DescalzaStrength);

  // Stays null when no case below fits, and Label7 then keeps the caption it had.
  const char* war = nullptr;
  // AttackingGuerrillas has to be weighed together with WarState. A granted request of type 7 sets
  // both to 1, which means the guerrillas, while WarState 1 with AttackingGuerrillas 0 means
  // Hermosita.
  if (s.AttackingGuerrillas == 0 && s.WarState == 0) {
    war = "We are in peace with all of our neigbors";
  } else if (s.AttackingGuerrillas == 1 && s.WarState > 0) {
    war = "We are currently attacking the Guerrillas!";
  } else if (s.AttackingGuerrillas == 0) {
    const char* const enemies[4] = {nullptr, "We are in war with Hermosita!", "We are in war with Feraz!",
                                    "We are in war with Descalza!"};
    // The bound keeps the index inside the four entries. Zero was taken by the peace case, so the
    // null entry is not picked; WarState 2 gives Feraz.
    if (s.WarState <= 3) war = enemies[s.WarState];
  }
  if (war) f("Label7").Caption = war;
}

void frmArmy::Command1_Click() {
  game_.sound.PlayClick();
  Hide();
  frmArmyC& list = game_.Get<frmArmyC>();
  list.Show();
  list.Fill(false);
  RedrawWhenUsedUp(game_, game_.state.ArmyChiefs);
}

void frmArmy::Command2_Click() {
  game_.sound.PlayClick();
  // There is no Hide here because ArmyIn hides this window itself before it shows the report.
  game_.Get<frmMain>().ArmyIn();
}

}  // namespace zk
