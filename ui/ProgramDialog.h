// The dialog every dialog of the program derives from, in place of the
// toolkit's, so that none can miss its keys or its fit to the screen.
//
// Escape goes first to what the user is in: a grid cell being edited gets
// its old text back and the edit ends; an open drop-down (a date calendar,
// a combo box's list) closes; the program's own drop-down list closes
// itself before the dialog hears the key. Only then does Escape close the
// dialog as its close box does: it presses Cancel (or the escape button)
// where there is one, and otherwise ends the dialog with wxID_CANCEL. The
// toolkit alone closes a dialog with a Cancel button on Escape before the
// focused control sees the key, so an edit the user meant to undo took the
// whole dialog with it, and ignores Escape in a dialog without one.
//
// A grid cell being edited is committed before any button of the dialog
// acts (OK, Next, Import, Parse Table), whatever the click's speed: GTK ends
// the edit on the click only once the event loop is idle, after a quick
// click's OK has closed the dialog and its caller has read the grid.
//
// Each time the dialog is shown it is fitted to the screen again
// (DialogLayout::FitToScreen), to what its controls ask for then: the
// first showing measures them afresh, since what a control measures changes
// once GTK has applied its theme; a dialog shown again keeps its size unless
// what it holds changed.
#pragma once

#include <wx/dialog.h>

class ProgramDialog : public wxDialog {
 public:
  // For a dialog made in two steps, with Create.
  ProgramDialog();
  ProgramDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = wxDialogNameStr);

 private:
  void BindKeysAndFit();
  // What Escape does before it would close the dialog: ends the edit of a
  // grid cell with its old text, or closes an open drop-down. False when
  // the user is in none of them.
  bool EndWhatTheUserIsIn();
  void OnCharHook(wxKeyEvent& event);
  void OnShow(wxShowEvent& event);

  bool shownBefore = false;
};
