// One item of a completion package: its name, tool type (a record of the
// tool database), top and bottom depth. OK is refused while a depth is no
// number or the top lies below the bottom; the page refuses a missing type.
#pragma once

#include "ProgramDialog.h"

class ListChoice;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class CompItem;
class Project;

class dlgTool : public ProgramDialog {
 public:
  // The id is not used.
  explicit dlgTool(wxWindow* parent, wxWindowID id = wxID_ANY);

  // Lists the names of the project's tool records; none is chosen.
  void SetProject(Project* newProject);
  // Loads an existing item; its tool type is the first record with its tool
  // id, none when the record is gone. Call after SetProject.
  void SetItem(CompItem item);

  // As typed.
  wxString GetToolName() const;
  // A position in the project's tools; -1 when none is chosen.
  int GetToolTypeIndex() const;
  double GetTop() const;
  double GetBottom() const;

  // Run by OK: a depth that is no number, or a top below the bottom, is
  // refused with a message and the dialog stays open.
  bool Validate() override;

  static const long ID_STATICTEXT1;
  static const long ID_TEXTCTRL1;
  static const long ID_STATICTEXT2;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT3;
  static const long ID_TEXTCTRL2;
  static const long ID_STATICTEXT4;
  static const long ID_TEXTCTRL3;
  static const long ID_STATICLINE1;

 private:
  Project* project = nullptr;

  wxStaticText* StaticText1 = nullptr;
  wxTextCtrl* TextCtrl1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticText* StaticText3 = nullptr;
  wxTextCtrl* TextCtrl2 = nullptr;
  wxStaticText* StaticText4 = nullptr;
  wxTextCtrl* TextCtrl3 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
};
