/*
 * Tests the export dialog, which picks a well and then one of that well's logs. SetWells fills the
 * well choice. Choosing a well refills the log choice, and the chosen positions are read back
 * through GetWellIndex and GetLogIndex, which give -1 while nothing is chosen. The Export and
 * Cancel buttons end the modal loop with wxID_OK and wxID_CANCEL even though they carry ids of
 * their own.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include "LasDialogAnswers.h"
#include "LasLog.h"
#include "LogSupport.h"
#include "ModalSupport.h"
#include "Well.h"
#include "dlgLasExport.h"

using lasio::ChooseEntry;

namespace {

// Casting to wxItemContainer lets any item control pass the test. The result is null when the
// window is missing or is not such a control, and the callers assert on that before using it.
wxItemContainer* Choice(wxWindow* dialog, const char* name) {
  return dynamic_cast<wxItemContainer*>(dialog->FindWindow(name));
}

using testsupport::NamedLog;

// "A" with two logs, "B" without logs, "C" with one.
std::vector<Well> ThreeWells() {
  std::vector<Well> wells{Well("A"), Well("B"), Well("C")};
  wells[0].logs = {NamedLog("a-main"), NamedLog("a-repeat")};
  wells[2].logs = {NamedLog("c-main")};
  return wells;
}

using testsupport::PressDuringModal;

}  // namespace

TEST(dlgLasExport, BuildsItsRowsAndButtons) {
  dlgLasExport dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Export Log");
  // Returning "<missing>" instead of dereferencing a null pointer turns an absent or differently
  // typed control into a failed comparison rather than a crash.
  auto label = [&dialog](const char* name) {
    auto* text = dynamic_cast<wxStaticText*>(dialog.FindWindow(name));
    return text ? text->GetLabel() : wxString("<missing>");
  };
  EXPECT_EQ(label("ID_STATICTEXT1"), "Well Name         ");
  EXPECT_EQ(label("ID_STATICTEXT2"), "Log Data");
  ASSERT_NE(Choice(&dialog, "ID_CHOICE1"), nullptr);
  ASSERT_NE(Choice(&dialog, "ID_CHOICE2"), nullptr);
  EXPECT_GE(dialog.FindWindow("ID_CHOICE1")->GetSize().x, 250);
  EXPECT_NE(dialog.FindWindow("ID_STATICLINE1"), nullptr);
  auto* exportButton = dynamic_cast<wxButton*>(dialog.FindWindow("ID_BUTTON2"));
  auto* cancelButton = dynamic_cast<wxButton*>(dialog.FindWindow("ID_BUTTON3"));
  ASSERT_NE(exportButton, nullptr);
  ASSERT_NE(cancelButton, nullptr);
  EXPECT_EQ(exportButton->GetLabel(), "Export");
  EXPECT_EQ(cancelButton->GetLabel(), "Cancel");
  // The buttons deliberately do not carry the stock ids, yet the last test shows Export still ends
  // the dialog with wxID_OK.
  EXPECT_NE(exportButton->GetId(), wxID_OK);
  EXPECT_NE(cancelButton->GetId(), wxID_CANCEL);
  EXPECT_EQ(dialog.GetDefaultItem(), exportButton);
  EXPECT_EQ(dialog.GetWellIndex(), -1);
  EXPECT_EQ(dialog.GetLogIndex(), -1);
}

// Escape presses Cancel, though the buttons carry ids of their own.
TEST(dlgLasExport, EscapeCancels) {
  dlgLasExport dialog(nullptr);
  dialog.CallAfter([&dialog] {
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(escape);
    // This runs right after the Escape event. If Escape failed to end the loop, the dialog is
    // ended with wxID_ABORT, so the test fails instead of hanging.
    if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
  });
  const testsupport::ShownForReal forReal;
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

TEST(dlgLasExport, ListsTheChosenWellsLogsAndRemembersThePositions) {
  const std::vector<Well> wells = ThreeWells();
  dlgLasExport dialog(nullptr);
  dialog.SetWells(&wells);
  wxItemContainer* wellChoice = Choice(&dialog, "ID_CHOICE1");
  wxItemContainer* logChoice = Choice(&dialog, "ID_CHOICE2");
  EXPECT_EQ(wellChoice->GetCount(), 3u);
  EXPECT_EQ(wellChoice->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(logChoice->GetCount(), 0u);

  ChooseEntry(&dialog, "ID_CHOICE1", 0);
  ASSERT_EQ(logChoice->GetCount(), 2u);
  EXPECT_EQ(logChoice->GetString(0), "a-main");
  EXPECT_EQ(logChoice->GetString(1), "a-repeat");
  // Choosing a well fills the log list but selects none of its entries, so the log index stays -1
  // until a log is picked.
  EXPECT_EQ(logChoice->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(dialog.GetLogIndex(), -1);
  ChooseEntry(&dialog, "ID_CHOICE2", 1);
  EXPECT_EQ(dialog.GetWellIndex(), 0);
  EXPECT_EQ(dialog.GetLogIndex(), 1);

  // The same well again keeps the chosen log.
  ChooseEntry(&dialog, "ID_CHOICE1", 0);
  // Choosing the same well again keeps the log selection. Only a change of well clears it, as the
  // steps below show for well 1 and well 2.
  EXPECT_EQ(dialog.GetLogIndex(), 1);
  EXPECT_EQ(logChoice->GetSelection(), 1);

  // A well without logs: nothing to choose.
  ChooseEntry(&dialog, "ID_CHOICE1", 1);
  EXPECT_EQ(dialog.GetWellIndex(), 1);
  EXPECT_EQ(dialog.GetLogIndex(), -1);
  EXPECT_EQ(logChoice->GetCount(), 0u);

  // Moving from the well without logs to well 2 refills the list with its one log, and that log is
  // not yet chosen.
  ChooseEntry(&dialog, "ID_CHOICE1", 2);
  EXPECT_EQ(logChoice->GetCount(), 1u);
  EXPECT_EQ(logChoice->GetString(0), "c-main");
  EXPECT_EQ(dialog.GetLogIndex(), -1);

  // A new list starts over with nothing chosen.
  dialog.SetWells(&wells);
  EXPECT_EQ(dialog.GetWellIndex(), -1);
  EXPECT_EQ(dialog.GetLogIndex(), -1);
  EXPECT_EQ(logChoice->GetCount(), 0u);
}

// With an empty well list nothing can be chosen, yet Export still returns wxID_OK and leaves both
// indices at -1 for the caller to check.
TEST(dlgLasExport, ExportAndCancelEndTheDialogWhateverIsChosen) {
  const std::vector<Well> noWells;
  {
    dlgLasExport dialog(nullptr);
    dialog.SetWells(&noWells);
    EXPECT_EQ(PressDuringModal(dialog, "ID_BUTTON2"), wxID_OK);
    EXPECT_EQ(dialog.GetWellIndex(), -1);
    EXPECT_EQ(dialog.GetLogIndex(), -1);
  }
  {
    dlgLasExport dialog(nullptr);
    dialog.SetWells(&noWells);
    EXPECT_EQ(PressDuringModal(dialog, "ID_BUTTON3"), wxID_CANCEL);
  }
}
