/*
 * Builds a dialog with one multi-line text field and an OK button, and appends a text file's lines
 * to that field on request.
 */
#include "dlgDiagnostic.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "BasicUI.h"
#include "DialogLayout.h"
#include "function.h"

const long dlgDiagnostic::ID_TEXTCTRL1 = wxNewId();

// The id, position and size passed in are ignored; the dialog always uses wxID_ANY and default
// geometry.
dlgDiagnostic::dlgDiagnostic(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  TextCtrl1 = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxSize(600, 500),
                             wxTE_MULTILINE | wxHSCROLL, wxDefaultValidator, "ID_TEXTCTRL1");
  outer->Add(TextCtrl1, 1, wxALL | wxEXPAND, 5);
  DialogLayout::AddOkCancel(this, outer, DialogLayout::ButtonRow::Centred,
                            DialogLayout::Buttons::OkOnly);
  Centre();
}

void dlgDiagnostic::LoadFile(wxString path) {
  // A missing file returns quietly; only a file that exists but cannot be read shows an error.
  if (!wxFileName::FileExists(path)) return;
  wxString text;
  if (!ReadTextFile(path, text)) {
    BasicUI::ShowError(wxString::Format("Cannot open file '%s'.", path));
    return;
  }
  wxString shown;
  // Each line gets a newline after it, so the last line ends in one too.
  for (const wxString& line : SplitLines(text)) shown << line << "\n";
  TextCtrl1->AppendText(shown);
}
