// A tooltip's text broken into lines that fit a width: whole where it fits,
// at blanks where they are, anywhere in a name without one, and cut with an
// ellipsis past the lines allowed.
#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/tokenzr.h>

#include "NameTips.h"

namespace {

TEST(WrappedTip, BreaksANameIntoLinesThatFitTheWidth) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "tips");
  const int width = frame->GetTextExtent(wxString(10, 'M')).x;
  const wxString ellipsis = wxString::FromUTF8("\xE2\x80\xA6");
  const struct {
    const char* what;
    wxString text;
    int maxLines;
    std::vector<wxString> lines;
  } cases[] = {
      {"a short name stays", "Well 1", 5, {"Well 1"}},
      {"no blank: cut anywhere",
       wxString(25, 'M'),
       5,
       {wxString(10, 'M'), wxString(10, 'M'), wxString(5, 'M')}},
      {"at the blank that ends a line", "MMMMMM MMMMMM MM", 5, {"MMMMMM ", "MMMMMM MM"}},
      {"a blank early in the line is passed over", "M MMMMMMMMMMMM", 5, {"M MMMMMMMM", "MMMM"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const wxString tip = WrappedTip(c.text, frame, width, c.maxLines);
    const wxArrayString lines = wxStringTokenize(tip, "\n", wxTOKEN_RET_EMPTY_ALL);
    EXPECT_EQ(std::vector<wxString>(lines.begin(), lines.end()), c.lines) << tip;
    for (const wxString& line : lines) EXPECT_LE(frame->GetTextExtent(line).x, width) << line;
  }

  // Past the lines allowed the last one ends with an ellipsis, within the width.
  const wxString cut = WrappedTip(wxString(35, 'M'), frame, width, 2);
  const wxArrayString lines = wxStringTokenize(cut, "\n", wxTOKEN_RET_EMPTY_ALL);
  ASSERT_EQ(lines.size(), 2u) << cut;
  EXPECT_EQ(lines[0], wxString(10, 'M'));
  EXPECT_TRUE(lines[1].EndsWith(ellipsis)) << lines[1];
  EXPECT_GE(lines[1].length(), 8u);
  EXPECT_LE(frame->GetTextExtent(lines[1]).x, width);
  frame->Destroy();
}

// On a screen of 800 x 600 a name at the bound, in the widest letters or
// the narrowest or in words, shows whole in its tip: no ellipsis, every line
// below the 70 average characters past which GTK wraps a tip's text again
// (which would undo the lines and leave short orphans), and the whole tip
// within the screen.
TEST(ScreenFitTipSmallScreen, ANameAtTheBoundShowsWholeInLinesGtkKeeps) {
  const wxRect screen = wxDisplay(0u).GetClientArea();
  if (screen.width > 800 || screen.height > 600)
    GTEST_SKIP() << "for a screen of 800 x 600, as ctest runs it";
  auto* frame = new wxFrame(nullptr, wxID_ANY, "tips");
  wxString words;
  while (words.length() < 1000) words += "Main run of the repeat pass at 1500 m ";
  words.Truncate(1000);
  const wxString names[] = {wxString(1000, 'W'), wxString(1000, 'i'), words};
  for (const wxString& name : names) {
    SCOPED_TRACE(name.Left(12));
    const wxString tip = ScreenFitTip(name, frame);
    const wxArrayString lines = wxStringTokenize(tip, "\n", wxTOKEN_RET_EMPTY_ALL);
    wxString joined;
    int widest = 0;
    for (const wxString& line : lines) {
      joined += line;
      widest = std::max(widest, frame->GetTextExtent(line).x);
    }
    EXPECT_EQ(joined, name);
    EXPECT_LT(widest, 70 * frame->GetCharWidth());
    EXPECT_LE(static_cast<int>(lines.size()) * frame->GetCharHeight(), screen.height);
  }
  frame->Destroy();
}

}  // namespace
