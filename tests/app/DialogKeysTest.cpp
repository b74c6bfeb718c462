// Every dialog of the program can be left from the keyboard: Escape ends it
// as its close box does, and Return in a field of a dialog with an OK button
// ends it as OK does. The keys are real key presses on the display; the
// dialogs are shown for real, over the main window.
#include <wx/button.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>

#include "CommandFixture.h"
#include "EveryDialog.h"
#include "ScreenInput.h"

namespace {

// What ShowModal gives back where the key left the dialog open.
constexpr int kStillOpen = -2;

// While it lives, any dialog but the one under test (a file dialog behind a
// button the key pressed, a question) is noted and cancelled at once.
class CancelOtherDialogs : public wxModalDialogHook {
 public:
  explicit CancelOtherDialogs(wxDialog* own) : own_(own) { Register(); }
  ~CancelOtherDialogs() override { Unregister(); }
  std::string shown;

 protected:
  int Enter(wxDialog* dialog) override {
    if (dialog == own_) return wxID_NONE;
    shown += "\"" + dialog->GetTitle().utf8_string() + "\" ";
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}

 private:
  wxDialog* own_;
};

bool HasKeyboard(wxDialog* dialog) {
  wxWindow* focus = wxWindow::FindFocus();
  return focus && wxGetTopLevelParent(focus) == dialog;
}

// How a dialog shown for real ended after the user's step.
struct Ending {
  int result = kStillOpen;
  bool hadKeyboard = false;
  std::string otherDialogs;
};

// Shows the dialog for real and, once it has the keyboard, takes the step;
// a dialog still open a moment later is ended with kStillOpen.
Ending ShowAndDo(wxDialog* dialog, const std::function<void()>& step) {
  Ending ending;
  CancelOtherDialogs others(dialog);
  dialog->CallAfter([dialog, step, &ending] {
    dialog->Raise();
    ending.hadKeyboard = testsupport::WaitUntil([dialog] { return HasKeyboard(dialog); });
    step();
    const wxLongLong giveUp = wxGetLocalTimeMillis() + 1500;
    while (dialog->IsModal() && wxGetLocalTimeMillis() < giveUp) testsupport::Settle(1);
    if (dialog->IsModal()) dialog->EndModal(kStillOpen);
  });
  {
    const testsupport::ShownForReal forReal;
    ending.result = dialog->ShowModal();
  }
  ending.otherDialogs = others.shown;
  return ending;
}

// The dialog's first single-line field a user can type in; nullptr if none.
wxTextCtrl* FirstTypingField(wxWindow* parent) {
  for (wxWindow* child : parent->GetChildren()) {
    if (auto* text = dynamic_cast<wxTextCtrl*>(child))
      if (text->IsSingleLine() && text->IsEditable() && text->IsEnabled() && text->IsShown())
        return text;
    if (wxTextCtrl* found = FirstTypingField(child)) return found;
  }
  return nullptr;
}

// The button that accepts the dialog: its OK, or the default button that
// takes OK's place ("Create", "Export"); nullptr if none.
wxButton* AcceptingButton(wxDialog* dialog) {
  if (auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK))) return ok;
  return dynamic_cast<wxButton*>(dialog->GetDefaultItem());
}

void Press(wxButton* button) {
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

class DialogKeysOnScreen : public CommandTest {
 protected:
  // One dialog of the case, shown and ended by the step on it, then gone.
  Ending Run(const everydialog::DialogCase& dialogCase,
             const std::function<void(wxDialog*)>& step) {
    wxDialog* dialog = dialogCase.make(frame);
    const Ending ending = ShowAndDo(dialog, [&] { step(dialog); });
    dialog->Destroy();
    wxTheApp->ProcessIdle();
    return ending;
  }
};

// The Log Data › Combine LAS Files and Completion › Import Packages dialogs
// have no Cancel button, and Escape did nothing in them.
TEST_F(DialogKeysOnScreen, EscapeEndsEveryDialogAsItsCloseBoxDoes) {
  for (const everydialog::DialogCase& dialogCase : everydialog::kDialogs) {
    SCOPED_TRACE(dialogCase.name);
    // The close box asks the window to close.
    const Ending closed = Run(dialogCase, [](wxDialog* dialog) { dialog->Close(); });
    ASSERT_NE(closed.result, kStillOpen);
    const Ending escaped = Run(dialogCase, [](wxDialog*) { testsupport::PressKey(WXK_ESCAPE); });
    EXPECT_TRUE(escaped.hadKeyboard);
    EXPECT_EQ(escaped.result, closed.result);
    EXPECT_EQ(escaped.otherDialogs, closed.otherDialogs);
  }
}

// Return pressed in a field a user types in (not a list, which opens on it,
// nor a button, which it presses) ends the dialog as its OK button does.
// Well › New once did nothing on Return: a dialog whose OK is added button by
// button has no default button.
TEST_F(DialogKeysOnScreen, ReturnInAFieldEndsEveryDialogWithAnOkButtonAsOk) {
  std::vector<std::string> tried;
  for (const everydialog::DialogCase& dialogCase : everydialog::kDialogs) {
    SCOPED_TRACE(dialogCase.name);
    wxDialog* probe = dialogCase.make(frame);
    const bool applies = AcceptingButton(probe) && FirstTypingField(probe);
    probe->Destroy();
    wxTheApp->ProcessIdle();
    if (!applies) continue;
    tried.push_back(dialogCase.name);
    const Ending pressed =
        Run(dialogCase, [](wxDialog* dialog) { Press(AcceptingButton(dialog)); });
    ASSERT_EQ(pressed.result, wxID_OK);
    const Ending returned = Run(dialogCase, [](wxDialog* dialog) {
      FirstTypingField(dialog)->SetFocus();
      testsupport::Settle();
      testsupport::PressKey(WXK_RETURN);
    });
    EXPECT_TRUE(returned.hadKeyboard);
    EXPECT_EQ(returned.result, pressed.result);
    EXPECT_EQ(returned.otherDialogs, pressed.otherDialogs);
  }
  EXPECT_NE(std::find(tried.begin(), tried.end(), "dlgWell"), tried.end());
}

}  // namespace
