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

struct dlgToolImageList::Pictures {
  struct ToolPicture {
    int index;
    int id;
    wxImage picture;
  };
  std::vector<wxImage> pictures;
  std::vector<int> ids;
  // By record; the dialog adds and removes no record.
  std::vector<ToolPicture> tools;

  static Pictures Of(const Project& project) {
    Pictures kept{project.toolPictures, project.toolPictureIds, {}};
    kept.tools.reserve(project.tools.size());
    for (const Tool& tool : project.tools)
      kept.tools.push_back({tool.pictureIndex, tool.pictureId, tool.picture});
    return kept;
  }

  void PutInto(Project& project) const {
    project.toolPictures = pictures;
    project.toolPictureIds = ids;
    for (size_t i = 0; i < tools.size() && i < project.tools.size(); ++i) {
      project.tools[i].pictureIndex = tools[i].index;
      project.tools[i].pictureId = tools[i].id;
      project.tools[i].picture = tools[i].picture;
    }
  }
};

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
  Bind(wxEVT_CLOSE_WINDOW, &dlgToolImageList::OnClose, this);
  SetEscapeId(ID_BUTTON4);
}

dlgToolImageList::~dlgToolImageList() = default;

void dlgToolImageList::KeepPicturesAtOpen() {
  if (project && !atOpen) atOpen = std::make_unique<Pictures>(Pictures::Of(*project));
}

void dlgToolImageList::PutBackPicturesAtOpen() {
  if (!project || !atOpen) return;
  atOpen->PutInto(*project);
  atOpen.reset();
}

void dlgToolImageList::RefreshList() {
  // The grid keeps its own copy (the images share their data), so a
  // thumbnail made later shows the picture as it is now.
  std::vector<wxImage> pictures;
  if (project) pictures = project->toolPictures;
  const int count = static_cast<int>(pictures.size());
  pictureGrid->SetPictures(
      count, wxSize(kToolThumbnailSize, kToolThumbnailSize),
      [pictures = std::move(pictures)](int i) { return MakeToolThumbnail(pictures[i]); });
  // The buttons act on the remembered picture, so it stays highlighted.
  if (HasValidSelection()) pictureGrid->SetSelection(selection);
}

bool dlgToolImageList::HasValidSelection() const {
  return project && selection >= 0 && selection < static_cast<int>(project->toolPictures.size());
}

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
  if (path.empty() || !wxFileExists(path)) return;
  const wxImage picture = ReadToolPicture(path);
  if (!picture.IsOk()) {
    BasicUI::ShowMessageBox("The file is not a PNG picture that can be read:\n" + path);
    return;
  }
  const int id = NewID();
  project->toolPictures.push_back(picture);
  project->toolPictureIds.push_back(id);
  RefreshList();
  if (!atOpen) {
    project->SaveToolDB(0, ToolDBImageListPath(), ToolDBRecordPath());
    return;
  }
  // The picture is written now; the Changes and Deletes before it wait for
  // OK, and Cancel puts them back but keeps the picture: what is written is
  // the database as the dialog found it with this picture added.
  atOpen->pictures.push_back(picture);
  atOpen->ids.push_back(id);
  const Pictures now = Pictures::Of(*project);
  atOpen->PutInto(*project);
  project->SaveToolDB(0, ToolDBImageListPath(), ToolDBRecordPath());
  now.PutInto(*project);
}

void dlgToolImageList::OnDeleteSelected(wxCommandEvent&) {
  if (!HasValidSelection()) return;
  const int user = FindPictureUse(*project, selection);
  if (user >= 0) {
    BasicUI::ShowMessageBox(
        "Cannot delete the picture. Selected picture is still used in tool number " +
        IntToString(user + 1) + "!");
    return;
  }
  if (!BasicUI::AskYesNo("Are you sure to delete picture?")) return;
  KeepPicturesAtOpen();
  project->toolPictures.erase(project->toolPictures.begin() + selection);
  project->toolPictureIds.erase(project->toolPictureIds.begin() + selection);
  selection = -1;
  RefreshList();
  RebindToolPictures(*project);
}

void dlgToolImageList::OnChangeSelected(wxCommandEvent&) {
  if (!HasValidSelection()) return;
  const wxString path =
      BasicUI::ChooseFile(BasicUI::FileChoice::Open("Select new picture", "PNG Files|*.png")
                              .Parent(ParentWindow(this)));
  if (path.empty() || !wxFileExists(path)) return;
  const wxImage picture = ReadToolPicture(path);
  if (!picture.IsOk()) {
    BasicUI::ShowMessageBox("The file is not a PNG picture that can be read:\n" + path);
    return;
  }
  KeepPicturesAtOpen();
  project->toolPictures[selection] = picture;
  RefreshList();
  RebindToolPictures(*project);
}

void dlgToolImageList::Finish(int result) {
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
  Finish(wxID_CANCEL);
}

void dlgToolImageList::OnOK(wxCommandEvent&) {
  if (project) project->SaveToolDB(0, ToolDBImageListPath(), ToolDBRecordPath());
  // Written: nothing is left to put back.
  atOpen.reset();
  Finish(kResultOK);
}
