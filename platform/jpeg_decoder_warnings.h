#pragma once

namespace pellamy {

// Listens, while it lives, to what Qt's JPEG decoder reports on this
// thread. The decoder goes on past lost picture data, painting the rest
// grey, and says so only in a warning; those warnings are caught here
// rather than printed.
class JpegDecoderWarnings {
 public:
  JpegDecoderWarnings();
  ~JpegDecoderWarnings();
  JpegDecoderWarnings(const JpegDecoderWarnings&) = delete;
  JpegDecoderWarnings& operator=(const JpegDecoderWarnings&) = delete;

  // Whether a warning so far said that picture data was lost: a bad code,
  // data that ends early, scans out of order, or picture data that did not
  // fit its frame. A few stray bytes before a marker, which some cameras
  // write, lose nothing.
  bool PictureDataLost() const { return lost_; }

  // Called for each warning.
  void Note(const char* message);

 private:
  bool lost_ = false;
};

}  // namespace pellamy
