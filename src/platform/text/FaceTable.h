// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces the game names and the files that draw them: those of the Debian packages the
// game depends on, where Debian installs them. Every screen was laid out with these widths, so
// another "Times" on the machine (the printing stack's Nimbus Roman) must never take their
// place. The desktop hands exactly these files to a fontconfig configuration of the game's own;
// a build without fontconfig reads the same rows, and the data generator letters its pictures
// from the same packages.

#include <string_view>

namespace tw::platform {

enum class FontStyle { Regular, Bold, BoldItalic };

// A Debian font package and the folder it installs its files in.
struct FontPackage {
  std::string_view name;
  std::string_view folder;
};

inline constexpr FontPackage kLiberation2{"fonts-liberation2",
                                          "/usr/share/fonts/truetype/liberation2"};
inline constexpr FontPackage kDejaVuCore{"fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu"};

// One file and the cut it holds; a style the file lacks is synthesised over it.
struct FaceCut {
  std::string_view file;  // inside the face's folder
  bool bold, italic;
};

struct FaceRow {
  std::string_view face;     // as the game names it
  std::string_view package;  // the Debian package that installs the files
  std::string_view folder;
  FaceCut regular, bold, boldItalic;

  constexpr const FaceCut& Cut(FontStyle style) const {
    switch (style) {
      case FontStyle::Bold:
        return bold;
      case FontStyle::BoldItalic:
        return boldItalic;
      case FontStyle::Regular:
        break;
    }
    return regular;
  }
};

inline constexpr FaceRow kFaceTable[] = {
    {"Times",
     kLiberation2.name,
     kLiberation2.folder,
     {"LiberationSerif-Regular.ttf", false, false},
     {"LiberationSerif-Bold.ttf", true, false},
     {"LiberationSerif-BoldItalic.ttf", true, true}},
    // fonts-dejavu-core has no oblique cut: the briefing's bold italic is slanted by hand.
    {"Verdana",
     kDejaVuCore.name,
     kDejaVuCore.folder,
     {"DejaVuSans.ttf", false, false},
     {"DejaVuSans-Bold.ttf", true, false},
     {"DejaVuSans-Bold.ttf", true, false}},
};

// The row of a face, or nullptr when the table does not name it.
constexpr const FaceRow* FindFaceRow(std::string_view face) {
  for (const FaceRow& row : kFaceTable) {
    if (row.face == face) return &row;
  }
  return nullptr;
}

}  // namespace tw::platform
