/*
 * Tests the LAS import and export commands from the outside. Each command runs under
 * wxTEST_DIALOG, which feeds its modal dialogs in the order listed: the file dialog, the import or
 * export dialog (answered through LasDialogAnswers.h), and any message box. Import tests pass
 * Recorder as the add-log callback, so each test can inspect both the recorded calls and the
 * Project it changed. Export tests start from ExportProject, write to files in the working
 * directory or in "out", load them back with LasLog::Load and compare them to the source log
 * through ExpectSameLog. Some tests also call the checking, notice and writing functions directly,
 * without any dialogs.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <functional>

#include "LasDialogAnswers.h"
#include "LasImportExport.h"
#include "LasLog.h"
#include "ProgressSink.h"
#include "Project.h"
#include "TestSupport.h"
#include "function.h"

using lasio::ExpectMessage;
using lasio::LasExportAnswer;
using lasio::WellLogAnswer;
using lasio::WellLogShown;
using testsupport::Utf8;

namespace {

// Only the shipped samples go through TestDataPath under "lasio/". Bare names such as
// "long-1001.las" are files that the tests write into the working directory with WriteBytes.
wxString Fixture(const char* name) { return testsupport::TestDataPath(wxString("lasio/") + name); }

// One record per callback call. The log is stored by value, so the record keeps what the command
// passed even after the project's copy changes.
struct AddedLog {
  int wellId;
  LasLog log;
  wxString wellName;
};

// Stands in for the main window: records each call and puts the log into
// the project the way the window does, creating the well when the id is new.
AddLogFunction Recorder(Project& project, std::vector<AddedLog>& calls) {
  // Captures the project and the call list by reference, so both must outlive the command. Each
  // test keeps them as locals in the same scope as its wxTEST_DIALOG.
  return [&project, &calls](int wellId, LasLog log, wxString wellName) {
    calls.push_back({wellId, log, wellName});
    // A negative index means no well has this id, as with the -1 that new-well imports pass. The
    // new well is appended, so with TwoWells it lands at index 2.
    int well = project.FindWellById(wellId);
    if (well < 0) {
      project.wells.emplace_back(wellName);
      well = static_cast<int>(project.wells.size()) - 1;
    }
    project.wells[well].logs.push_back(log);
  };
}

// "Alpha" sits at index 0 and "Beta 2" at index 1. In the import dialog's choice, entry 0 is the
// default (new well box enabled), and entry k+1 names wells[k]: entry 2 reads "Beta 2".
Project TwoWells() {
  Project project;
  project.wells.emplace_back("Alpha");
  project.wells.emplace_back("Beta 2");
  return project;
}

// Lists files and folders recursively, hidden ones included, then sorts them. Two listings
// therefore compare equal only when the same paths exist, which shows that no scratch or partial
// file was left.
wxArrayString FilesIn(const wxString& folder) {
  wxArrayString names;
  wxDir::GetAllFiles(folder, &names, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
  names.Sort();
  return names;
}

// A failed read adds a non-fatal failure naming the path and returns the text as far as it was
// filled.
wxString FileText(const wxString& path) {
  wxString text;
  EXPECT_TRUE(ReadTextFile(path, text)) << path;
  return text;
}

// A LAS file with the named curve, of two rows.
std::string LasWithCurve(const std::string& mnemonic) {
  // Two curves, DEPT and the given mnemonic, and two unwrapped rows. The named curve therefore
  // reads back as {50, 51}.
  return "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nWELL. Long :\n~C\nDEPT.M :\n" + mnemonic +
         ".API : gamma\n~A\n100 50\n101 51\n";
}

}  // namespace

// Choosing an existing well (entry 2, "Beta 2") imports into it and ignores the new-well box, even
// though it holds the taken name "Alpha".
TEST(LasImport, IntoAnExistingWellWhateverTheNewWellBoxHolds) {
  Project project = TwoWells();
  std::vector<AddedLog> calls;
  WellLogShown shown;
  WellLogAnswer answer;
  answer.choice = 2;
  answer.newWellName = "Alpha";
  wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                wxExpectModal<wxFileDialog>(Fixture("north7.las")),
                lasio::AnswerWellLog(answer, &shown));

  // The dialog offered the file's well name, a free new-well name and the null value.
  EXPECT_EQ(shown.logName, "NORTH-7");
  // With the wells "Alpha" and "Beta 2", the dialog proposes "WellName1" as the new well's name.
  EXPECT_EQ(shown.newWellName, "WellName1");
  EXPECT_EQ(shown.nullNumber, "-999.25");
  EXPECT_EQ(shown.choice, 0);
  EXPECT_TRUE(shown.newWellEnabled);
  ASSERT_EQ(shown.entries.size(), 3u);
  EXPECT_EQ(shown.entries[2], "Beta 2");

  // The callback gets the chosen well's id and name, so Recorder adds to wells[1] and creates no
  // well.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].wellId, project.wells[1].GetID());
  EXPECT_EQ(calls[0].wellName, "Beta 2");
  ASSERT_EQ(project.wells.size(), 2u);
  EXPECT_TRUE(project.wells[0].logs.empty());
  ASSERT_EQ(project.wells[1].logs.size(), 1u);
  const LasLog& log = project.wells[1].logs[0];
  EXPECT_TRUE(log.loaded);
  EXPECT_EQ(log.GetName(), "NORTH-7");
  const wxArrayString curves = log.GetCurveNames();
  ASSERT_EQ(curves.size(), 5u);
  EXPECT_EQ(curves[3], "NPHI");
  EXPECT_EQ(log.GetSampleCount(0), 9);
  EXPECT_DOUBLE_EQ(log.GetCurveDataByName("GR")[2], 61.40);
  // Null samples keep the file's null value; they are not replaced or dropped.
  EXPECT_DOUBLE_EQ(log.GetCurveDataByName("RHOB")[2], -999.25);
  EXPECT_DOUBLE_EQ(log.GetCurveDataByName("ILD")[8], 12.0);
}

// The default choice is entry 0, so every case here creates a third well.
TEST(LasImport, IntoANewWellOfExactlyTheTypedName) {
  // A name differing from "Alpha" only in letter case is new; typed names
  // are trimmed, and a blank log name takes the one the file proposes.
  const struct {
    const char* typedWellName;
    const char* wellName;
    const char* typedLogName;
    const char* logName;
  } cases[] = {
      {"South Ridge", "South Ridge", " Run 1 ", "Run 1"},
      {"alpha", "alpha", "", "SOUTH RIDGE 2"},
      {" Gamma 3 ", "Gamma 3", "   ", "SOUTH RIDGE 2"},
  };
  // Each case starts from a fresh two-well project, so the new well is always at index 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typedWellName);
    Project project = TwoWells();
    std::vector<AddedLog> calls;
    WellLogShown shown;
    WellLogAnswer answer;
    answer.newWellName = c.typedWellName;
    answer.logName = c.typedLogName;
    wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                  wxExpectModal<wxFileDialog>(Fixture("south2-wrapped.las")),
                  lasio::AnswerWellLog(answer, &shown));
    EXPECT_EQ(shown.nullNumber, "-9999");
    ASSERT_EQ(calls.size(), 1u);
    // -1 tells the callback to create the well. Recorder then appends it under calls[0].wellName.
    EXPECT_EQ(calls[0].wellId, -1);
    ASSERT_EQ(project.wells.size(), 3u);
    EXPECT_EQ(project.wells[2].GetName(), c.wellName);
    ASSERT_EQ(project.wells[2].logs.size(), 1u);
    const LasLog& log = project.wells[2].logs[0];
    EXPECT_EQ(log.GetName(), c.logName);
    // Wrapped rows come back whole.
    EXPECT_EQ(log.curves.size(), 7u);
    // The wrapped file gives seven curves, and the last one still has 3 samples, so its
    // continuation lines were joined back into whole rows.
    EXPECT_EQ(log.GetSampleCount(6), 3);
    EXPECT_DOUBLE_EQ(log.nullValue, -9999);
    EXPECT_DOUBLE_EQ(log.GetCurveDataByName("DT")[1], -9999);
    EXPECT_DOUBLE_EQ(log.GetCurveDataByName("SP")[2], -40.0);
  }
}

TEST(LasImport, UnreadableFilesEndTheCommandWithTheirMessage) {
  // A curve's name holds at most 1,000 characters, as every name does: one
  // past it could never be renamed or plotted.
  testsupport::WriteBytes("long-1001.las", LasWithCurve(std::string(1001, 'G')));
  testsupport::WriteBytes("long-1500.las", LasWithCurve(std::string(1500, 'G')));
  const wxString tooLong = "Error! Curve name \"" + wxString(40, 'G') +
                           "...\" cannot be used: a name holds at most 1000 characters, and this "
                           "one holds ";
  // A missing file is reported with the caption "Message" and no path. Read errors use the other
  // caption and put the path after a newline.
  const struct {
    wxString path;
    wxString message;
    const char* caption;
  } cases[] = {
      {"no-such-file.las", "File doesn't exists.", "Message"},
      // The message names the file.
      {Fixture("no-curves.las"),
       "Error! Missing log header section. Las File could not be opened.\n" +
           Fixture("no-curves.las"),
       "Stravik++"},
      {"long-1001.las", tooLong + "1001. Las File could not be opened.\nlong-1001.las",
       "Stravik++"},
      {"long-1500.las", tooLong + "1500. Las File could not be opened.\nlong-1500.las",
       "Stravik++"},
  };
  // Each case must end with no callback and no log in either well.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Project project = TwoWells();
    std::vector<AddedLog> calls;
    wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                  wxExpectModal<wxFileDialog>(c.path), ExpectMessage(c.message, c.caption));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(project.wells[0].logs.empty() && project.wells[1].logs.empty());
  }
}

// The first answer leaves entry 0 selected and types a taken or blank well name with the log name
// "typed". After the refusal, the dialog must reopen holding what the user typed.
TEST(LasImport, ARefusedNewWellNameShowsTheDialogAgainAsTheUserLeftIt) {
  // First answer, its refusal, then what the user does next.
  struct Case {
    const char* name;
    const char* message;
    WellLogAnswer next;
    const char* expectedWell;  // nullptr: nothing added
    size_t wellCount;
  };
  // Three follow-ups: cancel adds nothing, entry 1 imports into the existing "Alpha", and "Gamma"
  // is a free name that becomes a third well.
  WellLogAnswer cancel;
  cancel.result = wxID_CANCEL;
  WellLogAnswer existingAlpha;
  existingAlpha.choice = 1;
  WellLogAnswer renamed;
  renamed.newWellName = "Gamma";
  const Case cases[] = {
      {"Alpha", "Well is already exists", cancel, nullptr, 2},
      {"Alpha", "Well is already exists", existingAlpha, "Alpha", 2},
      {"", "Empty well name is not allowed", renamed, "Gamma", 3},
      {"Beta 2", "Well is already exists", renamed, "Gamma", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.message);
    Project project = TwoWells();
    std::vector<AddedLog> calls;
    WellLogAnswer first;
    first.newWellName = c.name;
    first.logName = "typed";
    WellLogShown again;
    // Dialog order matters: file, first answer, refusal box, then the second answer, which also
    // records what the reopened dialog showed.
    wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                  wxExpectModal<wxFileDialog>(Fixture("short.las")), lasio::AnswerWellLog(first),
                  ExpectMessage(c.message, "Message"), lasio::AnswerWellLog(c.next, &again));
    // The reopened dialog keeps the rejected well name, the typed log name and entry 0, instead of
    // resetting to its proposals.
    EXPECT_EQ(again.newWellName, c.name);
    EXPECT_EQ(again.logName, "typed");
    EXPECT_EQ(again.choice, 0);
    EXPECT_EQ(project.wells.size(), c.wellCount);
    if (!c.expectedWell) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].wellName, c.expectedWell);
    // Looked up by name because an existing well keeps its index while a new one is appended.
    const int well = project.FindWellByName(c.expectedWell);
    ASSERT_GE(well, 0);
    ASSERT_EQ(project.wells[well].logs.size(), 1u);
    EXPECT_EQ(project.wells[well].logs[0].GetName(), "typed");
  }
}

// A curve named at the bound is imported with its name whole.
TEST(LasImport, ACurveNamedAtTheBoundIsImported) {
  // Exactly 1000 characters is accepted; 1001 is refused in
  // UnreadableFilesEndTheCommandWithTheirMessage.
  const std::string atBound(1000, 'G');
  testsupport::WriteBytes("long-1000.las", LasWithCurve(atBound));
  Project project = TwoWells();
  std::vector<AddedLog> calls;
  wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                wxExpectModal<wxFileDialog>("long-1000.las"),
                lasio::AnswerWellLog(WellLogAnswer()));
  ASSERT_EQ(calls.size(), 1u);
  // Curve 0 is DEPT and curve 1 the long name, with the two rows' values 50 and 51.
  ASSERT_EQ(calls[0].log.curves.size(), 2u);
  EXPECT_EQ(calls[0].log.curves[1].mnemonic, atBound);
  EXPECT_EQ(calls[0].log.curves[1].samples, (std::vector<double>{50, 51}));
}

// A file whose WELL line is empty proposes no name: a nameless log is refused
// like a blank name anywhere else, and the dialog comes back.
TEST(LasImport, ALogWithoutANameIsRefusedAndTheDialogShownAgain) {
  // "WELL. : WELL" gives the WELL line an empty value, so the dialog proposes an empty log name.
  testsupport::WriteBytes("nameless.las",
                          "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nWELL. : WELL\n~C\nDEPT.M :\n~A\n1\n");
  Project project = TwoWells();
  std::vector<AddedLog> calls;
  WellLogShown shown, again;
  WellLogAnswer blank;
  blank.logName = "   ";
  WellLogAnswer named;
  named.logName = " Run 1 ";
  const wxString refusal = "Empty name is not allowed! Please set new name.";
  // Three rounds: the proposed empty name is refused, three spaces are refused again because they
  // trim to nothing, and " Run 1 " is accepted as "Run 1".
  wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                wxExpectModal<wxFileDialog>("nameless.las"),
                lasio::AnswerWellLog(WellLogAnswer(), &shown), ExpectMessage(refusal, "Message"),
                lasio::AnswerWellLog(blank), ExpectMessage(refusal, "Message"),
                lasio::AnswerWellLog(named, &again));
  EXPECT_EQ(shown.logName, "");
  // The dialog reopens with the untrimmed text the user typed.
  EXPECT_EQ(again.logName, "   ");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].log.GetName(), "Run 1");

  // The check the dialog's answers go through.
  LasImportTarget target;
  // "Gamma" is a free well name, so the only thing that can fail below is the log name. Spaces and
  // a tab alone count as empty.
  target.wellName = "Gamma";
  for (const char* name : {"", " ", "\t"})
    EXPECT_EQ(CheckLasImportTarget(project, target, name), LasTargetCheck::EmptyLogName) << name;
  EXPECT_EQ(CheckLasImportTarget(project, target, "Run 2"), LasTargetCheck::Accepted);
}

// Text where numbers belong (a time, a date) is read as missing, and the
// import says so once the log is in, naming each such curve.
TEST(LasImport, CellsThatAreNotNumbersAreToldOfOnce) {
  // TIME and DATE hold text in all three rows, and GR holds "x" only in row 3. Rows are counted
  // from 1 within the ~A section.
  testsupport::WriteBytes("timed.las",
                          "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\nWELL. Timed :\n~C\n"
                          "DEPT.M :\nTIME. :\nDATE. :\nGR. :\n~A\n"
                          "100 00:00:00 01-Jan-20 50\n101 00:00:10 01-Jan-20 51\n"
                          "102 00:00:20 02-Jan-20 x\n");
  // Each curve gets its cell count and its first bad cell with its row. With a single cell, the
  // wording drops "the first".
  const wxString notice =
      "Cells of the file that are not numbers were read as missing (-999.25):\n"
      "TIME: 3 cells, the first \"00:00:00\" in row 1\n"
      "DATE: 3 cells, the first \"01-Jan-20\" in row 1\n"
      "GR: 1 cell, \"x\" in row 3";
  Project project = TwoWells();
  std::vector<AddedLog> calls;
  // Told after the log is added, not before.
  size_t addedWhenTold = 0;
  wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                wxExpectModal<wxFileDialog>("timed.las"), lasio::AnswerWellLog(WellLogAnswer()),
                testsupport::Answer<wxMessageDialog>([&](wxMessageDialog* box) {
                  EXPECT_EQ(Utf8(box->GetMessage()), Utf8(notice));
                  EXPECT_EQ(box->GetCaption(), "Stravik++");
                  addedWhenTold = calls.size();
                }));
  ASSERT_EQ(calls.size(), 1u);
  // One call had already been made when the box appeared, so the notice comes after the log is
  // added.
  EXPECT_EQ(addedWhenTold, 1u);
  // All three TIME cells became the file's NULL value, -999.25.
  EXPECT_EQ(calls[0].log.GetCurveDataByName("TIME"),
            (std::vector<double>{-999.25, -999.25, -999.25}));
  EXPECT_EQ(calls[0].log.GetCurveDataByName("GR"), (std::vector<double>{50, 51, -999.25}));

  // Cancelled, nothing is imported and nothing told.
  WellLogAnswer cancel;
  cancel.result = wxID_CANCEL;
  // The same file cancelled at the import dialog: since wxTEST_DIALOG fails on an unexpected
  // dialog, this also proves that no notice box is shown.
  wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                wxExpectModal<wxFileDialog>("timed.las"), lasio::AnswerWellLog(cancel));
  EXPECT_EQ(calls.size(), 1u);
}

// Calls LasImportNotice directly with 12 curves, each holding text cells.
TEST(LasImport, TheNoticeNamesTheFirstTenColumnsAndCountsTheRest) {
  LasLog log;
  log.nullValue = -9999;
  LasReadAccount account;
  for (int i = 0; i < 12; ++i) {
    log.AddCurve("C" + IntToString(i));
    LasTextCells cells;
    // Curve i is the one named "C"+i that was just added, so the listed names run from C0 to C9.
    cells.curve = i;
    cells.count = 5;
    cells.first = "n/a";
    cells.row = 2;
    account.textCells.push_back(cells);
  }
  wxString expected = "Cells of the file that are not numbers were read as missing (-9999):";
  for (int i = 0; i < 10; ++i)
    expected += "\nC" + IntToString(i) + ": 5 cells, the first \"n/a\" in row 2";
  // The two curves past the first ten (C10 and C11) are only counted.
  expected += "\nand 2 more columns.";
  EXPECT_EQ(LasImportNotice(log, account), expected);
  // An empty account yields an empty notice, which the command takes as "show nothing".
  EXPECT_EQ(LasImportNotice(log, LasReadAccount()), "");
}

// A row short of values (two run into one cell) gives its values to the
// curves from the left, and a depth column of text leaves the log without
// depths: the import tells both, in its one message after the log is in.
TEST(LasImport, TheNoticeTellsShortRowsAndALostDepthColumn) {
  // NULL is -999.25, the value that missing and unreadable cells take in every case below.
  const std::string header = "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\nWELL. Told :\n~C\n";
  const std::string sevenCurves =
      header + "DEPT.M :\nGR.GAPI :\nRHOB.G/C3 :\nNPHI.V/V :\nCALI.IN :\nDT.US/F :\nSP.MV :\n~A\n";
  // The shared explanation paragraph. Each case appends its row count and the first short row.
  const wxString shortRows =
      "Rows of the file with fewer values than curves were read from the left, and the curves "
      "they lack as missing (-999.25): after a value that is missing or runs into the next one, "
      "each curve holds its neighbour's value.\n";
  // Worked case one: row 2's "7.020101130.188" fills CALI, -42.5 moves to DT, and SP gets the null
  // value, giving {-40.5, -999.25, -41}. Case two: rows 2, 4 and 5 are short, giving three rows.
  const struct {
    const char* what;
    std::string text;
    wxString notice;
    // The last curve's samples as read.
    std::vector<double> last;
  } cases[] = {
      {"a run-on cell in a seven-curve file",
       sevenCurves + "1000 45.2 2.31 0.25 7.01 131.5 -40.5\n"
                     "1000.5 45.9 2.30 0.26 7.020101130.188 -42.5\n"
                     "1001 46.1 2.32 0.24 7.03 129.7 -41\n",
       "Cells of the file that are not numbers were read as missing (-999.25):\n"
       "CALI: 1 cell, \"7.020101130.188\" in row 2\n\n" +
           shortRows + "1 row, row 2 with 6 values for 7 curves",
       {-40.5, -999.25, -41}},
      {"short rows counted, the first named",
       sevenCurves + "1000 1 2 3 4 5 6\n1001 1 2 3 4 5\n1002 1 2 3 4 5 6\n1003\n1004 1\n",
       shortRows + "3 rows, the first row 2 with 6 values for 7 curves",
       {6, -999.25, 6, -999.25, -999.25}},
      {"a depth column of text",
       header + "DEPT.M :\nGR.GAPI :\n~A\nA1 50\nA2 51\n",
       "Cells of the file that are not numbers were read as missing (-999.25):\n"
       "DEPT: 2 cells, the first \"A1\" in row 1\n\n"
       "The depth column DEPT holds no number in any row: the log has no depths.",
       {50, 51}},
      {"a depth column of the null value only",
       header + "DEPT.M :\nGR.GAPI :\n~A\n-999.25 50\n-999.25 51\n",
       "The depth column DEPT holds no number in any row: the log has no depths.",
       {50, 51}},
      {"a clean file tells nothing",
       header + "DEPT.M :\nGR.GAPI :\n~A\n1 50\n2 51\n",
       "",
       {50, 51}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::WriteBytes("told.las", c.text);
    Project project = TwoWells();
    std::vector<AddedLog> calls;
    size_t addedWhenTold = 0;
    // A clean file shows no box. Expecting one here would fail, and so would an unexpected box.
    if (c.notice.empty()) {
      wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                    wxExpectModal<wxFileDialog>("told.las"), lasio::AnswerWellLog(WellLogAnswer()));
    } else {
      wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                    wxExpectModal<wxFileDialog>("told.las"), lasio::AnswerWellLog(WellLogAnswer()),
                    testsupport::Answer<wxMessageDialog>([&](wxMessageDialog* box) {
                      EXPECT_EQ(Utf8(box->GetMessage()), Utf8(c.notice));
                      EXPECT_EQ(box->GetCaption(), "Stravik++");
                      addedWhenTold = calls.size();
                    }));
      EXPECT_EQ(addedWhenTold, 1u);
    }
    ASSERT_EQ(calls.size(), 1u);
    const LasLog& log = calls[0].log;
    // The last curve shows most clearly how values shift from the left in short rows.
    EXPECT_EQ(log.curves.back().samples, c.last);
  }
}

// The same project goes through both cancels: at the file dialog and at the import dialog.
TEST(LasImport, CancelAtEitherDialogAddsNothing) {
  Project project = TwoWells();
  std::vector<AddedLog> calls;
  wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                wxExpectModal<wxFileDialog>(Fixture("short.las"), wxID_CANCEL));
  WellLogAnswer cancel;
  cancel.result = wxID_CANCEL;
  wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                wxExpectModal<wxFileDialog>(Fixture("short.las")), lasio::AnswerWellLog(cancel));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(project.wells.size(), 2u);
}

namespace {

// "NORTH-7" with the unwrapped fixture, "SOUTH" with the wrapped one and
// "EMPTY" without logs.
Project ExportProject() {
  // Well 1 holds an empty log before the loaded one, so position {1,1} picks the wrapped log and
  // {1,2} is out of range. "EMPTY" has no logs.
  Project project;
  project.wells.emplace_back("NORTH-7");
  project.wells.emplace_back("SOUTH");
  project.wells.emplace_back("EMPTY");
  LasLog north;
  // A failed load is recorded as a failure, but the project is still returned.
  EXPECT_TRUE(north.Load(Fixture("north7.las")));
  project.wells[0].logs.push_back(north);
  LasLog south;
  EXPECT_TRUE(south.Load(Fixture("south2-wrapped.las")));
  project.wells[1].logs.push_back(LasLog());
  project.wells[1].logs.push_back(south);
  return project;
}

// Collects mnemonic.unit for each parameter whose section is 2, in file order, so a changed or
// reordered unit shows up as a different array.
wxArrayString CurveUnits(const LasLog& log) {
  wxArrayString units;
  for (const LasParam& param : log.params)
    if (param.section == 2) units.Add(param.mnemonic + "." + param.unit);
  return units;
}

// Names, the null value and sample counts must match exactly. Samples may differ by 5e-6, half of
// the 0.00001 step that five written decimals allow.
void ExpectSameLog(const LasLog& written, const LasLog& original) {
  EXPECT_EQ(CurveUnits(written), CurveUnits(original));
  EXPECT_DOUBLE_EQ(written.nullValue, original.nullValue);
  ASSERT_EQ(written.curves.size(), original.curves.size());
  for (size_t c = 0; c < original.curves.size(); ++c) {
    SCOPED_TRACE(original.curves[c].mnemonic);
    EXPECT_EQ(written.curves[c].mnemonic, original.curves[c].mnemonic);
    ASSERT_EQ(written.curves[c].samples.size(), original.curves[c].samples.size());
    for (size_t r = 0; r < original.curves[c].samples.size(); ++r)
      EXPECT_NEAR(written.curves[c].samples[r], original.curves[c].samples[r], 5e-6);
  }
}

}  // namespace

TEST(LasExport, WritesTheChosenLogReplacingAnOldFile) {
  const struct {
    int well;
    int log;
    const char* sampleText;  // one row's first sample as "%15.5lf" writes it
  } cases[] = {{0, 0, "    1500.25000\t"}, {1, 1, "    3000.50000\t"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.well);
    const Project project = ExportProject();
    // A copy taken before the export, so the project's log can be checked as unchanged afterwards.
    const LasLog original = project.wells[c.well].logs[c.log];
    wxMkdir("out");
    const wxString path = wxFileName("out/export.las").GetAbsolutePath();
    // An existing file at the target: the export must replace it completely, which the "~Version
    // Information" check at the start shows.
    WriteTextFile("an older export\n", path);
    // The export dialog comes before the file dialog, matching the order of the answers below.
    wxTEST_DIALOG(ExportLasCommand(nullptr, project),
                  lasio::AnswerLasExport(LasExportAnswer{c.well, c.log}),
                  wxExpectModal<wxFileDialog>(path));

    // Only export.las may remain in "out"; any temporary file must be gone.
    EXPECT_EQ(FilesIn("out").size(), 1u) << "no scratch file left beside the export";
    const wxString text = FileText(path);
    EXPECT_TRUE(text.StartsWith("~Version Information"));
    EXPECT_NE(text.Find(c.sampleText), wxNOT_FOUND);
    // Null samples are written like any other.
    EXPECT_NE(text.Find(original.nullValue == -9999 ? "-9999.00000" : "-999.25000"), wxNOT_FOUND);
    LasLog back;
    ASSERT_TRUE(back.Load(path));
    ExpectSameLog(back, original);
    // The project's log is left as it was.
    EXPECT_EQ(project.wells[c.well].logs[c.log].sourcePath, original.sourcePath);
    // "out" is removed so the next case starts without the file.
    wxFileName::Rmdir("out", wxPATH_RMDIR_RECURSIVE);
  }
}

TEST(LasExport, WithoutAWellAndALogChosenItAsksAgainAndWritesNothing) {
  const struct {
    bool emptyProject;
    LasExportAnswer answer;
  } cases[] = {
      {true, {-1, -1}},
      {false, {-1, -1}},
      {false, {0, -1}},  // a well but no log
      {false, {2, -1}},  // a well without logs
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.well);
    // An empty project leaves nothing to choose, which must give the same refusal as a choice left
    // blank.
    const Project project = c.emptyProject ? Project() : ExportProject();
    const wxArrayString before = FilesIn(".");
    wxTEST_DIALOG(ExportLasCommand(nullptr, project), lasio::AnswerLasExport(c.answer),
                  ExpectMessage("Choose a well and one of its logs to export.", "Stravik++"),
                  lasio::AnswerLasExport(LasExportAnswer{-1, -1, wxID_CANCEL}));
    EXPECT_EQ(FilesIn("."), before);
  }
}

namespace {
// Counts Update calls. The refusal test expects zero, so positions are rejected before any
// progress is reported.
struct CountingProgress : ProgressSink {
  void Update(int, const wxString&) override { ++reports; }
  int reports = 0;
};
}  // namespace

TEST(LasExport, PositionsOutsideTheProjectAreRefused) {
  const Project project = ExportProject();
  // Each pair is out of range: negative indices, a fourth well, a second north log, a log in
  // "EMPTY", or a third south log.
  const std::pair<int, int> positions[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 1}, {2, 0}, {1, 2}};
  for (const auto& [well, log] : positions) {
    SCOPED_TRACE(testing::Message() << well << "," << log);
    CountingProgress progress;
    // Called directly, without dialogs: a refused position must create no file.
    EXPECT_EQ(WriteLasExport(project, well, log, "refused.las", progress),
              LasExportResult::NothingChosen);
    EXPECT_FALSE(wxFileExists("refused.las"));
    EXPECT_EQ(progress.reports, 0);
  }
}

using testsupport::FileSizeLimit;

// Every failure must give exactly one box naming the absolute path, and must leave the contents of
// "out" as they were.
TEST(LasExport, AFailedExportSaysSoOnceNamingTheFileAndLeavesWhatWasThere) {
  const struct {
    const char* name;
    std::function<wxString()> prepare;  // returns the target path
    bool limitFileSize;
    // What the file layer said, after the target's path.
    const char* reason;
  } cases[] = {
      {"disk full over an existing file",
       [] {
         WriteTextFile("the previous export\n", "out/export.las");
         return wxString("out/export.las");
       },
       // Nothing holds the old file: the disk is full, so it is no "in use".
       true, "\"."},
      {"disk full, new file", [] { return wxString("out/new.las"); }, true, "\"."},
      {"target is a folder",
       [] {
         wxMkdir("out/export.las");
         WriteTextFile("inside\n", "out/export.las/keep.txt");
         return wxString("out/export.las");
       },
       false, "\": Is a directory."},
      {"folder missing", [] { return wxString("out/missing/export.las"); }, false,
       "\": No such file or directory."},
  };
  const Project project = ExportProject();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wxMkdir("out");
    // The path is made absolute because the expected message quotes it.
    const wxString path = wxFileName(c.prepare()).GetAbsolutePath();
    const wxArrayString before = FilesIn("out");
    const wxString oldText = wxFileExists(path) ? FileText(path) : wxString();
    // Only the folder case reports "replace" in the message; the others report "write".
    const wxString verb = wxString(c.name) == "target is a folder" ? "replace" : "write";
    // One box, no second one from the toolkit's log.
    testsupport::ErrorLog log;
    {
      std::unique_ptr<FileSizeLimit> limit;
      // The limit of 64 is held only inside this block, so the listing, reading and removal below
      // run after it has ended.
      if (c.limitFileSize) limit = std::make_unique<FileSizeLimit>(64);
      wxTEST_DIALOG(ExportLasCommand(nullptr, project),
                    lasio::AnswerLasExport(LasExportAnswer{0, 0}),
                    wxExpectModal<wxFileDialog>(path),
                    ExpectMessage("The file could not be written.\nCannot " + verb +
                                      " the file \"" + path + c.reason,
                                  "Stravik++"));
    }
    // gtest builds the streamed message only when the check fails, so front() is reached only when
    // errors is non-empty.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    // The same listing shows that no partial or scratch file was left, and that the folder case
    // kept keep.txt.
    EXPECT_EQ(FilesIn("out"), before);
    if (!oldText.empty()) {
      // The previous export's text must survive a failed replacement.
      EXPECT_EQ(FileText(path), oldText);
    }
    // Cleared so the next case can rebuild "out" from nothing.
    wxFileName::Rmdir("out", wxPATH_RMDIR_RECURSIVE);
  }
}

TEST(LasImportExport, AnOddFileImportedThenExportedReadsBackTheSame) {
  // Lower-case sections, parameters before curves, a stray header line, an
  // ISO 8859-1 company name, tab-separated rows and a short row.
  Project project;
  std::vector<AddedLog> calls;
  WellLogAnswer answer;
  // The project is empty, so entry 0 creates the well "East 3".
  answer.newWellName = "East 3";
  // The short row is told of once the log is in.
  wxTEST_DIALOG(ImportLasCommand(nullptr, project, Recorder(project, calls)),
                wxExpectModal<wxFileDialog>(Fixture("east3-odd.las")), lasio::AnswerWellLog(answer),
                ExpectMessage("Rows of the file with fewer values than curves were read from the "
                              "left, and the curves they lack as missing (-999.25): after a value "
                              "that is missing or runs into the next one, each curve holds its "
                              "neighbour's value.\n1 row, row 4 with 2 values for 3 curves",
                              "Stravik++"));
  ASSERT_EQ(project.wells.size(), 1u);
  ASSERT_EQ(project.wells[0].logs.size(), 1u);
  // Copied so the export and reload below compare against what was imported.
  const LasLog imported = project.wells[0].logs[0];
  EXPECT_EQ(imported.GetName(), "EAST-3 (side track)");
  ASSERT_EQ(imported.curves.size(), 3u);
  EXPECT_EQ(imported.GetSampleCount(2), 5);
  // Index 3 is row 4, the short row the notice names, so this curve took the null value there.
  EXPECT_DOUBLE_EQ(imported.GetCurveDataByName("RT")[3], -999.25);

  // Written to the working directory; the export dialog takes well 0, log 0.
  const wxString path = wxFileName("east3.las").GetAbsolutePath();
  wxTEST_DIALOG(ExportLasCommand(nullptr, project), lasio::AnswerLasExport(LasExportAnswer{0, 0}),
                wxExpectModal<wxFileDialog>(path));
  LasLog back;
  ASSERT_TRUE(back.Load(path));
  ExpectSameLog(back, imported);
  EXPECT_EQ(back.GetName(), imported.GetName());
  // The non-ASCII company name, given here as UTF-8 bytes, must appear in the written text after
  // the round trip.
  EXPECT_NE(FileText(path).Find(wxString::FromUTF8("M\xC3\xBCller & S\xC3\xB8ns")), wxNOT_FOUND);
}
