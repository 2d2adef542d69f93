// SPDX-License-Identifier: GPL-3.0-or-later
// tidewolf-assetgen: writes the game's data.
//   tidewolf-assetgen OUTDIR                   pictures (OUTDIR/Images) and sounds (OUTDIR/sons)
//   tidewolf-assetgen --text-files DIR [--keep] fresh MeilleurScore.txt and Partie.txt; with
//                                              --keep, a file that exists is left alone
//   tidewolf-assetgen --icons DIR              the desktop icon, DIR/NxN/apps/tidewolf.png and
//                                              DIR/scalable/apps/tidewolf.svg
//   tidewolf-assetgen --window-icon FILE       the same icon as a BMP for the game's window
//   tidewolf-assetgen --lettering LANG LOCALEDIR DIR
//                                              DIR/Sprite.bmp lettered in LANG, from the
//                                              catalogues under LOCALEDIR

#include <cairo.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "generate.h"
#include "icon.h"
#include "persist/SauvegardePartie.h"
#include "persist/Score.h"
#include "platform/text/Language.h"

namespace {

void writeTextFiles(const std::string& dir, bool keep) {
  std::filesystem::create_directories(dir);
  const std::string scores = dir + "/MeilleurScore.txt";
  const std::string slots = dir + "/Partie.txt";
  if (!keep || !std::filesystem::exists(scores)) tw::persist::Score(scores).ResetBestScores();
  if (!keep || !std::filesystem::exists(slots)) tw::persist::SauvegardePartie(slots).ResetSlots();
}

// Cairo keeps its font caches, and with them the font files it was given, until told
// otherwise; releasing them at exit lets the leak checker of the sanitized build see any leak
// of our own.
struct FontCachesReleasedAtExit {
  ~FontCachesReleasedAtExit() { cairo_debug_reset_static_data(); }
};

int usage() {
  std::cerr << "usage: tidewolf-assetgen OUTDIR\n"
               "       tidewolf-assetgen --text-files DIR [--keep]\n"
               "       tidewolf-assetgen --icons DIR\n"
               "       tidewolf-assetgen --window-icon FILE\n"
               "       tidewolf-assetgen --lettering LANG LOCALEDIR DIR\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const FontCachesReleasedAtExit release;
  const std::string first = argc > 1 ? argv[1] : "";
  try {
    if (first == "--text-files" && (argc == 3 || (argc == 4 && std::string(argv[3]) == "--keep"))) {
      writeTextFiles(argv[2], argc == 4);
    } else if (first == "--icons" && argc == 3) {
      tw::assetgen::writeIcons(argv[2]);
    } else if (first == "--window-icon" && argc == 3) {
      tw::assetgen::writeWindowIcon(argv[2]);
    } else if (first == "--lettering" && argc == 5 && tw::platform::LanguageNamed(argv[2])) {
      // The lettering of a language is drawn from its catalogue, never silently in French.
      if (const std::string unusable =
              tw::platform::UseLanguage(*tw::platform::LanguageNamed(argv[2]), argv[3]);
          !unusable.empty()) {
        throw std::runtime_error(unusable);
      }
      tw::assetgen::generateLettering(argv[4]);
    } else if (argc == 2 && first.rfind("--", 0) != 0) {
      tw::assetgen::generateData(first);
    } else {
      return usage();
    }
  } catch (const std::exception& e) {
    std::cerr << "tidewolf-assetgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
