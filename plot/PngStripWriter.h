// A PNG file written row by row through libpng, so that a picture far larger
// than memory can hold is written from strips drawn one after another.
#pragma once

#include <cstddef>
#include <functional>

// The largest side of a PNG picture that libpng writes and common readers
// open without being told to accept more.
constexpr int kMaxPngSide = 1000000;

class PngStripWriter {
 public:
  // Bytes of the file as they are made; false when they could not be
  // written, which fails the whole picture.
  using Sink = std::function<bool(const unsigned char* data, size_t size)>;

  // A picture of width x height RGB pixels, 8 bits a channel.
  PngStripWriter(Sink sink, int width, int height);
  ~PngStripWriter();
  PngStripWriter(const PngStripWriter&) = delete;
  PngStripWriter& operator=(const PngStripWriter&) = delete;

  // Writes rows of width x 3 bytes each, top row first; the header goes
  // before the first. False once anything failed.
  bool WriteRows(const unsigned char* rgb, int rows);
  // Ends the file after the last row; false when it is not whole (rows
  // missing, or any write failed).
  bool Finish();

 private:
  bool Start();

  Sink sink_;
  int width_;
  int height_;
  int rowsWritten_ = 0;
  bool started_ = false;
  bool failed_ = false;
  bool sinkFailed_ = false;
  void* png_ = nullptr;
  void* info_ = nullptr;

  friend struct PngCallbacks;
};
