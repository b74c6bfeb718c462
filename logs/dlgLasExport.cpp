/*
 * Adds Export and Cancel buttons under the well and log rows built by the WellLogChooser base. The
 * dialog closes from its modal loop with wxID_OK or wxID_CANCEL.
 */
#include "dlgLasExport.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "DialogLayout.h"

const long dlgLasExport::ID_BUTTON2 = wxNewId();
const long dlgLasExport::ID_BUTTON3 = wxNewId();

dlgLasExport::dlgLasExport(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : WellLogChooser(parent, {"Export Log", "Well Name         ", "Log Data", wxSize(250, -1)}) {
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  // The stretch spacer pushes both buttons to the right edge of their row.
  buttons->AddStretchSpacer(1);
  Button2 = new wxButton(this, ID_BUTTON2, "Export", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON2");
  // As the default button, Export is pressed by Enter.
  Button2->SetDefault();
  buttons->Add(Button2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  Button3 = new wxButton(this, ID_BUTTON3, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON3");
  buttons->Add(Button3, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  rows->Add(buttons, 0, wxALL | wxEXPAND, 5);
  DialogLayout::FitToSizer(this, rows);
  Centre();
  // Escape presses Cancel, as in every other dialog.
  SetEscapeId(ID_BUTTON3);

  Button2->Bind(wxEVT_BUTTON, &dlgLasExport::OnExport, this);
  Button3->Bind(wxEVT_BUTTON, &dlgLasExport::OnCancel, this);
}

// Both handlers only end the modal loop with their result code.
void dlgLasExport::OnExport(wxCommandEvent&) { EndModal(wxID_OK); }

void dlgLasExport::OnCancel(wxCommandEvent&) { EndModal(wxID_CANCEL); }
