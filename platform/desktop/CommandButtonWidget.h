// A command button drawn as the game's windows show it: a flat face with a
// raised bevel, sunken while pressed, an optional picture centred and
// clipped, and the caption centred as plain text.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

namespace platform {

class CommandButtonWidget : public QWidget {
 public:
  explicit CommandButtonWidget(QWidget* parent);

  void SetCaption(const QString& caption);
  void SetColors(const QColor& face, const QColor& text);
  void SetPicture(const QPixmap& picture);
  // A disabled button is drawn greyed.
  void SetEnabledLook(bool enabled);
  // Whether a press sinks the button: false while its form takes no input.
  void SetLive(bool live);

  bool Down() const { return down_; }
  const QString& Caption() const { return caption_; }

  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetDown(bool down);

  QString caption_;
  QColor face_ = Qt::yellow;
  QColor text_ = Qt::black;
  QPixmap picture_;
  bool enabledLook_ = true;
  bool live_ = true;
  bool tracking_ = false;  // the left button went down on this button
  bool down_ = false;
};

}  // namespace platform
