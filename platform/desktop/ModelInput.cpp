// The player's input on its way to the forms.
#include "platform/desktop/ModelInput.h"

#include <QMetaObject>

#include <exception>

#include "platform/desktop/QtText.h"

namespace platform {

Form* ModelInput::Resolve(const FormKey& key) const {
  Form* f = forms_.Find(key.name);
  return f && f->Serial() == key.serial ? f : nullptr;
}

// The pointer is only compared with the form's present controls, not followed, so one left over
// from a removed control simply yields null.
Control* ModelInput::Resolve(const FormKey& key, const Control* control) const {
  Form* f = Resolve(key);
  if (!f) return nullptr;
  for (const auto& c : f->Controls())
    if (c.get() == control) return c.get();
  return nullptr;
}

// An exception must not travel through Qt's event loop, so it is caught inside the queued call and
// ends the program with its message.
void ModelInput::Post(std::function<void()> input) {
  QMetaObject::invokeMethod(
      &context_,
      [input = std::move(input)] {
        try {
          input();
        } catch (const std::exception& e) {
          qFatal("a handler failed: %s", e.what());
        }
      },
      Qt::QueuedConnection);
}

void ModelInput::Click(const FormKey& form, const Control* control) {
  // The key is copied into the closure and resolved only when the call runs, since an earlier
  // queued handler may have unloaded the form.
  Post([this, form, control] {
    if (Control* c = Resolve(form, control)) forms_.Click(*c);
  });
}

void ModelInput::MouseMove(const FormKey& form, const Control* control) {
  Post([this, form, control] {
    if (Control* c = Resolve(form, control)) forms_.MouseMove(*c);
  });
}

void ModelInput::ClickForm(const FormKey& form) {
  Post([this, form] {
    if (Form* f = Resolve(form)) forms_.ClickForm(*f);
  });
}

bool ModelInput::Type(const FormKey& form, const Control* control, const QString& text) {
  Control* c = Resolve(form, control);
  try {
    return c && forms_.Type(*c, FromQt(text));
  } catch (const std::exception& e) {
    // qFatal does not return, so this path needs no result.
    qFatal("a handler failed: %s", e.what());
  }
}

}  // namespace platform
