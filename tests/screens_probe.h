// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel probes on the frame last shown, and small file helpers, for the screens' tests.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TestGame.h"
#include "platform/text/Text.h"

namespace tw::test {

// How many pixels of `area` in the last shown frame have the palette colour nearest `colour`.
inline int CountColour(TestGame& game, const platform::Rect& area, platform::Rgb colour) {
  const uint8_t index = platform::NearestColor(game.f().Cx.dd.SavedPalette, colour);
  const platform::Surface& frame = game.h.LastFrame();
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += frame.Row(y)[x] == index;
  }
  return count;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The run time's words that open a file error's text ("Accès au fichier refusé"), before the
// file's name and the reason that follow them.
inline std::string Opening(const std::string& message) {
  return message.substr(0, message.find(" : "));
}

// Every later write of `path` fails: its lock file, which every write holds, is a folder.
// Works for every user, root included, where a read-only folder would not stop root.
inline void BlockWrites(const std::string& path) {
  std::filesystem::remove(path + ".lock");
  std::filesystem::create_directories(path + ".lock");
}

}  // namespace tw::test
