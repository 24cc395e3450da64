#include <cstdio>

int main() {
  std::puts("vantorra-sim: simulator stand-in");
  return 0;
}
