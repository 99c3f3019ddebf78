// Files read once and kept: what was made of a file is given again as long
// as the file's stamp is the one it had when it was read, and the file is
// read again as soon as it is edited, replaced, removed or comes back. A file
// touched a moment ago is read at every use until its stamp has settled.
// While its folder is watched and nothing in it changed, a settled file's
// stamp is taken again only once a second.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/FileStamp.h"
#include "platform/FolderWatch.h"

namespace platform {

class KeptFiles {
 public:
  // What `read(path)` made of the file, from the last read while the file is
  // unchanged. The value stays valid for its holder when the file is read again.
  template <class Read>
  auto Get(const std::string& path, Read read) -> std::shared_ptr<const std::invoke_result_t<Read, const std::string&>> {
    using T = std::invoke_result_t<Read, const std::string&>;
    Entry& e = entries_[std::type_index(typeid(T))][path];
    if (!Unchanged(e, path)) e.value = std::make_shared<const T>(read(path));
    return std::static_pointer_cast<const T>(e.value);
  }

  // A file of type T read and checked by T::Read(path, &why): nullptr, and
  // `why`, when it cannot be used.
  template <class T>
  std::shared_ptr<const T> Read(const std::string& path, std::string* why) {
    auto kept = Get(path, [](const std::string& p) {
      Checked<T> c;
      c.value = T::Read(p, &c.why);
      return c;
    });
    if (!kept->value) {
      if (why) *why = kept->why;
      return nullptr;
    }
    return std::shared_ptr<const T>(kept, &*kept->value);
  }

 private:
  template <class T>
  struct Checked {
    std::optional<T> value;
    std::string why;
  };
  struct Entry {
    FileStamp stamp;
    bool settled = false;
    std::uint64_t watchedIn = 0;  // the watch's round the stamp was taken in; 0: not watched
    std::int64_t stampedAtNs = 0;
    std::shared_ptr<const void> value;
  };
  // Whether the entry's value may be given again; if not, the entry takes
  // the file's stamp of now, to be read.
  bool Unchanged(Entry& e, const std::string& path);
  std::unordered_map<std::type_index, std::unordered_map<std::string, Entry>> entries_;
  FolderWatch watch_{FolderWatch::What::EntriesAndContents};
  std::uint64_t round_ = 1;  // grows each time a watched folder changed
};

}  // namespace platform
