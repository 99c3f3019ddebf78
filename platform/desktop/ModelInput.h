// The player's input on its way from the widgets to the forms' gate. Mouse
// input is queued, so a handler never runs inside a widget's mouse event,
// and it reaches a control only while its form is the same loaded form.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Forms.h"

namespace platform {

// A loaded form as the renderer knows it: a form unloaded and built again
// under the same name is another form.
struct FormKey {
  std::string name;
  std::uint64_t serial = 0;
};

class ModelInput {
 public:
  explicit ModelInput(Forms& forms) : forms_(forms) {}

  void Click(const FormKey& form, const Control* control);
  void MouseMove(const FormKey& form, const Control* control);
  void ClickForm(const FormKey& form);
  // Typing runs at once; false when the text box takes no input.
  bool Type(const FormKey& form, const Control* control, const QString& text);

  bool AcceptsInput(const Control& control) const { return forms_.AcceptsInput(control); }

 private:
  Form* Resolve(const FormKey& key) const;
  Control* Resolve(const FormKey& key, const Control* control) const;
  void Post(std::function<void()> input);

  Forms& forms_;
  QObject context_;  // queued input dies with the renderer
};

}  // namespace platform
