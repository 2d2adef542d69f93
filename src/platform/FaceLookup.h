// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which font file draws a face the game names ("Times New Roman", "Verdana"): fontconfig on the
// desktop, a table of the files the page carries on the web.

#include <string>

namespace tw::platform {

struct FaceFile {
  std::string path;     // empty when no file draws the face
  int index = 0;        // the face's index in the file
  bool bold = false;    // the file's own cut is bold (else bold is synthesised)
  bool italic = false;  // the file's own cut is slanted (else italic is synthesised)
};

FaceFile FindFace(const std::string& face, bool bold, bool italic);

// At the end of the program: releases what the look-up keeps for the whole process.
void ReleaseFaceLookup();

}  // namespace tw::platform
