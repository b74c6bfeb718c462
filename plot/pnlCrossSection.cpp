/*
 * Edits a cross section as a list of items, each naming a well, log, template, package and depth
 * range by id, together with show flags for the zones, global template and depth options, and a
 * flattening. Each handler changes these fields. Handlers that change the list then call
 * RefreshLists, which finds positions again from the ids and refills the controls, and then
 * UpdateIfAuto. UpdatePlot turns the fields into the columns of the canvas's model and applies the
 * flattening. StoreState and RestoreState move the same state to and from the Project, and the
 * export writes the model's section.
 */
#include "pnlCrossSection.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "BasicUI.h"
#include "CheckList.h"
#include "DialogLayout.h"
#include "ListChoice.h"
#include "ParentWindow.h"
#include "ProgressSink.h"
#include "Project.h"
#include "SectionPicture.h"
#include "dlgCrossSection.h"
#include "function.h"
#include "myCrossView.h"

namespace {

// How far a choice stands in below the box or button it belongs to: as far
// as the global depths, behind their 10-pixel indent and its gap.
constexpr int kColumnIndent = 15;
// The flat depth's text beside its button: a depth of a few digits.
constexpr int kLeastNumberWidth = 70;

}  // namespace

// Builds the left column, with its plot list, item buttons, global options, well tops and
// flattening, and the plot panel holding the canvas, both inside one splitter. Reset runs only
// after the whole layout and every binding, because it touches every control, the export button
// included.
pnlCrossSection::pnlCrossSection(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size) {
  Create(parent, id, pos, size, wxTAB_TRAVERSAL, "id");

  // The column scrolls where the page is too low for it, so that its two
  // lists keep their least height of three rows at the window's first size.
  wxSplitterWindow* splitter = NewPlotSplitter(this);
  wxScrolledWindow* columnPanel = NewPlotColumn(splitter);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(DialogLayout::NewLabel(columnPanel, "log plot:", "ID_STATICTEXT1"), 0,
              wxLEFT | wxRIGHT | wxTOP, kPlotColumnGap);
  plotList = new CheckList(columnPanel, wxID_ANY, wxDefaultSize, "ID_CHECKLISTBOX1");
  column->Add(plotList->GetFrame(), 1, wxALL | wxEXPAND, kPlotColumnGap);
  auto* itemButtons = new wxBoxSizer(wxHORIZONTAL);
  addButton = DialogLayout::NewButton(columnPanel, "+", "ID_BUTTON1", wxSize(40, 30));
  editButton = DialogLayout::NewButton(columnPanel, "...", "ID_BUTTON2", wxSize(40, 30));
  deleteButton = DialogLayout::NewButton(columnPanel, "x", "ID_BUTTON3", wxSize(40, 30));
  upButton = DialogLayout::NewButton(columnPanel, "Up", "ID_BUTTON9", wxSize(40, 30));
  downButton = DialogLayout::NewButton(columnPanel, "Down", "ID_BUTTON10", wxSize(40, 30));
  // The three editing buttons sit at the left, and the stretch spacer pushes Up and Down to the
  // right edge.
  for (wxButton* button : {addButton, editButton, deleteButton})
    itemButtons->Add(button, 0, wxRIGHT, 2);
  itemButtons->AddStretchSpacer();
  itemButtons->Add(upButton, 0, wxLEFT, 2);
  itemButtons->Add(downButton, 0, wxLEFT, 2);
  column->Add(itemButtons, 0, wxLEFT | wxRIGHT | wxEXPAND, kPlotColumnGap);
  column->Add(DialogLayout::NewLine(columnPanel, "ID_STATICLINE4"), 0, wxALL | wxEXPAND,
              kPlotColumnGap);

  // The column is as narrow as its widest row, and beside the canvas on a
  // screen of 800 x 600 it has about two hundred pixels: each choice stands
  // below the box or button it belongs to, indented, and each global depth
  // below its label, so that no row needs the width of both and nothing is
  // reached by scrolling sideways.
  const auto indented = [](wxWindow* field) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(kColumnIndent);
    row->Add(field, 1, wxEXPAND);
    return row;
  };
  globalTemplateBox =
      new wxCheckBox(columnPanel, wxID_ANY, "Use Global Template", wxDefaultPosition, wxDefaultSize,
                     0, wxDefaultValidator, "ID_CHECKBOX2");
  globalTemplateChoice = DialogLayout::NewListChoice(columnPanel, "ID_CHOICE2", 120);
  // A column narrower than its rows scrolls rather than squeezing them, so
  // the row that sets its width gives the choice no more than its own: never
  // below what a drop-down needs.
  globalTemplateChoice->SetMinSize(
      wxSize(std::max(120, globalTemplateChoice->LeastWidth()), wxDefaultCoord));
  column->Add(globalTemplateBox, 0, wxALL | wxEXPAND, kPlotColumnGap);
  column->Add(indented(globalTemplateChoice), 0, wxALL | wxEXPAND, kPlotColumnGap);
  globalDepthBox =
      new wxCheckBox(columnPanel, wxID_ANY, "Use Global Custom Depth", wxDefaultPosition,
                     wxDefaultSize, 0, wxDefaultValidator, "ID_CHECKBOX3");
  column->Add(globalDepthBox, 0, wxALL | wxEXPAND, kPlotColumnGap);
  // Each depth's label whole above its text, behind a 10-pixel indent:
  // beside each other they would be wider than the column.
  auto* depthGrid = new wxFlexGridSizer(2, 2, 5);
  // Only the text column grows, so the texts widen with the column while the indent stays at 10
  // pixels.
  depthGrid->AddGrowableCol(1);
  globalTopText = new wxTextCtrl(columnPanel, wxID_ANY, "0", wxDefaultPosition, wxSize(100, -1), 0,
                                 wxDefaultValidator, "ID_TEXTCTRL2");
  globalBottomText = new wxTextCtrl(columnPanel, wxID_ANY, "1000", wxDefaultPosition,
                                    wxSize(100, -1), 0, wxDefaultValidator, "ID_TEXTCTRL3");
  const auto depthRow = [&](const wxString& label, const wxString& labelName,
                            const wxString& indentName, wxTextCtrl* text) {
    // An empty panel serves only as the fixed 10-pixel indent before each depth.
    depthGrid->Add(new wxPanel(columnPanel, wxID_ANY, wxDefaultPosition, wxSize(10, -1),
                               wxTAB_TRAVERSAL, indentName));
    auto* labelled = new wxBoxSizer(wxVERTICAL);
    labelled->Add(DialogLayout::NewLabel(columnPanel, label, labelName));
    labelled->Add(text, 0, wxEXPAND);
    depthGrid->Add(labelled, 1, wxEXPAND);
  };
  depthRow("Global Top Depth", "ID_STATICTEXT5", "ID_PANEL3", globalTopText);
  depthRow("Global Bottom Depth", "ID_STATICTEXT6", "ID_PANEL4", globalBottomText);
  column->Add(depthGrid, 0, wxALL | wxEXPAND, kPlotColumnGap);
  column->Add(DialogLayout::NewLine(columnPanel, "ID_STATICLINE5"), 0, wxALL | wxEXPAND,
              kPlotColumnGap);

  column->Add(DialogLayout::NewLabel(columnPanel, "Well Tops:", "ID_STATICTEXT2"), 0,
              wxLEFT | wxRIGHT | wxTOP, kPlotColumnGap);
  wellTopsList = new CheckList(columnPanel, wxID_ANY, wxDefaultSize, "ID_CHECKLISTBOX2");
  column->Add(wellTopsList->GetFrame(), 1, wxALL | wxEXPAND, kPlotColumnGap);
  column->Add(DialogLayout::NewLabel(columnPanel, "Flattening:", "ID_STATICTEXT3"), 0,
              wxLEFT | wxRIGHT | wxTOP, kPlotColumnGap);
  // wxRB_GROUP starts the group, so exactly one of the three flattening buttons is on at a time.
  noFlatRadio = new wxRadioButton(columnPanel, wxID_ANY, "No Flattening", wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP, wxDefaultValidator, "ID_RADIOBUTTON3");
  column->Add(noFlatRadio, 0, wxALL, kPlotColumnGap);
  flatDepthRadio = new wxRadioButton(columnPanel, wxID_ANY, "Flat at Depth", wxDefaultPosition,
                                     wxDefaultSize, 0, wxDefaultValidator, "ID_RADIOBUTTON1");
  flatDepthText = new wxTextCtrl(columnPanel, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "ID_TEXTCTRL1");
  flatDepthText->SetMinSize(wxSize(kLeastNumberWidth, -1));
  flatZoneRadio = new wxRadioButton(columnPanel, wxID_ANY, "Flat at Zone", wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, "ID_RADIOBUTTON2");
  flatZoneChoice = DialogLayout::NewListChoice(columnPanel, "ID_CHOICE1");
  flatZoneChoice->LetLayoutSetWidth();
  auto* flatDepthRow = new wxBoxSizer(wxHORIZONTAL);
  flatDepthRow->Add(flatDepthRadio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  flatDepthRow->Add(flatDepthText, 1, wxEXPAND);
  column->Add(flatDepthRow, 0, wxALL | wxEXPAND, kPlotColumnGap);
  column->Add(flatZoneRadio, 0, wxALL, kPlotColumnGap);
  column->Add(indented(flatZoneChoice), 0, wxALL | wxEXPAND, kPlotColumnGap);

  auto* plotPanel = new wxPanel(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxBORDER_THEME | wxTAB_TRAVERSAL, "ID_PANEL1");
  canvas = new myCrossView(plotPanel);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  autoRefreshBox = new wxCheckBox(plotPanel, wxID_ANY, "Auto Refresh", wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "ID_CHECKBOX1");
  // Starts ticked, matching the autoRefresh that Reset sets.
  autoRefreshBox->SetValue(true);
  updateButton =
      PlotPictureButton(plotPanel, "Update Plot", "ID_BUTTON5", "plot_update", wxART_REDO);
  buttons->Add(autoRefreshBox, 0, wxALL | wxEXPAND, 5);
  buttons->Add(updateButton, 0, wxALL | wxEXPAND, 5);
  buttons->Add(DialogLayout::NewLine(plotPanel, "ID_STATICLINE1"), 0, wxALL | wxEXPAND, 5);
  LayOutPlotPage(this, splitter, columnPanel, column, plotPanel, canvas, buttons,
                 {"ID_BUTTON8", "ID_BUTTON7", "ID_BUTTON6", "ID_BUTTON4", "Export Picture",
                  "Export Cross Section", "Unable to save the picture to "});

  plotList->Bind(wxEVT_CHECKLISTBOX, &pnlCrossSection::OnPlotListToggled, this);
  plotList->Bind(wxEVT_LISTBOX, &pnlCrossSection::OnPlotListSelect, this);
  addButton->Bind(wxEVT_BUTTON, &pnlCrossSection::OnAddPlot, this);
  editButton->Bind(wxEVT_BUTTON, &pnlCrossSection::OnEditPlot, this);
  deleteButton->Bind(wxEVT_BUTTON, &pnlCrossSection::OnDeletePlot, this);
  upButton->Bind(wxEVT_BUTTON, &pnlCrossSection::OnMoveUp, this);
  downButton->Bind(wxEVT_BUTTON, &pnlCrossSection::OnMoveDown, this);
  globalTemplateBox->Bind(wxEVT_CHECKBOX, &pnlCrossSection::OnUseGlobalTemplate, this);
  globalTemplateChoice->Bind(wxEVT_CHOICE, &pnlCrossSection::OnGlobalTemplateSelect, this);
  globalDepthBox->Bind(wxEVT_CHECKBOX, &pnlCrossSection::OnUseGlobalDepth, this);
  globalTopText->Bind(wxEVT_TEXT, &pnlCrossSection::OnGlobalTopText, this);
  globalBottomText->Bind(wxEVT_TEXT, &pnlCrossSection::OnGlobalBottomText, this);
  wellTopsList->Bind(wxEVT_CHECKLISTBOX, &pnlCrossSection::OnWellTopsToggled, this);
  flatZoneChoice->Bind(wxEVT_CHOICE, &pnlCrossSection::OnFlatZoneSelect, this);
  autoRefreshBox->Bind(wxEVT_CHECKBOX, &pnlCrossSection::OnAutoRefresh, this);
  updateButton->Bind(wxEVT_BUTTON, &pnlCrossSection::OnUpdatePlot, this);

  Reset();
}

pnlCrossSection::~pnlCrossSection() = default;

// Returns every field to its start value. Flattening 1000 is the mode that ChosenFlattening gives
// for "No Flattening", matching the radio button set below.
void pnlCrossSection::Reset() {
  items.clear();
  zoneFlags.clear();
  selectedItem = -1;
  zoom = 1.0;
  plotEmpty = true;
  autoRefresh = true;
  useGlobalTemplate = false;
  globalTemplateIndex = -1;
  globalTemplateId = -1;
  useGlobalDepth = false;
  globalTop = 0;
  globalBottom = 1000;
  flattening = 1000;
  flatZoneId = -1;
  canvas->Reset();
  // A closed project leaves nothing behind on the page: the controls show
  // their start values, and the canvas its normal size.
  canvas->zoomX = canvas->zoomY = 1.0;
  plotList->Clear();
  wellTopsList->Clear();
  globalTemplateChoice->Clear();
  flatZoneChoice->Clear();
  globalTemplateBox->SetValue(false);
  globalDepthBox->SetValue(false);
  // ChangeValue sends no text event, so the handlers do not run; the fields above already hold
  // these values.
  globalTopText->ChangeValue("0");
  globalBottomText->ChangeValue("1000");
  noFlatRadio->SetValue(true);
  flatDepthText->ChangeValue("0");
  autoRefreshBox->SetValue(true);
  // Stays off until UpdatePlot produces a picture.
  exportButton->Enable(false);
}

// Only points the page and the model at the project; the lists keep their old entries until
// RefreshLists.
void pnlCrossSection::SetProject(Project* newProject) {
  project = newProject;
  canvas->model.project = newProject;
}

void pnlCrossSection::RefreshLists(Project* newProject) {
  SetProject(newProject);
  RefreshLists();
}

// Without a project the controls are emptied, but the items, zone flags and global ids are kept
// for the next project.
void pnlCrossSection::RefreshLists() {
  // The canvas's columns find their logs again at once, so nothing drawn or
  // measured later reads a log that this change moved or removed.
  canvas->model.FindColumnLogs();
  if (!project) {
    wellTopsList->Clear();
    plotList->Clear();
    globalTemplateChoice->Clear();
    flatZoneChoice->Clear();
    return;
  }

  // Each list is refilled only when its names changed: a refresh that
  // changed nothing here costs a comparison of the names.
  std::unordered_map<int, bool> kept;
  kept.reserve(zoneFlags.size());
  for (const ZoneFlag& flag : zoneFlags) kept.emplace(flag.zoneId, flag.shown);
  zoneFlags.clear();
  zoneFlags.reserve(project->zones.size());
  std::vector<bool> zoneTicks;
  zoneTicks.reserve(project->zones.size());
  for (const Zone& zone : project->zones) {
    const auto old = kept.find(zone.GetID());
    zoneFlags.push_back(ZoneFlag{zone.GetID(), old == kept.end() || old->second});
    zoneTicks.push_back(zoneFlags.back().shown);
  }
  const wxArrayString zoneNames = NamesOf(project->zones);
  wellTopsList->ShowNames(zoneNames);
  wellTopsList->SetChecks(zoneTicks);

  wxArrayString itemNames;
  std::vector<bool> itemTicks;
  for (CrossSectionItem& item : items) {
    UpdatePositions(*project, item);
    itemNames.push_back(item.name);
    itemTicks.push_back(item.shown);
  }
  plotList->ShowNames(itemNames);
  plotList->SetChecks(itemTicks);
  // A selection past the end, as after a shorter restore, becomes none.
  if (selectedItem < 0 || selectedItem >= static_cast<int>(items.size())) selectedItem = -1;
  plotList->SetSelection(selectedItem);

  globalTemplateChoice->ShowEntries(NamesOf(project->templates));
  int globalTemplate = wxNOT_FOUND;
  // The position is looked up from the kept id, so a template that moved stays chosen. When the
  // box is unticked the choice shows nothing, though the id is kept.
  if (useGlobalTemplate) {
    globalTemplateIndex = project->FindTemplateById(globalTemplateId);
    globalTemplate = globalTemplateIndex;
  }
  globalTemplateChoice->SetSelection(globalTemplate);
  globalTemplateBox->SetValue(useGlobalTemplate);

  // SetValue runs the text handlers, which read the values back.
  globalTopText->SetValue(DoubleToString(globalTop));
  globalBottomText->SetValue(DoubleToString(globalBottom));
  globalDepthBox->SetValue(useGlobalDepth);

  flatZoneChoice->ShowEntries(zoneNames);
  // A flattening zone removed from the project is forgotten.
  const int flatZone = project->FindZoneById(flatZoneId);
  flatZoneChoice->SetSelection(flatZone);
  if (flatZone < 0) flatZoneId = -1;
}

// Reads the radio buttons and the zone choice rather than the fields. Mode 1001 comes from "Flat
// at Depth". Mode 1002 comes from "Flat at Zone" only with a valid zone selected; otherwise the
// mode is 1000. Example: the zone button with no entry selected gives mode 1000 and position -1.
void pnlCrossSection::ChosenFlattening(int& mode, double& depth, int& zonePosition) const {
  mode = 1000;
  // The typed depth is kept whatever the choice, so switching to another
  // flattening and saving does not lose it.
  depth = StringToDouble(flatDepthText->GetValue());
  zonePosition = -1;
  if (flatDepthRadio->GetValue()) {
    mode = 1001;
  } else if (flatZoneRadio->GetValue()) {
    zonePosition = flatZoneChoice->GetSelection();
    if (!project || zonePosition >= static_cast<int>(project->zones.size())) zonePosition = -1;
    if (zonePosition >= 0) mode = 1002;
  }
}

// Stores positions, not ids. The template position is looked up at store time, and is -1 when the
// global template is not used.
void pnlCrossSection::StoreState(Project& target) const {
  target.crossSectionItems.clear();
  for (const CrossSectionItem& item : items)
    target.crossSectionItems.push_back(SettingFromItem(target, item));
  target.crossSectionUseGlobalTemplate = useGlobalTemplate;
  target.crossSectionGlobalTemplate =
      useGlobalTemplate ? target.FindTemplateById(globalTemplateId) : -1;
  target.crossSectionUseGlobalDepth = useGlobalDepth;
  target.crossSectionGlobalTop = globalTop;
  target.crossSectionGlobalBottom = globalBottom;
  target.crossSectionShownZones.clear();
  // Stored in the zone flags' order, which RefreshLists last set to the project's zone order.
  for (const ZoneFlag& flag : zoneFlags) target.crossSectionShownZones.push_back(flag.shown);
  ChosenFlattening(target.crossSectionFlattening, target.crossSectionFlatDepth,
                   target.crossSectionFlatZone);
}

// LoadState and SetGlobalOptions each call UpdateIfAuto. With auto refresh held off, the plot is
// drawn once here, with every option in place.
void pnlCrossSection::RestoreState(const Project& saved) {
  // Drawn once, at the end, whatever "Auto Refresh" says.
  const bool keptAutoRefresh = autoRefresh;
  autoRefresh = false;
  // LoadState sets only zone flags that RefreshLists has already built for this project. Saved
  // show flags beyond them are not used.
  LoadState(saved.crossSectionItems, saved.crossSectionFlattening, saved.crossSectionFlatZone,
            saved.crossSectionShownZones, saved.crossSectionFlatDepth);
  SetGlobalOptions(saved.crossSectionUseGlobalTemplate, saved.crossSectionUseGlobalDepth,
                   saved.crossSectionGlobalTemplate, saved.crossSectionGlobalTop,
                   saved.crossSectionGlobalBottom);
  UpdatePlot();
  autoRefresh = keptAutoRefresh;
}

void pnlCrossSection::UpdateIfAuto() {
  if (autoRefresh) UpdatePlot();
}

void pnlCrossSection::UpdatePlot() {
  if (!project) return;
  // The negated comparison also refuses depths that are not numbers. Example: top 500 and bottom
  // 500 gives the message and no redraw.
  if (useGlobalDepth && !(globalTop < globalBottom)) {
    BasicUI::ShowMessageBox("Global Top Depth (" + DoubleToString(globalTop) +
                            ") must be less than Global Bottom Depth (" +
                            DoubleToString(globalBottom) + "). The plot was not updated.");
    return;
  }
  CrossSectionModel& model = canvas->model;
  model.project = project;
  model.columns.clear();
  model.ClearZoneFlags();
  const int globalTemplate = useGlobalTemplate ? project->FindTemplateById(globalTemplateId) : -1;
  // Said only when there are items. Every column is then skipped below, because the template
  // position is -1.
  if (useGlobalTemplate && globalTemplate < 0 && !items.empty())
    BasicUI::ShowMessageBox(
        "\"Use Global Template\" is ticked but no global template is chosen, so no well can be "
        "drawn. Choose a template beside it, or untick \"Use Global Template\".");
  for (const CrossSectionItem& item : items) {
    const int wellIndex = project->FindWellById(item.wellId);
    // A hidden item, or one whose well is gone, is left out without a message, as is one whose log
    // or template is not found.
    if (!item.shown || wellIndex < 0) continue;
    const Well& well = project->wells[wellIndex];
    const int logIndex = well.FindLogById(item.lasId);
    const int packageIndex = well.FindPackageById(item.packageId);
    const int templateIndex =
        useGlobalTemplate ? globalTemplate : project->FindTemplateById(item.templateId);
    if (logIndex < 0 || templateIndex < 0) continue;

    CrossSectionColumn column;
    column.wellId = well.GetID();
    column.logId = item.lasId;
    PlotObject& plot = column.plot;
    // A pointer into the well's logs, not a copy, so the column depends on the project's log
    // storage staying in place.
    plot.log = &well.logs[logIndex];
    plot.marks.clear();
    plot.ready = false;
    plot.plotTemplate = project->templates[templateIndex];
    if (packageIndex >= 0) plot.SetPackage(well.packages[packageIndex]);
    // The global range replaces every item's own range. Example: an item set to 100–200 with
    // global 0–1000 is drawn from 0 to 1000.
    plot.useCustomDepth = useGlobalDepth || item.useCustomDepth;
    plot.customTop = useGlobalDepth ? globalTop : item.top;
    plot.customBottom = useGlobalDepth ? globalBottom : item.bottom;
    model.AddColumn(std::move(column));
  }
  std::unordered_set<int> zoneIds;
  zoneIds.reserve(project->zones.size());
  for (const Zone& zone : project->zones) zoneIds.insert(zone.GetID());
  std::vector<ZoneFlag> flags;
  flags.reserve(zoneFlags.size());
  for (const ZoneFlag& flag : zoneFlags)
    if (zoneIds.count(flag.zoneId)) flags.push_back(flag);
  model.SetZoneFlags(std::move(flags));

  int mode = 1000, zonePosition = -1;
  double depth = 0;
  ChosenFlattening(mode, depth, zonePosition);
  flattening = 1000;
  model.flattening = 1000;
  // Flattening is cleared before it is tried, so a refused flattening leaves a section drawn flat
  // at no depth rather than at the last one.
  for (CrossSectionColumn& column : model.columns) column.yShift = 0;
  // A refusal is told once per flattening asked for: an automatic refresh
  // (a well moved up or down) redraws without it and says nothing again.
  wxString refused, refusal;
  if (mode == 1001) {
    if (model.FlattenOnDepth(depth)) {
      flattening = 1001;
    } else {
      refused = "depth " + DoubleToString(depth);
      refusal = "Flattening at depth " + DoubleToString(depth) +
                " would move a well further than the largest picture that can be drawn. The "
                "section is drawn without flattening.";
    }
  } else if (mode == 1002) {
    // zonePosition is valid here, because ChosenFlattening gives 1002 only for a selection inside
    // the project's zones.
    const Zone& zone = project->zones[zonePosition];
    if (model.FlattenOnZone(zone.GetID())) {
      flattening = 1002;
    } else {
      refused = "zone " + IntToString(zone.GetID());
      refusal = "Flattening on zone " + zone.GetName() +
                " would move a well further than the largest picture that can be drawn. The "
                "section is drawn without flattening.";
    }
  }
  if (!refused.empty() && refused != toldFlatteningRefusal) BasicUI::ShowMessageBox(refusal);
  // An accepted flattening, or none, clears the record. Example: depth 5000 is refused and told,
  // the next automatic refresh stays silent, choosing none clears the record, and asking for 5000
  // again tells it again.
  toldFlatteningRefusal = refused;

  canvas->Redraw();
  canvas->Refresh(true);
  plotEmpty = false;
  // Export is possible only when the drawn section has columns and a size.
  exportButton->Enable(canvas->HasPicture());
}

// Checks the id against the items, the global template id and the flattening zone id. Only the
// item and zone matches write a line to the log.
bool pnlCrossSection::IsInUse(int id) const {
  if (!project) return false;
  const wxString line = ItemUseOf(*project, items, id);
  if (!line.empty()) {
    WriteLog(line);
    return true;
  }
  if (useGlobalTemplate && globalTemplateId == id) return true;
  // The zone flattened on last, or the one a save would store as flattening.
  const bool flatOnZone = flattening == 1002 || flatZoneRadio->GetValue();
  const int zoneIndex = project->FindZoneById(id);
  if (flatOnZone && flatZoneId == id && zoneIndex >= 0) {
    WriteLog("Zone " + project->zones[zoneIndex].GetName() +
             " is being used as flattening in cross section window.");
    return true;
  }
  return false;
}

// Takes a template position as stored in the project and keeps its id, so the choice survives
// later moves. A position outside the project's templates leaves the earlier id in place.
void pnlCrossSection::SetGlobalOptions(bool useTemplate, bool useDepth, int templateIndex,
                                       double top, double bottom) {
  useGlobalTemplate = useTemplate;
  if (useTemplate) {
    globalTemplateIndex = templateIndex;
    if (project && templateIndex >= 0 &&
        templateIndex < static_cast<int>(project->templates.size()))
      globalTemplateId = project->templates[templateIndex].GetID();
  } else {
    globalTemplateIndex = -1;
    globalTemplateId = -1;
  }
  useGlobalDepth = useDepth;
  // Unused global depths return to 0 and 1000, whatever values were passed.
  globalTop = useDepth ? top : 0;
  globalBottom = useDepth ? bottom : 1000;
  // RefreshLists writes these values into the controls and checks the template id against the
  // project.
  RefreshLists();
  UpdateIfAuto();
}

void pnlCrossSection::LoadState(std::vector<PlotSetting> settings, int flatMode, int flatZoneIndex,
                                std::vector<bool> shownZones, double flatDepth) {
  items.clear();
  selectedItem = -1;
  // Without a project, no item can be made from the settings, and the list stays empty.
  if (project)
    for (const PlotSetting& setting : settings) items.push_back(ItemFromSetting(*project, setting));
  for (size_t i = 0; i < zoneFlags.size(); ++i)
    zoneFlags[i].shown = i < shownZones.size() ? static_cast<bool>(shownZones[i]) : true;
  if (flatMode == 1001)
    flatDepthRadio->SetValue(true);
  else if (flatMode == 1002)
    flatZoneRadio->SetValue(true);
  else
    noFlatRadio->SetValue(true);
  flatDepthText->SetValue(DoubleToString(flatDepth));
  flatZoneId = -1;
  // The position must lie within both the choice's entries from the last refresh and the project's
  // zones.
  if (project && flatZoneIndex >= 0 &&
      flatZoneIndex < static_cast<int>(flatZoneChoice->GetCount()) &&
      flatZoneIndex < static_cast<int>(project->zones.size())) {
    flatZoneChoice->SetSelection(flatZoneIndex);
    flatZoneId = project->zones[flatZoneIndex].GetID();
  }
  RefreshLists();
  UpdateIfAuto();
}

void pnlCrossSection::OnPlotListSelect(wxCommandEvent& event) {
  selectedItem = event.GetSelection();
}

void pnlCrossSection::OnPlotListToggled(wxCommandEvent&) {
  // All ticks are copied, up to the shorter of the two lists.
  for (size_t i = 0; i < items.size() && i < plotList->GetCount(); ++i)
    items[i].shown = plotList->IsChecked(static_cast<unsigned>(i));
  UpdateIfAuto();
}

void pnlCrossSection::OnWellTopsToggled(wxCommandEvent&) {
  for (size_t i = 0; i < zoneFlags.size() && i < wellTopsList->GetCount(); ++i)
    zoneFlags[i].shown = wellTopsList->IsChecked(static_cast<unsigned>(i));
  UpdateIfAuto();
}

// Shows the same dialog again after each refused input, until the input passes or the dialog is
// cancelled. On cancel the item is left untouched and false is returned.
bool pnlCrossSection::AskItem(dlgCrossSection& dialog, CrossSectionItem& item) {
  while (true) {
    if (dialog.ShowModal() != wxID_OK) return false;
    const wxString name = dialog.GetPlotName();
    const int wellIndex = dialog.GetWellIndex();
    const int logIndex = dialog.GetLogIndex();
    const int templateIndex = dialog.GetTemplateIndex();
    const int packageIndex = dialog.GetPackageIndex();
    const bool useCustomDepth = dialog.GetUseCustomDepth();
    const double top = dialog.GetTopDepth();
    const double bottom = dialog.GetBottomDepth();
    const wxString problem =
        CheckItemInput(name, wellIndex, logIndex, templateIndex, useCustomDepth, top, bottom);
    if (!problem.empty()) {
      BasicUI::ShowMessageBox(problem);
      continue;
    }
    item = ItemFromPositions(*project, name, wellIndex, logIndex, templateIndex, packageIndex);
    item.useCustomDepth = useCustomDepth;
    item.top = top;
    item.bottom = bottom;
    // An added or edited item is always shown, even if the edited one was hidden.
    item.shown = true;
    return true;
  }
}

void pnlCrossSection::OnAddPlot(wxCommandEvent&) {
  if (!project) return;
  // setting.ini holds no more: a save would write what the open refuses.
  if (items.size() >= Project::kMaxCrossSectionItems) {
    BasicUI::ShowMessageBox(
        ListFullMessage("A cross section", Project::kMaxCrossSectionItems, "plots"));
    return;
  }
  dlgCrossSection dialog(this, wxID_ANY);
  dialog.SetProject(project);
  CrossSectionItem item;
  if (!AskItem(dialog, item)) return;
  items.push_back(item);
  // The new item becomes the selection, so Edit, Up and Down act on it at once.
  selectedItem = static_cast<int>(items.size()) - 1;
  RefreshLists();
  UpdateIfAuto();
}

void pnlCrossSection::OnEditPlot(wxCommandEvent&) {
  if (!project || selectedItem < 0 || selectedItem >= static_cast<int>(items.size())) return;
  const CrossSectionItem& current = items[selectedItem];
  dlgCrossSection dialog(this, wxID_ANY);
  dialog.SetProject(project);
  dialog.SetPlotName(current.name);
  dialog.SelectWellById(current.wellId);
  dialog.SelectLogById(current.lasId);
  dialog.SelectTemplateById(current.templateId);
  dialog.SelectPackageById(current.packageId);
  dialog.SetUseCustomDepth(current.useCustomDepth);
  dialog.SetTopDepth(current.top);
  dialog.SetBottomDepth(current.bottom);
  CrossSectionItem item;
  // The edited item replaces the old one only on OK; the reference above is not read after the
  // dialog.
  if (!AskItem(dialog, item)) return;
  items[selectedItem] = item;
  RefreshLists();
  UpdateIfAuto();
}

void pnlCrossSection::OnDeletePlot(wxCommandEvent&) {
  if (selectedItem < 0 || selectedItem >= static_cast<int>(items.size())) return;
  if (!BasicUI::AskYesNo("Are you sure to delete " + items[selectedItem].name + "?")) return;
  items.erase(items.begin() + selectedItem);
  // Nothing is selected in the refilled list, so nothing is chosen either.
  selectedItem = -1;
  RefreshLists();
  UpdateIfAuto();
}

void pnlCrossSection::OnMoveUp(wxCommandEvent&) {
  // The first item cannot move up.
  if (selectedItem <= 0 || selectedItem >= static_cast<int>(items.size())) return;
  std::swap(items[selectedItem], items[selectedItem - 1]);
  --selectedItem;
  RefreshLists();
  UpdateIfAuto();
}

void pnlCrossSection::OnMoveDown(wxCommandEvent&) {
  // The last item cannot move down. Example: with three items, a selection of 2 returns here.
  if (selectedItem < 0 || selectedItem >= static_cast<int>(items.size()) - 1) return;
  std::swap(items[selectedItem], items[selectedItem + 1]);
  ++selectedItem;
  RefreshLists();
  UpdateIfAuto();
}

void pnlCrossSection::OnUseGlobalTemplate(wxCommandEvent&) {
  useGlobalTemplate = globalTemplateBox->GetValue();
}

void pnlCrossSection::OnGlobalTemplateSelect(wxCommandEvent& event) {
  // Choosing a template ticks the box, but only a selection inside the project's templates records
  // its id and turns the option on.
  globalTemplateBox->SetValue(true);
  const int selection = event.GetSelection();
  globalTemplateIndex = selection;
  if (project && selection >= 0 && selection < static_cast<int>(project->templates.size())) {
    globalTemplateId = project->templates[selection].GetID();
    useGlobalTemplate = true;
  }
}

void pnlCrossSection::OnUseGlobalDepth(wxCommandEvent&) {
  useGlobalDepth = globalDepthBox->GetValue();
}

void pnlCrossSection::OnGlobalTopText(wxCommandEvent&) {
  // Read on every keystroke. Text that is not a number gives whatever StringToDouble returns, and
  // UpdatePlot judges the pair.
  globalTop = StringToDouble(globalTopText->GetValue());
}

void pnlCrossSection::OnGlobalBottomText(wxCommandEvent&) {
  globalBottom = StringToDouble(globalBottomText->GetValue());
}

void pnlCrossSection::OnFlatZoneSelect(wxCommandEvent& event) {
  const int selection = event.GetSelection();
  // Only the id is recorded; ChosenFlattening still needs "Flat at Zone" to be on.
  if (project && selection >= 0 && selection < static_cast<int>(project->zones.size()))
    flatZoneId = project->zones[selection].GetID();
}

void pnlCrossSection::OnAutoRefresh(wxCommandEvent&) { autoRefresh = autoRefreshBox->GetValue(); }

void pnlCrossSection::OnUpdatePlot(wxCommandEvent&) { UpdatePlot(); }

// The same factor is used across and down. The canvas ignores factors below 0.1.
void pnlCrossSection::ShowZoom(double factor) { canvas->SetZoom(factor, factor); }

// plotEmpty is set by Reset and cleared by UpdatePlot, so a closed project never exports.
bool pnlCrossSection::HasPictureToExport() const { return !plotEmpty && canvas->HasPicture(); }

wxString pnlCrossSection::ExportRefusal() const {
  return SectionPngRefusal(canvas->model.SectionSize());
}

bool pnlCrossSection::WritePicture(const wxString& path) {
  // The busy cursor and the progress window live until the picture is written.
  BasicUI::BusyCursor busy;
  // A wide section takes a while.
  const std::unique_ptr<ProgressSink> progress =
      BasicUI::MakeProgress("Stravik++", "Exporting cross section...", ParentWindow(this));
  return WriteSectionPng(canvas->model, path, *progress);
}
