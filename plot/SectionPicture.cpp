/*
 * Checks whether a cross section fits one PNG file and writes it in bands. Each band of rows is
 * drawn piece by piece into one small bitmap, copied into a full-width row buffer and handed to
 * the strip writer before the next band is drawn. Memory stays at one band and one piece whatever
 * the section's size. The result is true only when the whole picture was written and the file
 * replaced.
 */
#include "SectionPicture.h"

#include <wx/bitmap.h>
#include <wx/file.h>
#include <wx/image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "CrossSectionModel.h"
#include "PlotFunctions.h"
#include "PngStripWriter.h"
#include "ProgressSink.h"
#include "function.h"

namespace {

// More rows than this a band never has: a taller one would only cost the
// memory of its pieces.
const int kMostBandRows = 512;

}  // namespace

wxString SectionPngRefusal(const wxSize& size) {
  if (size.x <= kMaxPngSide && size.y <= kMaxPngSide) return wxString();
  return wxString::Format(
             "The cross section is too large for one PNG picture: %d x %d pixels, "
             "while a PNG picture can be at most %d pixels wide and high. ",
             size.x, size.y, kMaxPngSide) +
         TooLargeAdvice(size.x, size.y, kMaxPngSide, "Plot fewer wells or narrower tracks.");
}

bool WriteSectionPng(CrossSectionModel& model, const wxString& path, ProgressSink& progress,
                     const SectionStrips& strips) {
  const wxSize size = model.SectionSize();
  if (size.x <= 0 || size.y <= 0 || !SectionPngRefusal(size).empty()) return false;
  const size_t rowBytes = static_cast<size_t>(size.x) * 3;
  // The band holds as many rows as fit its byte budget, at least 1 and at most kMostBandRows; e.g.
  // 32 MiB over a 100000-pixel row of 300000 bytes gives 111 rows.
  const int bandRows =
      static_cast<int>(std::clamp<size_t>(strips.bandBytes / rowBytes, 1, kMostBandRows));
  const int pieceWidth = std::clamp(strips.pieceWidth, 1, size.x);
  std::vector<unsigned char> band(rowBytes * bandRows);
  wxBitmap piece(pieceWidth, bandRows);

  const auto write = [&](wxFile& file) {
    PngStripWriter png([&file](const unsigned char* data,
                               size_t bytes) { return file.Write(data, bytes) == bytes; },
                       size.x, size.y);
    for (int top = 0; top < size.y; top += bandRows) {
      const int rows = std::min(bandRows, size.y - top);
      for (int left = 0; left < size.x; left += pieceWidth) {
        const int width = std::min(pieceWidth, size.x - left);
        model.RenderPart(piece, wxRect(left, top, width, rows), 1.0, 1.0, false);
        const wxImage pixels = piece.ConvertToImage();
        // A failed conversion ends the write with false, so ReplaceFile does not report Replaced.
        if (!pixels.IsOk()) return false;
        const unsigned char* source = pixels.GetData();
        // Each piece's rows go in at byte left x 3 of the band's rows; the source stride is the
        // image's own width, as the bitmap may be wider than the last piece.
        for (int row = 0; row < rows; ++row)
          std::memcpy(band.data() + rowBytes * row + static_cast<size_t>(left) * 3,
                      source + static_cast<size_t>(pixels.GetWidth()) * 3 * row,
                      static_cast<size_t>(width) * 3);
      }
      if (!png.WriteRows(band.data(), rows)) return false;
      // Done rows over height, in percent; e.g. after rows 0 to 110 of 1000, 11.
      progress.Update(static_cast<int>(100.0 * (top + rows) / size.y), wxString());
    }
    return png.Finish();
  };
  return ReplaceFile(path, write) == ReplaceStatus::Replaced;
}
