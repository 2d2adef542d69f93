// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exceptions that reach the error box. Each carries the exact text the player reads.

#include <stdexcept>
#include <string>

namespace tw {

// A failed display call.
class EDirectX : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file input/output failure, with the run time's message.
class EInOutError : public std::runtime_error {
 public:
  EInOutError(const std::string& message, int errorCode)
      : std::runtime_error(message), code(errorCode) {}
  int code;
};

// A text that is not a decimal integer.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tw
