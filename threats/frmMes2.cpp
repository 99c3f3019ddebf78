// A party's terms.
#include "threats/frmMes2.h"

#include <memory>
#include <string>

#include "frame/Game.h"
#include "threats/CivilWar.h"
#include "threats/frmChoose.h"

namespace zk {

using namespace platform;

// Shows the terms that frmChoose put into the label. "Never!" returns to the list, while "Deal!"
// applies the terms, pays the price and starts the civil war.
frmMes2::frmMes2(Game& game)
    : Form(game.forms, kName, 7785, 3870),
      Label1(AddLabel("Label1", -1, {120, 240, 7575, 3015}, {colors::Yellow, {"Arial Narrow", 18}, Align::Center})),
      game_(game) {
  BackColor = colors::Red;
  const Font font{"Arial Narrow", 20.25};
  AddButton("Command1", -1, {240, 3240, 1695, 615}, "Never!", colors::Yellow, font).Click = [this] {
    Command1_Click();
  };
  AddButton("Command2", -1, {5880, 3240, 1695, 615}, "Deal!", colors::Yellow, font).Click = [this] {
    Command2_Click();
  };
}

void frmMes2::Command1_Click() {
  game_.sound.PlayClick();
  Hide();
  // AllyParty and OwnStrength keep the refused party's values until the next choice overwrites
  // them.
  game_.Get<frmChoose>().Show();
}

void frmMes2::Command2_Click() {
  game_.sound.PlayClick();
  GameState& s = game_.state;
  std::string lost;
  // Only the party number was kept in the state, so the terms are read again and may fail this
  // time.
  std::shared_ptr<const TermsFile> terms = ReadTerms(game_, s.AllyParty, lost);
  if (!terms) {
    // The terms were lost since they were shown: back to the list.
    Hide();
    game_.Get<frmChoose>().Offer(lost);
    return;
  }
  ApplyTerms(s, *terms);
  PayPrice(s, s.AllyParty);
  Hide();
  // The handler still uses game_ after this, which relies on the window living until the click is
  // handled.
  game_.forms.Unload(kName);
  game_.forms.Unload(frmChoose::kName);
  StartCivilWar(game_);
}

}  // namespace zk
