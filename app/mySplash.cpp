#include "mySplash.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/region.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "Resources.h"

wxBEGIN_EVENT_TABLE(mySplash, wxFrame)
  EVT_PAINT(mySplash::OnPaint)
  EVT_ERASE_BACKGROUND(mySplash::OnEraseBackground)
wxEND_EVENT_TABLE()

mySplash::mySplash(wxWindow*)
    : wxFrame(nullptr, wxID_ANY, "Stravik++", wxDefaultPosition, wxSize(100, 100),
              wxFRAME_SHAPED | wxSIMPLE_BORDER, "frame") {
  picture = LoadResourceBitmap("splash");
  if (picture.IsOk()) {
    SetSize(picture.GetWidth(), picture.GetHeight());
    SetWindowShape();
  }
  CentreOnScreen(wxBOTH);
}

void mySplash::SetWindowShape() {
  // Only pure white is left out; near-white stays part of the picture.
  wxRegion region(picture, *wxWHITE);
  SetShape(region);
}

void mySplash::PaintNow() {
  // This toolkit paints only from its event loop: let it map the window and
  // handle its first exposure (bounded, in case none comes) before the
  // caller blocks.
  painted = false;
  Refresh();
  const wxLongLong end = wxGetLocalTimeMillis() + 1000;
  while (!painted && wxGetLocalTimeMillis() < end) {
    if (wxTheApp) wxTheApp->Yield(true);
    wxMilliSleep(5);
  }
  Update();
}

void mySplash::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  painted = true;
  if (picture.IsOk()) dc.DrawBitmap(picture, 0, 0, true);
}

void mySplash::OnEraseBackground(wxEraseEvent& event) {
  if (!picture.IsOk()) return;
  if (wxDC* dc = event.GetDC()) {
    dc->DrawBitmap(picture, 0, 0, true);
  } else {
    wxClientDC clientDc(this);
    clientDc.DrawBitmap(picture, 0, 0, true);
  }
}
