// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <string_view>

namespace tw::assetgen {

// The look every button shares: a brass-rimmed plaque of sea glass. A hovered button glows.
struct ButtonLook {
  double x, y, w, h;
  double radius;
  double fontSize;
  bool hover;
};
void drawButton(cairo_t* cr, const ButtonLook& look, std::string_view label);
void drawButtonTwoLines(cairo_t* cr, const ButtonLook& look, std::string_view first,
                        std::string_view second);

// A box whose top-left 13 x 13 reads on its own as a round radio button.
void drawCheckBox(cairo_t* cr, bool ticked);

void drawShopExitButton(cairo_t* cr);      // 128 x 45
void drawResetButton(cairo_t* cr);         // 126 x 42
void drawPreviousPageButton(cairo_t* cr);  // 88 x 47
void drawNextPageButton(cairo_t* cr);      // 89 x 47

}  // namespace tw::assetgen
