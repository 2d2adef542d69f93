// SPDX-License-Identifier: GPL-3.0-or-later
// A translation catalogue as the game reads it at start-up: any bytes are refused with a
// reason or read, the file and the bytes give the same answer, and every look-up of a read
// catalogue (by the texts the input itself holds, so real entries are found) gives a text
// that ends inside the catalogue.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "Require.h"
#include "ScratchFile.h"
#include "platform/text/Catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using tw::platform::Catalogue;
  static const tw::fuzz::ScratchFile scratch("tidewolf.mo");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto catalogue = Catalogue::FromBytes(bytes, why);
  tw::fuzz::Require(catalogue.has_value() == why.empty(), "a refusal always says why");

  scratch.Write(data, size);
  std::string whyFromFile;
  const auto fromFile = tw::platform::ReadCatalogue(scratch.Path(), whyFromFile);
  tw::fuzz::Require(fromFile.has_value() == catalogue.has_value() && whyFromFile == why,
                    "the file is read as its bytes are");
  if (!catalogue) return 0;

  tw::fuzz::Require(catalogue->Header().size() < size || size == 0, "the header is inside");
  std::string_view rest(bytes);
  for (int pieces = 0; pieces < 64 && !rest.empty(); ++pieces) {
    const std::string key(rest.substr(0, rest.find('\0')));
    rest.remove_prefix(std::min(rest.size(), key.size() + 1));
    for (size_t form = 0; form < 3; ++form) {
      if (const char* text = catalogue->FindForm(key, form)) {
        tw::fuzz::Require(std::strlen(text) < size, "a translation ends inside the catalogue");
      }
    }
  }
  return 0;
}
