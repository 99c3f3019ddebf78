// Replacing a file whole: the new content goes to a temporary file of its
// own beside the target, is flushed to disk and renamed over the target, so
// the target is always one whole version, whoever else writes it at the
// same moment.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// On failure (a full disk, say) the old file stays. A rewritten file keeps
// its permission bits; a new one gets those the umask leaves of rw-rw-rw-.
// Temporaries that an earlier, interrupted rewrite of the same target left
// behind are removed first; no other file is.
bool ReplaceFile(const std::string& path, std::string_view content);

}  // namespace platform
