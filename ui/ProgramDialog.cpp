#include "ProgramDialog.h"

#include <wx/combo.h>
#include <wx/eventfilter.h>
#include <wx/grid.h>
#include <wx/popupwin.h>

#include "CellEdits.h"
#include "DialogLayout.h"

namespace {

// Every button of a dialog of ours acts on the grids' cells as typed. The
// filter sees a click before any handler does, also those bound to the
// button itself (Parse Table, Next >>).
class CommitBeforeButtons : public wxEventFilter {
 public:
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_BUTTON) return Event_Skip;
    auto* button = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (auto* dialog = dynamic_cast<ProgramDialog*>(button ? wxGetTopLevelParent(button) : nullptr))
      CommitCellEdits(dialog);
    return Event_Skip;
  }
};

// Added with the first dialog and kept for the program's life: a filter
// destroyed while it is still added would leave the toolkit a dangling one.
void CommitBeforeButtonsOfEveryDialog() {
  [[maybe_unused]] static const bool added = [] {
    wxEvtHandler::AddFilter(new CommitBeforeButtons);
    return true;
  }();
}

// A cell being edited gets its text back, as the grid's own editor does on
// Escape, and the edit ends storing nothing.
bool UndoCellEdit(wxWindow* window) {
  auto* grid = dynamic_cast<wxGrid*>(window);
  if (!grid || !grid->IsCellEditControlEnabled()) return false;
  if (wxGridCellEditor* editor =
          grid->GetCellEditor(grid->GetGridCursorRow(), grid->GetGridCursorCol())) {
    editor->Reset();
    editor->DecRef();
  }
  grid->DisableCellEditControl();
  return true;
}

// The toolkit's drop-downs that say whether they are open: the date
// picker's calendar, the line-style picker's list.
bool CloseDropDown(wxWindow* window) {
  auto* combo = dynamic_cast<wxComboCtrl*>(window);
  if (!combo || !combo->IsPopupShown()) return false;
  combo->Dismiss();
  return true;
}

bool EndIn(wxWindow* parent) {
  for (wxWindow* child : parent->GetChildren()) {
    if (child->IsTopLevel() || !child->IsShown()) continue;
    if (UndoCellEdit(child) || CloseDropDown(child) || EndIn(child)) return true;
  }
  return false;
}

}  // namespace

ProgramDialog::ProgramDialog() { BindKeysAndFit(); }

ProgramDialog::ProgramDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name) {
  BindKeysAndFit();
}

void ProgramDialog::BindKeysAndFit() {
  CommitBeforeButtonsOfEveryDialog();
  Bind(wxEVT_CHAR_HOOK, &ProgramDialog::OnCharHook, this);
  Bind(wxEVT_SHOW, &ProgramDialog::OnShow, this);
}

bool ProgramDialog::EndWhatTheUserIsIn() { return EndIn(this); }

// A char hook runs before the focused control sees the key; the toolkit's
// own, which would close the dialog, runs only where this one lets it.
void ProgramDialog::OnCharHook(wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_ESCAPE) {
    event.Skip();
    return;
  }
  if (EndWhatTheUserIsIn()) return;
  // A key from a window of its own, such as an open list, closes that
  // window or is left to it.
  auto* from = dynamic_cast<wxWindow*>(event.GetEventObject());
  wxWindow* top = from ? wxGetTopLevelParent(from) : nullptr;
  if (top && top != this) {
    if (auto* popup = dynamic_cast<wxPopupTransientWindow*>(top))
      popup->Dismiss();
    else
      event.DoAllowNextEvent();
    return;
  }
  Close();
}

void ProgramDialog::OnShow(wxShowEvent& event) {
  event.Skip();
  if (!event.IsShown()) return;
  DialogLayout::FitToScreen(
      this, shownBefore ? DialogLayout::Measuring::AsMeasured : DialogLayout::Measuring::Afresh);
  shownBefore = true;
}
