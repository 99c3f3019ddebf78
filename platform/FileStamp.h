// What the disk says of a file without reading it: whether it is there, its
// modification and change times, its size and its inode. A file written
// anew, replaced, given other attributes or made unreadable gets another
// stamp, unless the file system's clock has not ticked since the last one.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct FileStamp {
  bool found = false;
  bool link = false;  // the path is a symbolic link; the rest is its target's
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  std::uint64_t size = 0;
  std::uint64_t inode = 0;
  std::uint64_t device = 0;

  static FileStamp Of(const std::string& path);
  // Whether, at `nowNs` on the wall clock, the file was last touched long
  // enough ago that a later edit cannot leave this stamp as it is.
  bool SettledAt(std::int64_t nowNs) const;
  bool operator==(const FileStamp&) const = default;
};

}  // namespace platform
