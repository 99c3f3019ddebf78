// Appointing a new chief of police or of the army from the candidates.
#include "frame/ChiefList.h"
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

namespace {

bool AllCandidatesUsed(const ChiefTable& t) {
  for (int r = 1; r <= 10; ++r)
    if (!UsedRow(t[r])) return false;
  return true;
}

template <class List>
void Appoint(Game& game, frmMain& main, ChiefTable& table) {
  // Ten appointments to one post use up every candidate: new ones are drawn
  // first, so the list always offers someone.
  if (AllCandidatesUsed(table)) main.DrawCandidates(table);
  List& list = game.Get<List>();
  list.Fill(true);
  list("Label1", 0).Caption = "EMPTY";
  list("Label1", 11).Caption = "0";
  list("Label1", 22).Caption = "0";
  list.Show(true);
}

}  // namespace

bool AppointChief(GameState& s, ChiefPost post, int row) {
  ChiefTable& t = post == PoliceChiefPost ? s.PoliceChiefs : s.ArmyChiefs;
  if (row < 1 || row > 10 || UsedRow(t[row])) return false;
  t[0] = t[row];
  t[row] = ChiefRow{ChiefCell(""), ChiefCell("EMPTY"), ChiefCell(0), ChiefCell(0)};
  if (post == PoliceChiefPost) s.PoliceFailed = 0;
  return true;
}

void frmMain::DrawCandidates(ChiefTable& table) {
  ChiefRow serving = table[0];
  DrawChiefValues(table, &table == &s_.PoliceChiefs ? 2 : 1);
  AdvanceNameIndex(s_);
  DrawChiefNames(table);
  table[0] = serving;
}

void frmMain::NewPoliceChief() { Appoint<frmPolc>(game_, *this, s_.PoliceChiefs); }

void frmMain::NewArmyChief() { Appoint<frmArmyC>(game_, *this, s_.ArmyChiefs); }

}  // namespace zk
