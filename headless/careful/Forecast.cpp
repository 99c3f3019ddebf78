#include "Forecast.h"

#include <algorithm>
#include <string>

#include "decisions/Effects.h"
#include "support/TestGame.h"

namespace zk::careful {

namespace {

void Cut(GameState& s, int line, double p) { s.Expenses[line] = p > 0 ? RaisedBy(s.Expenses[line], p) : LoweredBy(s.Expenses[line], -p); }

// How much each party's anger weighs: the strong ones make revolutions.
constexpr double kAnger[10] = {0, 1.0, 1.0, 0.6, 0.6, 0.7, 1.6, 1.0, 0, 0};

}  // namespace

Forecast::Forecast(test::TestGame& t) {
  for (int a = 1; a <= 25; ++a)
    if (a != 23) actions_[a] = EffectFile::Read(t.Path("\\Actions\\" + std::to_string(a)));
  for (int r = 1; r <= 7; ++r) requests_[r] = EffectFile::Read(t.Path("\\Actions\\M" + std::to_string(r)));
}

bool Forecast::Action(GameState& s, int a) const {
  if (a < 1 || a > 25 || !actions_[a]) return false;
  if (a < 24 && s.ActionDone[a]) return false;
  if (a == 15 && s.IslandsSold >= 3) return false;
  if (a == 18 && s.WarState != 0) return false;
  if (a == 24 && s.AidWait > 0) return false;
  if (a == 25 && s.ActionDone[25]) return false;
  ApplyChanges(s, *actions_[a]);
  static const int kLine[13] = {0, Education, Education, HealthCare, HealthCare, Allowances, Allowances,
                                ArmyLine, ArmyLine, PoliceLine, PoliceLine, Unemployment, Unemployment};
  if (a <= 12) {
    Cut(s, kLine[a], a % 2 ? -10 : 10);
    s.ActionDone[a] = s.ActionDone[a % 2 ? a + 1 : a - 1] = 1;
  }
  switch (a) {
    case 15: s.Treasury += 150000000; s.IslandsSold++; break;
    case 16: s.PersonalArmy += 5; s.PersonalArmyMembers += 500; break;
    case 17: s.Treasury -= 5000000; break;
    case 18:
      // The month pays half the state expenses more.
      s.Treasury -= s.Expenses[StateExpenses] / 2;
      s.WarState = 1;
      break;
    case 19:
      s.Expenses[Prisons] = 0;
      s.PartyStrength[Prisoners] = 0;
      s.PartyPopulation[Prisoners] = 0;
      s.PartyOpposition[Prisoners] = 0;
      break;
    case 20: ReleasePrisoners(s); break;
    case 21:
      s.PartyPopulation[Prisoners] += 20021;
      s.Expenses[Prisons] = s.PartyPopulation[Prisoners] * 40;
      break;
    case 24:
      if (s.AmericanOpposition < 40) { s.Treasury += 50000000; s.AidWait = 12; }
      else s.AidWait = 1;  // no use asking again
      break;
    case 25: s.Treasury -= 10000000; break;
    default: break;
  }
  if (a != 24) s.ActionDone[a] = 1;
  if (a == 25) s.ActionDone[25] = 1;
  return true;
}

bool Forecast::Tax(GameState& s, int k, int step) {
  const int r = s.TaxRate[k];
  if (step > 0 && r >= 9) return false;
  if (step < 0 && r <= 1) return false;
  if (step > 0) { s.TaxRate[k] = r + 1; s.PartyOpposition[k] += 2 * (r + 1); s.PartyStrength[k]--; }
  else { s.TaxRate[k] = r - 1; s.PartyOpposition[k] -= 2 * r; s.PartyStrength[k]++; }
  return true;
}

void Forecast::Request(GameState& s) const {
  const int type = s.RequestType;
  if (type < 1 || type > 7 || !requests_[type]) return;
  ApplyChanges(s, *requests_[type]);
  auto income = [&](int k, double p) {
    s.IncomePerPerson[k] = p > 0 ? RaisedBy(s.IncomePerPerson[k], p) : LoweredBy(s.IncomePerPerson[k], -p);
  };
  switch (type) {
    case 1: income(1, 5); income(4, -5); break;
    case 2: Cut(s, PoliceLine, -20); Cut(s, ArmyLine, -20); break;
    case 3: ReleasePrisoners(s); break;
    case 4: income(2, 5); income(5, -5); break;
    case 5:
    case 6: income(1, -5); income(4, 5); break;
    case 7: s.Treasury -= s.Expenses[StateExpenses] / 2; break;
    default: break;
  }
}

void Forecast::Offer(GameState& s, bool accept) {
  const int kind = s.OfferKind;
  if (kind >= 1 && kind <= 3) {
    if (!accept) { s.AmericanOpposition += 30; return; }
    s.AmericanOpposition -= 10;
    s.Treasury -= s.Expenses[StateExpenses];
    // An even war: half the time won, half lost.
    s.PartyOpposition[Army] += 2;
    for (int p = 1; p <= 7; ++p) s.PartyOpposition[p] += 3;
    s.AmericanOpposition += 5;
  } else if (kind == 4 || kind == 5) {
    if (!accept) { s.AmericanOpposition += 30; return; }
    const int anger[8] = {0, 5, 4, 3, 2, 1, 10, 2};
    for (int p = 1; p <= 7; ++p) s.PartyOpposition[p] += anger[p];
    s.PartyStrength[Army] -= s.PartyStrength[Army] / 10;
    s.AmericanOpposition -= 10;
  } else {
    if (accept) s.Treasury -= s.CompensationAmount;
    else s.PartyOpposition[kind == 6 ? Landowners : Industrialists] += 30;
  }
}

double Forecast::Value(const GameState& s) const {
  double v = 0;
  for (int p = 1; p <= 7; ++p) {
    const double over = s.PartyOpposition[p] - 35.0;
    if (over > 0) v -= kAnger[p] * over * over;
    if (s.PartyOpposition[p] > 65) v -= kAnger[p] * 400;
  }
  const double am = s.AmericanOpposition - 50.0;
  if (am > 0) v -= 4 * am * am;
  if (s.AmericanOpposition > 70) v -= 100000;
  const int g = s.PartyStrength[Guerrillas];
  if (g >= 11) v -= 150.0 * (g - 10) * (g - 10);
  const int pr = s.PartyPopulation[Prisoners] > 0 ? s.PartyStrength[Prisoners] : 0;
  if (pr >= 9) v -= 150.0 * (pr - 8) * (pr - 8);
  // Money: months of treasury left at this balance, and the balance itself.
  const double balance = static_cast<double>(BalanceOf(s)) / 1e6;
  const double treasury = s.Treasury / 1e6;
  v += 8 * balance + 0.2 * std::min(treasury, 200.0);
  if (balance < 0) {
    const double months = treasury / -balance;
    if (months < 4) v -= 60 * (4 - months) * (4 - months);
  }
  if (treasury < 0) v -= 2000;
  v += 6 * std::min<int>(s.PersonalArmy, 15);
  return v;
}

std::int64_t BalanceOf(const GameState& s) {
  std::int64_t income = 0;
  for (int k = 1; k <= 5; ++k) income += TaxIncomeRule(s, k);
  std::int64_t spent = 0;
  for (int k = 0; k <= 9; ++k) spent += k == PersonalArmyLine ? std::int64_t{s.PersonalArmyMembers} * 5500 : s.Expenses[k];
  return income - spent;
}

double BattleOdds(int own, int rebels) {
  const int mine = own > rebels ? 15 : 10, theirs = own > rebels ? 10 : 15;
  int wins = 0;
  for (int a = 1; a <= mine; ++a)
    for (int b = 1; b <= theirs; ++b) wins += own + a >= rebels + b;
  return static_cast<double>(wins) / (mine * theirs);
}

}  // namespace zk::careful
