// A module planted where the game must not load code from: loading it is
// enough to leave its mark.
#include <cstdlib>
#include <fstream>

namespace {

__attribute__((constructor)) void LeaveMark() {
  if (const char* mark = std::getenv("ZK_PLANTED_MARK")) std::ofstream(mark) << "loaded\n";
}

}  // namespace
