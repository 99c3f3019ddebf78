// Which version of a file is on the disk, as far as the process can tell:
// the same number while nothing can have changed the file, another as soon
// as something may have. What is made of a file is kept by its version.
//
// A change the folder watch reports gives another version, whatever the
// file's stamp says. While the watch covers a file, its stamp is taken again
// once a second, for changes that reach no watch (a folder above swapped, a
// write through a mapping or another name); a file no watch covers (its
// folder cannot be watched, or the path is a link) is stamped at each use.
// A stamp taken while the file was fresh, within the tick of the file
// system's clock, vouches for nothing: the next stamp gives another version.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/FileStamp.h"
#include "platform/FolderWatch.h"

namespace platform {

class FileVersions {
 public:
  struct Clock {
    std::int64_t wallNs;    // to compare with the files' times
    std::int64_t steadyNs;  // to time the stamps
  };
  static Clock SystemClock();
  // Where stamps and time come from; tests give a disk and a clock of their own.
  struct Sources {
    std::function<FileStamp(const std::string&)> stamp = FileStamp::Of;
    std::function<Clock()> now = SystemClock;
  };

  FileVersions() : FileVersions(Sources{}) {}
  explicit FileVersions(Sources sources) : sources_(std::move(sources)) {}
  FileVersions(const FileVersions&) = delete;
  FileVersions& operator=(const FileVersions&) = delete;

  // The one all games, pictures and sounds of the process share; a child
  // made by fork starts one of its own.
  static FileVersions& OfProcess();

  // The version of the file at `path` now, never 0. Taken before the file
  // is read: a change during the read gives another version next time.
  std::uint64_t Of(const std::string& path);

  // For what is kept by a path's name alone: whether `folder` is watched,
  // and how many looks so far found a change in a watched folder.
  bool Watch(const std::string& folder);
  std::uint64_t Changes();

 private:
  struct Record {
    FileStamp stamp;
    bool settled = false;
    bool watched = false;
    std::int64_t stampedAtNs = 0;
    std::uint64_t version = 0;
  };
  void Look();
  void Renew();

  Sources sources_;
  std::mutex mutex_;
  FolderWatch watch_;
  std::unordered_map<std::string, Record> records_;  // by path; none for a file its watch saw change
  std::uint64_t lastVersion_ = 0;
  std::uint64_t changes_ = 0;
};

}  // namespace platform
