// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files whose headers lie about their size: the loader refuses them before memory is
// taken for the picture they claim.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "TestGame.h"
#include "platform/Errors.h"
#include "platform/video/Bitmap.h"

namespace tw::platform {
namespace {

void Put(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A BMP file: the 14-byte file header, a 40-byte info header (or the 12-byte core header
// when `core`), a grey colour table for 8 bits or fewer, then `pixels` as given.
std::string Bmp(int32_t width, int32_t height, int bits, uint32_t compression,
                const std::string& pixels, bool core = false) {
  const int colours = bits <= 8 ? 1 << bits : 0;
  const int tableEntry = core ? 3 : 4;
  const uint32_t offset = 14 + (core ? 12 : 40) + colours * tableEntry;
  std::string bytes = "BM";
  Put(bytes, offset + static_cast<uint32_t>(pixels.size()), 4);
  Put(bytes, 0, 4);
  Put(bytes, offset, 4);
  if (core) {
    Put(bytes, 12, 4);
    Put(bytes, static_cast<uint32_t>(width), 2);
    Put(bytes, static_cast<uint32_t>(height), 2);
    Put(bytes, 1, 2);
    Put(bytes, bits, 2);
  } else {
    for (uint32_t field : {40u, static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) {
      Put(bytes, field, 4);
    }
    Put(bytes, 1, 2);
    Put(bytes, bits, 2);
    for (uint32_t field : {compression, static_cast<uint32_t>(pixels.size()), 2835u, 2835u,
                           static_cast<uint32_t>(colours), 0u}) {
      Put(bytes, field, 4);
    }
  }
  for (int i = 0; i < colours; ++i) Put(bytes, (i * 255 / (colours - 1)) * 0x010101u, tableEntry);
  return bytes + pixels;
}

// Loads the file in a child process and reports whether it loaded and how far the child's
// peak memory rose meanwhile, so a loader that takes gigabytes shows without harming the test.
struct Outcome {
  bool loaded;
  long extraKilobytes;
};

Outcome LoadInChild(const std::string& path) {
  int channel[2];
  if (::pipe(channel) != 0) return {false, -1};
  const pid_t pid = ::fork();
  if (pid == 0) {
    rusage before{}, after{};
    ::getrusage(RUSAGE_SELF, &before);
    Outcome outcome{true, 0};
    try {
      PaletteEntries grey{};
      LoadBitmapSurface(path, grey);
    } catch (const EInOutError&) {
      outcome.loaded = false;
    }
    ::getrusage(RUSAGE_SELF, &after);
    outcome.extraKilobytes = after.ru_maxrss - before.ru_maxrss;
    const bool sent = ::write(channel[1], &outcome, sizeof outcome) == sizeof outcome;
    ::_exit(sent ? 0 : 1);
  }
  Outcome outcome{false, -1};
  const bool received = ::read(channel[0], &outcome, sizeof outcome) == sizeof outcome;
  ::close(channel[0]);
  ::close(channel[1]);
  ::waitpid(pid, nullptr, 0);
  return received ? outcome : Outcome{false, -1};
}

TEST(BitmapHeader, SizesTheFileCannotHoldAreRefusedWithoutTakingTheirMemory) {
  constexpr long kMostExtraKilobytes = 64 * 1024;
  const std::string endOfRle8Picture("\x00\x01", 2);
  const struct {
    const char* what;
    std::string bytes;
    bool loads;
  } cases[] = {
      {"a whole 3 x 2 picture", Bmp(3, 2, 8, 0, std::string(8, '\x01')), true},
      {"a whole top-down picture", Bmp(3, -2, 8, 0, std::string(8, '\x02')), true},
      {"an RLE8 picture of the largest size", Bmp(2048, 2048, 8, 1, endOfRle8Picture), true},
      {"the heaviest picture: 32-bit, 2048 x 2048",
       Bmp(2048, 2048, 32, 0, std::string(size_t{2048} * 2048 * 4, '\x40')), true},
      {"RLE8, one row more than the largest size", Bmp(2048, 2049, 8, 1, endOfRle8Picture), false},
      {"24-bit, 2 x 369098754, 16 bytes of pixels",
       Bmp(2, 369098754, 24, 0, std::string(16, '\x7F')), false},
      {"8-bit, 60000 x 60000, a row of pixels", Bmp(60000, 60000, 8, 0, std::string(60000, 'x')),
       false},
      {"RLE8 stating 30000 x 30000", Bmp(30000, 30000, 8, 1, endOfRle8Picture), false},
      {"core header, 65535 x 65535", Bmp(65535, 65535, 8, 0, "abcd", true), false},
      {"32-bit, top-down, the lowest height", Bmp(4, INT32_MIN, 32, 0, "abcd"), false},
  };
  for (const auto& c : cases) {
    test::TempFolder folder;
    const std::string path = folder.File("picture.bmp");
    std::ofstream(path, std::ios::binary) << c.bytes;
    const Outcome outcome = LoadInChild(path);
    EXPECT_EQ(outcome.loaded, c.loads) << c.what;
    EXPECT_GE(outcome.extraKilobytes, 0) << c.what << ": the child did not report";
    EXPECT_LT(outcome.extraKilobytes, kMostExtraKilobytes) << c.what;
  }
}

}  // namespace
}  // namespace tw::platform
