// SPDX-License-Identifier: GPL-3.0-or-later
#include "mp3_encoder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <stdexcept>
#include <string>

extern char** environ;

namespace tw::assetgen {

void encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3) {
  std::string in = wav.string(), out = mp3.string();
  std::string program = "lame", quiet = "--quiet", bitrate = "-b", kbps = "160",
              noTag = "--noreplaygain";
  // Without tag options lame writes no ID3 tag, so the bytes depend on the samples alone;
  // replay-gain analysis is skipped because no player of ours reads it.
  std::array<char*, 8> argv{program.data(), quiet.data(), noTag.data(), bitrate.data(),
                            kbps.data(),    in.data(),    out.data(),   nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "lame", nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot run lame to encode " + out + " (is lame installed?)");
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("lame failed to encode " + out);
  }
}

}  // namespace tw::assetgen
