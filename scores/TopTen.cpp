// The game over's score and top-ten table, and the table's viewer.
#include "frame/Game.h"
#include "frame/frmMain.h"
#include "scores/TopTenTable.h"
#include "scores/frmTop102.h"

namespace zk {

namespace {

const char kTopFile[] = "\\Data\\Top";

// What became of the table's file, in one line; empty when all went well.
enum class Outcome { Viewed, Saved, NotSaved, NotLocked };
std::string FaultText(TopTenFault read, Outcome outcome) {
  const std::string about = "Mr.President, the top-ten table (Data\\Top) ";
  if (outcome == Outcome::NotLocked) return about + "could not be locked: your reign is not stored.";
  switch (read) {
    case TopTenFault::None:
      return outcome == Outcome::NotSaved ? about + "could not be saved: the old file stays as it was." : "";
    case TopTenFault::Missing:
      return about + (outcome == Outcome::NotSaved ? "is missing and could not be saved."
                                                   : "is missing: a fresh table stands in for it.");
    case TopTenFault::Unreadable:
      return about + "cannot be read: " +
             (outcome == Outcome::Viewed ? "no row of it is shown."
                                         : "your reign is not stored, the old file stays as it was.");
    case TopTenFault::Broken:
      break;
  }
  switch (outcome) {
    case Outcome::Viewed:
      return about + "is unreadable: the rows that could be read are shown.";
    case Outcome::Saved:
      return about + "was unreadable: the rows that could be read stay, the old file is kept as Data\\Top.bad.";
    case Outcome::NotSaved:
    case Outcome::NotLocked:
      break;
  }
  return about + "is unreadable and could not be saved: the old file stays as it was.";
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

  // A president who did not survive is placed as if he had scored nothing;
  // his row is scored by its own values from then on.
  const std::int64_t placing = s_.PresidentDead == 1 ? 0 : RoundedScore(RowScore(reign));
  const TopTenStore store = StoreReign(game_.Path(kTopFile), reign, placing);
  const TopTenTable& table = store.read.table;

  std::array<double, 10> scores{};
  for (int k = 0; k < 10; ++k) scores[k] = static_cast<double>(RoundedScore(RowScore(table[k])));
  top.Fill(table, scores);
  const Outcome outcome = !store.locked ? Outcome::NotLocked : store.saved ? Outcome::Saved : Outcome::NotSaved;
  Tell(game_, top, FaultText(store.read.fault, outcome));
}

void frmMain::See() {
  frmTop102& top = game_.Get<frmTop102>();
  top.Show();
  TopTenRead read = ReadTopTen(game_.Path(kTopFile));
  std::array<double, 10> scores{};
  for (int k = 0; k < 10; ++k) scores[k] = RowScore(read.table[k]);
  top.Fill(read.table, scores);
  Tell(game_, top, FaultText(read.fault, Outcome::Viewed));
}

}  // namespace zk
