// The project commands of the main window: Open, Save, Save As and Close with
// their questions and file dialogs, and what a saved project gives back.
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ExpectFile.h"
#include "ExpectMessage.h"
#include "FrameFixture.h"
#include "RibbonSupport.h"
#include "SampleProject.h"
#include "TestSupport.h"
#include "TreeSupport.h"
#include "ZipDirectory.h"
#include "ZipSupport.h"
#include "function.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlTemplateEditor.h"
#include "pnlZoneEditor.h"

namespace {

using testsupport::ReadBytes;
using testsupport::Utf8;
using testsupport::WriteBytes;

// A file in the test's own working folder.
wxString Here(const wxString& name) { return wxGetCwd() + "/" + name; }

// Sends a ribbon click to the window as the button bar reports it.
void Click(Stravik2Frame* frame, long buttonId) {
  EXPECT_TRUE(testsupport::ClickRibbonButton(frame, frame->ribbon, buttonId));
}

const auto Children = testsupport::ChildTexts<std::string>;

using Names = std::vector<std::string>;

// The template as its file holds it, for a byte-for-byte comparison.
std::string TemplateBytes(const Template& plotTemplate, const wxString& file) {
  plotTemplate.Save(file);
  return ReadBytes(file);
}

}  // namespace

namespace {

// The save question: Yes and No, no Cancel.
testsupport::ExpectBox ExpectSaveQuestion(int answer) {
  return testsupport::ExpectBox("Do you want to save the project?")
      .With(wxYES_NO)
      .Without(wxCANCEL)
      .Answer(answer == wxYES ? wxID_YES : wxID_NO);
}

// A notice with an OK button; its text is compared from the start.
testsupport::ExpectBox NoticeStarting(const std::string& textStart, const wxString& caption) {
  return testsupport::ExpectBox(wxString::FromUTF8(textStart), testsupport::ExpectBox::Match::Start)
      .Caption(caption)
      .With(wxOK);
}

// The one message of an open that failed: the file, then why.
testsupport::ExpectBox OpenRefused(
    const wxString& path, const std::string& reason,
    testsupport::ExpectBox::Match match = testsupport::ExpectBox::Match::Whole) {
  return testsupport::ExpectBox("Unable to open the project\n" + path + "\n(" +
                                    wxString::FromUTF8(reason) +
                                    (match == testsupport::ExpectBox::Match::Whole ? ")" : ""),
                                match)
      .Caption("Message")
      .With(wxOK);
}

// The project file dialogs: "Open File" or "Save File" with the one filter.
testsupport::ExpectFile ExpectProjectFile(const wxString& title, const wxString& path,
                                          int result = wxID_OK) {
  const testsupport::ExpectFile file =
      testsupport::ExpectFile(title, path, result).Filter("Stravik++ Project|*.pro++");
  return title == "Save File" ? file.With(wxFD_SAVE | wxFD_OVERWRITE_PROMPT) : file.With(wxFD_OPEN);
}

}  // namespace

class LifecycleTest : public FrameTest {
 protected:
  // The kit's sample project entered the way the commands enter objects,
  // over the window's own tool database, and the pages restored from its
  // state as an open restores them.
  void BuildSampleProject(Stravik2Frame* target) {
    Project base;
    base.tools = target->project.tools;
    const Project sample = testsupport::SampleProject(base);
    for (const Well& well : sample.wells) {
      Well bare = well;
      bare.logs.clear();
      bare.packages.clear();
      target->AddWell(bare);
    }
    for (const Well& well : sample.wells) {
      for (const LasLog& log : well.logs) target->AddLog(well.GetID(), log, well.GetName());
      for (const CompPackage& package : well.packages) target->AddPackage(well.GetID(), package);
    }
    for (const Template& plotTemplate : sample.templates) target->AddTemplate(plotTemplate);
    for (const Zone& zone : sample.zones) target->AddZone(zone);

    Project& project = target->project;
    testsupport::SetSamplePageState(project);
    // A template without tracks would make the restored plots complain:
    // every plot shows "Standard", and the second cross-section plot the
    // second log of North 1.
    project.logPlot.templateIndex = 0;
    project.crossSectionItems[1].wellIndex = 0;
    project.crossSectionItems[1].lasIndex = 1;
    project.crossSectionItems[1].templateIndex = 0;
    project.crossSectionGlobalTemplate = 0;
    target->RestorePageStates();
  }

  // Saves the current project at path through Save As.
  void SaveAs(const wxString& path) {
    wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVEAS),
                  ExpectProjectFile("Save File", path));
  }

  void ExpectEmptyWithoutPath(Stravik2Frame* target) {
    EXPECT_TRUE(target->IsProjectEmpty());
    EXPECT_EQ(Utf8(target->project.GetPath()), "");
    EXPECT_TRUE(target->project.treeLinks.empty());
    EXPECT_FALSE(target->loading);
    const wxTreeItemId root = target->dataTree->GetRootItem();
    EXPECT_EQ(Children(target->dataTree, root), (Names{"Well", "WellTop", "Template"}));
    EXPECT_EQ(target->dataTree->GetCount(), 4u);
  }

  // Everything a refused open must leave as it was, as one text: the objects
  // with their ids, the tool database, the links and the tree, the path, the
  // saved page state and what every page shows in its lists, tables and
  // fields.
  static std::string Snapshot(Stravik2Frame* target) {
    std::ostringstream out;
    auto text = [](const wxString& value) { return std::string(value.utf8_str()); };
    Project& project = target->project;
    out << "path " << text(project.path) << " loading " << target->loading << " popup "
        << target->popupLink << "\n";
    for (const Well& well : project.wells) {
      out << "well " << well.id << " " << text(well.name) << " " << well.x << " " << well.y << "\n";
      for (const LasLog& log : well.logs) {
        out << " log " << log.id << " " << text(log.name);
        for (const LasCurve& curve : log.curves)
          out << " " << text(curve.mnemonic) << "/" << curve.samples.size();
        out << "\n";
      }
      for (const CompPackage& package : well.packages) {
        out << " package " << package.id << " " << text(package.name) << "\n";
        for (const CompItem& item : package.items)
          out << "  item " << item.id << " " << text(item.name) << " tool " << item.toolId << " "
              << item.top << " " << item.bottom << "\n";
      }
    }
    for (const Zone& zone : project.zones) {
      out << "zone " << zone.id << " " << text(zone.name);
      for (const ZoneDepth& depth : zone.depths) out << " " << depth.wellId << "@" << depth.depth;
      out << "\n";
    }
    for (const Template& plotTemplate : project.templates)
      out << "template " << plotTemplate.id << " " << text(plotTemplate.name) << "\n";
    for (const Tool& tool : project.tools)
      out << "tool " << tool.id << " " << text(tool.name) << " " << tool.pictureIndex << "\n";
    for (int id : project.toolPictureIds) out << "picture " << id << "\n";
    for (const TreeLink& link : project.treeLinks)
      out << "link " << link.item.GetID() << " " << static_cast<int>(link.kind) << " "
          << link.objectId << "\n";

    wxTreeCtrl* tree = target->dataTree;
    std::function<void(const wxTreeItemId&, int)> treeBelow = [&](const wxTreeItemId& item,
                                                                  int depth) {
      out << std::string(depth, ' ') << "tree " << item.GetID() << " "
          << text(tree->GetItemText(item)) << "\n";
      wxTreeItemIdValue cookie;
      for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
           child = tree->GetNextChild(item, cookie))
        treeBelow(child, depth + 1);
    };
    treeBelow(tree->GetRootItem(), 0);

    // The saved page state as a save would store it.
    target->StorePageStates();
    out << "editors " << project.logEditorWell << " " << project.logEditorLas << " "
        << project.compEditorWell << " " << project.compEditorPackage << " "
        << project.templateEditorTemplate << "\n";
    for (const PlotSetting& plot : project.crossSectionItems)
      out << "section " << text(plot.name) << " " << plot.wellIndex << " " << plot.lasIndex << "\n";
    out << "log plot " << project.logPlot.wellIndex << " " << project.logPlot.lasIndex << " "
        << project.logPlot.top << " " << project.logPlot.bottom << "\n";
    out << "pages " << target->logEditor->GetWellId() << " " << target->logEditor->GetLogId() << " "
        << target->logPlot->GetWellId() << " " << target->logPlot->GetLasId() << " "
        << target->templateEditor->GetTemplateId() << "\n";

    // What the pages show.
    std::function<void(wxWindow*)> shown = [&](wxWindow* window) {
      const std::string name = text(window->GetName());
      if (auto* grid = dynamic_cast<wxGrid*>(window)) {
        out << "grid " << name << " " << grid->GetNumberRows() << "x" << grid->GetNumberCols();
        for (int row = 0; row < grid->GetNumberRows(); ++row)
          for (int col = 0; col < grid->GetNumberCols(); ++col)
            out << " " << text(grid->GetCellValue(row, col));
        out << "\n";
        return;
      }
      if (auto* list = dynamic_cast<wxItemContainer*>(window)) {
        out << "list " << name << " " << list->GetSelection();
        for (const wxString& entry : list->GetStrings()) out << " " << text(entry);
        if (auto* ticks = dynamic_cast<wxCheckListBox*>(window))
          for (unsigned i = 0; i < ticks->GetCount(); ++i) out << " " << ticks->IsChecked(i);
        out << "\n";
      } else if (auto* field = dynamic_cast<wxTextCtrl*>(window)) {
        out << "field " << name << " " << text(field->GetValue()) << "\n";
      } else if (auto* box = dynamic_cast<wxCheckBox*>(window)) {
        out << "box " << name << " " << box->GetValue() << "\n";
      }
      for (wxWindow* child : window->GetChildren()) shown(child);
    };
    for (wxWindow* page :
         std::vector<wxWindow*>{target->logEditor, target->zoneEditor, target->compEditor,
                                target->templateEditor, target->logPlot, target->crossSection})
      shown(page);
    return out.str();
  }

  // Ids of every object of the project.
  static std::set<int> AllIds(const Project& project) {
    std::set<int> ids;
    for (const Well& well : project.wells) {
      ids.insert(well.id);
      for (const LasLog& log : well.logs) ids.insert(log.id);
      for (const CompPackage& package : well.packages) ids.insert(package.id);
    }
    for (const Template& plotTemplate : project.templates) ids.insert(plotTemplate.id);
    for (const Zone& zone : project.zones) ids.insert(zone.id);
    return ids;
  }
};

TEST_F(LifecycleTest, SaveAsThenOpenInAFreshWindowGivesTheProjectBack) {
  BuildSampleProject(frame);
  const Project& saved = frame->project;
  // The chosen name lacks the extension: it is added.
  SaveAs(Here("field"));
  const wxString archive = Here("field.pro++");
  ASSERT_TRUE(wxFileExists(archive));
  EXPECT_FALSE(wxFileExists(Here("field")));
  EXPECT_EQ(Utf8(saved.GetPath()), Utf8(archive));

  auto* opened = new Stravik2Frame(nullptr);
  // An empty project is neither asked about nor closed.
  wxTEST_DIALOG(Click(opened, Stravik2Frame::ID_RIBBON_OPEN),
                ExpectProjectFile("Open File", archive));
  const Project& project = opened->project;
  EXPECT_EQ(Utf8(project.GetPath()), Utf8(archive));
  EXPECT_FALSE(opened->loading);

  ASSERT_EQ(project.wells.size(), 2u);
  for (size_t w = 0; w < 2; ++w) {
    const Well& before = saved.wells[w];
    const Well& after = project.wells[w];
    EXPECT_EQ(Utf8(after.name), Utf8(before.name));
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    ASSERT_EQ(after.logs.size(), before.logs.size());
    for (size_t l = 0; l < before.logs.size(); ++l) {
      EXPECT_EQ(Utf8(after.logs[l].name), Utf8(before.logs[l].name));
      ASSERT_EQ(after.logs[l].curves.size(), before.logs[l].curves.size());
      for (size_t c = 0; c < before.logs[l].curves.size(); ++c) {
        EXPECT_EQ(Utf8(after.logs[l].curves[c].mnemonic), Utf8(before.logs[l].curves[c].mnemonic));
        EXPECT_EQ(after.logs[l].curves[c].samples, before.logs[l].curves[c].samples);
      }
    }
    ASSERT_EQ(after.packages.size(), before.packages.size());
    for (size_t p = 0; p < before.packages.size(); ++p) {
      const CompPackage& package = after.packages[p];
      EXPECT_EQ(Utf8(package.name), Utf8(before.packages[p].name));
      EXPECT_EQ(Utf8(package.date.FormatISODate()), "2013-05-21");
      ASSERT_EQ(package.items.size(), 1u);
      EXPECT_EQ(Utf8(package.items[0].name), "Surface casing");
      EXPECT_EQ(Utf8(package.items[0].tool.name), Utf8(saved.tools.at(0).name));
      EXPECT_EQ(package.items[0].bottom, 1500.5);
    }
  }

  ASSERT_EQ(project.templates.size(), 2u);
  for (size_t t = 0; t < 2; ++t) {
    EXPECT_EQ(Utf8(project.templates[t].name), Utf8(saved.templates[t].name));
    EXPECT_EQ(TemplateBytes(project.templates[t], Here("after.template")),
              TemplateBytes(saved.templates[t], Here("before.template")));
  }

  ASSERT_EQ(project.zones.size(), 2u);
  const Zone& topA = project.zones[0];
  EXPECT_EQ(Utf8(topA.name), "Top A");
  EXPECT_EQ(topA.GetLineWidth(), 4);
  EXPECT_EQ(topA.GetLineStyle(), 3);
  EXPECT_EQ(Utf8(topA.GetColour()), "rgb(12, 34, 56)");
  ASSERT_EQ(topA.depths.size(), 2u);
  EXPECT_EQ(topA.depths[0].wellId, project.wells[0].id);
  EXPECT_EQ(topA.depths[0].depth, 1520.5);
  EXPECT_EQ(topA.depths[1].wellId, project.wells[1].id);
  EXPECT_EQ(topA.depths[1].depth, 1610.25);
  const Zone& baseB = project.zones[1];
  EXPECT_EQ(Utf8(baseB.name), "Base B");
  EXPECT_EQ(Utf8(baseB.GetColour()), "rgb(1,2,3)");
  for (const ZoneDepth& depth : baseB.depths) EXPECT_EQ(depth.depth, -999.25);

  // Every object is new: no id of the saving window comes back.
  const std::set<int> oldIds = AllIds(saved);
  const std::set<int> newIds = AllIds(project);
  EXPECT_EQ(newIds.size(), oldIds.size());
  for (int id : newIds) EXPECT_EQ(oldIds.count(id), 0u) << id;

  // The tree shows every object, and each link names its item's object.
  wxTreeCtrl* tree = opened->dataTree;
  EXPECT_EQ(Children(tree, project.wellRootItem), (Names{"North 1", "South 2"}));
  EXPECT_EQ(Children(tree, project.wells[0].logFolderItem), (Names{"Main run", "Repeat pass"}));
  EXPECT_EQ(Children(tree, project.wells[0].packageFolderItem), (Names{"Completion A"}));
  EXPECT_EQ(Children(tree, project.wells[1].logFolderItem), Names{});
  EXPECT_EQ(Children(tree, project.wellTopRootItem), (Names{"Top A", "Base B"}));
  EXPECT_EQ(Children(tree, project.templateRootItem), (Names{"Standard", "Blank"}));
  std::multiset<std::pair<TreeKind, int>> linked;
  for (const TreeLink& link : project.treeLinks) linked.insert({link.kind, link.objectId});
  std::multiset<std::pair<TreeKind, int>> expected;
  for (const Well& well : project.wells) {
    expected.insert({TreeKind::Well, well.id});
    for (const LasLog& log : well.logs) expected.insert({TreeKind::Log, log.id});
    for (const CompPackage& package : well.packages)
      expected.insert({TreeKind::Package, package.id});
  }
  for (const Zone& zone : project.zones) expected.insert({TreeKind::Zone, zone.id});
  for (const Template& plotTemplate : project.templates)
    expected.insert({TreeKind::Template, plotTemplate.id});
  EXPECT_EQ(linked, expected);

  // The page state comes back, the pages show what it names, and a save
  // would store it again.
  opened->StorePageStates();
  EXPECT_EQ(project.logEditorWell, 0);
  EXPECT_EQ(project.logEditorLas, 1);
  EXPECT_EQ(project.compEditorWell, 0);
  EXPECT_EQ(project.compEditorPackage, 0);
  EXPECT_EQ(project.templateEditorTemplate, 1);
  EXPECT_EQ(project.logPlot.wellIndex, 0);
  EXPECT_EQ(project.logPlot.lasIndex, 1);
  EXPECT_EQ(project.logPlot.packageIndex, 0);
  EXPECT_EQ(project.logPlot.templateIndex, 0);
  EXPECT_TRUE(project.logPlot.useCustomDepth);
  EXPECT_EQ(project.logPlot.top, 1490.125);
  EXPECT_EQ(project.logPlot.bottom, 1620);
  EXPECT_EQ(project.logPlotShownZones, (std::vector<bool>{true, false}));
  ASSERT_EQ(project.crossSectionItems.size(), 2u);
  EXPECT_EQ(Utf8(project.crossSectionItems[0].name), "First");
  EXPECT_EQ(project.crossSectionItems[0].packageIndex, 0);
  EXPECT_EQ(project.crossSectionItems[0].bottom, 1700.5);
  EXPECT_EQ(Utf8(project.crossSectionItems[1].name), "Second");
  EXPECT_EQ(project.crossSectionItems[1].lasIndex, 1);
  EXPECT_EQ(project.crossSectionItems[1].packageIndex, -1);
  EXPECT_EQ(project.crossSectionShownZones, (std::vector<bool>{false, true}));
  EXPECT_EQ(project.crossSectionFlattening, 1002);
  EXPECT_EQ(project.crossSectionFlatDepth, 1555.5);
  EXPECT_EQ(project.crossSectionFlatZone, 1);
  EXPECT_TRUE(project.crossSectionUseGlobalTemplate);
  EXPECT_EQ(project.crossSectionGlobalTemplate, 0);
  EXPECT_TRUE(project.crossSectionUseGlobalDepth);
  EXPECT_EQ(project.crossSectionGlobalTop, 1450.5);
  EXPECT_EQ(project.crossSectionGlobalBottom, 1750);
  EXPECT_EQ(opened->logEditor->GetWellId(), project.wells[0].id);
  EXPECT_EQ(opened->logEditor->GetLogId(), project.wells[0].logs[1].id);
  EXPECT_EQ(opened->logPlot->GetWellId(), project.wells[0].id);
  EXPECT_EQ(opened->logPlot->GetLasId(), project.wells[0].logs[1].id);
  EXPECT_EQ(opened->templateEditor->GetTemplateId(), project.templates[1].id);
  // The cross section is drawn once while restored, then refreshes as before.
  EXPECT_TRUE(opened->crossSection->GetAutoRefresh());

  opened->Destroy();
  wxTheApp->ProcessIdle();
}

TEST_F(LifecycleTest, SaveWithoutAFileAsksForOneAndCancellingWritesNothing) {
  BuildSampleProject(frame);
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVE),
                ExpectProjectFile("Save File", Here("never"), wxID_CANCEL));
  EXPECT_EQ(Utf8(frame->project.GetPath()), "");
  EXPECT_FALSE(wxFileExists(Here("never.pro++")));

  // A name that has the extension keeps it as it is.
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVE),
                ExpectProjectFile("Save File", Here("Field.PRO++")));
  EXPECT_EQ(Utf8(frame->project.GetPath()), Utf8(Here("Field.PRO++")));
  EXPECT_TRUE(wxFileExists(Here("Field.PRO++")));

  // Once the project has its file, Save asks nothing and keeps one backup.
  Click(frame, Stravik2Frame::ID_RIBBON_SAVE);
  EXPECT_TRUE(wxFileExists(Here("Field.PRO++.bak")));
  EXPECT_FALSE(wxFileExists(Here("Field.PRO++.tmp")));
}

TEST_F(LifecycleTest, FailedSaveReportsAndKeepsThePreviousArchiveAndTheProject) {
  BuildSampleProject(frame);
  const wxString archive = Here("kept.pro++");
  WriteBytes(archive, "the previous archive");
  WriteBytes(archive + ".bak", "the archive before that");
  // The new archive cannot be written where it is built.
  ASSERT_TRUE(wxMkdir(archive + ".tmp"));
  frame->project.path = archive;

  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVE),
                NoticeStarting("Unable to save the project", "Stravik++"));
  EXPECT_EQ(ReadBytes(archive), "the previous archive");
  EXPECT_EQ(ReadBytes(archive + ".bak"), "the archive before that");
  EXPECT_FALSE(IsClosing());
  EXPECT_EQ(frame->project.wells.size(), 2u);
  EXPECT_EQ(Utf8(frame->project.GetPath()), Utf8(archive));

  // Saving again after a failure still never costs the last good copy.
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVE),
                NoticeStarting("Unable to save the project", "Stravik++"));
  EXPECT_EQ(ReadBytes(archive), "the previous archive");
  EXPECT_EQ(ReadBytes(archive + ".bak"), "the archive before that");
}

TEST_F(LifecycleTest, FailedSaveAsReportsAndLeavesThePathAsItWas) {
  BuildSampleProject(frame);
  SaveAs(Here("first.pro++"));
  const std::string firstBytes = ReadBytes(Here("first.pro++"));
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVEAS),
                ExpectProjectFile("Save File", Here("missing/second.pro++")),
                NoticeStarting("Unable to save the project", "Stravik++"));
  EXPECT_FALSE(wxDirExists(Here("missing")));
  EXPECT_EQ(Utf8(frame->project.GetPath()), Utf8(Here("first.pro++")));
  EXPECT_EQ(ReadBytes(Here("first.pro++")), firstBytes);
  EXPECT_EQ(frame->project.wells.size(), 2u);
}

TEST_F(LifecycleTest, SaveAsAsksBeforeReplacingTheFileNamedWithTheAddedExtension) {
  BuildSampleProject(frame);
  const wxString archive = Here("kept.pro++");
  ASSERT_TRUE(wxFile().Create(archive));
  // Typed without the extension: the dialog could not know the file exists.
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVEAS),
                ExpectProjectFile("Save File", Here("kept")), wxExpectModal<wxMessageDialog>(wxNO));
  EXPECT_EQ(ReadBytes(archive), "");
  EXPECT_EQ(Utf8(frame->project.GetPath()), "");

  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVEAS),
                ExpectProjectFile("Save File", Here("kept")),
                wxExpectModal<wxMessageDialog>(wxYES));
  EXPECT_NE(ReadBytes(archive), "");
  EXPECT_EQ(Utf8(frame->project.GetPath()), Utf8(archive));
}

TEST_F(LifecycleTest, OpenAsksToSaveAndReplacesTheProject) {
  BuildSampleProject(frame);
  SaveAs(Here("sample.pro++"));
  // A second project, with its own file, is open when Open is pressed.
  frame->CloseProject();
  frame->AddWell(Well("Lonely"));
  SaveAs(Here("lonely.pro++"));
  const std::string lonelyBefore = ReadBytes(Here("lonely.pro++"));

  std::set<int> toolIdsBefore;
  for (const Tool& tool : frame->project.tools) toolIdsBefore.insert(tool.id);

  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_OPEN), ExpectSaveQuestion(wxYES),
                ExpectProjectFile("Open File", Here("sample.pro++")));
  // Yes saved the project before it was closed.
  EXPECT_TRUE(wxFileExists(Here("lonely.pro++.bak")));
  EXPECT_EQ(ReadBytes(Here("lonely.pro++.bak")), lonelyBefore);
  const Project& project = frame->project;
  ASSERT_EQ(project.wells.size(), 2u);
  EXPECT_EQ(Utf8(project.wells[0].name), "North 1");
  EXPECT_EQ(project.wells[0].logs.size(), 2u);
  EXPECT_EQ(project.zones.size(), 2u);
  EXPECT_EQ(Utf8(project.GetPath()), Utf8(Here("sample.pro++")));
  EXPECT_EQ(Children(frame->dataTree, project.wellRootItem), (Names{"North 1", "South 2"}));
  // Only the opened project's objects are linked.
  EXPECT_EQ(project.treeLinks.size(), AllIds(project).size());
  EXPECT_FALSE(frame->loading);

  // The close read the tool database again, and the packages were read
  // against that very database: every item names a tool the project has.
  ASSERT_FALSE(project.tools.empty());
  for (const Tool& tool : project.tools) EXPECT_EQ(toolIdsBefore.count(tool.id), 0u);
  size_t items = 0;
  for (const Well& well : project.wells)
    for (const CompPackage& package : well.packages)
      for (const CompItem& item : package.items) {
        ++items;
        bool named = false;
        for (const Tool& tool : project.tools) named = named || tool.id == item.toolId;
        EXPECT_TRUE(named) << Utf8(item.name) << " " << item.toolId;
        EXPECT_EQ(item.tool.id, item.toolId);
      }
  EXPECT_GT(items, 0u);
}

TEST_F(LifecycleTest, CancellingOpenLeavesTheProjectOpen) {
  BuildSampleProject(frame);
  const size_t links = frame->project.treeLinks.size();
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_OPEN), ExpectSaveQuestion(wxNO),
                ExpectProjectFile("Open File", Here("any.pro++"), wxID_CANCEL));
  EXPECT_EQ(frame->project.wells.size(), 2u);
  EXPECT_EQ(frame->project.templates.size(), 2u);
  EXPECT_EQ(frame->project.treeLinks.size(), links);
  EXPECT_EQ(Children(frame->dataTree, frame->project.wellRootItem), (Names{"North 1", "South 2"}));
}

// Yes on a project that cannot be saved stops the command: nothing is closed
// and, for Open, no file is asked for.
struct StoppedCase {
  const char* name;
  long button;
  bool failingFile;  // else the project has no file and Save As is cancelled
};

class LifecycleStoppedTest : public LifecycleTest,
                             public ::testing::WithParamInterface<StoppedCase> {};

TEST_P(LifecycleStoppedTest, AnUnsavedProjectStaysOpen) {
  const StoppedCase& c = GetParam();
  BuildSampleProject(frame);
  if (c.failingFile) {
    frame->project.path = Here("missing/project.pro++");
    wxTEST_DIALOG(Click(frame, c.button), ExpectSaveQuestion(wxYES),
                  NoticeStarting("Unable to save the project", "Stravik++"));
  } else {
    wxTEST_DIALOG(Click(frame, c.button), ExpectSaveQuestion(wxYES),
                  ExpectProjectFile("Save File", Here("x.pro++"), wxID_CANCEL));
  }
  EXPECT_EQ(frame->project.wells.size(), 2u);
  EXPECT_EQ(frame->project.zones.size(), 2u);
  EXPECT_EQ(frame->project.templates.size(), 2u);
  EXPECT_EQ(frame->project.logEditorLas, 1);
  EXPECT_EQ(Children(frame->dataTree, frame->project.templateRootItem),
            (Names{"Standard", "Blank"}));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LifecycleStoppedTest,
    ::testing::Values(StoppedCase{"CloseSaveFails", Stravik2Frame::ID_RIBBON_CLOSE, true},
                      StoppedCase{"CloseSaveAsCancelled", Stravik2Frame::ID_RIBBON_CLOSE, false},
                      StoppedCase{"OpenSaveFails", Stravik2Frame::ID_RIBBON_OPEN, true},
                      StoppedCase{"OpenSaveAsCancelled", Stravik2Frame::ID_RIBBON_OPEN, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, CloseAsksAndResetsEverything) {
  BuildSampleProject(frame);
  SaveAs(Here("closing.pro++"));
  frame->project.tools.clear();
  frame->popupLink = 3;
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_CLOSE), ExpectSaveQuestion(wxNO));
  ExpectEmptyWithoutPath(frame);
  EXPECT_EQ(frame->popupLink, -1);
  // The tool database is read again.
  EXPECT_FALSE(frame->project.tools.empty());
  EXPECT_EQ(frame->logEditor->GetWellId(), -1);
  EXPECT_EQ(frame->logPlot->GetWellId(), -1);
  EXPECT_FALSE(IsClosing());
}

TEST_F(LifecycleTest, CloseWithYesSavesFirst) {
  BuildSampleProject(frame);
  frame->project.path = Here("yes.pro++");
  std::vector<std::string> wells, logs;
  for (const Well& well : frame->project.wells) {
    wells.push_back(Utf8(well.name));
    for (const auto& log : well.logs) logs.push_back(Utf8(log.name));
  }
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_CLOSE), ExpectSaveQuestion(wxYES));
  ExpectEmptyWithoutPath(frame);
  // What was saved is the project as it stood.
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_OPEN),
                ExpectProjectFile("Open File", Here("yes.pro++")));
  std::vector<std::string> savedWells, savedLogs;
  for (const Well& well : frame->project.wells) {
    savedWells.push_back(Utf8(well.name));
    for (const auto& log : well.logs) savedLogs.push_back(Utf8(log.name));
  }
  EXPECT_EQ(savedWells, wells);
  EXPECT_EQ(savedLogs, logs);
  EXPECT_EQ(frame->project.zones.size(), 2u);
  EXPECT_EQ(frame->project.templates.size(), 2u);
}

TEST_F(LifecycleTest, CloseOnAnEmptyProjectAsksNothingAndClearsThePath) {
  frame->project.path = Here("old.pro++");
  Click(frame, Stravik2Frame::ID_RIBBON_CLOSE);
  ExpectEmptyWithoutPath(frame);
}

// The tool database is read at start-up and at every close. Start-up decodes
// each picture once; a close decodes only the picture files that changed and
// sees every change of ./ToolDB/.
TEST(ToolDBReadingTest, StartUpDecodesEachPictureOnceAndCloseOnlyWhatChanged) {
  // Pictures no earlier read of this run has seen.
  const auto writePicture = [](int number, int shade) {
    wxImage picture(4, 6);
    picture.SetRGB(wxRect(0, 0, 4, 6), shade & 0xFF, (shade >> 8) & 0xFF, 77);
    ASSERT_TRUE(picture.SaveFile(wxString::Format("ToolDB/%d.png", number), wxBITMAP_TYPE_PNG));
  };
  const int seed = NewID();
  std::string list;
  for (int i = 0; i < 5; ++i) {
    writePicture(i, seed + i);
    list += "./ToolDB/" + std::to_string(i) + ".png\n";
  }
  WriteBytes("ToolDB/image.list", list + "\r\n");
  WriteBytes("ToolDB/db.tdb",
             "#ID ;NAME ;BITMAP ;CENTER ;OD ;ID ;ZORDER\n0;Casing;3;TRUE;7;6;0\n\r\n");

  const size_t before = Project::ToolPicturesDecoded();
  auto* frame = new Stravik2Frame(nullptr);
  EXPECT_EQ(Project::ToolPicturesDecoded() - before, 5u);
  ASSERT_EQ(frame->project.toolPictures.size(), 5u);
  const wxImage third = frame->project.toolPictures[3];

  Click(frame, Stravik2Frame::ID_RIBBON_CLOSE);
  EXPECT_EQ(Project::ToolPicturesDecoded() - before, 5u);
  EXPECT_TRUE(frame->project.toolPictures[3].IsSameAs(third));

  writePicture(3, seed + 100);
  WriteBytes("ToolDB/db.tdb",
             "#ID ;NAME ;BITMAP ;CENTER ;OD ;ID ;ZORDER\n0;Liner;3;TRUE;7;6;0\n\r\n");
  Click(frame, Stravik2Frame::ID_RIBBON_CLOSE);
  EXPECT_EQ(Project::ToolPicturesDecoded() - before, 6u);
  ASSERT_EQ(frame->project.tools.size(), 1u);
  EXPECT_EQ(frame->project.tools[0].name, "Liner");
  EXPECT_EQ(frame->project.tools[0].picture.GetRed(0, 0), (seed + 100) & 0xFF);
  frame->Destroy();
  wxTheApp->ProcessIdle();
}

// What a file that is no sound archive does to the open.
struct DamagedCase {
  const char* name;
  // Turns the bytes of a sound archive into the file to open; "" for none.
  std::string (*damage)(const std::string& sound);
  // What the message says is wrong.
  const char* reason;
};

class LifecycleDamagedTest : public LifecycleTest,
                             public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(LifecycleDamagedTest, SaysItAndKeepsTheLoadedProject) {
  const DamagedCase& c = GetParam();
  BuildSampleProject(frame);
  SaveAs(Here("sound.pro++"));
  const std::string damaged = c.damage(ReadBytes(Here("sound.pro++")));
  const wxString target = Here("damaged.pro++");
  if (!damaged.empty()) WriteBytes(target, damaged);
  const std::string before = Snapshot(frame);

  // One message, naming the file and what is wrong with it.
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_OPEN), ExpectSaveQuestion(wxNO),
                ExpectProjectFile("Open File", target), OpenRefused(target, c.reason));
  EXPECT_EQ(Snapshot(frame), before);
  if (!damaged.empty()) {
    EXPECT_EQ(ReadBytes(target), damaged);
  }

  // A later Save writes the kept project to its own file, not over the
  // damaged one.
  Click(frame, Stravik2Frame::ID_RIBBON_SAVE);
  EXPECT_TRUE(wxFileExists(Here("sound.pro++.bak")));
  EXPECT_EQ(wxFileExists(target), !damaged.empty());
  if (!damaged.empty()) {
    EXPECT_EQ(ReadBytes(target), damaged);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LifecycleDamagedTest,
    ::testing::Values(
        DamagedCase{"NotAZip",
                    [](const std::string&) { return std::string("plain text, no archive"); },
                    "it is no zip archive, or one cut short: it has no central directory"},
        DamagedCase{"Truncated",
                    [](const std::string& sound) { return sound.substr(0, sound.size() / 2); },
                    "it is no zip archive, or one cut short: it has no central directory"},
        DamagedCase{"Missing", [](const std::string&) { return std::string(); },
                    "the file does not exist"},
        // The directory alone names the well list otherwise: what would be
        // a file of no project, the well list missing, is damage.
        DamagedCase{"WellListRenamedInTheDirectoryAlone",
                    [](const std::string& sound) {
                      std::string bytes = sound;
                      const size_t at = bytes.find("Well/well.ini", bytes.find("PK\x01\x02"));
                      if (at != std::string::npos) bytes[at + 6] = 'a';
                      return bytes;
                    },
                    "the archive's entry 'Well/wall.ini' is damaged: its local header names "
                    "another file"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Writes the files every save writes that the tree below folder lacks,
// empty, for the wells its well list names by these ids.
void AddProjectFiles(const wxString& folder, const std::vector<std::string>& wellIds) {
  std::vector<std::pair<std::string, std::string>> files = {{"TEMPLATE/template.ini", "\r\n"},
                                                            {"ZONES/zones.zone", "#WELLTOPS\r\n"},
                                                            {"ZONES/zones.ini", "\r\n"},
                                                            {"setting.ini", "\r\n"}};
  for (const std::string& id : wellIds) {
    files.emplace_back("Well/" + id + "/asci.ini", "\r\n");
    files.emplace_back("Well/" + id + "/comp.ini", "\r\n");
  }
  for (const auto& [name, data] : files) {
    const wxString path = folder + "/" + wxString::FromUTF8(name.c_str());
    if (wxFileExists(path)) continue;
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0777, wxPATH_MKDIR_FULL);
    WriteBytes(path, data);
  }
}

}  // namespace

// A log that is no LAS file refuses the whole open, and the message names
// it by its well and log, not by the scratch folder it was read from.
TEST_F(LifecycleTest, ALogThatIsNoLasFileRefusesTheOpenNamingItsWellAndLog) {
  const wxString folder = Here("tree");
  ASSERT_TRUE(wxFileName::Mkdir(folder + "/Well/7/ASCI", 0777, wxPATH_MKDIR_FULL));
  WriteBytes(folder + "/Well/well.ini", "7|Wildcat|10|20\n\r\n");
  WriteBytes(folder + "/Well/7/asci.ini", "8|Broken run\n\r\n");
  WriteBytes(folder + "/Well/7/ASCI/8.las", "this is no log file\n");
  AddProjectFiles(folder, {"7"});
  const wxString archive = Here("odd.pro++");
  ASSERT_TRUE(testsupport::ZipFolder(archive, folder));

  wxTEST_DIALOG(frame->OpenProject(archive),
                OpenRefused(archive,
                            "the log 'Broken run' of the well 'Wildcat' (Well/7/ASCI/8.las) "
                            "cannot be read: Error! Missing log header section. Las File could "
                            "not be opened."));
  ExpectEmptyWithoutPath(frame);
}

// A project the program saved, one of its logs damaged: the open names the
// log and its well and adds nothing.
TEST_F(LifecycleTest, ADamagedLogOfASavedProjectRefusesTheOpenNamingIt) {
  BuildSampleProject(frame);
  SaveAs(Here("sound.pro++"));
  std::string bytes = ReadBytes(Here("sound.pro++"));
  ZipDirectory directory;
  ASSERT_TRUE(directory.Read(Here("sound.pro++")));
  std::string logEntry;
  for (const ZipDirectory::Entry& entry : directory.GetEntries())
    if (entry.name.find("/ASCI/") != std::string::npos && logEntry.empty()) {
      logEntry = entry.name;
      const size_t header = entry.localHeaderOffset;
      auto field = [&bytes, header](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(bytes[header + at])) +
               256 * static_cast<size_t>(static_cast<unsigned char>(bytes[header + at + 1]));
      };
      bytes[header + 30 + field(26) + field(28) + entry.compressedSize / 2] ^= 0x10;
    }
  const wxString target = Here("damaged.pro++");
  WriteBytes(target, bytes);

  const std::string before = Snapshot(frame);

  wxTEST_DIALOG(
      Click(frame, Stravik2Frame::ID_RIBBON_OPEN), ExpectSaveQuestion(wxNO),
      ExpectProjectFile("Open File", target),
      OpenRefused(target, "the log 'Main run' of the well 'North 1' (" + logEntry +
                              ") cannot be read: the archive's entry '" + logEntry +
                              "' is damaged: its data does not unpack to what the directory "
                              "states"));
  // Refused late, after other files were read: still nothing of it entered.
  EXPECT_EQ(Snapshot(frame), before);
}

// A package from a colleague's database: its items keep their tool names,
// none is drawn as another tool, and the user is told once which they are.
TEST_F(LifecycleTest, ItemsOfToolsTheDatabaseLacksAreNamedOnceAtOpenAndKeepTheirNames) {
  const wxString folder = Here("tree");
  ASSERT_TRUE(wxFileName::Mkdir(folder + "/Well/7/COMP", 0777, wxPATH_MKDIR_FULL));
  WriteBytes(folder + "/Well/well.ini", "7|Wildcat|10|20\n\r\n");
  WriteBytes(folder + "/Well/7/comp.ini", "9|Main|2020-03-01\n\r\n");
  const wxString known = frame->project.tools.at(0).name;
  WriteBytes(folder + "/Well/7/COMP/9.comp",
             "#COMPLETION\r\n#Wildcat\r\n#Main\r\n#Invalid\r\n"
             "Shoe\t,Casing 9 5/8\" N-80\t,0\t,2230\r\n" +
                 Utf8("Top\t," + known + " \t,10\t,20\r\n"));
  AddProjectFiles(folder, {"7"});
  const wxString archive = Here("colleague.pro++");
  ASSERT_TRUE(testsupport::ZipFolder(archive, folder));

  wxTEST_DIALOG(
      frame->OpenProject(archive),
      NoticeStarting("These completion items name a tool that is not in the tool "
                     "database. They keep their tool names and are not drawn until the "
                     "database has a tool of that name:\n"
                     "Shoe (tool \"Casing 9 5/8\" N-80\") in package Main of well Wildcat",
                     "Stravik++"));
  ASSERT_EQ(frame->project.wells.size(), 1u);
  const CompPackage& package = frame->project.wells[0].packages.at(0);
  ASSERT_EQ(package.items.size(), 2u);
  EXPECT_EQ(Utf8(package.items[0].tool.name), "Casing 9 5/8\" N-80");
  EXPECT_EQ(package.items[1].toolId, frame->project.tools[0].id);
  for (const Tool& tool : frame->project.tools) EXPECT_NE(package.items[0].toolId, tool.id);
  EXPECT_EQ(Utf8(package.date.Format("%Y-%m-%d")), "2020-03-01");

  // Saved and opened again, the item still names its own tool.
  frame->project.path = Here("again.pro++");
  ASSERT_TRUE(frame->SaveProject());
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_OPEN), ExpectSaveQuestion(wxNO),
                ExpectProjectFile("Open File", Here("again.pro++")),
                NoticeStarting("These completion items name a tool", "Stravik++"));
  EXPECT_EQ(Utf8(frame->project.wells.at(0).packages.at(0).items.at(0).tool.name),
            "Casing 9 5/8\" N-80");
}

namespace {

// What a project holds, without ids: wells with their logs and packages,
// zones with their depths by well and their styles, templates, and what the
// Zone Editor's table shows.
std::string Held(const Project& project, wxWindow* zoneEditor = nullptr) {
  std::ostringstream out;
  auto text = [](const wxString& value) { return std::string(value.utf8_str()); };
  for (const Well& well : project.wells) {
    out << "well " << text(well.name) << " " << well.x << " " << well.y << "\n";
    for (const LasLog& log : well.logs) {
      out << " log " << text(log.name);
      for (const LasCurve& curve : log.curves) {
        out << " " << text(curve.mnemonic);
        for (double sample : curve.samples) out << " " << sample;
      }
      out << "\n";
    }
    for (const CompPackage& package : well.packages) {
      out << " package " << text(package.name) << " " << text(package.date.FormatISODate()) << "\n";
      for (const CompItem& item : package.items)
        out << "  item " << text(item.name) << " " << text(item.tool.name) << " " << item.top << " "
            << item.bottom << "\n";
    }
  }
  for (const Zone& zone : project.zones) {
    out << "zone " << text(zone.name) << " " << zone.lineWidth << " " << zone.lineStyle << " "
        << text(zone.colour);
    for (const ZoneDepth& depth : zone.depths)
      out << " " << FindWellIndexById(project.wells, depth.wellId) << "@" << depth.depth;
    out << "\n";
  }
  for (const Template& plotTemplate : project.templates)
    out << "template " << text(plotTemplate.name) << "\n";
  std::function<void(wxWindow*)> grids = [&](wxWindow* window) {
    if (auto* grid = dynamic_cast<wxGrid*>(window)) {
      out << "grid " << grid->GetNumberRows() << "x" << grid->GetNumberCols();
      for (int row = 0; row < grid->GetNumberRows(); ++row)
        for (int col = 0; col < grid->GetNumberCols(); ++col)
          out << " " << text(grid->GetCellValue(row, col));
      out << "\n";
    }
    for (wxWindow* child : window->GetChildren()) grids(child);
  };
  if (zoneEditor) grids(zoneEditor);
  return out.str();
}

// The names of the archive's entries, in its order, that pass.
std::vector<wxString> EntriesOf(const wxString& archive,
                                const std::function<bool(const std::string&)>& pass) {
  ZipDirectory directory;
  EXPECT_TRUE(directory.Read(archive));
  std::vector<wxString> names;
  for (const ZipDirectory::Entry& entry : directory.GetEntries())
    if (pass(entry.name)) names.push_back(wxString::FromUTF8(entry.name.c_str()));
  return names;
}

// The notice after an open that left these entries out; lacks, when given,
// says which well came without what.
testsupport::ExpectBox NotOpenedNotice(const std::vector<wxString>& names,
                                       const std::string& lacks = std::string()) {
  const bool one = names.size() == 1;
  wxString list;
  for (size_t i = 0; i < names.size() && i < 10; ++i) list += (i ? ", '" : "'") + names[i] + "'";
  if (names.size() > 10)
    list += " and " + IntToString(static_cast<long>(names.size() - 10)) + " more";
  const wxString files = IntToString(static_cast<long>(names.size())) +
                         (one ? " file that is no part of " : " files that are no part of ");
  const wxString notKept = one ? ". It was not opened, and the next save will not keep it"
                               : ". They were not opened, and the next save will not keep them";
  const wxString text = lacks.empty()
                            ? "The project was opened, but the archive also holds " + files +
                                  "it: " + list + notKept + "."
                            : "The project was opened, but " + wxString::FromUTF8(lacks.c_str()) +
                                  ". The archive holds " + files + "the project: " + list +
                                  notKept + ", so the well loses what they hold.";
  return testsupport::ExpectBox(text).Caption("Stravik++").With(wxOK);
}

}  // namespace

// A saved project unpacked by a user, changed as users do and packed again:
// it opens whole, and one notice names what the archive holds beside it,
// which the next save drops; a folder renamed in another letter case is
// read as the project's own. Saved again, it opens as it was, without a
// notice.
TEST_F(LifecycleTest, ARepackedProjectOpensWholeAndNamesWhatItLeavesOut) {
  BuildSampleProject(frame);
  SaveAs(Here("sound.pro++"));
  const Project sound = frame->project;
  const std::string soundHeld = Held(sound);
  std::string northFolder;
  for (const wxString& name : EntriesOf(Here("sound.pro++"), [](const std::string& n) {
         return n.compare(0, 5, "Well/") == 0 && n.find("/ASCI/") != std::string::npos;
       }))
    if (northFolder.empty())
      northFolder = Utf8(name.BeforeFirst('/') + "/" + name.AfterFirst('/').BeforeFirst('/'));
  ASSERT_FALSE(northFolder.empty());
  Project northEmpty = sound;
  northEmpty.wells.at(0).logs.clear();
  northEmpty.wells.at(0).packages.clear();
  const std::string hiddenNorth = "Well/." + northFolder.substr(5);
  const std::string namedNorth = "Well/North 1";
  // What the notice says the well lacks, its folder being in the archive so.
  const auto northLacks = [&](const std::string& stray) {
    return "the well 'North 1' came without its 2 logs 'Main run', 'Repeat pass' and its "
           "package 'Completion A', kept in '" +
           stray + "/' instead of its folder '" + northFolder + "/'";
  };

  const struct {
    const char* what;
    std::function<void(const wxString& folder)> change;
    // Which entries the notice names.
    std::function<bool(const std::string&)> named;
    std::string held;
    // Which well the notice says lacks what: "" for none.
    std::string lacks = std::string();
  } cases[] = {
      {"notes beside the project",
       [](const wxString& folder) { WriteBytes(folder + "/notes.txt", "call the field office\n"); },
       [](const std::string& name) { return name == "notes.txt"; }, soundHeld},
      {"the zones folder in lower case",
       [](const wxString& folder) {
         ASSERT_TRUE(wxRenameFile(folder + "/ZONES", folder + "/zones"));
       },
       [](const std::string&) { return false; }, soundHeld},
      {"a well folder hidden",
       [&](const wxString& folder) {
         ASSERT_TRUE(wxRenameFile(folder + "/" + northFolder, folder + "/" + hiddenNorth));
       },
       [&](const std::string& name) {
         return name.compare(0, hiddenNorth.size(), hiddenNorth) == 0;
       },
       Held(northEmpty), northLacks(hiddenNorth)},
      {"a well folder named for its well",
       [&](const wxString& folder) {
         ASSERT_TRUE(wxRenameFile(folder + "/" + northFolder, folder + "/" + namedNorth));
       },
       [&](const std::string& name) {
         return name.compare(0, namedNorth.size() + 1, namedNorth + "/") == 0;
       },
       Held(northEmpty), northLacks(namedNorth)},
      {"a dozen notes in the well folder",
       [](const wxString& folder) {
         for (int i = 1; i <= 12; ++i)
           WriteBytes(folder + wxString::Format("/Well/note%02d.txt", i), "note\n");
       },
       [](const std::string& name) { return name.compare(0, 9, "Well/note") == 0; }, soundHeld},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const wxString folder = Here("unpacked");
    if (wxDirExists(folder)) wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    ASSERT_TRUE(testsupport::ExtractZipFiles(Here("sound.pro++"), folder));
    c.change(folder);
    const wxString repacked = Here("repacked.pro++");
    if (wxFileExists(repacked)) wxRemoveFile(repacked);
    ASSERT_TRUE(testsupport::ZipFolder(repacked, folder));
    const std::vector<wxString> named = EntriesOf(repacked, c.named);

    if (named.empty()) {
      wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_OPEN), ExpectSaveQuestion(wxNO),
                    ExpectProjectFile("Open File", repacked));
    } else {
      wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_OPEN), ExpectSaveQuestion(wxNO),
                    ExpectProjectFile("Open File", repacked), NotOpenedNotice(named, c.lacks));
    }
    EXPECT_EQ(Utf8(frame->project.GetPath()), Utf8(repacked));
    EXPECT_EQ(Held(frame->project), c.held);
    const std::string shown = Held(frame->project, frame->zoneEditor);

    // Saved, the archive holds the project alone, under its own names, and
    // opens as it was.
    Click(frame, Stravik2Frame::ID_RIBBON_SAVE);
    for (const wxString& name : EntriesOf(repacked, [](const std::string&) { return true; })) {
      EXPECT_FALSE(name.Contains("note")) << name;
      EXPECT_FALSE(name.StartsWith("zones/") || name.StartsWith("Well/.")) << name;
    }
    wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_OPEN), ExpectSaveQuestion(wxNO),
                  ExpectProjectFile("Open File", repacked));
    EXPECT_EQ(Held(frame->project, frame->zoneEditor), shown);
  }
}
