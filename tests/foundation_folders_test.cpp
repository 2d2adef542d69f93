// SPDX-License-Identifier: GPL-3.0-or-later
// Where the data and the player's files are found.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestGame.h"
#include "normal_user.h"
#include "shell/BaseFolders.h"
#include "shell/Folders.h"

namespace tw::shell {
namespace {

namespace fs = std::filesystem;

// A data folder beside the executable decides the case: the XDG and home folders passed in are
// both absolute and would otherwise count, yet data and user come out as the same path.
TEST(Folders, BuildFolderKeepsEverythingBesideTheExecutable) {
  test::TempFolder root;
  fs::create_directories(root.path() / "data");
  const Folders f = ResolveFolders(root.path().string(), "/xdg", "/home/p");
  // Both paths end with a slash, so that a file name can be appended directly, as the tests below
  // do with f.user.
  EXPECT_EQ(f.data, (root.path() / "data").string() + "/");
  EXPECT_EQ(f.user, f.data);
  // An empty string means success; any other result is the sentence shown to the player.
  EXPECT_EQ(PrepareUserFolder(f), "");
}

// A null xdg or home stands for a variable that is not set, an empty string for one set to
// nothing. An empty user means that no folder could be chosen.
struct InstalledCase {
  const char* what;
  const char* xdg;
  const char* home;
  const char* user;
};

class InstalledFolders : public testing::TestWithParam<InstalledCase> {};

TEST_P(InstalledFolders, KeepThePlayersFilesInTheUserDataFolder) {
  const InstalledCase& c = GetParam();
  // The data folder is derived from the executable's: /usr/games leads to
  // /usr/share/games/tidewolf/data/. This holds as long as the machine has no data folder inside
  // /usr/games, which would select the build layout.
  const Folders f = ResolveFolders("/usr/games", c.xdg, c.home);
  EXPECT_EQ(f.data, "/usr/share/games/tidewolf/data/") << c.what;
  EXPECT_EQ(f.user, c.user) << c.what;
}

// An absolute XDG_DATA_HOME wins and gets /tidewolf/ appended; failing that, an absolute HOME gets
// /.local/share/tidewolf/. With "rel" and "/home/p" the first is passed over and the second gives
// /home/p/.local/share/tidewolf/; with "rel" and "./home" nothing is left and the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstalledFolders,
    testing::Values(
        InstalledCase{"XDG_DATA_HOME", "/x/data", "/home/p", "/x/data/tidewolf/"},
        InstalledCase{"no XDG_DATA_HOME", nullptr, "/home/p", "/home/p/.local/share/tidewolf/"},
        InstalledCase{"empty XDG_DATA_HOME", "", "/home/p", "/home/p/.local/share/tidewolf/"},
        InstalledCase{"neither: no folder", nullptr, nullptr, ""},
        InstalledCase{"a relative XDG_DATA_HOME is ignored", "rel", "/home/p",
                      "/home/p/.local/share/tidewolf/"},
        InstalledCase{"a relative HOME is ignored", nullptr, "rel", ""},
        InstalledCase{"a relative HOME after a relative XDG_DATA_HOME", "rel", "./home", ""}));

struct IgnoredCase {
  const char* xdgConfig;
  const char* xdgData;
  const char* home;
  const char* said;
};

// The saves and the settings ignore the same variables; the game names them once.
TEST(Folders, RelativeFolderVariablesAreNamedOnce) {
  // Unset and empty variables are passed over in silence; only a relative value is named. The
  // message lists HOME, then XDG_CONFIG_HOME, then XDG_DATA_HOME, whatever the order of the
  // arguments, and turns to the plural from two names on. "~/data" counts as relative because it
  // does not begin with a slash.
  const IgnoredCase cases[] = {
      {nullptr, nullptr, "/home/p", ""},
      {"", "", "", ""},
      {nullptr, nullptr, "home/p",
       "tidewolf: ignoring HOME=home/p: not an absolute path (the XDG base directory rules)"},
      {"cfg", "/data", "/home/p",
       "tidewolf: ignoring XDG_CONFIG_HOME=cfg: not an absolute path (the XDG base directory "
       "rules)"},
      {"cfg", "~/data", ".",
       "tidewolf: ignoring HOME=., XDG_CONFIG_HOME=cfg, XDG_DATA_HOME=~/data: not absolute paths "
       "(the XDG base directory rules)"},
  };
  for (const IgnoredCase& c : cases) {
    EXPECT_EQ(IgnoredFolderVariables(c.xdgConfig, c.xdgData, c.home), c.said);
  }
}

TEST(Folders, FirstStartCopiesTheDeliveredFilesAndNeverReplacesThePlayers) {
  test::TempFolder root;
  // The tree mirrors an installation, with share next to games, so that ResolveFolders reaches
  // this folder from root/games. Nothing named data may stand in games itself.
  const fs::path shared = root.path() / "share/games/tidewolf/data";
  fs::create_directories(shared);
  std::ofstream(shared / "MeilleurScore.txt") << "delivered";
  std::ofstream(shared / "Partie.txt") << "delivered";
  fs::create_directories(root.path() / "games");
  const Folders f =
      ResolveFolders((root.path() / "games").string(), (root.path() / "xdg").c_str(), nullptr);
  ASSERT_EQ(PrepareUserFolder(f), "");
  // The order matters: the first call has made the folder and copied the files, then the player's
  // copy and the delivered one are both changed, so the second call has a reason to copy and must
  // still leave "mine" alone. Each temporary stream is closed at the end of its statement, so the
  // text is on disk before the next call.
  std::ofstream(f.user + "MeilleurScore.txt") << "mine";
  std::ofstream(shared / "MeilleurScore.txt") << "upgraded";
  ASSERT_EQ(PrepareUserFolder(f), "");
  std::ifstream in(f.user + "MeilleurScore.txt");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "mine");
  EXPECT_TRUE(fs::exists(f.user + "Partie.txt"));
  // A leftover .tmp would mean that a copy had not been brought to its final name.
  EXPECT_FALSE(fs::exists(f.user + "Partie.txt.tmp"));
}

// The box names the folder and the reason; the cases bind root too, or run as a normal user.
TEST(Folders, AUserFolderThatCannotBePreparedIsNamedWithTheReason) {
  test::TempFolder root;
  const fs::path shared = root.path() / "share/games/tidewolf/data";
  fs::create_directories(shared);
  std::ofstream(shared / "MeilleurScore.txt") << "delivered";
  std::ofstream(shared / "Partie.txt") << "delivered";
  // A plain file given as XDG_DATA_HOME: no folder can be made below it, whoever runs the test,
  // root included.
  std::ofstream(root.path() / "a-file") << "not a folder";
  const std::string games = (root.path() / "games").string();

  EXPECT_EQ(PrepareUserFolder(ResolveFolders(games, nullptr, nullptr)),
            "Le dossier des parties ne peut être trouvé : ni XDG_DATA_HOME ni HOME ne donne de "
            "chemin absolu");
  EXPECT_EQ(PrepareUserFolder(ResolveFolders(games, "", "")),
            "Le dossier des parties ne peut être trouvé : ni XDG_DATA_HOME ni HOME ne donne de "
            "chemin absolu");
  const std::string underAFile = (root.path() / "a-file").string();
  EXPECT_EQ(PrepareUserFolder(ResolveFolders(games, underAFile.c_str(), nullptr)),
            "Le dossier des parties " + underAFile +
                "/tidewolf/ ne peut être préparé : un élément du chemin n'est pas un dossier");

  // The temporary root is opened to everyone so that the normal user can get down to the folders
  // below; otherwise the refusal could come from the root and not from the folder under test.
  fs::permissions(root.path(), fs::perms::all);
  fs::create_directories(root.path() / "home");
  // Read and enter but no write, for the owner as well: .local cannot be created in here.
  fs::permissions(root.path() / "home", fs::perms::owner_read | fs::perms::owner_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
  const std::string home = (root.path() / "home").string();
  // The lambda makes the comparison itself and returns an empty string on a match, or else the
  // message it got, so that a failure prints the real text.
  EXPECT_EQ(test::AsNormalUser([&]() -> std::string {
              const std::string problem =
                  PrepareUserFolder(ResolveFolders(games, nullptr, home.c_str()));
              const std::string expected = "Le dossier des parties " + home +
                                           "/.local/share/tidewolf/ ne peut être préparé : "
                                           "Accès au fichier refusé";
              return problem == expected ? "" : "box: '" + problem + "'";
            }),
            "");
  // A folder that exists but cannot be written.
  fs::create_directories(root.path() / "xdg/tidewolf");
  // Others may enter and list both folders but not write, so a user who does not own them reaches
  // the existing tidewolf folder and is refused only when writing into it.
  fs::permissions(root.path() / "xdg",
                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(root.path() / "xdg/tidewolf",
                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const std::string xdg = (root.path() / "xdg").string();
  EXPECT_EQ(test::AsNormalUser([&]() -> std::string {
              // Both variables are usable as paths here, and the message must name the XDG folder:
              // a refusal there does not make the game fall back to HOME.
              const std::string problem =
                  PrepareUserFolder(ResolveFolders(games, xdg.c_str(), home.c_str()));
              const std::string expected = "Le dossier des parties " + xdg +
                                           "/tidewolf/ ne peut être préparé : "
                                           "Accès au fichier refusé";
              return problem == expected ? "" : "box: '" + problem + "'";
            }),
            "");
}

// The installed game itself: without a user folder it shows the box (on stderr when there is
// no display) and ends with status 1, before any window. A relative HOME is no folder either:
// it is named, and nothing is made under the folder the game was started from.
TEST(Folders, TheInstalledGameEndsWithStatus1AndSaysWhy) {
  test::TempFolder root;
  fs::create_directories(root.path() / "games");
  fs::create_directories(root.path() / "share/games/tidewolf");
  fs::create_directories(root.path() / "started-here");
  // The program is copied to a folder without data beside it, so it takes the installed layout and
  // needs a user folder of its own.
  fs::copy(fs::path(TW_BUILD_DIR) / "tidewolf", root.path() / "games/tidewolf");
  fs::copy(fs::path(TW_BUILD_DIR) / "data", root.path() / "share/games/tidewolf/data",
           fs::copy_options::recursive);
  const std::string program = (root.path() / "games/tidewolf").string();
  const std::string errors = (root.path() / "errors.txt").string();
  const std::string box =
      "Erreur: Le dossier des parties ne peut être trouvé : ni XDG_DATA_HOME ni HOME ne donne de "
      "chemin absolu";
  // home is pasted into the env command as an argument, either removing HOME or setting it; said
  // is the whole of stderr, line by line.
  const struct {
    const char* home;
    std::vector<std::string> said;
  } cases[] = {
      {"-u HOME", {box}},
      {"HOME=player",
       {"tidewolf: ignoring HOME=player: not an absolute path (the XDG base directory rules)",
        box}},
  };
  for (const auto& c : cases) {
    // Starting in an empty folder makes anything created through a relative path visible
    // afterwards. Removing the display variables and choosing SDL's dummy drivers keeps the run
    // off the desktop, and a hung game is ended by timeout, whose status 124 then fails the check
    // for 1.
    const std::string command =
        "cd '" + (root.path() / "started-here").string() +
        "' && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u DISPLAY -u WAYLAND_DISPLAY " + c.home +
        " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30 '" + program + "' 2>'" + errors +
        "'";
    const int status = std::system(command.c_str());
    // system returns a wait status, and WEXITSTATUS has a meaning only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << c.home;
    EXPECT_EQ(WEXITSTATUS(status), 1) << c.home;
    std::ifstream in(errors);
    std::vector<std::string> said;
    for (std::string line; std::getline(in, line);) said.push_back(line);
    // Whole lists are compared, so an extra line or another order fails too. The redirection
    // empties the file at each run, which keeps the cases apart.
    EXPECT_EQ(said, c.said) << c.home;
    EXPECT_TRUE(fs::is_empty(root.path() / "started-here")) << c.home;
  }
}

}  // namespace
}  // namespace tw::shell
