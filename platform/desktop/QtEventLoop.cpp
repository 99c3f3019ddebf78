// The game's event loop on Qt.
#include "platform/desktop/QtEventLoop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <exception>

#include "platform/Form.h"
#include "platform/Timer.h"

namespace platform {

QtEventLoop::QtEventLoop() = default;

QtEventLoop::~QtEventLoop() {
  for (auto& [timer, qtimer] : timers_) delete qtimer;
}

void QtEventLoop::StartTimer(Timer& timer, int ms) {
  QTimer*& qtimer = timers_[&timer];
  if (!qtimer) {
    qtimer = new QTimer;
    // A coarse timer may tick 5% early or late; the game's delays are exact.
    qtimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(qtimer, &QTimer::timeout, &context_, [this, &timer] {
      if (quitting_) return;
      try {
        timer.Fire();
      } catch (const std::exception& e) {
        qFatal("timer %s failed: %s", timer.name.c_str(), e.what());
      }
      EndHiddenModals();
    });
  }
  qtimer->start(ms);
}

void QtEventLoop::StopTimer(Timer& timer) {
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  it->second->stop();
  it->second->deleteLater();  // it may be the timer whose tick is running
  timers_.erase(it);
}

void QtEventLoop::DoEvents() {
  if (observer_) observer_->Sync();
  QCoreApplication::processEvents();
}

void QtEventLoop::RunModal(Form& form) {
  if (quitting_) return;
  QEventLoop loop;
  modals_.push_back({&form, &loop});
  if (!idleHook_) {
    // Every batch of events ends here before the loop waits for more: a
    // handler that hid the modal form has run by then.
    idleHook_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                 &context_, [this] { EndHiddenModals(); });
  }
  while (form.Visible() && !quitting_) loop.exec();
  modals_.pop_back();
  if (modals_.empty()) {
    QObject::disconnect(idleHook_);
    idleHook_ = {};
  }
}

void QtEventLoop::EndHiddenModals() {
  for (const Modal& m : modals_)
    if (quitting_ || !m.form->Visible()) m.loop->exit();
}

void QtEventLoop::Quit() {
  if (quitting_) return;
  quitting_ = true;
  for (auto& [timer, qtimer] : timers_) qtimer->stop();
  for (const Modal& m : modals_) m.loop->exit();
  // Unlike exit(), quit() does nothing when the application's loop is not
  // running, and leaves no mark that would end loops started later.
  QCoreApplication::quit();
}

}  // namespace platform
