// Replacing a file whole: the new content goes to a temporary file of its
// own beside the target, is flushed to disk and renamed over the target, so
// the target is always one whole version, whoever else writes it at the
// same moment.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Writes at most `byteLimit` bytes (the room left on the disk; tests use it)
// and fails when the content does not fit. On failure the old file stays.
// Temporaries that an earlier, interrupted rewrite of the same target left
// behind are removed first.
bool ReplaceFile(const std::string& path, std::string_view content, std::size_t byteLimit);

}  // namespace platform
