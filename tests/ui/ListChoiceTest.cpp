// The drop-down list behind the well choosers: filled in one call, answered
// as a choice, and played side by side with the toolkit's wxChoice: the same
// keys and pointer moves give the same chosen entry, the same choice events
// and the same focus, and the two look alike.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/vlbox.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ControlSupport.h"
#include "ListChoice.h"
#include "NameTipSupport.h"
#include "ScreenInput.h"
#include "ScreenPixels.h"

using testsupport::Settle;

namespace {

wxArrayString Entries(std::initializer_list<const char*> names) {
  wxArrayString entries;
  for (const char* name : names) entries.push_back(name);
  return entries;
}

// The entries with one more at their end.
wxArrayString operator+(wxArrayString entries, const wxString& last) {
  entries.push_back(last);
  return entries;
}

const wxArrayString kWells = Entries({"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"});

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
  }
  void TearDown() override {
    choice->Dismiss();
    frame->Destroy();
    wxYield();
  }

  void Key(wxWindow* target, int code, int modifiers = wxMOD_NONE) {
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = code;
    key.m_uniChar = code < WXK_START ? code : WXK_NONE;
    key.m_altDown = (modifiers & wxMOD_ALT) != 0;
    key.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(key);
    wxYield();
  }

  wxVListBox* OpenList() {
    choice->Popup();
    wxYield();
    return choice->GetListRows();
  }

  wxFrame* frame = nullptr;
  ListChoice* choice = nullptr;
  std::vector<int> picks;
  std::vector<wxString> pickedTexts;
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
  choice->SetSelection(0);
  EXPECT_EQ(choice->GetStringSelection(), "North 1");
  EXPECT_TRUE(picks.empty()) << "a selection made by the program is no user's pick";

  // A refill replaces the list and chooses nothing; Set, Append, Insert,
  // Delete and Clear of the item container keep working after it, and the
  // chosen entry stays chosen where an insertion or a deletion moves it.
  choice->SetEntries(Entries({"A", "B"}));
  EXPECT_EQ(choice->GetStrings(), Entries({"A", "B"}));
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  choice->Append("C");
  choice->SetSelection(2);
  choice->Insert("Z", 0);
  EXPECT_EQ(choice->GetStrings(), Entries({"Z", "A", "B", "C"}));
  EXPECT_EQ(choice->GetStringSelection(), "C");
  choice->Delete(1);
  EXPECT_EQ(choice->GetStringSelection(), "C");
  choice->Delete(2);
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND) << "the chosen entry is gone";
  choice->Set(Entries({"X", "Y", "Z", "W"}));
  EXPECT_EQ(choice->GetStrings(), Entries({"X", "Y", "Z", "W"}));
  choice->Clear();
  EXPECT_EQ(choice->GetCount(), 0u);
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  EXPECT_TRUE(picks.empty());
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
    EXPECT_EQ(choice->GetStringSelection(), "");
  }
}

// The open list has exactly the entries, however it was filled, so a user
// can reach the last one; it opens on the chosen entry.
TEST_F(ListChoiceTest, OpenListHoldsEveryEntry) {
  wxArrayString many;
  for (int i = 0; i < 5000; ++i) many.push_back(wxString::Format("Well %04d", i));
  choice->SetEntries(many);
  choice->SetSelection(4321);
  wxVListBox* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(choice->IsPopupShown());
  EXPECT_EQ(list->GetItemCount(), 5000u);
  EXPECT_EQ(list->GetSelection(), 4321);
  EXPECT_TRUE(list->IsVisible(4321));
  choice->Dismiss();
  wxYield();

  choice->SetEntries(Entries({"A", "B"}));
  list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetItemCount(), 2u);
  EXPECT_EQ(list->GetSelection(), 0) << "with none chosen the first is highlighted";
}

// Keys in the open list move its highlight; only Return (or Space) picks,
// and a pick of the chosen entry is no change.
TEST_F(ListChoiceTest, PickInTheOpenListSendsAChoiceOnlyForAnotherEntry) {
  choice->SetEntries(Entries({"North 1", "South 2", "West 3"}));
  wxVListBox* list = OpenList();
  ASSERT_NE(list, nullptr);
  Key(list, WXK_DOWN);
  EXPECT_TRUE(picks.empty()) << "the highlight moving is no pick";
  Key(list, WXK_RETURN);
  EXPECT_FALSE(choice->IsPopupShown());
  EXPECT_EQ(choice->GetStringSelection(), "South 2");
  ASSERT_EQ(picks, std::vector<int>{1});
  EXPECT_EQ(pickedTexts[0], "South 2");

  list = OpenList();
  Key(list, WXK_RETURN);
  EXPECT_FALSE(choice->IsPopupShown());
  EXPECT_EQ(picks, std::vector<int>{1}) << "the chosen entry picked again";

  // Letters move the highlight to a name they begin; Escape keeps the choice.
  list = OpenList();
  Key(list, 'W');
  EXPECT_EQ(list->GetSelection(), 2);
  Key(list, WXK_ESCAPE);
  EXPECT_EQ(choice->GetSelection(), 1);
  EXPECT_EQ(picks, std::vector<int>{1});
}

// Names have blanks: a Space typed within a name goes into it; only a Space
// on its own picks.
TEST_F(ListChoiceTest, ASpaceTypedWithinANameIsPartOfIt) {
  choice->SetEntries(Entries({"Well 1", "Wellington", "Well 2"}));
  wxVListBox* list = OpenList();
  for (int key : {'W', 'E', 'L', 'L', ' ', '2'}) Key(list, key);
  EXPECT_TRUE(choice->IsPopupShown());
  EXPECT_EQ(list->GetSelection(), 2);
  EXPECT_TRUE(picks.empty());
  Key(list, WXK_RETURN);
  EXPECT_EQ(picks, std::vector<int>{2});
}

// An empty list (a project without wells) neither opens nor chooses, as an
// empty wxChoice on GTK.
TEST_F(ListChoiceTest, AnEmptyListDoesNotOpenAndKeysChooseNothing) {
  OpenList();
  EXPECT_FALSE(choice->IsPopupShown());
  for (int key : {WXK_HOME, WXK_END, WXK_DOWN, WXK_UP, WXK_PAGEDOWN, WXK_SPACE, WXK_RETURN}) {
    SCOPED_TRACE(key);
    Key(choice, key);
    EXPECT_FALSE(choice->IsPopupShown());
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  }
  EXPECT_TRUE(picks.empty());
}

// The wheel over the closed list steps from the chosen entry as over a GTK
// choice (measured there with the display's wheel buttons): up to the one
// before, down or sideways to the one after, modifier keys or not; nothing
// while none is chosen, and nothing past either end.
TEST_F(ListChoiceTest, TheWheelOverTheClosedControlStepsTheChoice) {
  choice->SetEntries(Entries({"A", "B", "C"}));
  const auto wheel = [this](int rotation, int axis, bool control) {
    wxMouseEvent turn(wxEVT_MOUSEWHEEL);
    turn.m_wheelRotation = rotation;
    turn.m_wheelDelta = 120;
    turn.m_wheelAxis = static_cast<wxMouseWheelAxis>(axis);
    turn.m_controlDown = control;
    turn.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(turn);
    wxYield();
  };
  const int vertical = wxMOUSE_WHEEL_VERTICAL;
  const int sideways = wxMOUSE_WHEEL_HORIZONTAL;
  const struct {
    int start;
    int rotation;
    int axis;
    bool control;
    int chosen;
  } cases[] = {
      {wxNOT_FOUND, -120, vertical, false, wxNOT_FOUND},
      {wxNOT_FOUND, 120, vertical, false, wxNOT_FOUND},
      {0, -120, vertical, false, 1},
      {1, 120, vertical, false, 0},
      {2, -120, vertical, false, 2},
      {0, 120, vertical, false, 0},
      {1, 120, sideways, false, 2},
      {0, -120, sideways, false, 1},
      {1, -120, vertical, true, 2},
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
}

// A refresh that changes no name keeps the user's place: the chosen entry
// and, in the open list, the highlighted row and how far it is scrolled. A
// changed name refills the list.
TEST_F(ListChoiceTest, ShowingTheSameEntriesAgainKeepsTheChoiceAndTheOpenList) {
  const wxArrayString names = testsupport::NumberedNames("Well ", 200);
  EXPECT_TRUE(choice->ShowEntries(names));
  choice->SetSelection(120);
  wxVListBox* rows = OpenList();
  Key(rows, WXK_PAGEDOWN);
  Key(rows, WXK_PAGEDOWN);
  const int highlighted = rows->GetSelection();
  const size_t firstInView = rows->GetVisibleRowsBegin();
  ASSERT_NE(highlighted, 120);

  EXPECT_FALSE(choice->ShowEntries(wxArrayString(names)));
  EXPECT_TRUE(choice->IsPopupShown());
  EXPECT_EQ(choice->GetSelection(), 120);
  EXPECT_EQ(rows->GetSelection(), highlighted);
  EXPECT_EQ(rows->GetVisibleRowsBegin(), firstInView);
  EXPECT_TRUE(picks.empty());

  wxArrayString renamed = names;
  renamed[5] = "Renamed";
  EXPECT_TRUE(choice->ShowEntries(renamed));
  EXPECT_EQ(choice->GetString(5), "Renamed");
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
}

// The best width follows the longest name, but within about ten and thirty
// characters: a name at the bound of a thousand characters does not push the
// control's neighbours, or a dialog's buttons, away.
TEST_F(ListChoiceTest, BestWidthFollowsTheLongestNameWithinItsBounds) {
  const int character = choice->GetCharWidth();
  const auto bestWith = [this](const wxArrayString& entries) {
    choice->SetEntries(entries);
    return choice->GetBestSize().x;
  };
  const int least = choice->LeastWidth();
  EXPECT_GE(least, 9 * character);
  EXPECT_EQ(bestWith(wxArrayString()), least);
  EXPECT_EQ(bestWith(Entries({"A", "B"})), least);
  const int twentyWide = bestWith(Entries({"A", "Twenty letters long!", "B"}));
  EXPECT_GT(twentyWide, least);
  const wxString atBound(1000, 'W');
  const int atTheBound = bestWith(Entries({"A"}) + atBound);
  EXPECT_GT(atTheBound, twentyWide);
  EXPECT_LE(atTheBound, 36 * character);
  EXPECT_EQ(bestWith(Entries({"A"}) + wxString(100, 'W')), atTheBound) << "the most width";
  EXPECT_EQ(choice->GetBestSize().y, wxChoice(frame, wxID_ANY).GetBestSize().y);
}

// The open list shows as much of a long name as the screen holds and lies
// whole on the screen, also from a control at the screen's edge.
TEST_F(ListChoiceTest, TheOpenListOfALongNameLiesOnTheScreen) {
  const wxRect screen = wxDisplay(0u).GetClientArea();
  choice->SetEntries(Entries({"B"}) + wxString(1000, 'W'));
  const wxPoint places[] = {wxPoint(0, 0), wxPoint(screen.GetRight() - 150, 200),
                            wxPoint(200, screen.GetBottom() - 60)};
  for (const wxPoint& place : places) {
    SCOPED_TRACE(testing::Message() << "window at " << place.x << ", " << place.y);
    frame->Move(place);
    Settle();
    wxVListBox* rows = OpenList();
    ASSERT_TRUE(choice->IsPopupShown());
    const wxRect open = rows->GetParent()->GetScreenRect();
    EXPECT_TRUE(screen.Contains(open))
        << open.x << ", " << open.y << " " << open.width << " x " << open.height;
    EXPECT_GT(open.width, screen.width * 9 / 10);
    EXPECT_TRUE(rows->IsVisible(1)) << "every row within reach";
    choice->Dismiss();
    wxYield();
  }
}

// The control's tooltip holds the whole name, in lines that lie on the
// screen.
testing::AssertionResult TipHoldsTheWholeNameOnTheScreen(ListChoice* choice, const wxString& name) {
  return testsupport::TipHoldsTheWholeName(choice->GetToolTipText(), name, choice);
}

// Two names of a thousand characters that differ only at their end: the
// closed control shows each cut in its middle, so the two read apart, and
// gives the whole chosen name as its tooltip in lines that fit the screen.
// A name shown whole has no tooltip.
TEST_F(ListChoiceTest, NamesAlikeButForTheirEndsReadApartAndTheTipHoldsTheWholeName) {
  const wxString first = wxString(999, 'W') + "1";
  const wxString second = wxString(999, 'W') + "2";
  choice->SetEntries(Entries({"Well 9"}) + first + second);
  Settle();
  for (const int entry : {1, 2}) {
    SCOPED_TRACE(entry);
    const wxString name = choice->GetString(entry);
    choice->SetSelection(entry);
    const wxString shown = choice->ShownText();
    EXPECT_LT(shown.length(), 100u);
    EXPECT_TRUE(shown.StartsWith("WWW")) << shown;
    EXPECT_TRUE(shown.EndsWith(name.Right(3))) << shown;
    EXPECT_TRUE(TipHoldsTheWholeNameOnTheScreen(choice, name));
  }
  choice->SetSelection(1);
  const wxString shownFirst = choice->ShownText();
  choice->SetSelection(2);
  EXPECT_NE(choice->ShownText(), shownFirst);

  // A user's pick changes the tip with the name.
  Key(choice, WXK_UP);
  ASSERT_EQ(picks, std::vector<int>{1});
  EXPECT_EQ(choice->GetToolTipText().Right(2), "W1");
  Key(choice, WXK_UP);
  EXPECT_EQ(choice->ShownText(), "Well 9");
  EXPECT_EQ(choice->GetToolTip(), nullptr) << "a name shown whole";
  choice->SetSelection(2);
  choice->SetString(2, "Short");
  EXPECT_EQ(choice->GetToolTip(), nullptr);
  choice->SetString(2, second);
  EXPECT_NE(choice->GetToolTip(), nullptr);
  choice->Clear();
  EXPECT_EQ(choice->GetToolTip(), nullptr);
}

// The open list, which cuts a long name in its middle, shows the whole name
// of the entry under the pointer as its tip, in lines that fit the screen;
// over a name shown whole, or once the list opens again, there is none.
TEST_F(ListChoiceTest, TheOpenListShowsTheWholeNameOfACutEntryUnderThePointer) {
  const wxString first = wxString(999, 'W') + "1";
  const wxString second = wxString(999, 'W') + "2";
  choice->SetEntries(Entries({"Well 9"}) + first + second);
  Settle();
  wxVListBox* rows = OpenList();
  ASSERT_TRUE(choice->IsPopupShown());
  const auto over = [rows](int entry) {
    return testsupport::TipAt(rows, rows->GetItemRect(entry).GetPosition() + wxPoint(10, 4));
  };
  EXPECT_TRUE(testsupport::TipHoldsTheWholeName(over(1), first, rows));
  EXPECT_TRUE(testsupport::TipHoldsTheWholeName(over(2), second, rows));
  EXPECT_EQ(over(0), "");
  over(2);
  choice->Dismiss();
  rows = OpenList();
  EXPECT_EQ(rows->GetToolTipText(), "");
  EXPECT_TRUE(picks.empty()) << "the pointer only moved";
}

// The kit's pick works on it as on a wxChoice.
TEST_F(ListChoiceTest, TestKitChoosesByName) {
  choice->SetEntries(Entries({"A", "B"}));
  testsupport::ChooseEntry(frame, "ID_CHOICE1", 1);
  EXPECT_EQ(choice->GetStringSelection(), "B");
  EXPECT_EQ(picks, std::vector<int>{1});
  EXPECT_EQ(testsupport::ChoiceEntries(frame, "ID_CHOICE1"), Entries({"A", "B"}));
}

// ---------------------------------------------------------------------------
// Side by side on the screen with a wxChoice, under the real pointer and
// keys.

// Whether a wxChoice's list is open: GTK's combo box says so in a property.
bool ChoiceListOpen(wxChoice* choice) {
  using GetProperty = void (*)(void*, const char*, ...);
  static const auto get = reinterpret_cast<GetProperty>(dlsym(RTLD_DEFAULT, "g_object_get"));
  if (!get) return false;
  int shown = 0;
  get(choice->GetHandle(), "popup-shown", &shown, nullptr);
  return shown != 0;
}

using screenpixels::Differing;

// One control with a text field before it and a button after it, in a row.
struct Side {
  wxTextCtrl* before = nullptr;
  wxControl* control = nullptr;
  wxItemContainer* items = nullptr;
  wxButton* after = nullptr;
  ListChoice* list = nullptr;  // when it is the ListChoice
  wxChoice* choice = nullptr;  // when it is the wxChoice
  int events = 0;
  // The open wxChoice's rows: the highlighted one's band on the screen.
  int bandTop = 0, bandHeight = 0, bandEntry = -1;

  bool Open() const { return list ? list->IsPopupShown() : ChoiceListOpen(choice); }
  const char* Name() const { return list ? "ListChoice" : "wxChoice"; }
};

// What the user does, one step.
struct Step {
  enum Kind { Key, ClickControl, ClickEntry, HoverEntry, ClickOutside, Wheel } kind;
  int value = 0;
  int modifiers = wxMOD_NONE;
};
Step Press(int key, int modifiers = wxMOD_NONE) { return {Step::Key, key, modifiers}; }
Step ClickList() { return {Step::ClickControl}; }
Step ClickEntry(int entry) { return {Step::ClickEntry, entry}; }
Step Hover(int entry) { return {Step::HoverEntry, entry}; }
Step ClickOutside() { return {Step::ClickOutside}; }
Step Wheel(unsigned button) { return {Step::Wheel, static_cast<int>(button)}; }

class SideBySideOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "side by side", wxPoint(100, 300), wxSize(640, 200));
    panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* rowsSizer = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < 2; ++i) {
      Side& side = sides[i];
      auto* row = new wxBoxSizer(wxHORIZONTAL);
      side.before = new wxTextCtrl(panel, wxID_ANY);
      if (i == 0) {
        side.choice = new wxChoice(panel, wxID_ANY, wxDefaultPosition, wxSize(150, -1), kWells);
        side.control = side.choice;
        side.items = side.choice;
      } else {
        side.list = new ListChoice(panel, wxID_ANY, wxSize(150, -1), "list");
        side.list->SetEntries(kWells);
        side.control = side.list;
        side.items = side.list;
      }
      side.after = new wxButton(panel, wxID_ANY, "After");
      for (wxWindow* window :
           {static_cast<wxWindow*>(side.before), static_cast<wxWindow*>(side.control),
            static_cast<wxWindow*>(side.after)})
        row->Add(window, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
      rowsSizer->Add(row);
      side.control->Bind(wxEVT_CHOICE, [&side](wxCommandEvent&) { ++side.events; });
    }
    panel->SetSizer(rowsSizer);
    testsupport::ShowForKeys(frame);
  }
  void TearDown() override {
    for (Side& side : sides)
      for (int i = 0; i < 3 && side.Open(); ++i) testsupport::PressKey(WXK_ESCAPE);
    frame->Destroy();
    Settle();
  }

  // The band of the highlighted row of an open wxChoice, read off the
  // screen in a column inside its list: the rows have one height, so it
  // places them all.
  void MeasureOpenChoice(Side& side) {
    const wxRect control = side.control->GetScreenRect();
    const int top = std::max(0, control.y - 300);
    const int height = 600;
    const wxImage image = screenpixels::Grab(wxRect(control.x + 6, top, 1, height));
    ASSERT_TRUE(image.IsOk());
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    auto lit = [&](int y) {
      return std::abs(image.GetRed(0, y) - highlight.Red()) < 16 &&
             std::abs(image.GetGreen(0, y) - highlight.Green()) < 16 &&
             std::abs(image.GetBlue(0, y) - highlight.Blue()) < 16;
    };
    int y = 0;
    while (y < height && !lit(y)) ++y;
    int end = y;
    while (end < height && lit(end)) ++end;
    side.bandTop = top + y;
    side.bandHeight = end - y;
    side.bandEntry = side.items->GetSelection();
    ASSERT_GT(side.bandHeight, 5) << "no highlighted row in the open wxChoice";
  }

  // A corner of the screen, far from the window, for the pointer to rest.
  static wxPoint RestingPlace() { return wxPoint(5, 5); }

  // A blank corner of the window, where no open list reaches.
  wxPoint AwayFromTheLists() const {
    const wxRect frameRect = frame->GetScreenRect();
    return wxPoint(frameRect.GetRight() - 30, frameRect.GetBottom() - 30);
  }

  wxPoint EntryPoint(Side& side, int entry) {
    if (side.list) return testsupport::ListEntryPoint(side.list, entry);
    const int x = side.control->GetScreenRect().x + 20;
    return wxPoint(x,
                   side.bandTop + side.bandHeight / 2 + (entry - side.bandEntry) * side.bandHeight);
  }

  void Play(Side& side, const Step& step) {
    switch (step.kind) {
      case Step::Key:
        testsupport::PressKey(step.value, step.modifiers);
        break;
      case Step::ClickControl:
        testsupport::ClickAt(testsupport::CentreOf(side.control));
        if (!side.list && side.Open()) MeasureOpenChoice(side);
        break;
      case Step::ClickEntry:
        testsupport::ClickAt(EntryPoint(side, step.value));
        break;
      case Step::HoverEntry: {
        wxUIActionSimulator input;
        input.MouseMove(EntryPoint(side, step.value));
        Settle(30);
        break;
      }
      case Step::ClickOutside:
        testsupport::ClickAt(AwayFromTheLists());
        break;
      case Step::Wheel: {
        wxUIActionSimulator input;
        input.MouseMove(testsupport::CentreOf(side.control) - wxPoint(40, 0));
        Settle();
        ASSERT_TRUE(testsupport::TurnWheel(static_cast<unsigned>(step.value)))
            << "no X test extension";
        break;
      }
    }
  }

  // Where the keyboard is, told by where the next Tab takes it: the button
  // after the control when the control had it. (The toolkit does not name a
  // wxChoice that GTK gave the focus to by a click or a key, so the focus is
  // read through what a user would see next.)
  std::string FocusAfter(Side& side) {
    testsupport::PressKey(WXK_TAB);
    wxWindow* focus = wxWindow::FindFocus();
    if (focus == side.after) return "on the control";
    if (focus == side.control || focus == nullptr) return "on the field before";
    return "further on";
  }

  wxFrame* frame = nullptr;
  wxPanel* panel = nullptr;
  Side sides[2];
};

struct Sequence {
  const char* what;
  int chosen;            // the chosen entry before
  bool fromFieldBefore;  // the keyboard starts on the field before, not on the control
  std::vector<Step> steps;
};

// The moves a user makes most, each played to both; what GTK's wxChoice
// does is the measure. Not here: a key opening a wxChoice with nothing
// chosen highlights whatever row its menu highlighted last time (the list
// highlights the first).
TEST_F(SideBySideOnScreen, TheSameInputsGiveTheSameChoicesEventsAndFocus) {
  const Sequence sequences[] = {
      // The closed control.
      {"Right on the closed list", 2, false, {Press(WXK_RIGHT)}},
      {"Left on the closed list", 2, false, {Press(WXK_LEFT)}},
      {"a letter on the closed list", 2, false, {Press('E')}},
      {"Down on the closed list", 2, false, {Press(WXK_DOWN)}},
      {"Up on the closed list", 2, false, {Press(WXK_UP)}},
      {"Down with nothing chosen", -1, false, {Press(WXK_DOWN)}},
      {"Up with nothing chosen", -1, false, {Press(WXK_UP)}},
      {"Up on the first", 0, false, {Press(WXK_UP)}},
      {"Down on the last", 5, false, {Press(WXK_DOWN)}},
      {"Home, then End", 3, false, {Press(WXK_HOME), Press(WXK_END)}},
      {"Page Up", 3, false, {Press(WXK_PAGEUP)}},
      {"Page Down", 3, false, {Press(WXK_PAGEDOWN)}},
      {"Shift+Down", 2, false, {Press(WXK_DOWN, wxMOD_SHIFT)}},
      {"the wheel down, then up twice", 2, false, {Wheel(5), Wheel(4), Wheel(4)}},
      {"the wheel sideways", 2, false, {Wheel(6)}},
      {"the wheel with nothing chosen", -1, false, {Wheel(5)}},
      {"Tab from the field before", 2, true, {Press(WXK_TAB)}},
      {"Tab from the control", 2, false, {Press(WXK_TAB)}},
      {"Shift+Tab from the control", 2, false, {Press(WXK_TAB, wxMOD_SHIFT)}},
      // Opened with keys.
      {"Space opens, Escape closes", 2, false, {Press(WXK_SPACE), Press(WXK_ESCAPE)}},
      {"Return opens, Alt+Up closes", 2, false, {Press(WXK_RETURN), Press(WXK_UP, wxMOD_ALT)}},
      {"Alt+Down opens, Down, Return picks",
       2,
       false,
       {Press(WXK_DOWN, wxMOD_ALT), Press(WXK_DOWN), Press(WXK_RETURN)}},
      {"open, type a letter, Escape", 2, false, {Press(WXK_SPACE), Press('E'), Press(WXK_ESCAPE)}},
      {"open, Return on the chosen entry", 2, false, {Press(WXK_SPACE), Press(WXK_RETURN)}},
      {"open, Down, Escape", 2, false, {Press(WXK_SPACE), Press(WXK_DOWN), Press(WXK_ESCAPE)}},
      {"open, Down, Space picks", 2, false, {Press(WXK_SPACE), Press(WXK_DOWN), Press(WXK_SPACE)}},
      {"open, Up, Up, Return",
       2,
       false,
       {Press(WXK_SPACE), Press(WXK_UP), Press(WXK_UP), Press(WXK_RETURN)}},
      {"open, End, Down goes round to the first",
       2,
       false,
       {Press(WXK_SPACE), Press(WXK_END), Press(WXK_DOWN), Press(WXK_RETURN)}},
      {"open, Page Down, keypad Enter",
       2,
       false,
       {Press(WXK_SPACE), Press(WXK_PAGEDOWN), Press(WXK_NUMPAD_ENTER)}},
      {"open, Tab and Right stay in the list",
       2,
       false,
       {Press(WXK_SPACE), Press(WXK_TAB), Press(WXK_RIGHT), Press(WXK_ESCAPE)}},
      {"Tab from the field before, then Space and Down and Return",
       2,
       true,
       {Press(WXK_TAB), Press(WXK_SPACE), Press(WXK_DOWN), Press(WXK_RETURN)}},
      // With the pointer.
      {"click, click another entry", 2, true, {ClickList(), ClickEntry(4)}},
      {"click, click the chosen entry", 2, true, {ClickList(), ClickEntry(2)}},
      {"click, click outside", 2, true, {ClickList(), ClickOutside()}},
      {"click, point at another entry, Escape",
       2,
       false,
       {ClickList(), Hover(5), Press(WXK_ESCAPE)}},
      {"click, point at another entry, Return",
       2,
       false,
       {ClickList(), Hover(5), Press(WXK_RETURN)}},
      {"click, point at another entry, click it", 2, false, {ClickList(), Hover(0), ClickEntry(0)}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.what);
    struct Outcome {
      int chosen;
      int events;
      std::string focus;
      std::string opened;
    } outcome[2];
    for (int i = 0; i < 2; ++i) {
      Side& side = sides[i];
      SCOPED_TRACE(side.Name());
      side.items->SetSelection(sequence.chosen);
      // A pointer left over the place where a list opens would highlight a row.
      wxUIActionSimulator().MouseMove(RestingPlace());
      (sequence.fromFieldBefore ? static_cast<wxWindow*>(side.before) : side.control)->SetFocus();
      Settle();
      side.events = 0;
      for (const Step& step : sequence.steps) {
        Play(side, step);
        outcome[i].opened += side.Open() ? 'O' : '-';
      }
      ASSERT_FALSE(side.Open()) << "the sequence must end with the list closed";
      outcome[i].chosen = side.items->GetSelection();
      outcome[i].events = side.events;
      outcome[i].focus = FocusAfter(side);
    }
    EXPECT_EQ(outcome[1].chosen, outcome[0].chosen);
    EXPECT_EQ(outcome[1].events, outcome[0].events);
    EXPECT_EQ(outcome[1].focus, outcome[0].focus);
    EXPECT_EQ(outcome[1].opened, outcome[0].opened) << "open after each step";
  }
}

// The one move where the list is meant to differ: typing in the open list
// moves its highlight to a name the letters begin (a field has thousands of
// wells), so Return then picks that name. The wxChoice's menu has no
// type-ahead.
TEST_F(SideBySideOnScreen, TypingInTheOpenListHighlightsANameReturnPicksIt) {
  Side& side = sides[1];
  side.items->SetSelection(0);
  side.control->SetFocus();
  Settle();
  for (const Step& step : {Press(WXK_SPACE), Press('E'), Press(WXK_RETURN)}) Play(side, step);
  EXPECT_EQ(side.items->GetStringSelection(), "Echo");
  EXPECT_EQ(side.events, 1);
}

// An empty list is passed over by Tab and does not open, as an empty
// wxChoice on GTK; a list filled after its window was shown is reached.
TEST_F(SideBySideOnScreen, TabPassesOverAnEmptyListAndReachesAFilledOne) {
  for (Side& side : sides) {
    SCOPED_TRACE(side.Name());
    side.items->Clear();
    Settle();
    side.before->SetFocus();
    Settle();
    testsupport::PressKey(WXK_TAB);
    EXPECT_EQ(wxWindow::FindFocus(), side.after);
    testsupport::ClickAt(testsupport::CentreOf(side.control));
    EXPECT_FALSE(side.Open());

    side.items->Set(kWells);
    Settle();
    side.before->SetFocus();
    Settle();
    testsupport::PressKey(WXK_TAB);
    testsupport::PressKey(WXK_TAB);
    EXPECT_EQ(wxWindow::FindFocus(), side.after) << "Tab went through the control";
  }
}

// The two names alike but for their ends, as drawn: the closed control
// chosen on one and on the other, and their two rows of the open list, show
// different pixels.
TEST_F(SideBySideOnScreen, NamesAlikeButForTheirEndsAreDrawnApartClosedAndOpen) {
  ListChoice* list = sides[1].list;
  list->SetEntries(Entries({"Well 9"}) + (wxString(999, 'W') + "1") + (wxString(999, 'W') + "2"));
  wxImage closed[2];
  for (int entry : {1, 2}) {
    list->SetSelection(entry);
    Settle(30);
    closed[entry - 1] = screenpixels::Grab(list->GetScreenRect());
    ASSERT_TRUE(closed[entry - 1].IsOk());
  }
  EXPECT_NE(Differing(closed[0], closed[1]), 0);

  // Opened on the short name, so that neither long row is highlighted.
  list->SetSelection(0);
  list->SetFocus();
  Settle();
  testsupport::PressKey(WXK_SPACE);
  ASSERT_TRUE(list->IsPopupShown());
  wxVListBox* rows = list->GetListRows();
  wxImage open[2];
  for (int entry : {1, 2}) {
    const wxRect row = rows->GetItemRect(entry);
    open[entry - 1] =
        screenpixels::Grab(wxRect(rows->ClientToScreen(row.GetPosition()), row.GetSize()));
    ASSERT_TRUE(open[entry - 1].IsOk());
  }
  EXPECT_NE(Differing(open[0], open[1]), 0);
  testsupport::PressKey(WXK_ESCAPE);
}

// The two controls' pixels: the closed list looks like the toolkit's
// drop-down, chosen or not, enabled or not, focused by the keyboard or not.
TEST_F(SideBySideOnScreen, TheClosedListLooksLikeTheToolkitsDropDown) {
  auto grab = [](wxWindow* window) { return screenpixels::Grab(window->GetScreenRect()); };
  // As GTK draws it, the focus ring shows once a key was pressed in the
  // window: not on a list the program focused in a fresh window, then on one
  // reached by Tab.
  Side& list = sides[1];
  list.items->SetSelection(3);
  list.control->SetFocus();
  Settle(30);
  const wxImage focusedByProgram = grab(list.control);
  list.before->SetFocus();
  Settle();
  const wxImage unfocused = grab(list.control);
  testsupport::PressKey(WXK_TAB);
  Settle(30);
  const wxImage focusedByTab = grab(list.control);
  const int area = unfocused.GetWidth() * unfocused.GetHeight();
  EXPECT_EQ(Differing(focusedByProgram, unfocused), 0);
  EXPECT_GT(Differing(focusedByTab, unfocused), area * 3 / 100);
  list.after->SetFocus();

  const struct {
    const char* what;
    std::function<void(Side&)> setUp;
  } states[] = {
      {"an entry chosen", [](Side& side) { side.items->SetSelection(2); }},
      {"nothing chosen", [](Side& side) { side.items->SetSelection(wxNOT_FOUND); }},
      {"disabled",
       [](Side& side) {
         side.items->SetSelection(2);
         side.control->Disable();
       }},
      {"empty",
       [](Side& side) {
         side.control->Enable();
         side.items->Clear();
       }},
      {"reached by Tab",
       [](Side& side) {
         side.items->Set(kWells);
         side.items->SetSelection(3);
         side.before->SetFocus();
         Settle();
         testsupport::PressKey(WXK_TAB);
       }},
  };
  for (const auto& state : states) {
    SCOPED_TRACE(state.what);
    wxImage shots[2];
    for (int i = 0; i < 2; ++i) {
      state.setUp(sides[i]);
      testsupport::Settle(30);
      shots[i] = grab(sides[i].control);
    }
    ASSERT_EQ(shots[1].GetSize(), shots[0].GetSize()) << "the same height beside each other";
    // The focus rings' dashes may fall a pixel apart.
    const int pixels = shots[0].GetWidth() * shots[0].GetHeight();
    EXPECT_LT(Differing(shots[0], shots[1]), pixels * 3 / 100);
  }
}

// On a screen of 800 x 600 (ctest runs this suite on one; it skips on a
// larger one) the tip still holds a name at the bound whole, in the widest
// letters: a tree's tip, kept within half the screen, would cut it.
class ListChoiceSmallScreen : public ListChoiceTest {};

TEST_F(ListChoiceSmallScreen, TheTipHoldsANameAtTheBoundWhole) {
  const wxRect screen = wxDisplay(0u).GetClientArea();
  if (screen.width > 800 || screen.height > 600)
    GTEST_SKIP() << "for a screen of 800 x 600, as ctest runs it";
  const wxString name = wxString(999, 'W') + "2";
  choice->SetEntries(Entries({"Well 9"}) + name);
  choice->SetSelection(1);
  Settle();
  EXPECT_TRUE(TipHoldsTheWholeNameOnTheScreen(choice, name));
}

}  // namespace
