// A shape control: a rectangle filled and outlined, or either; it takes no
// mouse input, as the form under it does.
#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace platform {

class ShapeWidget : public QWidget {
 public:
  explicit ShapeWidget(QWidget* parent);
  // No fill lets the form show through; no border draws none.
  void SetLook(std::optional<QColor> fill, std::optional<QColor> border);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> fill_, border_;
};

}  // namespace platform
