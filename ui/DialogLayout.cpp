#include "DialogLayout.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ListChoice.h"

namespace DialogLayout {

wxStaticText* NewLabel(wxWindow* parent, const wxString& text, const wxString& name, int width,
                       long id) {
  return new wxStaticText(parent, id, text, wxDefaultPosition, wxSize(width, -1), 0, name);
}

wxChoice* NewChoice(wxWindow* parent, const wxString& name, int width, long id) {
  return new wxChoice(parent, id, wxDefaultPosition, wxSize(width, -1), 0, nullptr, 0,
                      wxDefaultValidator, name);
}

ListChoice* NewListChoice(wxWindow* parent, const wxString& name, int width, long id) {
  return new ListChoice(parent, id, wxSize(width, -1), name);
}

wxButton* NewButton(wxWindow* parent, const wxString& text, const wxString& name,
                    const wxSize& size, long id) {
  return new wxButton(parent, id, text, wxDefaultPosition, size, 0, wxDefaultValidator, name);
}

wxStaticLine* NewLine(wxWindow* parent, const wxString& name) {
  return new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                          name);
}

wxStaticText* AddLabel(wxWindow* parent, wxSizer* sizer, const Label& label) {
  auto* text =
      new wxStaticText(parent, label.id, label.text, wxDefaultPosition, label.size, 0, label.name);
  sizer->Add(text, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  return text;
}

wxChoice* AddLabelledChoice(wxWindow* parent, wxSizer* sizer, const Label& label, long id,
                            const wxString& name, const wxSize& size, wxStaticText** labelOut) {
  wxStaticText* shown = AddLabel(parent, sizer, label);
  if (labelOut) *labelOut = shown;
  auto* choice =
      new wxChoice(parent, id, wxDefaultPosition, size, 0, nullptr, 0, wxDefaultValidator, name);
  sizer->Add(choice, 1, wxALL | wxEXPAND, 5);
  return choice;
}

ListChoice* AddLabelledListChoice(wxWindow* parent, wxSizer* sizer, const Label& label, long id,
                                  const wxString& name, const wxSize& size,
                                  wxStaticText** labelOut) {
  wxStaticText* shown = AddLabel(parent, sizer, label);
  if (labelOut) *labelOut = shown;
  auto* choice = new ListChoice(parent, id, size, name);
  sizer->Add(choice, 1, wxALL | wxEXPAND, 5);
  return choice;
}

wxTextCtrl* AddLabelledText(wxWindow* parent, wxSizer* sizer, const Label& label, long id,
                            const wxString& value, const wxString& name, const wxSize& size,
                            wxStaticText** labelOut) {
  wxStaticText* shown = AddLabel(parent, sizer, label);
  if (labelOut) *labelOut = shown;
  auto* text =
      new wxTextCtrl(parent, id, value, wxDefaultPosition, size, 0, wxDefaultValidator, name);
  sizer->Add(text, 1, wxALL | wxEXPAND, 5);
  return text;
}

wxStaticLine* AddSeparator(wxWindow* parent, wxSizer* sizer, long id, const wxString& name) {
  auto* line =
      new wxStaticLine(parent, id, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL, name);
  sizer->Add(line, 0, wxALL | wxEXPAND, 5);
  return line;
}

void AddOkCancel(wxDialog* dialog, wxSizer* outer, ButtonRow placement, Buttons buttons) {
  auto* row = new wxStdDialogButtonSizer();
  row->AddButton(new wxButton(dialog, wxID_OK));
  if (buttons == Buttons::OkCancel) row->AddButton(new wxButton(dialog, wxID_CANCEL));
  row->Realize();
  const int spread =
      placement == ButtonRow::Centred ? int{wxALIGN_CENTER_HORIZONTAL} : int{wxEXPAND};
  outer->Add(row, 0, wxALL | spread, 5);
  FitToSizer(dialog, outer);
}

void FitToSizer(wxDialog* dialog, wxSizer* outer) {
  dialog->SetSizer(outer);
  outer->Fit(dialog);
  outer->SetSizeHints(dialog);
}

}  // namespace DialogLayout
