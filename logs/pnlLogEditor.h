// The "Log Editor" page: one log of one well as a table with statistics.
#pragma once

#include <wx/panel.h>

class Project;

class pnlLogEditor : public wxPanel {
 public:
  pnlLogEditor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

  void RefreshLists(Project* newProject);
  void Reset();
  void SetSelection(int wellPosition, int logPosition);
  int GetWellId() const { return wellId; }
  int GetLogId() const { return logId; }

 private:
  Project* project = nullptr;
  int wellIndex = -1;
  int wellId = -1;
  int logIndex = -1;
  int logId = -1;
};
