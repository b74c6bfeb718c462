// Asks the template editor's user for a track and one area fill of it.
#pragma once

#include "dlgCurveList.h"

class dlgAreaList : public dlgCurveList {
 public:
  dlgAreaList(wxWindow* parent, wxWindowID id = wxID_ANY);

  // Lists the area fills of the chosen track.
  void FillSecondList() override;
};
