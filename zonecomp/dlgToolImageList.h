// The tool pictures as large thumbnails: add, replace, delete and choose.
#pragma once

#include "ProgramDialog.h"
#include "ToolDBStore.h"

class wxButton;
class wxCloseEvent;
class wxListEvent;
class Project;
class ToolPictureGrid;

class dlgToolImageList : public ProgramDialog {
 public:
  dlgToolImageList(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  void RefreshList();
  int GetSelection() const { return selection; }

  // What "OK" and "Cancel" end the dialog with.
  static constexpr int kResultOK = wxOK;
  static constexpr int kResultCancel = wxCANCEL;

  Project* project = nullptr;

  static const long ID_LISTCTRL1;
  static const long ID_BUTTON1;
  static const long ID_BUTTON2;
  static const long ID_BUTTON5;
  static const long ID_BUTTON4;
  static const long ID_BUTTON3;

 private:
  void OnItemSelected(wxListEvent& event);
  void OnItemDeselected(wxListEvent& event);
  void OnAddNew(wxCommandEvent& event);
  void OnDeleteSelected(wxCommandEvent& event);
  void OnChangeSelected(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);
  // Cancel and the close box (Escape is Cancel): every Change and Delete
  // made since the dialog opened is put back.
  void OnClose(wxCloseEvent& event);
  bool HasValidSelection() const;
  void Finish(int result);
  // The pictures as the dialog found them, kept before the first Change or
  // Delete changes them.
  void KeepPicturesAtOpen();
  void PutBackPicturesAtOpen();

  // The pictures, their ids and the records' pictures as they were when the
  // dialog opened, with the pictures Add New wrote since; not taken while
  // nothing was changed or deleted.
  ToolPicturesSnapshot atOpen;

  int selection = -1;
  // The thumbnails in rows that wrap, each with its number.
  ToolPictureGrid* pictureGrid = nullptr;
  wxButton* Button1 = nullptr;
  wxButton* Button2 = nullptr;
  wxButton* Button5 = nullptr;
  wxButton* Button4 = nullptr;
  wxButton* Button3 = nullptr;
};
