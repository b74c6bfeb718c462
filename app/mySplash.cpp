#include "mySplash.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/region.h>

#include "Resources.h"

wxBEGIN_EVENT_TABLE(mySplash, wxFrame) EVT_PAINT(mySplash::OnPaint)
    EVT_ERASE_BACKGROUND(mySplash::OnEraseBackground) wxEND_EVENT_TABLE()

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
  hasShape = SetShape(region);
}

void mySplash::PaintNow() {
  // This toolkit paints only from its event loop: let the window be mapped
  // and its exposure handled before the caller blocks.
  Refresh();
  if (wxTheApp) wxTheApp->SafeYieldFor(nullptr, wxEVT_CATEGORY_UI);
  Update();
}

void mySplash::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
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
