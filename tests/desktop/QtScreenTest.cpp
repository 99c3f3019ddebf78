// The renderer draws the forms where their designs put them and hands the
// player's input to the forms' gate.
#include "platform/desktop/QtScreen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "RendererFixture.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/QtText.h"
#include "platform/desktop/ScreenView.h"

namespace platform::test {
namespace {

// Maps to the screen widget's own coordinates, so the results do not depend on where the window is
// or how it is scaled.
QRect OnScreen(QWidget* w, QWidget* screen) { return QRect(w->mapTo(screen, QPoint(0, 0)), w->size()); }

// Only delivers the mouse events to the widget; the form's handler runs later from the event loop,
// which is why the tests call Settle before they count.
void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Leftmost to rightmost column with a pixel that is not the background.
int InkWidth(const QImage& image, QRgb background, int margin) {
  // Starting values that cross over: if no pixel differs, right stays below left and the width is
  // 0. The margin leaves out the widget's edge, where a button has its frame, and the mask ignores
  // alpha.
  int left = image.width(), right = -1;
  for (int y = margin; y < image.height() - margin; ++y)
    for (int x = margin; x < image.width() - margin; ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return right < left ? 0 : right - left + 1;
}

// Positions are given in twips, 15 to a pixel, while the expected rectangles are in pixels of an
// 800 by 600 screen. The form that is not centred stands at 1500 / 15 = 100 and 3000 / 15 = 200,
// which is added to each control's own offset.
TEST_F(Renderer, ControlsStandWhereTheirTwipsSay) {
  Form& placed = AddForm("placed", 6000, 4500);
  placed.Centred = false;
  placed.Left = 1500;
  placed.Top = 3000;
  struct Case {
    ControlKind kind;
    const char* name;
    int left, top, width, height;
  };
  const Case cases[] = {{ControlKind::Label, "Label1", 150, 300, 3000, 450},
                        {ControlKind::CommandButton, "Command1", 1995, 675, 1995, 675},
                        {ControlKind::TextBox, "Text1", 0, 1800, 5775, 630},
                        {ControlKind::OptionButton, "Option1", 4500, 0, 1500, 300},
                        {ControlKind::Image, "Image1", 30, 3000, 600, 600},
                        {ControlKind::Shape, "Shape1", 3000, 3000, 1500, 1500}};
  for (const Case& c : cases) placed.Add(c.kind, c.name).Place(c.left, c.top, c.width, c.height);
  Form& centred = AddForm("centred", 7200, 6360);
  Control& cell = centred.Add(ControlKind::Label, "Label1", 3);
  cell.Place(120, 960, 3855, 495);
  // 11625 by 7230 twips is 775 by 482 pixels, so centring leaves 25 / 2 = 12 on the left, rounded
  // down, and 118 / 2 = 59 above.
  Form& bordered = AddForm("bordered", 11625, 7230);
  bordered.BorderStyle = Border::FixedSingle;
  Control& button = bordered.Add(ControlKind::CommandButton, "Command1", 13);
  button.Place(5880, 600, 5655, 600);
  Open(placed);
  Open(centred);
  Open(bordered);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* w = WidgetOf(placed(c.name));
    ASSERT_TRUE(w);
    EXPECT_EQ(OnScreen(w, screen.Widget()), QRect(100 + c.left / 15, 200 + c.top / 15, c.width / 15, c.height / 15));
    EXPECT_TRUE(w->isVisible());
  }
  // The form is 480 by 424 pixels, so centring puts it at (800 - 480) / 2 = 160 and (600 - 424) /
  // 2 = 88; the label adds 120 / 15 = 8 and 960 / 15 = 64.
  EXPECT_EQ(OnScreen(WidgetOf(cell), screen.Widget()), QRect(160 + 8, 88 + 64, 257, 33));
  // Inside a one-pixel border.
  EXPECT_EQ(OnScreen(WidgetOf(button), screen.Widget()), QRect(12 + 1 + 392, 59 + 1 + 40, 377, 40));
}

TEST_F(Renderer, TheFormsStackByTheirOrderAndFollowTheModel) {
  Form& back = AddForm("back", 12000, 9000);
  Form& front = AddForm("front", 3000, 3000);
  Control& label = back.Add(ControlKind::Label, "Label1");
  label.Place(0, 0, 3000, 300);
  label.Caption = "first";
  Open(back);
  Open(front);
  // The middle of the screen lies inside both forms and away from the label, so childAt names the
  // frame of whichever form is on top.
  QWidget* center = screen.Widget()->childAt(400, 300);
  ASSERT_TRUE(center);
  EXPECT_EQ(center, screen.FrameOf(front));

  back.Show();  // on top again
  label.Caption = "second";
  label.Visible = false;
  // Changes to the model reach the widgets here, all at once: the order of the forms, the text and
  // the visibility.
  screen.Sync();
  EXPECT_EQ(screen.Widget()->childAt(400, 300), screen.FrameOf(back));
  auto* shown = qobject_cast<QLabel*>(WidgetOf(label));
  ASSERT_TRUE(shown);
  // The text is brought up to date even though the label is hidden in the same step.
  EXPECT_EQ(shown->text(), "second");
  EXPECT_FALSE(shown->isVisible());

  back.Hide();
  screen.Sync();
  EXPECT_FALSE(screen.FrameOf(back)->isVisible());
  EXPECT_EQ(screen.Widget()->childAt(400, 300), screen.FrameOf(front));
}

TEST_F(Renderer, ClicksAndMovesReachTheirHandlers) {
  Form& f = AddForm("form", 6000, 4500);
  int labelClicks = 0, buttonClicks = 0, formClicks = 0, moves = 0;
  Control& label = f.Add(ControlKind::Label, "Label1");
  label.Place(0, 0, 1500, 300);
  label.Click = [&] { ++labelClicks; };
  label.MouseMove = [&] { ++moves; };
  // Its click must end at the label: passed on to the form, it would raise formClicks, which has
  // to stay 0.
  Control& quiet = f.Add(ControlKind::Label, "Label2");  // no handler of its own
  quiet.Place(0, 600, 1500, 300);
  Control& button = f.Add(ControlKind::CommandButton, "Command1");
  button.Place(0, 1200, 1500, 450);
  button.Click = [&] { ++buttonClicks; };
  f.Click = [&] { ++formClicks; };
  Open(f);

  Click(WidgetOf(label));
  Click(WidgetOf(button));
  Click(WidgetOf(quiet));
  QTest::mouseMove(WidgetOf(label), QPoint(5, 5));
  // A move is also sent straight to the label, so the handler is reached even if the simulated
  // cursor produces no event. The count is therefore checked as at least one.
  QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), QPointF(6, 6), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(WidgetOf(label), &move);
  Settle();
  EXPECT_EQ(labelClicks, 1);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(formClicks, 0);  // a click on a control is no click on the form
  EXPECT_GE(moves, 1);

  Click(screen.FrameOf(f));  // the free surface at the form's centre
  Settle();
  EXPECT_EQ(formClicks, 1);

  // A press on the button that is released elsewhere is no click.
  QWidget* b = WidgetOf(button);
  QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
  // The release is sent to the button too, but at a point 20 pixels beyond its corner, so only the
  // position can rule the click out.
  QTest::mouseRelease(b, Qt::LeftButton, {}, b->rect().bottomRight() + QPoint(20, 20));
  Settle();
  EXPECT_EQ(buttonClicks, 1);
}

TEST_F(Renderer, DisabledHiddenAndBlockedFormsIgnoreInput) {
  Form& f = AddForm("form", 6000, 4500);
  int clicks = 0;
  Control& button = f.Add(ControlKind::CommandButton, "Command1");
  button.Place(0, 0, 1500, 450);
  button.Click = [&] { ++clicks; };
  Control& off = f.Add(ControlKind::CommandButton, "Command2");
  off.Place(0, 600, 1500, 450);
  off.Enabled = false;
  off.Click = [&] { ++clicks; };
  Open(f);

  // The form alone is disabled while its button stays enabled; further down it is the other way
  // round, with an enabled form and a disabled button.
  f.Enabled = false;
  screen.Sync();
  Click(WidgetOf(button));
  Settle();
  EXPECT_EQ(clicks, 0);
  f.Enabled = true;
  screen.Sync();
  Click(WidgetOf(off));
  Settle();
  EXPECT_EQ(clicks, 0);

  // While a modal form is up, only it takes clicks; hidden, it lets go.
  Form& dialog = AddForm("dialog", 3000, 1500);
  int closes = 0;
  Control& ok = dialog.Add(ControlKind::CommandButton, "Command1");
  ok.Place(0, 0, 1500, 450);
  ok.Click = [&] {
    ++closes;
    dialog.Hide();
  };
  QWidget* behind = WidgetOf(button);
  // Show(true) does not return until the dialog is hidden, so the clicks are queued beforehand and
  // run inside its loop. The one behind comes first, while the dialog is surely still up, and the
  // one on the dialog's button then ends the loop.
  Soon([&] {
    Click(behind);
    Soon([&] { Click(WidgetOf(ok)); });
  });
  FailAfter(5000, "the modal form never closed");
  dialog.Show(true);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(clicks, 0);
  // The same click that was ignored under the dialog must count now, which shows that the block
  // was lifted and the button still works.
  Click(behind);
  Settle();
  EXPECT_EQ(clicks, 1);
}

// Compares the width of the drawn text with that of the literal caption. Were "<b>x</b>" taken as
// markup, only an x would be drawn, and "&Go" taken as a shortcut would lose its ampersand; either
// way the ink would be too narrow.
TEST_F(Renderer, CaptionsAreShownAsPlainText) {
  Form& f = AddForm("form", 12000, 9000);
  const char* captions[] = {"<b>x</b>", "&Go", "a&&b"};
  int row = 0;
  for (ControlKind kind : {ControlKind::Label, ControlKind::CommandButton}) {
    for (const char* caption : captions) {
      SCOPED_TRACE(std::string(kind == ControlKind::Label ? "label " : "button ") + caption);
      Control& c = f.Add(kind, "Ctl", row);
      // row is both the control's index and its place: it is read by Add first and raised only
      // here, so the six controls stand 600 twips, or 40 pixels, apart.
      c.Place(0, 600 * row++, 6000, 600);
      c.Caption = caption;
      c.BackColor = colors::White;
      c.ForeColor = colors::Black;
      c.WordWrap = false;
      c.font = {"Arial", 18, false};
      // Opened again on each pass, because the control just added needs a widget before it can be
      // grabbed.
      Open(f);
      QWidget* w = WidgetOf(c);
      const int ink = InkWidth(w->grab().toImage(), qRgb(255, 255, 255), 3);
      const int advance = QFontMetrics(GameFont(c.font)).horizontalAdvance(ToQt(caption));
      // Ink is a little narrower than the advance, which includes the space beside the outer
      // letters; hence a floor of 80 percent and only 4 pixels to spare above.
      EXPECT_GT(ink, advance * 8 / 10);
      EXPECT_LE(ink, advance + 4);
      if (auto* label = qobject_cast<QLabel*>(w)) {
        EXPECT_EQ(label->text(), ToQt(caption));
      }
    }
  }
}

TEST_F(Renderer, AFormBuiltAgainUnderItsNameGetsFreshWidgets) {
  int oldClicks = 0, newClicks = 0;
  auto build = [&](const char* caption, int& clicks) -> Form& {
    Form& f = AddForm("frmSave", 6000, 4500);
    Control& c = f.Add(ControlKind::Label, "Label1");
    c.Place(0, 0, 3000, 300);
    c.Caption = caption;
    c.Click = [&clicks] { ++clicks; };
    return Open(f);
  };
  Form& first = build("old", oldClicks);
  // A QPointer turns null when its widget is destroyed, so the check below can ask after the old
  // widget without touching freed memory.
  QPointer<QWidget> oldWidget = WidgetOf(first("Label1"));
  ASSERT_TRUE(oldWidget);
  Click(oldWidget);  // queued, then overtaken by the unload
  forms.Unload("frmSave");
  Form& second = build("new", newClicks);
  Settle();
  EXPECT_EQ(oldClicks, 0);
  // The queued click belonged to the form that was unloaded; the new one has the same form and
  // control names and must not receive it.
  EXPECT_EQ(newClicks, 0);
  EXPECT_TRUE(oldWidget.isNull());
  auto* fresh = qobject_cast<QLabel*>(WidgetOf(second("Label1")));
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->text(), "new");
  Click(fresh);
  Settle();
  EXPECT_EQ(newClicks, 1);
}

TEST_F(Renderer, TypingGoesThroughTheGate) {
  Form& f = AddForm("form", 6000, 4500);
  Control& box = f.Add(ControlKind::TextBox, "Text1");
  box.Place(0, 0, 3000, 450);
  std::string seen;
  // Reads the caption from within the handler, so the model has to be updated before Change runs.
  // Otherwise seen would lag one key behind and end as "Al & <i".
  box.Change = [&] { seen = box.Caption; };
  Open(f);
  auto* edit = qobject_cast<QLineEdit*>(WidgetOf(box));
  ASSERT_TRUE(edit);
  QTest::keyClicks(edit, "Al & <i>");
  EXPECT_EQ(box.Caption, "Al & <i>");
  EXPECT_EQ(seen, "Al & <i>");

  f.Enabled = false;
  screen.Sync();
  // The key goes straight to the line edit, and neither the model nor the text on show may take it
  // while the form is disabled.
  QTest::keyClicks(edit, "x");
  EXPECT_EQ(box.Caption, "Al & <i>");
  EXPECT_EQ(edit->text(), "Al & <i>");
}

TEST_F(Renderer, AFocusRequestPutsTheKeyboardInItsBox) {
  Form& f = AddForm("form", 6000, 4500);
  Control& first = f.Add(ControlKind::TextBox, "Text1");
  first.Place(0, 0, 3000, 450);
  Control& second = f.Add(ControlKind::TextBox, "Text2");
  second.Place(0, 600, 3000, 450);
  Control& choose = f.Add(ControlKind::CommandButton, "Command1");
  choose.Place(0, 1200, 1500, 450);
  choose.Click = [&] { f.SetFocus(second); };
  screen.Widget()->activateWindow();
  // Qt gives a widget the focus only in an active window, so this wait has to come before the form
  // is opened and hasFocus is asked.
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen.Widget()));
  Open(f);
  EXPECT_TRUE(WidgetOf(first)->hasFocus()) << "a form opens with the keyboard in its first box";
  Click(WidgetOf(choose));
  Settle();
  EXPECT_TRUE(WidgetOf(second)->hasFocus());
  // Typed into whatever holds the focus, not into the second box by name, so the captions show
  // where the keyboard really is.
  QTest::keyClicks(QApplication::focusWidget(), "Two");
  EXPECT_EQ(second.Caption, "Two");
  EXPECT_EQ(first.Caption, "");
}

TEST_F(Renderer, ClicksAndTypingLandWhereDrawnInAScaledWindow) {
  Form& f = AddForm("form", 7455, 3180);
  int clicks = 0;
  Control& box = f.Add(ControlKind::TextBox, "Text1");
  box.Place(840, 1800, 5775, 630);
  Control& ok = f.Add(ControlKind::CommandButton, "Command3");
  ok.Place(3360, 2520, 975, 615);
  ok.Click = [&] { ++clicks; };
  Control& wide = f.Add(ControlKind::CommandButton, "Command4");  // a miss lands here
  wide.Place(0, 2520, 3300, 615);
  Open(f);

  ScreenView view(loop);
  view.Embed(screen.Widget());
  view.resize(1280, 1024);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // The smaller of the two ratios counts: 1280 / 800 = 1.6 against 1024 / 600, about 1.7.
  EXPECT_DOUBLE_EQ(view.Scale(), 1.6);
  auto at = [&](const Control& c) {
    const QRect r = OnScreen(WidgetOf(c), screen.Widget());
    // Aims at the middle of the centre pixel, not its corner, so that rounding after the scaling
    // does not move the point to a neighbour.
    return view.mapFromScene(QPointF(r.center()) + QPointF(0.5, 0.5));
  };
  // Sent to the view's viewport and not to the button, so the event has to go through the view's
  // own mapping back to the form.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(ok));
  Settle();
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(box));
  QTest::keyClicks(view.viewport(), "Bob");
  Settle();
  EXPECT_EQ(box.Caption, "Bob");
}

// The pixels in which what the window holds, partly redrawn, differs from
// all of it drawn afresh, once the window has painted what it had pending
// (at its own pace, which a loaded machine slows) or after 5 s.
int PixelsNotRedrawn(ScreenView& view) {
  QElapsedTimer clock;
  clock.start();
  int differ = 0;
  do {
    QTest::qWait(20);
    // Takes what the window system has on show, the sum of all partial redraws, while grab on the
    // next line has the view paint itself anew.
    const QImage shown = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    differ = whole.width() * whole.height();
    // Until the window has reached its new size, all pixels count as different. In a do loop
    // continue goes on to the condition, so this tries again until the 5 s are up.
    if (shown.size() != whole.size()) continue;
    differ = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) differ += shown.pixel(x, y) != whole.pixel(x, y);
  } while (differ != 0 && clock.elapsed() < 5000);
  return differ;
}

TEST_F(Renderer, WhatTheWindowShowsAfterAChangeIsAWholeRedraw) {
  Form& f = AddForm("form", 7455, 3180);
  f.BackColor = 0x00C0C0C0;
  Control& label = f.Add(ControlKind::Label, "Label1");
  label.Place(840, 600, 3000, 450);
  label.Caption = "Treasury";
  Control& cell = f.Add(ControlKind::Label, "Label2");
  cell.Place(840, 1500, 1500, 450);
  cell.Caption = "12";
  Open(f);
  ScreenView view(loop);
  view.Embed(screen.Widget());
  view.resize(800, 600);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // Whole scales redraw only what changed, others all of the window.
  for (QSize size : {QSize(800, 600), QSize(1600, 1200), QSize(1280, 1024)}) {
    SCOPED_TRACE(size.width());
    // Against the 800 by 600 screen the three sizes give scales of 1, 2 and 1.6.
    view.resize(size);
    // Starts each size from a window known to match, so a difference found below comes from the
    // change of text alone.
    ASSERT_EQ(PixelsNotRedrawn(view), 0) << "the window resized is drawn whole";
    // Going from "1234" to "7" leaves old digits standing if the area they covered is not redrawn,
    // and the longer text then needs more room than the last.
    for (const char* text : {"1234", "7", "Hello there"}) {
      cell.Caption = text;
      screen.Sync();
      EXPECT_EQ(PixelsNotRedrawn(view), 0) << text;
    }
  }
}

TEST_F(Renderer, AHiddenFormLetsGoOfItsPicturesAndShowsThemAgain) {
  const std::string path = (QDir::tempPath() + QString("/zk-hidden-%1.png").arg(::getpid())).toStdString();
  QImage drawn(120, 90, QImage::Format_RGB32);
  drawn.fill(QColor(30, 120, 200));
  // A line that climbs 3 pixels per column and starts over every 30 columns, so a picture shifted
  // or scaled differently would not compare equal.
  for (int x = 0; x < 120; ++x) drawn.setPixel(x, (x * 3) % 90, qRgb(250, 240, 10));
  ASSERT_TRUE(drawn.save(ToQt(path), "PNG"));
  Form& f = AddForm("form", 3000, 2000);
  // One file is used in three places, by the form, an image and a button, and a single one of them
  // keeping it would fail the check below.
  f.Picture = path;
  Control& image = f.Add(ControlKind::Image, "Image1");
  image.Place(1800, 150, 900, 900);
  image.Picture = path;
  Control& button = f.Add(ControlKind::CommandButton, "Command1");
  button.Place(150, 1400, 1200, 450);
  button.Picture = path;
  Open(f);
  const QImage before = screen.FrameOf(f)->grab().toImage();
  QPixmap held = LoadPicture(path);
  ASSERT_FALSE(held.isNull());
  f.Hide();
  screen.Sync();
  // With the cache emptied, the only references left are held and any that the widgets kept.
  // isDetached is true only when held is the last one.
  QPixmapCache::clear();
  EXPECT_TRUE(held.isDetached()) << "a hidden form still holds its picture";
  Open(f);
  // The pictures have to be loaded again for this, which is why the file is removed only
  // afterwards.
  EXPECT_EQ(screen.FrameOf(f)->grab().toImage(), before);
  std::remove(path.c_str());
}

TEST_F(Renderer, EscapeClosesNothingButClosingTheWindowQuits) {
  Form& dialog = AddForm("dialog", 3000, 1500);
  dialog.Add(ControlKind::TextBox, "Text1").Place(0, 0, 3000, 450);
  Open(dialog);
  ScreenView view(loop);
  // The program's screen goes before its window does, the keyboard in it.
  auto own = std::make_unique<QtScreen>(forms);
  own->Sync();
  view.Embed(own->Widget());
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  QWidget* box = own->WidgetOf(dialog("Text1"));
  box->setFocus();
  ASSERT_TRUE(box->hasFocus());
  // Escape is tried both on the window and on the text box, since either could be the one to act
  // on it.
  QTest::keyClick(&view, Qt::Key_Escape);
  QTest::keyClick(box, Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(view.isVisible());
  EXPECT_TRUE(dialog.Visible());
  EXPECT_FALSE(loop.Quitting());
  own.reset();
  Settle();
  // The embedded screen is already gone here, so closing has to end the loop without it.
  view.close();
  EXPECT_TRUE(loop.Quitting());
}

}  // namespace
}  // namespace platform::test
