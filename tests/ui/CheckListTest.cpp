// The check list behind the zone and plot lists: filled in one call, laid
// out at the size it is given whatever it holds, and played side by side
// with the toolkit's wxCheckListBox: the same keys and pointer moves give
// the same ticks, the same selection, the same events and the same focus,
// and the two look alike.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

#include "CheckList.h"
#include "NameTipSupport.h"
#include "ScreenInput.h"
#include "ScreenPixels.h"

using testsupport::Settle;

namespace {

wxArrayString Names(std::initializer_list<const char*> texts) {
  wxArrayString names;
  for (const char* text : texts) names.push_back(text);
  return names;
}

const wxArrayString kZones = Names({"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf",
                                    "Hotel", "India", "Juliet", "Kilo", "Lima"});

// What a list sent, in order: "tick 2", "select 3", "activate 1".
std::string Describe(const wxCommandEvent& event) {
  const wxEventType type = event.GetEventType();
  const char* what = type == wxEVT_CHECKLISTBOX ? "tick"
                     : type == wxEVT_LISTBOX    ? "select"
                                                : "activate";
  return std::string(what) + " " + std::to_string(event.GetInt());
}

class CheckListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(400, 300));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    list = new CheckList(frame, wxID_ANY, wxSize(200, 100), "ID_CHECKLISTBOX1");
    sizer->Add(list->GetFrame(), 1, wxALL | wxEXPAND, 5);
    frame->SetSizer(sizer);
    frame->Show();
    for (const auto& type : {wxEVT_CHECKLISTBOX, wxEVT_LISTBOX, wxEVT_LISTBOX_DCLICK})
      frame->Bind(type, [this](wxCommandEvent& event) { sent.push_back(Describe(event)); });
  }
  void TearDown() override {
    frame->Destroy();
    wxYield();
  }

  wxFrame* frame = nullptr;
  CheckList* list = nullptr;
  std::vector<std::string> sent;
};

TEST_F(CheckListTest, FilledInOneCallAndChangedByTheProgramWithoutEvents) {
  list->Set(Names({"Top A", "Top B", "Top C"}));
  ASSERT_EQ(list->GetCount(), 3u);
  EXPECT_EQ(list->GetString(1), "Top B");
  EXPECT_EQ(list->GetString(3), "");
  EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
  list->Check(2);
  list->SetSelection(1);
  EXPECT_FALSE(list->IsChecked(0));
  EXPECT_TRUE(list->IsChecked(2));
  EXPECT_FALSE(list->IsChecked(7));
  EXPECT_EQ(list->GetSelection(), 1);
  list->SetChecks({true, false});
  EXPECT_TRUE(list->IsChecked(0));
  EXPECT_TRUE(list->IsChecked(2)) << "rows beyond the ticks given stay";
  EXPECT_EQ(list->Append("Top D"), 3);
  list->SetSelection(9);
  EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
  EXPECT_TRUE(sent.empty());

  // A refill ticks and selects nothing.
  list->SetSelection(0);
  list->Set(Names({"Top A", "Top B"}));
  EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
  EXPECT_FALSE(list->IsChecked(0));
  list->Clear();
  EXPECT_EQ(list->GetCount(), 0u);
  EXPECT_TRUE(sent.empty());
}

// The same names shown again change nothing: ticks, selection, the row the
// keys move from and the scroll position stay; other names replace the rows.
TEST_F(CheckListTest, ShowingTheSameNamesKeepsWhatTheListShows) {
  wxArrayString many;
  for (int i = 0; i < 200; ++i) many.push_back(wxString::Format("Zone %d", i));
  EXPECT_TRUE(list->ShowNames(many));
  list->Check(150);
  list->SetSelection(150);
  const int firstInView = static_cast<int>(list->GetVisibleRowsBegin());
  EXPECT_GT(firstInView, 100);

  EXPECT_FALSE(list->ShowNames(many));
  EXPECT_TRUE(list->IsChecked(150));
  EXPECT_EQ(list->GetSelection(), 150);
  EXPECT_EQ(static_cast<int>(list->GetVisibleRowsBegin()), firstInView);

  many[199] = "Zone renamed";
  EXPECT_TRUE(list->ShowNames(many));
  EXPECT_FALSE(list->IsChecked(150));
  EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(list->GetString(199), "Zone renamed");
  many.pop_back();
  EXPECT_TRUE(list->ShowNames(many));
  EXPECT_EQ(list->GetCount(), 199u);
  EXPECT_TRUE(sent.empty());
}

// However many rows it holds, a layout gives the list the size it was made
// with: nothing measures the rows.
TEST_F(CheckListTest, ItsSizeDoesNotDependOnItsRows) {
  const wxSize empty = list->GetFrame()->GetBestSize();
  EXPECT_EQ(empty, wxSize(200, 100)) << "the size given, frame and all";
  wxArrayString many;
  for (int i = 0; i < 10000; ++i) many.push_back(wxString::Format("A rather long zone name %d", i));
  list->Set(many);
  list->InvalidateBestSize();
  list->GetFrame()->InvalidateBestSize();
  EXPECT_EQ(list->GetFrame()->GetBestSize(), empty);
  EXPECT_EQ(list->GetFrame()->GetEffectiveMinSize(), empty);
  EXPECT_EQ(list->GetBestSize(), empty - wxSize(2, 2));

  auto* defaulted = new CheckList(frame, wxID_ANY, wxDefaultSize, "defaulted");
  EXPECT_EQ(defaulted->GetBestSize().y, 3 * defaulted->RowHeight()) << "three rows";
}

// Two names of a thousand characters alike but for their ends, beside a
// short one.
wxArrayString LongAndShortNames() {
  wxArrayString names = Names({"Alpha"});
  names.push_back(wxString(999, 'Z') + "1");
  names.push_back(wxString(999, 'Z') + "2");
  return names;
}

// Each long row shows its name cut in its middle, so the two read apart,
// and the pointer over it shows it whole in a tip that fits the screen;
// over a name shown whole there is none, and the tip goes with the rows.
TEST_F(CheckListTest, ANameWiderThanItsRowIsCutInItsMiddleAndShownWholeInItsTip) {
  const wxArrayString names = LongAndShortNames();
  list->Set(names);
  Settle();
  const auto rowPoint = [this](int row) {
    return wxPoint(60, row * list->RowHeight() + list->RowHeight() / 2);
  };
  for (int row : {1, 2}) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(testsupport::CutInItsMiddle(list->ShownName(row), names[row]));
    EXPECT_TRUE(testsupport::TipHoldsTheWholeName(testsupport::TipAt(list, rowPoint(row)),
                                                  names[row], list));
  }
  EXPECT_NE(list->ShownName(1), list->ShownName(2));
  EXPECT_EQ(list->ShownName(0), "Alpha");
  EXPECT_EQ(testsupport::TipAt(list, rowPoint(0)), "");
  testsupport::TipAt(list, rowPoint(1));
  list->Set(Names({"Bravo"}));
  EXPECT_EQ(list->GetToolTipText(), "");
  EXPECT_TRUE(sent.empty());
}

class CheckListOnScreen : public CheckListTest {};

// The two long names as drawn: their rows show different pixels, where
// names cut at their end would show the same.
TEST_F(CheckListOnScreen, NamesAlikeButForTheirEndsAreDrawnApart) {
  list->Set(LongAndShortNames());
  Settle(30);
  wxImage rows[2];
  for (int row : {1, 2}) {
    const wxRect rect = list->GetItemRect(row);
    rows[row - 1] =
        screenpixels::Grab(wxRect(list->ClientToScreen(rect.GetPosition()), rect.GetSize()));
    ASSERT_TRUE(rows[row - 1].IsOk());
  }
  EXPECT_GT(screenpixels::Differing(rows[0], rows[1]), 0);
}

// ---------------------------------------------------------------------------
// Side by side on the screen with a wxCheckListBox, under the real pointer
// and keys.

struct Side {
  wxTextCtrl* before = nullptr;
  wxWindow* control = nullptr;
  wxWindow* shown = nullptr;  // what is laid out and looked at: the list, or ours in its frame
  wxButton* after = nullptr;
  wxCheckListBox* toolkit = nullptr;  // when it is the wxCheckListBox
  CheckList* ours = nullptr;          // when it is the CheckList
  std::vector<std::string> sent;

  const char* Name() const { return ours ? "CheckList" : "wxCheckListBox"; }
  int Selection() const { return ours ? ours->GetSelection() : toolkit->GetSelection(); }
  void Select(int row) {
    if (ours)
      ours->SetSelection(row);
    else
      toolkit->SetSelection(row);
  }
  std::string Ticks() const {
    std::string ticks;
    const unsigned count = ours ? ours->GetCount() : toolkit->GetCount();
    for (unsigned i = 0; i < count; ++i)
      ticks += (ours ? ours->IsChecked(i) : toolkit->IsChecked(i)) ? 'x' : '-';
    return ticks;
  }
  void Tick(unsigned row) {
    if (ours)
      ours->Check(row);
    else
      toolkit->Check(row);
  }
  // Where row k is on the screen, x pixels from the list's left edge inside;
  // the rows of both are rowHeight high (see RowsLieWhereTheToolkitsRowsLie).
  wxPoint RowPoint(int row, int x, int rowHeight) const {
    return control->ClientToScreen(wxPoint(x, row * rowHeight + rowHeight / 2));
  }
};

struct Step {
  enum Kind { Key, ClickRow, DoubleClickRow } kind;
  int value = 0;
  int x = 0;  // where on the row a click lands
  int modifiers = wxMOD_NONE;
};
Step Press(int key, int modifiers = wxMOD_NONE) { return {Step::Key, key, 0, modifiers}; }
// On the row's name, or on its box.
Step ClickName(int row) { return {Step::ClickRow, row, 70}; }
Step ClickBox(int row, int x = 12) { return {Step::ClickRow, row, x}; }
Step DoubleClickName(int row) { return {Step::DoubleClickRow, row, 70}; }

class CheckListSideBySideOnScreen : public ::testing::Test {
 protected:
  void SetUp() override { Build(); }
  void TearDown() override {
    frame->Destroy();
    Settle();
  }

  // A fresh window with the two lists, each made with the zones, rows 1 and
  // 4 ticked and the row given selected once the window is shown. (GTK's
  // list refilled in place stops ticking on presses now and then, so each
  // sequence gets lists of its own.)
  void Build(int selected = wxNOT_FOUND) {
    if (frame) {
      frame->Destroy();
      Settle();
    }
    frame = new wxFrame(nullptr, wxID_ANY, "side by side", wxPoint(100, 100), wxSize(640, 400));
    panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 2; ++i) {
      Side& side = sides[i];
      side = Side();
      auto* column = new wxBoxSizer(wxVERTICAL);
      side.before = new wxTextCtrl(panel, wxID_ANY);
      if (i == 0) {
        side.toolkit = new wxCheckListBox(panel, wxID_ANY, wxDefaultPosition, kListSize, kZones);
        side.control = side.shown = side.toolkit;
      } else {
        side.ours = new CheckList(panel, wxID_ANY, kListSize, "list");
        side.ours->Set(kZones);
        side.control = side.ours;
        side.shown = side.ours->GetFrame();
      }
      side.Tick(1);
      side.Tick(4);
      side.after = new wxButton(panel, wxID_ANY, "After");
      column->Add(side.before, 0, wxALL, 5);
      column->Add(side.shown, 0, wxALL, 5);
      column->Add(side.after, 0, wxALL, 5);
      columns->Add(column);
      for (const auto& type : {wxEVT_CHECKLISTBOX, wxEVT_LISTBOX, wxEVT_LISTBOX_DCLICK})
        side.control->Bind(
            type, [&side](wxCommandEvent& event) { side.sent.push_back(Describe(event)); });
    }
    panel->SetSizer(columns);
    testsupport::ShowForKeys(frame);
    if (selected != wxNOT_FOUND)
      for (Side& side : sides) side.Select(selected);
    Settle();
  }

  void Play(Side& side, const Step& step) const {
    const int rowHeight = sides[1].ours->RowHeight();
    switch (step.kind) {
      case Step::Key:
        testsupport::PressKey(step.value, step.modifiers);
        break;
      case Step::ClickRow:
        testsupport::ClickAt(side.RowPoint(step.value, step.x, rowHeight));
        break;
      case Step::DoubleClickRow: {
        wxUIActionSimulator input;
        input.MouseMove(side.RowPoint(step.value, step.x, rowHeight));
        Settle();
        input.MouseDblClick();
        Settle(30);
        break;
      }
    }
  }

  // Where the keyboard is, told by where the next Tab takes it.
  static std::string FocusAfter(Side& side) {
    wxWindow* focus = wxWindow::FindFocus();
    if (focus == side.control) return "on the list";
    if (focus == side.before) return "on the field before";
    if (focus == side.after) return "on the button after";
    return "elsewhere";
  }

  const wxSize kListSize = wxSize(200, 150);
  wxFrame* frame = nullptr;
  wxPanel* panel = nullptr;
  Side sides[2];
};

struct Sequence {
  const char* what;
  int selected;          // the row the program selected before
  bool fromFieldBefore;  // the keyboard starts on the field before, not on the list
  std::vector<Step> steps;
};

// The moves a user makes most, each played to both on fresh lists with rows
// 1 and 4 ticked; what GTK's wxCheckListBox does is the measure.
TEST_F(CheckListSideBySideOnScreen, TheSameInputsGiveTheSameTicksSelectionEventsAndFocus) {
  const Sequence sequences[] = {
      // The pointer.
      {"click a name", -1, true, {ClickName(2)}},
      {"click the selected name", 2, true, {ClickName(2)}},
      {"click a box", -1, true, {ClickBox(3)}},
      {"click a ticked box far left", 1, true, {ClickBox(1, 6)}},
      {"click a box near the name", -1, true, {ClickBox(3, 20)}},
      {"click just right of the box", -1, true, {ClickBox(3, 32)}},
      {"click the selected row's box twice", 3, false, {ClickBox(3), ClickBox(3)}},
      {"double click a name", -1, true, {DoubleClickName(5)}},
      {"click names then a box", -1, true, {ClickName(0), ClickName(5), ClickBox(0)}},
      // Keys, the keyboard coming by Tab.
      {"Tab in with nothing selected", -1, true, {Press(WXK_TAB)}},
      {"Tab in on a selected row", 3, true, {Press(WXK_TAB)}},
      {"Tab in, Down, Down", 3, true, {Press(WXK_TAB), Press(WXK_DOWN), Press(WXK_DOWN)}},
      {"Tab in, Up", 3, true, {Press(WXK_TAB), Press(WXK_UP)}},
      {"Tab in, Up on the first", -1, true, {Press(WXK_TAB), Press(WXK_UP)}},
      {"Tab in, End, Down", -1, true, {Press(WXK_TAB), Press(WXK_END), Press(WXK_DOWN)}},
      {"Tab in, End, Home", 4, true, {Press(WXK_TAB), Press(WXK_END), Press(WXK_HOME)}},
      {"Tab in, Page Down twice, Page Up",
       -1,
       true,
       {Press(WXK_TAB), Press(WXK_PAGEDOWN), Press(WXK_PAGEDOWN), Press(WXK_PAGEUP)}},
      {"Tab in, Space, Return", 2, true, {Press(WXK_TAB), Press(WXK_SPACE), Press(WXK_RETURN)}},
      {"Tab in, Space twice", -1, true, {Press(WXK_TAB), Press(WXK_SPACE), Press(WXK_SPACE)}},
      {"Tab in, Page Down, Down, Page Down, Page Up",
       3,
       true,
       {Press(WXK_TAB), Press(WXK_PAGEDOWN), Press(WXK_DOWN), Press(WXK_PAGEDOWN),
        Press(WXK_PAGEUP)}},
      {"Tab in, End, Page Up twice",
       -1,
       true,
       {Press(WXK_TAB), Press(WXK_END), Press(WXK_PAGEUP), Press(WXK_PAGEUP)}},
      {"Tab in, Ctrl+Down twice, Ctrl+Space",
       2,
       true,
       {Press(WXK_TAB), Press(WXK_DOWN, wxMOD_CONTROL), Press(WXK_DOWN, wxMOD_CONTROL),
        Press(WXK_SPACE, wxMOD_CONTROL)}},
      {"Tab in, Shift+Down", 2, true, {Press(WXK_TAB), Press(WXK_DOWN, wxMOD_SHIFT)}},
      {"Tab in, a letter, Left, Right",
       2,
       true,
       {Press(WXK_TAB), Press('E'), Press(WXK_LEFT), Press(WXK_RIGHT)}},
      {"Tab in and out", 2, true, {Press(WXK_TAB), Press(WXK_TAB)}},
      {"Tab in and back", 2, true, {Press(WXK_TAB), Press(WXK_TAB, wxMOD_SHIFT)}},
      // Keys after the pointer.
      {"click a name, Down, Space", -1, true, {ClickName(1), Press(WXK_DOWN), Press(WXK_SPACE)}},
      {"click a box, Up, Space", -1, true, {ClickBox(4), Press(WXK_UP), Press(WXK_SPACE)}},
      {"click a name, Space, Return",
       -1,
       true,
       {ClickName(2), Press(WXK_SPACE), Press(WXK_RETURN)}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.what);
    struct Outcome {
      int selected;
      std::string ticks;
      std::vector<std::string> sent;
      std::string focus;
    } outcome[2];
    Build(sequence.selected);
    for (int i = 0; i < 2; ++i) {
      Side& side = sides[i];
      SCOPED_TRACE(side.Name());
      (sequence.fromFieldBefore ? side.before : static_cast<wxWindow*>(side.control))->SetFocus();
      Settle();
      side.sent.clear();
      for (const Step& step : sequence.steps) Play(side, step);
      outcome[i] = {side.Selection(), side.Ticks(), side.sent, FocusAfter(side)};
    }
    EXPECT_EQ(outcome[1].sent, outcome[0].sent);
    EXPECT_EQ(outcome[1].selected, outcome[0].selected);
    EXPECT_EQ(outcome[1].ticks, outcome[0].ticks);
    EXPECT_EQ(outcome[1].focus, outcome[0].focus);
  }
}

// The two lists' pixels: the same rows at the same places, ticked or not,
// selected or not, with the keyboard on the list or not.
TEST_F(CheckListSideBySideOnScreen, TheListLooksLikeTheToolkitsCheckList) {
  const struct {
    const char* what;
    std::function<void(Side&)> setUp;
  } states[] = {
      {"fresh", [](Side&) {}},
      {"ticked rows", [](Side& side) { side.Tick(0), side.Tick(2); }},
      {"a selected row", [](Side& side) { side.Select(1); }},
      {"a ticked selected row", [](Side& side) { side.Select(2); }},
      {"reached by Tab",
       [](Side& side) {
         side.before->SetFocus();
         Settle();
         testsupport::PressKey(WXK_TAB);
       }},
      {"moved by a key",
       [](Side& side) {
         side.control->SetFocus();
         Settle();
         testsupport::PressKey(WXK_DOWN);
       }},
  };
  for (const auto& state : states) {
    SCOPED_TRACE(state.what);
    wxImage shots[2];
    for (int i = 0; i < 2; ++i) {
      state.setUp(sides[i]);
      Settle(30);
      shots[i] = screenpixels::Grab(sides[i].shown->GetScreenRect());
    }
    ASSERT_EQ(shots[1].GetSize(), shots[0].GetSize());
    const int pixels = shots[0].GetWidth() * shots[0].GetHeight();
    EXPECT_LT(screenpixels::Differing(shots[0], shots[1]), pixels * 3 / 100);
  }
}

// Row k of the one is row k of the other, down to the last row in view.
TEST_F(CheckListSideBySideOnScreen, RowsLieWhereTheToolkitsRowsLie) {
  CheckList* ours = sides[1].ours;
  for (int row = 0; row < 6; ++row) {
    SCOPED_TRACE(row);
    for (int offset : {2, ours->RowHeight() / 2, ours->RowHeight() - 3}) {
      const int y = row * ours->RowHeight() + offset;
      EXPECT_EQ(sides[0].toolkit->HitTest(wxPoint(60, y)), row);
      EXPECT_EQ(ours->VirtualHitTest(y), row);
    }
  }
}

}  // namespace
