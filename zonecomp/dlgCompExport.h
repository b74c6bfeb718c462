// Picks one package to export: a well, then one of its packages. The export
// command refuses no package and asks for the file.
#pragma once

#include <vector>

#include "ProgramDialog.h"

class ListChoice;
class wxStaticLine;
class wxStaticText;
class Well;

class dlgCompExport : public ProgramDialog {
 public:
  // The id, position and size are not used.
  dlgCompExport(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // Lists the wells' names in order and empties the package choice.
  void SetWells(std::vector<Well>* wells);
  // Positions in the wells and in the chosen well's packages; -1 for none.
  int GetWellIndex() const;
  int GetPackageIndex() const;

  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT2;
  static const long ID_CHOICE2;
  static const long ID_STATICLINE1;

 private:
  void OnWellSelect(wxCommandEvent& event);

  std::vector<Well>* wellList = nullptr;
  // The well whose packages the package choice lists; -1 for none.
  int listedWell = -1;

  wxStaticText* StaticText1 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  ListChoice* Choice2 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
};
