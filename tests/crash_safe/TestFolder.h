// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh folder of the system's temporary one, removed at the end of the test; its name is in
// more than one script, as a player's folder may be.

#include <filesystem>
#include <random>
#include <string>

#include "platform/files/Utf8Path.h"

namespace tw::crashsafe {

class TestFolder {
 public:
  TestFolder() {
    std::random_device random;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      const auto folder =
          temporary / platform::PathOf("tidewolf-saves Ω " + std::to_string(random()));
      if (std::filesystem::create_directory(folder)) path_ = folder;
    }
  }
  ~TestFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The file `name` in the folder, as the game's UTF-8 text.
  std::string File(const std::string& name) const { return platform::Utf8Of(path_ / name); }

 private:
  std::filesystem::path path_;
};

}  // namespace tw::crashsafe
