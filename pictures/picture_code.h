#pragma once

namespace pellamy {

inline constexpr int kBuiltInCount = 4;

// Names the current puzzle picture: one of the built-in pictures (by its
// index, 0-3), or the picture the player loaded from a file. As a number,
// which is how the game has always counted them, a built-in picture is its
// index and a loaded picture is 4.
class PictureCode {
 public:
  static constexpr PictureCode BuiltIn(int index) { return PictureCode(index); }
  static constexpr PictureCode Loaded() { return PictureCode(kBuiltInCount); }

  constexpr bool IsLoaded() const { return value_ == kBuiltInCount; }
  // The built-in picture's index; only for a built-in picture.
  constexpr int BuiltInIndex() const { return value_; }
  constexpr int Number() const { return value_; }

  friend constexpr bool operator==(PictureCode, PictureCode) = default;

 private:
  constexpr explicit PictureCode(int value) : value_(value) {}
  int value_;
};

}  // namespace pellamy
