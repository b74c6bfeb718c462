// Partial logs: the cut itself, the dialog, and the Log Editor's entry.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <utility>
#include <vector>

#include "CheckList.h"
#include "ControlSupport.h"
#include "ExpectMessage.h"
#include "LogSupport.h"
#include "ModalSupport.h"
#include "ObjectName.h"
#include "PartialLog.h"
#include "ProgressSink.h"
#include "Project.h"
#include "TestSupport.h"
#include "dlgPartialLog.h"
#include "function.h"

namespace {

using testsupport::MakeLog;

// Whole numbers from first to last, both included, so Range(1, 20) has 20 values.
std::vector<double> Range(int first, int last) {
  std::vector<double> values;
  for (int i = first; i <= last; ++i) values.push_back(i);
  return values;
}

// Cuts rows first to last, counted from 1, of the curves at the given positions into a log named
// "PART", without any progress display.
LasLog Cut(const LasLog& source, const std::vector<int>& curves, int first, int last) {
  LasLog result;
  NullProgressSink quiet;
  CutPartialLog(source, curves, first, last, "PART", result, quiet);
  return result;
}

using testsupport::PressDuringModal;

}  // namespace

TEST(PartialLog, TakesTheRowRangeOfEachCurveClampedToItsEnd) {
  // DEPT has 20 rows, GR only 15.
  const LasLog source = MakeLog("Main", {{"DEPT", Range(1, 20)}, {"GR", Range(101, 115)}});
  struct Case {
    int first, last;
    std::vector<double> dept, gr;
  };
  // Cases cover the whole log, a single row, last before first giving nothing, a last row far past
  // the end, rows only DEPT still has, and rows past every curve.
  const std::vector<Case> cases = {
      {1, 20, Range(1, 20), Range(101, 115)},
      {11, 14, Range(11, 14), Range(111, 114)},
      {7, 7, {7}, {107}},
      {8, 7, {}, {}},
      {12, 1000000000, Range(12, 20), Range(112, 115)},
      {16, 18, Range(16, 18), {}},
      {21, 30, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " to " << c.last);
    // Both curves are asked for, so the result always holds two curves even when their samples are
    // empty.
    const LasLog part = Cut(source, {0, 1}, c.first, c.last);
    ASSERT_EQ(part.curves.size(), 2u);
    EXPECT_EQ(part.curves[0].samples, c.dept);
    EXPECT_EQ(part.curves[1].samples, c.gr);
  }
}

TEST(PartialLog, KeepsNullUnitsAndDescriptionsButNoSamplesOutsideTheRange) {
  // -9999 is this log's null value, and GR's first sample is that null.
  LasLog source = MakeLog("Main", {{"DEPT", {1, 2, 3}}, {"GR", {-9999, 50, 60}}}, -9999);
  source.curves[1].unit = "GAPI";
  source.curves[1].value = "07 310 01";
  source.curves[1].description = "Gamma ray";
  // Only GR is asked for, yet DEPT comes with it as the index, so the part has two curves.
  const LasLog part = Cut(source, {1}, 1, 3);
  EXPECT_TRUE(part.loaded);
  EXPECT_EQ(part.GetName(), "PART");
  EXPECT_EQ(part.nullValue, -9999);
  ASSERT_EQ(part.curves.size(), 2u);
  EXPECT_EQ(part.curves[1].mnemonic, "GR");
  EXPECT_EQ(part.curves[1].unit, "GAPI");
  EXPECT_EQ(part.curves[1].value, "07 310 01");
  EXPECT_EQ(part.curves[1].description, "Gamma ray");
  // The -9999 samples stay missing data, outside the statistics.
  EXPECT_EQ(part.curves[1].min, 50);
  // The min and max come from the valid samples 50 and 60.
  EXPECT_EQ(part.curves[1].max, 60);
  // MakeLog gives no header lines, so none are carried over.
  EXPECT_TRUE(part.params.empty());
}

TEST(PartialLog, KeepsItsWellLinesAndParameters) {
  // ~W lines go to section 1 and ~P lines to section 3; the ~V and ~O lines and the data are not
  // parameters.
  testsupport::WriteBytes(
      "well.las",
      "~V\nVERS. 2.0 :\nWRAP. NO :\nCREA. 2024 : created\n"
      "~W\nSTRT.FT 1 :\nSTOP.FT 3 :\nSTEP.FT 1 :\nNULL. -999.25 :\nWELL. North-1 : well\n"
      "COMP. ACME OIL : company\nFLD. Wildcat : field\nLOC. 12-34 : location\n"
      "DATE. 2013-05-02 : log date\nUWI. 100123 : unique well id\n"
      "~C\nDEPT.FT : depth\nGR.GAPI : gamma\n"
      "~P\nBHT.DEGC 35.5 : bottom hole temperature\nMDEN.G/C3 2.71 : matrix density\n"
      "~O\nfree text\n~A\n1 10\n2 20\n3 30\n");
  LasLog source;
  ASSERT_TRUE(source.Load("well.las"));
  // Takes rows 2 and 3 of both curves.
  const LasLog part = Cut(source, {0, 1}, 2, 3);
  std::vector<wxString> lines;
  for (const LasParam& param : part.params)
    lines.push_back(IntToString(param.section) + " " + param.mnemonic + "." + param.unit + " " +
                    param.value + " : " + param.description);
  // STRT, STOP and STEP are still the source's values here, and the lines are kept in file order.
  const std::vector<wxString> expected = {"1 STRT.FT 1 : ",
                                          "1 STOP.FT 3 : ",
                                          "1 STEP.FT 1 : ",
                                          "1 NULL. -999.25 : ",
                                          "1 WELL. North-1 : well",
                                          "1 COMP. ACME OIL : company",
                                          "1 FLD. Wildcat : field",
                                          "1 LOC. 12-34 : location",
                                          "1 DATE. 2013-05-02 : log date",
                                          "1 UWI. 100123 : unique well id",
                                          "3 BHT.DEGC 35.5 : bottom hole temperature",
                                          "3 MDEN.G/C3 2.71 : matrix density"};
  EXPECT_EQ(lines, expected);

  // Written, the well and parameter lines are there; start, stop and step
  // are those of the rows taken.
  ASSERT_TRUE(part.Save(true, "part.las"));
  LasLog back;
  ASSERT_TRUE(back.Load("part.las"));
  // Each carried line must be written and read back with the source's value.
  for (const char* key : {"WELL", "COMP", "FLD", "LOC", "DATE", "UWI", "BHT", "MDEN"}) {
    const int found = back.FindParam(key);
    ASSERT_GE(found, 0) << key;
    EXPECT_EQ(back.params[found].value, source.params[source.FindParam(key)].value) << key;
  }
  // After saving, STRT is 2, the first row taken, and it keeps its unit.
  EXPECT_EQ(back.params[back.FindParam("STRT")].value, "2");
  EXPECT_EQ(back.params[back.FindParam("STRT")].unit, "FT");
  EXPECT_EQ(back.params[back.FindParam("BHT")].section, 3);
}

TEST(PartialLog, RowsThatHoldNoDataAreRefused) {
  // DEPT is the index with 20 rows, and GR has 15.
  const LasLog source = MakeLog("Main", {{"DEPT", Range(1, 20)}, {"GR", Range(101, 115)}});
  struct Case {
    std::vector<int> curves;
    int first, last;
    const char* problem;  // nullptr: fine
  };
  // The expected problems are checked only by their start, so longer messages still match.
  const char* after =
      "First Row is after Last Row. Please choose a First Row not greater than the Last Row.";
  // The row limit is always the index's 20, even when only GR or no curve at all is chosen; a last
  // row past the end is allowed as long as the first row holds data.
  const Case cases[] = {
      {{0, 1}, 1, 20, nullptr},
      {{0, 1}, 7, 7, nullptr},
      {{0, 1}, 8, 7, after},
      {{0, 1}, 20, 1000000000, nullptr},
      {{0, 1}, 21, 30, "The chosen columns have 20 rows"},
      // The index is always taken: rows it holds are never refused.
      {{1}, 16, 18, nullptr},
      {{1}, 21, 22, "The chosen columns have 20 rows"},
      {{}, 20, 40, nullptr},
      {{}, 30, 40, "The chosen columns have 20 rows"},
      {{}, 2, 1, after},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " to " << c.last);
    // An empty string means the rows are accepted.
    const wxString problem = PartialRowsProblem(source, c.curves, c.first, c.last);
    if (c.problem)
      EXPECT_TRUE(problem.StartsWith(c.problem)) << problem;
    else
      EXPECT_EQ(problem, "");
  }
}

TEST(PartialLog, ALogReadFromAFileKeepsTheUnitsOfItsCurveLines) {
  const wxString text =
      "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -9999 :\n~C\nDEPT.M : depth\n"
      "GR.GAPI : gamma\ngr.API : second gamma\n~A\n1 10 20\n2 -9999 21\n";
  testsupport::WriteBytes("units.las", testsupport::Utf8(text));
  LasLog source;
  ASSERT_TRUE(source.Load("units.las"));
  // The positions come in as 2 then 0, yet the index, DEPT, is not duplicated: the part holds DEPT
  // and then gr.
  const LasLog part = Cut(source, {2, 0}, 1, 2);
  ASSERT_EQ(part.curves.size(), 2u);
  EXPECT_EQ(part.nullValue, -9999);
  EXPECT_EQ(part.curves[0].unit, "M");
  EXPECT_EQ(part.curves[1].mnemonic, "gr");
  EXPECT_EQ(part.curves[1].unit, "API");
  EXPECT_EQ(part.curves[1].description, "second gamma");

  // Written and read back, the units stay and -9999 is still missing data.
  ASSERT_TRUE(part.Save(false, "part.las"));
  LasLog back;
  ASSERT_TRUE(back.Load("part.las"));
  EXPECT_EQ(back.nullValue, -9999);
  EXPECT_EQ(back.curves[1].unit, "API");
  // The -9999 in gr's second row was not null for that curve's column, since gr holds 21 there;
  // the values 20 and 21 come back unchanged.
  EXPECT_EQ(back.curves[1].samples, (std::vector<double>{20, 21}));
}

TEST(PartialLog, CurvesGoByPositionWhenMnemonicsRepeat) {
  const LasLog source = MakeLog("Main", {{"GR", {1, 2}}, {"gr", {3, 4}}, {" GR ", {5, 6}}});
  // Asks for positions 2 and 1; the result is the index, then position 2, then position 1, in the
  // order asked, with each curve found by position rather than by name.
  const LasLog part = Cut(source, {2, 1}, 1, 2);
  ASSERT_EQ(part.curves.size(), 3u);
  EXPECT_EQ(part.curves[0].mnemonic, "GR");
  EXPECT_EQ(part.curves[1].mnemonic, " GR ");
  EXPECT_EQ(part.curves[1].samples, (std::vector<double>{5, 6}));
  EXPECT_EQ(part.curves[2].mnemonic, "gr");
  EXPECT_EQ(part.curves[2].samples, (std::vector<double>{3, 4}));
}

TEST(PartialLog, RenameCheckRefusesAnEmptyNameAndANameInUse) {
  const LasLog log = MakeLog("Main", {{"DEPT", {}}, {"GR", {}}, {"RHOB", {}}});
  struct Case {
    int curve;
    const char* name;
    CurveRenameCheck expected;
  };
  // "gr" is accepted for curve 1, whose own name is GR, while "rhob" clashes with RHOB regardless
  // of case; positions -1 and 3 lie outside the three curves.
  const Case cases[] = {
      {1, "DT", CurveRenameCheck::Accepted},    {1, "gr", CurveRenameCheck::Accepted},
      {-1, "DT", CurveRenameCheck::NoColumn},   {3, "DT", CurveRenameCheck::NoColumn},
      {1, "", CurveRenameCheck::InvalidName},   {1, "   ", CurveRenameCheck::InvalidName},
      {1, "rhob", CurveRenameCheck::NameInUse}, {2, "DEPT", CurveRenameCheck::NameInUse},
  };
  // Each check returns one result, even when more than one thing is wrong.
  for (const Case& c : cases)
    EXPECT_EQ(CheckCurveRename(log, c.curve, c.name), c.expected) << c.curve << " " << c.name;
}

class PartialLogDialogTest : public ::testing::Test {
 protected:
  // Log 0 has one row, log 1 "Main" has 500 rows of three curves, and log 2 "Bare" has no curves,
  // so a source can be picked by position 0, 1 or 2.
  void SetUp() override {
    Well well("W");
    well.logs.push_back(MakeLog("First", {{"DEPT", {1}}}));
    well.logs.push_back(MakeLog(
        "Main", {{"DEPT", Range(1, 500)}, {"GR", Range(1001, 1500)}, {"RHOB", Range(2001, 2500)}}));
    well.logs.push_back(MakeLog("Bare", {}));
    project.wells.push_back(well);
  }

  // These return nullptr when the control is missing or of another type.
  wxTextCtrl* NameBox(wxDialog& dialog) {
    return dynamic_cast<wxTextCtrl*>(dialog.FindWindow("ID_TEXTCTRL1"));
  }
  wxSpinCtrl* Spin(wxDialog& dialog, const char* name) {
    return dynamic_cast<wxSpinCtrl*>(dialog.FindWindow(name));
  }
  CheckList* Curves(wxDialog& dialog) {
    return dynamic_cast<CheckList*>(dialog.FindWindow("ID_CHECKLISTBOX1"));
  }

  // The dialog gets this project's address, so it must stay alive for the whole test.
  Project project;
};

TEST_F(PartialLogDialogTest, OpensOnTheSourceAndBuildsTheCheckedRows) {
  dlgPartialLog dialog(nullptr);
  // Before any source is set the dialog has no title, and its labels are checked by window name.
  EXPECT_EQ(dialog.GetTitle(), "");
  auto label = [&dialog](const char* name) {
    auto* text = dynamic_cast<wxStaticText*>(dialog.FindWindow(name));
    return text ? text->GetLabel() : wxString("<missing>");
  };
  EXPECT_EQ(label("ID_STATICTEXT1"), "Partial Log Name");
  EXPECT_EQ(label("ID_STATICTEXT2"), "First Row");
  EXPECT_EQ(label("ID_STATICTEXT3"), "Last Row            ");
  EXPECT_EQ(label("ID_STATICTEXT4"), "Column included");
  EXPECT_EQ(dynamic_cast<wxButton*>(dialog.FindWindow("ID_BUTTON1"))->GetLabel(), "Create");
  EXPECT_EQ(dynamic_cast<wxButton*>(dialog.FindWindow("ID_BUTTON2"))->GetLabel(), "Cancel");

  dialog.SetProject(&project);
  dialog.SetSource(0, 1);
  // Setting the source proposes "<log name>_PART" and the spin controls span rows 1 to 500.
  EXPECT_EQ(NameBox(dialog)->GetValue(), "Main_PART");
  EXPECT_EQ(Spin(dialog, "ID_SPINCTRL1")->GetValue(), 1);
  EXPECT_EQ(Spin(dialog, "ID_SPINCTRL2")->GetValue(), 500);
  CheckList* curves = Curves(dialog);
  ASSERT_EQ(curves->GetCount(), 3u);
  // The index alone starts ticked.
  EXPECT_TRUE(curves->IsChecked(0));
  for (unsigned i = 1; i < 3; ++i) EXPECT_FALSE(curves->IsChecked(i));

  // Ticking the already ticked index again changes nothing, and RHOB is added.
  curves->Check(0);
  curves->Check(2);
  Spin(dialog, "ID_SPINCTRL1")->SetValue(11);
  Spin(dialog, "ID_SPINCTRL2")->SetValue(20);
  wxArrayString checked;
  checked.Add("DEPT");
  checked.Add("RHOB");
  // The checked curves come back as names in list order.
  EXPECT_EQ(dialog.GetCheckedCurves(), checked);
  EXPECT_FALSE(dialog.GetLog().loaded);
  // Pressing Create during the modal loop returns wxID_OK and builds the log.
  EXPECT_EQ(PressDuringModal(dialog, "ID_BUTTON1"), wxID_OK);

  const LasLog part = dialog.GetLog();
  EXPECT_TRUE(part.loaded);
  EXPECT_EQ(part.GetName(), "Main_PART");
  ASSERT_EQ(part.curves.size(), 2u);
  EXPECT_EQ(part.curves[0].samples, Range(11, 20));
  // The part holds rows 11 to 20, so DEPT gives 11 to 20 and RHOB gives 2011 to 2020.
  EXPECT_EQ(part.curves[1].samples, Range(2011, 2020));
  // The source is untouched.
  EXPECT_EQ(project.wells[0].logs[1].curves.size(), 3u);
  EXPECT_EQ(project.wells[0].logs[1].curves[0].samples.size(), 500u);
}

TEST_F(PartialLogDialogTest, FirstRowAfterLastRowIsRefusedAndTheDialogStaysOpen) {
  dlgPartialLog dialog(nullptr);
  dialog.SetProject(&project);
  dialog.SetSource(0, 1);
  // Ticks GR in addition to the index.
  Curves(dialog)->Check(1);
  Spin(dialog, "ID_SPINCTRL1")->SetValue(30);
  Spin(dialog, "ID_SPINCTRL2")->SetValue(20);
  // CallAfter runs once ShowModal has started its loop, so the clicks below happen while the
  // dialog is modal.
  dialog.CallAfter([&dialog, this] {
    // The click must bring up exactly this message box, and the dialog must stay open afterwards.
    wxTEST_DIALOG(testsupport::ClickButton(&dialog, "ID_BUTTON1"),
                  testsupport::ExpectMessage("First Row is after Last Row. Please choose a First "
                                             "Row not greater than the Last Row."));
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_FALSE(dialog.GetLog().loaded);
    // The rows past the log's end are refused too.
    Spin(dialog, "ID_SPINCTRL1")->SetValue(600);
    Spin(dialog, "ID_SPINCTRL2")->SetValue(700);
    wxTEST_DIALOG(
        testsupport::ClickButton(&dialog, "ID_BUTTON1"),
        testsupport::ExpectMessage(
            "The chosen columns have 500 rows: First Row must not be greater than that."));
    EXPECT_TRUE(dialog.IsModal());
    // Put right, "Create" builds the log from what the dialog still holds.
    Spin(dialog, "ID_SPINCTRL1")->SetValue(20);
    // With rows 20 to 700, Create succeeds and clips them to 500.
    testsupport::ClickButton(&dialog, "ID_BUTTON1");
    // Closes the dialog if Create did not, so that the wxID_OK expectation fails instead of the
    // loop hanging.
    if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
  });
  {
    // Lets the dialog really be shown for the length of this block.
    const testsupport::ShownForReal forReal;
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  }
  const LasLog part = dialog.GetLog();
  EXPECT_EQ(part.GetName(), "Main_PART");
  ASSERT_EQ(part.curves.size(), 2u);
  // Rows 20 to 500 give 481 samples for each curve.
  EXPECT_EQ(part.curves[0].samples, Range(20, 500));
  EXPECT_EQ(part.curves[1].samples, Range(1020, 1500));
}

// The new log's name goes into the project's index: trimmed, and refused
// as a typed log name is (a separator of the index, one past the bound)
// with the dialog left open.
TEST_F(PartialLogDialogTest, ANameTheIndexCannotHoldIsRefusedAndTheDialogStaysOpen) {
  dlgPartialLog dialog(nullptr);
  dialog.SetProject(&project);
  dialog.SetSource(0, 1);
  // A name exactly at the 1000-character bound.
  const wxString atBound(1000, 'P');
  dialog.CallAfter([&dialog, &atBound, this] {
    // ChangeValue sets the text without sending a text event, as the click reads the box.
    NameBox(dialog)->ChangeValue("Main|PART");
    wxTEST_DIALOG(testsupport::ClickButton(&dialog, "ID_BUTTON1"),
                  testsupport::ExpectMessage("Log name \"Main|PART\" cannot be used: the "
                                             "project's index files separate their fields with "
                                             "\"|\"."));
    EXPECT_TRUE(dialog.IsModal());
    // At 1001 characters the name is refused, and the message cuts it to 40 characters followed by
    // "...".
    NameBox(dialog)->ChangeValue(atBound + "P");
    wxTEST_DIALOG(testsupport::ClickButton(&dialog, "ID_BUTTON1"),
                  testsupport::ExpectMessage("Log name \"" + wxString(40, 'P') +
                                             "...\" cannot be used: a name holds at most 1000 "
                                             "characters, and this one holds 1001."));
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_FALSE(dialog.GetLog().loaded);
    // Spaces around a name at the bound are trimmed before the check, so the name is accepted.
    NameBox(dialog)->ChangeValue("  " + atBound + " ");
    testsupport::ClickButton(&dialog, "ID_BUTTON1");
    if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
  });
  {
    const testsupport::ShownForReal forReal;
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  }
  EXPECT_EQ(dialog.GetLog().GetName(), atBound);
}

// The name the dialog proposes fits the bound however long the log's name
// is, and keeps its end, which tells it from a log alike but for its end:
// "Create" takes it as it stands.
TEST_F(PartialLogDialogTest, TheProposedNameOfALogNamedAtTheBoundFitsItAndKeepsItsEnd) {
  // The log name fills the whole bound and differs from its neighbours only at its last letter.
  project.wells[0].logs[1].SetName(wxString(kMaxNameLength - 1, 'M') + "Z");
  dlgPartialLog dialog(nullptr);
  dialog.SetProject(&project);
  dialog.SetSource(0, 1);
  // That makes 497 + 1 + 496 characters before "Z_PART", 1000 in all, so the middle is shortened
  // and the end "Z" stays.
  const wxString proposed =
      wxString(497, 'M') + wxString::FromUTF8("\xE2\x80\xA6") + wxString(496, 'M') + "Z_PART";
  EXPECT_EQ(NameBox(dialog)->GetValue(), proposed);
  dialog.CallAfter([&dialog] {
    // No refusal: the proposed name is taken as it stands. The dialog is up
    // for real, a box its button shows is not: one fails the test, closed.
    --testsupport::DialogsShownForReal();
    testsupport::ClickButton(&dialog, "ID_BUTTON1");
    ++testsupport::DialogsShownForReal();
    // The count is raised back before the fallback close.
    if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
  });
  {
    const testsupport::ShownForReal forReal;
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  }
  EXPECT_TRUE(dialog.GetLog().loaded);
  EXPECT_EQ(dialog.GetLog().GetName(), proposed);
}

TEST_F(PartialLogDialogTest, WithoutASourceCreateCancelsAndABareLogStartsAtOneRow) {
  // No well, log position 3 of a well with three logs, and well 1 of a one-well project: none
  // names a log.
  for (const std::pair<int, int>& source :
       std::vector<std::pair<int, int>>{{-1, -1}, {0, 3}, {1, 0}}) {
    dlgPartialLog dialog(nullptr);
    dialog.SetProject(&project);
    dialog.SetSource(source.first, source.second);
    EXPECT_EQ(NameBox(dialog)->GetValue(), "");
    EXPECT_EQ(Curves(dialog)->GetCount(), 0u);
    // Without a source, Create closes with wxID_CANCEL and builds nothing.
    EXPECT_EQ(PressDuringModal(dialog, "ID_BUTTON1"), wxID_CANCEL);
    EXPECT_FALSE(dialog.GetLog().loaded);
  }
  dlgPartialLog bare(nullptr);
  bare.SetProject(&project);
  bare.SetSource(0, 2);
  EXPECT_EQ(NameBox(bare)->GetValue(), "Bare_PART");
  // A log without curves still starts with its last row set to 1.
  EXPECT_EQ(Spin(bare, "ID_SPINCTRL2")->GetValue(), 1);
  // Nothing checked still makes a log, without curves.
  EXPECT_EQ(PressDuringModal(bare, "ID_BUTTON1"), wxID_OK);
  EXPECT_TRUE(bare.GetLog().loaded);
  EXPECT_TRUE(bare.GetLog().curves.empty());
}

// A log of 5,000 curves: the list holds them all in the program's own check
// list, laid out at its least size, with the index ticked.
TEST_F(PartialLogDialogTest, ListsEveryCurveOfAWideLog) {
  // Names C1 to C5000, each curve holding two samples.
  const wxArrayString names = testsupport::NumberedNames("C", 5000);
  LasLog wide;
  for (const wxString& name : names) {
    wide.AddCurve(name);
    wide.curves.back().samples = {1, 2};
  }
  project.wells[0].logs.push_back(wide);
  dlgPartialLog dialog(nullptr);
  // Taken before the curves are listed, so that the check below compares against the empty dialog.
  const wxSize least = dialog.GetMinSize();
  dialog.SetProject(&project);
  dialog.SetSource(0, 3);
  CheckList* curves = Curves(dialog);
  // The cast gives nullptr if the list is another control type.
  ASSERT_NE(curves, nullptr) << "not the program's own check list";
  ASSERT_EQ(curves->GetCount(), 5000u);
  EXPECT_EQ(curves->GetString(4999), "C5000");
  EXPECT_TRUE(curves->IsChecked(0));
  dialog.Layout();
  // A full list must not grow the dialog's least size.
  EXPECT_EQ(dialog.GetSizer()->CalcMin(), least) << "the names changed the dialog's least size";
}

TEST_F(PartialLogDialogTest, TheIndexIsAlwaysThePartialLogsFirstCurve) {
  dlgPartialLog dialog(nullptr);
  dialog.SetProject(&project);
  dialog.SetSource(0, 1);
  CheckList* curves = Curves(dialog);
  // Unticking the index, as a click would, leaves it ticked.
  curves->Check(0, false);
  // The event is what re-ticks the index; Check alone does not send one.
  testsupport::SendCommand(curves, wxEVT_CHECKLISTBOX, 0);
  EXPECT_TRUE(curves->IsChecked(0));
  // The user ticks GR and RHOB only.
  for (int entry : {1, 2}) {
    curves->Check(entry);
    testsupport::SendCommand(curves, wxEVT_CHECKLISTBOX, entry);
  }
  Spin(dialog, "ID_SPINCTRL1")->SetValue(11);
  Spin(dialog, "ID_SPINCTRL2")->SetValue(20);
  // Rows 11 to 20 of DEPT, GR and RHOB.
  EXPECT_EQ(PressDuringModal(dialog, "ID_BUTTON1"), wxID_OK);

  const LasLog part = dialog.GetLog();
  // The index comes first, followed by the ticked curves in list order.
  ASSERT_EQ(part.GetCurveNames(), wxSplit("DEPT,GR,RHOB", ','));
  EXPECT_EQ(part.curves[0].samples, Range(11, 20));
  // Written out, its range and step are depths.
  ASSERT_TRUE(part.Save(true, "part.las"));
  LasLog back;
  ASSERT_TRUE(back.Load("part.las"));
  // STRT, STOP and STEP written from DEPT's samples 11 to 20 come out as 11, 20 and 1.
  EXPECT_EQ(back.params[back.FindParam("STRT")].value, "11");
  EXPECT_EQ(back.params[back.FindParam("STOP")].value, "20");
  EXPECT_EQ(back.params[back.FindParam("STEP")].value, "1");
}

TEST(PartialLog, KeepsTheOtherSectionsText) {
  testsupport::WriteBytes("note.las",
                          "~V\nVERS. 2.0 :\n~W\nWELL. North-1 : well\n~C\nDEPT.M :\nGR.GAPI :\n"
                          "~O\nTools stuck at 625 m.\nData 615-625 m invalid.\n~A\n1 10\n2 20\n");
  LasLog source;
  ASSERT_TRUE(source.Load("note.las"));
  // One row of GR, which also brings the index along.
  const LasLog part = Cut(source, {1}, 1, 1);
  // The ~O section's lines are kept as they are, each one ending in a newline.
  EXPECT_EQ(part.otherText, "Tools stuck at 625 m.\nData 615-625 m invalid.\n");
  ASSERT_TRUE(part.Save(true, "part.las"));
  LasLog back;
  ASSERT_TRUE(back.Load("part.las"));
  // The text survives being written and read back.
  EXPECT_EQ(back.otherText, source.otherText);
}
