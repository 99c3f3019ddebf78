// The budget and tax window: the five tax rates with their incomes, the
// month's expenses, the balance and the treasury, and the way to the bank.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmTaxes : public platform::Form {
 public:
  static constexpr const char* kName = "frmTaxes";
  explicit frmTaxes(Game& game);

  // Refreshes the tax part, the balance, the money and the popularity.
  void Ref();
  // Sums the expenses and writes them with the balance.
  void Ref2();

  // The rate buttons: "+" raises a class's rate by one point, "-" lowers it.
  void Command1_Click();   // Workers +
  void Command2_Click();   // Workers -
  void Command3_Click();   // Peasants -
  void Command4_Click();   // Peasants +
  void Command5_Click();   // Businessmen -
  void Command6_Click();   // Businessmen +
  void Command7_Click();   // Industrialists -
  void Command8_Click();   // Industrialists +
  void Command9_Click();   // Landowners -
  void Command10_Click();  // Landowners +
  // "Transfer money to your Swiss bank account"
  void Command11_Click();

  // The names of taxed class k's "+" and "-" buttons.
  static const char* RaiseButton(int k);
  static const char* LowerButton(int k);

 private:
  void RaiseRate(int k);
  void LowerRate(int k);
  void ShowBalance();

  Game& game_;
};

}  // namespace zk
