// Picks a well and one of its logs before a log operation, closed with OK
// or Cancel.
#pragma once

#include "WellLogChooser.h"

class dlgFindWellLog : public WellLogChooser {
 public:
  dlgFindWellLog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);
};
