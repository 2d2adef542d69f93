// SPDX-License-Identifier: GPL-3.0-or-later
// The sound each event plays, named as the game names its sounds: whichever file the sound
// table opened for that name must be the one heard, once.

#include <gtest/gtest.h>

#include <functional>

#include "game/Collisions.h"
#include "play_fixture.h"

namespace tw::test {
namespace {

struct SoundCase {
  const char* event;
  std::function<void(PlayTest&)> happen;
  shell::Sound sound;
};

const SoundCase kCases[] = {
    {"a game starts from its slot",
     [](PlayTest& t) {
       t.g().GameInProgress = false;
       t.g().GameScreen = game::gsSlots;
       t.g().SlotIndex = 0;
       t.game.Hold(platform::vk::Return);
       t.Frames(3);
       t.game.Release(platform::vk::Return);
       ASSERT_EQ(t.g().GameScreen, game::gsBriefing);
     },
     shell::SndDive},
    {"the submarine fires", [](PlayTest& t) { t.Press('W'); }, shell::SndPlayerShot},
    {"a shot sinks an enemy",
     [](PlayTest& t) {
       game::TSprite& enemy = t.AddEnemy(400, 300);
       t.g().EnemyHits->Prepare(t.g().Ships);
       game::TSprite shot;
       shot.Alive = true;
       shot.HitRect = enemy.HitRect;
       game::PlayerShotAgainstEnemies(t.g(), t.cx(), shot);
     },
     shell::SndExplosion},
};

TEST(EventSounds, EachEventPlaysItsSoundOnce) {
  for (const SoundCase& c : kCases) {
    PlayTest t;
    t.NoSpawns();
    c.happen(t);
    const std::string heard = "PlaySound " + t.game.h.SoundName(t.cx().sounds.handles[c.sound]);
    EXPECT_EQ(t.Count(heard), 1) << c.event;
  }
}

}  // namespace
}  // namespace tw::test
