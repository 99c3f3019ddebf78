// The game's event loop on Qt: a QTimer for every armed timer, and a nested
// QEventLoop for every modal form, left when the form is hidden.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <map>
#include <vector>

#include "platform/EventLoop.h"
#include "platform/Forms.h"

class QEventLoop;
class QTimer;

namespace platform {

class QtEventLoop : public EventLoop {
 public:
  QtEventLoop();
  ~QtEventLoop() override;
  QtEventLoop(const QtEventLoop&) = delete;
  QtEventLoop& operator=(const QtEventLoop&) = delete;

  void StartTimer(Timer& timer, int ms) override;
  void StopTimer(Timer& timer) override;
  // Brings the screen in step, then lets pending events run once.
  void DoEvents() override;
  void RunModal(Form& form) override;
  // Ends every modal loop and the application.
  void Quit() override;
  bool Quitting() const override { return quitting_; }

  // Told to bring itself in step before DoEvents lets events run.
  void SetObserver(FormsObserver* observer) { observer_ = observer; }

 private:
  struct Modal {
    Form* form;
    QEventLoop* loop;
  };
  // Leaves the modal loops whose form is hidden.
  void EndHiddenModals();

  QObject context_;  // owns the connections made here
  std::map<Timer*, QTimer*> timers_;
  std::vector<Modal> modals_;
  QMetaObject::Connection idleHook_;
  FormsObserver* observer_ = nullptr;
  bool quitting_ = false;
};

}  // namespace platform
