#include <cstdio>

int main() {
  std::puts("gunvale");
  return 0;
}
