// The "Completion Editor" page: the items of one package of one well.
#pragma once

#include <wx/panel.h>

class Project;

class pnlCompEditor : public wxPanel {
 public:
  pnlCompEditor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  void RefreshLists(Project* newProject);
  void Reset();
  void SetSelection(int wellPosition, int packagePosition);
  bool IsInUse(int id) const;

 private:
  Project* project = nullptr;
  int wellIndex = -1;
  int wellId = -1;
  int packageIndex = -1;
  int packageId = -1;
  int itemIndex = -1;
};
