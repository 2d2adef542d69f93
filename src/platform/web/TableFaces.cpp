// SPDX-License-Identifier: GPL-3.0-or-later
// The page has no fontconfig: the game's faces are the free metric-compatible files it carries
// in its file system, where Debian installs them.
#include <array>
#include <string_view>

#include "platform/FaceLookup.h"

namespace tw::platform {
namespace {

struct Row {
  std::string_view face;
  const char* regular;
  const char* bold;
  const char* boldItalic;
  bool slanted;  // boldItalic is a slanted cut of its own
};

// The first row also draws any face the table does not name, as fontconfig's default would.
const std::array<Row, 2> kFaces{{
    {"Times", "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
     "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
     "/usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf", true},
    {"Verdana", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", false},
}};

}  // namespace

FaceFile FindFace(const std::string& face, bool bold, bool italic) {
  const Row& row = face == kFaces[1].face ? kFaces[1] : kFaces[0];
  return {italic ? row.boldItalic : bold ? row.bold : row.regular, 0, bold, italic && row.slanted};
}

void ReleaseFaceLookup() {}

}  // namespace tw::platform
