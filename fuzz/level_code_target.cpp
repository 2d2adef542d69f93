// SPDX-License-Identifier: GPL-3.0-or-later
// The shop's code entry and the file texts' code page: any text gives a level or the conversion
// error, a level found by its code really has that code, and every byte string survives the
// trip to UTF-8 and back.

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "Require.h"
#include "persist/TextFile.h"
#include "platform/Errors.h"
#include "screens/LevelCodes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tw;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  try {
    const int level = screens::LevelForCode(bytes);
    fuzz::Require(level >= 1 && level <= 42, "a code leads to a level of the game");
    if (level > 1) {
      fuzz::Require(persist::StrToInt(screens::LevelCode(level)) == persist::StrToInt(bytes),
                    "the level found holds the typed code");
    }
  } catch (const EConvertError&) {
    // not a decimal integer: the shop shows the error box and keeps the text
  }

  const std::string utf8 = persist::FromWindows1252(bytes);
  fuzz::Require(persist::ToWindows1252(utf8) == bytes, "file bytes survive the trip to UTF-8");

  // Any text in memory (a typed name, a set variable) has one stable form on disk.
  const std::string onDisk = persist::ToWindows1252(bytes);
  fuzz::Require(persist::ToWindows1252(persist::FromWindows1252(onDisk)) == onDisk,
                "a text written once reads back as the same bytes");

  // Bytes that are no UTF-8 become '?' one by one; the plain letters around them stay.
  auto plainLetters = [](std::string_view text) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '?'; });
    return kept;
  };
  fuzz::Require(plainLetters(onDisk) == plainLetters(bytes), "plain letters are never lost");
  return 0;
}
