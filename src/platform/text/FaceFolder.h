// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a back end without fontconfig (the page, Windows) finds the files of the faces'
// table: TableLookup.cpp draws each face with its row's file in that folder.

#include <string>

#include "platform/text/FaceTable.h"

namespace tw::platform {

// The folder of `row`'s files, without a trailing separator.
std::string FaceFolder(const FaceRow& row);

}  // namespace tw::platform
