// The track, curve and area pickers of the Template Editor.
#include <wx/stattext.h>

#include "TemplateEditorFixture.h"

using namespace templatefixture;

namespace {

wxString Label(wxWindow* dialog, const wxString& name) {
  auto* label = dynamic_cast<wxStaticText*>(dialog->FindWindow(name));
  return label ? label->GetLabel() : wxString("(none)");
}

TEST(TemplatePickersTest, TrackListOffersTheGivenNames) {
  dlgTrackList picker(nullptr);
  EXPECT_EQ(picker.GetTitle(), "Stravik++");
  EXPECT_EQ(Label(&picker, "ID_STATICTEXT1"), "Selected Track");
  picker.SetTrackNames(wxArrayString(2, std::vector<wxString>{"Track-1", "Track-2"}.data()));
  EXPECT_EQ(picker.GetSelectedTrack(), -1);
  ChooseEntry(&picker, "ID_CHOICE1", 1);
  EXPECT_EQ(picker.GetSelectedTrack(), 1);
  picker.SetTrackNames(wxArrayString());
  EXPECT_TRUE(Entries(&picker, "ID_CHOICE1").empty());
  EXPECT_EQ(picker.GetSelectedTrack(), -1);
}

// The second list follows the chosen track, whatever its type, and the
// area picker lists fills where the curve picker lists curves.
TEST(TemplatePickersTest, SecondListFollowsTheChosenTrack) {
  const Template layout = AlphaTemplate();
  dlgCurveList curves(nullptr);
  dlgAreaList areas(nullptr);
  EXPECT_EQ(Label(&curves, "ID_STATICTEXT1"), "Track               ");
  EXPECT_EQ(Label(&curves, "ID_STATICTEXT2"), "Curve");
  EXPECT_EQ(Label(&areas, "ID_STATICTEXT1"), "Track               ");
  EXPECT_EQ(Label(&areas, "ID_STATICTEXT2"), "Area");
  for (dlgCurveList* picker : {&curves, static_cast<dlgCurveList*>(&areas)}) {
    picker->SetLayout(layout);
    EXPECT_EQ(Entries(picker, "ID_CHOICE1"),
              wxArrayString(3, std::vector<wxString>{"Track-1", "Track-2", "Track-3"}.data()));
    EXPECT_EQ(picker->GetTrackIndex(), -1);
    EXPECT_EQ(picker->GetItemIndex(), -1);
    EXPECT_TRUE(Entries(picker, "ID_CHOICE2").empty());
  }
  ChooseEntry(&curves, "ID_CHOICE1", 0);
  EXPECT_EQ(Entries(&curves, "ID_CHOICE2"),
            wxArrayString(2, std::vector<wxString>{"Curve-1", "Curve-2"}.data()));
  ChooseEntry(&areas, "ID_CHOICE1", 0);
  EXPECT_EQ(Entries(&areas, "ID_CHOICE2"),
            wxArrayString(1, std::vector<wxString>{"Area-1"}.data()));
  ChooseEntry(&curves, "ID_CHOICE2", 1);
  EXPECT_EQ(curves.GetItemIndex(), 1);
  // Another track drops the item chosen before.
  ChooseEntry(&curves, "ID_CHOICE1", 2);
  EXPECT_TRUE(Entries(&curves, "ID_CHOICE2").empty());
  EXPECT_EQ(curves.GetTrackIndex(), 2);
  EXPECT_EQ(curves.GetItemIndex(), -1);
}

// A count that no track backs lists nothing rather than reading past the list.
// A template of 5,000 tracks whose first track holds 5,000 curves and 5,000
// areas: each list holds them all, and the last ones picked are handed back.
TEST(TemplatePickersTest, ListsHoldThousandsOfTracksCurvesAndAreas) {
  const int count = 5000;
  Template layout;
  layout.tracks.resize(count);
  layout.nTrack = count;
  layout.tracks[0].nCurve = count;
  layout.tracks[0].nArea = count;
  dlgTrackList tracks(nullptr);
  tracks.SetTrackNames(testsupport::NumberedNames("Track-", count));
  testsupport::ExpectLongList(&tracks, "ID_CHOICE1", testsupport::NumberedNames("Track-", count));
  ChooseEntry(&tracks, "ID_CHOICE1", count - 1);
  EXPECT_EQ(tracks.GetSelectedTrack(), count - 1);

  dlgCurveList curves(nullptr);
  dlgAreaList areas(nullptr);
  const struct {
    dlgCurveList* picker;
    const char* prefix;
  } cases[] = {{&curves, "Curve-"}, {&areas, "Area-"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    c.picker->SetLayout(layout);
    testsupport::ExpectLongList(c.picker, "ID_CHOICE1",
                                testsupport::NumberedNames("Track-", count));
    ChooseEntry(c.picker, "ID_CHOICE1", 0);
    testsupport::ExpectLongList(c.picker, "ID_CHOICE2",
                                testsupport::NumberedNames(c.prefix, count));
    ChooseEntry(c.picker, "ID_CHOICE2", count - 1);
    EXPECT_EQ(c.picker->GetItemIndex(), count - 1);
  }
}

TEST(TemplatePickersTest, ACountBeyondTheTracksListsNothing) {
  Template layout = AlphaTemplate();
  layout.nTrack = 5;
  dlgCurveList picker(nullptr);
  picker.SetLayout(layout);
  ChooseEntry(&picker, "ID_CHOICE1", 4);
  EXPECT_TRUE(Entries(&picker, "ID_CHOICE2").empty());
}

}  // namespace
