/*
 * Draws a picture onto a fixed white square for the picture list, cropping rather than scaling, so
 * every picture gives a thumbnail of the same size.
 */
#include "ToolDBEdit.h"

#include <wx/dcmemory.h>

#include <algorithm>

wxBitmap MakeToolThumbnail(const wxImage& picture) {
  wxBitmap thumbnail(kToolThumbnailSize, kToolThumbnailSize);
  wxMemoryDC dc(thumbnail);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  if (picture.IsOk()) {
    const int width = std::min(kToolThumbnailSize, picture.GetWidth());
    const int height = std::min(kToolThumbnailSize, picture.GetHeight());
    // Larger pictures are cut, not scaled, so a tool keeps its real look.
    const wxBitmap part(picture.GetSubImage(wxRect(0, 0, width, height)));
    dc.DrawBitmap(part, (kToolThumbnailSize - width) / 2, (kToolThumbnailSize - height) / 2, false);
  }
  // The bitmap is released from the DC before it is returned.
  dc.SelectObject(wxNullBitmap);
  return thumbnail;
}
