// SPDX-License-Identifier: GPL-3.0-or-later
#include "art_menu.h"

#include <array>

#include "art_scenery.h"
#include "art_widgets.h"
#include "draw.h"
#include "platform/text/Translate.h"
#include "screens/MenuButtons.h"

namespace tw::assetgen {
namespace {

// Buttons in screen pixels, each under its click zone.
constexpr ButtonLook kPlay{408, 299, 71, 45, 10, 17, false};
constexpr ButtonLook kHelp{711, 302, 70, 49, 10, 17, false};
constexpr ButtonLook kBack{648, 334, 58, 124, 10, 12, false};
// Only the full picture draws this button and the two below; Play, Help and Back also get a hover
// picture from the same constant.
constexpr ButtonLook kOptions{330, 418, 290, 62, 14, 28, false};
constexpr ButtonLook kBestScores{8, 408, 194, 66, 12, 18, false};
constexpr ButtonLook kSlots{4, 316, 158, 68, 12, 17, false};

// A hover repeats its button, in the picture's own pixels where the game shows it, one pixel
// larger all round, since the options screen shows the Play and Help pictures one row lower.
ButtonLook hovered(ButtonLook b, const screens::Highlight& shown) {
  // Play, at (408, 299) and shown at (406, 290), comes out at (1, 8), and its 71 x 45 grows to 73
  // x 47. Its right edge lands on 74, the full width of that picture, so a wider button would be
  // cut.
  b.x -= shown.x + 1;
  b.y -= shown.y + 1;
  b.w += 2;
  b.h += 2;
  b.hover = true;
  return b;
}

// Everything is placed relative to the button, so the normal and hover states share this code.
void backButton(cairo_t* cr, const ButtonLook& b) {
  drawButtonTwoLines(cr, b, _("Quitter"), _("Retour"));
  // A doorway with an arrow walking out of it: the way out, or back.
  const double cx = b.x + b.w / 2, top = b.y + 12;
  // The door spans cx - 14 to cx + 4 and the arrow's shaft cx - 8 to cx + 9, so the shaft crosses
  // the right-hand post.
  roundedRect(cr, cx - 14, top, 18, 30, 3);
  setColour(cr, {10, 24, 44});
  cairo_fill_preserve(cr);
  setColour(cr, {255, 220, 120});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 8, top + 15);
  cairo_line_to(cr, cx + 9, top + 15);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // The head starts at cx + 7, two pixels before the shaft ends, which leaves no gap. It keeps the
  // gold set for the door frame.
  cairo_move_to(cr, cx + 16, top + 15);
  cairo_line_to(cr, cx + 7, top + 8);
  cairo_line_to(cr, cx + 7, top + 22);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Paints the whole surface, so it has to come before anything else in the picture.
void water(cairo_t* cr) {
  setLinear(cr, 0, 0, 0, 599,
            {{0, {6, 16, 40}}, {0.45, {8, 34, 76}}, {0.8, {16, 70, 120}}, {1, {30, 90, 130}}});
  cairo_paint(cr);
  // Each row holds a ray's left edge, top width, length and slant. The first is 50 wide at the
  // surface and spans 130 to 240 at its lower end.
  constexpr std::array<std::array<double, 4>, 5> kRays{{{60, 50, 520, 90},
                                                        {250, 30, 480, 110},
                                                        {470, 60, 560, 70},
                                                        {620, 24, 420, 90},
                                                        {730, 40, 520, 60}}};
  for (const auto& [x, w, len, slant] : kRays) lightRay(cr, x, 0, w, len, slant, 0.07);
}

void treasureChest(cairo_t* cr, double x, double y) {
  // Half sunk in the sand, lid ajar, gold spilling: what the money in the shop is made of.
  for (const auto& [cx, cy] : {std::array{x - 8.0, y + 20.0},
                               {x + 4.0, y + 24.0},
                               {x + 62.0, y + 22.0},
                               {x + 54.0, y + 26.0}}) {
    // The coins come before the box, which hides their inner parts, so they seem to lie behind it.
    ellipse(cr, cx, cy, 5, 2.5);
    setColour(cr, {250, 210, 70});
    cairo_fill_preserve(cr);
    setColour(cr, {140, 90, 10});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, x + 2, y + 2);
  cairo_line_to(cr, x + 8, y - 17);
  cairo_line_to(cr, x + 60, y - 19);
  cairo_line_to(cr, x + 54, y + 2);
  cairo_close_path(cr);
  setLinear(cr, 0, y - 19, 0, y + 2, {{0, {120, 76, 34}}, {1, {60, 36, 14}}});
  cairo_fill(cr);
  roundedRect(cr, x, y, 56, 26, 3);
  setLinear(cr, 0, y, 0, y + 26, {{0, {150, 96, 44}}, {1, {70, 42, 18}}});
  cairo_fill(cr);
  // The heap straddles the rim, from y - 3 to y + 5, so the gold seems to well up out of the box.
  ellipse(cr, x + 28, y + 1, 24, 4);
  setRadial(cr, x + 28, y, 0, 24,
            {{0, {255, 250, 200}}, {0.6, {250, 200, 60}}, {1, {170, 110, 20}}});
  cairo_fill(cr);
  setColour(cr, {220, 180, 70});
  // Straps and lock come last so they lie over the gold. The lock is centred on x + 28, half the
  // box's width of 56.
  for (double bx : {x + 8, x + 46}) cairo_rectangle(cr, bx, y, 3, 26);
  cairo_rectangle(cr, x + 25, y + 8, 6, 7);
  cairo_fill(cr);
}

void seabed(cairo_t* cr) {
  constexpr std::array<Wave, 3> kDunes{{{3, 6, 0.4}, {7, 3, 1.1}, {13, 1.5, 2.0}}};
  // ridge only lays the path; the gradient and fill here paint it. What follows stands in front of
  // the sand, later items over earlier ones.
  ridge(cr, 800, 540, 599, kDunes);
  setLinear(cr, 0, 520, 0, 599, {{0, {200, 176, 118}}, {1, {96, 76, 44}}});
  cairo_fill(cr);
  rock(cr, 180, 560, 120, 70, {110, 100, 100}, {40, 34, 44});
  rock(cr, 560, 566, 90, 46, {120, 110, 104}, {44, 38, 46});
  rock(cr, 0, 548, 70, 52, {100, 90, 94}, {36, 30, 40});
  // Root position, height and lean, where a negative lean bends left. The weeds are rooted at 580,
  // below the sand's base line of 540, so their feet stand in the sand; the tallest tip is at 580
  // - 130 = 450.
  constexpr std::array<std::array<double, 3>, 12> kWeeds{{{30, 90, 10},
                                                          {46, 70, -8},
                                                          {140, 120, 12},
                                                          {156, 80, -6},
                                                          {310, 100, 8},
                                                          {330, 70, -10},
                                                          {470, 110, 14},
                                                          {520, 60, -6},
                                                          {660, 96, 10},
                                                          {700, 130, -12},
                                                          {740, 80, 8},
                                                          {780, 110, -8}}};
  for (const auto& [x, h, lean] : kWeeds) {
    seaweed(cr, x, 580, h, lean, {20, 70, 26}, {120, 190, 70});
  }
  coralFan(cr, 250, 550, 40, {230, 90, 100});
  coralFan(cr, 600, 552, 34, {250, 150, 120});
  coralFan(cr, 520, 578, 30, {200, 80, 180});
  treasureChest(cr, 380, 548);
  constexpr std::array<std::array<double, 3>, 9> kBubbles{{{226, 520, 4},
                                                           {232, 500, 3},
                                                           {224, 476, 2.5},
                                                           {640, 530, 3},
                                                           {646, 506, 2},
                                                           {380, 510, 2.5},
                                                           {386, 494, 2},
                                                           {90, 500, 3},
                                                           {96, 470, 2}}};
  for (const auto& [x, y, r] : kBubbles) bubble(cr, x, y, r, 0.8);
}

void distantFish(cairo_t* cr) {
  constexpr std::array<std::array<double, 3>, 7> kFish{{{560, 200, 7},
                                                        {580, 210, 6},
                                                        {570, 224, 6},
                                                        {240, 250, 8},
                                                        {90, 150, 6},
                                                        {110, 160, 5},
                                                        {700, 130, 6}}};
  // Half opacity lets the water tint the fish, which makes them look far off.
  for (const auto& [x, y, s] : kFish) fish(cr, x, y, s, true, {60, 120, 170}, 0.5);
}

}  // namespace

// Works from back to front. The buttons go last because the scenery reaches them: the weed rooted
// at x = 470 has its tip at height 470, inside the Options button, which spans 418 to 480.
void drawMenuPicture(cairo_t* cr) {
  water(cr);
  distantFish(cr);
  seabed(cr);
  drawButton(cr, kPlay, _("Jouer"));
  drawButton(cr, kHelp, _("Aide"));
  backButton(cr, kBack);
  drawButton(cr, kOptions, _("Options"));
  drawButtonTwoLines(cr, kBestScores, _("Meilleurs"), _("scores"));
  drawButton(cr, kSlots, _("Sauvegardes"));
}

// The label has to be the one in the full picture, or it would change under the mouse.
void drawPlayHover(cairo_t* cr) {
  drawButton(cr, hovered(kPlay, screens::kPlayHighlight), _("Jouer"));
}

void drawHelpHover(cairo_t* cr) {
  drawButton(cr, hovered(kHelp, screens::kHelpHighlight), _("Aide"));
}

// Goes through backButton so that the door and arrow are repeated along with the label.
void drawBackHover(cairo_t* cr) {
  backButton(cr, hovered(kBack, screens::kBackHighlight));
}

}  // namespace tw::assetgen
