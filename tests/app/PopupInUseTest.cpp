// The tree popup's dispatch by kind and the in-use check over the pages.
#include <functional>

#include "CommandFixture.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlTemplateEditor.h"
#include "pnlZoneEditor.h"

using choosers::NameAnswer;
using commands::WellAnswer;

// Adds nothing to CommandTest, so each test below starts from the frame and project that fixture
// sets up.
class PopupInUseTest : public CommandTest {};

namespace {

// One column of a cross section: a well's log through a template.
PlotSetting SectionItem(int wellIndex, int lasIndex, int templateIndex) {
  // packageIndex is -1 so the column names no completion package; the Cross Section case below
  // then expects only the well, its log and the template in use.
  PlotSetting item;
  item.name = "Section";
  item.wellIndex = wellIndex;
  item.lasIndex = lasIndex;
  item.templateIndex = templateIndex;
  item.packageIndex = -1;
  return item;
}

}  // namespace

// Each tree link's object id, and -1, must read as not in use while no page has chosen anything.
TEST_F(PopupInUseTest, NothingIsInUseOnFreshPages) {
  for (const TreeLink& link : project().treeLinks)
    EXPECT_FALSE(frame->IsDataInUse(link.objectId)) << link.objectId;
  EXPECT_FALSE(frame->IsDataInUse(-1));
}

// Each case makes a choice on one page and lists the ids that choice should put in use; every
// other tree link must read as free.
TEST_F(PopupInUseTest, EachPagesSelectionIsInUse) {
  const struct {
    const char* page;
    std::function<void(Stravik2Frame*)> select;
    std::function<std::vector<int>(Project&)> used;
  } cases[] = {
      {"Log Editor", [](Stravik2Frame* f) { f->logEditor->SetSelection(1, 0); },
       [](Project& p) {
         return std::vector<int>{p.wells[1].GetID(), p.wells[1].logs[0].GetID()};
       }},
      {"Log Plot",
       [](Stravik2Frame* f) {
         PlotSetting setting;
         setting.wellIndex = 0;
         setting.lasIndex = 1;
         setting.packageIndex = 0;
         // Well 0, its log 1, its package 0 and template 1 are chosen, so all four ids are
         // expected in use.
         setting.templateIndex = 1;
         f->logPlot->LoadState(setting, {});
       },
       [](Project& p) {
         return std::vector<int>{p.wells[0].GetID(), p.wells[0].logs[1].GetID(),
                                 p.wells[0].packages[0].GetID(), p.templates[1].GetID()};
       }},
      {"Template Editor", [](Stravik2Frame* f) { f->templateEditor->SetSelection(0); },
       [](Project& p) { return std::vector<int>{p.templates[0].GetID()}; }},
      {"Completion Editor", [](Stravik2Frame* f) { f->compEditor->SetSelection(0, 0); },
       [](Project& p) {
         return std::vector<int>{p.wells[0].GetID(), p.wells[0].packages[0].GetID()};
       }},
      {"Cross Section",
       [](Stravik2Frame* f) {
         // Well 1, its log 0 and template 1, the same three ids listed just below.
         f->crossSection->LoadState({SectionItem(1, 0, 1)}, 1000, -1, {}, 0);
       },
       [](Project& p) {
         return std::vector<int>{p.wells[1].GetID(), p.wells[1].logs[0].GetID(),
                                 p.templates[1].GetID()};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // Every page is reset, and the Cross Section is loaded with no columns, before each case.
    // Otherwise a choice left over from an earlier case would still mark its data in use and break
    // the exact comparison below.
    frame->logEditor->Reset();
    frame->logPlot->Reset();
    frame->templateEditor->Reset();
    frame->compEditor->Reset();
    frame->crossSection->LoadState({}, 1000, -1, {}, 0);
    c.select(frame);
    const std::vector<int> used = c.used(project());
    for (const TreeLink& link : project().treeLinks) {
      // An id is expected in use exactly when the case lists it, so folder links and unrelated
      // items must read false.
      const bool expected = std::find(used.begin(), used.end(), link.objectId) != used.end();
      EXPECT_EQ(frame->IsDataInUse(link.objectId), expected)
          << "kind " << static_cast<int>(link.kind);
    }
  }
}

// Only showing the project's lists in the Zone Editor must not count as use of zones[0].
TEST_F(PopupInUseTest, AZoneShownOnlyByTheZoneEditorIsNotInUse) {
  frame->zoneEditor->RefreshLists(&project());
  EXPECT_FALSE(frame->IsDataInUse(project().zones[0].GetID()));
}

// The Setting dialogs are cancelled, so they change nothing; only the Delete is answered Yes.
TEST_F(PopupInUseTest, SettingAndDeleteReachTheCommandOfTheItemsKind) {
  // A well opens the well dialog, a log and a template the name prompt.
  RightClick(W(0).GetID());
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_SETTING),
                commands::AnswerWell(WellAnswer{"", "0", "0", wxID_CANCEL}));
  RightClick(W(0).logs[1].GetID());
  wxString shown;
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_SETTING),
                choosers::AnswerName(NameAnswer{"", wxID_CANCEL, &shown}));
  // The name prompt for the second log of W(0) is expected to open with RES.
  EXPECT_EQ(shown, "RES");
  RightClick(project().templates[1].GetID());
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_SETTING),
                choosers::AnswerName(NameAnswer{"", wxID_CANCEL, &shown}));
  EXPECT_EQ(shown, "T2");
  RightClick(W(1).logs[0].GetID());
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_DELETE),
                commands::ExpectBox("Are you sure to delete well log: GR?", "Stravik++", wxID_YES));
  // Only the right-clicked log is deleted: W(1) is left with no logs while W(0) keeps both of its
  // logs.
  EXPECT_TRUE(W(1).logs.empty());
  EXPECT_EQ(W(0).logs.size(), 2u);
}

TEST_F(PopupInUseTest, WithoutAValidLinkThePopupCommandsDoNothing) {
  // Neither -1 nor 1000 is treated as naming a link here. The project keeps its two wells, so
  // neither popup command deleted anything.
  for (const int link : {-1, 1000}) {
    frame->popupLink = link;
    Popup(Stravik2Frame::ID_MENUITEM_SETTING);
    Popup(Stravik2Frame::ID_MENUITEM_DELETE);
  }
  EXPECT_EQ(project().wells.size(), 2u);
}

// wellTopRootItem is a folder. The link set to 3 beforehand must still read 3 after the
// right-click.
TEST_F(PopupInUseTest, ARightClickOnAFolderShowsNoMenuAndKeepsTheLink) {
  frame->popupLink = 3;
  wxTreeEvent event(wxEVT_TREE_ITEM_RIGHT_CLICK, frame->dataTree, project().wellTopRootItem);
  frame->dataTree->ProcessWindowEvent(event);
  EXPECT_EQ(frame->popupLink, 3);
}

// The Completion Editor and the Cross Section page write why they hold the
// data to the program log as they are asked: a refused delete asks them
// once, so each line stands there once.
TEST_F(PopupInUseTest, ARefusedDeleteAsksThePagesOnce) {
  // Each case chooses data on a page, tries to delete it and expects this refusal box. The program
  // log must then hold exactly these lines, in this order. In the log case the refusal text itself
  // is also expected in the log.
  const struct {
    const char* what;
    std::function<void(Stravik2Frame*)> select;
    std::function<void(Stravik2Frame*, Project&)> remove;
    const char* refusal;
    std::vector<std::string> logged;
  } cases[] = {
      {"well",
       [](Stravik2Frame* f) { f->compEditor->SetSelection(0, 0); },
       [](Stravik2Frame* f, Project& p) { f->DeleteWell(p.wells[0].GetID()); },
       "Could not delete selected data. Data is being used on the Completion Editor page.",
       {"Well W1 is used in completion editor"}},
      {"log",
       [](Stravik2Frame* f) {
         f->crossSection->LoadState({SectionItem(0, 1, 0)}, 1000, -1, {}, 0);
       },
       [](Stravik2Frame* f, Project& p) { f->DeleteLog(p.wells[0].logs[1].GetID()); },
       "Could not delete selected data.  RES is being used on the Cross Section page.",
       {"Log RES is being used in cross section window.",
        "Could not delete selected data.  RES is being used on the Cross Section page."}},
      {"template",
       [](Stravik2Frame* f) {
         f->crossSection->LoadState({SectionItem(1, 0, 1)}, 1000, -1, {}, 0);
       },
       [](Stravik2Frame* f, Project& p) { f->DeleteTemplate(p.templates[1].GetID()); },
       "Could not delete selected data. Data is being used on the Cross Section page.",
       {"Template T2 is being used in cross section window."}},
      {"zone",
       [](Stravik2Frame* f) { f->crossSection->LoadState({}, 1002, 0, {}, 0); },
       [](Stravik2Frame* f, Project& p) { f->DeleteZone(p.zones[0].GetID()); },
       "Could not delete selected data. Data is being used on the Cross Section page.",
       {"Zone Z1 is being used as flattening in cross section window."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frame->compEditor->Reset();
    frame->crossSection->LoadState({}, 1000, -1, {}, 0);
    c.select(frame);
    // The log is cleared after the choice is made, so only lines written during the refused delete
    // are compared.
    testsupport::ClearProgramLog();
    wxTEST_DIALOG(c.remove(frame, project()), testsupport::ExpectBox(c.refusal));
    // Comparing the whole vector means a line written twice fails the test, which is how "asked
    // once" is checked.
    EXPECT_EQ(testsupport::ProgramLogMessages(), c.logged);
  }
  // Nothing was deleted.
  EXPECT_EQ(project().wells.size(), 2u);
  // The counts after the loop show that none of the four refused deletes removed anything.
  EXPECT_EQ(W(0).logs.size(), 2u);
  EXPECT_EQ(project().templates.size(), 2u);
  EXPECT_EQ(project().zones.size(), 1u);
}
