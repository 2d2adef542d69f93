// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameStart.h"

#include <algorithm>

#include "persist/TextFile.h"
#include "shell/SheetMap.h"

namespace tw::game {

void StartGame(shell::Context& cx, GameState& g, persist::TypedTexts& keys,
               const persist::SauvegardePartie& slots, const StartValues& v) {
  // A won game stopped the music; a new game brings it back.
  if (g.GameWon) cx.StreamPlay(shell::MusicChannel, shell::StreamMusic);
  cx.PlaySound(shell::SndDive);
  g.Level = v.Level;
  g.Score = v.Score;
  g.Lives = v.Lives;
  g.ShipsToSink = v.ShipsToSink;
  g.Health = v.Health;
  g.Air = v.Air;
  g.Fuel = v.Fuel;
  g.Missiles = v.Missiles;
  g.AirRaids = v.AirRaids;
  g.Invincibilities = v.Invincibilities;
  g.Specials = v.Specials;
  g.SuperFasts = v.SuperFasts;
  g.Lasers = v.Lasers;
  g.Money = v.Money;
  g.Speed = v.Speed;
  g.SubModel = v.SubModel;
  g.GameEndTimer = kNotRunning;
  keys.ShopCodeText.clear();
  if (g.SlotIndex >= 0 && g.SlotIndex < persist::kSlotCount) {
    g.DifficultyName = slots.SlotTexts[g.SlotIndex][persist::textDifficulty];
  }
  g.GameEnding = false;
  g.GameWon = false;
  g.InvincibleActive = v.InvincibleActive;
  g.SuperFastActive = v.SuperFastActive;
  g.LaserActive = v.LaserActive;
  g.FireDown = v.FireDown;
  g.OwnsDown = v.OwnsDown;
  g.FireSimple = v.FireSimple;
  g.FireDouble = v.FireDouble;
  g.OwnsDouble = v.OwnsDouble;
  g.FireTriple = v.FireTriple;
  g.OwnsTriple = v.OwnsTriple;
  g.FireQuad = v.FireQuad;
  g.OwnsQuad = v.OwnsQuad;
  g.DeathNoAir = g.DeathNoHealth = g.DeathCollision = g.DeathNoAmmo = false;
  g.WinnerSoundPlayed = false;
  g.GameScreen = gsBriefing;
}

void SpawnPlayer(GameState& g, uint32_t now) {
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

StartValues SlotStartValues(const persist::SauvegardePartie& slots, int slot) {
  const auto& c = slots.SlotColumns[slot];
  const auto& fl = slots.SlotFlags[slot];
  auto n = [&](persist::SlotColumn column) {
    try {
      return persist::StrToInt(c[column]);
    } catch (const EConvertError& error) {
      throw persist::InFile(error, slots.Path(), slot * persist::kLinesPerSlot + column + 1);
    }
  };
  auto b = [&](persist::SlotFlag flag) { return persist::TextToFlag(fl[flag]); };
  using namespace persist;
  return StartValues{.Level = n(colLevel),
                     .Score = n(colScore),
                     .Lives = n(colLives),
                     .ShipsToSink = n(colShipsToSink),
                     .Health = n(colHealth),
                     .Air = n(colAir),
                     .Fuel = n(colFuel),
                     .Missiles = n(colMissiles),
                     .AirRaids = n(colAirRaids),
                     .Invincibilities = n(colInvincibilities),
                     .Specials = n(colSpecials),
                     .SuperFasts = n(colSuperFasts),
                     .Lasers = n(colLasers),
                     .Money = n(colMoney),
                     .Speed = 4,
                     .SubModel = n(colSubModel),
                     .InvincibleActive = false,
                     .SuperFastActive = false,
                     .LaserActive = false,
                     .FireDown = b(flagFireDown),
                     .OwnsDown = b(flagOwnsDown),
                     .FireSimple = b(flagFireSimple),
                     .FireDouble = b(flagFireDouble),
                     .OwnsDouble = b(flagOwnsDouble),
                     .FireTriple = b(flagFireTriple),
                     .OwnsTriple = b(flagOwnsTriple),
                     .FireQuad = b(flagFireQuad),
                     .OwnsQuad = b(flagOwnsQuad)};
}

}  // namespace tw::game
