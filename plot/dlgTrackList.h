// Asks the template editor's user for one track of the edited template.
#pragma once

#include <wx/arrstr.h>

#include "ProgramDialog.h"

class ListChoice;
class wxStaticText;

class dlgTrackList : public ProgramDialog {
 public:
  dlgTrackList(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

  // Lists the names in their order, none chosen.
  void SetTrackNames(wxArrayString names);
  // The chosen entry, -1 when none.
  int GetSelectedTrack() const;

  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;

 private:
  wxStaticText* StaticText1 = nullptr;
  ListChoice* Choice1 = nullptr;
};
