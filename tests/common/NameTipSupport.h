// Long names where they are cut: what a list, grid or label shows of one,
// and the tip the pointer brings up over it.
#pragma once

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/event.h>
#include <wx/window.h>

namespace testsupport {

// The tooltip a window gives once the pointer has moved to this point of
// it; "" for none.
inline wxString TipAt(wxWindow* window, const wxPoint& point) {
  wxMouseEvent move(wxEVT_MOTION);
  move.SetPosition(point);
  move.SetEventObject(window);
  window->ProcessWindowEvent(move);
  return window->GetToolTipText();
}

// Whether a tip holds the whole name, in lines that lie on the screen.
inline testing::AssertionResult TipHoldsTheWholeName(const wxString& tip, const wxString& name,
                                                     const wxWindow* window) {
  wxString joined = tip;
  joined.Replace("\n", "");
  if (joined != name) return testing::AssertionFailure() << "the tip: " << tip;
  const wxRect screen = wxDisplay(0u).GetClientArea();
  const wxArrayString lines = wxSplit(tip, '\n', '\0');
  for (const wxString& line : lines)
    if (window->GetTextExtent(line).x > screen.width)
      return testing::AssertionFailure() << "a line wider than the screen: " << line;
  if (static_cast<int>(lines.size()) * window->GetCharHeight() > screen.height)
    return testing::AssertionFailure() << lines.size() << " lines, higher than the screen";
  return testing::AssertionSuccess();
}

// Whether a name is shown cut in its middle, as the drop-downs cut it: its
// start and its end about the toolkit's ellipsis ("..."), so a name alike
// but for its end reads apart.
inline testing::AssertionResult CutInItsMiddle(const wxString& shown, const wxString& name) {
  const wxString ellipsis = "...";
  const size_t cut = shown.find(ellipsis);
  const size_t end = cut + ellipsis.length();
  if (cut == wxString::npos || cut == 0 || end >= shown.length() ||
      shown.length() >= name.length() || !name.StartsWith(shown.Left(cut)) ||
      !name.EndsWith(shown.Mid(end)))
    return testing::AssertionFailure() << "shown as: " << shown;
  return testing::AssertionSuccess();
}

}  // namespace testsupport
