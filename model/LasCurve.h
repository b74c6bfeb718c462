// One data column of a log: a named curve sampled once per data row.
#pragma once

#include <wx/string.h>

#include <vector>

class LasCurve {
 public:
  explicit LasCurve(const wxString& mnemonic = wxString());

  wxString mnemonic;
  wxString unit;
  wxString value;
  wxString description;
  std::vector<double> samples;
  // Caches over the samples that are not the log's null value; a curve
  // without such samples keeps these start values (max below min).
  double max = -1e10;
  double min = 1e10;
};
