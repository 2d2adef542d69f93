// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScratchFile.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tw::fuzz {

// Creates a uniquely named folder under the temporary folder and keeps one file path inside it,
// which Write refills for each input. The destructor deletes the folder with whatever else was
// saved there.
ScratchFile::ScratchFile(const std::string& name) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tidewolf-fuzz-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern names the real folder only after this call.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder: " + pattern);
  folder_ = pattern;
  path_ = (folder_ / name).string();
}

ScratchFile::~ScratchFile() {
  // With an error_code, a failed removal is ignored instead of throwing from the destructor.
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
}

void ScratchFile::Write(const uint8_t* data, size_t size) const {
  std::FILE* file = std::fopen(path_.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path_);
  // An empty input may come with no buffer at all.
  const bool complete = size == 0 || std::fwrite(data, 1, size, file) == size;
  // fclose comes first in the test so that the file is closed even after a short write; it also
  // flushes, so a write error may appear only here.
  if (std::fclose(file) != 0 || !complete) throw std::runtime_error("cannot write " + path_);
}

}  // namespace tw::fuzz
