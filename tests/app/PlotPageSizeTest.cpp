// The plot pages' lists at the main window's first size (client 800 x 600)
// and larger: each shows at least three whole rows in view, and grows with
// the window.
#include <wx/aui/auibook.h>
#include <wx/scrolwin.h>
#include <wx/splitter.h>

#include "CheckList.h"
#include "ControlSupport.h"
#include "FrameFixture.h"
#include "ScreenInput.h"
#include "pnlCrossSection.h"
#include "pnlLogPlot.h"

namespace {

using testsupport::WaitUntil;

// The whole rows of a list a user sees: those inside its own window and
// inside every window around it, as they are scrolled.
int RowsInView(CheckList* list) {
  wxRect seen = list->GetScreenRect();
  for (wxWindow* around = list->GetParent(); around && !around->IsTopLevel();
       around = around->GetParent())
    seen.Intersect(around->GetScreenRect());
  return seen.height > 0 ? seen.height / list->RowHeight() : 0;
}

class PlotPageSizeTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // Twenty zones, and as many plots on the Cross Section page, so that
    // every list has more rows than it can show.
    for (int i = 0; i < 20; ++i) frame->AddZone(Zone(wxString::Format("Zone %d", i)));
    std::vector<PlotSetting> plots(20);
    for (size_t i = 0; i < plots.size(); ++i) plots[i].name = wxString::Format("Plot %zu", i);
    frame->crossSection->SetAutoRefresh(false);
    frame->crossSection->LoadState(plots, 1000, -1, {}, 0);
    frame->Show();
  }

  // The page chosen in the notebook at this client size; returns the rows
  // the list shows once they have held still for a tenth of a second.
  int RowsAt(wxWindow* page, CheckList* list, const wxSize& clientSize) {
    frame->notebook->SetSelection(frame->notebook->GetPageIndex(page));
    frame->SetClientSize(clientSize);
    WaitUntil([&] { return frame->GetClientSize() == clientSize; });
    frame->Layout();
    int rows = -1;
    int stillFor = 0;
    WaitUntil([&] {
      const int now = RowsInView(list);
      stillFor = now == rows ? stillFor + 1 : 0;
      rows = now;
      return stillFor >= 20;
    });
    return rows;
  }
};

TEST_F(PlotPageSizeTest, ListsShowThreeRowsAtTheFirstSizeAndGrowWithTheWindow) {
  const wxSize first(800, 600);
  const wxSize larger(1200, 900);
  struct List {
    const char* what;
    wxWindow* page;
    CheckList* list;
  } const lists[] = {
      {"Cross Section, Well Tops", frame->crossSection, frame->crossSection->wellTopsList},
      {"Cross Section, plots", frame->crossSection, frame->crossSection->plotList},
      {"Log Plot, well tops", frame->logPlot, frame->logPlot->wellTopList},
  };
  for (const List& list : lists) {
    SCOPED_TRACE(list.what);
    const int rowsFirst = RowsAt(list.page, list.list, first);
    EXPECT_GE(rowsFirst, 3);
    EXPECT_GT(RowsAt(list.page, list.list, larger), rowsFirst + 3);
  }
}

// The user moves the sash between a page's column and its canvas: the
// column keeps that width over a refresh of the page and the window growing
// and coming back.
TEST_F(PlotPageSizeTest, TheColumnKeepsTheWidthTheUserGaveItBySash) {
  const struct {
    const char* what;
    wxWindow* page;
    CheckList* list;
  } pages[] = {
      {"Log Plot", frame->logPlot, frame->logPlot->wellTopList},
      {"Cross Section", frame->crossSection, frame->crossSection->wellTopsList},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.what);
    auto* splitter = testsupport::Control<wxSplitterWindow>(p.page, "PlotSplitter");
    ASSERT_NE(splitter, nullptr);
    RowsAt(p.page, p.list, wxSize(800, 600));
    const int moved = splitter->GetSashPosition() + 40;
    testsupport::DragSash(splitter, moved);
    ASSERT_EQ(splitter->GetSashPosition(), moved);

    frame->RefreshAllPanels();
    p.page->Layout();
    testsupport::Settle();
    EXPECT_EQ(splitter->GetSashPosition(), moved);
    RowsAt(p.page, p.list, wxSize(1200, 900));
    EXPECT_EQ(splitter->GetSashPosition(), moved);
    RowsAt(p.page, p.list, wxSize(800, 600));
    EXPECT_EQ(splitter->GetSashPosition(), moved);
  }
}

}  // namespace
