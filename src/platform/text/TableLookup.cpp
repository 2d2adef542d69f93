// SPDX-License-Identifier: GPL-3.0-or-later
// Without fontconfig, the game's faces are the table's files, where the back end keeps them
// (FaceFolder).
#include <algorithm>

#include "platform/text/FaceFolder.h"
#include "platform/text/FaceLookup.h"

namespace tw::platform {

struct FaceLookup::Impl {
  std::span<const FaceRow> table;
};

FaceLookup::FaceLookup(std::span<const FaceRow> table)
    : impl_(std::make_unique<Impl>(Impl{table})) {}

FaceLookup::~FaceLookup() = default;

// A face the table does not name is drawn with its first row, as fontconfig's default would.
FaceFile FaceLookup::Find(const std::string& face, FontStyle style) {
  const auto& table = impl_->table;
  if (table.empty()) return {};
  const auto named = std::find_if(table.begin(), table.end(),
                                  [&face](const FaceRow& r) { return r.face == face; });
  const FaceRow& row = named == table.end() ? table.front() : *named;
  const FaceCut& cut = row.Cut(style);
  return {FaceFolder(row) + "/" + std::string(cut.file), 0, cut.bold, cut.italic};
}

void ReleaseFaceLookup() {}

}  // namespace tw::platform
