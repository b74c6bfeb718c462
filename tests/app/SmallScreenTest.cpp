// On a screen of 800 x 600 every dialog of the program lies on the screen
// with every label, field and button of it whole in view, and every page of
// the main window as large as the screen shows its controls whole and wide
// enough to use. ctest runs these on a display of that size of their own;
// on a larger one they are skipped.
#include <unistd.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/treectrl.h>

#include <functional>
#include <string>
#include <vector>

#include "CheckList.h"
#include "CommandFixture.h"
#include "EveryDialog.h"
#include "LongNamesFixture.h"
#include "MessageBoxOnScreen.h"
#include "ScreenInput.h"
#include "TreeSupport.h"
#include "X11Windows.h"
#include "myCrossView.h"
#include "myStravik.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlTemplateEditor.h"

namespace {

// The area of the screen a user sees; false on a screen larger than 800 x
// 600, where these tests are skipped.
bool OnSmallScreen(wxRect* screen) {
  *screen = wxDisplay(0u).GetClientArea();
  return screen->width <= 800 && screen->height <= 600;
}

class SmallScreenTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    if (!OnSmallScreen(&screen)) GTEST_SKIP() << "for a screen of 800 x 600, as ctest runs it";
  }
  wxRect screen;
};

TEST_F(SmallScreenTest, EveryDialogShowsEveryControlOnTheScreen) {
  for (const everydialog::DialogCase& dialogCase : everydialog::kDialogs) {
    SCOPED_TRACE(dialogCase.name);
    wxDialog* dialog = dialogCase.make(frame);
    dialog->Show();
    testsupport::Settle();
    const wxRect shown = dialog->GetScreenRect();
    EXPECT_TRUE(screen.Contains(shown))
        << shown.x << ", " << shown.y << ", " << shown.width << " x " << shown.height;
    EXPECT_EQ(testsupport::ControlsOutOfView(dialog, screen), std::vector<std::string>());
    EXPECT_EQ(testsupport::WindowsSqueezed(dialog), std::vector<std::string>());
    EXPECT_EQ(testsupport::WindowsTooNarrow(dialog), std::vector<std::string>());
    dialog->Destroy();
    wxTheApp->ProcessIdle();
  }
}

// The main window as large as the screen, over an empty project.
class FileDialogSmallScreen : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    if (!OnSmallScreen(&screen)) GTEST_SKIP() << "for a screen of 800 x 600, as ctest runs it";
    frame->Show();
    frame->SetSize(screen);
    testsupport::WaitUntil([&] { return frame->GetSize() == screen.GetSize(); });
    testsupport::Settle();
  }
  wxRect screen;
};

// Every file dialog of the program is the toolkit's, shown by the user
// services: Project › Open's, shown for real, lies whole on the screen, its
// name box and its Open and Cancel buttons with it. GTK's chooser sized
// itself to 1096 x 822, its buttons below the bottom of the screen.
TEST_F(FileDialogSmallScreen, ProjectOpenShowsTheWholeChooserOnTheScreen) {
  // The test hook does not know the file dialog as a top-level window: it
  // is found as it enters its modal loop, and cancelled once it is seen.
  class SeeFileDialog : public wxModalDialogHook {
   public:
    SeeFileDialog() { Register(); }
    ~SeeFileDialog() override { Unregister(); }
    bool looking = false;
    bool shown = false;
    x11windows::Rect place;

   protected:
    // The file dialog passes the hooks twice, its own ShowModal and the
    // dialog's it calls.
    int Enter(wxDialog* dialog) override {
      if (dynamic_cast<wxFileDialog*>(dialog) && !looking) {
        looking = true;
        dialog->CallAfter([this, dialog] { Look(dialog); });
      }
      return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
    // Showing the window runs the event loop before its modal loop starts.
    void Look(wxDialog* dialog) {
      if (!dialog->IsModal()) {
        dialog->CallAfter([this, dialog] { Look(dialog); });
        return;
      }
      // GTK sizes and places the chooser as the display maps it.
      shown = testsupport::WaitUntil(
          [&] { return x11windows::WindowPlace("Open File", getpid(), &place); });
      testsupport::Settle(30);
      x11windows::WindowPlace("Open File", getpid(), &place);
      dialog->EndModal(wxID_CANCEL);
    }
  } seen;
  {
    const testsupport::ShownForReal forReal;
    EXPECT_TRUE(testsupport::ClickRibbon(frame->ribbon, "Project", "Open"));
  }
  ASSERT_TRUE(seen.shown);
  const wxRect chooser(seen.place.x, seen.place.y, seen.place.width, seen.place.height);
  EXPECT_TRUE(screen.Contains(chooser))
      << chooser.x << ", " << chooser.y << ", " << chooser.width << " x " << chooser.height;
}

}  // namespace

namespace {

// The main window as large as the screen, over a project whose well, log,
// curve, package, template and zone are named at the bound.
class PagesSmallScreen : public LongNamesTest {
 protected:
  void SetUp() override {
    LongNamesTest::SetUp();
    if (!OnSmallScreen(&screen)) GTEST_SKIP() << "for a screen of 800 x 600, as ctest runs it";
  }
  // Selects the tree item with this text, as a click on it does.
  void SelectItem(wxWindow* page, const wxString& text) {
    auto* tree = testsupport::Control<wxTreeCtrl>(page, "ID_TREECTRL1");
    ASSERT_NE(tree, nullptr);
    const wxTreeItemId item = testsupport::FindItem(tree, text);
    ASSERT_TRUE(item.IsOk()) << text.Left(20);
    tree->SelectItem(item);
  }
  wxRect screen;
};

// On every page, with the names at the bound chosen wherever a page shows
// them, each control lies whole in the page's part of the screen (or in a
// window that scrolls to it) and keeps the width it needs to be used. The
// Completion Editor's line of choices and its grid were once wider than
// the page, leaving the package list no width at all, and the Template
// Editor's tree and template list got less than their least width. The Log
// Editor's statistics lie below its grid at this width, Min and Max whole
// without a drag of the sash.
TEST_F(PagesSmallScreen, EveryControlOfEveryPageIsInViewAndUsable) {
  ShowAt(screen);
  const int lastTemplate = static_cast<int>(frame->project.templates.size()) - 1;
  const int lastZone = static_cast<int>(frame->project.zones.size()) - 1;
  const struct {
    const char* what;
    wxWindow* page;
    std::function<void()> choose;
  } pages[] = {
      {"Log Editor", frame->logEditor,
       [&] {
         frame->logEditor->SetSelection(2, 0);
         SelectItem(frame->logEditor, AtBound('C'));
       }},
      {"Zone Editor", frame->zoneEditor, [] {}},
      {"Completion Editor", frame->compEditor, [&] { frame->compEditor->SetSelection(2, 0); }},
      {"Template Editor", frame->templateEditor,
       [&] {
         frame->templateEditor->SetSelection(lastTemplate);
         SelectItem(frame->templateEditor, "Curve-1");
       }},
      {"Log Plot", frame->logPlot,
       [&] {
         testsupport::ChooseEntry(frame->logPlot, "ID_CHOICE1", 2);
         testsupport::ChooseEntry(frame->logPlot, "ID_CHOICE2", 0);
         testsupport::ChooseEntry(frame->logPlot, "ID_CHOICE3", lastTemplate);
         testsupport::ChooseEntry(frame->logPlot, "ID_CHOICE4", 0);
       }},
      {"Cross Section", frame->crossSection,
       [&] {
         testsupport::ChooseEntry(frame->crossSection, "ID_CHOICE2", lastTemplate);
         testsupport::ChooseEntry(frame->crossSection, "ID_CHOICE1", lastZone);
       }},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.what);
    ShowPage(p.page);
    p.choose();
    testsupport::Settle();
    const wxRect seen = p.page->GetScreenRect().Intersect(screen);
    ASSERT_FALSE(seen.IsEmpty());
    EXPECT_EQ(testsupport::ControlsOutOfView(p.page, seen), std::vector<std::string>());
    EXPECT_EQ(testsupport::WindowsSqueezed(p.page), std::vector<std::string>());
    EXPECT_EQ(testsupport::WindowsTooNarrow(p.page), std::vector<std::string>());
  }
}

// The plot pages' canvases keep at least a third of their page's width
// beside the column of controls; at its own width the column left the Cross
// Section a canvas of about a hundred pixels.
TEST_F(PagesSmallScreen, ThePlotCanvasesKeepAThirdOfTheirPage) {
  ShowAt(screen);
  const struct {
    const char* what;
    wxWindow* page;
    wxWindow* canvas;
  } pages[] = {
      {"Log Plot", frame->logPlot, frame->logPlot->canvas},
      {"Cross Section", frame->crossSection, frame->crossSection->canvas},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.what);
    ShowPage(p.page);
    testsupport::Settle();
    EXPECT_GE(3 * p.canvas->GetSize().x, p.page->GetSize().x)
        << p.canvas->GetSize().x << " of " << p.page->GetSize().x;
  }
}

// Every control of a plot page's column is reached without scrolling
// sideways beside a canvas of a third of the page: the Cross Section's
// column was as wide as its template row, and its "Up" and "Down", the
// global template's choice and the flattening's fields lay past its edge;
// the Log Plot's depth fields lay a few pixels past it.
TEST_F(PagesSmallScreen, ThePlotColumnsNeedNoSidewaysScrolling) {
  ShowAt(screen);
  const struct {
    const char* what;
    wxWindow* page;
    wxWindow* column;
  } pages[] = {
      {"Log Plot", frame->logPlot, frame->logPlot->wellTopList->GetFrame()->GetParent()},
      {"Cross Section", frame->crossSection,
       frame->crossSection->plotList->GetFrame()->GetParent()},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.what);
    ShowPage(p.page);
    testsupport::Settle();
    const int width = p.column->GetClientSize().x;
    EXPECT_LE(p.column->GetVirtualSize().x, width);
    std::vector<std::string> beyond;
    for (wxWindow* control : p.column->GetChildren())
      if (control->IsShown() && control->GetRect().GetRight() >= width)
        beyond.push_back(control->GetName().utf8_string());
    EXPECT_EQ(beyond, std::vector<std::string>());
  }
}

// Deleting the log named at the bound, from the main window as large as the
// screen: the question lies on the screen, its Yes and No whole and
// labelled, and reads every letter of the name. It was a window 8,034
// pixels wide at x = -3,617, its buttons halves without labels.
TEST_F(PagesSmallScreen, TheQuestionToDeleteALogNamedAtTheBoundLiesOnTheScreen) {
  ShowAt(screen);
  testsupport::MessageBoxOnScreen seen(testsupport::BoxResponse::No);
  frame->DeleteLog(longLog);
  ASSERT_TRUE(seen.box.seen);
  const wxRect& window = seen.box.window;
  EXPECT_TRUE(screen.Contains(window))
      << window.x << ", " << window.y << ", " << window.width << " x " << window.height;
  EXPECT_TRUE(testsupport::ButtonsLabelledOnScreen(seen.box, screen));
  wxString read = seen.box.shown;
  read.Replace("\n", "");
  EXPECT_EQ(testsupport::Utf8(read),
            testsupport::Utf8("Are you sure to delete well log:" + AtBound('L') + "?"));
  // No kept the log.
  EXPECT_NE(frame->project.FindTreeLink(longLog), -1);
}

}  // namespace
