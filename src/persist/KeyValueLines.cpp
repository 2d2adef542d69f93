// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/KeyValueLines.h"

#include <optional>

namespace tw::persist {

namespace {

// Splits a text into lines that keep their own ends, so Text gives back the input byte for byte
// until Set changes something. Entries and Set both judge a line through entryOf, so Set can find
// just the keys that Entries lists. The pairs from Entries are views into the stored lines: use
// them before the next Set, and while the object lives.
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::optional<KeyValue> entryOf(std::string_view line) {
  line = trim(line);
  if (line.empty() || line.front() == '#') return std::nullopt;
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  // Only the first '=' splits, so "a = b=c" gives key "a" and value "b=c".
  return KeyValue{trim(line.substr(0, equals)), trim(line.substr(equals + 1))};
}

// The result views a literal, not `line`, so it stays valid while that line is rewritten.
std::string_view lineEnd(std::string_view line) {
  if (line.ends_with("\r\n")) return "\r\n";
  if (line.ends_with('\n')) return "\n";
  return "";
}

}  // namespace

KeyValueLines::KeyValueLines(std::string_view text) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    const size_t length = end == std::string_view::npos ? text.size() : end + 1;
    lines_.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
}

std::vector<KeyValue> KeyValueLines::Entries() const {
  std::vector<KeyValue> entries;
  for (const std::string& line : lines_) {
    if (const auto entry = entryOf(line)) entries.push_back(*entry);
  }
  return entries;
}

void KeyValueLines::Set(std::string_view key, std::string_view value) {
  const std::string written = std::string(key) + "=" + std::string(value);
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    const auto entry = entryOf(*line);
    if (!entry || entry->key != key) continue;
    *line = written + std::string(lineEnd(*line));
    return;
  }
  // A new line ends as the file's first line does, so a CR LF file stays CR LF.
  const std::string_view end = lines_.empty() || lineEnd(lines_.front()).empty()
                                   ? std::string_view("\n")
                                   : lineEnd(lines_.front());
  // An unfinished last line is ended first, or the new entry would run on from it: "a=1" becomes
  // "a=1\nb=2\n".
  if (!lines_.empty() && lineEnd(lines_.back()).empty()) lines_.back() += end;
  lines_.push_back(written + std::string(end));
}

std::string KeyValueLines::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line;
  return text;
}

}  // namespace tw::persist
