#include "PngStripWriter.h"

#include <png.h>

#include <utility>

// libpng reports through these; an error leaves by longjmp to the call that
// set its jump buffer, which no C++ object with a destructor lies between.
struct PngCallbacks {
  static void Write(png_structp png, png_bytep data, png_size_t size) {
    auto* writer = static_cast<PngStripWriter*>(png_get_io_ptr(png));
    // A failed write is remembered rather than thrown through libpng.
    if (!writer->sinkFailed_ && !writer->sink_(data, size)) writer->sinkFailed_ = true;
  }
  static void Flush(png_structp) {}
  static void Error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void Warning(png_structp, png_const_charp) {}
};

PngStripWriter::PngStripWriter(Sink sink, int width, int height)
    : sink_(std::move(sink)), width_(width), height_(height) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &PngCallbacks::Error,
                                            &PngCallbacks::Warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  png_ = png;
  info_ = info;
  if (!png || !info) failed_ = true;
}

PngStripWriter::~PngStripWriter() {
  png_structp png = static_cast<png_structp>(png_);
  png_infop info = static_cast<png_infop>(info_);
  if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
}

bool PngStripWriter::Start() {
  png_structp png = static_cast<png_structp>(png_);
  png_infop info = static_cast<png_infop>(info_);
  if (setjmp(png_jmpbuf(png))) {
    failed_ = true;
    return false;
  }
  png_set_write_fn(png, this, &PngCallbacks::Write, &PngCallbacks::Flush);
  png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // A plot is mostly white: the row filter that predicts from the left does
  // best on its flat runs and costs a fraction of trying every filter.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, 6);
  png_write_info(png, info);
  started_ = true;
  return true;
}

bool PngStripWriter::WriteRows(const unsigned char* rgb, int rows) {
  if (failed_ || width_ <= 0 || height_ <= 0) return false;
  if (!started_ && !Start()) return false;
  if (rows < 0 || rows > height_ - rowsWritten_) {
    failed_ = true;
    return false;
  }
  png_structp png = static_cast<png_structp>(png_);
  if (setjmp(png_jmpbuf(png))) {
    failed_ = true;
    return false;
  }
  const size_t stride = static_cast<size_t>(width_) * 3;
  for (int row = 0; row < rows; ++row)
    png_write_row(png, const_cast<png_bytep>(rgb + stride * row));
  rowsWritten_ += rows;
  return !sinkFailed_;
}

bool PngStripWriter::Finish() {
  if (failed_ || !started_ || rowsWritten_ != height_) return false;
  png_structp png = static_cast<png_structp>(png_);
  png_infop info = static_cast<png_infop>(info_);
  if (setjmp(png_jmpbuf(png))) {
    failed_ = true;
    return false;
  }
  png_write_end(png, info);
  return !sinkFailed_;
}
