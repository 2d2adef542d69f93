// SPDX-License-Identifier: GPL-3.0-or-later
// A game saved from the slots screen and started again from it comes back field for field:
// every value differs from every other, so a value written to or read from another field's
// line shows.

#include <gtest/gtest.h>

#include "TestGame.h"
#include "persist/SauvegardePartie.h"

namespace tw::test {
namespace {

using game::GameState;

struct Number {
  const char* name;
  int GameState::*field;
  int value;
};

const Number kNumbers[] = {
    {"Level", &GameState::Level, 7},
    {"Score", &GameState::Score, 123456},
    {"Money", &GameState::Money, 4321},
    {"Lives", &GameState::Lives, 4},
    {"ShipsToSink", &GameState::ShipsToSink, 13},
    {"Health", &GameState::Health, 61},
    {"Air", &GameState::Air, 52},
    {"Fuel", &GameState::Fuel, 43},
    {"Missiles", &GameState::Missiles, 34},
    {"AirRaids", &GameState::AirRaids, 5},
    {"Invincibilities", &GameState::Invincibilities, 6},
    {"Specials", &GameState::Specials, 8},
    {"SuperFasts", &GameState::SuperFasts, 9},
    {"Lasers", &GameState::Lasers, 12},
    {"SubModel", &GameState::SubModel, 2},
};

struct Flag {
  const char* name;
  bool GameState::*field;
};

const Flag kFlags[] = {
    {"FireDown", &GameState::FireDown},     {"OwnsDown", &GameState::OwnsDown},
    {"FireSimple", &GameState::FireSimple}, {"FireDouble", &GameState::FireDouble},
    {"OwnsDouble", &GameState::OwnsDouble}, {"FireTriple", &GameState::FireTriple},
    {"OwnsTriple", &GameState::OwnsTriple}, {"FireQuad", &GameState::FireQuad},
    {"OwnsQuad", &GameState::OwnsQuad},
};

void Press(TestGame& game, int key, int frames = 1) {
  game.Hold(key);
  game.Frames(frames);
  game.Release(key);
}

// Each flag alone set, so that a flag stored in or read from another's line shows.
TEST(SlotRoundTrip, EveryFieldComesBackFromTheFile) {
  TestGame game;
  auto& g = game.g();
  for (const Flag& set : kFlags) {
    SCOPED_TRACE(set.name);
    g.GameScreen = game::gsSlots;
    g.GameInProgress = true;
    g.SlotIndex = 4;
    for (const Number& n : kNumbers) g.*n.field = n.value;
    for (const Flag& f : kFlags) g.*f.field = &f == &set;
    g.DifficultyName = "Moyen";
    game.g().Keys.PlayerName = "";
    game.Frames(1);  // the screen opens before the letter goes down
    Press(game, 'K');
    Press(game, platform::vk::Return, 3);

    for (const Number& n : kNumbers) g.*n.field = -1;
    for (const Flag& f : kFlags) g.*f.field = &f != &set;
    g.DifficultyName.clear();
    g.GameInProgress = false;
    g.GameScreen = game::gsSlots;
    g.SlotIndex = 4;
    Press(game, platform::vk::Return, 3);
    ASSERT_EQ(g.GameScreen, game::gsBriefing);

    for (const Number& n : kNumbers) EXPECT_EQ(g.*n.field, n.value) << n.name;
    for (const Flag& f : kFlags) EXPECT_EQ(g.*f.field, &f == &set) << f.name;
    EXPECT_EQ(g.DifficultyName, "Moyen");
    EXPECT_EQ(game.g().Slots.Slots[4][persist::LineOf(&persist::SavedGame::Title)], "k");
  }
}

}  // namespace
}  // namespace tw::test
