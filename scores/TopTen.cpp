// The game over's score and top-ten table, and the table's viewer.
#include "frame/Game.h"
#include "frame/frmMain.h"
#include "scores/ReignScore.h"
#include "scores/frmTop102.h"

namespace zk {

namespace {

const char kTopFile[] = "\\Data\\Top";
const char kMissing[] = "Mr.President, the top-ten table (Data\\Top) is missing: a fresh table stands in for it.";
const char kBroken[] = "Mr.President, the top-ten table (Data\\Top) is unreadable: a fresh table stands in for it.";
const char kNotSaved[] = "Mr.President, the top-ten table (Data\\Top) could not be saved: the old file stays as it was.";

std::string FaultText(TopTenFault fault) {
  switch (fault) {
    case TopTenFault::Missing:
      return kMissing;
    case TopTenFault::Broken:
      return kBroken;
    default:
      return {};
  }
}

// Puts what went wrong with the file on the message window and on the table.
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

  std::string notice = FaultText(read.fault);
  if (!WriteTopTen(path, table)) notice = notice.empty() ? kNotSaved : notice + " " + kNotSaved;
  Tell(game_, top, notice);
}

void frmMain::See() {
  frmTop102& top = game_.Get<frmTop102>();
  top.Show();
  TopTenRead read = ReadTopTen(game_.Path(kTopFile));
  std::array<double, 10> scores{};
  for (int k = 0; k < 10; ++k) scores[k] = RowScore(read.table[k]);
  top.Fill(read.table, scores);
  Tell(game_, top, FaultText(read.fault));
}

}  // namespace zk
