/*
 * Asks taken about each candidate in turn, the bare suffix first, then numbers counting up from 2.
 */
#include "CopyName.h"

#include "function.h"

wxString UniqueCopyName(const wxString& name, const std::function<bool(const wxString&)>& taken) {
  const wxString base = name + "-Copy";
  if (!taken(base)) return base;
  for (long n = 2;; ++n) {
    const wxString candidate = base + IntToString(n);
    if (!taken(candidate)) return candidate;
  }
}
