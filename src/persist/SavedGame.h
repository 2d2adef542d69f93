// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A saved game, typed, and the one list of its fields in the order the slots file stores them:
// the file's writer and reader, the slots screen and the tests all go through that list.

#include <array>
#include <string>
#include <type_traits>

namespace tw::persist {

constexpr int kSlotCount = 10;
constexpr int kLinesPerSlot = 27;
// A slot's first line: its number, written with the defaults and kept as it stands by a save.
constexpr int kNumberLine = 0;
// A slot's lines as the file holds them, kept as texts: a hand-edited line is shown as written
// and written back unchanged when another slot is saved.
using SlotLines = std::array<std::string, kLinesPerSlot>;

// What a save keeps of the running game and a load puts back, besides the title and the
// difficulty's name. The game's state is built on it, so a load is one assignment.
struct SavedPlay {
  int Level = 0;
  int Score = 0;
  int Money = 0;
  int Lives = 0;
  int ShipsToSink = 0;
  int Health = 0;
  int Air = 0;
  int Fuel = 0;
  int Missiles = 0;
  int AirRaids = 0;
  int Invincibilities = 0;
  int Specials = 0;
  int SuperFasts = 0;
  int Lasers = 0;
  int SubModel = 0;
  bool FireDown = false, OwnsDown = false;
  bool FireSimple = false;
  bool FireDouble = false, OwnsDouble = false;
  bool FireTriple = false, OwnsTriple = false;
  bool FireQuad = false, OwnsQuad = false;
};

struct SavedGame : SavedPlay {
  std::string Title;       // what the player typed on the slots screen
  std::string Difficulty;  // the name of the slot's difficulty group
};

// Calls line(field) for every line of a slot after its number, in the file's order. Game is
// SavedGame or const SavedGame.
template <class Game, class Visit>
requires std::is_same_v<std::remove_const_t<Game>, SavedGame>
void VisitSlotLines(Game& game, Visit&& line) {
  line(game.Level);
  line(game.Score);
  line(game.Money);
  line(game.Lives);
  line(game.ShipsToSink);
  line(game.Health);
  line(game.Air);
  line(game.Fuel);
  line(game.Missiles);
  line(game.AirRaids);
  line(game.Invincibilities);
  line(game.Specials);
  line(game.SuperFasts);
  line(game.Lasers);
  line(game.SubModel);
  line(game.Title);
  line(game.Difficulty);
  line(game.FireDown);
  line(game.OwnsDown);
  line(game.FireSimple);
  line(game.FireDouble);
  line(game.OwnsDouble);
  line(game.FireTriple);
  line(game.OwnsTriple);
  line(game.FireQuad);
  line(game.OwnsQuad);
}

// The line of a slot (1 to 26) that holds `field`.
template <class T, class Of>
int LineOf(T Of::*field) {
  SavedGame game;
  int line = kNumberLine, found = kNumberLine;
  VisitSlotLines(game, [&](auto& value) {
    ++line;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, T>) {
      if (&value == &(game.*field)) found = line;
    }
  });
  return found;
}

bool TextToFlag(const std::string& text);
std::string FlagToText(bool flag);

// Writes `game` into lines 1 to 26 of a slot; its number is left as it is.
void EncodeSlot(const SavedGame& game, SlotLines& lines);
// The game a slot holds. Throws EConvertError naming `path` and the line when a number's line
// is not a decimal integer (the first such line in the file's order); a flag reads "True" or
// anything else for false.
SavedGame DecodeSlot(const SlotLines& lines, const std::string& path, int slot);

}  // namespace tw::persist
