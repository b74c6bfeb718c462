// The drop-down list behind the well choosers: filled in one call, answered
// as a choice, and reporting a user's pick (list or keyboard) as a choice
// does.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/vlbox.h>

#include <functional>
#include <utility>
#include <vector>

#include "ControlSupport.h"
#include "ListChoice.h"

namespace {

wxArrayString Entries(std::initializer_list<const char*> names) {
  wxArrayString entries;
  for (const char* name : names) entries.push_back(name);
  return entries;
}

class ListChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(400, 300));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    choice = new ListChoice(frame, wxID_ANY, wxDefaultSize, "ID_CHOICE1");
    sizer->Add(choice, 0, wxALL | wxEXPAND, 5);
    frame->SetSizer(sizer);
    frame->Show();
    // The parent hears the choice as it hears a wxChoice's.
    frame->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
      picks.push_back(event.GetInt());
      pickedTexts.push_back(event.GetString());
      EXPECT_EQ(event.GetEventObject(), choice);
    });
    frame->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ++comboEvents; });
  }
  void TearDown() override {
    if (choice->IsPopupShown()) choice->Dismiss();
    frame->Destroy();
    wxYield();
  }

  void Key(wxWindow* target, int code) {
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = code;
    key.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(key);
    wxYield();
  }

  wxVListBox* OpenList() {
    choice->Popup();
    wxYield();
    return dynamic_cast<wxVListBox*>(choice->GetPopupControl()->GetControl());
  }

  wxFrame* frame = nullptr;
  ListChoice* choice = nullptr;
  std::vector<int> picks;
  std::vector<wxString> pickedTexts;
  int comboEvents = 0;
};

TEST_F(ListChoiceTest, FilledInOneCallAnswersAsAChoice) {
  choice->SetEntries(Entries({"North 1", "South 2", "West 3"}));
  EXPECT_EQ(choice->GetCount(), 3u);
  EXPECT_EQ(choice->GetString(2), "West 3");
  EXPECT_EQ(choice->FindString("South 2"), 1);
  EXPECT_EQ(choice->FindString("East 4"), wxNOT_FOUND);
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(choice->GetStringSelection(), "");

  EXPECT_TRUE(choice->SetStringSelection("West 3"));
  EXPECT_EQ(choice->GetSelection(), 2);
  EXPECT_EQ(choice->GetStringSelection(), "West 3");
  EXPECT_EQ(choice->GetValue(), "West 3");  // what the closed control shows
  choice->SetSelection(0);
  EXPECT_EQ(choice->GetStringSelection(), "North 1");
  EXPECT_TRUE(picks.empty()) << "a selection made by the program is no user's pick";

  // A refill replaces the list and chooses nothing; Set, Append and Clear of
  // the item container keep working after it.
  choice->SetEntries(Entries({"A", "B"}));
  EXPECT_EQ(choice->GetStrings(), Entries({"A", "B"}));
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  choice->Append("C");
  choice->SetSelection(2);
  EXPECT_EQ(choice->GetStringSelection(), "C");
  choice->Set(Entries({"X", "Y", "Z", "W"}));
  EXPECT_EQ(choice->GetStrings(), Entries({"X", "Y", "Z", "W"}));
  choice->Clear();
  EXPECT_EQ(choice->GetCount(), 0u);
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
}

// A refilled list chooses nothing and shows nothing, even when the entry
// chosen before is in the new list (a page refreshed after a well is gone
// must not land on another by its name).
TEST_F(ListChoiceTest, RefillChoosesNothingEvenWhenTheOldEntryIsBack) {
  const std::vector<std::pair<const char*, std::function<void()>>> refills = {
      {"SetEntries",
       [this] {
         choice->SetEntries(Entries({"West 3", "North 1"}));
       }},
      {"Set",
       [this] {
         choice->Set(Entries({"West 3", "North 1"}));
       }},
      {"Clear then Append",
       [this] {
         choice->Clear();
         choice->Append(Entries({"West 3", "North 1"}));
       }},
  };
  for (const auto& [how, refill] : refills) {
    SCOPED_TRACE(how);
    choice->SetEntries(Entries({"North 1", "South 2", "West 3"}));
    choice->SetStringSelection("North 1");
    refill();
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(choice->GetValue(), "");
  }
  choice->SetStringSelection("North 1");
  choice->Clear();
  EXPECT_EQ(choice->GetValue(), "") << "an empty list shows no entry";
}

// The open list has exactly the entries, however it was filled, so a user
// can reach the last one.
TEST_F(ListChoiceTest, OpenListHoldsEveryEntry) {
  wxArrayString many;
  for (int i = 0; i < 5000; ++i) many.push_back(wxString::Format("Well %04d", i));
  choice->SetEntries(many);
  wxVListBox* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(choice->IsPopupShown());
  EXPECT_EQ(list->GetItemCount(), 5000u);
  choice->Dismiss();
  wxYield();

  choice->SetEntries(Entries({"A", "B"}));
  list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetItemCount(), 2u);
}

TEST_F(ListChoiceTest, PickInTheOpenListSendsAChoice) {
  choice->SetEntries(Entries({"North 1", "South 2", "West 3"}));
  wxVListBox* list = OpenList();
  ASSERT_NE(list, nullptr);
  // Down twice from nothing chosen, then Return, as a user picks the second.
  Key(list, WXK_DOWN);
  Key(list, WXK_DOWN);
  Key(list, WXK_RETURN);
  EXPECT_FALSE(choice->IsPopupShown());
  EXPECT_EQ(choice->GetSelection(), 1);
  EXPECT_EQ(choice->GetStringSelection(), "South 2");
  ASSERT_EQ(picks, std::vector<int>{1});
  EXPECT_EQ(pickedTexts[0], "South 2");
  EXPECT_EQ(comboEvents, 0) << "the pick reaches the page as a choice only";
}

// An empty list (a project without wells) opened and answered with keys
// closes choosing nothing: the list's own Return read an entry that is not
// there and ended the program.
TEST_F(ListChoiceTest, KeysInAnOpenEmptyListChooseNothing) {
  for (int first : {WXK_HOME, WXK_END, WXK_DOWN, WXK_UP, WXK_PAGEDOWN}) {
    SCOPED_TRACE(first);
    wxVListBox* list = OpenList();
    ASSERT_NE(list, nullptr);
    Key(list, first);
    Key(list, WXK_UP);
    Key(list, WXK_RETURN);
    EXPECT_FALSE(choice->IsPopupShown());
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(picks.empty());
  }
}

// Keys on the closed control move the choice and send it each time, as a
// focused drop-down list does.
TEST_F(ListChoiceTest, KeysOnTheClosedControlChangeTheChoice) {
  choice->SetEntries(Entries({"A", "B", "C", "D"}));
  struct Case {
    int start;
    int key;
    int chosen;
  };
  const Case cases[] = {
      {1, WXK_DOWN, 2},
      {1, WXK_UP, 0},
      {2, WXK_HOME, 0},
      {0, WXK_END, 3},
  };
  for (const Case& c : cases) {
    choice->SetSelection(c.start);
    picks.clear();
    Key(choice, c.key);
    EXPECT_EQ(choice->GetSelection(), c.chosen) << "from " << c.start << " key " << c.key;
    EXPECT_EQ(picks, std::vector<int>{c.chosen}) << "from " << c.start << " key " << c.key;
  }
  // At either end the key changes nothing and sends nothing.
  choice->SetSelection(3);
  picks.clear();
  Key(choice, WXK_DOWN);
  EXPECT_EQ(choice->GetSelection(), 3);
  EXPECT_TRUE(picks.empty());
}

// The wheel over the closed list steps through the entries as over a GTK
// choice; it stops at the ends and leaves a sideways or modified turn alone.
TEST_F(ListChoiceTest, TheWheelOverTheClosedControlStepsTheChoice) {
  choice->SetEntries(Entries({"A", "B", "C"}));
  const auto wheel = [this](int rotation, int axis = wxMOUSE_WHEEL_VERTICAL, bool control = false) {
    wxMouseEvent turn(wxEVT_MOUSEWHEEL);
    turn.m_wheelRotation = rotation;
    turn.m_wheelDelta = 120;
    turn.m_wheelAxis = static_cast<wxMouseWheelAxis>(axis);
    turn.m_controlDown = control;
    turn.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(turn);
    wxYield();
  };
  const struct {
    int start;
    int rotation;
    int axis;
    bool control;
    int chosen;
  } cases[] = {
      {wxNOT_FOUND, -120, wxMOUSE_WHEEL_VERTICAL, false, 0},
      {0, -120, wxMOUSE_WHEEL_VERTICAL, false, 1},
      {1, 120, wxMOUSE_WHEEL_VERTICAL, false, 0},
      {2, -120, wxMOUSE_WHEEL_VERTICAL, false, 2},
      {0, 120, wxMOUSE_WHEEL_VERTICAL, false, 0},
      {1, -120, wxMOUSE_WHEEL_HORIZONTAL, false, 1},
      {1, -120, wxMOUSE_WHEEL_VERTICAL, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.start << " turn " << c.rotation << " axis "
                                    << c.axis << (c.control ? " with Ctrl" : ""));
    choice->SetSelection(c.start);
    picks.clear();
    wheel(c.rotation, c.axis, c.control);
    EXPECT_EQ(choice->GetSelection(), c.chosen);
    EXPECT_EQ(picks, c.chosen == c.start ? std::vector<int>{} : std::vector<int>{c.chosen});
  }
  // An empty list takes the turn without a choice.
  choice->SetEntries(wxArrayString());
  picks.clear();
  wheel(-120);
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  EXPECT_TRUE(picks.empty());
}

// The kit's pick works on it as on a wxChoice.
TEST_F(ListChoiceTest, TestKitChoosesByName) {
  choice->SetEntries(Entries({"A", "B"}));
  testsupport::ChooseEntry(frame, "ID_CHOICE1", 1);
  EXPECT_EQ(choice->GetStringSelection(), "B");
  EXPECT_EQ(picks, std::vector<int>{1});
  EXPECT_EQ(testsupport::ChoiceEntries(frame, "ID_CHOICE1"), Entries({"A", "B"}));
}

// Lets the toolkit draw and take the simulated input.
void Settle() {
  for (int i = 0; i < 20; ++i) {
    wxYield();
    wxMilliSleep(10);
  }
}

// With the real pointer: a click on the control opens the list, a click on
// a row picks it.
class ListChoiceOnScreen : public ListChoiceTest {};

TEST_F(ListChoiceOnScreen, ClicksOpenTheListAndPickARow) {
  choice->SetEntries(Entries({"North 1", "South 2", "West 3"}));
  Settle();
  wxUIActionSimulator mouse;
  const wxRect control = choice->GetScreenRect();
  mouse.MouseMove(wxPoint(control.GetRight() - 6, control.GetTop() + control.height / 2));
  Settle();
  mouse.MouseClick();
  Settle();
  ASSERT_TRUE(choice->IsPopupShown());
  auto* list = dynamic_cast<wxVListBox*>(choice->GetPopupControl()->GetControl());
  ASSERT_NE(list, nullptr);
  int y = 1;
  while (y < list->GetClientSize().y && list->VirtualHitTest(y) != 2) ++y;
  ASSERT_LT(y, list->GetClientSize().y) << "the third row is not in view";
  mouse.MouseMove(list->ClientToScreen(wxPoint(10, y + 3)));
  Settle();
  mouse.MouseClick();
  Settle();
  EXPECT_FALSE(choice->IsPopupShown());
  EXPECT_EQ(choice->GetStringSelection(), "West 3");
  EXPECT_EQ(picks, std::vector<int>{2});
}

}  // namespace
