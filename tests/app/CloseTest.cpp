// Closing the main window: the save question and what each answer does.
#include <wx/aui/auibook.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/testing.h>

#include "FrameFixture.h"
#include "pnlTemplateEditor.h"

class CloseTest : public FrameTest {};

TEST_F(CloseTest, EmptyProjectClosesWithoutAQuestion) {
  // The tool database does not count.
  frame->project.tools.emplace_back();
  frame->Close();
  EXPECT_TRUE(IsClosing());
}

struct CloseCase {
  const char* name;
  int answer;
  bool force;
  bool closes;
};

class CloseAnswerTest : public FrameTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseAnswerTest, AnswerDecidesWhetherTheWindowStays) {
  const CloseCase& c = GetParam();
  Template plotTemplate;
  plotTemplate.SetName("Only a template");
  frame->AddTemplate(plotTemplate);
  if (c.answer == wxYES) {
    // The project has no file yet: Yes asks for one, and the user cancels.
    wxTEST_DIALOG(frame->Close(c.force), wxExpectModal<wxMessageDialog>(c.answer),
                  wxExpectModal<wxFileDialog>(wxEmptyString, wxID_CANCEL));
  } else {
    wxTEST_DIALOG(frame->Close(c.force), wxExpectModal<wxMessageDialog>(c.answer));
  }
  EXPECT_EQ(IsClosing(), c.closes);
  if (!c.closes) {
    EXPECT_EQ(frame->project.templates.size(), 1u);
  }
}

// Yes saves first; while the save does not succeed (cancelled, failed, or not
// possible yet) the project stays open rather than being lost.
INSTANTIATE_TEST_SUITE_P(CloseAnswers, CloseAnswerTest,
                         ::testing::Values(CloseCase{"No", wxNO, false, true},
                                           CloseCase{"Cancel", wxCANCEL, false, false},
                                           CloseCase{"YesSaveNotDone", wxYES, false, false},
                                           CloseCase{"CancelForced", wxCANCEL, true, true},
                                           CloseCase{"YesForced", wxYES, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloseTest, CancelKeepsAskingOnEveryClose) {
  frame->AddZone(Zone("Z"));
  wxTEST_DIALOG(frame->Close(), wxExpectModal<wxMessageDialog>(wxCANCEL));
  EXPECT_FALSE(IsClosing());
  wxTEST_DIALOG(frame->Close(), wxExpectModal<wxMessageDialog>(wxNO));
  EXPECT_TRUE(IsClosing());
}

// The Template Editor holding a project template, as the user left it.
class TemplatePageTest : public CloseTest {
 protected:
  void SetUp() override {
    CloseTest::SetUp();
    OpenTemplateOfOneTrack();
    frame->notebook->SetSelection(3);
  }
  int StoredTracks() const { return frame->project.templates[0].nTrack; }
};

TEST_F(TemplatePageTest, LeavingAnUnmodifiedTemplateEditorAsksNothing) {
  frame->notebook->SetSelection(4);
  EXPECT_EQ(frame->notebook->GetSelection(), 4);
  // Saved edits are not asked about either.
  frame->notebook->SetSelection(3);
  AddTrackOnTemplateEditor();
  frame->templateEditor->SaveTemplate();
  frame->notebook->SetSelection(5);
  EXPECT_EQ(frame->notebook->GetSelection(), 5);
  EXPECT_EQ(StoredTracks(), 2);
}

TEST_F(TemplatePageTest, LeavingEditsAsksAndYesStoresThem) {
  AddTrackOnTemplateEditor();
  wxTEST_DIALOG(frame->notebook->SetSelection(4),
                wxExpectModal<wxMessageDialog>(wxYES).Describe(
                    "Template has been modified. Save the template?"));
  EXPECT_EQ(frame->notebook->GetSelection(), 4);
  EXPECT_EQ(StoredTracks(), 2);
  EXPECT_FALSE(frame->templateEditor->IsModified());
}

TEST_F(TemplatePageTest, NoKeepsTheEditsAndAsksAgainAtTheNextLeave) {
  AddTrackOnTemplateEditor();
  wxTEST_DIALOG(frame->notebook->SetSelection(0), wxExpectModal<wxMessageDialog>(wxNO));
  EXPECT_EQ(frame->notebook->GetSelection(), 0);
  EXPECT_EQ(StoredTracks(), 1);
  EXPECT_EQ(frame->templateEditor->GetTemplateCopy().nTrack, 2);
  // Coming back and leaving again asks again: the edits are still there.
  frame->notebook->SetSelection(3);
  wxTEST_DIALOG(frame->notebook->SetSelection(4), wxExpectModal<wxMessageDialog>(wxNO));
  EXPECT_EQ(frame->notebook->GetSelection(), 4);
  EXPECT_EQ(StoredTracks(), 1);
  // Another edit, and Yes stores every edit.
  frame->notebook->SetSelection(3);
  AddTrackOnTemplateEditor();
  wxTEST_DIALOG(frame->notebook->SetSelection(4), wxExpectModal<wxMessageDialog>(wxYES));
  EXPECT_EQ(StoredTracks(), 3);
}

// Unsaved template edits are offered for storing before the project is
// offered for saving, so that a save holds them.
TEST_F(TemplatePageTest, ClosingTheWindowAsksAboutTheEditsFirst) {
  // A project with a file: a Yes to the wrong question saves without a dialog.
  frame->project.path = wxGetCwd() + "/project.pro++";
  AddTrackOnTemplateEditor();
  wxTEST_DIALOG(frame->Close(), wxExpectModal<wxMessageDialog>(wxYES).Describe("template question"),
                wxExpectModal<wxMessageDialog>(wxCANCEL).Describe("project question"));
  EXPECT_FALSE(IsClosing());
  EXPECT_EQ(StoredTracks(), 2);
}

// No keeps the edits while the window stays open: the next close asks about
// them again, and Yes then stores them before the project is saved.
TEST_F(TemplatePageTest, NoAtACancelledCloseIsAskedAgainAtTheNext) {
  frame->project.path = wxGetCwd() + "/project.pro++";
  AddTrackOnTemplateEditor();
  wxTEST_DIALOG(frame->Close(), wxExpectModal<wxMessageDialog>(wxNO).Describe("template question"),
                wxExpectModal<wxMessageDialog>(wxCANCEL).Describe("project question"));
  EXPECT_FALSE(IsClosing());
  EXPECT_TRUE(frame->templateEditor->IsModified());
  EXPECT_EQ(StoredTracks(), 1);
  wxTEST_DIALOG(frame->Close(),
                wxExpectModal<wxMessageDialog>(wxYES).Describe("template question again"),
                wxExpectModal<wxMessageDialog>(wxYES).Describe("project question"));
  EXPECT_TRUE(IsClosing());
  EXPECT_EQ(StoredTracks(), 2);
}

TEST_F(TemplatePageTest, ClosingTheProjectAsksAboutTheEditsFirst) {
  AddTrackOnTemplateEditor();
  wxTEST_DIALOG(
      testsupport::ClickRibbonButton(frame, frame->ribbon, Stravik2Frame::ID_RIBBON_CLOSE),
      wxExpectModal<wxMessageDialog>(wxNO).Describe("template question"),
      wxExpectModal<wxMessageDialog>(wxNO).Describe("project question"));
  EXPECT_TRUE(frame->project.templates.empty());
  EXPECT_FALSE(frame->templateEditor->IsModified());
  // Nothing is left to ask about.
  frame->Close();
  EXPECT_TRUE(IsClosing());
}
