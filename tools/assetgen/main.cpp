#include <exception>
#include <iostream>

#include "generate.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tidewolf-assetgen OUTDIR\n"
                 "Writes the game's pictures (OUTDIR/Images) and sounds (OUTDIR/sons).\n";
    return 2;
  }
  try {
    tw::assetgen::generateData(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "tidewolf-assetgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
