// Watches the whole numbers of the game state from one input to the next: a
// value that jumps from one end of its width to the other has wrapped round.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "frame/GameState.h"

namespace zk::test {

class WidthWatch {
 public:
  // The values as they stand now, to compare the next ones with.
  void Rebase(const GameState& s) {
    last_.clear();
    Visit(s, [this](const std::string&, std::int64_t v, std::int64_t, std::int64_t) { last_.push_back(v); });
  }

  // The names of the values that wrapped since the last call (or Rebase),
  // with their values before and after.
  std::vector<std::string> Wrapped(const GameState& s) {
    std::vector<std::string> wrapped;
    std::vector<std::int64_t> now;
    Visit(s, [&](const std::string& name, std::int64_t v, std::int64_t lo, std::int64_t hi) {
      const std::size_t i = now.size();
      now.push_back(v);
      if (i >= last_.size()) return;
      const std::int64_t quarter = (hi - lo) / 4;
      const bool wasTop = last_[i] > hi - quarter, wasBottom = last_[i] < lo + quarter;
      const bool isTop = v > hi - quarter, isBottom = v < lo + quarter;
      if ((wasTop && isBottom) || (wasBottom && isTop))
        wrapped.push_back(name + " " + std::to_string(last_[i]) + " -> " + std::to_string(v));
    });
    last_ = std::move(now);
    return wrapped;
  }

 private:
  template <class F>
  static void Visit(const GameState& s, F&& f) {
    auto one = [&](const std::string& name, auto v) {
      using T = decltype(v);
      f(name, static_cast<std::int64_t>(v), static_cast<std::int64_t>(std::numeric_limits<T>::min()),
        static_cast<std::int64_t>(std::numeric_limits<T>::max()));
    };
    auto all = [&](const std::string& name, const auto& a) {
      for (std::size_t i = 0; i < a.size(); ++i) one(name + "(" + std::to_string(i) + ")", a[i]);
    };
    all("PartyStrength", s.PartyStrength);
    all("PartyOpposition", s.PartyOpposition);
    all("PartyPopulation", s.PartyPopulation);
    all("Expenses", s.Expenses);
    all("IncomePerPerson", s.IncomePerPerson);
    all("TaxRate", s.TaxRate);
    all("TaxIncome", s.TaxIncome);
    one("TotalExpenses", s.TotalExpenses);
    one("TotalTaxIncome", s.TotalTaxIncome);
    one("Treasury", s.Treasury);
    one("SwissBankAccount", s.SwissBankAccount);
    one("Popularity", s.Popularity);
    one("TotalPopulation", s.TotalPopulation);
    one("TotalStrength", s.TotalStrength);
    one("PersonalArmyPercent", s.PersonalArmyPercent);
    one("PersonalArmy", s.PersonalArmy);
    one("PersonalArmyMembers", s.PersonalArmyMembers);
    one("MonthsInPower", s.MonthsInPower);
    one("AssassinationAttempts", s.AssassinationAttempts);
    one("Revolutions", s.Revolutions);
    one("Victims", s.Victims);
    one("PartyAttempts", s.PartyAttempts);
    one("AmericanOpposition", s.AmericanOpposition);
    one("HermositaStrength", s.HermositaStrength);
    one("FerazStrength", s.FerazStrength);
    one("DescalzaStrength", s.DescalzaStrength);
    one("IslandsSold", s.IslandsSold);
    one("AidWait", s.AidWait);
    one("CompensationAmount", s.CompensationAmount);
    one("RevStrength", s.RevStrength);
    one("RevPercent", s.RevPercent);
    one("OwnStrength", s.OwnStrength);
  }

  std::vector<std::int64_t> last_;
};

}  // namespace zk::test
