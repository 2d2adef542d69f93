// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TypedText.h"

#include "persist/Read_key.h"

namespace tw::shell {

namespace {

// Cuts UTF-8 text to a cell's width from either end, dropping one whole character at a time and
// measuring again with the pen, and draws a caret that blinks with the clock. Bytes of the form
// 10xxxxxx continue a character, so a cut may only fall before a byte of another form.
bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string_view FittedStart(TextPen& pen, std::string_view text, int width) {
  size_t end = text.size();
  while (end > 0 && pen.TextWidth(text.substr(0, end)) > width) {
    // Steps back over continuation bytes: from the 3 bytes of "aé", `end` goes to 2, inside the é,
    // then to 1. If not even one character fits, the result is empty.
    do --end;
    while (end > 0 && !StartsCharacter(text[end]));
  }
  return text.substr(0, end);
}

std::string_view FittedEnd(TextPen& pen, std::string_view text, int width) {
  size_t start = 0;
  while (start < text.size() && pen.TextWidth(text.substr(start)) > width) {
    do ++start;
    while (start < text.size() && !StartsCharacter(text[start]));
  }
  return text.substr(start);
}

bool CaretShown(uint32_t now) {
  // Division comes first: the caret shows during the first delay, hides during the second, and so
  // on.
  return now / persist::kRepeatDelay % 2 == 0;
}

void DrawCaret(TextPen& pen, int textX, int textWidth, int y) {
  pen.TextOut(textX + textWidth, y, "|");
}

}  // namespace tw::shell
