// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Variables.h"

#include <array>
#include <charconv>
#include <variant>

#include "screens/Form.h"
#include "screens/ScreenTable.h"

namespace tw::screens {

namespace {

using Ref = std::variant<int*, bool*, int64_t*, uint16_t*, std::string*, uint8_t*>;

struct Field {
  const char* name;
  Ref ref;
};

std::vector<Field> Fields(Form& f) {
  auto& g = f.G;
  return {
      {"GameScreen", &g.GameScreen},
      {"MouseX", &g.MouseX},
      {"MouseY", &g.MouseY},
      {"UseKeyboard", &g.UseKeyboard},
      {"UseJoystick", &g.UseJoystick},
      {"GameInProgress", &g.GameInProgress},
      {"QuitConfirm", &g.QuitConfirm},
      {"SlotIndex", &g.SlotIndex},
      {"HelpPage", &g.HelpPage},
      {"DifficultyName", &g.DifficultyName},
      {"PlayerName", &f.Keys.PlayerName},
      {"ShopCodeText", &f.Keys.ShopCodeText},
      {"CodeEntryActive", &f.Keys.CodeEntryActive},
      {"LastRank", &f.Scores.LastRank},
      {"Level", &g.Level},
      {"Score", &g.Score},
      {"Air", &g.Air},
      {"ShipsToSink", &g.ShipsToSink},
      {"Lives", &g.Lives},
      {"Health", &g.Health},
      {"CanFire", &g.CanFire},
      {"CanBomb", &g.CanBomb},
      {"PlayerDying", &g.PlayerDying},
      {"Missiles", &g.Missiles},
      {"Speed", &g.Speed},
      {"Fuel", &g.Fuel},
      {"Money", &g.Money},
      {"AirRaids", &g.AirRaids},
      {"Invincibilities", &g.Invincibilities},
      {"Specials", &g.Specials},
      {"SuperFasts", &g.SuperFasts},
      {"Lasers", &g.Lasers},
      {"SubModel", &g.SubModel},
      {"ScrollX", &g.ScrollX},
      {"BossCount", &g.BossCount},
      {"BossX", &g.BossX},
      {"BossY", &g.BossY},
      {"FireSimple", &g.FireSimple},
      {"FireDouble", &g.FireDouble},
      {"FireTriple", &g.FireTriple},
      {"FireQuad", &g.FireQuad},
      {"FireDown", &g.FireDown},
      {"OwnsDouble", &g.OwnsDouble},
      {"OwnsTriple", &g.OwnsTriple},
      {"OwnsQuad", &g.OwnsQuad},
      {"OwnsDown", &g.OwnsDown},
      {"InvincibleActive", &g.InvincibleActive},
      {"SuperFastActive", &g.SuperFastActive},
      {"LaserActive", &g.LaserActive},
      {"DeathNoHealth", &g.DeathNoHealth},
      {"DeathNoAir", &g.DeathNoAir},
      {"DeathNoAmmo", &g.DeathNoAmmo},
      {"DeathCollision", &g.DeathCollision},
      {"GameEnding", &g.GameEnding},
      {"GameWon", &g.GameWon},
      {"WinnerSoundPlayed", &g.WinnerSoundPlayed},
      {"Paused", &g.Paused},
      {"Moving", &g.Moving},
      {"JoyX", &g.JoyX},
      {"JoyY", &g.JoyY},
      {"BriefingTimer", &g.BriefingTimer},
      {"AirDrainTimer", &g.AirDrainTimer},
      {"AirRefillTimer", &g.AirRefillTimer},
      {"FuelTimer", &g.FuelTimer},
      {"DeathTimer", &g.DeathTimer},
      {"InvincibleTimer", &g.InvincibleTimer},
      {"SuperFastTimer", &g.SuperFastTimer},
      {"LaserTimer", &g.LaserTimer},
      {"LevelEndTimer", &g.LevelEndTimer},
      {"GameEndTimer", &g.GameEndTimer},
  };
}

std::string Show(const Ref& ref) {
  struct {
    std::string operator()(int* v) const { return std::to_string(*v); }
    std::string operator()(bool* v) const { return *v ? "True" : "False"; }
    std::string operator()(int64_t* v) const { return std::to_string(*v); }
    std::string operator()(uint16_t* v) const { return std::to_string(*v); }
    std::string operator()(std::string* v) const { return *v; }
    std::string operator()(uint8_t* v) const {
      const ScreenRow* row = FindScreen(*v);
      return row ? row->name : std::to_string(*v);
    }
  } show;
  return std::visit(show, ref);
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool Assign(const Ref& ref, std::string_view text) {
  struct {
    std::string_view text;
    bool operator()(int* v) const { return ParseNumber(text, *v); }
    bool operator()(int64_t* v) const { return ParseNumber(text, *v); }
    bool operator()(uint16_t* v) const { return ParseNumber(text, *v); }
    bool operator()(std::string* v) const {
      *v = std::string(text);
      return true;
    }
    bool operator()(bool* v) const {
      if (text != "True" && text != "False") return false;
      *v = text == "True";
      return true;
    }
    bool operator()(uint8_t* v) const {
      for (const ScreenRow& row : kScreenTable) {
        if (text == row.name) {
          *v = row.id;
          return true;
        }
      }
      return ParseNumber(text, *v);
    }
  } assign{text};
  return std::visit(assign, ref);
}

}  // namespace

std::vector<std::string> DumpVariables(Form& f) {
  std::vector<std::string> lines;
  for (const Field& field : Fields(f))
    lines.push_back(std::string(field.name) + "=" + Show(field.ref));
  const auto& g = f.G;
  if (const game::TSprite* sub = g.Submarine()) {
    lines.push_back("Sub.X=" + std::to_string(sub->X));
    lines.push_back("Sub.Y=" + std::to_string(sub->Y));
  }
  lines.push_back("Occupied.Ships=" + std::to_string(g.Ships.Count()));
  lines.push_back("Occupied.PlayerShots=" + std::to_string(g.PlayerShots.Count()));
  lines.push_back("Occupied.LaserBeams=" + std::to_string(g.LaserBeams.Count()));
  lines.push_back("Occupied.EnemyShots=" + std::to_string(g.EnemyShots.Count()));
  lines.push_back("Occupied.AirBonuses=" + std::to_string(g.AirBonuses.Count()));
  lines.push_back("Occupied.MoneyBonuses=" + std::to_string(g.MoneyBonuses.Count()));
  lines.push_back("Occupied.Explosions=" + std::to_string(g.Explosions.Count()));
  return lines;
}

bool SetVariable(Form& f, std::string_view name, std::string_view value) {
  for (const Field& field : Fields(f)) {
    if (name == field.name) return Assign(field.ref, value);
  }
  return false;
}

}  // namespace tw::screens
