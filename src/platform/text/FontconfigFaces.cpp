// SPDX-License-Identifier: GPL-3.0-or-later
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <new>
#include <vector>

#include "platform/text/FaceLookup.h"
#include "platform/text/Translate.h"

namespace tw::platform {

namespace {

std::string PathOf(const FaceRow& row, const FaceCut& cut) {
  return std::string(row.folder) + "/" + std::string(cut.file);
}

// fontconfig answers a shortage of memory with a null result or a false one, never with an
// error of its own: each is turned into the shortage it is, so that the player reads that
// memory ran out and never that a font is missing, and no null goes on to the next call.
template <typename T>
T* Had(T* result) {
  if (!result) throw std::bad_alloc();
  return result;
}

void Had(FcBool done) {
  if (!done) throw std::bad_alloc();
}

struct PatternRelease {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

// fontconfig's best match for the pattern in `config` (nullptr: the machine's own).
FaceFile Match(FcConfig* config, FcPattern* pattern) {
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(config, pattern, &result));
  FaceFile found;
  // Null without "no match": the match was found and could not be copied out.
  if (!match && result != FcResultNoMatch) throw std::bad_alloc();
  if (!match) return found;
  FcChar8* path = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch) {
    found.path = reinterpret_cast<const char*>(path);
  }
  int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.index);
  found.bold = weight >= FC_WEIGHT_DEMIBOLD;
  found.italic = slant != FC_SLANT_ROMAN;
  return found;
}

Pattern StylePattern(FcPattern* made, FontStyle style) {
  Pattern pattern(Had(made));
  Had(FcPatternAddInteger(pattern.get(), FC_WEIGHT,
                          style != FontStyle::Regular ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR));
  Had(FcPatternAddInteger(pattern.get(), FC_SLANT,
                          style == FontStyle::BoldItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN));
  return pattern;
}

struct ConfigRelease {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

}  // namespace

struct FaceLookup::Impl {
  std::span<const FaceRow> table;
  // The table's files and nothing else: whatever else the machine holds never draws a face
  // the table names.
  std::unique_ptr<FcConfig, ConfigRelease> own{Had(FcConfigCreate())};
  std::vector<std::string> missing;  // the table's files that are not there, with their packages
  bool fallbackSaid = false;

  explicit Impl(std::span<const FaceRow> faces) : table(faces) {
    for (const FaceRow& row : table) {
      for (const FaceCut* cut : {&row.regular, &row.bold, &row.boldItalic}) {
        const std::string path = PathOf(row, *cut);
        const std::string named = path + " (" + std::string(row.package) + ")";
        if (std::find(missing.begin(), missing.end(), named) != missing.end()) continue;
        if (FcConfigAppFontAddFile(own.get(), reinterpret_cast<const FcChar8*>(path.c_str()))) {
          continue;
        }
        // A file that is there and still could not be added: fontconfig ran out of memory
        // (the table's files are the packages' own fonts), and the half-built configuration is
        // not used.
        if (::access(path.c_str(), R_OK) == 0) throw std::bad_alloc();
        missing.push_back(named);
      }
    }
  }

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
    const Pattern pattern = StylePattern(FcPatternCreate(), style);
    Had(FcPatternAddString(pattern.get(), FC_FILE, reinterpret_cast<const FcChar8*>(path.c_str())));
    FcDefaultSubstitute(pattern.get());
    FaceFile found = Match(f.own.get(), pattern.get());
    if (found.path == path) return found;
    // The file is in the configuration, which holds nothing else: only a shortage keeps
    // fontconfig from giving it back.
    const std::string listed = path + " (" + std::string(row->package) + ")";
    if (std::find(f.missing.begin(), f.missing.end(), listed) == f.missing.end()) {
      throw std::bad_alloc();
    }
  }
  f.SayFallback(face, row != nullptr);
  // The game's face names are plain family names: only a shortage keeps them from parsing.
  const Pattern pattern =
      StylePattern(FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str())), style);
  Had(FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern));
  FcDefaultSubstitute(pattern.get());
  return Match(nullptr, pattern.get());
}

void ReleaseFaceLookup() {
  FcFini();
}

}  // namespace tw::platform
