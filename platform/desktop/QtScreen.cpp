// The game's 800 x 600 screen.
#include "platform/desktop/QtScreen.h"

#include <QGraphicsProxyWidget>

#include <set>

#include "platform/desktop/FormFrame.h"

namespace platform {

QtScreen::QtScreen(Forms& forms) : forms_(forms), input_(forms), screen_(new QWidget) {
  screen_->setFixedSize(800, 600);
  QPalette pal = screen_->palette();
  pal.setColor(QPalette::Window, Qt::black);
  screen_->setPalette(pal);
  screen_->setAutoFillBackground(true);
}

QtScreen::~QtScreen() {
  if (!screen_) return;
  // An embedded screen goes with its proxy; deleted alone, it would leave
  // the proxy handing the keyboard focus to a widget half destroyed.
  if (QGraphicsProxyWidget* proxy = screen_->graphicsProxyWidget())
    delete proxy;
  else
    delete screen_.data();
}

void QtScreen::Sync() {
  if (!screen_) return;
  std::set<std::uint64_t> loaded;
  std::vector<std::uint64_t> stacking;
  for (Form* form : forms_.InZOrder()) {
    loaded.insert(form->Serial());
    QPointer<FormFrame>& frame = frames_[form->Serial()];
    if (!frame) frame = new FormFrame(FormKey{form->name, form->Serial()}, input_, screen_);
    frame->Apply(*form, forms_);
    if (form->Visible()) stacking.push_back(form->Serial());
  }
  for (auto it = frames_.begin(); it != frames_.end();) {
    if (loaded.count(it->first)) {
      ++it;
      continue;
    }
    // An unloaded form's widgets go once the event that unloaded it is done.
    if (it->second) {
      it->second->hide();
      it->second->deleteLater();
    }
    it = frames_.erase(it);
  }
  if (stacking != stacking_) {
    for (std::uint64_t serial : stacking) frames_[serial]->raise();
    stacking_ = std::move(stacking);
  }
}

QWidget* QtScreen::FrameOf(const Form& form) const {
  auto it = frames_.find(form.Serial());
  return it == frames_.end() ? nullptr : it->second.data();
}

QWidget* QtScreen::WidgetOf(const Control& control) const {
  auto it = frames_.find(control.owner.Serial());
  return it == frames_.end() || !it->second ? nullptr : it->second->WidgetOf(control);
}

}  // namespace platform
