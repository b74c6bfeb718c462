// Working a window's controls as a user would: found by window name, set,
// and their events sent as the toolkit sends them.
#pragma once

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/window.h>

namespace testsupport {

// Sends a command event of this type from a control, carrying value, as the
// toolkit sends a click, a pick or a tick.
inline void SendCommand(wxWindow* control, wxEventType type, int value = 0) {
  wxCommandEvent event(type, control->GetId());
  event.SetEventObject(control);
  event.SetInt(value);
  control->GetEventHandler()->ProcessEvent(event);
}

// Chooses an entry of a choice and sends the selection event, as a pick in
// its list does.
inline void ChooseEntry(wxChoice* choice, int entry) {
  choice->SetSelection(entry);
  SendCommand(choice, wxEVT_CHOICE, entry);
}

// The same for a choice found by window name.
inline void ChooseEntry(wxWindow* window, const wxString& name, int entry) {
  auto* choice = dynamic_cast<wxChoice*>(window->FindWindow(name));
  ASSERT_NE(choice, nullptr) << name;
  ChooseEntry(choice, entry);
}

// The entries of a named choice; none when there is no such choice.
inline wxArrayString ChoiceEntries(wxWindow* window, const wxString& name) {
  auto* choice = dynamic_cast<wxChoice*>(window->FindWindow(name));
  return choice ? choice->GetStrings() : wxArrayString();
}

}  // namespace testsupport
