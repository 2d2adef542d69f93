// SPDX-License-Identifier: GPL-3.0-or-later
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "platform/text/FaceLookup.h"
#include "platform/text/Translate.h"

namespace tw::platform {

namespace {

std::string PathOf(const FaceRow& row, const FaceCut& cut) {
  return std::string(row.folder) + "/" + std::string(cut.file);
}

// fontconfig's best match for the pattern in `config` (nullptr: the machine's own).
FaceFile Match(FcConfig* config, FcPattern* pattern) {
  FcResult result;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FaceFile found;
  if (!match) return found;
  FcChar8* path = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    found.path = reinterpret_cast<const char*>(path);
  }
  int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match, FC_SLANT, 0, &slant);
  FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
  FcPatternDestroy(match);
  found.bold = weight >= FC_WEIGHT_DEMIBOLD;
  found.italic = slant != FC_SLANT_ROMAN;
  return found;
}

FcPattern* StylePattern(FcPattern* pattern, FontStyle style) {
  FcPatternAddInteger(pattern, FC_WEIGHT,
                      style != FontStyle::Regular ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT,
                      style == FontStyle::BoldItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  return pattern;
}

}  // namespace

struct FaceLookup::Impl {
  std::span<const FaceRow> table;
  // The table's files and nothing else: whatever else the machine holds never draws a face
  // the table names.
  FcConfig* own = FcConfigCreate();
  std::vector<std::string> missing;  // the table's files that are not there, with their packages
  bool fallbackSaid = false;

  explicit Impl(std::span<const FaceRow> faces) : table(faces) {
    for (const FaceRow& row : table) {
      for (const FaceCut* cut : {&row.regular, &row.bold, &row.boldItalic}) {
        const std::string path = PathOf(row, *cut);
        const std::string named = path + " (" + std::string(row.package) + ")";
        if (std::find(missing.begin(), missing.end(), named) != missing.end()) continue;
        if (!FcConfigAppFontAddFile(own, reinterpret_cast<const FcChar8*>(path.c_str()))) {
          missing.push_back(named);
        }
      }
    }
  }

  ~Impl() { FcConfigDestroy(own); }

  // Once per run: the texts will not have the widths the screens were laid out with.
  void SayFallback(const std::string& face, bool inTable) {
    if (fallbackSaid) return;
    fallbackSaid = true;
    std::string what = face;
    if (inTable) {
      what.clear();
      for (const std::string& file : missing) what += (what.empty() ? "" : ", ") + file;
    }
    std::string line =
        inTable ? _("polices du jeu absentes : %s ; les textes sont écrits avec celles du système")
                : _("aucune police du jeu pour « %s » ; les textes sont écrits avec celle du "
                    "système");
    line.replace(line.find("%s"), 2, what);
    std::cerr << "tidewolf: " << line << std::endl;
  }
};

FaceLookup::FaceLookup(std::span<const FaceRow> table) : impl_(std::make_unique<Impl>(table)) {}

FaceLookup::~FaceLookup() = default;

FaceFile FaceLookup::Find(const std::string& face, FontStyle style) {
  Impl& f = *impl_;
  const auto named = std::find_if(f.table.begin(), f.table.end(),
                                  [&face](const FaceRow& r) { return r.face == face; });
  const FaceRow* row = named == f.table.end() ? nullptr : &*named;
  if (row) {
    const std::string path = PathOf(*row, row->Cut(style));
    FcPattern* pattern = StylePattern(FcPatternCreate(), style);
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(path.c_str()));
    FcDefaultSubstitute(pattern);
    FaceFile found = Match(f.own, pattern);
    FcPatternDestroy(pattern);
    if (found.path == path) return found;
  }
  f.SayFallback(face, row != nullptr);
  FcPattern* pattern =
      StylePattern(FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str())), style);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FaceFile found = Match(nullptr, pattern);
  FcPatternDestroy(pattern);
  return found;
}

void ReleaseFaceLookup() {
  FcFini();
}

}  // namespace tw::platform
