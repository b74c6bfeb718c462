/*
 * The Log Plot page: a column of choices for well, log, template and completion package, zone
 * ticks and a custom depth range, beside a canvas that draws one well's log with its template and
 * zone tops. Each choice is held both as a list position and as an object ID. RefreshLists turns
 * the old IDs into new positions after the project changes, and LoadState selects those positions,
 * hands the objects to the canvas and redraws. Selection handlers act on the canvas only when the
 * chosen ID differs from the last one, and they record the position in savedSetting, which
 * StoreState copies into the project. UpdateZones keeps the canvas marks, tickedZoneIds and
 * savedShownZones in step with the zone list.
 */
#include "pnlLogPlot.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <unordered_set>

#include "BasicUI.h"
#include "CheckList.h"
#include "CompPackage.h"
#include "DialogLayout.h"
#include "ListChoice.h"
#include "ParentWindow.h"
#include "PictureExport.h"
#include "Project.h"
#include "function.h"
#include "myStravik.h"

// Reset runs only after everything is built, because it touches the canvas and the export button.
pnlLogPlot::pnlLogPlot(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
  Create(parent, id, pos, size, wxTAB_TRAVERSAL);

  // The column scrolls where the page is too low for it, so that the zone
  // list keeps its least height of three rows.
  wxSplitterWindow* splitter = NewPlotSplitter(this);
  wxScrolledWindow* columnPanel = NewPlotColumn(splitter);
  auto* column = new wxBoxSizer(wxVERTICAL);
  // The label gets no bottom gap and its control gets a gap all round, so each label sits right
  // against the control it names.
  auto addLabelled = [&](wxWindow* label, wxWindow* control) {
    column->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, kPlotColumnGap);
    column->Add(control, 0, wxALL | wxEXPAND, kPlotColumnGap);
  };
  wellChoice = DialogLayout::NewListChoice(columnPanel, "ID_CHOICE1");
  addLabelled(DialogLayout::NewLabel(columnPanel, "Well name:", "ID_STATICTEXT1"), wellChoice);
  lasChoice = DialogLayout::NewListChoice(columnPanel, "ID_CHOICE2");
  addLabelled(DialogLayout::NewLabel(columnPanel, "Las name:", "ID_STATICTEXT2"), lasChoice);
  templateChoice = DialogLayout::NewListChoice(columnPanel, "ID_CHOICE3", 150);
  addLabelled(DialogLayout::NewLabel(columnPanel, "Template:", "ID_STATICTEXT4"), templateChoice);
  packageChoice = DialogLayout::NewListChoice(columnPanel, "ID_CHOICE4");
  // The column keeps the width it is made with, whatever the names.
  for (ListChoice* choice : {wellChoice, lasChoice, packageChoice}) choice->LetLayoutSetWidth();
  addLabelled(DialogLayout::NewLabel(columnPanel, "Completion Package", "ID_STATICTEXT5"),
              packageChoice);
  column->Add(DialogLayout::NewLabel(columnPanel, "Included welltop:", "ID_STATICTEXT3"), 0,
              wxLEFT | wxRIGHT | wxTOP, kPlotColumnGap);
  wellTopList = new CheckList(columnPanel, wxID_ANY, wxDefaultSize, "ID_CHECKLISTBOX1");
  column->Add(wellTopList->GetFrame(), 1, wxALL | wxEXPAND, kPlotColumnGap);
  customDepthBox = new wxCheckBox(columnPanel, wxID_ANY, "Use Custom Depth", wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "ID_CHECKBOX1");
  column->Add(customDepthBox, 0, wxALL | wxEXPAND, kPlotColumnGap);
  // Two columns with 5 px gaps: labels on the left, and on the right the depth fields, which take
  // the spare width.
  auto* depthGrid = new wxFlexGridSizer(2, 5, 5);
  depthGrid->AddGrowableCol(1);
  // Narrow enough that the longer label and its field fit the column at
  // 800 x 600; the field grows with the column and a depth reads whole.
  const wxSize depthField(60, -1);
  topText = new wxTextCtrl(columnPanel, wxID_ANY, "0", wxDefaultPosition, depthField, 0,
                           wxDefaultValidator, "ID_TEXTCTRL1");
  bottomText = new wxTextCtrl(columnPanel, wxID_ANY, "1000", wxDefaultPosition, depthField, 0,
                              wxDefaultValidator, "ID_TEXTCTRL2");
  depthGrid->Add(DialogLayout::NewLabel(columnPanel, "Custom Top Depth", "ID_STATICTEXT7"), 0,
                 wxALIGN_CENTER_VERTICAL);
  depthGrid->Add(topText, 1, wxEXPAND);
  depthGrid->Add(DialogLayout::NewLabel(columnPanel, "Custom Bottom Depth", "ID_STATICTEXT8"), 0,
                 wxALIGN_CENTER_VERTICAL);
  depthGrid->Add(bottomText, 1, wxEXPAND);
  column->Add(depthGrid, 0, wxALL | wxEXPAND, kPlotColumnGap);

  auto* plotPanel = new wxPanel(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxBORDER_THEME | wxTAB_TRAVERSAL, "ID_PANEL1");
  canvas = new myStravik(plotPanel);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  updateButton =
      PlotPictureButton(plotPanel, "Update Plot", "ID_BUTTON1", "plot_update", wxART_REDO);
  buttons->Add(updateButton, 0, wxALL | wxEXPAND, 5);
  buttons->Add(new wxStaticLine(plotPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxLI_HORIZONTAL, "ID_STATICLINE2"),
               0, wxALL | wxEXPAND, 5);
  LayOutPlotPage(this, splitter, columnPanel, column, plotPanel, canvas, buttons,
                 {"ID_BUTTON3", "ID_BUTTON4", "ID_BUTTON5", "ID_BUTTON2", "Export Plot",
                  "Export Log Plot", "Unable to save the plot picture to "});

  wellChoice->Bind(wxEVT_CHOICE, &pnlLogPlot::OnWellSelect, this);
  lasChoice->Bind(wxEVT_CHOICE, &pnlLogPlot::OnLasSelect, this);
  templateChoice->Bind(wxEVT_CHOICE, &pnlLogPlot::OnTemplateSelect, this);
  packageChoice->Bind(wxEVT_CHOICE, &pnlLogPlot::OnPackageSelect, this);
  wellTopList->Bind(wxEVT_CHECKLISTBOX, &pnlLogPlot::OnWellTopsToggled, this);
  customDepthBox->Bind(wxEVT_CHECKBOX, &pnlLogPlot::OnUseCustomDepth, this);
  topText->Bind(wxEVT_TEXT, &pnlLogPlot::OnCustomTopText, this);
  bottomText->Bind(wxEVT_TEXT, &pnlLogPlot::OnCustomBottomText, this);
  updateButton->Bind(wxEVT_BUTTON, &pnlLogPlot::OnUpdatePlot, this);

  Reset();
}

// List positions and IDs go back to -1 and the range to 0..1000, which matches the text fields'
// starting values. Export stays enabled only if the canvas still reports a plot after its own
// Reset.
void pnlLogPlot::Reset() {
  wellIndex = lasIndex = templateIndex = packageIndex = -1;
  wellId = lasId = templateId = packageId = -1;
  customTop = 0;
  customBottom = 1000;
  boxState = false;
  tickedZoneIds.clear();
  savedSetting = PlotSetting();
  savedShownZones.clear();
  zoom = 1.0;
  canvas->Reset();
  exportButton->Enable(canvas->HasPlot());
}

// wellIndex can outlive a change to the project's wells, so it is checked against the current
// count before anyone indexes with it.
bool pnlLogPlot::WellInRange() const {
  return project && wellIndex >= 0 && wellIndex < static_cast<int>(project->wells.size());
}

void pnlLogPlot::RedrawCanvas() {
  canvas->Redraw();
  exportButton->Enable(canvas->HasPlot());
}

// Only stores the range and marks the plot, tracks and marks as stale, so the next Redraw rebuilds
// them with it; nothing is drawn here.
void pnlLogPlot::SetCanvasDepthRange(bool useCustomDepth, double top, double bottom) {
  canvas->plot.useCustomDepth = useCustomDepth;
  canvas->plot.customTop = top;
  canvas->plot.customBottom = bottom;
  canvas->plot.ready = false;
  canvas->tracksDirty = true;
  canvas->marksDirty = true;
}

// An ID is remembered only where its position was chosen. Log and package IDs also need a chosen
// well, since they are looked up within that well.
void pnlLogPlot::RefreshLists(Project* newProject) {
  const int oldWellId = wellIndex >= 0 ? wellId : -1;
  const int oldLasId = wellIndex >= 0 && lasIndex >= 0 ? lasId : -1;
  const int oldPackageId = wellIndex >= 0 && packageIndex >= 0 ? packageId : -1;
  const int oldTemplateId = templateIndex >= 0 ? templateId : -1;

  project = newProject;
  // Without a project every list is emptied; the page's IDs and depths stay as they were.
  if (!project) {
    wellChoice->Clear();
    lasChoice->Clear();
    templateChoice->Clear();
    packageChoice->Clear();
    wellTopList->Clear();
    return;
  }

  // The lists are refilled only when their names changed; what they choose
  // is chosen again below, as after a refill.
  std::unordered_set<int> zoneIds;
  zoneIds.reserve(project->zones.size());
  for (const Zone& zone : project->zones) zoneIds.insert(zone.GetID());
  std::vector<int> kept;
  for (int zoneId : tickedZoneIds)
    if (zoneIds.count(zoneId)) kept.push_back(zoneId);
  tickedZoneIds = kept;

  PlotSetting setting;
  wellChoice->ShowEntries(NamesOf(project->wells));
  // The selection is cleared so that LoadState alone picks it again from setting; a well that is
  // no longer found leaves the log and package lists empty.
  wellChoice->SetSelection(wxNOT_FOUND);
  setting.wellIndex = project->FindWellById(oldWellId);
  if (setting.wellIndex >= 0) {
    const Well& well = project->wells[setting.wellIndex];
    setting.lasIndex = well.FindLogById(oldLasId);
    setting.packageIndex = well.FindPackageById(oldPackageId);
  } else {
    lasChoice->Clear();
    packageChoice->Clear();
  }
  templateChoice->ShowEntries(NamesOf(project->templates));
  templateChoice->SetSelection(wxNOT_FOUND);
  setting.templateIndex = project->FindTemplateById(oldTemplateId);

  // Ticks are rebuilt by ID in the project's zone order, so a zone keeps its tick when it moves.
  // Example: ticked {7} with zones [id 3, id 7] gives [false, true].
  const std::unordered_set<int> ticked(tickedZoneIds.begin(), tickedZoneIds.end());
  std::vector<bool> ticks;
  ticks.reserve(project->zones.size());
  for (const Zone& zone : project->zones) ticks.push_back(ticked.count(zone.GetID()) > 0);
  wellTopList->ShowNames(NamesOf(project->zones));
  wellTopList->SetChecks(ticks);

  canvas->project = project;
  canvas->plot.project = project;

  // The setting carries the current depth fields and box state, so LoadState writes back the same
  // values the page already had.
  setting.name = "";
  setting.useCustomDepth = boxState;
  setting.top = customTop;
  setting.bottom = customBottom;
  setting.shown = false;
  LoadState(setting, ticks);
}

// Each position is checked against the count of its own choice, and one out of range leaves that
// choice at -1. Choosing the well refills the log and package lists before their positions are
// checked against them.
void pnlLogPlot::LoadState(PlotSetting setting, std::vector<bool> shownZones) {
  if (!project) return;
  wellIndex = lasIndex = packageIndex = -1;

  if (setting.wellIndex >= 0 && setting.wellIndex < static_cast<int>(wellChoice->GetCount())) {
    wellChoice->SetSelection(setting.wellIndex);
    wellIndex = setting.wellIndex;
    wellId = project->wells[wellIndex].GetID();
    FillLasAndPackageChoices(wellIndex);
    const Well& well = project->wells[wellIndex];
    if (setting.lasIndex >= 0 && setting.lasIndex < static_cast<int>(lasChoice->GetCount())) {
      lasChoice->SetSelection(setting.lasIndex);
      lasIndex = setting.lasIndex;
      lasId = well.logs[lasIndex].GetID();
      canvas->SetLog(&well.logs[lasIndex]);
    }
    // The package is emptied first, so a well with no valid package position does not keep the
    // previous well's package on the canvas.
    canvas->SetPackage(CompPackage());
    if (setting.packageIndex >= 0 &&
        setting.packageIndex < static_cast<int>(packageChoice->GetCount())) {
      packageChoice->SetSelection(setting.packageIndex);
      packageIndex = setting.packageIndex;
      packageId = well.packages[packageIndex].GetID();
      canvas->SetPackage(well.packages[packageIndex]);
    }
  }
  // The log the canvas held may have moved or left the project with this
  // change: without a log chosen here it plots none.
  if (lasIndex < 0) canvas->SetLog(nullptr);

  templateIndex = -1;
  if (setting.templateIndex >= 0 &&
      setting.templateIndex < static_cast<int>(templateChoice->GetCount())) {
    templateChoice->SetSelection(setting.templateIndex);
    templateIndex = setting.templateIndex;
    templateId = project->templates[templateIndex].GetID();
    canvas->SetTemplate(project->templates[templateIndex]);
  }

  // The ticks go into the list first, and UpdateZones then reads them back to build the marks for
  // the chosen well.
  wellTopList->SetChecks(shownZones);
  UpdateZones();

  // SetValue runs the text handlers, which take the values.
  topText->SetValue(DoubleToString(setting.top));
  bottomText->SetValue(DoubleToString(setting.bottom));
  // This comes after the text fields because their handlers tick the box; it restores the box
  // state the setting asked for.
  customDepthBox->SetValue(setting.useCustomDepth);

  SetCanvasDepthRange(setting.useCustomDepth, setting.top, setting.bottom);
  RedrawCanvas();

  // Stored last, because the text handlers above have already forced savedSetting.useCustomDepth
  // to true.
  savedSetting = setting;
  savedShownZones = shownZones;
}

void pnlLogPlot::RestoreState(const Project& saved) {
  LoadState(saved.logPlot, saved.logPlotShownZones);
}

// savedSetting follows each valid choice at once, so the stored state holds what the controls
// chose, even if the plot was never updated.
void pnlLogPlot::StoreState(Project& target) const {
  target.logPlot = savedSetting;
  target.logPlotShownZones = savedShownZones;
}

// Log and package positions and IDs are reset because the old ones belong to another well. Nothing
// is selected and the canvas is not touched.
void pnlLogPlot::FillLasAndPackageChoices(int index) {
  if (!project || index < 0 || index >= static_cast<int>(project->wells.size())) return;
  lasIndex = lasId = packageIndex = packageId = -1;
  const Well& well = project->wells[index];
  lasChoice->ShowEntries(NamesOf(well.logs));
  lasChoice->SetSelection(wxNOT_FOUND);
  packageChoice->ShowEntries(NamesOf(well.packages));
  packageChoice->SetSelection(wxNOT_FOUND);
}

// Walks the zones and the list rows in step, up to whichever runs out first. With a well in range,
// each zone is added to the canvas ticked or not, at that well's first matching depth or
// kNullDepth when there is none. The ticks are recorded even when no well is in range.
void pnlLogPlot::UpdateZones() {
  if (!project) return;
  // Marks are cleared first; otherwise each call would add every top again.
  canvas->plot.marks.clear();
  tickedZoneIds.clear();
  savedShownZones.clear();
  const bool wellInRange = WellInRange();
  const unsigned count = wellTopList->GetCount();
  for (unsigned i = 0; i < count && i < project->zones.size(); ++i) {
    const Zone& zone = project->zones[i];
    const bool ticked = wellTopList->IsChecked(i);
    if (wellInRange) {
      double depth = kNullDepth;
      for (const ZoneDepth& entry : zone.depths)
        if (entry.wellId == wellId) {
          depth = entry.depth;
          break;
        }
      canvas->AddWellTop(zone.GetID(), zone.GetLineWidth(), zone.GetLineStyle(), ticked,
                         zone.GetName(), depth, zone.GetColour());
    }
    if (ticked) tickedZoneIds.push_back(zone.GetID());
    savedShownZones.push_back(ticked);
  }
}

// Choosing the same well again keeps the log and package choices. A new well empties them and
// gives the canvas an empty package, but nothing is redrawn.
void pnlLogPlot::OnWellSelect(wxCommandEvent& event) {
  if (!project) return;
  const int selection = event.GetSelection();
  if (selection < 0 || selection >= static_cast<int>(project->wells.size())) return;
  const int previousId = wellId;
  wellIndex = selection;
  wellId = project->wells[selection].GetID();
  if (wellId != previousId) {
    FillLasAndPackageChoices(selection);
    canvas->SetPackage(CompPackage());
  }
  savedSetting.wellIndex = selection;
}

// Redraws only when the log ID changes; savedSetting records the position only for a log the well
// really has.
void pnlLogPlot::OnLasSelect(wxCommandEvent& event) {
  lasIndex = event.GetSelection();
  if (!WellInRange()) return;
  const Well& well = project->wells[wellIndex];
  if (!well.IsValidLogIndex(lasIndex)) return;
  const int previousId = lasId;
  lasId = well.logs[lasIndex].GetID();
  if (lasId != previousId) {
    canvas->SetLog(&well.logs[lasIndex]);
    UpdateZones();
    RedrawCanvas();
  }
  savedSetting.lasIndex = lasIndex;
}

// Same pattern as the log: reselecting the current template does not redraw, and only an in-range
// choice is recorded.
void pnlLogPlot::OnTemplateSelect(wxCommandEvent& event) {
  if (!project) return;
  const int selection = event.GetSelection();
  if (selection < 0 || selection >= static_cast<int>(project->templates.size())) return;
  templateIndex = selection;
  const int previousId = templateId;
  templateId = project->templates[selection].GetID();
  if (templateId != previousId) {
    canvas->SetTemplate(project->templates[selection]);
    UpdateZones();
    RedrawCanvas();
  }
  savedSetting.templateIndex = selection;
}

// Packages follow the same pattern; the position is recorded only when it lies inside the well's
// package list.
void pnlLogPlot::OnPackageSelect(wxCommandEvent& event) {
  packageIndex = event.GetSelection();
  if (!WellInRange()) return;
  const Well& well = project->wells[wellIndex];
  if (packageIndex < 0 || packageIndex >= static_cast<int>(well.packages.size())) return;
  const int previousId = packageId;
  packageId = well.packages[packageIndex].GetID();
  if (packageId != previousId) {
    canvas->SetPackage(well.packages[packageIndex]);
    UpdateZones();
    RedrawCanvas();
  }
  savedSetting.packageIndex = packageIndex;
}

// The scroll position is read before the redraw and restored after it, all inside Freeze and Thaw,
// so toggling a zone keeps the same part of the plot on view.
void pnlLogPlot::OnWellTopsToggled(wxCommandEvent&) {
  if (wellIndex == -1 || !project) return;
  UpdateZones();
  int unitsX = 0, unitsY = 0;
  canvas->GetViewStart(&unitsX, &unitsY);
  Freeze();
  RedrawCanvas();
  canvas->Scroll(unitsX, unitsY);
  Thaw();
}

// Records only the box state; the canvas takes the range at the next update.
void pnlLogPlot::OnUseCustomDepth(wxCommandEvent& event) {
  boxState = event.IsChecked();
  savedSetting.useCustomDepth = boxState;
}

// Typing a depth ticks the box, so the next update uses the typed range.
void pnlLogPlot::OnCustomTopText(wxCommandEvent&) {
  customDepthBox->SetValue(true);
  savedSetting.useCustomDepth = true;
  ReadTypedNumber(topText->GetValue(), customTop);
}

void pnlLogPlot::OnCustomBottomText(wxCommandEvent&) {
  customDepthBox->SetValue(true);
  savedSetting.useCustomDepth = true;
  ReadTypedNumber(bottomText->GetValue(), customBottom);
}

void pnlLogPlot::OnUpdatePlot(wxCommandEvent&) {
  // Without a well in range the button does nothing and shows no message.
  if (!WellInRange()) return;
  const Well& well = project->wells[wellIndex];
  // Everything is checked before the canvas changes, so a refused update
  // leaves the plot on show as it was.
  const int foundLas = well.FindLogById(lasId);
  if (foundLas == -1) {
    BasicUI::ShowMessageBox("Please select las file first.",
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    WriteLog("Unable to refresh plot due to undefined Las file");
    return;
  }
  const int foundTemplate = project->FindTemplateById(templateId);
  if (foundTemplate == -1) {
    BasicUI::ShowMessageBox("Please select template first.",
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    WriteLog("Unable to refresh plot due to undefined template");
    return;
  }
  // The box is read from the control rather than from boxState, because the text handlers tick the
  // control.
  const bool useCustomDepth = customDepthBox->GetValue();
  // What is typed is kept, used or not, as the Cross Section page keeps it; a
  // text that is no number keeps the range stored before.
  double top = savedSetting.top, bottom = savedSetting.bottom;
  // Both fields are read even when the box is off. Example: top "abc" with the box off keeps the
  // stored top, reads the bottom, and the update goes ahead.
  const bool topRead = ReadTypedNumber(topText->GetValue(), top);
  const bool bottomRead = ReadTypedNumber(bottomText->GetValue(), bottom);
  if (useCustomDepth) {
    if (!topRead || !bottomRead) {
      // The message names the field that failed, and the top field when both did.
      BasicUI::ShowMessageBox(topRead
                                  ? NotANumberMessage("Custom Bottom Depth", bottomText->GetValue())
                                  : NotANumberMessage("Custom Top Depth", topText->GetValue()),
                              BasicUI::MessageBoxOptions()
                                  .IconStyle(BasicUI::Icon::Warning)
                                  .Parent(ParentWindow(this)));
      return;
    }
    // The test is written as !(top < bottom), so equal values such as 1500 and 1500 are refused
    // too.
    if (!(top < bottom)) {
      BasicUI::ShowMessageBox(
          wxString::Format("Custom Top Depth (%s) must be less than Custom Bottom "
                           "Depth (%s). The plot was not updated.",
                           DoubleToString(top), DoubleToString(bottom)),
          BasicUI::MessageBoxOptions()
              .IconStyle(BasicUI::Icon::Warning)
              .Parent(ParentWindow(this)));
      return;
    }
  }

  // Positions are found again from the IDs because the lists may have shifted. A package that is
  // gone leaves the canvas with an empty one.
  lasIndex = foundLas;
  canvas->SetLog(&well.logs[lasIndex]);
  packageIndex = well.FindPackageById(packageId);
  canvas->SetPackage(packageIndex >= 0 ? well.packages[packageIndex] : CompPackage());
  templateIndex = foundTemplate;
  canvas->SetTemplate(project->templates[templateIndex]);
  UpdateZones();

  // The range reaches the canvas and savedSetting only after every check has passed.
  SetCanvasDepthRange(useCustomDepth, top, bottom);
  savedSetting.useCustomDepth = useCustomDepth;
  savedSetting.top = top;
  savedSetting.bottom = bottom;
  RedrawCanvas();
}

// The same factor is used on both axes, so the plot scales without stretching.
void pnlLogPlot::ShowZoom(double factor) { canvas->SetZoom(factor, factor); }

bool pnlLogPlot::HasPictureToExport() const { return canvas->HasPlot(); }

bool pnlLogPlot::WritePicture(const wxString& path) {
  return WritePngReplacing(canvas->GetBitmap(), path);
}
