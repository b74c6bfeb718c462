// A Template Editor page on a window of its own over a small project, with
// answers for its pickers and helpers that read its tree and grid.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>
#include <wx/treectrl.h>

#include <functional>
#include <string>
#include <vector>

#include "ControlSupport.h"
#include "ExpectMessage.h"
#include "ModalSupport.h"
#include "PageHost.h"
#include "PlotFixtures.h"
#include "Project.h"
#include "TreeSupport.h"
#include "dlgAreaList.h"
#include "dlgCurveList.h"
#include "dlgTrackList.h"
#include "myStravik.h"
#include "pnlTemplateEditor.h"

namespace templatefixture {

using namespace plotfixture;
using testsupport::ExpectMessage;

using testsupport::Answer;
using testsupport::ChooseEntry;
inline wxArrayString Entries(wxWindow* window, const wxString& name) {
  return testsupport::ChoiceEntries(window, name);
}

// The track picker with an entry chosen (-1 chooses none).
inline Answer<dlgTrackList> PickTrack(int entry, int button = wxID_OK) {
  return Answer<dlgTrackList>(
      [entry](dlgTrackList* d) {
        if (entry >= 0) ChooseEntry(d, "ID_CHOICE1", entry);
      },
      button);
}

// The curve or area picker with a track and an item chosen (-1 for none).
template <class Dialog>
Answer<Dialog> PickItem(int track, int item, int button = wxID_OK) {
  return Answer<Dialog>(
      [track, item](Dialog* d) {
        if (track >= 0) ChooseEntry(d, "ID_CHOICE1", track);
        if (item >= 0) ChooseEntry(d, "ID_CHOICE2", item);
      },
      button);
}

// The tree's texts, depth-first, two blanks of indent per level.
inline std::vector<std::string> TreeLines(wxTreeCtrl* tree) {
  std::vector<std::string> lines;
  std::function<void(const wxTreeItemId&, int)> walk = [&](const wxTreeItemId& item, int depth) {
    lines.push_back(std::string(depth * 2, ' ') + tree->GetItemText(item).ToStdString());
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
         child = tree->GetNextChild(item, cookie))
      walk(child, depth + 1);
  };
  if (tree->GetRootItem().IsOk()) walk(tree->GetRootItem(), 0);
  return lines;
}

using testsupport::FindItem;

// A track with two curves and an area fill, an empty track, a completion
// track: "Alpha". "Beta" has no tracks.
inline Template AlphaTemplate() {
  Template t = MakeTemplate(100);
  t.SetName("Alpha");
  TemplateTrack first = LogTrack(20, 200);
  AddCurve(first, Curve("GR", 0, 150, "rgb(0,0,255)"));
  AddCurve(first, Curve("RHOB", 2, 3, "rgb(255,0,0)"));
  AddArea(first, "$LEFT_BORDER", "GR", "rgb(0,160,0)");
  AddTrack(t, first);
  AddTrack(t, LogTrack(240, 150));
  AddTrack(t, CompletionTrack(410, 120, 80));
  return t;
}

inline Project TwoTemplateProject() {
  Project project;
  Well well("W1");
  well.logs.push_back(MakeLog(
      0, 100, 10, {{"GR", Constant(50)}, {"RHOB", Constant(2.5)}, {"NPHI", Constant(0.2)}}));
  project.wells.push_back(well);
  Template beta = MakeTemplate(100);
  beta.SetName("Beta");
  project.templates = {AlphaTemplate(), beta};
  return project;
}

class TemplateEditorTest : public testsupport::PageHostTest<pnlTemplateEditor> {
 protected:
  void SetUp() override {
    HostPage("Template Editor", wxSize(1400, 900),
             [](pnlTemplateEditor* editor) { editor->previewSeed = [] { return 7u; }; });
    page->RefreshLists(&project);
  }

  static void Click(void (pnlTemplateEditor::*handler)(wxCommandEvent&), pnlTemplateEditor* on) {
    wxCommandEvent event(wxEVT_BUTTON);
    (on->*handler)(event);
  }
  void Click(void (pnlTemplateEditor::*handler)(wxCommandEvent&)) { Click(handler, page); }
  void ChooseTemplate(int entry) { ChooseEntry(page, "ID_CHOICE1", entry); }
  // Beta has no tracks; opened as a project's saved selection, the preview
  // shows nothing without a message.
  void OpenBeta() { page->SetSelection(1); }
  // Selects a tree item as a user would.
  void Select(const wxString& text) {
    const wxTreeItemId item = FindItem(page->tree, text);
    ASSERT_TRUE(item.IsOk()) << text;
    page->tree->SelectItem(item);
  }
  // Sets a grid value as the user would, through the grid's own checks.
  bool Change(const wxString& name, const wxVariant& value) {
    return page->propertyGrid->ChangePropertyValue(name, value);
  }
  const Template& Copy() const { return page->GetTemplateCopy(); }

  Project project = TwoTemplateProject();
};

}  // namespace templatefixture
