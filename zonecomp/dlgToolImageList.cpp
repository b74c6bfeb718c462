/*
 * Manages the project's tool pictures in a thumbnail grid with Add New, Change Selected and Delete
 * Selected, and reports the highlighted position to the caller. Add New writes a picture to the
 * project at once. The first Change or Delete takes a snapshot of the pictures, so Cancel, Escape
 * or the close box can put them back. OK saves the whole tool database to its files and drops the
 * snapshot. The selection is only the index from the last list event, and every button handler
 * first checks it against the project's current picture count.
 */
#include "dlgToolImageList.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <vector>

#include "BasicUI.h"
#include "DialogLayout.h"
#include "ParentWindow.h"
#include "Project.h"
#include "ToolDBEdit.h"
#include "ToolPictureGrid.h"
#include "function.h"

const long dlgToolImageList::ID_LISTCTRL1 = wxNewId();
const long dlgToolImageList::ID_BUTTON1 = wxNewId();
const long dlgToolImageList::ID_BUTTON2 = wxNewId();
const long dlgToolImageList::ID_BUTTON5 = wxNewId();
const long dlgToolImageList::ID_BUTTON4 = wxNewId();
const long dlgToolImageList::ID_BUTTON3 = wxNewId();

dlgToolImageList::dlgToolImageList(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Tool Image Database", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "id") {
  auto* outer = new wxBoxSizer(wxHORIZONTAL);
  pictureGrid = new ToolPictureGrid(this, ID_LISTCTRL1, wxSize(800, 480), "ID_LISTCTRL1");
  outer->Add(pictureGrid, 1, wxALL | wxEXPAND, 5);

  auto* column = new wxBoxSizer(wxVERTICAL);
  Button1 = new wxButton(this, ID_BUTTON1, "Add New", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON1");
  column->Add(Button1, 0, wxALL | wxEXPAND, 5);
  Button2 = new wxButton(this, ID_BUTTON2, "Delete Selected", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON2");
  column->Add(Button2, 0, wxALL | wxEXPAND, 5);
  Button5 = new wxButton(this, ID_BUTTON5, "Change Selected", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON5");
  column->Add(Button5, 0, wxALL | wxEXPAND, 5);
  column->AddStretchSpacer(1);
  Button4 = new wxButton(this, ID_BUTTON4, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON4");
  column->Add(Button4, 0, wxALL | wxEXPAND, 5);
  Button3 = new wxButton(this, ID_BUTTON3, "OK", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON3");
  // OK is the default button, so Enter ends the dialog through OnOK and saves.
  Button3->SetDefault();
  column->Add(Button3, 0, wxALL | wxEXPAND, 5);
  outer->Add(column, 0, wxALL | wxEXPAND, 5);
  DialogLayout::FitToSizer(this, outer);
  Centre();

  pictureGrid->Bind(wxEVT_LIST_ITEM_SELECTED, &dlgToolImageList::OnItemSelected, this);
  pictureGrid->Bind(wxEVT_LIST_ITEM_DESELECTED, &dlgToolImageList::OnItemDeselected, this);
  Button1->Bind(wxEVT_BUTTON, &dlgToolImageList::OnAddNew, this);
  Button2->Bind(wxEVT_BUTTON, &dlgToolImageList::OnDeleteSelected, this);
  Button5->Bind(wxEVT_BUTTON, &dlgToolImageList::OnChangeSelected, this);
  Button4->Bind(wxEVT_BUTTON, &dlgToolImageList::OnCancel, this);
  Button3->Bind(wxEVT_BUTTON, &dlgToolImageList::OnOK, this);
  // The close box goes through OnClose, which puts the pictures back just as Cancel does.
  Bind(wxEVT_CLOSE_WINDOW, &dlgToolImageList::OnClose, this);
  // Escape presses the Cancel button, so it runs OnCancel instead of only ending the modal loop.
  SetEscapeId(ID_BUTTON4);
}

void dlgToolImageList::KeepPicturesAtOpen() {
  // Only the first call in a session takes the snapshot, so later Changes and Deletes cannot
  // replace the state from when the dialog opened.
  if (project && !atOpen.taken) atOpen = project->SnapshotToolPictures();
}

void dlgToolImageList::PutBackPicturesAtOpen() {
  if (!project || !atOpen.taken) return;
  project->PutBackToolPictures(atOpen);
  // Cleared so that a second Cancel or Close has nothing left to put back.
  atOpen = ToolPicturesSnapshot();
}

void dlgToolImageList::RefreshList() {
  // The grid keeps its own copy (the images share their data), so a
  // thumbnail made later shows the picture as it is now.
  std::vector<wxImage> pictures;
  // Without a project the grid is emptied.
  if (project) pictures = project->toolPictures;
  const int count = static_cast<int>(pictures.size());
  pictureGrid->SetPictures(
      count, wxSize(kToolThumbnailSize, kToolThumbnailSize),
      [pictures = std::move(pictures)](int i) { return MakeToolThumbnail(pictures[i]); });
  // The buttons act on the remembered picture, so it stays highlighted.
  if (HasValidSelection()) pictureGrid->SetSelection(selection);
}

bool dlgToolImageList::HasValidSelection() const {
  // Also false without a project, so every handler that checks it can use project afterwards.
  return project && selection >= 0 && selection < static_cast<int>(project->toolPictures.size());
}

// The event index is the grid position, which is the same index as in project->toolPictures.
void dlgToolImageList::OnItemSelected(wxListEvent& event) { selection = event.GetIndex(); }

void dlgToolImageList::OnItemDeselected(wxListEvent&) {
  // Nothing highlighted means nothing chosen: the buttons never act on a
  // picture the user cannot see selected.
  selection = -1;
}

void dlgToolImageList::OnAddNew(wxCommandEvent&) {
  if (!project) return;
  // A picture list naming more pictures than it may would be read back
  // without any.
  if (project->toolPictures.size() >= Project::kMaxToolPictures) {
    BasicUI::ShowMessageBox(
        ListFullMessage("The tool database", Project::kMaxToolPictures, "pictures"));
    return;
  }
  const wxString path = BasicUI::ChooseFile(
      BasicUI::FileChoice::Open("Select File", "PNG Files|*.png").Parent(ParentWindow(this)));
  // A cancelled chooser gives an empty path.
  if (path.empty() || !wxFileExists(path)) return;
  wxString refusal;
  // ReadToolPicture fills refusal with the reason a file cannot be used, and that text is shown
  // unchanged.
  const wxImage picture = Project::ReadToolPicture(path, &refusal);
  if (!picture.IsOk()) {
    BasicUI::ShowMessageBox(refusal);
    return;
  }
  // Written at once; the Changes and Deletes before it wait for OK, and
  // Cancel puts them back but keeps the picture.
  project->AddToolPicture(picture, &atOpen);
  RefreshList();
}

void dlgToolImageList::OnDeleteSelected(wxCommandEvent&) {
  if (!HasValidSelection()) return;
  // FindPictureUse gives the index of a tool record that uses the picture, or a negative number
  // when none does; the message counts from 1.
  const int user = project->FindPictureUse(selection);
  if (user >= 0) {
    BasicUI::ShowMessageBox(
        "Cannot delete the picture. Selected picture is still used in tool number " +
        IntToString(user + 1) + "!");
    return;
  }
  if (!BasicUI::AskYesNo("Are you sure to delete picture?")) return;
  // Taken after the question, so answering No leaves no snapshot behind.
  KeepPicturesAtOpen();
  project->DeleteToolPicture(selection);
  // The deleted position no longer names the picture the user chose.
  selection = -1;
  RefreshList();
}

void dlgToolImageList::OnChangeSelected(wxCommandEvent&) {
  if (!HasValidSelection()) return;
  const wxString path =
      BasicUI::ChooseFile(BasicUI::FileChoice::Open("Select new picture", "PNG Files|*.png")
                              .Parent(ParentWindow(this)));
  if (path.empty() || !wxFileExists(path)) return;
  wxString refusal;
  const wxImage picture = Project::ReadToolPicture(path, &refusal);
  if (!picture.IsOk()) {
    BasicUI::ShowMessageBox(refusal);
    return;
  }
  // The snapshot is taken before the change, so Cancel can restore the old picture at this
  // position.
  KeepPicturesAtOpen();
  project->ChangeToolPicture(selection, picture);
  RefreshList();
}

void dlgToolImageList::Finish(int result) {
  // Outside a modal loop only the return code is set, so the caller can read it afterwards.
  if (IsModal())
    EndModal(result);
  else
    SetReturnCode(result);
}

void dlgToolImageList::OnCancel(wxCommandEvent&) {
  PutBackPicturesAtOpen();
  Finish(kResultCancel);
}

void dlgToolImageList::OnClose(wxCloseEvent&) {
  PutBackPicturesAtOpen();
  // Ends with wxID_CANCEL instead of kResultCancel; a caller that compares against kResultOK
  // treats both the same way.
  Finish(wxID_CANCEL);
}

void dlgToolImageList::OnOK(wxCommandEvent&) {
  // Not written (told), the changes stay in the program: the next write or
  // Close asks about them.
  if (project) project->SaveToolDB(ToolDBWrite::All, ToolDBImageListPath(), ToolDBRecordPath());
  // The snapshot is dropped, so a later Cancel or Close cannot undo what was just saved.
  atOpen = ToolPicturesSnapshot();
  Finish(kResultOK);
}
