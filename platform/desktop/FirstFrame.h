// The moment the window's first frame has been painted: for work that must
// not delay it, and for start-up measurements.
#pragma once

#include <functional>

class QWidget;

namespace platform {

// Calls `then` once, from the event loop, just after `window`'s first frame
// has been painted.
void AfterFirstFrame(QWidget& window, std::function<void()> then);

// Calls `first` once, just before anything in `window` is first painted.
void BeforeFirstPaint(QWidget& window, std::function<void()> first);

// With ZK_FIRST_FRAME set, writes to standard error when the first frame is
// painted:
//   first-frame <monotonic clock, ns> rss-kib <peak RSS> libraries <shared objects mapped>
// and with ZK_FIRST_FRAME=exit the program then ends at once. Unset, it does
// nothing.
void ReportFirstFrame(QWidget& window);

}  // namespace platform
