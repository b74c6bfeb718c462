// The "Template Editor" page: edits a private copy of one project template.
#pragma once

#include <wx/panel.h>

class Project;

class pnlTemplateEditor : public wxPanel {
 public:
  pnlTemplateEditor(wxWindow* parent, wxWindowID id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  void RefreshLists(Project* newProject);
  void Reset();
  void SetSelection(int index);
  bool IsModified() const { return modified; }
  int GetTemplateId() const { return templateId; }
  // Copies the edited template over the project's one.
  void SaveTemplate();
  void CommitTemplate() { SaveTemplate(); }

 private:
  Project* project = nullptr;
  int templateIndex = -1;
  int templateId = -1;
  bool modified = false;
};
