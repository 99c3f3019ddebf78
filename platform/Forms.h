// The loaded forms by name: created on first use, unloaded on request, and
// the gate through which every input and timer tick reaches a handler.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/EventLoop.h"
#include "platform/Form.h"

namespace platform {

// Told whenever a handler has run, so a renderer can bring itself in step.
class FormsObserver {
 public:
  virtual ~FormsObserver() = default;
  virtual void Sync() = 0;
};

class Forms {
 public:
  explicit Forms(EventLoop& loop) : loop_(loop) {}
  ~Forms();

  EventLoop& Loop() { return loop_; }

  Form* Find(const std::string& name) const;
  bool IsLoaded(const std::string& name) const { return Find(name) != nullptr; }
  // Registers a newly built form under its name and runs its Form_Load.
  Form& Adopt(std::unique_ptr<Form> form);
  // Hides or unloads the form of that name when it is loaded; else nothing.
  void Hide(const std::string& name);
  void Unload(const std::string& name);
  void UnloadAll();

  // Loaded forms, the bottom one first.
  std::vector<Form*> InZOrder() const;
  // The modal form that holds the input, or nullptr.
  Form* TopModal() const;
  // A form takes clicks, typing and mouse moves when it is shown, enabled and
  // not behind a modal form.
  bool AcceptsInput(const Form& form) const;
  bool AcceptsInput(const Control& control) const;

  // Input from the player (the renderer, or a test's script). Each returns
  // false, doing nothing, when the target takes no input.
  bool Click(Control& control);
  bool MouseMove(Control& control);
  bool ClickForm(Form& form);
  bool Type(Control& textBox, const std::string& text);
  // A timer's tick, run through the same gate (timers tick on disabled forms).
  void Tick(Timer& timer);

  void SetObserver(FormsObserver* observer) { observer_ = observer; }
  void Sync() {
    if (observer_) observer_->Sync();
  }

  // Used by Form.
  int NextZOrder() { return ++zCounter_; }
  void RunModal(Form& form);

 private:
  void Run(const std::function<void()>& handler);
  void FlushUnloaded();

  EventLoop& loop_;
  std::map<std::string, std::unique_ptr<Form>> forms_;
  std::unordered_map<std::string, Form*> byName_;  // the same forms, for Find
  std::vector<std::unique_ptr<Form>> unloaded_;  // kept alive until handlers return
  FormsObserver* observer_ = nullptr;
  int depth_ = 0;
  int zCounter_ = 0;
};

}  // namespace platform
