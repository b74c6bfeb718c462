/*
 * Builds a fixed about box: a framed 680 by 457 picture, a separator and a centred row with only
 * an OK button. The dialog style gives no resize border. The control ids are drawn once, at static
 * initialisation.
 */
#include "dlgAboutMe.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>

#include "DialogLayout.h"
#include "Resources.h"

const long dlgAboutMe::ID_STATICBITMAP1 = wxNewId();
const long dlgAboutMe::ID_STATICLINE1 = wxNewId();

dlgAboutMe::dlgAboutMe(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Stravik++", wxDefaultPosition, wxDefaultSize,
                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* pictureRow = new wxBoxSizer(wxHORIZONTAL);
  auto* pictureBox = new wxBoxSizer(wxVERTICAL);
  StaticBitmap1 = new wxStaticBitmap(this, ID_STATICBITMAP1, wxNullBitmap, wxDefaultPosition,
                                     wxSize(680, 457), wxBORDER_STATIC, "ID_STATICBITMAP1");
  pictureBox->Add(StaticBitmap1, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  pictureRow->Add(pictureBox, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  outer->Add(pictureRow, 1, wxALIGN_CENTER_HORIZONTAL, 0);
  StaticLine1 = new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE1");
  outer->Add(StaticLine1, 0, wxEXPAND, 0);
  DialogLayout::AddOkCancel(this, outer, DialogLayout::ButtonRow::Centred,
                            DialogLayout::Buttons::OkOnly);
  Centre(wxBOTH);

  // The picture is loaded after the layout is built, so a resource that fails to load leaves the
  // framed area empty and the layout unchanged.
  const wxBitmap picture = LoadResourceBitmap("aboutme");
  if (picture.IsOk()) StaticBitmap1->SetBitmap(picture);
}
