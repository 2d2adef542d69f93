// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateDump.h"

#include <climits>
#include <sstream>

namespace tw::bench {

namespace {

using game::TSprite;

void rect(std::ostream& out, const platform::Rect& r) {
  out << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom;
}

void sprite(std::ostream& out, const TSprite& s) {
  out << s.X << ' ' << s.Y << ' ' << s.DX << ' ' << s.DY << ' ' << s.FrameCount << ' ' << s.Frame
      << ' ' << s.Width << ' ' << s.Height << ' ' << s.SheetX << ' ' << s.SheetY << ' ';
  rect(out, s.HitBox);
  out << ' ';
  rect(out, s.HitRect);
  out << ' ' << s.Alive << ' ' << s.LastFrameTime << ' ' << s.FrameDelay << ' '
      << (dynamic_cast<const game::TExplosion*>(&s) ? "explosion" : "sprite");
}

template <class Table>
void table(std::ostream& out, const char* name, const Table& t) {
  out << name << " count " << t.Count() << '\n';
  for (int i = 0; i < Table::kSize; ++i) {
    out << name << '[' << i << "] ";
    if (t.Occupied(i)) {
      sprite(out, *t[i]);
    } else {
      out << "empty";
    }
    out << '\n';
  }
}

// FNV-1a: the pixels are summed up rather than written out.
uint64_t digest(const std::vector<uint8_t>& bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash;
}

}  // namespace

std::string DumpState(const game::GameState& g, const shell::Context& cx,
                      const platform::Headless& h) {
  std::ostringstream out;
  auto v = [&out](const char* name, auto value) { out << name << ' ' << value << '\n'; };
  v("GameScreen", int{g.GameScreen});
  v("MouseX", g.MouseX);
  v("MouseY", g.MouseY);
  v("UseKeyboard", g.UseKeyboard);
  v("UseJoystick", g.UseJoystick);
  v("GameInProgress", g.GameInProgress);
  v("QuitConfirm", g.QuitConfirm);
  v("SlotIndex", g.SlotIndex);
  v("HelpPage", g.HelpPage);
  v("DifficultyName", g.DifficultyName);
  v("Level", g.Level);
  v("Score", g.Score);
  v("Air", g.Air);
  v("ShipsToSink", g.ShipsToSink);
  v("Lives", g.Lives);
  v("Health", g.Health);
  v("CanFire", g.CanFire);
  v("CanBomb", g.CanBomb);
  v("PlayerDying", g.PlayerDying);
  v("Missiles", g.Missiles);
  v("Speed", g.Speed);
  v("Fuel", g.Fuel);
  v("Money", g.Money);
  v("AirRaids", g.AirRaids);
  v("Invincibilities", g.Invincibilities);
  v("Specials", g.Specials);
  v("SuperFasts", g.SuperFasts);
  v("Lasers", g.Lasers);
  v("SubModel", g.SubModel);
  v("ScrollX", g.ScrollX);
  v("BossCount", g.BossCount);
  v("BossX", g.BossX);
  v("BossY", g.BossY);
  v("FireSimple", g.FireSimple);
  v("FireDouble", g.FireDouble);
  v("FireTriple", g.FireTriple);
  v("FireQuad", g.FireQuad);
  v("FireDown", g.FireDown);
  v("OwnsDouble", g.OwnsDouble);
  v("OwnsTriple", g.OwnsTriple);
  v("OwnsQuad", g.OwnsQuad);
  v("OwnsDown", g.OwnsDown);
  v("InvincibleActive", g.InvincibleActive);
  v("SuperFastActive", g.SuperFastActive);
  v("LaserActive", g.LaserActive);
  v("DeathNoHealth", g.DeathNoHealth);
  v("DeathNoAir", g.DeathNoAir);
  v("DeathNoAmmo", g.DeathNoAmmo);
  v("DeathCollision", g.DeathCollision);
  v("GameEnding", g.GameEnding);
  v("GameWon", g.GameWon);
  v("WinnerSoundPlayed", g.WinnerSoundPlayed);
  v("Paused", g.Paused);
  v("Moving", g.Moving);
  v("JoyInfo.x", g.JoyInfo.x);
  v("JoyInfo.y", g.JoyInfo.y);
  v("JoyInfo.button1", g.JoyInfo.button1);
  v("JoyInfo.button2", g.JoyInfo.button2);
  v("JoyX", g.JoyX);
  v("JoyY", g.JoyY);
  v("BriefingTimer", g.BriefingTimer);
  v("AirDrainTimer", g.AirDrainTimer);
  v("AirRefillTimer", g.AirRefillTimer);
  v("FuelTimer", g.FuelTimer);
  v("DeathTimer", g.DeathTimer);
  v("InvincibleTimer", g.InvincibleTimer);
  v("SuperFastTimer", g.SuperFastTimer);
  v("LaserTimer", g.LaserTimer);
  v("LevelEndTimer", g.LevelEndTimer);
  v("GameEndTimer", g.GameEndTimer);
  table(out, "Ships", g.Ships);
  table(out, "PlayerShots", g.PlayerShots);
  table(out, "LaserBeams", g.LaserBeams);
  table(out, "EnemyShots", g.EnemyShots);
  table(out, "AirBonuses", g.AirBonuses);
  table(out, "MoneyBonuses", g.MoneyBonuses);
  table(out, "Explosions", g.Explosions);

  platform::Random next = cx.rnd;
  for (int i = 0; i < 8; ++i) v("next draw", next.random(INT_MAX));
  v("clock", cx.pf.clock.Now());
  v("sounds", h.audioLog.size());
  for (const std::string& line : h.audioLog) v("sound", line);
  v("back buffer", digest(cx.dd.BackBuffer.pixels));
  v("shown frame", digest(h.LastFrame().pixels));
  return out.str();
}

std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream left(a), right(b);
  std::string l, r;
  for (int line = 1;; ++line) {
    const bool moreLeft = static_cast<bool>(std::getline(left, l));
    const bool moreRight = static_cast<bool>(std::getline(right, r));
    if (!moreLeft && !moreRight) return "";
    if (!moreLeft || !moreRight || l != r) {
      return "line " + std::to_string(line) + ": \"" + (moreLeft ? l : "(end)") + "\" vs \"" +
             (moreRight ? r : "(end)") + "\"";
    }
  }
}

}  // namespace tw::bench
