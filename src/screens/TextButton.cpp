// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/TextButton.h"

namespace tw::screens {

// Draws the frame and the centred label in one colour, chosen by the pointer's place. Zone bounds
// are inclusive, hence the + 1 on the far edges: yMin 100, yMax 119 and height 14 put the text at
// y 103.
void DrawTextButton(Form& f, const shell::Zone& zone, std::string_view label) {
  const bool hovered = zone.Holds(f.G.MouseX, f.G.MouseY);
  const platform::Rgb colour = hovered ? platform::color::White : platform::color::Lime;
  f.Cx.OutlineRect({zone.xMin, zone.yMin, zone.xMax + 1, zone.yMax + 1}, colour);
  auto canvas = f.Cx.TextCanvas();
  canvas.SetFont("Times", 13, platform::FontStyle::Bold, colour);
  const int height = canvas.TextHeight(label);
  shell::TextCentred(canvas, (zone.xMin + zone.xMax + 1) / 2,
                     zone.yMin + (zone.yMax + 1 - zone.yMin - height) / 2, label);
}

}  // namespace tw::screens
