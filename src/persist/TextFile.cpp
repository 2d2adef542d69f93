// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/TextFile.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <utility>

#include "persist/FileReplace.h"
#include "platform/Errors.h"
#include "platform/files/RegularFile.h"
#include "platform/text/Translate.h"

namespace tw::persist {

namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// There is no four-byte form because FromWindows1252, the caller, passes at most 0x2122. For
// example 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

constexpr size_t kQuotedCharacters = 100;
// The game's own files are about 2 KB; anything this large is not one of them.
constexpr size_t kLargestTextFile = 4 * platform::kMiB;

// The code point of the UTF-8 sequence at `at`, and its length. A byte that does not start a
// whole, shortest-form sequence (a Latin-1 text set from a script, a cut name) stands alone as
// a character beyond the code page, so the letters after it are kept.
std::pair<char32_t, size_t> DecodeUtf8(std::string_view utf8, size_t at) {
  // One past the last Unicode code point. It equals no entry of kHighControls, so ToWindows1252
  // turns it into '?'.
  constexpr char32_t kBeyondCodePage = 0x110000;
  // The smallest code point that needs each length, indexed by the length; entries 0 and 1 are not
  // reached, as those cases return earlier.
  constexpr std::array<char32_t, 5> kShortest = {0, 0, 0x80, 0x800, 0x10000};
  const unsigned char lead = utf8[at];
  if (lead < 0x80) return {lead, 1};
  // A continuation byte (0x80..0xBF) or a lead of 0xF8 and above gets length 0, which marks it as
  // unable to start a sequence.
  const size_t length = lead >= 0xF8   ? 0
                        : lead >= 0xF0 ? 4
                        : lead >= 0xE0 ? 3
                        : lead >= 0xC0 ? 2
                                       : 0;
  // Checked before the loop below, which would otherwise read past the end of a text cut inside a
  // character.
  if (length == 0 || at + length > utf8.size()) return {kBeyondCodePage, 1};
  // Keeps the payload bits of the lead byte: the mask is 0x1F for length 2, 0x0F for 3 and 0x07
  // for 4.
  char32_t c = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = utf8[at + k];
    // Only the lead byte is consumed, so the byte that broke the sequence, perhaps a plain letter,
    // is decoded by itself next.
    if ((next & 0xC0) != 0x80) return {kBeyondCodePage, 1};
    c = (c << 6) | (next & 0x3F);
  }
  // Refuses overlong forms: C0 AF would decode to 0x2F, below the 0x80 that two bytes require.
  if (c < kShortest[length]) return {kBeyondCodePage, 1};
  return {c, length};
}

}  // namespace

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) {
    char32_t c = b;
    // An undefined byte keeps its own value as code point, so ToWindows1252 can restore the same
    // byte when the file is written back.
    if (b >= 0x80 && b < 0xA0) c = kHighControls[b - 0x80] ? kHighControls[b - 0x80] : b;
    AppendUtf8(out, c);
  }
  return out;
}

std::string ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto [c, length] = DecodeUtf8(utf8, i);
    i += length;
    // In these ranges the code point and the Windows-1252 byte are the same number; the others
    // need the table search below.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    char mapped = '?';
    for (size_t k = 0; k < kHighControls.size(); ++k) {
      // The table is searched backwards, from code point to index: 0x20AC is found at 0 and gives
      // byte 0x80.
      if (kHighControls[k] == c && c != 0) mapped = static_cast<char>(0x80 + k);
    }
    // Bytes 0x80..0x9F that the code page leaves undefined were read as themselves.
    if (c >= 0x80 && c < 0xA0 && kHighControls[c - 0x80] == 0) mapped = static_cast<char>(c);
    out += mapped;
  }
  return out;
}

namespace {

std::vector<std::string> LinesRead(const std::string& path, const platform::FileRead& file) {
  if (file.error == EFBIG) {
    throw EInOutError(_("Fichier trop volumineux : ") + ShownInBox(path), EFBIG);
  }
  if (file.error != 0) throw FileError(file.error, path);
  const std::string& bytes = file.bytes;
  // CR LF, LF alone and CR alone each end a line: the files may have been edited anywhere.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    // A last line without a line end is still kept, while a line end closing the file adds no
    // empty line after it.
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(FromWindows1252(std::string_view(bytes).substr(start, end - start)));
    start = end + 1;
    // Steps over the LF of a CR LF pair, which would otherwise count as an empty line. In "a\r\nb"
    // the start goes from 2 to 3, on the 'b'.
    if (end < bytes.size() && bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') {
      ++start;
    }
  }
  return lines;
}

}  // namespace

std::vector<std::string> ReadLines(const std::string& path) {
  return LinesRead(path, platform::ReadRegularFile(path, kLargestTextFile));
}

std::optional<std::vector<std::string>> ReadLinesIfChanged(
    const std::string& path, std::optional<platform::FileStamp>& stamp) {
  const platform::StampedRead file =
      platform::ReadRegularFileIfChanged(path, kLargestTextFile, stamp);
  // Stored before LinesRead can throw, so the caller's stamp is replaced on a failed read too and
  // does not keep vouching for older lines.
  stamp = file.stamp;
  if (file.unchanged) return std::nullopt;
  return LinesRead(path, file);
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += ToWindows1252(line);
    bytes += "\r\n";
  }
  // The whole content is built first and handed over in one call, so no partly converted list
  // reaches the file.
  ReplaceFile(path, bytes);
}

std::string ShownInBox(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    // Where char is signed, the bytes of accented letters are negative and would pass the test
    // below 0x20; the cast keeps them from becoming '?'.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '?';
  }
  return shown;
}

// std::from_chars takes a minus sign but neither blanks nor a plus, so both are removed by hand
// before it runs.
std::optional<int> TryStrToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string_view digits = text.substr(i);
  const bool plus = !digits.empty() && digits[0] == '+';
  if (plus) digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must use up the text: "12 " and "12a" fail on the end pointer, 2147483648 on the
  // range error, and "+-5" on the sign test.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      (plus && digits[0] == '-')) {
    return std::nullopt;
  }
  return value;
}

std::string_view Utf8Prefix(std::string_view text, size_t characters) {
  size_t counted = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // The cut falls on the first byte of the character after the limit. For "éa" and 1, the 'a' at
    // byte 2 counts as the second, so both bytes of "é" are kept.
    if (++counted > characters) return text.substr(0, i);
  }
  return text;
}

int StrToInt(std::string_view text) {
  if (const auto value = TryStrToInt(text)) return *value;
  std::string quoted(Utf8Prefix(text, kQuotedCharacters));
  if (quoted.size() < text.size()) quoted += "…";
  std::string message = _("'%s' n'est pas une valeur entière correcte");
  // A translated message that lacks the placeholder is shown as it is, without the quoted text.
  if (const size_t at = message.find("%s"); at != std::string::npos) {
    message.replace(at, 2, ShownInBox(quoted));
  }
  throw EConvertError(message);
}

std::string FillIn(std::string pattern, std::initializer_list<std::string_view> parts) {
  size_t from = 0;
  for (const std::string_view part : parts) {
    const size_t at = pattern.find("%s", from);
    if (at == std::string::npos) break;
    pattern.replace(at, 2, part);
    // The search resumes after the inserted text, so a "%s" inside a path or an error message is
    // not taken for the next placeholder.
    from = at + part.size();
  }
  return pattern;
}

EConvertError InFile(const EConvertError& error, std::string_view path, size_t line) {
  // The inner error's message is inserted as it stands because StrToInt already cleaned the text
  // it quotes; the path is cleaned here.
  return EConvertError(
      FillIn(_("%s : %s, ligne %s"), {error.what(), ShownInBox(path), std::to_string(line)}));
}

}  // namespace tw::persist
