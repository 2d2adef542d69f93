// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A compiled translation catalogue (gettext's .mo format), read by the game itself. The whole
// file is checked once, when it is read: its header, both tables, every string (each ends with
// its NUL inside the file) and the hash table lie inside the file, and the originals are in
// order. A look-up then never reads outside the bytes it holds, whatever the file was.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files/RegularFile.h"

namespace tw::platform {

// A catalogue larger than this is refused (ours is a few tens of KB).
constexpr size_t kLargestCatalogue = kMiB;

class Catalogue {
 public:
  // The catalogue held in `bytes`, or nullopt with `why` saying, in French, the first fault
  // found.
  static std::optional<Catalogue> FromBytes(std::string bytes, std::string& why);

  // The translation of `original`, or nullptr when the catalogue has none. For an entry with
  // plural forms, its first form.
  const char* Find(std::string_view original) const;

  // Form number `form` of the entry whose singular original is `singular`; nullptr when the
  // catalogue has no such entry or the entry has fewer forms.
  const char* FindForm(std::string_view singular, size_t form) const;

  // The catalogue's own description (the translation of the empty original), "" without one.
  std::string_view Header() const;

 private:
  struct Table {
    size_t count = 0, originals = 0, translations = 0;
  };
  Catalogue(std::string bytes, bool bigEndian, Table table)
      : bytes_(std::move(bytes)), bigEndian_(bigEndian), table_(table) {}

  uint32_t Word(size_t at) const;
  // The string described by the length and offset at `entry` (checked when read).
  std::string_view String(size_t entry) const;
  // The index of the entry whose singular original is `original`, or count when none.
  size_t Index(std::string_view original) const;

  std::string bytes_;
  bool bigEndian_ = false;
  Table table_;
};

// Reads the catalogue at `path` as a regular file of at most kLargestCatalogue bytes, opened
// without blocking; nullopt with `why` set (in French) when it cannot be used.
std::optional<Catalogue> ReadCatalogue(const std::string& path, std::string& why);

}  // namespace tw::platform
