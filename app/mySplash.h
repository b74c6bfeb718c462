// The start-up picture, shaped to its non-white pixels.
#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>

class mySplash : public wxFrame {
 public:
  explicit mySplash(wxWindow* parent);

  void SetWindowShape();
  // Draws the picture now, for the pause in which no events are handled.
  void PaintNow();

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);

  wxBitmap picture;
  bool painted = false;

  wxDECLARE_EVENT_TABLE();
};
