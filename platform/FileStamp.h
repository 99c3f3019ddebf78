// What the disk says of a file without reading it: whether it is there, its
// modification and change times, its size and its inode. A file written
// anew, replaced or made unreadable gets another stamp.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct FileStamp {
  bool found = false;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  std::uint64_t size = 0;
  std::uint64_t inode = 0;
  std::uint64_t device = 0;

  static FileStamp Of(const std::string& path);
  // Whether the file was last written long enough ago that an edit within
  // the same tick of the file system's clock cannot hide behind this stamp.
  bool Settled() const;
  bool operator==(const FileStamp&) const = default;
};

}  // namespace platform
