// Picture files as pixmaps. A picture is decoded once per version of its
// file and kept while the cache (1 MiB) has room for it; a full-screen
// picture such as the logo is larger than the cache and is decoded again at
// each show.
#pragma once

#include <QPixmap>

#include <functional>
#include <string>

class QObject;

namespace platform {

// The picture at `path`; a null pixmap when there is none or it does not read.
QPixmap LoadPicture(const std::string& path);

// Starts decoding the PNG picture at `path` on a thread of its own, so that
// its LoadPicture only waits for what is left. May be called before Qt starts.
void ReadAhead(const std::string& path);

// While the picture at `path` is still being read ahead, arranges for `then`
// to run from the event loop once it is ready (unless `context` is gone by
// then) and returns true; false when LoadPicture has it at once.
bool WhenReadAhead(const std::string& path, QObject* context, std::function<void()> then);

}  // namespace platform
