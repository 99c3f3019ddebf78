// A window of the game as its design describes it: size in twips, colours,
// border, controls and timers. Shown modal or modeless, hidden, unloaded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Timer.h"

namespace platform {

class Forms;

enum class Border { None, FixedSingle };

struct Rect {
  int left, top, width, height;
};
struct TextStyle {
  Color color;
  Font font;
  Align align = Align::Left;
};

class Form {
 public:
  Form(Forms& forms, std::string name, int width, int height);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Runs once, right after the form is created by its first use.
  virtual void Form_Load() {}

  // Shows the form on top of the others. A modal show returns only when the
  // form is hidden again.
  void Show(bool modal = false);
  void Hide();

  bool Visible() const { return visible_; }
  bool Modal() const { return modal_; }
  int ZOrder() const { return zOrder_; }
  std::uint64_t Serial() const { return serial_; }

  Control& Add(ControlKind kind, const std::string& name, int index = -1);
  Timer& AddTimer(const std::string& name);
  // Shorthands of a design: a transparent label in its colour and font, and a
  // picture-style button with black text on its face colour.
  Control& AddLabel(const std::string& name, int index, Rect place, const TextStyle& style,
                    const std::string& caption = "");
  Control& AddButton(const std::string& name, int index, Rect place, const std::string& caption, Color face,
                     const Font& font);
  // The control by name and index; throws std::out_of_range when absent.
  Control& operator()(const std::string& name, int index = -1);
  Control* Find(const std::string& name, int index = -1);
  Timer* FindTimer(const std::string& name);
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Asks for the keyboard to go to `control`, one of this form's; the screen
  // gives it the focus when it next draws the form.
  void SetFocus(const Control& control);
  // The control asked for last (nullptr for none), and how many requests
  // were made, so that each is carried out once.
  const Control* FocusRequest() const { return focusRequest_; }
  std::uint64_t FocusRequests() const { return focusRequests_; }

  // Where the form stands on the 800 x 600 screen, in twips.
  int ScreenLeft() const;
  int ScreenTop() const;

  const std::string name;
  std::string Caption;
  int Left = 0, Top = 0, Width, Height;
  bool Centred = true;    // opens centred on the screen
  bool Maximized = false; // covers the whole screen
  Color BackColor = colors::Black;
  Border BorderStyle = Border::None;
  std::string Picture;    // background picture drawn from the top-left corner
  bool Enabled = true;

  std::function<void()> Click;  // a click on the form's own surface

 protected:
  Forms& forms_;

 private:
  friend class Forms;
  bool visible_ = false;
  bool modal_ = false;
  int zOrder_ = 0;
  std::uint64_t serial_;
  const Control* focusRequest_ = nullptr;
  std::uint64_t focusRequests_ = 0;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace platform
