// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop icon in every size the hicolor theme asks for, and as a scalable picture.
#include <cairo.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "icon.h"

namespace tw::assetgen::test {
namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& name) {
  // The process's own: another run of the suite may be running.
  const fs::path dir =
      fs::temp_directory_path() / ("tidewolf-icons-" + std::to_string(getpid()) + "-" + name);
  fs::remove_all(dir);
  return dir;
}

std::uint8_t alphaAt(cairo_surface_t* png, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  return static_cast<std::uint8_t>(
      *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) >> 24);
}

// Each size is a tile of its own size: opaque water in the middle, the rounded corners clear
// (at most the edge of the rim's antialiasing at the smallest sizes).
TEST(Icons, EveryThemeSizeIsARoundedTileOfThatSize) {
  const fs::path dir = freshFolder("png");
  writeIcons(dir.string());
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const fs::path file = dir / name / "apps/tidewolf.png";
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
    EXPECT_EQ(cairo_image_surface_get_width(png), size) << name;
    EXPECT_EQ(cairo_image_surface_get_height(png), size) << name;
    cairo_surface_flush(png);
    EXPECT_EQ(alphaAt(png, size / 2, size / 2), 255) << name;
    EXPECT_LT(alphaAt(png, 0, 0), 32) << name;
    EXPECT_LT(alphaAt(png, size - 1, size - 1), 32) << name;
    cairo_surface_destroy(png);
  }
  fs::remove_all(dir);
}

TEST(Icons, ScalableIconIsAWholeSvgDrawing) {
  const fs::path dir = freshFolder("svg");
  writeIcons(dir.string());
  std::ifstream in(dir / "scalable/apps/tidewolf.svg");
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("width=\"256px\""), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
  EXPECT_NE(svg.find("<path"), std::string::npos);
  EXPECT_NE(svg.find("linearGradient"), std::string::npos);  // the water
  EXPECT_NE(svg.find("</svg>"), std::string::npos);          // finished, not cut
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tw::assetgen::test
