// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameStart.h"

#include <algorithm>

#include "shell/SheetMap.h"

namespace tw::game {

void StartGame(shell::Context& cx, GameState& g, const persist::SavedPlay& v) {
  // A won game stopped the music; a new game brings it back.
  if (g.GameWon) cx.StreamPlay(shell::MusicChannel, shell::StreamMusic);
  cx.PlaySound(shell::SndDive);
  static_cast<persist::SavedPlay&>(g) = v;
  g.Speed = kStartSpeed;
  g.GameEndTimer = kNotRunning;
  g.Keys.ShopCodeText.clear();
  if (g.SlotIndex >= 0 && g.SlotIndex < persist::kSlotCount) {
    g.DifficultyName = g.Slots.Text(g.SlotIndex, persist::LineOf(&persist::SavedGame::Difficulty));
  }
  g.GameEnding = false;
  g.GameWon = false;
  g.InvincibleActive = false;
  g.SuperFastActive = false;
  g.LaserActive = false;
  g.DeathNoAir = g.DeathNoHealth = g.DeathCollision = g.DeathNoAmmo = false;
  g.WinnerSoundPlayed = false;
  cx.GoTo(gsBriefing);
}

void SpawnPlayer(World& g, uint32_t now) {
  TSprite& sub = *g.Ships.Ensure(0);
  sub.FrameCount = 1;
  sub.Frame = 0;
  sub.Width = shell::sheet::kSubmarine.FrameWidth();
  sub.Height = shell::sheet::kSubmarine.rect.Height();
  sub.SheetX = shell::sheet::kSubmarine.rect.left;
  // A hand-edited model's row lies off the sheet and is never drawn; kept well inside the int
  // range, the picture's rectangle arithmetic cannot overflow with it.
  constexpr int64_t kOffSheet = int64_t{1} << 20;
  sub.SheetY = static_cast<int>(std::clamp(
      int64_t{sub.Height} * g.SubModel + shell::sheet::kSubmarine.rect.top, -kOffSheet, kOffSheet));
  sub.HitBox = {3, 3, 83, 42};
  sub.Alive = true;
  sub.X = 1;
  sub.Y = 300;
  sub.DX = 0;
  sub.DY = 0;
  sub.LastFrameTime = now;
  sub.FrameDelay = 10;
  g.CanFire = true;
  g.CanBomb = true;
}

}  // namespace tw::game
