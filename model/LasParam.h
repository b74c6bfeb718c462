// One header line of a LAS file: MNEM.UNIT VALUE : DESCRIPTION.
#pragma once

#include <wx/string.h>

struct LasParam {
  wxString mnemonic;
  wxString unit;
  wxString value;
  wxString description;
  // 0 "~V", 1 "~W", 2 "~C", 3 "~P", 4 "~O"
  int section = 0;
};
