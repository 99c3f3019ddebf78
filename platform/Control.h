// A control of a form, with the properties the game's windows use.
// Positions and sizes are in twips (15 to the pixel).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Colours as the window designs give them: 0x00BBGGRR.
using Color = std::uint32_t;
namespace colors {
constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Yellow = 0x00FFFF;
constexpr Color Red = 0x0000FF;
constexpr Color Green = 0x00C000;
constexpr Color Magenta = 0xFF00FF;
}  // namespace colors

constexpr int kTwipsPerPixel = 15;

struct Font {
  std::string name = "Arial";
  double size = 8.25;  // points
  bool bold = false;
};

enum class ControlKind { Label, CommandButton, TextBox, OptionButton, Image, Shape };
enum class Align { Left, Right, Center };

class Form;

class Control {
 public:
  Control(Form& owner, ControlKind kind, std::string name, int index)
      : owner(owner), kind(kind), name(std::move(name)), index(index) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Control& Place(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    return *this;
  }
  // The name as a test or a log writes it: "Label5(3)" or "Command1".
  std::string Id() const;

  Form& owner;
  const ControlKind kind;
  const std::string name;
  const int index;  // -1 when the control is no member of an array

  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Caption;  // a label's or button's caption, a text box's text
  bool Visible = true;
  bool Enabled = true;
  Color ForeColor = colors::Black;
  Color BackColor = colors::White;
  Font font;
  Align Alignment = Align::Left;
  bool WordWrap = true;
  bool AutoSize = false;
  int BorderStyle = 0;       // 0 none, 1 a single line
  bool Transparent = false;  // the form's colour shows through
  std::string Picture;       // a picture file's full path; empty for none
  bool Value = false;        // an option button's state

  std::function<void()> Click;
  std::function<void()> MouseMove;
  std::function<void()> Change;
};

}  // namespace platform
