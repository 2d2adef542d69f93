// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/Catalogue.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tw::platform {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr size_t kHeaderSize = 28;
constexpr size_t kEntrySize = 8;  // length, then offset

// The header's words, by their place in the file.
enum HeaderWord : size_t {
  kMagicAt = 0,
  kRevisionAt = 4,
  kCountAt = 8,
  kOriginalsAt = 12,
  kTranslationsAt = 16,
  kHashSizeAt = 20,
  kHashAt = 24,
};

uint32_t ReadWord(const std::string& bytes, size_t at, bool bigEndian) {
  unsigned char b[4];
  std::memcpy(b, bytes.data() + at, 4);
  return bigEndian ? uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3]
                   : uint32_t{b[3]} << 24 | uint32_t{b[2]} << 16 | uint32_t{b[1]} << 8 | b[0];
}

// Whether `count` items of `size` bytes from `at` lie inside a file of `fileSize` bytes
// (all in 64 bits: 32-bit fields cannot overflow there).
bool Inside(uint64_t at, uint64_t count, uint64_t size, uint64_t fileSize) {
  return at <= fileSize && count * size <= fileSize - at;
}

// The string of the table entry at `entry`: its length bytes and the NUL after them inside
// the file; empty with `fault` set otherwise.
std::string_view CheckedString(const std::string& bytes, size_t entry, bool bigEndian,
                               bool& fault) {
  const uint64_t length = ReadWord(bytes, entry, bigEndian);
  const uint64_t offset = ReadWord(bytes, entry + 4, bigEndian);
  if (!Inside(offset, length + 1, 1, bytes.size()) || bytes[offset + length] != '\0') {
    fault = true;
    return {};
  }
  return std::string_view(bytes).substr(offset, length);
}

// The singular of an original: up to its first NUL (an entry with plural forms holds
// "singular\0plural").
std::string_view Singular(std::string_view original) {
  return original.substr(0, original.find('\0'));
}

std::string ReadFault(int error) {
  switch (error) {
    case ENOENT:
      return "fichier introuvable";
    case EACCES:
      return "accès au fichier refusé";
    case EINVAL:
      return "ce n'est pas un fichier ordinaire";
    case EFBIG:
      return "fichier de plus de " + std::to_string(kLargestCatalogue / kMiB) + " Mio";
    default:
      return std::strerror(error);
  }
}

}  // namespace

std::optional<Catalogue> Catalogue::FromBytes(std::string bytes, std::string& why) {
  const size_t size = bytes.size();
  if (size < kHeaderSize) {
    why = "trop court pour un catalogue";
    return std::nullopt;
  }
  bool bigEndian = false;
  if (ReadWord(bytes, kMagicAt, false) != kMagic) {
    bigEndian = true;
    if (ReadWord(bytes, kMagicAt, true) != kMagic) {
      why = "ce n'est pas un catalogue compilé";
      return std::nullopt;
    }
  }
  // Revision 1 only adds strings for other systems, which come after what we read.
  if (const uint32_t major = ReadWord(bytes, kRevisionAt, bigEndian) >> 16; major > 1) {
    why = "révision " + std::to_string(major) + " inconnue";
    return std::nullopt;
  }
  Table table;
  table.count = ReadWord(bytes, kCountAt, bigEndian);
  table.originals = ReadWord(bytes, kOriginalsAt, bigEndian);
  table.translations = ReadWord(bytes, kTranslationsAt, bigEndian);
  if (!Inside(table.originals, table.count, kEntrySize, size) ||
      !Inside(table.translations, table.count, kEntrySize, size)) {
    why = "table des textes hors du fichier";
    return std::nullopt;
  }
  // The hash table is not used for look-ups, but a catalogue that points outside itself is
  // damaged whatever else it holds.
  if (!Inside(ReadWord(bytes, kHashAt, bigEndian), ReadWord(bytes, kHashSizeAt, bigEndian), 4,
              size)) {
    why = "table de hachage hors du fichier";
    return std::nullopt;
  }
  std::string_view previous;
  for (size_t i = 0; i < table.count; ++i) {
    bool fault = false;
    const std::string_view original =
        Singular(CheckedString(bytes, table.originals + i * kEntrySize, bigEndian, fault));
    CheckedString(bytes, table.translations + i * kEntrySize, bigEndian, fault);
    if (fault) {
      why = "texte n° " + std::to_string(i) + " hors du fichier";
      return std::nullopt;
    }
    // Look-ups search the originals by halves: they must be in strictly rising order.
    if (i > 0 && !(previous < original)) {
      why = "textes d'origine dans le désordre (n° " + std::to_string(i) + ")";
      return std::nullopt;
    }
    previous = original;
  }
  return Catalogue(std::move(bytes), bigEndian, table);
}

uint32_t Catalogue::Word(size_t at) const {
  return ReadWord(bytes_, at, bigEndian_);
}

std::string_view Catalogue::String(size_t entry) const {
  return std::string_view(bytes_).substr(Word(entry + 4), Word(entry));
}

size_t Catalogue::Index(std::string_view original) const {
  size_t low = 0, high = table_.count;
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    const std::string_view here = Singular(String(table_.originals + middle * kEntrySize));
    if (here == original) return middle;
    if (here < original) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return table_.count;
}

const char* Catalogue::Find(std::string_view original) const {
  return FindForm(original, 0);
}

const char* Catalogue::FindForm(std::string_view singular, size_t form) const {
  const size_t index = Index(singular);
  if (index == table_.count) return nullptr;
  // The forms follow one another, each ending with its NUL; the last one's NUL is the one
  // checked after the string.
  std::string_view forms = String(table_.translations + index * kEntrySize);
  for (; form > 0; --form) {
    const size_t end = forms.find('\0');
    if (end == std::string_view::npos) return nullptr;
    forms.remove_prefix(end + 1);
  }
  return forms.data();
}

std::string_view Catalogue::Header() const {
  const char* header = Find("");
  return header ? header : "";
}

std::optional<Catalogue> ReadCatalogue(const std::string& path, std::string& why) {
  FileRead read = ReadRegularFile(path, kLargestCatalogue);
  if (read.error != 0) {
    why = ReadFault(read.error);
    return std::nullopt;
  }
  return Catalogue::FromBytes(std::move(read.bytes), why);
}

}  // namespace tw::platform
