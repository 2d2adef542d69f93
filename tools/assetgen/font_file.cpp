// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_file.h"

#include <cairo-ft.h>
#include <freetype/ftmodapi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tw::assetgen {
namespace {

// FreeType's own allocator, given by hand: FT_Init_FreeType would also take settings from the
// environment (FREETYPE_PROPERTIES), and those change the hinted outlines.
void* allocate(FT_Memory, long size) {
  return std::malloc(static_cast<std::size_t>(size));
}
void release(FT_Memory, void* block) {
  std::free(block);
}
void* reallocate(FT_Memory, long, long size, void* block) {
  return std::realloc(block, static_cast<std::size_t>(size));
}
FT_MemoryRec_ heap{nullptr, allocate, release, reallocate};

// What a Cairo face drawn from a file holds until Cairo lets go of it.
struct OpenFile {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

void close(void* data) {
  auto* open = static_cast<OpenFile*>(data);
  if (open->face) FT_Done_Face(open->face);
  if (open->library) FT_Done_Library(open->library);
  delete open;
}

const cairo_user_data_key_t kOpenFile{};

std::string named(const FontFile& font) {
  return std::string(font.package.folder) + "/" + std::string(font.file) + " (package " +
         std::string(font.package.name) + ")";
}

// A face of its own for each use: Cairo keeps what it draws often, and nothing outlives it.
cairo_font_face_t* openFace(const FontFile& font) {
  auto* open = new OpenFile;
  const std::string path = std::string(font.package.folder) + "/" + std::string(font.file);
  FT_Error error = FT_New_Library(&heap, &open->library);
  if (!error) {
    FT_Add_Default_Modules(open->library);
    error = FT_New_Face(open->library, path.c_str(), 0, &open->face);
  }
  if (error) {
    close(open);
    if (error == FT_Err_Out_Of_Memory)
      throw std::runtime_error("memory ran out reading " + named(font));
    if (error == FT_Err_Cannot_Open_Resource)
      throw std::runtime_error("missing font file " + named(font));
    throw std::runtime_error("unreadable font file " + named(font) + ": FreeType error " +
                             std::to_string(error));
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(open->face, 0);
  if (cairo_font_face_set_user_data(face, &kOpenFile, open, close) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    close(open);
    throw std::runtime_error("memory ran out reading " + named(font));
  }
  return face;
}

}  // namespace

void useFont(cairo_t* cr, const FontFile& font, double size) {
  cairo_font_face_t* face = openFace(font);
  cairo_set_font_face(cr, face);
  cairo_font_face_destroy(face);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace tw::assetgen
