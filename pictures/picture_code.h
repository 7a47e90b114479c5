#pragma once

#include <cassert>

#include "pictures/builtin_keys.h"

namespace pellamy {

// Names the current puzzle picture: one of the built-in pictures (by its
// index, 0-3), or the picture the player loaded from a file. Inside, a
// loaded picture is the index after the last built-in one, so a code is one
// small number.
class PictureCode {
 public:
  static constexpr PictureCode BuiltIn(int index) { return PictureCode(index); }
  static constexpr PictureCode Loaded() { return PictureCode(kBuiltInCount); }

  constexpr bool IsLoaded() const { return value_ == kBuiltInCount; }
  // The built-in picture's index; only for a built-in picture.
  constexpr int BuiltInIndex() const {
    assert(!IsLoaded());
    return value_;
  }

  friend constexpr bool operator==(PictureCode, PictureCode) = default;

 private:
  constexpr explicit PictureCode(int value) : value_(value) {}
  int value_;
};

}  // namespace pellamy
