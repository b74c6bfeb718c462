// The LAS merger as a user drives it: files browsed, columns added, the key
// chosen, "Execute" and the file it writes.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <optional>
#include <vector>

#include "ControlSupport.h"
#include "ExpectMessage.h"
#include "LasDialogAnswers.h"
#include "LasLog.h"
#include "NameTipSupport.h"
#include "ObjectName.h"
#include "PartialLog.h"
#include "TestSupport.h"
#include "dlgLasMerger.h"
#include "dlgLasMergerAdd.h"

namespace {

// One "Add New Column" answer: entries picked as a user picks them, then
// the name box typed over when a name is given.
struct AddAnswer {
  std::optional<int> column1;
  std::optional<int> column2;
  std::optional<wxString> name;
  int result = wxID_OK;
  wxArrayString* entries1 = nullptr;
};

inline testsupport::Answer<dlgLasMergerAdd> AnswerAdd(AddAnswer answer) {
  return testsupport::Answer<dlgLasMergerAdd>(
      [answer](dlgLasMergerAdd* dialog) {
        EXPECT_EQ(dialog->GetTitle(), "Add New Column");
        if (answer.entries1)
          *answer.entries1 =
              dynamic_cast<wxControlWithItems*>(dialog->FindWindow("ID_CHOICE1"))->GetStrings();
        if (answer.column1) lasio::ChooseEntry(dialog, "ID_CHOICE1", *answer.column1);
        if (answer.column2) lasio::ChooseEntry(dialog, "ID_CHOICE2", *answer.column2);
        if (answer.name) lasio::Text(dialog, "ID_TEXTCTRL1")->SetValue(*answer.name);
      },
      answer.result);
}

}  // namespace

namespace {

using lasio::ExpectMessage;

// Depth and gamma ray every 0.5 m from 1000 to 1005, null -9999 at 1002.
const char* const kFile1 =
    "~VERSION INFORMATION\r\n"
    " VERS.   2.0 : CWLS LOG ASCII STANDARD\r\n"
    " WRAP.   NO  : ONE LINE PER DEPTH STEP\r\n"
    "~WELL INFORMATION\r\n"
    " STRT.M  1000.0 :\r\n"
    " STOP.M  1005.0 :\r\n"
    " STEP.M  0.5 :\r\n"
    " NULL.   -9999 :\r\n"
    " WELL.   A-1 : WELL\r\n"
    "~CURVE INFORMATION\r\n"
    " DEPT.M     : Depth\r\n"
    " GR  .GAPI  : Gamma ray\r\n"
    "~A\r\n"
    "1000.0 50\r\n1000.5 51\r\n1001.0 52\r\n1001.5 53\r\n1002.0 -9999\r\n1002.5 55\r\n"
    "1003.0 56\r\n1003.5 57\r\n1004.0 58\r\n1004.5 59\r\n1005.0 60\r\n";

// Depth falling every 0.25 m from 1005 to 1003.5, with density.
const char* const kFile2 =
    "~V\r\nVERS. 2.0 :\r\nWRAP. NO :\r\n"
    "~W\r\nNULL. -999.25 :\r\n"
    "~C\r\nDEPTH.M : Depth\r\nRHOB.G/C3 : Density\r\n"
    "~A\r\n"
    "1005.0 2.60\r\n1004.75 2.55\r\n1004.5 2.50\r\n1004.25 2.45\r\n1004.0 2.40\r\n"
    "1003.75 2.35\r\n1003.5 2.30\r\n";

void Press(wxWindow* dialog, const char* name) {
  wxWindow* button = dialog->FindWindow(name);
  ASSERT_NE(button, nullptr) << name;
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

// Shows the merger for real and runs the user's steps in its modal loop; a
// merger that the steps leave open is closed as by its close box.
int RunMerger(dlgLasMerger& merger, const std::function<void(dlgLasMerger&)>& steps) {
  merger.CallAfter([&merger, steps] {
    steps(merger);
    if (merger.IsModal()) merger.EndModal(wxID_CANCEL);
  });
  const testsupport::ShownForReal forReal;
  return merger.ShowModal();
}

void Browse(dlgLasMerger& merger, int file, const wxString& path) {
  wxTEST_DIALOG(Press(&merger, file == 1 ? "ID_BUTTON2" : "ID_BUTTON1"),
                wxExpectModal<wxFileDialog>(path));
}

void AddColumn(dlgLasMerger& merger, AddAnswer answer) {
  wxTEST_DIALOG(Press(&merger, "ID_BUTTON4"), AnswerAdd(answer));
}

wxArrayString Entries(dlgLasMerger& merger, const char* name) {
  wxWindow* window = merger.FindWindow(name);
  if (auto* list = dynamic_cast<wxListBox*>(window)) return list->GetStrings();
  if (auto* choice = dynamic_cast<wxControlWithItems*>(window)) return choice->GetStrings();
  return wxArrayString();
}

std::vector<wxString> Names(const wxArrayString& strings) {
  return std::vector<wxString>(strings.begin(), strings.end());
}

// A message box holding the text, shown in front of the given window.
testsupport::ExpectBox ExpectMessageOver(const wxString& text, wxWindow* parent) {
  return testsupport::ExpectMessage(text).Over(parent);
}

// Presses "Add Column" expecting its refusal; an "Add New Column" dialog
// that opens instead fails the test and is closed, so the test cannot hang.
void ExpectNotReady(dlgLasMerger& merger, const char* message) {
  merger.CallAfter([] {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* add = dynamic_cast<dlgLasMergerAdd*>(window);
      if (!add || !add->IsModal()) continue;
      ADD_FAILURE() << "Add New Column was shown";
      add->EndModal(wxID_CANCEL);
    }
  });
  wxTEST_DIALOG(Press(&merger, "ID_BUTTON4"), ExpectMessage(message, "Stravik++"));
}

// Lets the toolkit draw and take the simulated input.
void Settle() {
  for (int i = 0; i < 20; ++i) {
    wxYield();
    wxMilliSleep(10);
  }
}

// A point of the list inside its row.
wxPoint RowPoint(wxListBox* list, int row) {
  int y = 1;
  while (y < list->GetClientSize().y && list->HitTest(wxPoint(10, y)) != row) ++y;
  return wxPoint(10, y + 3);
}

// Clicks a row of the list with the mouse, as a user does.
void ClickRow(wxListBox* list, int row) {
  Settle();
  const wxPoint point = list->ClientToScreen(RowPoint(list, row));
  wxUIActionSimulator mouse;
  mouse.MouseMove(point);
  Settle();
  mouse.MouseClick();
  Settle();
}

class LasMergerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::WriteBytes("one.las", kFile1);
    testsupport::WriteBytes("two.las", kFile2);
    if (wxFileExists("merged.las")) wxRemoveFile("merged.las");
  }

  // Both files read and the columns DEPT (key), GR and RHOB described.
  static void Prepare(dlgLasMerger& merger) {
    Browse(merger, 1, "one.las");
    Browse(merger, 2, "two.las");
    AddColumn(merger, {0, 0, std::nullopt});        // DEPT and DEPTH, named DEPT
    AddColumn(merger, {1, 2, std::nullopt});        // GR and NULL
    AddColumn(merger, {2, 1, wxString(" RHOB ")});  // NULL and RHOB
    lasio::ChooseEntry(&merger, "ID_CHOICE1", 0);
  }
};

}  // namespace

TEST_F(LasMergerTest, BuildsItsRowsWithTheirTexts) {
  dlgLasMerger merger(nullptr);
  EXPECT_EQ(merger.GetTitle(), "LAS Merger");
  auto label = [&merger](const char* name) {
    auto* text = dynamic_cast<wxStaticText*>(merger.FindWindow(name));
    return text ? text->GetLabel() : wxString("<missing>");
  };
  EXPECT_EQ(label("ID_STATICTEXT4"), "Log Data Input:");
  EXPECT_EQ(label("ID_STATICTEXT2"), "LAS File - 1: ");
  EXPECT_EQ(label("ID_STATICTEXT1"), "LAS File - 2: ");
  EXPECT_EQ(label("ID_STATICTEXT5"), "In case of data intersection occur, use data of:");
  EXPECT_EQ(label("ID_STATICTEXT3"), "Expected LAS Result:");
  EXPECT_EQ(label("ID_STATICTEXT6"), "Key Column");
  const wxFont heading = merger.FindWindow("ID_STATICTEXT4")->GetFont();
  EXPECT_EQ(heading.GetPointSize(), 10);
  EXPECT_EQ(heading.GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_TRUE(heading.GetUnderlined());
  const char* buttons[][2] = {{"ID_BUTTON2", "Browse"},
                              {"ID_BUTTON1", "Browse"},
                              {"ID_BUTTON4", "Add Column"},
                              {"ID_BUTTON5", "Delete Column"},
                              {"ID_BUTTON3", "Execute"}};
  for (const auto& button : buttons)
    EXPECT_EQ(dynamic_cast<wxButton*>(merger.FindWindow(button[0]))->GetLabel(), button[1]);
  EXPECT_EQ(merger.FindWindow("ID_BUTTON3")->GetFont().GetPointSize(), 12);
  auto* useData = dynamic_cast<wxChoice*>(merger.FindWindow("ID_CHOICE3"));
  EXPECT_EQ(Names(useData->GetStrings()), (std::vector<wxString>{"LAS File - 1", "LAS File - 2"}));
  EXPECT_EQ(useData->GetSelection(), 0);
  EXPECT_TRUE(lasio::Text(&merger, "ID_TEXTCTRL3")->IsEmpty());
  EXPECT_FALSE(lasio::Text(&merger, "ID_TEXTCTRL3")->IsEditable());
  EXPECT_TRUE(Entries(merger, "ID_CHOICE1").empty());
}

TEST_F(LasMergerTest, EveryRefusalSaysWhyAndLeavesTheMergerOpen) {
  dlgLasMerger merger(nullptr);
  const int result = RunMerger(merger, [](dlgLasMerger& m) {
    wxTEST_DIALOG(Press(&m, "ID_BUTTON4"), ExpectMessage("LAS File-1 is not ready", "Stravik++"));
    wxTEST_DIALOG(Press(&m, "ID_BUTTON2"), wxExpectModal<wxFileDialog>("missing.las"),
                  ExpectMessage("File doesn't exists.", "Stravik++"));
    EXPECT_TRUE(lasio::Text(&m, "ID_TEXTCTRL3")->IsEmpty());
    Browse(m, 1, "one.las");
    EXPECT_EQ(lasio::Text(&m, "ID_TEXTCTRL3")->GetValue(), "one.las");
    wxTEST_DIALOG(Press(&m, "ID_BUTTON4"), ExpectMessage("LAS File-2 is not ready", "Stravik++"));
    Browse(m, 2, "two.las");

    // Nothing chosen, then a name of blanks: refused, and the same dialog
    // comes back each time.
    wxTEST_DIALOG(Press(&m, "ID_BUTTON4"), AnswerAdd(AddAnswer{}),
                  ExpectMessage("Empty data is not allowed!", "Stravik++"),
                  AnswerAdd(AddAnswer{0, 0, wxString("   ")}),
                  ExpectMessage("Empty data is not allowed!", "Stravik++"),
                  AnswerAdd(AddAnswer{0, 0, wxString("DEPT")}));
    wxTEST_DIALOG(
        Press(&m, "ID_BUTTON4"), AnswerAdd(AddAnswer{1, 2, wxString(" dept ")}),
        ExpectMessage("The selected Name is already used. Please give another name.", "Stravik++"),
        AnswerAdd(AddAnswer{std::nullopt, std::nullopt, std::nullopt, wxID_CANCEL}));
    AddColumn(m, {1, 2, std::nullopt});
    EXPECT_EQ(Names(Entries(m, "ID_LISTBOX1")), (std::vector<wxString>{"DEPT", "GR"}));

    // "Execute" without a key column.
    wxTEST_DIALOG(Press(&m, "ID_BUTTON3"),
                  ExpectMessage("Please choose a Key Column.", "Stravik++"));
    EXPECT_TRUE(m.IsModal());
    wxTEST_DIALOG(
        lasio::ChooseEntry(&m, "ID_CHOICE1", 1),
        ExpectMessage("This column cannot be used as key because one of the source is null.",
                      "Stravik++"));
    wxTEST_DIALOG(Press(&m, "ID_BUTTON3"),
                  ExpectMessage("Please choose a Key Column.", "Stravik++"));
    EXPECT_TRUE(m.IsModal());
  });
  EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(LasMergerTest, NewColumnDialogListsNullLastAndProposesTheFirstChosenName) {
  dlgLasMerger merger(nullptr);
  RunMerger(merger, [](dlgLasMerger& m) {
    Browse(m, 1, "one.las");
    Browse(m, 2, "two.las");
    wxArrayString entries;
    AddAnswer look{2, std::nullopt, std::nullopt};
    look.entries1 = &entries;
    // One side left without an entry is refused.
    wxTEST_DIALOG(Press(&m, "ID_BUTTON4"), AnswerAdd(look),
                  ExpectMessage("Empty data is not allowed!", "Stravik++"),
                  AnswerAdd(AddAnswer{std::nullopt, std::nullopt, std::nullopt, wxID_CANCEL}));
    EXPECT_EQ(Names(entries), (std::vector<wxString>{"DEPT", "GR", "NULL"}));
    EXPECT_TRUE(Entries(m, "ID_LISTBOX1").empty());
    // "NULL" chosen first names the column; "NULL" on both sides is a column.
    AddColumn(m, {2, 2, std::nullopt});
    AddColumn(m, {1, 1, std::nullopt});  // GR chosen first, RHOB second: stays GR
    EXPECT_EQ(Names(Entries(m, "ID_LISTBOX1")), (std::vector<wxString>{"NULL", "GR"}));
  });

  dlgLasMergerAdd add(nullptr);
  LasLog one, two;
  ASSERT_TRUE(one.Load("one.las"));
  ASSERT_TRUE(two.Load("two.las"));
  add.SetLogs(one, two);
  lasio::Text(&add, "ID_TEXTCTRL1")->SetValue("  typed  ");
  lasio::ChooseEntry(&add, "ID_CHOICE2", 1);
  EXPECT_EQ(add.GetColumn1(), -1);
  EXPECT_EQ(add.GetColumn2(), 1);
  EXPECT_EQ(add.GetColumnName(), "typed");
}

// Two logs of 5,000 and 3 curves: each list holds its log's curves and
// "NULL" last, and "NULL" picked names the column.
TEST_F(LasMergerTest, NewColumnDialogListsEveryCurveOfAWideLog) {
  wxArrayString wideNames = testsupport::NumberedNames("C", 5000);
  wxArrayString narrowNames;
  for (const char* name : {"DEPT", "GR", "RHOB"}) narrowNames.Add(name);
  LasLog wide, narrow;
  for (const wxString& name : wideNames) wide.AddCurve(name);
  for (const wxString& name : narrowNames) narrow.AddCurve(name);
  dlgLasMergerAdd add(nullptr);
  add.SetLogs(wide, narrow);
  wideNames.Add("NULL");
  testsupport::ExpectLongList(&add, "ID_CHOICE1", wideNames);
  narrowNames.Add("NULL");
  testsupport::ExpectLongList(&add, "ID_CHOICE2", narrowNames);
  lasio::ChooseEntry(&add, "ID_CHOICE1", 5000);
  EXPECT_EQ(add.GetColumn1(), 5000);
  EXPECT_EQ(add.GetColumnName(), "NULL");
}

TEST_F(LasMergerTest, DeletingAColumnOrReadingAFileAgainClearsTheKey) {
  dlgLasMerger merger(nullptr);
  RunMerger(merger, [](dlgLasMerger& m) {
    Prepare(m);
    auto* list = dynamic_cast<wxListBox*>(m.FindWindow("ID_LISTBOX1"));
    // Nothing selected: "Delete Column" does nothing.
    Press(&m, "ID_BUTTON5");
    EXPECT_EQ(list->GetCount(), 3u);
    list->SetSelection(1);
    wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
    select.SetEventObject(list);
    select.SetInt(1);
    list->GetEventHandler()->ProcessEvent(select);
    Press(&m, "ID_BUTTON5");
    EXPECT_EQ(Names(list->GetStrings()), (std::vector<wxString>{"DEPT", "RHOB"}));
    EXPECT_EQ(Names(Entries(m, "ID_CHOICE1")), (std::vector<wxString>{"DEPT", "RHOB"}));
    EXPECT_EQ(dynamic_cast<wxControlWithItems*>(m.FindWindow("ID_CHOICE1"))->GetSelection(),
              wxNOT_FOUND);
    // The key went with the change of columns.
    wxTEST_DIALOG(Press(&m, "ID_BUTTON3"),
                  ExpectMessage("Please choose a Key Column.", "Stravik++"));

    Browse(m, 1, "two.las");
    EXPECT_TRUE(list->IsEmpty());
    EXPECT_TRUE(Entries(m, "ID_CHOICE1").empty());
  });
}

TEST_F(LasMergerTest, ExecuteWritesTheMergedFileAndCloses) {
  dlgLasMerger merger(nullptr);
  const int result = RunMerger(merger, [](dlgLasMerger& m) {
    Prepare(m);
    lasio::ChooseEntry(&m, "ID_CHOICE3", 1);
    wxTEST_DIALOG(Press(&m, "ID_BUTTON3"), wxExpectModal<wxFileDialog>("merged.las"),
                  ExpectMessage("The merged LAS file has been saved.", "Stravik++"));
  });
  EXPECT_EQ(result, wxID_OK);

  LasLog merged;
  ASSERT_TRUE(merged.Load("merged.las"));
  EXPECT_EQ(merged.nullValue, -999.25);
  ASSERT_EQ(merged.curves.size(), 3u);
  EXPECT_EQ(merged.curves[0].mnemonic, "DEPT");
  EXPECT_EQ(merged.curves[2].mnemonic, "RHOB");
  EXPECT_EQ(merged.curves[0].unit, "M");
  EXPECT_EQ(merged.curves[1].unit, "GAPI");
  EXPECT_EQ(merged.curves[2].unit, "G/C3");
  // File 1 to 1003.5, then file 2 (its falling rows turned over) with GR
  // interpolated in file 1; -9999 became the merged null.
  const std::vector<double> depth = {1000,   1000.5,  1001, 1001.5,  1002,   1002.5,  1003,
                                     1003.5, 1003.75, 1004, 1004.25, 1004.5, 1004.75, 1005};
  const double N = -999.25;
  const std::vector<double> gr = {50, 51, 52, 53, N, 55, 56, 57, 57.5, 58, 58.5, 59, 59.5, 60};
  const std::vector<double> rhob = {N, N, N, N, N, N, N, 2.3, 2.35, 2.4, 2.45, 2.5, 2.55, 2.6};
  EXPECT_EQ(merged.curves[0].samples, depth);
  EXPECT_EQ(merged.curves[1].samples, gr);
  EXPECT_EQ(merged.curves[2].samples, rhob);
}

TEST_F(LasMergerTest, ASaveCancelledOrFailedWritesNothing) {
  {
    dlgLasMerger merger(nullptr);
    EXPECT_EQ(RunMerger(merger,
                        [](dlgLasMerger& m) {
                          Prepare(m);
                          wxTEST_DIALOG(Press(&m, "ID_BUTTON3"),
                                        wxExpectModal<wxFileDialog>("", wxID_CANCEL));
                        }),
              wxID_OK);
    EXPECT_FALSE(wxFileExists("merged.las"));
  }
  {
    dlgLasMerger merger(nullptr);
    testsupport::ErrorLog shown;
    RunMerger(merger, [](dlgLasMerger& m) {
      Prepare(m);
      wxTEST_DIALOG(Press(&m, "ID_BUTTON3"), wxExpectModal<wxFileDialog>("no/such/folder/x.las"),
                    ExpectMessage("The merged LAS file could not be saved.", "Stravik++"));
    });
    shown.ExpectOne("Cannot write the file \"no/such/folder/x.las\": No such file or directory.");
    EXPECT_FALSE(wxFileExists("no/such/folder/x.las"));
  }
}

TEST_F(LasMergerTest, AFileThatCannotBeReadIsNotReadyAndShowsNoPath) {
  testsupport::WriteBytes("bad.las", "this is no log\n");
  // The program's main window is its top window, as a message box without
  // a parent would take it.
  wxFrame* main = new wxFrame(nullptr, wxID_ANY, "Stravik++");
  main->Show();
  wxWindow* top = wxTheApp->GetTopWindow();
  wxTheApp->SetTopWindow(main);
  dlgLasMerger merger(main);
  RunMerger(merger, [](dlgLasMerger& m) {
    wxTextCtrl* path1 = lasio::Text(&m, "ID_TEXTCTRL3");
    // Read first, a file that is no LAS file leaves its box empty. The
    // reader's message names the file and stands in front of the merger,
    // not of the main window behind it.
    wxTEST_DIALOG(
        Press(&m, "ID_BUTTON2"), wxExpectModal<wxFileDialog>("bad.las"),
        ExpectMessageOver(
            "Error! Missing log header section. Las File could not be opened.\nbad.las", &m));
    EXPECT_TRUE(path1->IsEmpty());
    Browse(m, 1, "one.las");
    Browse(m, 2, "two.las");
    AddColumn(m, {0, 0, std::nullopt});
    // Read again over a good one, it takes the good one's place: the file
    // is not ready, its box empty, and no column is left of it.
    wxTEST_DIALOG(
        Press(&m, "ID_BUTTON2"), wxExpectModal<wxFileDialog>("bad.las"),
        ExpectMessageOver(
            "Error! Missing log header section. Las File could not be opened.\nbad.las", &m));
    EXPECT_TRUE(path1->IsEmpty());
    EXPECT_TRUE(Entries(m, "ID_LISTBOX1").empty());
    ExpectNotReady(m, "LAS File-1 is not ready");
    wxTEST_DIALOG(
        Press(&m, "ID_BUTTON1"), wxExpectModal<wxFileDialog>("bad.las"),
        ExpectMessageOver(
            "Error! Missing log header section. Las File could not be opened.\nbad.las", &m));
    EXPECT_TRUE(lasio::Text(&m, "ID_TEXTCTRL2")->IsEmpty());
    Browse(m, 1, "one.las");
    ExpectNotReady(m, "LAS File-2 is not ready");
  });
  wxTheApp->SetTopWindow(top);
  main->Destroy();
}

// A merge brings its files' curve names into the project: a file that names
// a curve past the bound is refused as the import refuses it.
TEST_F(LasMergerTest, AFileNamingACurvePastTheBoundIsNotRead) {
  testsupport::WriteBytes("long.las",
                          "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\n" +
                              std::string(1500, 'G') + ".GAPI :\n~A\n1000 50\n");
  dlgLasMerger merger(nullptr);
  RunMerger(merger, [](dlgLasMerger& m) {
    wxTEST_DIALOG(Press(&m, "ID_BUTTON2"), wxExpectModal<wxFileDialog>("long.las"),
                  ExpectMessageOver("Error! Curve name \"" + wxString(40, 'G') +
                                        "...\" cannot be used: a name holds at most 1000 "
                                        "characters, and this one holds 1500. Las File could not "
                                        "be opened.\nlong.las",
                                    &m));
    EXPECT_TRUE(lasio::Text(&m, "ID_TEXTCTRL3")->IsEmpty());
    ExpectNotReady(m, "LAS File-1 is not ready");
  });
}

TEST_F(LasMergerTest, AColumnNameALasFileCannotCarryIsRefusedAndTheDialogComesBack) {
  dlgLasMerger merger(nullptr);
  RunMerger(merger, [](dlgLasMerger& m) {
    Browse(m, 1, "one.las");
    Browse(m, 2, "two.las");
    wxTEST_DIALOG(
        Press(&m, "ID_BUTTON4"), AnswerAdd(AddAnswer{0, 0, wxString("#DEPT")}),
        testsupport::ExpectMessage(
            "Column name \"#DEPT\" cannot be used: a LAS file reads a line beginning "
            "with \"#\" as a comment."),
        AnswerAdd(AddAnswer{std::nullopt, std::nullopt, wxString("DEPTH.M")}),
        testsupport::ExpectMessage("Column name \"DEPTH.M\" cannot be used: in a LAS file the name "
                                   "ends at its first period (\".\")."),
        AnswerAdd(AddAnswer{std::nullopt, std::nullopt, wxString("DEPTH (M)")}),
        testsupport::ExpectMessage("Column name \"DEPTH (M)\" cannot be used: a name in a LAS "
                                   "file cannot hold a blank (\" \")."),
        AnswerAdd(AddAnswer{std::nullopt, std::nullopt, wxString("DEPTH(M)")}));
    EXPECT_EQ(Names(Entries(m, "ID_LISTBOX1")), (std::vector<wxString>{"DEPTH(M)"}));
  });
}

TEST_F(LasMergerTest, TheKeyBoxShowsTheKeyInUseAfterARefusal) {
  dlgLasMerger merger(nullptr);
  RunMerger(merger, [](dlgLasMerger& m) {
    Browse(m, 1, "one.las");
    Browse(m, 2, "two.las");
    AddColumn(m, {1, 2, std::nullopt});  // GR, only in file 1
    AddColumn(m, {0, 0, std::nullopt});  // DEPT, in both
    auto* key = dynamic_cast<wxControlWithItems*>(m.FindWindow("ID_CHOICE1"));
    const char* refusal = "This column cannot be used as key because one of the source is null.";
    // No key yet: the refused entry does not stay shown.
    wxTEST_DIALOG(lasio::ChooseEntry(&m, "ID_CHOICE1", 0), ExpectMessage(refusal, "Stravik++"));
    EXPECT_EQ(key->GetSelection(), wxNOT_FOUND);
    lasio::ChooseEntry(&m, "ID_CHOICE1", 1);
    wxTEST_DIALOG(lasio::ChooseEntry(&m, "ID_CHOICE1", 0), ExpectMessage(refusal, "Stravik++"));
    EXPECT_EQ(key->GetStringSelection(), "DEPT");
    // What the box shows is what the merge uses.
    wxTEST_DIALOG(Press(&m, "ID_BUTTON3"), wxExpectModal<wxFileDialog>("merged.las"),
                  ExpectMessage("The merged LAS file has been saved.", "Stravik++"));
  });
  LasLog merged;
  ASSERT_TRUE(merged.Load("merged.las"));
  ASSERT_EQ(merged.curves.size(), 2u);
  EXPECT_EQ(merged.curves[1].samples.front(), 1000);
}

namespace {

// Whether the list scrolls sideways: GTK's list lies in a scrolled window,
// the toolkit's handle, whose sideways range is as wide as its widest row.
bool ScrollsSideways(wxListBox* list) {
  using Adjustment = void* (*)(void*);
  using Value = double (*)(void*);
  static const auto horizontal =
      reinterpret_cast<Adjustment>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_get_hadjustment"));
  static const auto upper =
      reinterpret_cast<Value>(dlsym(RTLD_DEFAULT, "gtk_adjustment_get_upper"));
  static const auto page =
      reinterpret_cast<Value>(dlsym(RTLD_DEFAULT, "gtk_adjustment_get_page_size"));
  if (!horizontal || !upper || !page) {
    ADD_FAILURE() << "no GTK to ask";
    return true;
  }
  void* adjustment = horizontal(list->GetHandle());
  return upper(adjustment) > page(adjustment);
}

}  // namespace

// Columns named at the bound, alike but for their ends, more than the list
// shows at once: the list shows them apart, each cut in its middle to the
// list's width with its whole name under the pointer, and never scrolls
// sideways (it scrolled 6,000 pixels, the rows alike). "Delete Column" takes
// the row the user told apart.
TEST_F(LasMergerTest, NamesAlikeButForTheirEndsReadApartInTheList) {
  const wxString start = "GR" + wxString('X', kMaxNameLength - 5);
  std::vector<wxString> names = {start + "_A1", start + "_A2", start + "_B1"};
  for (int i = 10; i < 30; ++i) names.push_back(start.Mid(1) + wxString::Format("_C%d", i));
  dlgLasMerger merger(nullptr);
  RunMerger(merger, [&names](dlgLasMerger& m) {
    Browse(m, 1, "one.las");
    Browse(m, 2, "two.las");
    for (const wxString& name : names) AddColumn(m, {1, 1, name});
    auto* list = dynamic_cast<wxListBox*>(m.FindWindow("ID_LISTBOX1"));
    ASSERT_NE(list, nullptr);
    Settle();
    const wxArrayString shown = list->GetStrings();
    ASSERT_EQ(shown.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(testsupport::CutInItsMiddle(shown[i], names[i]));
      // The first rows are in view.
      if (i < 3) {
        EXPECT_TRUE(testsupport::TipHoldsTheWholeName(testsupport::TipAt(list, RowPoint(list, i)),
                                                      names[i], list));
      }
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_FALSE(ScrollsSideways(list));
    // Wider, the list shows more of each name, still without scrolling.
    m.SetSize(m.GetSize() + wxSize(200, 0));
    m.Layout();
    Settle();
    EXPECT_GT(list->GetString(0).length(), shown[0].length());
    EXPECT_FALSE(ScrollsSideways(list));

    list->SetSelection(1);
    wxCommandEvent picked(wxEVT_LISTBOX, list->GetId());
    picked.SetEventObject(list);
    picked.SetInt(1);
    list->GetEventHandler()->ProcessEvent(picked);
    Press(&m, "ID_BUTTON5");
    ASSERT_EQ(list->GetCount(), names.size() - 1);
    EXPECT_TRUE(testsupport::CutInItsMiddle(list->GetString(0), names[0]));
    EXPECT_TRUE(testsupport::CutInItsMiddle(list->GetString(1), names[2]));
    EXPECT_EQ(Names(Entries(m, "ID_CHOICE1")).size(), names.size() - 1);
  });
}

// It clicks with the real pointer, so it runs while no other test has
// windows on the screen.
class LasMergerOnScreenTest : public LasMergerTest {};

TEST_F(LasMergerOnScreenTest, TheRowShownSelectedIsTheOneDeleteColumnActsOn) {
  dlgLasMerger merger(nullptr);
  RunMerger(merger, [](dlgLasMerger& m) {
    Prepare(m);
    auto* list = dynamic_cast<wxListBox*>(m.FindWindow("ID_LISTBOX1"));
    auto select = [list](int row) {
      list->SetSelection(row);
      wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
      event.SetEventObject(list);
      event.SetInt(row);
      list->GetEventHandler()->ProcessEvent(event);
    };
    // The last row clicked as a user does, so GTK has its cursor there, and
    // deleted: GTK would show the row above selected. No row looks
    // selected, and none is deleted next.
    ClickRow(list, 2);
    ASSERT_EQ(list->GetSelection(), 2);
    Press(&m, "ID_BUTTON5");
    EXPECT_EQ(Names(list->GetStrings()), (std::vector<wxString>{"DEPT", "GR"}));
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    Press(&m, "ID_BUTTON5");
    EXPECT_EQ(list->GetCount(), 2u);
    // A row picked anywhere else goes too.
    select(0);
    Press(&m, "ID_BUTTON5");
    EXPECT_EQ(Names(list->GetStrings()), (std::vector<wxString>{"GR"}));
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    AddColumn(m, {2, 1, wxString("RHOB")});

    // "Add Column", even cancelled, leaves no row selected, shown or kept.
    select(1);
    wxTEST_DIALOG(Press(&m, "ID_BUTTON4"),
                  AnswerAdd(AddAnswer{std::nullopt, std::nullopt, std::nullopt, wxID_CANCEL}));
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    Press(&m, "ID_BUTTON5");
    EXPECT_EQ(Names(list->GetStrings()), (std::vector<wxString>{"GR", "RHOB"}));

    // A row selected again is the one deleted.
    select(1);
    Press(&m, "ID_BUTTON5");
    EXPECT_EQ(Names(list->GetStrings()), (std::vector<wxString>{"GR"}));
  });
}
