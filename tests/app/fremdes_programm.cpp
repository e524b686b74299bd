// A program someone else put somewhere: it only says that it ran, and ends with 42. Linked
// statically, it runs inside an empty root folder as well.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("planted program ran as %s\n", argc > 0 ? argv[0] : "?");
  return 42;
}
