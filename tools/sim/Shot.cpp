// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <zlib.h>
#ifdef _WIN32
#include <io.h>

#include "platform/windows/Wide.h"
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

namespace tw::sim {

namespace {

void Put32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.append(type, 4);
  out += data;
  const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
  Put32(out, static_cast<uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

// The frame through its colours as a PNG of 8-bit RGB rows, each without a filter; empty when
// zlib runs out of memory.
std::string EncodePng(const platform::Surface& frame, const platform::PaletteEntries& colors) {
  std::string rows;
  rows.reserve(static_cast<size_t>(frame.height) * (1 + 3 * static_cast<size_t>(frame.width)));
  for (int y = 0; y < frame.height; ++y) {
    rows.push_back('\0');
    const uint8_t* from = frame.Row(y);
    for (int x = 0; x < frame.width; ++x) {
      const auto& c = colors[from[x]];
      rows.push_back(static_cast<char>(c.red));
      rows.push_back(static_cast<char>(c.green));
      rows.push_back(static_cast<char>(c.blue));
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    return {};
  }
  packed.resize(packedSize);
  std::string header;
  Put32(header, static_cast<uint32_t>(frame.width));
  Put32(header, static_cast<uint32_t>(frame.height));
  header +=
      std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  std::string png("\x89PNG\r\n\x1a\n", 8);
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", packed);
  Chunk(png, "IEND", {});
  return png;
}

#ifdef _WIN32
// Windows has no FIFOs or links to fear here: a device name or a folder is refused.
int OpenRegularForWriting(const std::string& path, std::string& why) {
  const int fd =
      ::_wopen(platform::windows::Widen(path).c_str(),
               _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  struct _stat64 info {};
  if (::_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) {
    why = "not a regular file";
    ::_close(fd);
    return -1;
  }
  return fd;
}

bool WriteAll(int fd, const std::string& bytes) {
  return ::_write(fd, bytes.data(), static_cast<unsigned>(bytes.size())) ==
         static_cast<int>(bytes.size());
}

int Close(int fd) {
  return ::_close(fd);
}
#else
// The file at `path` opened for writing when it is, or can be made, a regular file; -1 with
// `why` set otherwise. Nothing is truncated before its type is known.
int OpenRegularForWriting(const std::string& path, std::string& why) {
  const int fd = ::open(path.c_str(),
                        O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    // A FIFO nobody reads answers ENXIO, a link ELOOP.
    why = errno == ENXIO || errno == ELOOP ? "not a regular file" : std::strerror(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    why = "not a regular file";
  } else if (::ftruncate(fd, 0) != 0) {
    why = std::strerror(errno);
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

int Close(int fd) {
  return ::close(fd);
}
#endif

}  // namespace

std::string WritePng(const std::string& path, const platform::Surface& frame,
                     const platform::PaletteEntries& colors) {
  if (frame.width <= 0 || frame.height <= 0) return "no frame was shown";
  const std::string png = EncodePng(frame, colors);
  if (png.empty()) return std::strerror(ENOMEM);
  std::string why;
  const int fd = OpenRegularForWriting(path, why);
  if (fd >= 0) {
    if (!WriteAll(fd, png)) why = "write error";
    if (Close(fd) != 0 && why.empty()) why = std::strerror(errno);
  }
  return why;
}

}  // namespace tw::sim
