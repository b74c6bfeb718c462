// The ribbon's Create Partial Log and Combine LAS Files on a real main window.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <functional>
#include <vector>

#include "CheckList.h"
#include "ChooserAnswers.h"
#include "ControlSupport.h"
#include "FrameFixture.h"
#include "LogSupport.h"
#include "ModalSupport.h"
#include "dlgFindWellLog.h"
#include "dlgLasMerger.h"
#include "dlgPartialLog.h"
#include "pnlLogEditor.h"

using testsupport::MakeLog;
using testsupport::WhenModal;

namespace {

// Gathers the labels of a tree item's direct children in display order, walking them with wx's
// cookie iteration; an item with no children gives an empty vector.
std::vector<wxString> Children(wxTreeCtrl* tree, const wxTreeItemId& parent) {
  std::vector<wxString> texts;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
       child = tree->GetNextChild(parent, cookie))
    texts.push_back(tree->GetItemText(child));
  return texts;
}

}  // namespace

// Each test starts from two wells: "First" at index 0 with its single log "Only", and "W" at index
// 1 with "Run1" (three depths) and then "Main" (four depths with GR and RHOB). In W's log choice,
// Run1 is therefore position 0 and Main is position 1.
class LogToolsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    Well first("First");
    first.logs.push_back(MakeLog("Only", {{"DEPT", {1, 2}}}));
    frame->AddWell(first);
    frame->AddWell(Well("W"));
    // W's id is read back from the project after AddWell, because its logs are added by that id.
    const int wId = frame->project.wells[1].id;
    frame->AddLog(wId, MakeLog("Run1", {{"DEPT", {1, 2, 3}}}), "W");
    frame->AddLog(wId,
                  MakeLog("Main", {{"DEPT", {10, 11, 12, 13}},
                                   {"GR", {50, 51, 52, 53}},
                                   {"RHOB", {2.1, 2.2, 2.3, 2.4}}}),
                  "W");
  }

  void Click(long buttonId) {
    // A ribbon button that cannot be clicked fails the test, but the test goes on to its later
    // checks.
    EXPECT_TRUE(testsupport::ClickRibbonButton(frame, frame->ribbon, buttonId));
  }

  // The chooser shown for real: picks the positions and presses OK.
  void AnswerChooser(std::vector<std::pair<const char*, int>> picks, int result = wxID_OK) {
    // The handler has to be registered before the click that opens the chooser. Picks are made in
    // their given order, so a well is chosen before its log choice is used. Any result other than
    // wxID_OK ends the chooser with that code, without pressing OK.
    WhenModal<dlgFindWellLog>(frame, [picks, result](dlgFindWellLog* chooser) {
      for (const auto& pick : picks) testsupport::ChooseEntry(chooser, pick.first, pick.second);
      if (result == wxID_OK)
        testsupport::PressOk(chooser);
      else
        chooser->EndModal(result);
    });
  }
};

TEST_F(LogToolsTest, PartialLogOfTheChosenLogIsAddedLastToItsWell) {
  // The Log Editor shows W's first log; it must go on showing it.
  frame->logEditor->SetSelection(1, 0);
  const int shownLog = frame->logEditor->GetLogId();

  // A well, then W and its second log, as the user picks them.
  AnswerChooser({{"ID_CHOICE1", 0}, {"ID_CHOICE1", 1}, {"ID_CHOICE2", 1}});
  wxString shownName;
  int shownLast = 0;
  // Checking rows 0 and 2 keeps DEPT and RHOB and leaves out GR. The later checks on curves[0] and
  // curves[1] depend on that.
  WhenModal<dlgPartialLog>(frame, [&](dlgPartialLog* dialog) {
    shownName = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL1"))->GetValue();
    shownLast = dynamic_cast<wxSpinCtrl*>(dialog->FindWindow("ID_SPINCTRL2"))->GetValue();
    auto* curves = dynamic_cast<CheckList*>(dialog->FindWindow("ID_CHECKLISTBOX1"));
    curves->Check(0);
    curves->Check(2);
    testsupport::ClickButton(dialog, "ID_BUTTON1");
  });
  Click(Stravik2Frame::ID_RIBBON_PARTIALLOG);

  EXPECT_EQ(shownName, "Main_PART");
  // The last index shown equals Main's sample count, four.
  EXPECT_EQ(shownLast, 4);
  const Well& w = frame->project.wells[1];
  ASSERT_EQ(w.logs.size(), 3u);
  const LasLog& part = w.logs[2];
  EXPECT_EQ(part.GetName(), "Main_PART");
  ASSERT_EQ(part.curves.size(), 2u);
  EXPECT_EQ(part.curves[0].samples, (std::vector<double>{10, 11, 12, 13}));
  EXPECT_EQ(part.curves[1].mnemonic, "RHOB");
  // The new log is added after Main in W's log folder of the data tree.
  EXPECT_EQ(Children(frame->dataTree, w.logFolderItem),
            (std::vector<wxString>{"Run1", "Main", "Main_PART"}));
  auto* logChoice = dynamic_cast<wxControlWithItems*>(frame->logEditor->FindWindow("ID_CHOICE1"));
  ASSERT_NE(logChoice, nullptr);
  EXPECT_EQ(logChoice->GetCount(), 3u);
  EXPECT_EQ(logChoice->GetString(2), "Main_PART");
  // The Log Editor's list grows to three entries, yet the editor still shows the log it showed
  // before.
  EXPECT_EQ(frame->logEditor->GetLogId(), shownLog);
}

TEST_F(LogToolsTest, PartialLogStopsWithoutALogOrWhenCancelled) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int>> picks;
    int chooserResult;
    bool dialogOpens;
  };
  // In each case W keeps its two logs and First its one. Only the last case reaches the partial
  // log dialog, and ID_BUTTON2 closes it.
  const std::vector<Case> cases = {
      {"chooser cancelled", {{"ID_CHOICE1", 1}, {"ID_CHOICE2", 1}}, wxID_CANCEL, false},
      {"no log picked", {{"ID_CHOICE1", 1}}, wxID_OK, false},
      {"nothing picked", {}, wxID_OK, false},
      {"partial log cancelled", {{"ID_CHOICE1", 1}, {"ID_CHOICE2", 1}}, wxID_OK, true},
  };
  // All cases run on one frame, so each one also checks that the case before it left nothing
  // behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnswerChooser(c.picks, c.chooserResult);
    bool opened = false;
    if (c.dialogOpens)
      WhenModal<dlgPartialLog>(frame, [&opened](dlgPartialLog* dialog) {
        opened = true;
        testsupport::ClickButton(dialog, "ID_BUTTON2");
      });
    Click(Stravik2Frame::ID_RIBBON_PARTIALLOG);
    EXPECT_EQ(opened, c.dialogOpens);
    EXPECT_EQ(frame->project.wells[1].logs.size(), 2u);
    EXPECT_EQ(frame->project.wells[0].logs.size(), 1u);
  }
}

TEST_F(LogToolsTest, CombineLasFilesShowsTheMergerAndLeavesTheProjectAlone) {
  // The link count is taken before the click, so the test can show the merger adds none.
  const size_t links = frame->project.treeLinks.size();
  bool shown = false;
  WhenModal<dlgLasMerger>(frame, [this, &shown](dlgLasMerger* merger) {
    shown = true;
    EXPECT_EQ(merger->GetTitle(), "LAS Merger");
    EXPECT_EQ(merger->GetParent(), frame);
  });
  Click(Stravik2Frame::ID_RIBBON_COMBINELAS);
  EXPECT_TRUE(shown);
  EXPECT_EQ(frame->project.wells.size(), 2u);
  EXPECT_EQ(frame->project.treeLinks.size(), links);
  // W's log folder still holds only the two logs from setup.
  EXPECT_EQ(Children(frame->dataTree, frame->project.wells[1].logFolderItem),
            (std::vector<wxString>{"Run1", "Main"}));
}
