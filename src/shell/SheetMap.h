// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every region of the sprite sheet, named once: the game and its screens cut their pictures
// here and the asset generator paints them here, so the two cannot drift apart. Right and
// bottom are exclusive. Header only, with no other dependency than the platform's Rect, so
// that the generator and its tests read the same names.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/video/Surface.h"

namespace tw::shell::sheet {

using platform::Rect;

inline constexpr int kWidth = 1282, kHeight = 1030;

// An animation whose frames lie side by side on one row: frame n is at left + n * FrameWidth.
struct Strip {
  Rect rect;
  int frames;
  constexpr int FrameWidth() const { return rect.Width() / frames; }
  constexpr Rect Frame(int n) const {
    const int left = rect.left + n * FrameWidth();
    return {left, rect.top, left + FrameWidth(), rect.bottom};
  }
};

// A picture moved by (dx, dy), computed in 64 bits and kept in the int range: a model number
// edited by hand lies off the sheet and is never drawn, without overflowing on the way.
constexpr Rect Shifted(const Rect& r, int64_t dx, int64_t dy) {
  auto clamp = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); };
  return {clamp(r.left + dx), clamp(r.top + dy), clamp(r.right + dx), clamp(r.bottom + dy)};
}

inline constexpr int kSubmarineModels = 3;

// Play sprites. The submarine's models are stacked one row each: normal, then invincible.
inline constexpr Strip kSubmarine{{823, 0, 1005, 41}, 2};  // model 0
constexpr Strip Submarine(int model) {
  return {Shifted(kSubmarine.rect, 0, int64_t{model} * kSubmarine.rect.Height()), 2};
}
inline constexpr Rect kPlayerShot{0, 187, 20, 194};  // also every bomb
inline constexpr Rect kEnemyShot{0, 118, 6, 124};
inline constexpr Rect kLaserSegment{0, 132, 12, 135};
inline constexpr Strip kEnemyA{{0, 60, 276, 102}, 3};
inline constexpr Strip kEnemyB{{314, 63, 440, 102}, 2};
inline constexpr Strip kEnemyC{{182, 0, 344, 51}, 2};
inline constexpr Rect kBoss{500, 6, 774, 146};  // also a game-over picture
inline constexpr Strip kExplosion{{68, 130, 356, 168}, 6};
inline constexpr Rect kAirBonus{257, 188, 306, 232};
inline constexpr Strip kMoneyBonus{{267, 297, 383, 326}, 4};

// The play screen's status display and the shop's. The weapons panel and the small
// submarines are copied plain, black included.
inline constexpr Rect kWeaponsPanel{560, 204, 693, 260};
inline constexpr Rect kHealthPiece{0, 140, 10, 145};
inline constexpr Rect kAirPiece{0, 147, 10, 152};
inline constexpr Rect kFuelPiece{58, 108, 68, 113};
inline constexpr Rect kBossLifePiece{20, 108, 27, 113};
// The small submarines lie 31 apart and the life icons 33 apart, one row lower: they share
// their pixels, and each picture is painted only where the two overlap.
inline constexpr Rect kSmallSubmarine{0, 167, 31, 180};  // model 0
inline constexpr Rect kLifeIcon{1, 168, 30, 181};        // model 0
constexpr Rect SmallSubmarine(int model) {
  return Shifted(kSmallSubmarine, int64_t{model} * kSmallSubmarine.Width(), 0);
}
inline constexpr int kLifeIconsApart = 33;
constexpr Rect LifeIcon(int model) {
  return Shifted(kLifeIcon, int64_t{model} * kLifeIconsApart, 0);
}

// Briefing and shop icons. The bar pieces above are cut from them (or beside them).
inline constexpr Rect kHealthIcon{0, 136, 13, 144};
inline constexpr Rect kAirIcon{0, 147, 7, 154};
inline constexpr Rect kFuelIcon{58, 108, 71, 116};

// The menu screens: the backdrop of six screens, the main menu's own pictures, and the
// pictures of the buttons under the mouse.
inline constexpr Rect kMenuPicture{0, 431, 800, 1030};
inline constexpr Rect kTitle{803, 431, 1282, 675};
inline constexpr Rect kSidePicture{803, 681, 954, 883};
inline constexpr Rect kPlayHover{0, 201, 74, 263};
inline constexpr Rect kHelpHover{0, 269, 75, 340};
inline constexpr Rect kBackHover{98, 215, 175, 366};

// Buttons and boxes. A radio button is the top-left corner of the check box in its state.
inline constexpr Rect kRadioOff{417, 0, 430, 13};
inline constexpr Rect kRadioOn{456, 0, 469, 13};
inline constexpr Rect kBoxEmpty{417, 0, 434, 17};
inline constexpr Rect kBoxTicked{456, 0, 473, 17};
inline constexpr Rect kShopExit{362, 131, 490, 176};
inline constexpr Rect kResetButton{265, 244, 391, 286};  // best scores and slots
inline constexpr Rect kPreviousPage{500, 282, 588, 329};
inline constexpr Rect kNextPage{588, 282, 677, 329};

// The game-over screen's crops of the creatures and of the submarines (the boss is whole).
// They straddle the pictures above, with margins the generator keeps black.
inline constexpr Rect kGameOverEnemyC{181, 0, 261, 51};
inline constexpr Rect kGameOverEnemyA{183, 60, 283, 95};
inline constexpr Rect kGameOverEnemyB{313, 60, 377, 106};
inline constexpr Rect kGameOverSubmarines[] = {
    {823, 0, 916, 38}, {823, 38, 916, 75}, {823, 78, 916, 121}};

}  // namespace tw::shell::sheet
