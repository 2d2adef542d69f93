// SPDX-License-Identifier: GPL-3.0-or-later
// The player's folders may be named in any script, with spaces: a user name in Greek or
// Chinese puts the whole of the player's folder there. Windows' standard library would read
// such a name in the system's code page; every folder the game makes, looks into or writes must
// take it as the player sees it.

#include <gtest/gtest.h>

#include <filesystem>

#include "TestGame.h"
#include "app/Settings.h"
#include "persist/SauvegardePartie.h"
#include "persist/Score.h"
#include "platform/files/Utf8Path.h"
#include "platform/text/Language.h"
#include "recorded_game.h"
#include "runs/ReplayFile.h"
#include "shell/Folders.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using platform::PathOf;
using platform::Utf8Of;

constexpr const char* kFarName = "Données 潮狼 Ω";

class FolderNames : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(far_); }
  // A folder in the far-named one, as the game's UTF-8 text, without a trailing '/'.
  std::string In(std::string_view name) const { return Utf8Of(far_ / PathOf(name)); }

  test::TempFolder temp_;
  const fs::path far_ = temp_.path() / PathOf(kFarName);
};

TEST_F(FolderNames, ThePlayersFolderIsMadeFilledSavedIntoAndReadBack) {
  const std::string data = In("jeu") + "/";
  fs::create_directories(PathOf(data));
  persist::Score(data + "MeilleurScore.txt").ResetBestScores();
  persist::SauvegardePartie(data + "Partie.txt").ResetSlots();
  const std::string user = In("Joueur 潮 Ω/Tidewolf") + "/";

  ASSERT_EQ(shell::PrepareUserFolder({data, user}), "");
  EXPECT_TRUE(fs::is_regular_file(far_ / PathOf("Joueur 潮 Ω") / "Tidewolf" / "Partie.txt"));
  EXPECT_TRUE(fs::is_regular_file(far_ / PathOf("Joueur 潮 Ω") / "Tidewolf" / "MeilleurScore.txt"));

  persist::SavedGame game;
  game.Title = "Partie à l'été";
  game.Score = 4450;
  persist::SauvegardePartie slots(user + "Partie.txt");
  slots.ReadSlotsFile();
  slots.SaveSlot(3, game);
  persist::SauvegardePartie again(user + "Partie.txt");
  again.ReadSlotsFile();
  EXPECT_EQ(again.Load(3).Title, game.Title);
  EXPECT_EQ(again.Load(3).Score, game.Score);
  // The second start finds the player's files and keeps them.
  ASSERT_EQ(shell::PrepareUserFolder({data, user}), "");
  again.ReadSlotsFile();
  EXPECT_EQ(again.Load(3).Score, game.Score);
}

TEST_F(FolderNames, SettingsAreWrittenIntoANewFolderAndReadBack) {
  const fs::path path = far_ / PathOf("réglages ☂") / "settings.conf";
  app::Choices run;
  run.windowMode = app::WindowMode::Window;
  ASSERT_EQ(app::SaveSettings(app::LoadSettings(path), run), "");
  const app::SettingsFile read = app::LoadSettings(path);
  EXPECT_EQ(read.unread, "");
  EXPECT_EQ(read.choices.windowMode, app::WindowMode::Window);
}

TEST_F(FolderNames, RunsAreSavedIntoANewFolderAndFoundThere) {
  const std::string runs = In("Enregistrements 潮狼") + "/";
  const std::string written = runs::SaveReplay(runs, test::ReadQuickGame());
  EXPECT_TRUE(fs::is_regular_file(PathOf(written))) << written;
  EXPECT_TRUE(runs::ReadReplayFile(written, "0.1.0").ok);
  int found = 0;
  for (const auto& entry : fs::directory_iterator(PathOf(runs))) {
    found += entry.path().extension() == ".twr";
  }
  EXPECT_EQ(found, 1);
}

TEST_F(FolderNames, TheCataloguesBesideTheGameAreFound) {
  fs::create_directories(far_ / "locale");
  EXPECT_EQ(platform::LocaleFolder(Utf8Of(far_)), Utf8Of(far_ / "locale"));
}

}  // namespace
}  // namespace tw
