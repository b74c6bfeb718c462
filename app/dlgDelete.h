// Picks the object a delete command is to remove: a well log (well, then
// log), a well top or a template. It checks nothing; the caller range-checks
// the positions it reads.
#pragma once

#include "ProgramDialog.h"

class ListChoice;
class wxChoice;
class wxStaticLine;
class wxStaticText;
class Project;

class dlgDelete : public ProgramDialog {
 public:
  dlgDelete(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize);

  void SetProject(Project* project);
  // 1 log, 2 well top, 4 template.
  void SetMode(int mode);

  // Positions in the project's lists; -1 when nothing was picked.
  int GetWellIndex() const { return wellIndex; }
  int GetLogIndex() const { return logIndex; }
  int GetTemplateIndex() const { return templateIndex; }
  int GetWellTopIndex() const { return wellTopIndex; }

  static const long ID_STATICTEXT2;
  static const long ID_CHOICE2;
  static const long ID_STATICTEXT3;
  static const long ID_CHOICE3;
  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT4;
  static const long ID_CHOICE4;
  static const long ID_STATICTEXT5;
  static const long ID_CHOICE5;
  static const long ID_STATICLINE1;

 private:
  void OnWellSelect(wxCommandEvent& event);
  void OnLogSelect(wxCommandEvent& event);
  void OnTemplateSelect(wxCommandEvent& event);
  void OnWellTopSelect(wxCommandEvent& event);
  void OnMapSelect(wxCommandEvent& event);

  wxStaticText* StaticText2 = nullptr;
  ListChoice* Choice2 = nullptr;
  wxStaticText* StaticText3 = nullptr;
  ListChoice* Choice3 = nullptr;
  wxStaticText* StaticText1 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticText* StaticText4 = nullptr;
  ListChoice* Choice4 = nullptr;
  wxStaticText* StaticText5 = nullptr;
  wxChoice* Choice5 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;

  Project* project = nullptr;
  int mode = 0;
  int wellIndex = -1;
  int logIndex = -1;
  int templateIndex = -1;
  int wellTopIndex = -1;
  int mapIndex = -1;
};
