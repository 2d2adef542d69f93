// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which file draws a face the game names, in a style: a file of the game's own table
// (platform/FaceTable.h). On the desktop fontconfig finds it in a configuration of the game's
// own that holds only those files, and falls back to the machine's match, said once on
// stderr, where they are missing; the web page has no fontconfig and reads the table alone.

#include <memory>
#include <span>
#include <string>

#include "platform/text/FaceTable.h"

namespace tw::platform {

struct FaceFile {
  std::string path;     // empty when no file draws the face
  int index = 0;        // the face's index in the file
  bool bold = false;    // the file's own cut is bold (else bold is synthesised)
  bool italic = false;  // the file's own cut is slanted (else italic is synthesised)
};

class FaceLookup {
 public:
  explicit FaceLookup(std::span<const FaceRow> table);
  ~FaceLookup();
  FaceLookup(const FaceLookup&) = delete;
  FaceLookup& operator=(const FaceLookup&) = delete;
  FaceFile Find(const std::string& face, FontStyle style);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// At the end of the program: releases what the look-up keeps for the whole process.
void ReleaseFaceLookup();

}  // namespace tw::platform
