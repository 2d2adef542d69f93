// SPDX-License-Identifier: GPL-3.0-or-later
// A player's file may be a link to a file elsewhere (a folder of saves kept in sync, say): the
// save rewrites the file the link names, and the link stays a link, on every system.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <filesystem>

#include "TestGame.h"
#include "persist/SauvegardePartie.h"
#include "platform/files/Utf8Path.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using platform::Utf8Of;

// A relative link, as the player would make it; false with why not when none can be made.
bool MakeLink(const fs::path& target, const fs::path& link, std::string& why) {
#ifdef _WIN32
  // libstdc++ makes no links on Windows; the system does, for its administrators and in its
  // developer mode.
  if (::CreateSymbolicLinkW(link.c_str(), target.c_str(),
                            SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
      fs::is_symlink(link)) {
    return true;
  }
  why = "error " + std::to_string(::GetLastError());
  return false;
#else
  std::error_code refused;
  fs::create_symlink(target, link, refused);
  why = refused.message();
  return !refused;
#endif
}

TEST(Links, ALinkedFileIsRewrittenAtItsTargetAndStaysALink) {
  TempFolder folder;
  fs::create_directory(folder.path() / "saves");
  const fs::path target = folder.path() / "saves" / "mine.txt";
  const fs::path link = folder.path() / "Partie.txt";
  persist::SauvegardePartie(Utf8Of(target)).ResetSlots();
  std::string why;
  if (!MakeLink(fs::path("saves") / "mine.txt", link, why)) {
    GTEST_SKIP() << "no link can be made here: " << why;
  }
  persist::SauvegardePartie slots(Utf8Of(link));
  slots.ReadSlotsFile();
  persist::SavedGame values;
  values.Level = 42;
  slots.SaveSlot(2, values);
  EXPECT_TRUE(fs::is_symlink(link));
  std::error_code unread;
  const fs::path named = fs::read_symlink(link, unread);
  if (!unread) {
    EXPECT_EQ(named, fs::path("saves") / "mine.txt");
  }
  persist::SauvegardePartie reread(Utf8Of(target));
  reread.ReadSlotsFile();
  EXPECT_EQ(reread.Slots[2][1], "42");
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = Utf8Of(entry.path().filename());
    EXPECT_TRUE(name == "Partie.txt" || name == "saves") << "left beside the link: " << name;
  }
}

}  // namespace
}  // namespace tw::test
