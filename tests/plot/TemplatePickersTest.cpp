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
TEST(TemplatePickersTest, ACountBeyondTheTracksListsNothing) {
  Template layout = AlphaTemplate();
  layout.nTrack = 5;
  dlgCurveList picker(nullptr);
  picker.SetLayout(layout);
  ChooseEntry(&picker, "ID_CHOICE1", 4);
  EXPECT_TRUE(Entries(&picker, "ID_CHOICE2").empty());
}

}  // namespace
