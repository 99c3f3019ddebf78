// Forms on the Qt loop, drawn by a QtScreen, for the renderer's tests.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/Forms.h"
#include "platform/desktop/QtEventLoop.h"
#include "platform/desktop/QtScreen.h"

namespace platform::test {

class Renderer : public ::testing::Test {
 protected:
  Renderer() {
    forms.SetObserver(&screen);
    screen.Widget()->show();
  }
  ~Renderer() override { forms.SetObserver(nullptr); }

  Form& AddForm(const std::string& name, int width, int height) {
    Form& f = forms.Adopt(std::make_unique<Form>(forms, name, width, height));
    return f;
  }
  // Shows the form and draws the screen.
  Form& Open(Form& f) {
    f.Show();
    screen.Sync();
    return f;
  }
  QWidget* WidgetOf(const Control& c) const { return screen.WidgetOf(c); }
  // Runs the queued input and drops the widgets of unloaded forms.
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Calls `step` once the loop runs, e.g. from inside a modal form's loop;
  // never after the test.
  void Soon(std::function<void()> step, int ms = 0) { QTimer::singleShot(ms, &context_, std::move(step)); }
  // Ends the modal loops of a test that would otherwise hang.
  void FailAfter(int ms, const char* what) {
    Soon([this, what] {
      ADD_FAILURE() << what;
      loop.Quit();
    }, ms);
  }

  QObject context_;
  QtEventLoop loop;
  Forms forms{loop};
  QtScreen screen{forms};
};

}  // namespace platform::test
