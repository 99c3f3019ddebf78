// The game's 800 x 600 screen: every loaded, visible form drawn as a child
// widget in z-order, brought in step with the forms whenever they change.
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Forms.h"
#include "platform/desktop/ModelInput.h"

namespace platform {

class FormFrame;

class QtScreen : public FormsObserver {
 public:
  explicit QtScreen(Forms& forms);
  ~QtScreen() override;
  QtScreen(const QtScreen&) = delete;
  QtScreen& operator=(const QtScreen&) = delete;

  void Sync() override;

  // The screen widget; a view that embeds it may take it over.
  QWidget* Widget() const { return screen_; }
  // The widgets drawn for a loaded form and its controls, or nullptr.
  QWidget* FrameOf(const Form& form) const;
  QWidget* WidgetOf(const Control& control) const;

 private:
  Forms& forms_;
  ModelInput input_;
  QPointer<QWidget> screen_;
  std::map<std::uint64_t, QPointer<FormFrame>> frames_;  // by form serial
  std::vector<std::uint64_t> stacking_;                  // visible forms, bottom first
};

}  // namespace platform
