// Files read once and kept: what was made of a file is given again as long
// as the file's version (see FileVersions) is the one it was read at.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/FileVersions.h"

namespace platform {

class KeptFiles {
 public:
  explicit KeptFiles(FileVersions& versions = FileVersions::OfProcess()) : versions_(versions) {}

  // What `read(path)` made of the file, from the last read while the file is
  // unchanged. The value stays valid for its holder when the file is read again.
  template <class Read>
  auto Get(const std::string& path, Read read) -> std::shared_ptr<const std::invoke_result_t<Read, const std::string&>> {
    using T = std::invoke_result_t<Read, const std::string&>;
    Entry& e = entries_[std::type_index(typeid(T))][path];
    const std::uint64_t version = versions_.Of(path);
    if (e.version != version) {
      e.value = std::make_shared<const T>(read(path));
      e.version = version;
    }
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
    std::uint64_t version = 0;  // 0: not read yet
    std::shared_ptr<const void> value;
  };
  FileVersions& versions_;
  std::unordered_map<std::type_index, std::unordered_map<std::string, Entry>> entries_;
};

}  // namespace platform
