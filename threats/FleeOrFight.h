// The flee-or-fight dialogs of a revolution or an uprising: red, a title, the
// story, and the two answers "Flee the country!" and "Stay and fight!".
#pragma once

#include <string>

#include "frame/GameState.h"
#include "platform/Form.h"

namespace zk {

class Game;

// The flight's die: 30 sides with the escape helicopter, 10 on foot; and
// whether a roll gets the president out of the country.
int FlightDie(const GameState& s);
bool Escapes(const GameState& s, int roll);

class FleeOrFight : public platform::Form {
 public:
  // "Flee the country!": the escape is rolled now, its verdict comes on Timer2.
  void Command1_Click();
  // "Stay and fight!": the search for an ally.
  void Command2_Click();

  platform::Control& Label1;

 protected:
  FleeOrFight(Game& game, const char* name, int width, int height, const platform::Font& font,
              platform::Rect titlePlace, const std::string& title);
  // A yellow, centred label of the story that grows downwards with its text.
  platform::Control& AddText(const std::string& name, platform::Rect place, const std::string& caption = "");

  Game& game_;

 private:
  platform::Font font_;
};

}  // namespace zk
