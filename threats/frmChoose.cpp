// The list of parties to ask for help.
#include "threats/frmChoose.h"

#include <cstdint>
#include <memory>
#include <string>

#include "frame/Game.h"
#include "platform/Numbers.h"
#include "threats/CivilWar.h"
#include "threats/frmMes2.h"

namespace zk {

using namespace platform;

// Lets the president pick a party to ask for help. Offer shows the list as soon as one visible
// button's party has readable terms, and otherwise starts the lone fight. A click reads that
// party's terms again, records the ally and the joint strength in the state, and passes on to
// frmMes2.
frmChoose::frmChoose(Game& game)
    : Form(game.forms, kName, 6405, 1620),
      Label1(AddLabel("Label1", -1, {0, 0, 6375, 1695}, {colors::Yellow, {"Arial Narrow", 20.25}, Align::Center})),
      game_(game) {
  BackColor = colors::Red;
  for (int i = 1; i <= kButtons; ++i) {
    Control& b = AddButton("Command1", i, {480, 1680 + 840 * (i - 1), 5415, 735}, "", colors::Yellow, {"Impact", 18});
    b.Visible = false;
    b.Click = [this, i] { Command1_Click(i); };
    Command1[i] = &b;
  }
}

void frmChoose::Offer(std::string lost) {
  for (int i = 1; i <= kButtons; ++i) {
    if (!Command1[i]->Visible) continue;
    std::string why;
    // One usable party is enough to show the list; the others are checked when they are clicked.
    if (ReadTerms(game_, game_.state.ButtonParty[i], why)) {
      if (!lost.empty()) game_.Say(lost);
      Show();
      return;
    }
    if (lost.empty()) lost = why;  // before the list: the first party's
  }
  FightAlone(game_, lost);
}

void frmChoose::Command1_Click(int Index) {
  game_.sound.PlayClick();
  if (Index < 1 || Index > kButtons) return;
  GameState& s = game_.state;
  const int p = s.ButtonParty[Index];
  std::string lost;
  std::shared_ptr<const TermsFile> terms = ReadTerms(game_, p, lost);
  if (!terms) {
    Offer(lost);  // the list stays up for another party, if one is left
    return;
  }
  s.AllyParty = static_cast<u8>(p);
  // Assigned afresh, so a party turned down earlier leaves nothing behind. A party of 300 with a
  // personal army of 50 ends at 350.
  s.OwnStrength = s.PartyStrength[p];
  frmMes2& mes = game_.Get<frmMes2>();
  mes.Label1.Caption = terms->Text();
  s.OwnStrength = Sat<i16>(static_cast<std::int64_t>(s.OwnStrength) + s.PersonalArmy);
  Hide();
  mes.Show();
}

}  // namespace zk
