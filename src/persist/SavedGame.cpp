// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/SavedGame.h"

#include "persist/TextFile.h"
#include "platform/Errors.h"

namespace tw::persist {

namespace {

// The three overloads let the generic visitor in EncodeSlot choose a text form by the field's
// type; the text overload returns titles unchanged.
std::string LineText(int number) {
  return std::to_string(number);
}
std::string LineText(bool flag) {
  return FlagToText(flag);
}
std::string LineText(const std::string& text) {
  return text;
}

}  // namespace

bool TextToFlag(const std::string& text) {
  return text == "True";
}

std::string FlagToText(bool flag) {
  return flag ? "True" : "False";
}

void EncodeSlot(const SavedGame& game, SlotLines& lines) {
  int line = kNumberLine;
  VisitSlotLines(game, [&](const auto& value) { lines[++line] = LineText(value); });
}

SavedGame DecodeSlot(const SlotLines& lines, const std::string& path, int slot) {
  SavedGame game;
  int line = kNumberLine;
  VisitSlotLines(game, [&](auto& value) {
    const std::string& text = lines[++line];
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, int>) {
      try {
        value = StrToInt(text);
      } catch (const EConvertError& error) {
        // The line is counted from 1 across the whole file: a bad Level in slot 2 gives 2 * 27 + 1
        // + 1 = 56.
        throw InFile(error, path, static_cast<size_t>(slot) * kLinesPerSlot + line + 1);
      }
    } else if constexpr (std::is_same_v<T, bool>) {
      value = TextToFlag(text);
    } else {
      value = text;
    }
  });
  return game;
}

}  // namespace tw::persist
