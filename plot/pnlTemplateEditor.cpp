/*
 * Edits a private copy of one project template and previews it live. Choosing a template copies it
 * into templateCopy. BuildTree then lays out its tracks, curves and area fills as tree rows, each
 * with its positions in TreeItemRef, and RefreshPreview draws the copy over a synthetic log. The
 * copy reaches the project only through SaveTemplate, which finds the project template by id, not
 * by position. OfferToSaveEdits asks the user about unsaved edits before another template replaces
 * the copy. rebuildingTree and quietPreview are set around tree rebuilds and the restored
 * selection, and the project pointer comes from RefreshLists.
 */
#include "pnlTemplateEditor.h"

#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <algorithm>

#include "BasicUI.h"
#include "ListChoice.h"
#include "NameTips.h"
#include "Project.h"
#include "Resources.h"
#include "function.h"
#include "myStravik.h"

// wxNewId hands out a fresh number on each call, so these ids differ from each other but are fixed
// only for one run.
const long pnlTemplateEditor::ID_SPLITTERWINDOW2 = wxNewId();
const long pnlTemplateEditor::ID_PANEL1 = wxNewId();
const long pnlTemplateEditor::ID_SPLITTERWINDOW1 = wxNewId();
const long pnlTemplateEditor::ID_PANEL2 = wxNewId();
const long pnlTemplateEditor::ID_PANEL3 = wxNewId();
const long pnlTemplateEditor::ID_STATICTEXT1 = wxNewId();
const long pnlTemplateEditor::ID_CHOICE1 = wxNewId();
const long pnlTemplateEditor::ID_TREECTRL1 = wxNewId();
const long pnlTemplateEditor::ID_PROPERTYGRID1 = wxNewId();
const long pnlTemplateEditor::ID_BUTTON1 = wxNewId();
const long pnlTemplateEditor::ID_BUTTON8 = wxNewId();
const long pnlTemplateEditor::ID_BUTTON3 = wxNewId();
const long pnlTemplateEditor::ID_BUTTON4 = wxNewId();
const long pnlTemplateEditor::ID_STATICLINE1 = wxNewId();
const long pnlTemplateEditor::ID_BUTTON5 = wxNewId();
const long pnlTemplateEditor::ID_BUTTON2 = wxNewId();
const long pnlTemplateEditor::ID_BUTTON6 = wxNewId();
const long pnlTemplateEditor::ID_STATICLINE3 = wxNewId();
const long pnlTemplateEditor::ID_BUTTON7 = wxNewId();

// clang-format off
wxBEGIN_EVENT_TABLE(pnlTemplateEditor, wxPanel)
  EVT_PG_CHANGED(pnlTemplateEditor::ID_PROPERTYGRID1, pnlTemplateEditor::OnPropertyChanged)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// Read by Reset through RuntimePath; when it cannot be read, BuildPreviewLog still fills the log.
const char* const kSampleLogPath = "Data/templatelog.stravik++";
// Depth steps of 0.5 over these samples give 0 to 99.5: sample 199 lies at 199 * 0.5.
const int kPreviewSamples = 200;
// What the property grid keeps below the tree, and the width of its value
// column beside the labels.
const int kGridMinHeight = 320;
// Added to the label column's width in FitPropertyColumns to get the room the grid needs.
const int kValueColumnWidth = 150;
const int kTreeLeastWidth = 200;

// The icon goes on the left of the label only when the resource loads; otherwise the button shows
// its text alone.
wxButton* IconButton(wxWindow* parent, long id, const wxString& label, const wxString& windowName,
                     const wxString& icon) {
  auto* button = new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, windowName);
  const wxIcon picture = LoadResourceIcon(icon);
  if (picture.IsOk()) {
    wxBitmap bitmap;
    bitmap.CopyFromIcon(picture);
    button->SetBitmap(bitmap, wxLEFT);
  }
  return button;
}

// Milliseconds cut to unsigned; two seeds taken within the same millisecond are equal.
unsigned ClockSeed() { return static_cast<unsigned>(wxGetLocalTimeMillis().GetValue()); }

}  // namespace

// Every curve takes a fresh seed() call, so a fixed seed function repeats the same preview.
void BuildPreviewLog(LasLog& log, const Template& plotTemplate,
                     const std::function<unsigned()>& seed) {
  log.Clear();
  log.AddRandomCurve(kPreviewSamples, plotTemplate.AxisY, 0.0, 1.0, seed());
  // The depth curve's random values are replaced by even steps: sample i lies at i * 0.5.
  std::vector<double>& depth = log.curves[0].samples;
  for (int i = 0; i < kPreviewSamples; ++i) depth[i] = i * 0.5;
  // Counts are capped by the vectors they count, so a count that disagrees never indexes past the
  // end.
  const int nTrack = std::min<int>(plotTemplate.nTrack, plotTemplate.tracks.size());
  for (int t = 0; t < nTrack; ++t) {
    const TemplateTrack& track = plotTemplate.tracks[t];
    if (track.Type != TemplateTrack::LogTrack) continue;
    const int nCurve = std::min<int>(track.nCurve, track.curves.size());
    for (int c = 0; c < nCurve; ++c) {
      const TemplateCurve& curve = track.curves[c];
      // A name already in the log, such as the depth axis or an earlier curve, gets no second
      // curve; two template curves of one name share one.
      if (log.FindCurve(curve.NameX) >= 0) continue;
      log.AddRandomCurve(kPreviewSamples, curve.NameX, curve.ScaleXMin, curve.ScaleXMax, seed());
    }
  }
  // Run after every curve is filled, so the ranges include the overwritten depths.
  log.UpdateMinMax();
  // The curves are all made here, so the preview draws them also when the
  // sample log file could not be read.
  log.loaded = true;
}

// previewSeed starts as the clock; tests may replace it before the preview is drawn.
pnlTemplateEditor::pnlTemplateEditor(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : previewSeed(ClockSeed) {
  // The base is built by default and created here, so the controls below have a window to live in.
  Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "id");
  auto* row = new wxBoxSizer(wxHORIZONTAL);

  outerSplitter = new wxSplitterWindow(this, ID_SPLITTERWINDOW2, wxDefaultPosition, wxDefaultSize,
                                       wxSP_3D, "ID_SPLITTERWINDOW2");
  outerSplitter->SetMinSize(wxSize(10, 10));
  outerSplitter->SetMinimumPaneSize(10);
  auto* leftPanel = new wxPanel(outerSplitter, ID_PANEL1, wxDefaultPosition, wxDefaultSize,
                                wxBORDER_THEME | wxTAB_TRAVERSAL, "ID_PANEL1");
  auto* leftSizer = new wxBoxSizer(wxVERTICAL);
  // Splits the template choice and tree (top) from the property grid (bottom); neither pane
  // shrinks below 200 pixels.
  innerSplitter = new wxSplitterWindow(leftPanel, ID_SPLITTERWINDOW1, wxDefaultPosition,
                                       wxDefaultSize, wxSP_3D, "ID_SPLITTERWINDOW1");
  innerSplitter->SetMinSize(wxSize(200, 200));
  innerSplitter->SetMinimumPaneSize(200);

  auto* topPanel = new wxPanel(innerSplitter, ID_PANEL2, wxDefaultPosition, wxDefaultSize,
                               wxTAB_TRAVERSAL, "ID_PANEL2");
  auto* topSizer = new wxBoxSizer(wxVERTICAL);
  auto* choiceRow = new wxBoxSizer(wxHORIZONTAL);
  choiceRow->Add(new wxStaticText(topPanel, ID_STATICTEXT1, "Template:     ", wxDefaultPosition,
                                  wxDefaultSize, 0, "ID_STATICTEXT1"),
                 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  templateChoice = new ListChoice(topPanel, ID_CHOICE1, wxSize(200, -1), "ID_CHOICE1");
  // The pane is 300 pixels wide beside its label: the layout, not the
  // asked-for width, sets how wide the choice is.
  templateChoice->LetLayoutSetWidth();
  choiceRow->Add(templateChoice, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  topSizer->Add(choiceRow, 0, wxEXPAND, 0);
  tree = new wxTreeCtrl(topPanel, ID_TREECTRL1, wxDefaultPosition, wxSize(300, 200),
                        wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_DEFAULT_STYLE,
                        wxDefaultValidator, "ID_TREECTRL1");
  // Its pane, 300 pixels wide with the margins and the panel's border, holds
  // it whole.
  tree->SetMinSize(wxSize(kTreeLeastWidth, -1));
  KeepTreeTipsOnScreen(tree);
  topSizer->Add(tree, 1, wxALL | wxEXPAND, 5);
  topPanel->SetSizer(topSizer);

  auto* bottomPanel = new wxPanel(innerSplitter, ID_PANEL3, wxDefaultPosition, wxDefaultSize,
                                  wxTAB_TRAVERSAL, "ID_PANEL3");
  auto* bottomSizer = new wxBoxSizer(wxVERTICAL);
  propertyGrid = new wxPropertyGrid(bottomPanel, ID_PROPERTYGRID1, wxDefaultPosition,
                                    wxSize(200, 100), wxPG_DEFAULT_STYLE, "wxPropertyGrid");
  propertyGrid->SetLabel("Properties");
  bottomSizer->Add(propertyGrid, 1, wxALL | wxEXPAND, 5);
  bottomPanel->SetSizer(bottomSizer);
  innerSplitter->SplitHorizontally(topPanel, bottomPanel);
  leftSizer->Add(innerSplitter, 1, wxEXPAND, 0);
  leftPanel->SetSizer(leftSizer);

  preview = new myStravik(outerSplitter);
  // The left editing pane starts 300 pixels wide; the preview takes the rest of the page.
  outerSplitter->SplitVertically(leftPanel, preview, 300);
  row->Add(outerSplitter, 1, wxEXPAND, 0);

  auto* column = new wxBoxSizer(wxVERTICAL);
  addTrackButton = IconButton(this, ID_BUTTON1, "Add Track", "ID_BUTTON1", "templ1");
  addCompletionTrackButton =
      IconButton(this, ID_BUTTON8, "Add Completion Track", "ID_BUTTON8", "templ1");
  addCurveButton = IconButton(this, ID_BUTTON3, "Add Curve", "ID_BUTTON3", "templ2");
  addAreaButton = IconButton(this, ID_BUTTON4, "Add Area", "ID_BUTTON4", "templ3");
  removeTrackButton = IconButton(this, ID_BUTTON5, "Remove Track", "ID_BUTTON5", "templ4");
  removeCurveButton = IconButton(this, ID_BUTTON2, "Remove Curve", "ID_BUTTON2", "templ5");
  removeAreaButton = IconButton(this, ID_BUTTON6, "Remove Area", "ID_BUTTON6", "templ6");
  saveButton = IconButton(this, ID_BUTTON7, "Save", "ID_BUTTON7", "templ7");
  // Proportion 1 makes these buttons share the spare height; Save, added with 0, keeps its own.
  for (wxButton* button : {addTrackButton, addCompletionTrackButton, addCurveButton, addAreaButton})
    column->Add(button, 1, wxALL | wxEXPAND, 2);
  column->Add(new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1),
                               wxLI_HORIZONTAL, "ID_STATICLINE1"),
              0, wxALL | wxEXPAND, 2);
  for (wxButton* button : {removeTrackButton, removeCurveButton, removeAreaButton})
    column->Add(button, 1, wxALL | wxEXPAND, 2);
  column->Add(new wxStaticLine(this, ID_STATICLINE3, wxDefaultPosition, wxSize(10, -1),
                               wxLI_HORIZONTAL, "ID_STATICLINE3"),
              0, wxALL | wxEXPAND, 2);
  column->Add(saveButton, 0, wxALL | wxEXPAND, 2);
  row->Add(column, 0, wxALL | wxEXPAND, 3);
  SetSizer(row);
  // The page's minimum size becomes what the sizer needs for all its controls.
  row->SetSizeHints(this);

  // Four entries, one per kind of item: root, track, curve, area fill.
  treeImages = new wxImageList(16, 16, true);
  const wxBitmap cubes = LoadResourceBitmap("templtree");
  // All four indexes hold the same bitmap; BuildTree picks 0 for the root, 1 for tracks, 2 for
  // curves and 3 for areas.
  for (int i = 0; i < 4; ++i) treeImages->Add(cubes);
  tree->SetImageList(treeImages);

  // Renderer complaints go through ShowPreviewMessage, which decides whether a message box
  // appears.
  preview->plot.messageHandler = [this](const wxString& text, const wxString& caption) {
    ShowPreviewMessage(text, caption);
  };

  templateChoice->Bind(wxEVT_CHOICE, &pnlTemplateEditor::OnTemplateSelect, this);
  tree->Bind(wxEVT_TREE_SEL_CHANGED, &pnlTemplateEditor::OnTreeSelect, this);
  // Bound here, while OnPropertyChanged comes from the event table; the changing event arrives
  // first, so a refused value never reaches the template.
  propertyGrid->Bind(wxEVT_PG_CHANGING, &pnlTemplateEditor::OnPropertyChanging, this);
  propertyGrid->Bind(wxEVT_MOTION, &pnlTemplateEditor::OnGridMotion, this);
  addTrackButton->Bind(wxEVT_BUTTON, &pnlTemplateEditor::OnAddTrack, this);
  addCompletionTrackButton->Bind(wxEVT_BUTTON, &pnlTemplateEditor::OnAddCompletionTrack, this);
  addCurveButton->Bind(wxEVT_BUTTON, &pnlTemplateEditor::OnAddCurve, this);
  addAreaButton->Bind(wxEVT_BUTTON, &pnlTemplateEditor::OnAddArea, this);
  removeTrackButton->Bind(wxEVT_BUTTON, &pnlTemplateEditor::OnRemoveTrack, this);
  removeCurveButton->Bind(wxEVT_BUTTON, &pnlTemplateEditor::OnRemoveCurve, this);
  removeAreaButton->Bind(wxEVT_BUTTON, &pnlTemplateEditor::OnRemoveArea, this);
  saveButton->Bind(wxEVT_BUTTON, &pnlTemplateEditor::OnSave, this);

  // Needs every control above, since it clears the preview, the tree and the grid.
  Reset();
}

pnlTemplateEditor::~pnlTemplateEditor() {
  // The tree outlives this body; it must not keep a list we delete.
  tree->SetImageList(nullptr);
  // SetImageList does not hand the list to the tree, so the page deletes it itself.
  delete treeImages;
}

// Back to no template: the ids, the restored position and the page are all forgotten.
void pnlTemplateEditor::Reset() {
  templateCopy = Template();
  sampleLog = LasLog();
  sampleLog.Load(RuntimePath(kSampleLogPath));
  trackItems.clear();
  curveItems.clear();
  areaItems.clear();
  modified = false;
  templateIndex = -1;
  templateId = -1;
  restoredTemplate = -1;
  trackIndex = -1;
  areaIndex = -1;
  curveIndex = -1;
  pageKind = "";
  shownMessages.clear();
  preview->Reset();
  // Deleting rows may send selection events; the flag marks them as naming deleted items.
  rebuildingTree = true;
  tree->DeleteAllItems();
  rebuildingTree = false;
  propertyGrid->Clear();
}

void pnlTemplateEditor::RefreshLists(Project* newProject) {
  project = newProject;
  // Refilled only when a name changed; what it shows chosen is set in every
  // case.
  templateChoice->ShowEntries(project ? NamesOf(project->templates) : wxArrayString());
  // The template is followed by id. If one before it is removed, index 3 becomes 2 and
  // templateIndex follows.
  const int found = project ? project->FindTemplateById(templateId) : -1;
  templateChoice->SetSelection(found);
  if (found < 0) return;
  templateIndex = found;
  // A name given in the data tree shows here at once and is what a save keeps.
  const wxString name = project->templates[found].GetName();
  // Only the name is taken over; the copy's other edits stay, and modified is not changed.
  if (templateCopy.GetName() != name) {
    templateCopy.SetName(name);
    const wxTreeItemId root = tree->GetRootItem();
    if (root.IsOk()) tree->SetItemText(root, name);
  }
}

// Unlike OnTemplateSelect, this does not offer to save edits before the copy is replaced.
void pnlTemplateEditor::SetSelection(int index) {
  if (index < 0 || index >= static_cast<int>(templateChoice->GetCount())) return;
  templateChoice->SetSelection(index);
  if (!project || index >= static_cast<int>(project->templates.size())) return;
  propertyGrid->Clear();
  pageKind = "";
  templateIndex = index;
  templateId = project->templates[index].GetID();
  // A load the user did not ask for records renderer messages without showing them.
  quietPreview = true;
  LoadTemplate(project->templates[index]);
  quietPreview = false;
}

void pnlTemplateEditor::RestoreState(const Project& saved) {
  // Kept even when SetSelection refuses the position, so StoreState can write it back.
  restoredTemplate = saved.templateEditorTemplate;
  SetSelection(saved.templateEditorTemplate);
}

void pnlTemplateEditor::StoreState(Project& target) const {
  // With 3 templates and a restored 5, nothing is opened, templateId stays -1 and 5 is stored
  // again.
  target.templateEditorTemplate = templateId != -1 ? templateIndex : restoredTemplate;
}

void pnlTemplateEditor::OnTemplateSelect(wxCommandEvent&) {
  const int index = templateChoice->GetSelection();
  // Picking the template already shown does nothing, so its edits stay.
  if (index == templateIndex) return;
  if (!project || index < 0 || index >= static_cast<int>(project->templates.size())) return;
  // On No, the edits are dropped when LoadTemplate replaces the copy below.
  OfferToSaveEdits();
  propertyGrid->Clear();
  pageKind = "";
  templateIndex = index;
  templateId = project->templates[index].GetID();
  LoadTemplate(project->templates[index]);
}

void pnlTemplateEditor::LoadTemplate(const Template& source) {
  templateCopy = source;
  shownMessages.clear();
  BuildTree();
  // Unlike BuildTree's own grow-only fit, this may shrink the tree pane for a smaller template.
  FitTreePane(false);
  // Another template is looked at from its start.
  preview->Scroll(0, 0);
  // Must follow BuildTree, which sets modified, so that a freshly loaded template counts as
  // unedited.
  modified = false;
}

int pnlTemplateEditor::TrackCount() const {
  // nTrack 5 with 3 tracks gives 3; a negative nTrack gives 0.
  return std::max(0, std::min<int>(templateCopy.nTrack, templateCopy.tracks.size()));
}

int pnlTemplateEditor::CurveCount(int track) const {
  if (track < 0 || track >= TrackCount()) return 0;
  const TemplateTrack& t = templateCopy.tracks[track];
  return std::max(0, std::min<int>(t.nCurve, t.curves.size()));
}

int pnlTemplateEditor::AreaCount(int track) const {
  if (track < 0 || track >= TrackCount()) return 0;
  const TemplateTrack& t = templateCopy.tracks[track];
  return std::max(0, std::min<int>(t.nArea, t.areas.size()));
}

// Row names count from 1. A track of another type gets no row but keeps its position, so track
// elements may skip numbers. Completion tracks get no child rows.
void pnlTemplateEditor::BuildTree() {
  rebuildingTree = true;
  tree->DeleteAllItems();
  trackItems.clear();
  curveItems.clear();
  areaItems.clear();
  const wxTreeItemId root = tree->AddRoot(templateCopy.GetName(), 0);
  for (int t = 0; t < TrackCount(); ++t) {
    const TemplateTrack& track = templateCopy.tracks[t];
    const wxString name = "Track-" + IntToString(t + 1);
    if (track.Type == TemplateTrack::LogTrack) {
      const wxTreeItemId item = tree->AppendItem(root, name + " (Curves)", 1);
      trackItems.push_back({item, t, -1});
      for (int c = 0; c < CurveCount(t); ++c)
        curveItems.push_back({tree->AppendItem(item, "Curve-" + IntToString(c + 1), 2), c, t});
      for (int a = 0; a < AreaCount(t); ++a)
        areaItems.push_back({tree->AppendItem(item, "Area-" + IntToString(a + 1), 3), a, t});
    } else if (track.Type == TemplateTrack::CompletionTrack) {
      trackItems.push_back({tree->AppendItem(root, name + " (Completion)", 1), t, -1});
    }
  }
  tree->ExpandAll();
  // No row stays selected, so no page of a deleted item is left pointing at the new tree.
  tree->UnselectAll();
  rebuildingTree = false;
  FitTreePane(true);
  // Every rebuild counts as an edit; LoadTemplate clears the flag after calling here.
  modified = true;
  RefreshPreview();
}

// With a root, 2 tracks and 3 curves, the estimate is 6 rows; at 20 pixels that is 120. A measured
// row bottom replaces the estimate when larger.
void pnlTemplateEditor::FitTreePane(bool growOnly) {
  if (!innerSplitter->IsSplit()) return;
  const int rows = 1 + static_cast<int>(trackItems.size() + curveItems.size() + areaItems.size());
  int rowHeight = tree->GetCharHeight() + 8;
  wxRect rootRect;
  const wxTreeItemId root = tree->GetRootItem();
  int content = 0;
  if (root.IsOk() && tree->GetBoundingRect(root, rootRect) && rootRect.height > 0) {
    rowHeight = rootRect.height;
    // Where the rows really end: a row may be taller than the root's.
    wxTreeItemId last = root;
    // Follows the last child down while expanded to reach the bottom row on show.
    while (tree->IsExpanded(last) && tree->GetLastChild(last).IsOk())
      last = tree->GetLastChild(last);
    wxRect lastRect;
    if (tree->GetBoundingRect(last, lastRect)) content = lastRect.GetBottom() + 1 - rootRect.y;
  }
  content = std::max(content, rows * rowHeight);
  // A horizontal scroll bar may come and go with the width of the rows:
  // room for it is kept, so it never hides the last row.
  const int scrollBar = std::max(0, wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, tree));
  const int border = std::max(tree->GetSize().y - tree->GetClientSize().y,
                              tree->GetWindowBorderSize().y + scrollBar);
  // The tree's top in its pane, its rows, its border and the sizer's margin.
  int wanted = tree->GetPosition().y + content + border + 10;
  // With a 600-pixel splitter, the limit is 280. A 400-pixel splitter gives 80, which the minimum
  // pane size then raises to 200.
  const int limit = innerSplitter->GetSize().y - kGridMinHeight;
  wanted = std::min(wanted, limit);
  wanted = std::max(wanted, innerSplitter->GetMinimumPaneSize());
  // Grow only leaves a tree pane the user made taller as it is.
  if (growOnly && wanted <= innerSplitter->GetSashPosition()) return;
  innerSplitter->SetSashPosition(wanted);
}

void pnlTemplateEditor::FitPropertyColumns() {
  // Sets the label column to the width of the longest label before the value column is measured.
  propertyGrid->SetSplitterLeft(true);
  const int wanted = propertyGrid->GetSplitterPosition() + kValueColumnWidth;
  const int missing = wanted - propertyGrid->GetClientSize().x;
  if (missing <= 0 || !outerSplitter->IsSplit()) return;
  // The preview keeps at least half of the page.
  const int sash = outerSplitter->GetSashPosition();
  const int widest = std::max(sash, outerSplitter->GetClientSize().x / 2);
  // Sash 300 in a 1000-pixel splitter, missing 120: min(420, 500) gives 420. A sash already past
  // half stays put.
  outerSplitter->SetSashPosition(std::min(sash + missing, widest));
  // The panes take their new sizes now, not at the next idle time.
  outerSplitter->UpdateSize();
  propertyGrid->GetParent()->Layout();
}

void pnlTemplateEditor::RefreshPreview() {
  // An emptied previewSeed falls back to the clock.
  BuildPreviewLog(sampleLog, templateCopy, previewSeed ? previewSeed : ClockSeed);
  // The preview is given the address of the page's own log, which is rebuilt in place on each
  // refresh.
  preview->SetLog(&sampleLog);
  // The copy is drawn as it stands, also one never read from a file.
  Template shown = templateCopy;
  shown.loaded = true;
  preview->SetTemplate(std::move(shown));
  // Emptied before drawing so that ShowPreviewMessage collects only this drawing's messages.
  previewMessages.clear();
  // An edit keeps the part of the preview the user was looking at.
  int unitsX = 0, unitsY = 0;
  preview->GetViewStart(&unitsX, &unitsY);
  preview->Freeze();
  preview->Redraw();
  preview->Scroll(unitsX, unitsY);
  preview->Thaw();
  // A message absent from this drawing is forgotten and shows again if it comes back.
  shownMessages = previewMessages;
}

void pnlTemplateEditor::ShowPreviewMessage(const wxString& text, const wxString& caption) {
  // Caption and text together identify a message; the same text under another caption counts as
  // new.
  const wxString key = caption + "\n" + text;
  const bool shownBefore =
      std::find(shownMessages.begin(), shownMessages.end(), key) != shownMessages.end();
  // Recorded even when no box is shown, so a message kept quiet at load stays quiet while it
  // lasts.
  previewMessages.push_back(key);
  if (!shownBefore && !quietPreview)
    BasicUI::ShowMessageBox(text, BasicUI::MessageBoxOptions().Caption(caption));
}

bool pnlTemplateEditor::HoldsProjectTemplate() const {
  // The copy can be stored only while its template still exists in the project.
  return project && project->FindTemplateById(templateId) >= 0;
}

void pnlTemplateEditor::SaveTemplate() {
  if (!project) return;
  const int index = project->FindTemplateById(templateId);
  if (index < 0) return;
  Template& stored = project->templates[index];
  // The project's name wins over the copy's, since renames happen in the data tree.
  templateCopy.SetName(stored.GetName());
  // The project template's tree handle is put back after the whole copy is assigned over it.
  const wxTreeItemId item = stored.treeItem;
  stored = templateCopy;
  stored.treeItem = item;
  // The template may have moved in the project's list; its found position is kept.
  templateIndex = index;
  modified = false;
}

void pnlTemplateEditor::OfferToSaveEdits() {
  if (!modified || !HoldsProjectTemplate()) return;
  // No (or Escape) keeps the copy and the flag: the edits are still on the
  // page, so the next leave asks about them again.
  if (BasicUI::AskYesNo("Template has been modified. Save the template?")) SaveTemplate();
}

// Saves without asking; with no matching project template nothing happens.
void pnlTemplateEditor::OnSave(wxCommandEvent&) { SaveTemplate(); }
