/*
 * Tests for the well-log dialog: its rows and starting values, the well list filled from a project
 * with a leading new-well entry, the log's name and null value shown, and switching between an
 * existing well and a typed new name. Controls are reached by their window names, and each test
 * builds its own dialog with no parent except the screen-fit test. The last test opens the dialog
 * modally over a 1024 x 768 frame and records any control that lies off that screen.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include "ControlSupport.h"
#include "LasDialogAnswers.h"
#include "LasLog.h"
#include "ModalSupport.h"
#include "ObjectName.h"
#include "Project.h"
#include "dlgWellLog.h"

using lasio::ChooseEntry;
using lasio::Text;

namespace {

const auto Label = testsupport::LabelOf;

// The cast yields null if the named window is missing or holds no item list, which the first test
// checks before using it.
wxItemContainer* WellChoice(wxWindow* dialog) {
  return dynamic_cast<wxItemContainer*>(dialog->FindWindow("ID_CHOICE1"));
}

// Wells "Alpha" and "Beta 2" come in this order, so they sit at entries 1 and 2 of the choice,
// after the new-well entry.
Project TwoWells() {
  Project project;
  project.wells.emplace_back("Alpha");
  project.wells.emplace_back("Beta 2");
  return project;
}

}  // namespace

// Before any project or log is set, the well choice is empty and the new-well name field is
// disabled, yet the dialog already reports a new well.
TEST(dlgWellLog, BuildsItsRowsWithTheirLabelsAndStartingContent) {
  dlgWellLog dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Well Log");
  EXPECT_EQ(Label(&dialog, "ID_STATICTEXT3"), "Log Name");
  EXPECT_EQ(Label(&dialog, "ID_STATICTEXT1"), "Well Name    ");
  EXPECT_EQ(Label(&dialog, "ID_STATICTEXT2"), "Null Number");
  ASSERT_NE(dialog.FindWindow("ID_STATICLINE1"), nullptr);
  ASSERT_NE(WellChoice(&dialog), nullptr);
  EXPECT_EQ(WellChoice(&dialog)->GetCount(), 0u);
  EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL3")->GetValue(), "");
  EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL1")->GetValue(), "");
  EXPECT_FALSE(Text(&dialog, "ID_TEXTCTRL1")->IsEnabled());
  EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL2")->GetValue(), "-999.25");
  EXPECT_GE(Text(&dialog, "ID_TEXTCTRL3")->GetSize().x, 300);
  EXPECT_TRUE(dialog.IsNewWell());
  EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
  EXPECT_NE(dialog.FindWindow(wxID_CANCEL), nullptr);
}

// Run once with no wells and once with two, so the new-well entry is first and selected in both
// cases; a well id of -1 stands for the new well.
TEST(dlgWellLog, OffersANewWellFirstThenTheProjectsWells) {
  for (const bool withWells : {false, true}) {
    SCOPED_TRACE(withWells);
    dlgWellLog dialog(nullptr);
    const Project project = withWells ? TwoWells() : Project();
    dialog.SetProject(project);
    wxArrayString expected;
    expected.Add("Create New Well");
    if (withWells) {
      expected.Add("Alpha");
      expected.Add("Beta 2");
    }
    EXPECT_EQ(WellChoice(&dialog)->GetStrings(), expected);
    EXPECT_EQ(WellChoice(&dialog)->GetSelection(), 0);
    EXPECT_TRUE(Text(&dialog, "ID_TEXTCTRL1")->IsEnabled());
    EXPECT_TRUE(dialog.IsNewWell());
    EXPECT_EQ(dialog.GetWellId(), -1);
  }
}

// Each null value is shown in its shortest form: -9999 has no decimals, and 0.1 is not padded.
TEST(dlgWellLog, ShowsTheLogsNameAndNullValue) {
  const struct {
    double nullValue;
    const char* shown;
  } cases[] = {{-999.25, "-999.25"}, {-9999, "-9999"}, {0.1, "0.1"}};
  for (const auto& c : cases) {
    dlgWellLog dialog(nullptr);
    LasLog log;
    log.SetName("RUN 3");
    log.nullValue = c.nullValue;
    dialog.SetLog(log);
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL3")->GetValue(), "RUN 3");
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL1")->GetValue(), "New Well");
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL2")->GetValue(), c.shown);
    dialog.SetNewWellName("WellName4");
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL1")->GetValue(), "WellName4");
  }
}

// Entry 2 is "Beta 2", which is project.wells[1] because entry 0 is the new well. Choosing it
// disables the name field, and going back to entry 0 gives back the typed text with its spaces.
TEST(dlgWellLog, ChoosingAWellSwitchesBetweenItAndTheTypedNewName) {
  const Project project = TwoWells();
  dlgWellLog dialog(nullptr);
  dialog.SetProject(project);
  dialog.SetLog(LasLog());
  Text(&dialog, "ID_TEXTCTRL1")->SetValue("  Gamma  ");
  Text(&dialog, "ID_TEXTCTRL3")->SetValue(" typed log ");
  EXPECT_EQ(dialog.GetWellName(), "  Gamma  ");
  EXPECT_EQ(dialog.GetLogName(), " typed log ");

  ChooseEntry(&dialog, "ID_CHOICE1", 2);
  EXPECT_FALSE(dialog.IsNewWell());
  EXPECT_FALSE(Text(&dialog, "ID_TEXTCTRL1")->IsEnabled());
  EXPECT_EQ(dialog.GetWellName(), "Beta 2");
  EXPECT_EQ(dialog.GetWellId(), project.wells[1].GetID());

  // Back to a new well: the name typed before is still there.
  ChooseEntry(&dialog, "ID_CHOICE1", 0);
  EXPECT_TRUE(dialog.IsNewWell());
  EXPECT_TRUE(Text(&dialog, "ID_TEXTCTRL1")->IsEnabled());
  EXPECT_EQ(dialog.GetWellName(), "  Gamma  ");
  EXPECT_EQ(dialog.GetWellId(), -1);

  // An empty typed name is handed back as empty, not replaced by a default.
  Text(&dialog, "ID_TEXTCTRL1")->SetValue("");
  EXPECT_EQ(dialog.GetWellName(), "");
}

// Names at the bound (a well of the project, the log, the new well's): the
// dialog, shown as the import shows it over a window of 1024 x 768 at the
// screen's corner, lies on that screen with every button, before and after
// the long well is chosen. (It once opened as wide as the screen.)
TEST(dlgWellLog, FitsASmallScreenWithNamesAtTheBound) {
  const wxRect screen(0, 0, 1024, 768);
  auto* parent =
      new wxFrame(nullptr, wxID_ANY, "Stravik++", screen.GetPosition(), screen.GetSize());
  parent->Show();
  // Every name is kMaxNameLength wide. Entry 3 in the choice is this third well.
  const wxString atBound(kMaxNameLength, 'W');
  Project project = TwoWells();
  project.wells.emplace_back(atBound);
  LasLog log;
  log.SetName(atBound);
  // "never shown" is a failure placeholder: if the modal callback never runs, the loop at the end
  // reports it as off the screen.
  std::vector<wxString> outside = {"never shown"}, outsideAfterChoice;
  {
    dlgWellLog dialog(parent);
    dialog.SetProject(project);
    dialog.SetLog(log);
    dialog.SetNewWellName(atBound);
    // These checks run on the shown dialog, before and after the long well is chosen.
    testsupport::WhenModal<dlgWellLog>(parent, [&](dlgWellLog* shown) {
      outside = testsupport::OutsideOf(screen, shown);
      ChooseEntry(shown, "ID_CHOICE1", 3);
      outsideAfterChoice = testsupport::OutsideOf(screen, shown);
    });
    dialog.ShowModal();
    EXPECT_EQ(dialog.GetWellName(), atBound);
  }
  // The dialog's block has already closed, so the dialog is gone before its parent frame is
  // destroyed.
  parent->Destroy();
  for (const std::vector<wxString>* names : {&outside, &outsideAfterChoice})
    for (const wxString& name : *names) ADD_FAILURE() << "off the screen: " << name;
}
