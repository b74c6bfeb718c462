// The editor notebook at the window's first size (client 800 x 600), where
// the last tabs lie past its edge: every page is reached by the keys from
// anywhere in the window and by the pointer, and leaving edits on the
// Template Editor asks about them whichever way the page is left.
#include <wx/aui/aui.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include "ExpectMessage.h"
#include "FrameFixture.h"
#include "ScreenInput.h"
#include "pnlTemplateEditor.h"

namespace {

using testsupport::ClickAt;
using testsupport::PressKey;
using testsupport::WaitUntil;

// The visible part of a page's tab, in the tab strip's coordinates: the
// columns at its middle height where the tab, not a button, is hit.
struct TabSpan {
  int first = -1;
  int last = -1;
};

TabSpan VisibleTab(wxAuiTabCtrl* tabs, wxWindow* page) {
  TabSpan span;
  const wxSize size = tabs->GetClientSize();
  for (int x = 0; x < size.x; ++x) {
    wxAuiTabContainerButton* button = nullptr;
    wxWindow* hit = nullptr;
    if (tabs->ButtonHitTest(x, size.y / 2, &button)) continue;
    if (!tabs->TabHitTest(x, size.y / 2, &hit) || hit != page) continue;
    if (span.first < 0) span.first = x;
    span.last = x;
  }
  return span;
}

class NotebookOnScreen : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    OpenTemplateOfOneTrack();
    const wxSize first(800, 600);
    frame->SetClientSize(first);
    testsupport::ShowForKeys(frame);
    ASSERT_TRUE(WaitUntil([&] { return frame->GetClientSize() == first; }));
    testsupport::Settle();
    tabs = frame->notebook->GetActiveTabCtrl();
    ASSERT_NE(tabs, nullptr);
  }

  wxWindow* Page(int n) const { return frame->notebook->GetPage(n); }
  int Shown() const { return frame->notebook->GetSelection(); }

  // Where a user clicks a page's tab; wxDefaultPosition while less than a
  // few pixels of it are in view.
  wxPoint TabPoint(int page) const {
    const TabSpan span = VisibleTab(tabs, Page(page));
    if (span.first < 0 || span.last - span.first < 10) return wxDefaultPosition;
    return tabs->ClientToScreen(wxPoint((span.first + span.last) / 2, tabs->GetClientSize().y / 2));
  }

  // Where a user clicks the tab strip's button of this id; wxDefaultPosition
  // when the strip shows none.
  wxPoint ButtonPoint(int id) const {
    const wxSize size = tabs->GetClientSize();
    for (int x = size.x - 1; x >= 0; --x) {
      wxAuiTabContainerButton* button = nullptr;
      if (tabs->ButtonHitTest(x, size.y / 2, &button) && button->id == id)
        return tabs->ClientToScreen(wxPoint(x - 3, size.y / 2));
    }
    return wxDefaultPosition;
  }

  wxAuiTabCtrl* tabs = nullptr;
};

TEST_F(NotebookOnScreen, TheKeysReachEveryPageFromAnywhereInTheWindow) {
  ASSERT_EQ(TabPoint(5), wxDefaultPosition) << "the Cross Section tab is not past the edge";
  // Where the keyboard is before the press: a control that takes keys of
  // its own, or where the last press left it (nullptr).
  wxWindow* const grid = frame->FindWindow("ID_GRID1");
  wxWindow* const tree = frame->dataTree;
  const struct {
    const char* what;
    wxWindow* from;
    int key;
    int modifiers;
    int page;
  } presses[] = {
      {"Ctrl+PgDn in the Log Editor's grid", grid, WXK_PAGEDOWN, wxMOD_CONTROL, 1},
      {"Ctrl+PgDn", nullptr, WXK_PAGEDOWN, wxMOD_CONTROL, 2},
      {"Ctrl+PgDn in the data tree", tree, WXK_PAGEDOWN, wxMOD_CONTROL, 3},
      {"Ctrl+PgDn", nullptr, WXK_PAGEDOWN, wxMOD_CONTROL, 4},
      {"Ctrl+PgDn", nullptr, WXK_PAGEDOWN, wxMOD_CONTROL, 5},
      {"Ctrl+PgDn on the last page", nullptr, WXK_PAGEDOWN, wxMOD_CONTROL, 0},
      {"Ctrl+PgUp on the first page", nullptr, WXK_PAGEUP, wxMOD_CONTROL, 5},
      {"Ctrl+PgUp in the data tree", tree, WXK_PAGEUP, wxMOD_CONTROL, 4},
      {"Ctrl+Tab", nullptr, WXK_TAB, wxMOD_CONTROL, 5},
      {"Ctrl+Tab on the last page", nullptr, WXK_TAB, wxMOD_CONTROL, 0},
      {"Ctrl+Shift+Tab", nullptr, WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT, 5},
      // The tabs, where the last press left the keyboard, take the arrows.
      {"Left on the tabs", nullptr, WXK_LEFT, wxMOD_NONE, 4},
      {"Right on the tabs", nullptr, WXK_RIGHT, wxMOD_NONE, 5},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(testing::Message() << press.what << " to page " << press.page);
    if (press.from) {
      press.from->SetFocus();
      testsupport::Settle();
    }
    PressKey(press.key, press.modifiers);
    EXPECT_EQ(Shown(), press.page);
    EXPECT_TRUE(Page(press.page)->IsShownOnScreen());
    // The chosen page's tab comes into view.
    EXPECT_NE(TabPoint(press.page), wxDefaultPosition);
  }
}

TEST_F(NotebookOnScreen, TheScrollButtonsBringTheLastTabsIntoViewForThePointer) {
  ASSERT_EQ(TabPoint(5), wxDefaultPosition) << "the Cross Section tab is not past the edge";
  const wxPoint right = ButtonPoint(wxAUI_BUTTON_RIGHT);
  ASSERT_NE(right, wxDefaultPosition) << "no scroll button";
  for (int click = 0; click < 6 && TabPoint(5) == wxDefaultPosition; ++click) ClickAt(right);
  ASSERT_NE(TabPoint(5), wxDefaultPosition);
  ClickAt(TabPoint(5));
  EXPECT_EQ(Shown(), 5);
  EXPECT_TRUE(Page(5)->IsShownOnScreen());
  // And back to the first.
  const wxPoint left = ButtonPoint(wxAUI_BUTTON_LEFT);
  ASSERT_NE(left, wxDefaultPosition);
  for (int click = 0; click < 6 && TabPoint(0) == wxDefaultPosition; ++click) ClickAt(left);
  ASSERT_NE(TabPoint(0), wxDefaultPosition);
  ClickAt(TabPoint(0));
  EXPECT_EQ(Shown(), 0);
}

TEST_F(NotebookOnScreen, TheListOfPagesReachesTheLastPage) {
  const wxPoint list = ButtonPoint(wxAUI_BUTTON_WINDOWLIST);
  ASSERT_NE(list, wxDefaultPosition) << "no list button";
  // The list is a menu with its own loop: the keys that pick its last entry
  // are sent from inside that loop.
  wxTimer pick;
  pick.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
    wxUIActionSimulator input;
    input.Char(WXK_UP);
    input.Char(WXK_RETURN);
  });
  pick.StartOnce(500);
  ClickAt(list);
  WaitUntil([&] { return Shown() == 5; });
  EXPECT_EQ(Shown(), 5);
  EXPECT_NE(TabPoint(5), wxDefaultPosition);
}

TEST_F(NotebookOnScreen, LeavingEditedTemplatesByKeysOrPointerAsksAboutTheEdits) {
  frame->notebook->SetSelection(3);
  testsupport::Settle();
  AddTrackOnTemplateEditor();
  wxTEST_DIALOG(
      PressKey(WXK_PAGEDOWN, wxMOD_CONTROL),
      testsupport::ExpectQuestion("Template has been modified. Save the template?", wxID_YES));
  EXPECT_EQ(Shown(), 4);
  EXPECT_EQ(frame->project.templates[0].nTrack, 2);
  EXPECT_FALSE(frame->templateEditor->IsModified());
  // Back by the keys, a new edit, and away the other way: asked again.
  PressKey(WXK_PAGEUP, wxMOD_CONTROL);
  ASSERT_EQ(Shown(), 3);
  AddTrackOnTemplateEditor();
  wxTEST_DIALOG(
      PressKey(WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT),
      testsupport::ExpectQuestion("Template has been modified. Save the template?", wxID_NO));
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(frame->project.templates[0].nTrack, 2);
  // And by a click on a tab.
  PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
  ASSERT_EQ(Shown(), 3);
  AddTrackOnTemplateEditor();
  int other = -1;
  for (const int page : {4, 2, 5, 1, 0})
    if (other < 0 && TabPoint(page) != wxDefaultPosition) other = page;
  ASSERT_GE(other, 0) << "no other tab in view";
  wxTEST_DIALOG(
      ClickAt(TabPoint(other)),
      testsupport::ExpectQuestion("Template has been modified. Save the template?", wxID_YES));
  EXPECT_EQ(Shown(), other);
  // Yes stores the page's template: the track kept after No and the new one.
  EXPECT_EQ(frame->project.templates[0].nTrack, 4);
}

}  // namespace
