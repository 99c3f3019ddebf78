// Picture files the game loads at run time.
#include "platform/Picture.h"

#include <cstring>
#include <fstream>

namespace platform {

// Judges a picture by its first bytes alone, without decoding it; a file shorter than eight bytes
// is refused whatever it holds.
bool IsReadablePicture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[8] = {};
  // A file that could not be opened fails here too.
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  if (head[0] == 'B' && head[1] == 'M') return true;
  static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(head, png, 8) == 0) return true;
  return head[0] == 0xFF && head[1] == 0xD8;
}

}  // namespace platform
