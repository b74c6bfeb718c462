// A tooltip's text broken into lines that fit a width: whole where it fits,
// at blanks where they are, anywhere in a name without one, and cut with an
// ellipsis past the lines allowed.
#include <gtest/gtest.h>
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

}  // namespace
