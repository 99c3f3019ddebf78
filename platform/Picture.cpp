// Picture files the game loads at run time.
#include "platform/Picture.h"

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <unordered_map>

namespace platform {

namespace {

bool StartsLikeAPicture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[8] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  if (head[0] == 'B' && head[1] == 'M') return true;
  static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(head, png, 8) == 0) return true;
  return head[0] == 0xFF && head[1] == 0xD8;
}

// What a file was found to be, for one version of it.
struct Seen {
  struct timespec modified;
  off_t size;
  bool readable;
};

}  // namespace

bool IsReadablePicture(const std::string& path) {
  // The menu asks for the same faces at every move of the mouse: a file is
  // read again only when it has changed.
  static std::unordered_map<std::string, Seen> seen;
  struct stat st{};
  if (stat(path.c_str(), &st) != 0) {
    seen.erase(path);
    return false;
  }
  auto it = seen.find(path);
  if (it != seen.end() && it->second.size == st.st_size && it->second.modified.tv_sec == st.st_mtim.tv_sec &&
      it->second.modified.tv_nsec == st.st_mtim.tv_nsec)
    return it->second.readable;
  const bool readable = StartsLikeAPicture(path);
  seen[path] = Seen{st.st_mtim, st.st_size, readable};
  return readable;
}

}  // namespace platform
