// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text of "key=value" lines that people edit by hand, changed the way they would change it:
// a key's line is rewritten where it stands, and every other line (comments, blank lines, keys
// this build does not know) stays as it was, in its place, with its own line end.

#include <string>
#include <string_view>
#include <vector>

namespace tw::persist {

struct KeyValue {
  std::string_view key, value;  // blanks around each trimmed
};

class KeyValueLines {
 public:
  explicit KeyValueLines(std::string_view text);

  // The "key=value" lines in file order; a comment ('#'), a blank line or a line without '='
  // is none.
  std::vector<KeyValue> Entries() const;
  // Rewrites the last line of `key` as "key=value" (where a reader that lets the last line win
  // looks), else adds the line at the end.
  void Set(std::string_view key, std::string_view value);
  std::string Text() const;

 private:
  // Each line with its own end ("\n", "\r\n", or none for an unfinished last line).
  std::vector<std::string> lines_;
};

}  // namespace tw::persist
