// The Log Editor showing a log at the main window's first size (client 800
// x 600) and larger: the statistics show their labels and Min and Max whole,
// and the data grid keeps a value column whole in view at the first size and
// a few where there is room.
#include <wx/aui/auibook.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/splitter.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ControlSupport.h"
#include "FrameFixture.h"
#include "LogSupport.h"
#include "ScreenInput.h"
#include "pnlLogEditor.h"

namespace {

using testsupport::WaitUntil;

// The statistics' labels that are not whole in view: "Log Statistic",
// "Number of data:" with its count, and the curve names of their grid.
std::vector<std::string> StatisticsLabelsCut(wxWindow* page) {
  wxWindow* panel = page->FindWindow("ID_PANEL1");
  const wxRect seen = panel->GetScreenRect();
  std::vector<std::string> cut;
  // The labels at their whole width, the count's field at its least.
  for (const char* name : {"ID_STATICTEXT2", "ID_STATICTEXT1", "ID_TEXTCTRL1"}) {
    wxWindow* label = page->FindWindow(name);
    const int needed =
        wxString(name) == "ID_TEXTCTRL1" ? label->GetMinSize().x : label->GetBestSize().x;
    if (!seen.Contains(label->GetScreenRect()) || label->GetSize().x < needed) cut.push_back(name);
  }
  auto* grid = static_cast<wxGrid*>(page->FindWindow("ID_GRID2"));
  const wxRect names(grid->GetScreenPosition(),
                     wxSize(grid->GetRowLabelSize(), grid->GetColLabelSize()));
  if (!seen.Contains(names) || !grid->GetScreenRect().Contains(names))
    cut.push_back("ID_GRID2's curve names");
  return cut;
}

// Whole columns of the grid's first row in view, counted from the first.
int WholeColumnsInView(wxGrid* grid) {
  int whole = 0;
  while (whole < grid->GetNumberCols() && grid->IsVisible(0, whole, true)) ++whole;
  return whole;
}

class LogEditorSizeTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    frame->AddWell(Well("W1"));
    std::vector<std::pair<wxString, std::vector<double>>> curves;
    for (const char* name : {"DEPT", "GR", "RHOB", "NPHI", "RES", "DT", "SP", "CALI"})
      curves.push_back({name, std::vector<double>(50, 1234.5)});
    frame->AddLog(frame->project.wells[0].GetID(), testsupport::MakeLog("LOG", curves), "W1");
    // A second log whose row numbers take two digits more.
    for (auto& curve : curves) curve.second.assign(5000, 1234.5);
    frame->AddLog(frame->project.wells[0].GetID(), testsupport::MakeLog("LONG", curves), "W1");
    frame->notebook->SetSelection(0);
    frame->logEditor->SetSelection(0, 0);
    frame->Show();
    dataGrid = static_cast<wxGrid*>(frame->logEditor->FindWindow("ID_GRID1"));
    statistics = static_cast<wxGrid*>(frame->logEditor->FindWindow("ID_GRID2"));
    ASSERT_TRUE(dataGrid && statistics);
  }

  // The window at this client size once its layout has held still.
  void ShowAt(const wxSize& clientSize) {
    frame->SetClientSize(clientSize);
    ASSERT_TRUE(WaitUntil([&] { return frame->GetClientSize() == clientSize; }));
    frame->Layout();
    int stillFor = 0;
    wxRect last;
    WaitUntil([&] {
      const wxRect now = dataGrid->GetScreenRect();
      stillFor = now == last ? stillFor + 1 : 0;
      last = now;
      return stillFor >= 20;
    });
  }

  wxGrid* dataGrid = nullptr;
  wxGrid* statistics = nullptr;
};

// At the first size, as the program starts, the statistics had about 30
// pixels of their values ("101" of a Min): there they lie below the grid,
// across the page, with Min and Max whole and the grid with a few value
// columns; larger, beside it.
TEST_F(LogEditorSizeTest, TheStatisticsShowTheirValuesWholeAndTheGridAFewColumns) {
  auto* splitter =
      static_cast<wxSplitterWindow*>(frame->logEditor->FindWindow("ID_SPLITTERWINDOW1"));
  const struct {
    wxSize clientSize;
    bool statisticsWhole;
    int valueColumns;
    int split;
  } sizes[] = {
      {wxSize(800, 600), true, 3, wxSPLIT_HORIZONTAL},
      {wxSize(1024, 768), true, 3, wxSPLIT_VERTICAL},
      {wxSize(1400, 900), true, 3, wxSPLIT_VERTICAL},
      {wxSize(800, 600), true, 3, wxSPLIT_HORIZONTAL},
  };
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.clientSize.x << " x " << size.clientSize.y);
    ShowAt(size.clientSize);
    EXPECT_EQ(splitter->GetSplitMode(), size.split);
    // The grid lies whole inside the window.
    const wxRect client(frame->ClientToScreen(wxPoint(0, 0)), frame->GetClientSize());
    EXPECT_TRUE(client.Contains(dataGrid->GetScreenRect()));
    EXPECT_GE(WholeColumnsInView(dataGrid), size.valueColumns);
    // The statistics are there with their labels and values.
    EXPECT_TRUE(statistics->IsShownOnScreen());
    EXPECT_TRUE(client.Contains(frame->logEditor->FindWindow("ID_PANEL1")->GetScreenRect()));
    EXPECT_EQ(StatisticsLabelsCut(frame->logEditor), std::vector<std::string>());
    if (size.statisticsWhole) {
      EXPECT_TRUE(client.Contains(statistics->GetScreenRect()));
      EXPECT_EQ(WholeColumnsInView(statistics), 2);
    }
  }
}

// At the first size, once a log is chosen, every Min and Max of the
// statistics reads whole in view, short values and values of fourteen
// digits alike; about 30 pixels of them showed.
TEST_F(LogEditorSizeTest, MinAndMaxReadWholeOnceALogIsChosenAtTheFirstSize) {
  frame->AddLog(frame->project.wells[0].GetID(),
                testsupport::MakeLog("VALUES", {{"DEPT", {1000.5, 1001, 1001.5}},
                                                {"GR", {0.72, 101, 55.5}},
                                                {"RES", {1234.5678901234, 1035.5678901234}}}),
                "W1");
  ShowAt(wxSize(800, 600));
  testsupport::ChooseEntry(frame->logEditor, "ID_CHOICE1", 2);
  testsupport::Settle();
  ASSERT_EQ(statistics->GetNumberRows(), 3);
  wxClientDC dc(statistics->GetGridWindow());
  dc.SetFont(statistics->GetDefaultCellFont());
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) {
      const wxString value = statistics->GetCellValue(row, col);
      SCOPED_TRACE(value.utf8_string());
      EXPECT_TRUE(statistics->IsVisible(row, col, true));
      EXPECT_LT(dc.GetTextExtent(value).x, statistics->GetColSize(col));
    }
  EXPECT_EQ(statistics->GetCellValue(2, 0), "1035.5678901234");
  EXPECT_EQ(statistics->GetCellValue(2, 1), "1234.5678901234");
}

// At the first size the user moves the sash to give the grid more room,
// the statistics left smaller than their own; picking another log (whose
// row numbers are wider), going back, a refresh of the page and the project
// opened again leave the sash where the user put it.
TEST_F(LogEditorSizeTest, TheSashStaysWhereTheUserPutItAsAnotherLogIsPicked) {
  auto* splitter =
      static_cast<wxSplitterWindow*>(frame->logEditor->FindWindow("ID_SPLITTERWINDOW1"));
  ASSERT_NE(splitter, nullptr);
  ShowAt(wxSize(800, 600));
  const int placed = splitter->GetSashPosition();
  const int moved = placed + 40;
  const wxSize client = splitter->GetClientSize();
  ASSERT_LT(moved, (splitter->GetSplitMode() == wxSPLIT_HORIZONTAL ? client.y : client.x) - 100);
  testsupport::DragSash(splitter, moved);
  ASSERT_EQ(splitter->GetSashPosition(), moved);

  const std::pair<const char*, std::function<void()>> steps[] = {
      {"the longer log picked",
       [&] { testsupport::ChooseEntry(frame->logEditor, "ID_CHOICE1", 1); }},
      {"the first log picked again",
       [&] { testsupport::ChooseEntry(frame->logEditor, "ID_CHOICE1", 0); }},
      {"the page refreshed", [&] { frame->logEditor->RefreshLists(&frame->project); }},
      {"the page laid out again", [&] { frame->Layout(); }},
      {"the project opened again",
       [&] {
         frame->project.path = wxGetCwd() + "/sash.pro++";
         ASSERT_TRUE(frame->SaveProject());
         frame->OpenProject(frame->project.path);
       }},
  };
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    step();
    testsupport::Settle();
    EXPECT_EQ(splitter->GetSashPosition(), moved);
  }
}

// The splitter tells of a sash it moved itself, as it shrank past it: that
// is no width the user gave the statistics, and they keep their own.
TEST_F(LogEditorSizeTest, TheSplittersOwnMoveIsNoChoiceOfTheUsers) {
  auto* splitter =
      static_cast<wxSplitterWindow*>(frame->logEditor->FindWindow("ID_SPLITTERWINDOW1"));
  ShowAt(wxSize(1400, 900));
  const int placed = splitter->GetSashPosition();
  splitter->SetSashPosition(10);
  wxSplitterEvent told(wxEVT_SPLITTER_SASH_POS_CHANGED, splitter);
  told.SetSashPosition(10);
  splitter->ProcessWindowEvent(told);
  ShowAt(wxSize(1200, 850));
  ShowAt(wxSize(1400, 900));
  EXPECT_EQ(splitter->GetSashPosition(), placed);
}

// The sash moved by the user's pointer: the statistics keep the width it
// gave them as the window changes size, while the grid has room.
class LogEditorSizeOnScreen : public LogEditorSizeTest {};

TEST_F(LogEditorSizeOnScreen, TheStatisticsKeepTheWidthTheUserGaveThem) {
  auto* splitter =
      static_cast<wxSplitterWindow*>(frame->logEditor->FindWindow("ID_SPLITTERWINDOW1"));
  wxWindow* statisticsPanel = frame->logEditor->FindWindow("ID_PANEL1");
  ASSERT_TRUE(splitter && statisticsPanel);
  ShowAt(wxSize(1400, 900));
  const int ownWidth = statisticsPanel->GetSize().x;
  // The sash dragged 150 pixels to the left.
  const wxPoint sash = splitter->ClientToScreen(wxPoint(
      splitter->GetSashPosition() + splitter->GetSashSize() / 2, splitter->GetClientSize().y / 2));
  wxUIActionSimulator input;
  input.MouseMove(sash);
  testsupport::Settle();
  input.MouseDown();
  testsupport::Settle();
  for (int step = 1; step <= 5; ++step) {
    input.MouseMove(sash - wxPoint(30 * step, 0));
    testsupport::Settle(5);
  }
  input.MouseUp();
  testsupport::Settle();
  const int given = statisticsPanel->GetSize().x;
  EXPECT_NEAR(given, ownWidth + 150, 10);
  // Smaller, with room for both: the width stays.
  ShowAt(wxSize(1200, 850));
  EXPECT_EQ(statisticsPanel->GetSize().x, given);
  // At the first size the statistics go below the grid, whole...
  ShowAt(wxSize(800, 600));
  EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_HORIZONTAL);
  EXPECT_GE(WholeColumnsInView(dataGrid), 3);
  EXPECT_EQ(WholeColumnsInView(statistics), 2);
  EXPECT_EQ(StatisticsLabelsCut(frame->logEditor), std::vector<std::string>());
  // ...and come back beside it as the user left them.
  ShowAt(wxSize(1400, 900));
  EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_VERTICAL);
  EXPECT_EQ(statisticsPanel->GetSize().x, given);
}

}  // namespace
