// The start of a reign: the starting values of the record by level and the
// two chief tables.
#include <optional>

#include "frame/Game.h"
#include "frame/Month.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"
#include "platform/SeqFile.h"

namespace zk {

using platform::Sat;

namespace {

const char kWelcome[] =
    "Mr.President welcome to your office. What you see is a computer program especially designed from our Secret "
    "Police department, to keep you informed at any time and help you tyrannize this country without having to see "
    "blood, deaths and other messy stuff. Good luck!  ";
const char kNamesUnreadable[] =
    "Mr.President, the file of officers' names (data\\names) could not be read: some chiefs carry names from the "
    "old army lists.";

// Officers' names standing in for those of a names file that cannot be read.
const char* const kSpareNames[] = {"Alvarado", "Benitez", "Cordero", "Duarte",  "Espinal", "Fuentes", "Galindo",
                                   "Herrera",  "Ibarra",  "Jurado",  "Lozano",  "Medina",  "Navarro", "Ochoa",
                                   "Pacheco",  "Quiroga", "Rosales", "Salcedo", "Toledo",  "Urbina"};

struct Level {
  i16 opposition[10];
  i16 guerrillaStrength;
};
// One row for each DifficultyLevel from 0 to 2. The guerrilla strength here replaces the 0 that
// kStrength holds for that group.
const Level kLevels[3] = {
    {{0, 40, 30, 10, 8, 5, 3, 1, 100, 100}, 9},
    {{0, 45, 40, 15, 10, 7, 5, 3, 1000, 1000}, 12},
    {{0, 50, 45, 19, 15, 12, 10, 8, 100, 100}, 15},
};
const i16 kStrength[10] = {0, 30, 28, 22, 35, 40, 70, 25, 0, 1};
const i32 kPopulation[10] = {0, 2206140, 2997840, 50020, 4813, 10187, 119554, 50446, 1013, 59987};
const i32 kIncomePerPerson[6] = {0, 140, 90, 2985, 62331, 41587};
const u8 kTaxRate[6] = {0, 2, 2, 3, 4, 4};

// The range of a chief's Ambition by his Ability.
void AmbitionRange(int ability, int& from, int& to) {
  // Abler chiefs draw from a higher range: an ability of 7 gives 5 to 8. The index is clamped, so
  // an ability outside 0 to 10 takes the nearest end.
  static const int kFrom[11] = {1, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8};
  static const int kTo[11] = {4, 4, 4, 5, 5, 6, 7, 8, 9, 10, 10};
  int a = ability < 0 ? 0 : (ability > 10 ? 10 : ability);
  from = kFrom[a];
  to = kTo[a];
}

}  // namespace

void frmMain::Initialize() {
  auto& rnd = game_.random;
  rnd.Reseed();
  // From 87, the highest start, the police chiefs take items 88 to 98 and the army chiefs, after
  // AdvanceNameIndex, items 99 to 109, so neither table has to start over at 1.
  s_.NameIndex = static_cast<i16>(rnd.Range(1, 87));
  rnd.Reseed();
  s_.HermositaStrength = static_cast<i16>(rnd.Range(60, 85));
  rnd.Reseed();
  s_.FerazStrength = static_cast<i16>(rnd.Range(60, 85));
  rnd.Reseed();
  s_.DescalzaStrength = static_cast<i16>(rnd.Range(60, 85));
  // Cleared before CreateChiefs, whose drawing of names may set it; the second message below
  // depends on it.
  namesUnreadable_ = false;
  CreateChiefs();
  s_.MonthsInPower = 1;
  game_.Say(kWelcome);
  if (namesUnreadable_) game_.Say(kNamesUnreadable);

  // A level beyond Hard takes the Normal row instead of reading past the table.
  const int level = s_.DifficultyLevel <= 2 ? s_.DifficultyLevel : 1;
  const Level& L = kLevels[level];
  for (int k = 1; k <= 9; ++k) s_.PartyStrength[k] = kStrength[k];
  s_.PartyStrength[Guerrillas] = L.guerrillaStrength;
  for (int k = 1; k <= 9; ++k) s_.PartyOpposition[k] = L.opposition[k];
  for (int k = 1; k <= 9; ++k) s_.PartyPopulation[k] = kPopulation[k];
  if (s_.DifficultyLevel == Easy) {
    s_.PersonalArmy = 5;
    s_.PersonalArmyMembers = 500;
  } else {
    s_.PersonalArmy = 0;
  }
  // Needs the group populations and the personal army's men set above, and feeds the state
  // expenses below.
  s_.TotalPopulation = PopulationTotal(s_);
  s_.ReignStarted = 1;
  s_.Treasury = 50000000;
  s_.SwissBankAccount = 0;
  // StrengthShare divides by this total, so it has to be stored first.
  s_.TotalStrength = StrengthSum(s_, true);
  for (int k = 1; k <= 9; ++k) StrengthShare(s_, k);
  for (int k = 1; k <= 5; ++k) {
    s_.IncomePerPerson[k] = kIncomePerPerson[k];
    s_.TaxRate[k] = kTaxRate[k];
  }
  ComputeTaxIncome(s_);
  // Easy starts with 5500500 people, the personal army's 500 included, so this line is 3 * 5500500
  // = 16501500.
  s_.Expenses[StateExpenses] = Sat<i32>((static_cast<std::int64_t>(s_.DifficultyLevel) + 3) * s_.TotalPopulation);
  s_.Expenses[Education] = 3571748;
  s_.Expenses[HealthCare] = 3023649;
  s_.Expenses[Allowances] = 5932999;
  s_.Expenses[ArmyLine] = 12334300;
  s_.Expenses[PoliceLine] = 7667206;
  s_.Expenses[Prisons] = Sat<i32>(static_cast<std::int64_t>(s_.PartyPopulation[Party::Prisoners]) * kPrisonerKeep);
  s_.Expenses[Unemployment] = 3700000;
  s_.Expenses[WarExpenses] = 0;
  s_.Expenses[PersonalArmyLine] = Sat<i32>(static_cast<std::int64_t>(s_.PersonalArmyMembers) * kPersonalArmyManPay);
  s_.AmericanOpposition = 50;
  s_.TotalExpenses = ExpensesTotal(s_.Expenses);
}

void frmMain::DrawChiefValues(ChiefTable& t, int abilityFrom) {
  auto& rnd = game_.random;
  // All eleven rows are drawn, the serving chief's in row 0 too; DrawCandidates puts him back
  // afterwards.
  for (auto& row : t) {
    rnd.Reseed();
    row[Ability] = rnd.Range(abilityFrom, 10);
  }
  // Ambition can be drawn only once the row's Ability stands, as that sets its range.
  for (auto& row : t) {
    int from, to;
    AmbitionRange(row[Ability].Number(), from, to);
    rnd.Reseed();
    row[Ambition] = rnd.Range(from, to);
  }
}

void frmMain::DrawChiefNames(ChiefTable& t) {
  std::optional<platform::SeqReader> file = platform::SeqReader::Open(game_.Path("\\data\\names"));
  // Counts on even when the file did not open, so the spare names still move with NameIndex: an
  // index of 1 skips two items, and the first chief gets the third spare name.
  int item = 0;
  auto read = [&]() -> std::optional<platform::SeqItem> {
    ++item;
    if (!file) return std::nullopt;
    return file->Next();
  };
  // Only a name a chief is given counts: the skipped items may be anything.
  auto next = [&]() -> std::string {
    // A missing item and an empty one are treated alike: the chief gets a spare name and
    // Initialize is told through the flag. The modulo starts the twenty spare names over when the
    // count runs past them.
    std::optional<platform::SeqItem> it = read();
    if (it && !it->text.empty()) return it->text;
    namesUnreadable_ = true;
    return kSpareNames[(item - 1) % (sizeof kSpareNames / sizeof *kSpareNames)];
  };
  // The file's items 0 to NameIndex are skipped.
  for (int i = 0; i <= s_.NameIndex; ++i) read();
  static const char* const kRanks[4] = {"", "MAJOR", "COLONEL", "GENERAL"};
  for (auto& row : t) {
    game_.random.Reseed();
    row[Rank] = kRanks[game_.random.Die(3)];
    row[Name] = next();
  }
}

void frmMain::CreateChiefs() {
  ChiefTable& police = s_.PoliceChiefs;
  ChiefTable& army = s_.ArmyChiefs;
  DrawChiefValues(police, 2);
  DrawChiefNames(police);
  DrawChiefValues(army, 1);
  // Moves past the eleven names the police took, so the army does not list the same officers.
  AdvanceNameIndex(s_);
  DrawChiefNames(army);

  ChiefRow& a = army[0];
  ChiefRow& p = police[0];
  auto ability = [](ChiefRow& r) { return r[Ability].Number(); };
  const int level = s_.DifficultyLevel;
  if (level == Easy && ability(a) == 9) a[Ambition] = a[Ambition].Number() - 1;
  if (level == Easy && ability(a) < 8) a[Ability] = ability(a) + 2;
  if (level == Normal && ability(a) < 8) a[Ability] = ability(a) + 1;
  if (level == Easy && ability(p) == 9) p[Ability] = ability(p) - 1;
  if (level == Easy && ability(p) < 8) p[Ability] = ability(p) + 2;
  if (level == Normal && ability(p) < 8) p[Ability] = ability(p) + 1;
  // Comes on top of the raise by level: an army chief drawn at 5 ends at 8 on Easy, 7 on Normal
  // and 6 on Hard. Ambition is not drawn again for the new ability.
  a[Ability] = ability(a) + 1;
  p[Ability] = ability(p) + 1;
  // A chief who already had 10 stands at 11 after the last raise and is brought back to the top of
  // the scale.
  if (ability(a) > 10) a[Ability] = 10;
  if (ability(p) > 10) p[Ability] = 10;
}

}  // namespace zk
