// Asks which of the project's templates the main window's template export writes.
#pragma once

#include "ProgramDialog.h"

class ListChoice;
class wxStaticLine;
class wxStaticText;
class Project;

class dlgTempExport : public ProgramDialog {
 public:
  dlgTempExport(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // Lists the project's templates in project order, none chosen.
  void SetProject(Project* newProject);
  // Position of the chosen template in Project::templates; -1 when none was
  // chosen, also after OK, and then nothing must be written.
  int GetSelectedTemplate() const { return selectedTemplate; }

  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_STATICLINE1;

 private:
  void OnTemplateSelect(wxCommandEvent& event);

  wxStaticText* StaticText1 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;

  Project* project = nullptr;
  int selectedTemplate = -1;
};
