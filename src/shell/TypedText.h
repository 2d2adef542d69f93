// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts drawn in a cell of a given width, and the caret of a text being typed.

#include <cstdint>
#include <string_view>

#include "shell/TextPen.h"

namespace tw::shell {

// The longest start of `text`, in whole characters, that is no wider than `width` in the
// pen's font: a stored title or name cut to its cell.
std::string_view FittedStart(TextPen& pen, std::string_view text, int width);
// The longest end of `text` no wider than `width`: a text being typed shows its last letters,
// where the caret is.
std::string_view FittedEnd(TextPen& pen, std::string_view text, int width);

// Whether the caret shows at `now` (ms): on and off for as long as a held key waits before
// it repeats.
bool CaretShown(uint32_t now);

// The caret where the next letter goes, after a text whose left edge is `textX` and whose
// width is `textWidth`, in the pen's font and colour.
void DrawCaret(TextPen& pen, int textX, int textWidth, int y);

}  // namespace tw::shell
