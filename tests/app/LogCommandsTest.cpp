// Log Data/Delete, and the popup's Setting and Delete on a log.
#include "CommandFixture.h"
#include "ObjectName.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"

using choosers::DeleteAnswer;
using choosers::NameAnswer;
using commands::ExpectBox;
using commands::ProgramLogMessages;

class LogCommandsTest : public CommandTest {
 protected:
  std::vector<wxString> LogNames(int well) {
    std::vector<wxString> names;
    for (const LasLog& log : W(well).logs) names.push_back(log.GetName());
    return names;
  }
};

// The picked entries {0, 1} name the second log of the first well. Answering Yes removes it from
// that well, from the tree links and from the well's log folder, and writes one program log line.
TEST_F(LogCommandsTest, RibbonDeleteRemovesThePickedLogOfThePickedWell) {
  wxArrayString shown;
  // The id is read before the command runs, because afterwards logs[1] no longer exists and the id
  // could not be looked up.
  const int resId = W(0).logs[1].GetID();
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_DELETELOG),
                choosers::AnswerDelete(DeleteAnswer{0, 1}, &shown),
                ExpectBox("Are you sure to delete well log: RES?", "Stravik++", wxID_YES));
  EXPECT_EQ(LogNames(0), (std::vector<wxString>{"GR"}));
  // The second well also has a log named GR and must keep it. This shows that only the picked
  // well's log is removed, not every log with that name.
  EXPECT_EQ(LogNames(1), (std::vector<wxString>{"GR"}));
  // A result of -1 means no tree item links to the removed log's id any more.
  EXPECT_EQ(project().FindTreeLink(resId), -1);
  ExpectLinksConsistent();
  EXPECT_EQ(commands::ChildTexts<wxString>(frame->dataTree, W(0).logFolderItem),
            (std::vector<wxString>{"GR"}));
  EXPECT_EQ(ProgramLogMessages(), (std::vector<std::string>{"Deleting RES from W1."}));
}

TEST_F(LogCommandsTest, RibbonDeleteWithoutAValidPickDoesNothing) {
  // Each case leaves the delete chooser without a complete pick or with Cancel. In each case no
  // confirmation box is expected.
  const struct {
    const char* what;
    DeleteAnswer answer;
  } cases[] = {
      {"well but no log", {0, -1}},
      {"nothing", {}},
      {"cancelled", {0, 0, -1, -1, wxID_CANCEL}},
  };
  // All cases run on the same fixture without a reset. A log wrongly deleted in an earlier case
  // would therefore also fail the size check of every later case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_DELETELOG), choosers::AnswerDelete(c.answer));
    EXPECT_EQ(LogNames(0).size(), 2u);
  }
}

// The second log of W1 picked, then W2, which has one log only: the log
// position left over from W1 names no log of W2.
testsupport::Answer<dlgDelete> StaleLogPick() {
  // The lambda receives the open dialog and chooses entries by control name in this order: the
  // first well, then its second log, then the second well.
  return testsupport::Answer<dlgDelete>([](dlgDelete* dialog) {
    testsupport::ChooseEntry(dialog, "ID_CHOICE2", 0);
    testsupport::ChooseEntry(dialog, "ID_CHOICE3", 1);
    testsupport::ChooseEntry(dialog, "ID_CHOICE2", 1);
  });
}

TEST_F(LogCommandsTest, RibbonDeleteChecksALogPositionLeftFromAnotherWell) {
  // W2 gets a second log, then loses its first: the place past its last log
  // still holds the moved log's id, so a position read unchecked there finds
  // a real log of W2, and the command would ask to delete it.
  frame->AddLog(W(1).GetID(), MakeLog("SON", {1, 2, 3}), "W2");
  // A right-click on this log selects it for the popup's Delete command. After this step SON is
  // the second well's only log.
  RightClick(W(1).logs[0].GetID());
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_DELETE),
                ExpectBox("Are you sure to delete well log: GR?", "Stravik++", wxID_YES));
  ASSERT_EQ(LogNames(1), (std::vector<wxString>{"SON"}));

  // No ExpectBox is passed here. The command must end without any confirmation box, and both wells
  // must keep their logs.
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_DELETELOG), StaleLogPick());
  EXPECT_EQ(LogNames(0).size(), 2u);
  EXPECT_EQ(LogNames(1), (std::vector<wxString>{"SON"}));
}

TEST_F(LogCommandsTest, DeleteAnsweredNoChangesNothingAndWritesNoLine) {
  RightClick(W(0).logs[0].GetID());
  // Answering No must leave both logs in place and add no program log line.
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_DELETE),
                ExpectBox("Are you sure to delete well log: GR?", "Stravik++", wxID_NO));
  EXPECT_EQ(LogNames(0), (std::vector<wxString>{"GR", "RES"}));
  EXPECT_TRUE(ProgramLogMessages().empty());
}

TEST_F(LogCommandsTest, DeleteOfALogInUseIsRefusedWithALogLine) {
  // The Log Editor is set to the first well's second log (RES), which puts RES in use.
  frame->logEditor->SetSelection(0, 1);
  RightClick(W(0).logs[1].GetID());
  const char* refusal =
      "Could not delete selected data.  RES is being used on the Log Editor page.";
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_DELETE), ExpectBox(refusal, "Stravik++"));
  EXPECT_EQ(LogNames(0).size(), 2u);
  // The refusal appears twice: once as the message box and once, with the same text, as the only
  // program log line.
  EXPECT_EQ(ProgramLogMessages(), (std::vector<std::string>{refusal}));

  // Another log of the shown well is not in use.
  RightClick(W(0).logs[0].GetID());
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_DELETE),
                ExpectBox("Are you sure to delete well log: GR?", "Stravik++", wxID_YES));
  EXPECT_EQ(LogNames(0), (std::vector<wxString>{"RES"}));
}

TEST_F(LogCommandsTest, DeleteOfTheLogOnTheLogPlotIsRefused) {
  // The well index 1 and the log index 0 load the second well's first log onto the Log Plot. The
  // assert confirms the plot holds that log's id before the delete is tried.
  PlotSetting setting;
  setting.wellIndex = 1;
  setting.lasIndex = 0;
  frame->logPlot->LoadState(setting, {});
  ASSERT_EQ(frame->logPlot->GetLasId(), W(1).logs[0].GetID());
  RightClick(W(1).logs[0].GetID());
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_DELETE),
                ExpectBox("Could not delete selected data.  GR is being used on the Log Plot page.",
                          "Stravik++"));
  EXPECT_EQ(LogNames(1).size(), 1u);
}

TEST_F(LogCommandsTest, RenameTrimsAndRefusesEmptyAndTakenNames) {
  const int grId = W(0).logs[0].GetID();
  RightClick(grId);
  wxString shownFirst, shownAgain, shownThird, shownLast;
  // After each refused answer the prompt returns, prefilled with the text just typed. So the
  // prompts show "GR", "   ", "RES " and " run|2 " in turn. The rename uses the trimmed text: "RES
  // " becomes "RES" and collides with the existing RES, and "  GR main  " is stored as "GR main".
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_SETTING),
                choosers::AnswerName(NameAnswer{"   ", wxID_OK, &shownFirst}),
                ExpectBox("Empty name is not allowed! Please set new name.", "Stravik++"),
                choosers::AnswerName(NameAnswer{"RES ", wxID_OK, &shownAgain}),
                ExpectBox("Log name is already used! Please use a different name.", "Stravik++"),
                choosers::AnswerName(NameAnswer{" run|2 ", wxID_OK, &shownThird}),
                ExpectBox("Log name \"run|2\" cannot be used: the project's index files "
                          "separate their fields with \"|\".",
                          "Stravik++"),
                choosers::AnswerName(NameAnswer{"  GR main  ", wxID_OK, &shownLast}));
  EXPECT_EQ(shownFirst, "GR");
  EXPECT_EQ(shownAgain, "   ");
  EXPECT_EQ(shownThird, "RES ");
  EXPECT_EQ(shownLast, " run|2 ");
  EXPECT_EQ(W(0).logs[0].GetName(), "GR main");
  EXPECT_EQ(TreeText(grId), "GR main");
  EXPECT_EQ(commands::ChildTexts<wxString>(frame->dataTree, W(0).logFolderItem),
            (std::vector<wxString>{"GR main", "RES"}));
}

// A log name holds at most kMaxNameLength characters: one more is refused
// naming the bound, and the prompt comes back.
TEST_F(LogCommandsTest, RenameRefusesANameOnePastTheBound) {
  const int grId = W(0).logs[0].GetID();
  RightClick(grId);
  // The expected box quotes only the first 40 characters followed by "...", and it gives the
  // counts 1000 and 1001. These counts match only when kMaxNameLength is 1000.
  const wxString atBound(kMaxNameLength, 'L');
  wxString shownAgain;
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_SETTING),
                choosers::AnswerName(NameAnswer{atBound + "L"}),
                ExpectBox("Log name \"" + wxString(40, 'L') +
                              "...\" cannot be used: a name holds at most 1000 characters, and "
                              "this one holds 1001.",
                          "Stravik++"),
                choosers::AnswerName(NameAnswer{" " + atBound + " ", wxID_OK, &shownAgain}));
  // The second prompt shows the refused name. That answer has spaces on both sides, and trimming
  // them leaves exactly kMaxNameLength characters, which is accepted.
  EXPECT_EQ(shownAgain, atBound + "L");
  EXPECT_EQ(W(0).logs[0].GetName(), atBound);
  EXPECT_EQ(TreeText(grId), atBound);
}

TEST_F(LogCommandsTest, RenameAcceptsOtherCaseAndNamesOfOtherWells) {
  const int id = W(0).logs[0].GetID();
  RightClick(id);
  // A name differing from RES only in case is accepted, so the check against names already taken
  // is case-sensitive.
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_SETTING), choosers::AnswerName(NameAnswer{"res"}));
  EXPECT_EQ(W(0).logs[0].GetName(), "res");
  // W2 has a log named GR: names are unique within one well only.
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_SETTING), choosers::AnswerName(NameAnswer{"GR"}));
  EXPECT_EQ(W(0).logs[0].GetName(), "GR");
  // Unchanged: the prompt closes and nothing else happens.
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_SETTING), choosers::AnswerName(NameAnswer{"GR"}));
  // Answering with the unchanged name "GR" leaves the tree item's text as it was.
  EXPECT_EQ(TreeText(id), "GR");
}
