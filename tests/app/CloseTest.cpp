// Closing the main window: the save question and what each answer does.
#include <wx/aui/auibook.h>
#include <wx/filedlg.h>
#include <wx/testing.h>

#include "FrameFixture.h"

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

TEST_F(CloseTest, LeavingAnUnmodifiedTemplateEditorAsksNothing) {
  frame->notebook->SetSelection(3);
  frame->notebook->SetSelection(4);
  EXPECT_EQ(frame->notebook->GetSelection(), 4);
}
