// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every variable of the game by its name, in one list: the program-wide ones, the player's
// typed texts and last rank, the running game, then its seven tables. The simulator's dump and
// set and the bench's state dump all walk this list, so a new variable is one line here.

#include <type_traits>

#include "screens/Form.h"

namespace tw::screens {

// True for the object tables, which a visitor shows by their slots rather than as one value.
template <class T>
inline constexpr bool kIsTable = false;
template <class T, int N>
inline constexpr bool kIsTable<game::EntityTable<T, N>> = true;

// Calls visit(name, field) for every variable, in the order the simulator's dump prints them.
// A const form hands out const fields. The fields are int, bool, int64_t (timers), uint16_t,
// std::string, uint8_t (GameScreen), platform::JoyReading and the tables (kIsTable).
template <class F, class Visitor>
requires std::is_same_v<std::remove_const_t<F>, Form>
void VisitFields(F& f, Visitor&& visit) {
  using State = std::conditional_t<std::is_const_v<F>, const game::GameState, game::GameState>;
  State& g = f.G;
  visit("GameScreen", g.GameScreen);
  visit("MouseX", g.MouseX);
  visit("MouseY", g.MouseY);
  visit("UseKeyboard", g.UseKeyboard);
  visit("UseJoystick", g.UseJoystick);
  visit("GameInProgress", g.GameInProgress);
  visit("QuitConfirm", g.QuitConfirm);
  visit("SlotIndex", g.SlotIndex);
  visit("HelpPage", g.HelpPage);
  visit("DifficultyName", g.DifficultyName);
  visit("PlayerName", f.G.Keys.PlayerName);
  visit("ShopCodeText", f.G.Keys.ShopCodeText);
  visit("CodeEntryActive", f.G.Keys.CodeEntryActive);
  visit("LastRank", f.G.Scores.LastRank);
  visit("Level", g.Level);
  visit("Score", g.Score);
  visit("Air", g.Air);
  visit("ShipsToSink", g.ShipsToSink);
  visit("Lives", g.Lives);
  visit("Health", g.Health);
  visit("CanFire", g.CanFire);
  visit("CanBomb", g.CanBomb);
  visit("PlayerDying", g.PlayerDying);
  visit("Missiles", g.Missiles);
  visit("Speed", g.Speed);
  visit("Fuel", g.Fuel);
  visit("Money", g.Money);
  visit("AirRaids", g.AirRaids);
  visit("Invincibilities", g.Invincibilities);
  visit("Specials", g.Specials);
  visit("SuperFasts", g.SuperFasts);
  visit("Lasers", g.Lasers);
  visit("SubModel", g.SubModel);
  visit("ScrollX", g.ScrollX);
  visit("BossCount", g.BossCount);
  visit("BossX", g.BossX);
  visit("BossY", g.BossY);
  visit("FireSimple", g.FireSimple);
  visit("FireDouble", g.FireDouble);
  visit("FireTriple", g.FireTriple);
  visit("FireQuad", g.FireQuad);
  visit("FireDown", g.FireDown);
  visit("OwnsDouble", g.OwnsDouble);
  visit("OwnsTriple", g.OwnsTriple);
  visit("OwnsQuad", g.OwnsQuad);
  visit("OwnsDown", g.OwnsDown);
  visit("InvincibleActive", g.InvincibleActive);
  visit("SuperFastActive", g.SuperFastActive);
  visit("LaserActive", g.LaserActive);
  visit("DeathNoHealth", g.DeathNoHealth);
  visit("DeathNoAir", g.DeathNoAir);
  visit("DeathNoAmmo", g.DeathNoAmmo);
  visit("DeathCollision", g.DeathCollision);
  visit("GameEnding", g.GameEnding);
  visit("GameWon", g.GameWon);
  visit("WinnerSoundPlayed", g.WinnerSoundPlayed);
  visit("Paused", g.Paused);
  visit("Moving", g.Moving);
  visit("JoyInfo", g.JoyInfo);
  visit("JoyX", g.JoyX);
  visit("JoyY", g.JoyY);
  visit("BriefingTimer", g.BriefingTimer);
  visit("AirDrainTimer", g.AirDrainTimer);
  visit("AirRefillTimer", g.AirRefillTimer);
  visit("FuelTimer", g.FuelTimer);
  visit("DeathTimer", g.DeathTimer);
  visit("InvincibleTimer", g.InvincibleTimer);
  visit("SuperFastTimer", g.SuperFastTimer);
  visit("LaserTimer", g.LaserTimer);
  visit("LevelEndTimer", g.LevelEndTimer);
  visit("GameEndTimer", g.GameEndTimer);
  visit("Ships", g.Ships);
  visit("PlayerShots", g.PlayerShots);
  visit("LaserBeams", g.LaserBeams);
  visit("EnemyShots", g.EnemyShots);
  visit("AirBonuses", g.AirBonuses);
  visit("MoneyBonuses", g.MoneyBonuses);
  visit("Explosions", g.Explosions);
}

}  // namespace tw::screens
