/*
 * Tests the zone dialog and its line-style picker by building dlgZone without a parent and finding
 * its controls by window name. They check the starting captions and values, the format of the
 * colour text, and how width and name text are read back. Colour picks are scripted as answers to
 * the modal colour dialog. SetZone is checked loading a zone from a Project by id. The picker is
 * tested by drawing single rows onto a white bitmap and reading pixels back, and random starting
 * colours are checked for contrast against white.
 */
#include <gtest/gtest.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/regex.h>

#include "ImportDialogSupport.h"
#include "ModalSupport.h"
#include "Project.h"
#include "TestSupport.h"
#include "dlgZone.h"
#include "myPenStyleComboBox.h"

using namespace testsupport;

namespace {

// The GTK colour dialog reads its colour back from the native widget after
// its modal loop, so the answer is put into the widget too.
struct ColourDialogAccess : wxColourDialog {
  // Sets the colour data, then calls the protected ColourDataToDialog through a member pointer
  // taken in this derived scope. The struct is never instantiated; it only opens that access path.
  static void Choose(wxColourDialog* dialog, const wxColour& colour) {
    dialog->GetColourData().SetColour(colour);
    (dialog->*(&ColourDialogAccess::ColourDataToDialog))();
  }
};

// Answers the colour dialog with this colour.
testsupport::Answer<wxColourDialog> PickColour(const wxColour& colour, int result = wxID_OK) {
  // The lambda runs once the modal dialog is up. It checks that the dialog has no parent and then
  // sets the colour. `result` is the button the dialog returns, so wxID_CANCEL exercises the
  // discard path.
  return testsupport::Answer<wxColourDialog>(
      [colour](wxColourDialog* dialog) {
        EXPECT_EQ(dialog->GetParent(), nullptr);
        ColourDialogAccess::Choose(dialog, colour);
      },
      result);
}

// These helpers give each control's window name in one place, so a renamed control breaks only
// here.
wxTextCtrl* NameBox(wxWindow* dialog) { return Control<wxTextCtrl>(dialog, "ID_TEXTCTRL1"); }
wxTextCtrl* WidthBox(wxWindow* dialog) { return Control<wxTextCtrl>(dialog, "ID_TEXTCTRL2"); }
myPenStyleComboBox* Picker(wxWindow* dialog) {
  return Control<myPenStyleComboBox>(dialog, "comboBox");
}

}  // namespace

// ID_BUTTON1 is the button that opens the colour dialog, and it has no caption. The style picker
// is read-only and starts on the first of its five styles.
TEST(dlgZone, BuildsItsRowsWithTheirCaptionsAndStartingValues) {
  dlgZone dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "New Zone");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT1"), "Zone Name      ");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT2"), "Colour");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT3"), "Style");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT4"), "Line Width");
  EXPECT_NE(dialog.FindWindow("ID_STATICLINE1"), nullptr);
  EXPECT_EQ(NameBox(&dialog)->GetValue(), "NewZone");
  EXPECT_EQ(WidthBox(&dialog)->GetValue(), "2");
  EXPECT_EQ(Control<wxButton>(&dialog, "ID_BUTTON1")->GetLabel(), "");
  ASSERT_NE(Picker(&dialog), nullptr);
  EXPECT_EQ(Picker(&dialog)->GetSelection(), 0);
  EXPECT_EQ(Picker(&dialog)->GetCount(), 5u);
  EXPECT_TRUE(Picker(&dialog)->HasFlag(wxCB_READONLY));
}

// The colour is random, so only its shape is checked: "rgb(r, g, b)" with a blank after each
// comma. The zone built by GetZone must carry the same text.
TEST(dlgZone, TheColourTextHasABlankAfterEachCommaEvenForTheRandomDefault) {
  dlgZone dialog(nullptr);
  const wxString colour = dialog.GetColour();
  EXPECT_TRUE(wxRegEx("^rgb\\([0-9]+, [0-9]+, [0-9]+\\)$").Matches(colour)) << colour;
  EXPECT_EQ(dialog.GetZone().GetColour(), colour);
}

// The cancelled blue pick must leave the earlier red pick in place.
TEST(dlgZone, ThePickedColourBecomesTheZonesColourAndCancelKeepsIt) {
  dlgZone dialog(nullptr);
  wxTEST_DIALOG(ClickButton(&dialog, "ID_BUTTON1"), PickColour(*wxRED));
  EXPECT_EQ(dialog.GetColour(), "rgb(255, 0, 0)");
  wxTEST_DIALOG(ClickButton(&dialog, "ID_BUTTON1"), PickColour(*wxBLUE, wxID_CANCEL));
  EXPECT_EQ(dialog.GetColour(), "rgb(255, 0, 0)");
}

// Each case traces the width parse. "2.5" reads as 2 and " 7px" as 7, because leading blanks are
// skipped and reading stops at the first non-digit. "-3" keeps its sign, and text without digits
// gives 0.
TEST(dlgZone, WidthIsTheLeadingWholeNumberAndTheNameKeepsItsBlanks) {
  const struct {
    const char* text;
    int width;
  } cases[] = {{"2", 2}, {"2.5", 2}, {" 7px", 7}, {"-3", -3}, {"", 0}, {"wide", 0}};
  dlgZone dialog(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WidthBox(&dialog)->SetValue(c.text);
    EXPECT_EQ(dialog.GetLineWidth(), c.width);
  }
  NameBox(&dialog)->SetValue("  Top A ");
  EXPECT_EQ(dialog.GetZoneName(), "  Top A ");
  WidthBox(&dialog)->SetValue("4");
  Picker(&dialog)->SetSelection(3);
  const Zone zone = dialog.GetZone();
  EXPECT_EQ(zone.GetName(), "  Top A ");
  EXPECT_EQ(zone.GetLineStyle(), 3);
  EXPECT_EQ(zone.GetLineWidth(), 4);
  EXPECT_TRUE(zone.depths.empty());
  // Each GetZone call builds a new Zone with an id of its own, so two calls never share an id.
  EXPECT_NE(dialog.GetZone().GetID(), zone.GetID());
}

// The loaded zone sits second in the project, so SetZone must find it by id, not by position. Its
// "rgb(10,20,30)" comes back as "rgb(10, 20, 30)", and its depth is not shown by the dialog.
TEST(dlgZone, SetZoneLoadsTheZonesNameStyleWidthAndColour) {
  Project project;
  Zone zone("Base");
  zone.SetLineStyle(4);
  zone.SetLineWidth(5);
  zone.SetColour("rgb(10,20,30)");
  zone.SetDepth(7, 100);
  project.zones.push_back(Zone("Other"));
  project.zones.push_back(zone);
  dlgZone dialog(nullptr);
  dialog.SetProject(&project);
  dialog.SetZone(zone.GetID());
  EXPECT_EQ(NameBox(&dialog)->GetValue(), "Base");
  EXPECT_EQ(Picker(&dialog)->GetSelection(), 4);
  EXPECT_EQ(WidthBox(&dialog)->GetValue(), "5");
  EXPECT_EQ(dialog.GetColour(), "rgb(10, 20, 30)");
  // A style the picker has no line for comes back unchanged.
  project.zones[1].SetLineStyle(9);
  // Reloads from the project's own copy, which now holds style 9.
  dialog.SetZone(zone.GetID());
  EXPECT_EQ(Picker(&dialog)->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(dialog.GetZone().GetLineStyle(), 9);
  // An unknown id loads nothing.
  NameBox(&dialog)->SetValue("typed");
  // No zone has id -5, so the typed name must survive.
  dialog.SetZone(-5);
  EXPECT_EQ(NameBox(&dialog)->GetValue(), "typed");
}

namespace {

// One picker row drawn on a white bitmap in black.
wxImage DrawRow(bool item, int index, int flags, const wxSize& size = wxSize(100, 30)) {
  // One hidden frame and picker are created on first use and shared by every DrawRow call. The
  // draw methods are called on them directly.
  static wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "picker");
  static myPenStyleComboBox* picker = new myPenStyleComboBox(frame);
  wxBitmap bitmap(size);
  {
    // The DC lives in its own scope so the bitmap is released from it before ConvertToImage runs.
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetTextForeground(*wxBLACK);
    const wxRect rect(wxPoint(0, 0), size);
    if (item)
      picker->OnDrawItem(dc, rect, index, flags);
    else
      picker->OnDrawBackground(dc, rect, index, flags);
  }
  return bitmap.ConvertToImage();
}

bool IsBlack(const wxImage& image, int x, int y) {
  // The threshold of 60 counts dark anti-aliased pixels as black.
  return image.GetRed(x, y) < 60 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
}

}  // namespace

TEST(myPenStyleComboBox, ItemsAreDrawnAsThreePixelLinesInTheirStyle) {
  // The row 0..30 shrinks to 3..25; the line runs at y = 3 + 22 / 2 = 14
  // from x = 8 to x = 92.
  const wxImage solid = DrawRow(true, 0, 0);
  for (int x = 10; x <= 90; ++x) EXPECT_TRUE(IsBlack(solid, x, 14)) << x;
  EXPECT_TRUE(IsBlack(solid, 50, 13));
  EXPECT_TRUE(IsBlack(solid, 50, 15));
  EXPECT_FALSE(IsBlack(solid, 50, 11));
  EXPECT_FALSE(IsBlack(solid, 50, 17));
  EXPECT_FALSE(IsBlack(solid, 3, 14));
  EXPECT_FALSE(IsBlack(solid, 97, 14));

  // Styles 1 to 4 must leave gaps: of the 81 pixels from x = 10 to 90, more than 5 and fewer than
  // 78 are black.
  for (int style : {1, 2, 3, 4}) {
    SCOPED_TRACE(style);
    const wxImage dashed = DrawRow(true, style, 0);
    int black = 0;
    for (int x = 10; x <= 90; ++x) black += IsBlack(dashed, x, 14);
    EXPECT_GT(black, 5);
    EXPECT_LT(black, 78);
  }
  // Index -1 is a row with no style, and it must draw nothing.
  const wxImage nothing = DrawRow(true, -1, 0);
  for (int x = 0; x < 100; ++x) EXPECT_FALSE(IsBlack(nothing, x, 14)) << x;
}

// The light colour is (240, 240, 250). It appears only on odd rows drawn without the selected or
// control-painting flag.
TEST(myPenStyleComboBox, OddUnselectedRowsHaveTheLightBackground) {
  const struct {
    int item;
    int flags;
    bool light;
  } cases[] = {{1, 0, true},
               {3, 0, true},
               {0, 0, false},
               {2, 0, false},
               {4, 0, false},
               {1, wxODCB_PAINTING_SELECTED, false},
               {3, wxODCB_PAINTING_CONTROL, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const wxImage row = DrawRow(false, c.item, c.flags);
    const bool light =
        row.GetRed(50, 15) == 240 && row.GetGreen(50, 15) == 240 && row.GetBlue(50, 15) == 250;
    EXPECT_EQ(light, c.light);
    if (c.light) {
      // The corner pixel shows that the light colour fills the whole row, not just the middle.
      EXPECT_EQ(row.GetRed(0, 0), 240);
    }
  }
}

// The colour is random, so thirty dialogs are sampled, each needing a contrast ratio of at least 3
// against white.
TEST(dlgZone, ANewZoneStartsWithAColourThatStandsOutOnWhite) {
  for (int i = 0; i < 30; ++i) {
    dlgZone dialog(nullptr);
    const wxColour colour(dialog.GetColour());
    EXPECT_GE(testsupport::ContrastWithWhite(colour), 3.0) << dialog.GetColour();
  }
}
