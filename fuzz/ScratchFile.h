// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loaders under fuzzing read paths, so each input goes through a file of its own: a private
// folder under the temporary folder (TMPDIR), removed when the target's process ends.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tw::fuzz {

class ScratchFile {
 public:
  // `name` is the file's name inside the private folder (the saving code writes beside it).
  explicit ScratchFile(const std::string& name);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& Path() const { return path_; }
  // Replaces the file's content with the input bytes.
  void Write(const uint8_t* data, size_t size) const;

 private:
  std::filesystem::path folder_;
  std::string path_;
};

}  // namespace tw::fuzz
