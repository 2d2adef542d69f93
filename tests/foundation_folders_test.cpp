// SPDX-License-Identifier: GPL-3.0-or-later
// Where the data and the player's files are found.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestGame.h"
#include "shell/Folders.h"

namespace tw::shell {
namespace {

namespace fs = std::filesystem;

TEST(Folders, BuildFolderKeepsEverythingBesideTheExecutable) {
  test::TempFolder root;
  fs::create_directories(root.path() / "data");
  const Folders f = ResolveFolders(root.path().string(), "/xdg", "/home/p");
  EXPECT_EQ(f.data, (root.path() / "data").string() + "/");
  EXPECT_EQ(f.user, f.data);
  EXPECT_TRUE(PrepareUserFolder(f));
}

struct InstalledCase {
  const char* what;
  const char* xdg;
  const char* home;
  const char* user;
};

class InstalledFolders : public testing::TestWithParam<InstalledCase> {};

TEST_P(InstalledFolders, KeepThePlayersFilesInTheUserDataFolder) {
  const InstalledCase& c = GetParam();
  const Folders f = ResolveFolders("/usr/games", c.xdg, c.home);
  EXPECT_EQ(f.data, "/usr/share/games/tidewolf/data/") << c.what;
  EXPECT_EQ(f.user, c.user) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstalledFolders,
    testing::Values(
        InstalledCase{"XDG_DATA_HOME", "/x/data", "/home/p", "/x/data/tidewolf/"},
        InstalledCase{"no XDG_DATA_HOME", nullptr, "/home/p", "/home/p/.local/share/tidewolf/"},
        InstalledCase{"empty XDG_DATA_HOME", "", "/home/p", "/home/p/.local/share/tidewolf/"},
        InstalledCase{"a relative XDG_DATA_HOME is ignored", "rel", "/home/p",
                      "/home/p/.local/share/tidewolf/"}));

TEST(Folders, FirstStartCopiesTheDeliveredFilesAndNeverReplacesThePlayers) {
  test::TempFolder root;
  const fs::path shared = root.path() / "share/games/tidewolf/data";
  fs::create_directories(shared);
  std::ofstream(shared / "MeilleurScore.txt") << "delivered";
  std::ofstream(shared / "Partie.txt") << "delivered";
  fs::create_directories(root.path() / "games");
  const Folders f =
      ResolveFolders((root.path() / "games").string(), (root.path() / "xdg").c_str(), nullptr);
  ASSERT_TRUE(PrepareUserFolder(f));
  std::ofstream(f.user + "MeilleurScore.txt") << "mine";
  std::ofstream(shared / "MeilleurScore.txt") << "upgraded";
  ASSERT_TRUE(PrepareUserFolder(f));
  std::ifstream in(f.user + "MeilleurScore.txt");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "mine");
  EXPECT_TRUE(fs::exists(f.user + "Partie.txt"));
  EXPECT_FALSE(fs::exists(f.user + "Partie.txt.tmp"));
}

}  // namespace
}  // namespace tw::shell
