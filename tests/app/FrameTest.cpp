// The main window's layout: panes, pages, ribbon, status bar and popup menu.
#include <wx/aui/aui.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/treectrl.h>

#include <set>
#include <vector>

#include "FrameFixture.h"
#include "TestSupport.h"
#include "dlgAboutMe.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlTemplateEditor.h"
#include "pnlZoneEditor.h"

namespace {

using testsupport::Utf8;

// Pages, their panels and each panel's button labels, as the ribbon holds them.
using RibbonLayout = std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>>;

using testsupport::ButtonBarsOf;
using testsupport::FindRibbonButton;

// Labels as UTF-8 std::string, so a read layout compares directly with string literals.
std::string ButtonLabel(wxRibbonButtonBar* bar, size_t i) {
  return Utf8(testsupport::RibbonButtonLabel(bar, i));
}

// Walks pages in index order and, within each, the button bars in the order ButtonBarsOf gives
// them, one label vector per bar; the whole result is compared at once, so a renamed, moved, added
// or removed button fails the test.
RibbonLayout ReadRibbon(wxRibbonBar* ribbon) {
  RibbonLayout layout;
  for (size_t p = 0; p < ribbon->GetPageCount(); ++p) {
    wxRibbonPage* page = ribbon->GetPage(p);
    std::vector<std::vector<std::string>> panels;
    for (wxRibbonButtonBar* bar : ButtonBarsOf(page)) {
      std::vector<std::string> labels;
      for (size_t i = 0; i < bar->GetButtonCount(); ++i) labels.push_back(ButtonLabel(bar, i));
      panels.push_back(labels);
    }
    // The page's label is paired with its panels only after every bar of the page has been read.
    layout.emplace_back(Utf8(page->GetLabel()), panels);
  }
  return layout;
}

// Exposes the window's static event table.
struct EventTablePeek : Stravik2Frame {
  // sm_eventTable is the protected table the event table macros give the frame; a derived struct
  // may read it and hand it out from a static member, without ever being instantiated.
  static const wxEventTable& Table() { return sm_eventTable; }
};

}  // namespace

TEST_F(FrameTest, PanesHaveTheirNamesCaptionsAndDocking) {
  // GetPane returns an invalid pane info when no pane has the name, so IsOk is asserted before any
  // field is read.
  wxAuiPaneInfo& data = frame->auiManager->GetPane("PaneData");
  ASSERT_TRUE(data.IsOk());
  EXPECT_EQ(data.window, frame->dataPanel);
  EXPECT_EQ(Utf8(data.caption), "Data");
  EXPECT_TRUE(data.HasCaption());
  EXPECT_FALSE(data.HasCloseButton());
  EXPECT_EQ(data.dock_direction, wxAUI_DOCK_LEFT);
  EXPECT_FALSE(data.IsTopDockable());
  EXPECT_FALSE(data.IsBottomDockable());
  EXPECT_TRUE(data.IsLeftDockable());
  EXPECT_TRUE(data.IsRightDockable());
  EXPECT_EQ(data.min_size, wxSize(200, 100));

  wxAuiPaneInfo& ribbon = frame->auiManager->GetPane("PaneRibbon");
  ASSERT_TRUE(ribbon.IsOk());
  EXPECT_EQ(ribbon.window, frame->ribbon);
  // The ribbon pane keeps a caption text, but with HasCaption false no caption bar is drawn for
  // it.
  EXPECT_EQ(Utf8(ribbon.caption), "Pane caption");
  EXPECT_FALSE(ribbon.HasCaption());
  EXPECT_FALSE(ribbon.HasCloseButton());
  EXPECT_EQ(ribbon.dock_direction, wxAUI_DOCK_TOP);
  EXPECT_TRUE(ribbon.IsFixed());
  EXPECT_FALSE(ribbon.IsResizable());
  EXPECT_FALSE(ribbon.IsLeftDockable());
  EXPECT_FALSE(ribbon.IsRightDockable());
  EXPECT_EQ(ribbon.best_size, wxSize(398, 60));
  EXPECT_EQ(ribbon.min_size, wxSize(100, 100));

  // The editor pane is found by the name "PaneUtama" as it stands in the frame.
  wxAuiPaneInfo& editor = frame->auiManager->GetPane("PaneUtama");
  ASSERT_TRUE(editor.IsOk());
  EXPECT_EQ(editor.window, frame->editorPanel);
  EXPECT_EQ(Utf8(editor.caption), "Editor");
  EXPECT_FALSE(editor.HasCaption());
  EXPECT_FALSE(editor.HasCloseButton());
  EXPECT_EQ(editor.dock_direction, wxAUI_DOCK_CENTER);
}

TEST_F(FrameTest, WindowsCarryTheirNames) {
  EXPECT_EQ(Utf8(frame->GetTitle()), "Stravik++");
  // GetName gives back the name passed at construction; here that is the literal text "wxID_ANY".
  EXPECT_EQ(Utf8(frame->GetName()), "wxID_ANY");
  EXPECT_EQ(frame->GetParent(), nullptr);
  const std::pair<const char*, wxWindow*> named[] = {
      {"ID_PANEL1", frame->dataPanel},
      {"ID_TREECTRL1", frame->dataTree},
      {"ID_PANEL4", frame->editorPanel},
      {"ID_STATUSBAR1", frame->statusBar},
  };
  for (const auto& [name, window] : named) {
    SCOPED_TRACE(name);
    // FindWindowByName searches the frame and all its descendants and returns the first match, so
    // the equality also shows no earlier window carries the name.
    EXPECT_EQ(wxWindow::FindWindowByName(name, frame), window);
  }
  EXPECT_EQ(frame->dataTree->GetParent(), frame->dataPanel);
  EXPECT_EQ(frame->notebook->GetParent(), frame->editorPanel);
}

TEST_F(FrameTest, NotebookHoldsTheSixPagesInOrderStartingOnTheLogEditor) {
  wxAuiNotebook* notebook = frame->notebook;
  // Asserted, not expected, so the loop below can index pages 0 to 5.
  ASSERT_EQ(notebook->GetPageCount(), 6u);
  const wxWindow* pages[] = {frame->logEditor,      frame->zoneEditor, frame->compEditor,
                             frame->templateEditor, frame->logPlot,    frame->crossSection};
  const char* labels[] = {"Log Editor",      "Zone Editor", "Completion Editor",
                          "Template Editor", "Log Plot",    "Cross Section"};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(labels[i]);
    EXPECT_EQ(notebook->GetPage(i), pages[i]);
    EXPECT_EQ(Utf8(notebook->GetPageText(i)), labels[i]);
    EXPECT_EQ(notebook->GetPageBitmap(i).GetSize(), wxSize(36, 32));
  }
  // The pointer checks above show identity; these casts also check each page's runtime class.
  EXPECT_NE(dynamic_cast<pnlLogEditor*>(notebook->GetPage(0)), nullptr);
  EXPECT_NE(dynamic_cast<pnlZoneEditor*>(notebook->GetPage(1)), nullptr);
  EXPECT_NE(dynamic_cast<pnlCompEditor*>(notebook->GetPage(2)), nullptr);
  EXPECT_NE(dynamic_cast<pnlTemplateEditor*>(notebook->GetPage(3)), nullptr);
  EXPECT_NE(dynamic_cast<pnlLogPlot*>(notebook->GetPage(4)), nullptr);
  EXPECT_NE(dynamic_cast<pnlCrossSection*>(notebook->GetPage(5)), nullptr);
  EXPECT_EQ(notebook->GetSelection(), 0);
  // Tabs can be neither closed, moved nor split off; those past the edge
  // are reached by the scroll buttons and the list of pages
  // (NotebookReachTest.cpp).
  const long style = notebook->GetWindowStyleFlag();
  // The AND is zero only when none of the five flags is set.
  EXPECT_EQ(style & (wxAUI_NB_CLOSE_BUTTON | wxAUI_NB_CLOSE_ON_ACTIVE_TAB |
                     wxAUI_NB_CLOSE_ON_ALL_TABS | wxAUI_NB_TAB_MOVE | wxAUI_NB_TAB_SPLIT),
            0);
}

TEST_F(FrameTest, StatusBarHasOneEmptyField) {
  ASSERT_EQ(frame->GetStatusBar(), frame->statusBar);
  EXPECT_EQ(frame->statusBar->GetFieldsCount(), 1);
  EXPECT_EQ(Utf8(frame->statusBar->GetStatusText(0)), "");
}

TEST_F(FrameTest, PopupMenuOffersSettingDuplicateDelete) {
  const wxMenuItemList& items = frame->popupMenu.GetMenuItems();
  // Four items, the separator among them; the iterator moves on after each check, so the order is
  // checked too.
  ASSERT_EQ(items.size(), 4u);
  auto it = items.begin();
  EXPECT_EQ(Utf8((*it++)->GetItemLabelText()), "Setting");
  EXPECT_TRUE((*it++)->IsSeparator());
  EXPECT_EQ(Utf8((*it++)->GetItemLabelText()), "Duplicate");
  EXPECT_EQ(Utf8((*it++)->GetItemLabelText()), "Delete");
}

TEST_F(FrameTest, StartsWithAnEmptyProject) {
  EXPECT_TRUE(frame->IsProjectEmpty());
  EXPECT_TRUE(frame->project.treeLinks.empty());
  EXPECT_EQ(frame->popupLink, -1);
  EXPECT_FALSE(frame->loading);
  EXPECT_EQ(Utf8(frame->project.GetPath()), "");
}

// Builds its own frame instead of using the fixture, so it destroys it and runs ProcessIdle
// itself, as the fixture's TearDown would.
TEST(RibbonLayoutTest, PagesPanelsAndButtonsInOrder) {
  auto* frame = new Stravik2Frame(nullptr);
  const RibbonLayout expected = {
      {"Project", {{"Open", "Save", "Save As", "Close", "Diagnostic Log"}, {"Exit"}}},
      {"Well", {{"New", "Import", "Export"}}},
      {"Log Data",
       {{"Import", "Export", "Delete"},
        {"Create Partial Log", "Advance Calculator", "Combine LAS Files"}}},
      {"Zonation", {{"New", "Import", "Export", "Delete"}}},
      {"Completion", {{"New Package", "Import Packages", "Export Packages"}, {"Tool DB"}}},
      {"Log Template", {{"New", "Import", "Export", "Delete"}}},
      {"Help", {{"How To", "About Me!"}}},
  };
  EXPECT_EQ(ReadRibbon(frame->ribbon), expected);
  frame->Destroy();
  wxTheApp->ProcessIdle();
}

// Every button reaches the window through exactly one entry of its static
// event table, and the table routes nothing else.
TEST(RibbonRoutingTest, EveryButtonHasOneClickEntry) {
  auto* frame = new Stravik2Frame(nullptr);
  std::multiset<int> routed;
  // The static table ends with an entry whose m_fn is null; the check on each entry means the
  // table routes only ribbon clicks.
  for (const wxEventTableEntry* entry = EventTablePeek::Table().entries; entry->m_fn; ++entry) {
    EXPECT_EQ(entry->m_eventType, wxEVT_RIBBONBUTTONBAR_CLICKED);
    routed.insert(entry->m_id);
  }
  std::multiset<int> buttons;
  for (size_t p = 0; p < frame->ribbon->GetPageCount(); ++p)
    for (wxRibbonButtonBar* bar : ButtonBarsOf(frame->ribbon->GetPage(p)))
      for (size_t i = 0; i < bar->GetButtonCount(); ++i)
        buttons.insert(bar->GetItemId(bar->GetItem(i)));
  // 29 button ids in all; the set built from the multiset has the same size only if no id is used
  // twice.
  EXPECT_EQ(buttons.size(), 29u);
  EXPECT_EQ(std::set<int>(buttons.begin(), buttons.end()).size(), buttons.size());
  // Multiset equality: every id is routed exactly as often as it appears on the ribbon, so once
  // each.
  EXPECT_EQ(routed, buttons);
  frame->Destroy();
  wxTheApp->ProcessIdle();
}

class RibbonTest : public FrameTest {
 protected:
  // Clicks a ribbon button the way the bar reports a click.
  void Click(const std::string& page, const std::string& button) {
    // ClickRibbon returns false when the page or the button is not found, and the message names
    // which pair was asked for.
    EXPECT_TRUE(testsupport::ClickRibbon(frame->ribbon, page, button)) << page << "/" << button;
  }
};

TEST_F(RibbonTest, AboutShowsTheAboutBox) {
  // wxTEST_DIALOG fails the test unless the click shows a modal dlgAboutMe, which it closes with
  // OK.
  wxTEST_DIALOG(Click("Help", "About Me!"), wxExpectDismissableModal<dlgAboutMe>(wxID_OK));
}

TEST_F(RibbonTest, ExitClosesAnEmptyProjectWithoutAQuestion) {
  Click("Project", "Exit");
  // The empty project is closed at once, so TearDown sees it scheduled and skips its own Destroy.
  EXPECT_TRUE(IsClosing());
}

TEST_F(RibbonTest, ExitAsksAboutANonEmptyProject) {
  frame->AddZone(Zone("Top"));
  // One zone makes the project non-empty; the question is answered with Cancel, so the window must
  // stay open.
  wxTEST_DIALOG(Click("Project", "Exit"), wxExpectModal<wxMessageDialog>(wxCANCEL));
  EXPECT_FALSE(IsClosing());
}

TEST(StartupAboutBoxTest, ShowsThePictureAboveALineAndOneOkButton) {
  dlgAboutMe dialog(nullptr);
  EXPECT_EQ(Utf8(dialog.GetTitle()), "Stravik++");
  EXPECT_EQ(Utf8(dialog.GetName()), "id");
  EXPECT_EQ(dialog.GetWindowStyleFlag() & wxRESIZE_BORDER, 0);
  wxWindow* picture = wxWindow::FindWindowByName("ID_STATICBITMAP1", &dialog);
  ASSERT_NE(picture, nullptr);
  // The picture keeps its fixed size of 680 by 457 pixels inside the dialog built with no parent.
  EXPECT_EQ(picture->GetSize(), wxSize(680, 457));
  EXPECT_NE(wxWindow::FindWindowByName("ID_STATICLINE1", &dialog), nullptr);
  EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
}
