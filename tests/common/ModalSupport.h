// Answering the dialogs the code under test shows: through the test hook
// (Answer), or shown for real (WhenModal) where a dialog does its work from
// its own buttons, which end the modal loop themselves.
#pragma once

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <functional>
#include <typeinfo>

namespace testsupport {

// How many dialogs a test means to show for real just now. A dialog shown
// while none is meant (one wxTEST_DIALOG did not expect, or one outside
// any) fails the test and is closed at once, so the test cannot hang.
inline int& DialogsShownForReal() {
  static int depth = 0;
  return depth;
}

// While one lives, a dialog may be shown for real.
class ShownForReal {
 public:
  ShownForReal() { ++DialogsShownForReal(); }
  ~ShownForReal() { --DialogsShownForReal(); }
  ShownForReal(const ShownForReal&) = delete;
  ShownForReal& operator=(const ShownForReal&) = delete;
};

// The last of the modal hooks, installed by the test main: any dialog that
// reaches it fails the test and is cancelled, unless one is meant to be
// shown for real.
class UnexpectedDialogHook : public wxModalDialogHook {
 public:
  UnexpectedDialogHook() { Register(); }

 protected:
  int Enter(wxDialog* dialog) override {
    if (DialogsShownForReal() > 0) return wxID_NONE;
    wxString text = dialog->GetTitle();
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) text += ": " + box->GetMessage();
    ADD_FAILURE() << "unexpected dialog, closed: " << typeid(*dialog).name() << " \""
                  << text.utf8_str() << "\"";
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

// A copy of a matcher with one change. wxTEST_DIALOG keeps its expectations
// alive only as temporaries bound to a reference, so a matcher's modifiers
// return changed copies rather than changing the matcher itself.
template <typename Matcher, typename Change>
Matcher ChangedCopy(const Matcher& matcher, const Change& change) {
  Matcher copy(matcher);
  change(copy);
  return copy;
}

// Any dialog of type T under the test hook: steps run on it as the user's
// gestures, then it ends with result, or with the code its own buttons set
// when result is wxID_NONE. Returning() lets the steps decide the result, as
// a dialog that checks its entry before it closes does.
template <typename T>
class Answer : public wxExpectModalBase<T, Answer<T>> {
 public:
  explicit Answer(std::function<void(T*)> steps = {}, int result = wxID_OK)
      : act_([steps = std::move(steps), result](T* dialog) {
          if (steps) steps(dialog);
          return result == wxID_NONE ? dialog->GetReturnCode() : result;
        }) {}
  static Answer Returning(std::function<int(T*)> act) {
    Answer answer;
    answer.act_ = std::move(act);
    return answer;
  }

 protected:
  int OnInvoked(T* dialog) const override { return act_(dialog); }

 private:
  std::function<int(T*)> act_;
};

// Looks every few milliseconds, while event loops run, for a dialog of type
// T in its modal loop and runs the steps on it once; a dialog the steps leave
// open is cancelled as by its close box. It gives up, failing the test, after
// ten seconds, and silently once owner is gone.
template <typename T>
class ModalWaiter : public wxTimer {
 public:
  ModalWaiter(wxEvtHandler* owner, std::function<void(T*)> steps)
      : owner_(owner), steps_(std::move(steps)), deadline_(wxGetLocalTimeMillis() + 10000) {
    ++DialogsShownForReal();
    StartOnce(5);
  }

  ~ModalWaiter() override { --DialogsShownForReal(); }

  void Notify() override {
    // A one-shot timer is not touched after this returns, so it may delete itself.
    if (!owner_) {
      delete this;
      return;
    }
    for (wxWindow* window : wxTopLevelWindows) {
      T* dialog = dynamic_cast<T*>(window);
      if (!dialog || !dialog->IsModal()) continue;
      steps_(dialog);
      if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
      delete this;
      return;
    }
    if (wxGetLocalTimeMillis() < deadline_) {
      StartOnce(5);
      return;
    }
    ADD_FAILURE() << "no " << typeid(T).name() << " was shown";
    delete this;
  }

 private:
  wxWeakRef<wxEvtHandler> owner_;
  std::function<void(T*)> steps_;
  wxLongLong deadline_;
};

template <typename T>
void WhenModal(wxEvtHandler* owner, std::function<void(T*)> steps) {
  new ModalWaiter<T>(owner, std::move(steps));
}

// Shows the dialog for real and presses the named button once its modal loop
// runs; what ShowModal gave back, or -100 when there is no such button.
inline int PressDuringModal(wxDialog& dialog, const char* buttonName) {
  wxWindow* button = dialog.FindWindow(buttonName);
  if (!button) return -100;
  dialog.CallAfter([button] {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
  });
  const ShownForReal forReal;
  return dialog.ShowModal();
}

// The standard OK of a dialog, pressed.
inline void PressOk(wxDialog* dialog) {
  wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
  click.SetEventObject(dialog);
  dialog->GetEventHandler()->ProcessEvent(click);
}

}  // namespace testsupport
