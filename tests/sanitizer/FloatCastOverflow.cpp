// A real number too large for its integer: the sanitizer build must stop here.
#include <cstdio>

int main() {
  volatile double money = 3.0e9;
  volatile int treasury = static_cast<int>(money);
  std::printf("%d\n", treasury);
  return 0;
}
