// The game over's score and top-ten table, and the table's viewer.
#include "frame/Game.h"
#include "frame/frmMain.h"
#include "scores/ReignScore.h"
#include "scores/frmTop102.h"

namespace zk {

namespace {

const char kTopFile[] = "\\Data\\Top";

// What went wrong with the table's file, in one line; empty when nothing did.
std::string FaultText(TopTenFault read, bool saved) {
  const std::string about = "Mr.President, the top-ten table (Data\\Top) ";
  const char* what = read == TopTenFault::Missing ? "is missing" : "is unreadable";
  if (read == TopTenFault::None)
    return saved ? std::string() : about + "could not be saved: the old file stays as it was.";
  return about + what + (saved ? ": a fresh table stands in for it." : " and could not be saved.");
}

// Puts it on the message window and on the table.
void Tell(Game& game, frmTop102& top, const std::string& notice) {
  top.SetNotice(notice);
  if (!notice.empty()) game.Say(notice);
}

}  // namespace

void frmMain::TopTen() {
  s_.RestartArmed = 1;
  const TopTenRow reign = RowOf(s_);
  frmTop102& top = game_.Get<frmTop102>();
  top.Show();

  const std::string path = game_.Path(kTopFile);
  TopTenRead read = ReadTopTen(path);
  TopTenTable& table = read.table;
  // A president who did not survive is placed as if he had scored nothing;
  // his row is scored by its own values from then on.
  const std::int64_t placing = s_.PresidentDead == 1 ? 0 : RoundedScore(RowScore(reign));
  PlaceInTopTen(table, reign, placing);

  std::array<double, 10> scores{};
  for (int k = 0; k < 10; ++k) scores[k] = static_cast<double>(RoundedScore(RowScore(table[k])));
  top.Fill(table, scores);

  const bool saved = WriteTopTen(path, table);
  Tell(game_, top, FaultText(read.fault, saved));
}

void frmMain::See() {
  frmTop102& top = game_.Get<frmTop102>();
  top.Show();
  TopTenRead read = ReadTopTen(game_.Path(kTopFile));
  std::array<double, 10> scores{};
  for (int k = 0; k < 10; ++k) scores[k] = RowScore(read.table[k]);
  top.Fill(read.table, scores);
  Tell(game_, top, FaultText(read.fault, true));
}

}  // namespace zk
