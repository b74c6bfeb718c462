/*
 * Tests for the well dialog: its labels and default texts, how it parses the two coordinate
 * fields, and how it writes coordinates and the name back. Each test builds a parentless dialog
 * and reaches fields by their window names.
 */
#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ControlSupport.h"
#include "dlgWell.h"
#include "function.h"

namespace {

const auto Field = testsupport::TextField;

const auto Label = testsupport::LabelOf;

}  // namespace

TEST(dlgWell, BuildsItsRowsWithTheirLabelsAndStartingTexts) {
  dlgWell dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Well ");
  EXPECT_EQ(Label(&dialog, "ID_STATICTEXT1"), "Well Name         ");
  EXPECT_EQ(Label(&dialog, "ID_STATICTEXT2"), "Coord-X");
  EXPECT_EQ(Label(&dialog, "ID_STATICTEXT3"), "Coord-Y");
  EXPECT_EQ(Field(&dialog, "ID_TEXTCTRL1")->GetValue(), "NewWell");
  EXPECT_EQ(Field(&dialog, "ID_TEXTCTRL2")->GetValue(), "0");
  EXPECT_EQ(Field(&dialog, "ID_TEXTCTRL3")->GetValue(), "0");
  EXPECT_GE(Field(&dialog, "ID_TEXTCTRL1")->GetSize().x, 200);
  EXPECT_NE(dialog.FindWindow("ID_STATICLINE1"), nullptr);
  EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
  EXPECT_NE(dialog.FindWindow(wxID_CANCEL), nullptr);
}

// Text after a leading number is accepted, so "12.5m" reads as 12.5. A comma, text with no number,
// and "1e400" overflowing a double are all refused and read as 0.
TEST(dlgWell, ReadsCoordinatesThatAreOneNumberAndNamesTheOneThatIsNot) {
  const struct {
    const char* text;
    bool number;
    double value;
  } cases[] = {{"12.5m", true, 12.5},  {"-3e2", true, -300},
               {"  7.25", true, 7.25}, {"500000.5", true, 500000.5},
               {"abc", false, 0},      {"", false, 0},
               {"1,5", false, 0},      {"1e400", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    dlgWell dialog(nullptr);
    Field(&dialog, "ID_TEXTCTRL2")->SetValue(c.text);
    // The other field holds a valid "1", so any message can come only from the case's field, and
    // that message names the field.
    Field(&dialog, "ID_TEXTCTRL3")->SetValue("1");
    EXPECT_DOUBLE_EQ(dialog.GetCoords().first, c.value);
    EXPECT_EQ(dialog.CheckCoords(), c.number ? wxString() : NotANumberMessage("Coord-X", c.text));
    Field(&dialog, "ID_TEXTCTRL2")->SetValue("1");
    Field(&dialog, "ID_TEXTCTRL3")->SetValue(c.text);
    EXPECT_DOUBLE_EQ(dialog.GetCoords().second, c.value);
    EXPECT_EQ(dialog.CheckCoords(), c.number ? wxString() : NotANumberMessage("Coord-Y", c.text));
  }
}

// 0.1 and 2500.75 are shown without padding, and the name keeps its surrounding spaces.
TEST(dlgWell, ShowsCoordinatesShortAndHandsBackTheNameAsTyped) {
  dlgWell dialog(nullptr);
  dialog.SetCoords(0.1, 2500.75);
  EXPECT_EQ(Field(&dialog, "ID_TEXTCTRL2")->GetValue(), "0.1");
  EXPECT_EQ(Field(&dialog, "ID_TEXTCTRL3")->GetValue(), "2500.75");
  dialog.SetWellName("  W 1  ");
  EXPECT_EQ(dialog.GetWellName(), "  W 1  ");
}
