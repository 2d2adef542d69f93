// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot.h"

#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tw::sim {

namespace {

// Cairo's sink for the PNG's bytes: the open file.
cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length) {
  const int fd = *static_cast<int*>(closure);
  while (length > 0) {
    const ssize_t n = ::write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
    data += n;
    length -= static_cast<unsigned int>(n);
  }
  return CAIRO_STATUS_SUCCESS;
}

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

}  // namespace

std::string WritePng(const std::string& path, const platform::Surface& frame,
                     const platform::PaletteEntries& colors) {
  if (frame.width <= 0 || frame.height <= 0) return "no frame was shown";
  cairo_surface_t* image =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, frame.width, frame.height);
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < frame.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    const uint8_t* from = frame.Row(y);
    for (int x = 0; x < frame.width; ++x) {
      const auto& c = colors[from[x]];
      row[x] = (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
    }
  }
  cairo_surface_mark_dirty(image);
  std::string why;
  int fd = OpenRegularForWriting(path, why);
  if (fd >= 0) {
    if (cairo_surface_write_to_png_stream(image, WriteToFile, &fd) != CAIRO_STATUS_SUCCESS) {
      why = "write error";
    }
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
  }
  cairo_surface_destroy(image);
  return why;
}

}  // namespace tw::sim
