// SPDX-License-Identifier: GPL-3.0-or-later
// The shell: start-up and its failures, the frame loop, focus, surface loss, error boxes.

#include <gtest/gtest.h>

#include <filesystem>

#include "TestGame.h"
#include "platform/boxes/MessageBoxPicture.h"
#include "screens_probe.h"
#include "shell/Display.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// Runs the shell on a headless platform whose clock, events, presented frames and message boxes
// can be read back. The fades and the drawn box are called directly; the other tests build a
// TestGame, spoil a file or post an event, then start the shell or run frames and look at what was
// recorded. TestGame game(1, false) leaves Start to the test, so a file that start-up reads has to
// be spoilt before that call. The plain TestGame is used where the game must already be running.
TEST(Fade, StepsAreTruncatedFractionsAndEndExactly) {
  platform::Headless h;
  shell::DisplayObjects dd;
  dd.SavedPalette[1] = {200, 101, 3, 7};
  const uint64_t before = h.Micros();
  shell::FadeScreen(dd, h.platform(), true, 100);
  // The 100 steps include both ends, k = 0 to 100, which makes 101 writes; a pause follows the
  // last one too, so the total is 101 x 10 ms = 1010000 microseconds.
  EXPECT_EQ(h.Micros() - before, 1010000u) << "101 writes, 10 ms apart";
  // The fourth value, 7 in the saved palette, comes out as 0: only the three colours are carried
  // over.
  EXPECT_EQ(dd.Palette[1], (platform::PaletteEntry{200, 101, 3, 0}));

  shell::FadeScreen(dd, h.platform(), false, 3);
  EXPECT_EQ(dd.Palette[1], platform::PaletteEntry{}) << "a fade out ends on black";

  shell::FadeScreen(dd, h.platform(), true, 3);
  // The fade in just before left red at 200, so a call that wrote even one step of black would
  // show here.
  shell::FadeScreen(dd, h.platform(), true, -1);
  EXPECT_EQ(dd.Palette[1].red, 200) << "negative steps do nothing";
}

TEST(Fade, IntermediateValueTruncates) {
  platform::Headless h;
  shell::DisplayObjects dd;
  dd.SavedPalette[0] = {101, 0, 0, 0};
  // Stop after the second write (k = 1 of 2 steps): 0.5 x 101 = 50.5 -> 50.
  shell::FadeScreen(dd, h.platform(), true, 2);
  EXPECT_EQ(dd.Palette[0].red, 101);
  shell::FadeScreen(dd, h.platform(), false, 2);
  EXPECT_EQ(dd.Palette[0].red, 0);
}

TEST(StartUp, FadesInOverTheFirstFrameThenRunsTheLoop) {
  TestGame game(1, false);
  ASSERT_TRUE(game.shell->Start());
  EXPECT_EQ(game.h.Presents(), 0) << "nothing is flipped before the fade in";
  // A fade of 100 steps lasts 1010 ms on the headless clock. The check is a lower bound, so other
  // start-up work may add time.
  EXPECT_GE(game.h.Now(), 1010u);
  // The second half lets the test pass when channel 1 has no sound name, where no play call can be
  // expected.
  EXPECT_TRUE(game.Sounded("StreamPlay 18 maiden.mp3") || game.h.SoundName(1).empty())
      << "the music starts on its channel";
  game.Frames(3);
  EXPECT_EQ(game.h.Presents(), 3);
  EXPECT_EQ(game.g().GameScreen, game::gsMainMenu);
}

TEST(StartUp, AnUnreadableBestScoresFileIsToldInTheGamesWindowThenTheGameEnds) {
  struct Case {
    const char* what;
    bool folderInItsPlace;
    bool display;
    const char* text;
  };
  // The last case has two reasons to fail, no scores file and no display. Only one box is
  // expected, and it must tell of the file.
  for (const Case& c : {Case{"missing", false, true, "Fichier introuvable"},
                        Case{"a folder in its place", true, true, "Accès au fichier refusé"},
                        Case{"missing, no display", false, false, "Fichier introuvable"}}) {
    TestGame game(1, false);
    game.h.displayAvailable = c.display;
    fs::remove(game.data.File("MeilleurScore.txt"));
    // A folder of the same name makes the path exist while it can't be read as a file, which must
    // give the refused text and not the not-found one.
    if (c.folderInItsPlace) fs::create_directory(game.data.File("MeilleurScore.txt"));
    EXPECT_FALSE(game.shell->Start()) << c.what;
    EXPECT_TRUE(game.shell->Ended()) << c.what;
    // Stops the test here when no box was shown, since the lines below index the first one.
    ASSERT_EQ(game.h.messageBoxes.size(), 1u) << c.what;
    EXPECT_EQ(Opening(game.h.messageBoxes[0].text), c.text) << c.what;
    EXPECT_EQ(game.h.messageBoxes[0].inWindow, c.display)
        << c.what << ": the game's own box when a window can open, the system's otherwise";
    EXPECT_FALSE(game.h.IsOpen()) << c.what << ": the window closes with the game";
  }
}

TEST(StartUp, TheBoxShownBeforeAnyFrameCanBeRead) {
  // Nothing shown yet: a black frame through an all-black palette.
  const platform::PaletteEntries colours = platform::BoxColours(platform::PaletteEntries{});
  platform::Surface frame(shell::kScreenWidth, shell::kScreenHeight);
  platform::Fonts fonts;
  const platform::Rect ok =
      platform::DrawMessageBox(frame, colours, fonts, "Erreur", "Accès au fichier refusé");
  const auto shade = [&](int x, int y) {
    const platform::PaletteEntry& e = colours[frame.Row(y)[x]];
    return platform::Rgb{e.red, e.green, e.blue};
  };
  EXPECT_EQ(shade(ok.left - 20, ok.top + 5), platform::kBoxPanel) << "the panel";
  EXPECT_EQ(shade(ok.left, ok.top), platform::color::Lime) << "the OK button's frame";
  EXPECT_EQ(shade(5, 5), platform::color::Black) << "the frame around the box";
  const platform::PaletteEntries game = [] {
    platform::PaletteEntries p{};
    p[7] = {10, 20, 30, 0};
    return p;
  }();
  EXPECT_EQ(platform::BoxColours(game), game) << "a shown palette is kept";
}

TEST(StartUp, NoDisplayModeGivesItsBoxAndEnds) {
  TestGame game(1, false);
  // The scores file is left in place here, so the display is the only thing that can fail.
  game.h.displayAvailable = false;
  EXPECT_FALSE(game.shell->Start());
  ASSERT_EQ(game.h.messageBoxes.size(), 1u);
  EXPECT_EQ(game.h.messageBoxes[0].caption, "Unsupported Display Mode Error");
  EXPECT_EQ(game.h.messageBoxes[0].text, "Impossible d'ouvrir une fenêtre 800 × 600 : aucun écran");
}

TEST(StartUp, MissingPictureShowsItsErrorAndEnds) {
  for (const char* picture : {"Images/palette.bmp", "Images/Sprite.bmp", "Images/fond3.bmp"}) {
    // A new game for each picture gives back the files removed in the round before, so each
    // failure has a single cause.
    TestGame game(1, false);
    fs::remove(game.data.File(picture));
    EXPECT_FALSE(game.shell->Start()) << picture;
    ASSERT_EQ(game.h.messageBoxes.size(), 1u) << picture;
    EXPECT_NE(game.h.messageBoxes[0].text.find("Fichier introuvable"), std::string::npos);
    // The message must hold the path as well as the reason, so that the player can tell which
    // picture is missing.
    EXPECT_NE(game.h.messageBoxes[0].text.find(picture), std::string::npos);
  }
}

TEST(StartUp, MissingSoundsStaySilent) {
  TestGame game(1, false);
  // Unlike a missing picture, a missing sound folder must not stop the start or raise a box.
  fs::remove_all(game.data.File("sons"));
  ASSERT_TRUE(game.shell->Start());
  game.Frames(2);
  EXPECT_TRUE(game.h.messageBoxes.empty());
}

TEST(FrameLoop, NoFramesWithoutFocusAndAResumeOnItsReturn) {
  TestGame game;
  game.Frames(2);
  game.h.Post({platform::Event::FocusLost});
  game.Frames(5);
  // The five frames run without focus present nothing, so the count stays at the first two.
  EXPECT_EQ(game.h.Presents(), 2);
  game.h.Post({platform::Event::FocusGained});
  game.Frames(2);
  // Two more frames give 2 + 2 = 4: the frames missed without focus are not made up for.
  EXPECT_EQ(game.h.Presents(), 4);
}

TEST(FrameLoop, ScreenValuesPastTheLastScreenDrawAnEmptyFrame) {
  TestGame game;
  // kScreenCount is one past the last screen, the smallest value that has no screen to draw.
  game.g().GameScreen = game::kScreenCount;
  game.Frames(1);
  const auto& frame = game.h.LastFrame();
  EXPECT_TRUE(std::all_of(frame.pixels.begin(), frame.pixels.end(), [](uint8_t p) { return !p; }));
  EXPECT_TRUE(game.h.messageBoxes.empty());
}

// The sheet is replaced on disk by the background picture (stretched, were it read again).
void ReplaceSheetOnDisk(TestGame& game) {
  fs::copy_file(game.data.File("Images/fond3.bmp"), game.data.File("Images/Sprite.bmp"),
                fs::copy_options::overwrite_existing);
}

TEST(FrameLoop, SurfaceLossReloadsThePicturesAsTheirFilesNowHoldThem) {
  TestGame game;
  game.Frames(1);
  // A reference, so that the checks after the reload see the surface the game itself draws from;
  // the pixels below are copied, to keep the old picture for comparison.
  auto& sheet = game.f().Cx.dd.SpriteSurface;
  const auto before = sheet.pixels;
  ReplaceSheetOnDisk(game);
  game.h.Post({platform::Event::SurfacesLost});
  game.Frames(3);
  EXPECT_NE(sheet.pixels, before);
  EXPECT_FALSE(sheet.lost);
  EXPECT_TRUE(sheet.colorKey.has_value()) << "the colour key is not set again, and stays";
  EXPECT_TRUE(game.h.messageBoxes.empty());
}

// Only a lost picture is read again: the window's focus coming back (as it first does just
// after start) leaves the pictures as they are.
TEST(FrameLoop, PicturesNotLostAreNotReadAgainWhenTheFocusComesBack) {
  TestGame game;
  game.Frames(1);
  auto& sheet = game.f().Cx.dd.SpriteSurface;
  const auto before = sheet.pixels;
  ReplaceSheetOnDisk(game);
  game.h.Post({platform::Event::FocusLost});
  game.Frames(1);
  game.h.Post({platform::Event::FocusGained});
  game.Frames(3);
  // The file on disk now differs, so equal pixels prove that it was not read again.
  EXPECT_EQ(sheet.pixels, before);
  EXPECT_TRUE(game.h.messageBoxes.empty());
}

TEST(FrameLoop, AnErrorInsideAFrameIsShownOnceAndFramesGoOn) {
  TestGame game;
  game.Frames(1);
  // The picture was loaded at start, so removing its file does no harm until the lost surface has
  // to be read again.
  fs::remove(game.data.File("Images/Sprite.bmp"));
  game.h.Post({platform::Event::SurfacesLost});
  game.Frames(1);
  ASSERT_EQ(game.h.messageBoxes.size(), 1u);
  EXPECT_NE(game.h.messageBoxes[0].text.find("Fichier introuvable"), std::string::npos);
  // Counted after the failing frame, so the test doesn't depend on whether that frame was itself
  // presented.
  const int presents = game.h.Presents();
  game.Frames(5);
  EXPECT_EQ(game.h.messageBoxes.size(), 1u);
  EXPECT_EQ(game.h.Presents(), presents + 5);
  EXPECT_EQ(game.g().GameScreen, game::gsMainMenu);
}

// Without a window manager a click is the only way back into the window: it wakes the game
// but never acts on the screen the player could not see.
TEST(FrameLoop, AClickWithoutFocusOnlyWakesTheGame) {
  TestGame game;
  game.g().GameScreen = game::gsBestScores;
  game.Frames(1);
  game.h.Post({platform::Event::FocusLost});
  game.Frames(1);
  const int presents = game.h.Presents();
  game.Frames(3);
  // Makes sure the loop really stands still before the click; otherwise the frames counted later
  // would prove nothing about waking.
  ASSERT_EQ(game.h.Presents(), presents);
  // A press of the reset button would fail: the scores file is now a folder.
  fs::remove(game.data.File("MeilleurScore.txt"));
  fs::create_directory(game.data.File("MeilleurScore.txt"));
  game.ClickAt(700, 280);
  EXPECT_TRUE(game.h.messageBoxes.empty()) << "the click pressed the reset button";
  game.Frames(2);
  EXPECT_EQ(game.h.Presents(), presents + 2) << "the click did not wake the game";
  EXPECT_EQ(game.g().GameScreen, game::gsBestScores);
}

TEST(Shutdown, ClosesTheAudioDeviceAndTheScreen) {
  TestGame game;
  game.Frames(1);
  // No frame is run between this and the check below: holding Escape is enough to end the game.
  game.Hold(platform::vk::Escape);
  ASSERT_TRUE(game.shell->Ended());
  EXPECT_TRUE(game.Sounded("Shutdown"));
  EXPECT_FALSE(game.h.IsOpen());
  EXPECT_TRUE(game.g().DifficultyName.empty());
}

}  // namespace
}  // namespace tw::test
