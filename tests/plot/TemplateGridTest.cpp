// The Template Editor's property grid: which page a tree item shows, and
// the values written back into the edited copy.
#include <wx/display.h>
#include <wx/odcombo.h>
#include <wx/propgrid/advprops.h>

#include "NameTipSupport.h"
#include "ObjectName.h"
#include "TemplateEditorFixture.h"

using namespace templatefixture;

namespace {

// The labels of the shown page's top-level properties, after its category.
std::vector<std::string> PageLabels(wxPropertyGrid* grid, std::string* category) {
  std::vector<std::string> labels;
  wxPGProperty* root = grid->GetRoot();
  // An empty grid, with no page shown, gives no labels and leaves *category as the caller set it.
  if (root->GetChildCount() == 0) return labels;
  // Only the first top-level item is read, as the category; its direct children give the labels,
  // so nested rows such as the twelve under Grid-X are not listed.
  wxPGProperty* cat = root->Item(0);
  if (category) *category = cat->GetLabel().ToStdString();
  for (unsigned i = 0; i < cat->GetChildCount(); ++i)
    labels.push_back(cat->Item(i)->GetLabel().ToStdString());
  return labels;
}

class TemplateGridTest : public TemplateEditorTest {
 protected:
  // The write test depends on SetSelection(0) leaving the page unmodified: it repeats the call
  // before each case and then expects IsModified to be false.
  void SetUp() override {
    TemplateEditorTest::SetUp();
    page->SetSelection(0);
  }
};

TEST_F(TemplateGridTest, EachTreeItemShowsItsPage) {
  struct PageCase {
    const char* item;
    const char* kind;
    std::string category;
    std::vector<std::string> labels;
  };
  // Every track page has these six labels, and a completion track adds Width of Well at the end.
  // So Track-2, which holds curves, lacks that row and Track-3 has it.
  const std::vector<std::string> trackLabels = {
      "Pos X", "Width", "Show Border", "Border Line Width", "Border Line Colour", "Font Size"};
  std::vector<std::string> completionLabels = trackLabels;
  completionLabels.push_back("Width of Well");
  // Each case gives the tree item, the kind GetPageKind must report, the category label and the
  // labels in order. Curve and area categories name the owning track, as in "Curve-2 (Track-1)
  // Setting".
  const PageCase cases[] = {
      {"Alpha",
       "GENERAL",
       "General Setting",
       {"Pos Y", "Depth", "Show Title", "Scale", "Zone Name Position"}},
      {"Track-2 (Curves)", "TRACK", "Track-2 Setting", trackLabels},
      {"Track-3 (Completion)", "TRACK", "Track-3 Setting", completionLabels},
      {"Curve-2",
       "CURVE",
       "Curve-2 (Track-1) Setting",
       {"Curve", "Min", "Max", "Logaritmic Scale", "Reverse Scale", "Line Type", "Line Width",
        "Line Colour", "Grid-X", "Grid-Y"}},
      {"Area-1", "AREA", "Area-1 (Track-1) Setting", {"Curve Left", "Curve Right", "Fill Colour"}},
  };
  for (const PageCase& c : cases) {
    Select(c.item);
    std::string category;
    EXPECT_EQ(PageLabels(page->propertyGrid, &category), c.labels) << c.item;
    EXPECT_EQ(category, c.category) << c.item;
    EXPECT_EQ(page->GetPageKind(), c.kind) << c.item;
  }
  // Only selecting tree items must not mark the page modified.
  EXPECT_FALSE(page->IsModified());
}

// Every label of the Curve page shows in full (the grid children too), with a
// value column beside them.
TEST_F(TemplateGridTest, LabelsShowInFullBesideTheirValues) {
  Select("Curve-2");
  // Idle-time work runs here, before the splitter is read.
  wxTheApp->ProcessIdle();
  wxPropertyGrid* grid = page->propertyGrid;
  const int splitter = grid->GetSplitterPosition();
  // Where the grid itself puts the splitter to show every label in full.
  grid->SetSplitterLeft(true);
  // The splitter must sit at or right of the spot SetSplitterLeft(true) picks for full labels. At
  // least 120 pixels of client width must stay right of it for the values.
  EXPECT_GE(splitter, grid->GetSplitterPosition());
  EXPECT_GE(grid->GetClientSize().x - splitter, 120);
}

TEST_F(TemplateGridTest, PagesShowTheTemplateValues) {
  Select("Curve-2");
  wxPropertyGrid* grid = page->propertyGrid;
  EXPECT_EQ(grid->GetPropertyValueAsString("Curve"), "RHOB");
  EXPECT_DOUBLE_EQ(grid->GetPropertyValueAsDouble("Max"), 3);
  wxColour colour;
  // A colour is taken from a wxVariant with operator<<, not with a string getter.
  colour << grid->GetPropertyValue("Line Colour");
  EXPECT_EQ(colour, wxColour(255, 0, 0));
  // The grid rows hold the twelve values of each axis grid.
  wxPGProperty* gridX = grid->GetProperty("Grid-X");
  ASSERT_NE(gridX, nullptr);
  EXPECT_EQ(gridX->GetChildCount(), 12u);
  EXPECT_EQ(gridX->Item(0)->GetLabel(), "Macro Grid Shown");
  EXPECT_EQ(gridX->Item(11)->GetLabel(), "Micro Line Colour");
  // Grid-X's own row must show a value text other than the literal "<composed>".
  EXPECT_NE(gridX->GetValueAsString(), "<composed>");
  // The curve names of the project's logs and "Others" are offered.
  wxPGChoices offered = grid->GetProperty("Curve")->GetChoices();
  // There are four curve names, DEPT first, and then "Others" as the fifth and last entry.
  ASSERT_EQ(offered.GetCount(), 5u);
  EXPECT_EQ(offered.GetLabel(0), "DEPT");
  EXPECT_EQ(offered.GetLabel(4), "Others");
  // On an area page the two border markers come first in the list of offered left curves.
  Select("Area-1");
  offered = grid->GetProperty("Curve Left")->GetChoices();
  EXPECT_EQ(offered.GetLabel(0), "$LEFT_BORDER");
  EXPECT_EQ(offered.GetLabel(1), "$RIGHT_BORDER");
}

// The property may be a dotted path to a child of a composite row, as in "Grid-Y.Micro Step". The
// check runs on the edited copy after the change.
struct WriteCase {
  const char* item;
  const char* property;
  wxVariant value;
  std::function<void(const Template&)> check;
};

TEST_F(TemplateGridTest, ChangedValuesAreWrittenIntoTheCopy) {
  // The reference points into the template passed in, so it is valid only during that check call.
  const auto curve2 = [](const Template& t) -> const TemplateCurve& {
    return t.tracks[0].curves[1];
  };
  // Colours are stored as "rgb(r, g, b)" text with a space after each comma. Line Type 3 is the
  // code of "Short Dash" in MakeLineTypeChoices. A curve name that is not offered, such as NOSUCH,
  // is still stored as given.
  const WriteCase cases[] = {
      // Positions are not cut to whole numbers.
      {"Alpha", "Pos Y", wxVariant(120.75), [](const Template& t) { EXPECT_EQ(t.PosY, 120.75); }},
      {"Alpha", "Depth", wxVariant("Others"),
       [](const Template& t) { EXPECT_EQ(t.AxisY, "Others"); }},
      {"Alpha", "Zone Name Position", wxVariant(1L),
       [](const Template& t) { EXPECT_EQ(t.ZoneNamePosition, 1); }},
      {"Alpha", "Scale", wxVariant(250.0), [](const Template& t) { EXPECT_EQ(t.Scale, 250); }},
      {"Track-1 (Curves)", "Pos X", wxVariant(33.5),
       [](const Template& t) { EXPECT_EQ(t.tracks[0].PosX, 33.5); }},
      {"Track-1 (Curves)", "Border Line Colour", WXVARIANT(wxColour(0, 128, 255)),
       [](const Template& t) { EXPECT_EQ(t.tracks[0].BorderLineColor, "rgb(0, 128, 255)"); }},
      {"Track-1 (Curves)", "Font Size", wxVariant(12L),
       [](const Template& t) { EXPECT_EQ(t.tracks[0].HeaderFontSize, 12); }},
      {"Track-3 (Completion)", "Width of Well", wxVariant(64.0),
       [](const Template& t) { EXPECT_EQ(t.tracks[2].WidthComp, 64); }},
      {"Curve-2", "Curve", wxVariant("NOSUCH"),
       [&](const Template& t) { EXPECT_EQ(curve2(t).NameX, "NOSUCH"); }},
      {"Curve-2", "Line Colour", WXVARIANT(*wxRED),
       [&](const Template& t) { EXPECT_EQ(curve2(t).Color, "rgb(255, 0, 0)"); }},
      {"Curve-2", "Logaritmic Scale", wxVariant(true),
       [&](const Template& t) { EXPECT_TRUE(curve2(t).Logaritmic); }},
      {"Curve-2", "Line Type", wxVariant(3L),
       [&](const Template& t) { EXPECT_EQ(curve2(t).LineType, 3); }},
      {"Curve-2", "Grid-Y.Micro Step", wxVariant(2.5),
       [&](const Template& t) { EXPECT_EQ(curve2(t).GridY.Micro.Step, 2.5); }},
      {"Curve-2", "Grid-X.Macro Line Colour", WXVARIANT(wxColour(1, 2, 3)),
       [&](const Template& t) { EXPECT_EQ(curve2(t).GridX.Macro.LineColor, "rgb(1, 2, 3)"); }},
      {"Area-1", "Curve Left", wxVariant("$RIGHT_BORDER"),
       [](const Template& t) { EXPECT_EQ(t.tracks[0].areas[0].CurveLeft, "$RIGHT_BORDER"); }},
      {"Area-1", "Fill Colour", WXVARIANT(wxColour(9, 8, 7)),
       [](const Template& t) { EXPECT_EQ(t.tracks[0].areas[0].Color, "rgb(9, 8, 7)"); }},
  };
  for (const WriteCase& c : cases) {
    // Each case starts from a reset page, so a case does not see the changes of the cases before
    // it.
    page->SetSelection(0);
    Select(c.item);
    EXPECT_FALSE(page->IsModified());
    // Change returns true only when the grid takes the value. The property name is streamed so
    // that a failure names the row.
    EXPECT_TRUE(Change(c.property, c.value)) << c.property;
    c.check(Copy());
    EXPECT_TRUE(page->IsModified()) << c.property;
  }
}

// Every value of the page is written, and the tree keeps its texts.
TEST_F(TemplateGridTest, AChangeWritesTheWholePageAndKeepsTheTree) {
  // The project is edited before SetSelection(0), which brings these values into the page.
  project.templates[0].tracks[0].curves[0].ScaleXMin = 99.7;
  project.templates[0].tracks[0].curves[0].Color = "rgb(10,20,30)";
  page->SetSelection(0);
  Select("Curve-1");
  // Changing only Max must write back every value on the page. ScaleXMin keeps 99.7 without being
  // rounded, and the colour comes back as "rgb(10, 20, 30)", with the spaces added.
  ASSERT_TRUE(Change("Max", wxVariant(500.0)));
  const TemplateCurve& curve = Copy().tracks[0].curves[0];
  EXPECT_EQ(curve.ScaleXMin, 99.7);
  EXPECT_EQ(curve.ScaleXMax, 500);
  EXPECT_EQ(curve.Color, "rgb(10, 20, 30)");
  // The third tree line must still read "Curve-1" with its four-space indent.
  EXPECT_EQ(TreeLines(page->tree)[2], "    Curve-1");
}

TEST_F(TemplateGridTest, ANewDepthCurveTakesItsCurvesAlong) {
  // Curve 0 has a padded, lower-case depth name and curve 1 has TVD. After the axis becomes MD,
  // only curve 0 is expected to follow it.
  project.templates[0].tracks[0].curves[0].NameY = " dept ";
  project.templates[0].tracks[0].curves[1].NameY = "TVD";
  page->SetSelection(0);
  Select("Alpha");
  ASSERT_TRUE(Change("Depth", wxVariant("MD")));
  EXPECT_EQ(Copy().AxisY, "MD");
  EXPECT_EQ(Copy().tracks[0].curves[0].NameY, "MD");
  EXPECT_EQ(Copy().tracks[0].curves[1].NameY, "TVD");
  // The curves still plot: the preview's depth curve is the new one.
  EXPECT_TRUE(page->preview->HasPlot());
  // The sample log behind the preview must now have MD as its first curve.
  EXPECT_EQ(page->GetSampleLog().GetCurveName(0), "MD");
}

struct RefusalCase {
  const char* item;
  const char* property;
  wxVariant value;
  const char* message;
};

// Cases: positions must not go below 0, and widths and sizes must be above 0. The log-scale switch
// is refused because Curve-1's Min is 0.
TEST_F(TemplateGridTest, ValuesThatCannotBeDrawnAreRefused) {
  const RefusalCase cases[] = {
      {"Alpha", "Pos Y", wxVariant(-1.0), "Pos Y must not be negative."},
      {"Track-2 (Curves)", "Pos X", wxVariant(-0.5), "Pos X must not be negative."},
      {"Track-2 (Curves)", "Width", wxVariant(0.0), "Width must be more than 0."},
      {"Track-3 (Completion)", "Width of Well", wxVariant(-5.0),
       "Width of Well must be more than 0."},
      {"Track-2 (Curves)", "Font Size", wxVariant(0L), "Font Size must be more than 0."},
      {"Curve-1", "Line Width", wxVariant(-2L), "Line Width must be more than 0."},
      {"Curve-1", "Grid-X.Micro Line Width", wxVariant(0L),
       "Grid-X.Micro Line Width must be more than 0."},
      // Curve-1 runs from 0 to 150: no logarithmic scale.
      {"Curve-1", "Logaritmic Scale", wxVariant(true),
       "Min must be more than 0 on a logarithmic scale."},
  };
  for (const RefusalCase& c : cases) {
    Select(c.item);
    // The value is kept so the test can check that the grid row is put back after the refusal.
    const wxVariant before = page->propertyGrid->GetPropertyValue(c.property);
    // This starts as true, so the check below passes only if Change really returns false.
    bool changed = true;
    // wxTEST_DIALOG runs Change and expects exactly this message box to be shown.
    wxTEST_DIALOG(changed = Change(c.property, c.value), ExpectMessage(c.message));
    EXPECT_FALSE(changed) << c.property;
    EXPECT_EQ(page->propertyGrid->GetPropertyValue(c.property), before) << c.property;
    EXPECT_FALSE(page->IsModified()) << c.property;
  }
  // After every refusal the copy still holds the fixture values.
  EXPECT_EQ(Copy().PosY, 100);
  EXPECT_EQ(Copy().tracks[1].Width, 150);
}

// A curve named in the grid is written into the template's file: one past
// the name bound is refused and the old name stays; one at it is taken.
TEST_F(TemplateGridTest, CurveNamesPastTheNameBoundAreRefused) {
  // The refusal quotes the first 40 characters followed by "..." and gives the count: the bound of
  // 1000 and the 1001 it was given.
  const wxString atBound(1000, 'C');
  const wxString refusal = "Curve name \"" + wxString(40, 'C') +
                           "...\" cannot be used: a name holds at most 1000 characters, and this "
                           "one holds 1001.";
  const struct {
    const char* item;
    const char* property;
  } cases[] = {{"Alpha", "Depth"},
               {"Curve-1", "Curve"},
               {"Area-1", "Curve Left"},
               {"Area-1", "Curve Right"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property);
    Select(c.item);
    const wxVariant before = page->propertyGrid->GetPropertyValue(c.property);
    bool changed = true;
    // One more 'C' makes 1001 characters, one past the bound.
    wxTEST_DIALOG(changed = Change(c.property, wxVariant(atBound + "C")), ExpectMessage(refusal));
    EXPECT_FALSE(changed);
    EXPECT_EQ(page->propertyGrid->GetPropertyValue(c.property), before);
    // A name of exactly 1000 characters is taken, so all four fields end at the bound.
    EXPECT_TRUE(Change(c.property, wxVariant(atBound)));
  }
  EXPECT_EQ(Copy().AxisY, atBound);
  EXPECT_EQ(Copy().tracks[0].curves[0].NameX, atBound);
  EXPECT_EQ(Copy().tracks[0].areas[0].CurveLeft, atBound);
  EXPECT_EQ(Copy().tracks[0].areas[0].CurveRight, atBound);
}

TEST_F(TemplateGridTest, ALogarithmicScaleKeepsItsEndsAboveZero) {
  // Min 2 and Max 3 are both above zero, so switching to a logarithmic scale is allowed.
  Select("Curve-2");  // RHOB from 2 to 3
  ASSERT_TRUE(Change("Logaritmic Scale", wxVariant(true)));
  EXPECT_TRUE(Copy().tracks[0].curves[1].Logaritmic);
  const struct {
    const char* property;
    double value;
  } cases[] = {{"Min", -5}, {"Min", 0}, {"Max", -1}, {"Max", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property);
    bool changed = true;
    wxTEST_DIALOG(
        changed = Change(c.property, wxVariant(c.value)),
        ExpectMessage(wxString(c.property) + " must be more than 0 on a logarithmic scale."));
    EXPECT_FALSE(changed);
  }
  // Both ends keep 2 and 3 after the refusals.
  EXPECT_EQ(Copy().tracks[0].curves[1].ScaleXMin, 2);
  EXPECT_EQ(Copy().tracks[0].curves[1].ScaleXMax, 3);
  // 0.2 is above zero, so it is taken even though it is below 1.
  ASSERT_TRUE(Change("Min", wxVariant(0.2)));
  EXPECT_EQ(Copy().tracks[0].curves[1].ScaleXMin, 0.2);
  // Back on a linear scale, 0 and below are fine again.
  ASSERT_TRUE(Change("Logaritmic Scale", wxVariant(false)));
  EXPECT_TRUE(Change("Min", wxVariant(-5.0)));
}

// After a remove the page of a gone or moved element is not left on show.
TEST_F(TemplateGridTest, RemovingTheShownElementEmptiesTheGrid) {
  Select("Curve-2");
  // Item (0, 0) is Curve-1. Curve-2 moves to index 0, so its page is cleared: no kind and no grid
  // rows.
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveCurve), PickItem<dlgCurveList>(0, 0));
  EXPECT_EQ(page->GetPageKind(), "");
  EXPECT_EQ(page->propertyGrid->GetRoot()->GetChildCount(), 0u);

  Select("Track-3 (Completion)");
  // Removing track 0 moves Track-3 down, so its page is cleared too.
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveTrack), PickTrack(0));
  EXPECT_EQ(page->GetPageKind(), "");

  // An element before the removed one keeps its page and its values.
  Select("Track-1 (Curves)");
  // Track-1 is at index 0, ahead of the removed index 1, so its page stays and writes still go to
  // tracks[0].
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveTrack), PickTrack(1));
  EXPECT_EQ(page->GetPageKind(), "TRACK");
  ASSERT_TRUE(Change("Width", wxVariant(77.0)));
  EXPECT_EQ(Copy().tracks[0].Width, 77);
}

TEST_F(TemplateGridTest, AddingKeepsThePageOnShow) {
  Select("Area-1");
  // The new area is added after Area-1, as areas[1] with an empty right curve. So the page on show
  // still edits areas[0].
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnAddArea), PickTrack(0));
  EXPECT_EQ(page->GetPageKind(), "AREA");
  ASSERT_TRUE(Change("Curve Right", wxVariant("NPHI")));
  EXPECT_EQ(Copy().tracks[0].areas[0].CurveRight, "NPHI");
  EXPECT_EQ(Copy().tracks[0].areas[1].CurveRight, "");
}

// Three curves of the project named at the bound, alike but for their last
// letter: the value cell shows its name cut in its middle with the whole name
// as its tip, the open list shows them apart and no wider than the screen,
// and a pick stores the whole name of the entry picked.
TEST_F(TemplateGridTest, CurveNamesAlikeButForTheirEndsAreToldApart) {
  // Each name is 2 + (kMaxNameLength - 3) + 1 characters, so exactly at the bound, and the names
  // differ only in the last character.
  const wxString stem = "GR" + wxString('x', kMaxNameLength - 3);
  const wxString names[] = {stem + "1", stem + "2", stem + "3"};
  // The three curves go into a new log of the first well, so the Curve property offers them.
  project.wells[0].logs.push_back(MakeLog(
      0, 100, 10, {{names[0], Constant(1)}, {names[1], Constant(2)}, {names[2], Constant(3)}}));
  // This is set before SetSelection(0) so that the page loads it.
  project.templates[0].tracks[0].curves[0].NameX = names[0];
  page->SetSelection(0);
  Select("Curve-1");
  wxPropertyGrid* grid = page->propertyGrid;
  wxPGProperty* curve = grid->GetProperty("Curve");
  ASSERT_NE(curve, nullptr);

  const wxString shown = page->ShownValue("Curve");
  EXPECT_TRUE(testsupport::CutInItsMiddle(shown, names[0]));
  const wxRect row = grid->GetPropertyRect(curve, curve);
  // This point is 20 pixels right of the splitter, halfway down the Curve row, in scrolled
  // coordinates, so it falls in the value cell.
  const wxPoint valueCell =
      grid->CalcScrolledPosition(wxPoint(grid->GetSplitterPosition() + 20, row.y + row.height / 2));
  EXPECT_TRUE(
      testsupport::TipHoldsTheWholeName(testsupport::TipAt(grid, valueCell), names[0], grid));
  // A name that fits is shown whole, with no tip.
  Select("Curve-2");
  EXPECT_EQ(page->ShownValue("Curve"), "RHOB");
  // The same point gives no tip when the shown name fits.
  EXPECT_EQ(testsupport::TipAt(grid, valueCell), "");

  Select("Curve-1");
  // Selecting with focus opens the row's editor, which is expected to be an owner-drawn combo box.
  ASSERT_TRUE(grid->SelectProperty("Curve", true));
  auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(grid->GetEditorControl());
  ASSERT_NE(combo, nullptr);
  const wxPGChoices& choices = grid->GetProperty("Curve")->GetChoices();
  std::vector<int> entries;
  for (const wxString& name : names) {
    // The choices hold whole names, while the combo entries hold cut texts. Each index from the
    // choices is used to look up the combo entry.
    entries.push_back(choices.Index(name));
    ASSERT_GE(entries.back(), 0) << name;
    EXPECT_TRUE(testsupport::CutInItsMiddle(combo->GetString(entries.back()), name));
  }
  // A cut in the middle keeps the last character, so the entries still differ.
  EXPECT_NE(combo->GetString(entries[0]), combo->GetString(entries[1]));
  EXPECT_NE(combo->GetString(entries[1]), combo->GetString(entries[2]));
  // The field shows the chosen name cut to its own width.
  EXPECT_TRUE(testsupport::CutInItsMiddle(combo->GetValue(), names[0]));
  // The list as it opens: no wider than half the screen.
  combo->Popup();
  ASSERT_TRUE(combo->IsPopupShown());
  // The open list is no wider than half the client area of display 0.
  EXPECT_LE(combo->GetPopupWindow()->GetSize().x, wxDisplay(0u).GetClientArea().width / 2);
  combo->Dismiss();

  combo->SetSelection(entries[2]);
  // SetSelection does not raise an event by itself. The command event and CommitChangesFromEditor
  // carry the pick into the property, and from there into the copy.
  testsupport::SendCommand(combo, wxEVT_COMBOBOX, entries[2]);
  grid->CommitChangesFromEditor();
  EXPECT_EQ(Copy().tracks[0].curves[0].NameX, names[2]);
  EXPECT_TRUE(page->IsModified());
  EXPECT_TRUE(testsupport::CutInItsMiddle(combo->GetValue(), names[2]));
  EXPECT_TRUE(
      testsupport::TipHoldsTheWholeName(combo->GetTextCtrl()->GetToolTipText(), names[2], combo));
  // With the editor closed, the value cell shows the new name cut, different from the first name
  // shown.
  grid->ClearSelection();
  EXPECT_TRUE(testsupport::CutInItsMiddle(page->ShownValue("Curve"), names[2]));
  EXPECT_NE(page->ShownValue("Curve"), shown);
}

TEST(LineTypeChoicesTest, FiveStylesWithTheirCodesAndPictures) {
  wxPGChoices choices = MakeLineTypeChoices();
  const char* names[] = {"Solid", "Dot", "Long Dash", "Short Dash", "Dot & Dash"};
  ASSERT_EQ(choices.GetCount(), 5u);
  for (unsigned i = 0; i < 5; ++i) {
    EXPECT_EQ(choices.GetLabel(i), names[i]);
    // Each style's value is its index, from 0 for Solid to 4 for "Dot & Dash".
    EXPECT_EQ(choices.GetValue(i), static_cast<int>(i));
    const wxBitmap picture = choices.Item(i).GetBitmap().GetBitmap(wxSize(100, 22));
    ASSERT_TRUE(picture.IsOk());
    const wxImage image = picture.ConvertToImage();
    EXPECT_EQ(image.GetSize(), wxSize(100, 22));
    // The red channel is 255 at the middle of the top row, so the line is not drawn there.
    EXPECT_EQ(image.GetRed(50, 0), 255);
    // A solid line is black all along; the others have gaps.
    int black = 0;
    // This counts black pixels along row 10: a solid line needs at least 98 of 100, and any dashed
    // style has fewer than 95.
    for (int x = 0; x < 100; ++x) black += image.GetRed(x, 10) == 0;
    if (i == 0)
      EXPECT_GE(black, 98);
    else
      EXPECT_LT(black, 95) << names[i];
  }
}

}  // namespace
