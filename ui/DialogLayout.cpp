#include "DialogLayout.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/vscroll.h>

#include <algorithm>
#include <vector>

#include "ListChoice.h"
#include "ScreenArea.h"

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
  auto* ok = new wxButton(dialog, wxID_OK);
  // Unlike the toolkit's own button row, a row built button by button has no
  // default: Return in a field would do nothing.
  ok->SetDefault();
  row->AddButton(ok);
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
  FitToScreen(dialog);
}

namespace {

// A window that scrolls what it shows loses nothing by being smaller.
bool ScrollsItsContent(wxWindow* window) {
  if (dynamic_cast<wxScrollHelperBase*>(window) || dynamic_cast<wxVarScrollHelperBase*>(window) ||
      dynamic_cast<wxListBox*>(window) || dynamic_cast<wxTreeCtrl*>(window) ||
      dynamic_cast<wxListCtrl*>(window))
    return true;
  const auto* text = dynamic_cast<wxTextCtrl*>(window);
  return text && text->IsMultiLine();
}

void CollectWindowsThatScroll(wxWindow* parent, std::vector<wxWindow*>& found) {
  for (wxWindow* child : parent->GetChildren()) {
    if (child->IsTopLevel() || !child->IsShown()) continue;
    if (ScrollsItsContent(child))
      found.push_back(child);
    else
      CollectWindowsThatScroll(child, found);
  }
}

// One window that may give way: its least size as laid out, the least it
// may come down to, and its own least size to give back where it need not
// give way.
struct Giving {
  wxWindow* window;
  wxSize laidOut;
  wxSize floor;
  wxSize own;
};

int Between(int floor, int full, double share) {
  return floor + static_cast<int>((full - floor) * share);
}

// Each window at its floor plus this share of what it has above it.
void GiveWay(std::vector<Giving>& giving, double widthShare, double heightShare) {
  for (Giving& g : giving) {
    wxSize least = g.own;
    if (widthShare < 1) least.x = Between(g.floor.x, g.laidOut.x, widthShare);
    if (heightShare < 1) least.y = Between(g.floor.y, g.laidOut.y, heightShare);
    g.window->SetMinSize(least);
  }
}

// The largest share in [0, 1] for which fits holds, or 0 when none does.
template <typename Fits>
double LargestShare(Fits fits) {
  if (fits(1.0)) return 1.0;
  double low = 0;
  double high = 1;
  for (int step = 0; step < 12; ++step) {
    const double middle = (low + high) / 2;
    if (fits(middle))
      low = middle;
    else
      high = middle;
  }
  return low;
}

// The whole dialog, frame included, at the least size of its layout.
wxSize LeastDialogSize(wxDialog* dialog) {
  return dialog->ClientToWindowSize(dialog->GetSizer()->GetMinSize());
}

bool Fits(const wxSize& size, const wxRect& area) {
  return size.x <= area.width && size.y <= area.height;
}

void InvalidateAll(wxWindow* window) {
  window->InvalidateBestSize();
  for (wxWindow* child : window->GetChildren())
    if (!child->IsTopLevel()) InvalidateAll(child);
}

// A control whose measure leaves a side open (or below nothing) is measured
// again at every layout. A GTK text field shown with more text than it can
// show does so: it adds the scroll of its text to its width, below nothing,
// and half the room around its text to its height, so each layout made it
// taller. It keeps what it measured, the open side as laid out.
void KeepOpenSides(wxWindow* window) {
  for (wxWindow* child : window->GetChildren()) {
    if (child->IsTopLevel() || !child->IsShown()) continue;
    if (dynamic_cast<wxControl*>(child) && !child->GetSizer()) {
      wxSize best = child->GetBestSize();
      if (best.x < 0 || best.y < 0) {
        const wxSize laidOut = child->GetSize();
        if (best.x < 0) best.x = laidOut.x;
        if (best.y < 0) best.y = laidOut.y;
        child->CacheBestSize(best);
      }
    }
    KeepOpenSides(child);
  }
}

// What a control measures changes once its fonts and theme are applied:
// every size is measured afresh.
void MeasureAfresh(wxWindow* window) {
  InvalidateAll(window);
  KeepOpenSides(window);
}

// The windows that scroll what they show give way, in proportion, as far as
// the dialog needs or down to a few rows each.
void GiveWayToFit(wxDialog* dialog, const wxRect& area) {
  std::vector<wxWindow*> windows;
  CollectWindowsThatScroll(dialog, windows);
  std::vector<Giving> giving;
  for (wxWindow* window : windows) {
    const wxSize laidOut = window->GetEffectiveMinSize();
    // A few rows of its text, and room for a few words.
    const wxSize floor(std::min(laidOut.x, 12 * window->GetCharWidth()),
                       std::min(laidOut.y, 3 * window->GetCharHeight() + 16));
    giving.push_back({window, laidOut, floor, window->GetMinSize()});
  }
  const double heightShare = LargestShare([&](double share) {
    GiveWay(giving, 1, share);
    return LeastDialogSize(dialog).y <= area.height;
  });
  const double widthShare = LargestShare([&](double share) {
    GiveWay(giving, share, heightShare);
    return LeastDialogSize(dialog).x <= area.width;
  });
  GiveWay(giving, widthShare, heightShare);
}

void WindowsIn(wxSizerItem* item, std::vector<wxWindow*>& found) {
  if (item->IsWindow()) found.push_back(item->GetWindow());
  if (item->IsSizer())
    for (wxSizerItem* inner : item->GetSizer()->GetChildren()) WindowsIn(inner, found);
}

// Where the windows that scroll cannot give way enough, all of the dialog
// but its closing row (the last of its layout: the buttons that end it)
// goes into a window that scrolls, and the closing row stays below it.
void ScrollAboveClosingRow(wxDialog* dialog) {
  wxSizer* outer = dialog->GetSizer();
  const size_t count = outer->GetItemCount();
  if (count < 2) return;
  wxSizerItem* closing = outer->GetItem(count - 1);
  std::vector<wxWindow*> closingWindows;
  WindowsIn(closing, closingWindows);
  auto* body = new wxScrolledWindow(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL, "DialogBody");
  const wxWindowList children = dialog->GetChildren();
  for (wxWindow* child : children)
    if (child != body && !child->IsTopLevel() &&
        std::find(closingWindows.begin(), closingWindows.end(), child) == closingWindows.end())
      child->Reparent(body);
  const int proportion = closing->GetProportion();
  const int flag = closing->GetFlag();
  const int border = closing->GetBorder();
  wxWindow* closingWindow = closing->GetWindow();
  wxSizer* closingSizer = closing->GetSizer();
  outer->Detach(static_cast<int>(count - 1));
  dialog->SetSizer(nullptr, false);
  body->SetSizer(outer);
  body->SetScrollRate(10, 10);
  body->SetMinSize(outer->GetMinSize());
  auto* frame = new wxBoxSizer(wxVERTICAL);
  frame->Add(body, 1, wxEXPAND);
  if (closingWindow) frame->Add(closingWindow, proportion, flag, border);
  if (closingSizer) frame->Add(closingSizer, proportion, flag, border);
  dialog->SetSizer(frame);
}

void FitInside(wxDialog* dialog, const wxRect& area, Measuring measuring) {
  wxSizer* sizer = dialog->GetSizer();
  if (!sizer || area.IsEmpty()) return;
  if (measuring == Measuring::Afresh) MeasureAfresh(dialog);
  const wxRect before = dialog->GetRect();
  wxSize size = before.GetSize();
  if (!Fits(LeastDialogSize(dialog), area)) {
    GiveWayToFit(dialog, area);
    if (!Fits(LeastDialogSize(dialog), area) && !dialog->FindWindow("DialogBody")) {
      ScrollAboveClosingRow(dialog);
      GiveWayToFit(dialog, area);
    }
  }
  const wxSize least = LeastDialogSize(dialog);
  if (least != dialog->GetMinSize() || !Fits(size, area) || least.x > size.x || least.y > size.y) {
    dialog->GetSizer()->SetSizeHints(dialog);
    size.IncTo(least);
    // Where nothing more can give way, the frame still stays on the screen.
    size.DecTo(area.GetSize());
    dialog->SetSize(size);
    dialog->Layout();
  }
  // A dialog not placed yet is placed by whoever shows it.
  if (before.GetPosition() == wxDefaultPosition) return;
  // The dialog keeps its centre, inside the area.
  const wxPoint centre(before.x + before.width / 2, before.y + before.height / 2);
  wxPoint place(centre.x - size.x / 2, centre.y - size.y / 2);
  place.x = std::max(area.x, std::min(place.x, area.GetRight() + 1 - size.x));
  place.y = std::max(area.y, std::min(place.y, area.GetBottom() + 1 - size.y));
  if (place != before.GetPosition()) dialog->Move(place);
}

}  // namespace

void FitToScreen(wxDialog* dialog, Measuring measuring) {
  FitInside(dialog, ScreenArea(dialog), measuring);
}

void FitToScreen(wxDialog* dialog, const wxRect& area, Measuring measuring) {
  FitInside(dialog, area, measuring);
}

}  // namespace DialogLayout
