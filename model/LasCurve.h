// One data column of a log: a named curve sampled once per data row.
#pragma once

#include <wx/string.h>

#include <vector>

class LasCurve {
 public:
  explicit LasCurve(const wxString& mnemonic = wxString());
  LasCurve(const LasCurve&) = default;
  LasCurve& operator=(const LasCurve&) = default;
  // The toolkit's strings have no move of their own: without these a list
  // of curves that grows would copy every curve with all its samples.
  LasCurve(LasCurve&& other) noexcept;
  LasCurve& operator=(LasCurve&& other) noexcept;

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
