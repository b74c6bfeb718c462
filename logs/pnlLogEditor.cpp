#include "pnlLogEditor.h"

#include <wx/artprov.h>
#include <wx/dcscreen.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/wrapsizer.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "BasicUI.h"
#include "FormulaCurve.h"
#include "FormulaFile.h"
#include "ListChoice.h"
#include "LogTable.h"
#include "NameGrid.h"
#include "NameTips.h"
#include "ParentWindow.h"
#include "PartialLog.h"
#include "ProgressSink.h"
#include "Project.h"
#include "Resources.h"
#include "dlgCalculator.h"
#include "dlgLasColumnDelete.h"
#include "dlgLasColumnRename.h"
#include "dlgPartialLog.h"
#include "function.h"

const long pnlLogEditor::ID_STATICTEXT3 = wxNewId();
const long pnlLogEditor::ID_CHOICE3 = wxNewId();
const long pnlLogEditor::ID_STATICTEXT4 = wxNewId();
const long pnlLogEditor::ID_CHOICE1 = wxNewId();
const long pnlLogEditor::ID_TREECTRL1 = wxNewId();
const long pnlLogEditor::ID_STATICTEXT5 = wxNewId();
const long pnlLogEditor::ID_SPLITTERWINDOW1 = wxNewId();
const long pnlLogEditor::ID_GRID1 = wxNewId();
const long pnlLogEditor::ID_PANEL1 = wxNewId();
const long pnlLogEditor::ID_STATICTEXT2 = wxNewId();
const long pnlLogEditor::ID_STATICLINE2 = wxNewId();
const long pnlLogEditor::ID_STATICTEXT1 = wxNewId();
const long pnlLogEditor::ID_TEXTCTRL1 = wxNewId();
const long pnlLogEditor::ID_GRID2 = wxNewId();
const long pnlLogEditor::ID_MENUITEM1 = wxNewId();
const long pnlLogEditor::ID_MENUITEM2 = wxNewId();
const long pnlLogEditor::ID_MENUITEM3 = wxNewId();
const long pnlLogEditor::ID_MENUITEM4 = wxNewId();

namespace {

constexpr int kTreeWidth = 200;
// Neither the grid nor the statistics come narrower (or lower) than this by
// the sash.
constexpr int kLeastPaneWidth = 60;
// The value columns the grid keeps room for before the statistics give way.
constexpr int kLeastValueColumns = 3;
// Side by side, the grid keeps at least so many beside the statistics;
// where it cannot, the statistics go below it, across the page's width.
constexpr int kSideBySideValueColumns = 2;
// One above the other: the rows of curves the statistics show, and the
// least they and the grid show before the sash gives way.
constexpr int kOwnStatisticRows = 6;
constexpr int kLeastStatisticRows = 3;
constexpr int kLeastDataRows = 5;
// The borders around the statistics' rows and their grid.
constexpr int kAroundStatistics = 12;
// The statistics' curve names are cut past so many average characters
// (a mnemonic's usual length), whole in their tips.
constexpr int kStatisticNameCharacters = 8;
// Beside a label's text (its border and margins) and a cell's.
constexpr int kLabelTextInset = 16;
constexpr int kCellTextInset = 12;

void AppendMenuEntry(wxMenu& menu, long id, const wxString& label, const wxArtID& art) {
  wxMenuItem* item = new wxMenuItem(&menu, id, label);
  item->SetBitmap(wxArtProvider::GetBitmap(art, wxART_MENU));
  menu.Append(item);
}

// Each grid draws its cells in its own font and colour, with grid lines.
void UseOwnLook(wxGrid* grid) {
  grid->SetDefaultCellFont(grid->GetFont());
  grid->SetDefaultCellTextColour(grid->GetForegroundColour());
  grid->EnableGridLines(true);
}

}  // namespace

pnlLogEditor::pnlLogEditor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : treeImages(16, 16, true, 2) {
  Create(parent, id, pos, size, wxTAB_TRAVERSAL, "id");

  wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);

  // The column is as narrow as the curve tree: each label stands above its
  // choice and the hint wraps, so the grid keeps the page's width.
  wxBoxSizer* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, ID_STATICTEXT3, "Well Name:", wxDefaultPosition, wxDefaultSize,
                             0, "ID_STATICTEXT3"),
            0, wxLEFT | wxRIGHT | wxTOP, 5);
  wellChoice = new ListChoice(this, ID_CHOICE3, wxSize(150, -1), "ID_CHOICE3");
  wellChoice->LetLayoutSetWidth();
  left->Add(wellChoice, 0, wxALL | wxEXPAND, 5);
  left->Add(new wxStaticText(this, ID_STATICTEXT4, "Log Name:", wxDefaultPosition, wxDefaultSize, 0,
                             "ID_STATICTEXT4"),
            0, wxLEFT | wxRIGHT | wxTOP, 5);
  logChoice = new ListChoice(this, ID_CHOICE1, wxDefaultSize, "ID_CHOICE1");
  logChoice->LetLayoutSetWidth();
  left->Add(logChoice, 0, wxALL | wxEXPAND, 5);
  curveTree =
      new wxTreeCtrl(this, ID_TREECTRL1, wxDefaultPosition, wxSize(kTreeWidth, -1),
                     wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT, wxDefaultValidator, "ID_TREECTRL1");
  KeepTreeTipsOnScreen(curveTree);
  left->Add(curveTree, 1, wxALL | wxEXPAND, 5);
  auto* hint =
      new wxStaticText(this, ID_STATICTEXT5, "Hints:\nRight click tree item for further operation",
                       wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT5");
  hint->Wrap(kTreeWidth);
  left->Add(hint, 0, wxALL | wxEXPAND, 5);
  columns->Add(left, 0, wxEXPAND, 0);

  // The grid and the statistics share the page's width through a sash the
  // user may move: the statistics keep their own width while the grid has
  // room for a few value columns, and give way below that down to Min and
  // Max whole; where the grid would then keep fewer than two, the
  // statistics go below it.
  tableSplitter = new wxSplitterWindow(this, ID_SPLITTERWINDOW1, wxDefaultPosition, wxDefaultSize,
                                       wxSP_3D | wxSP_LIVE_UPDATE, "ID_SPLITTERWINDOW1");
  tableSplitter->SetMinSize(wxSize(2 * kLeastPaneWidth, 300));
  dataGrid = new NameGrid(tableSplitter, ID_GRID1, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS,
                          "ID_GRID1");
  dataGrid->CreateGrid(1, 1);
  UseOwnLook(dataGrid);

  statisticsPanel = new wxPanel(tableSplitter, ID_PANEL1, wxDefaultPosition, wxDefaultSize,
                                wxTAB_TRAVERSAL, "ID_PANEL1");
  wxBoxSizer* right = new wxBoxSizer(wxVERTICAL);
  statisticTitle = new wxStaticText(statisticsPanel, ID_STATICTEXT2, "Log Statistic",
                                    wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT2");
  statisticTitle->SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
  right->Add(statisticTitle, 0, wxALL, 5);
  right->Add(new wxStaticLine(statisticsPanel, ID_STATICLINE2, wxDefaultPosition, wxDefaultSize,
                              wxLI_HORIZONTAL, "ID_STATICLINE2"),
             0, wxALL | wxEXPAND, 5);
  // The count beside its label, or below it where the statistics are
  // narrower than both: on a small screen they give way to the grid's
  // values down to their labels.
  auto* countRow = new wxWrapSizer(wxHORIZONTAL, wxEXTEND_LAST_ON_EACH_LINE);
  countLabel =
      new wxStaticText(statisticsPanel, ID_STATICTEXT1, "Number of data:", wxDefaultPosition,
                       wxDefaultSize, 0, "ID_STATICTEXT1");
  countRow->Add(countLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  numberField = new wxTextCtrl(statisticsPanel, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition,
                               wxDefaultSize, wxTE_READONLY, wxDefaultValidator, "ID_TEXTCTRL1");
  numberField->SetMinSize(wxSize(LeastCountWidth(), -1));
  countRow->Add(numberField, 1, wxALL | wxEXPAND, 5);
  right->Add(countRow, 0, wxEXPAND, 0);
  statisticsGrid = new NameGrid(statisticsPanel, ID_GRID2, wxDefaultPosition, wxDefaultSize,
                                wxWANTS_CHARS, "ID_GRID2");
  statisticsGrid->CreateGrid(1, 2);
  statisticsGrid->SetColLabelValue(0, "Min");
  statisticsGrid->SetColLabelValue(1, "Max");
  UseOwnLook(statisticsGrid);
  right->Add(statisticsGrid, 1, wxALL | wxEXPAND, 5);
  statisticsPanel->SetSizer(right);
  tableSplitter->SplitVertically(dataGrid, statisticsPanel);
  columns->Add(tableSplitter, 1, wxALL | wxEXPAND, 5);

  SetSizer(columns);
  columns->Fit(this);
  columns->SetSizeHints(this);
  sash = std::make_unique<SashKeeper>(tableSplitter, SashKeeper::KeptPane::Right, kLeastPaneWidth,
                                      [this] { return StatisticsWidths(); });
  sash->ArrangeBy([this](const wxSize& size) { return TableSplit(size); });

  wxBitmap picture = LoadResourceBitmap("logtree");
  if (!picture.IsOk())
    picture = wxArtProvider::GetBitmap(wxART_REPORT_VIEW, wxART_OTHER, wxSize(16, 16));
  treeImages.Add(picture);
  treeImages.Add(picture);
  curveTree->SetImageList(&treeImages);

  AppendMenuEntry(popupMenu, ID_MENUITEM1, "Rename Column", wxART_NEW_DIR);
  AppendMenuEntry(popupMenu, ID_MENUITEM2, "Delete Column", wxART_DELETE);
  popupMenu.AppendSeparator();
  AppendMenuEntry(popupMenu, ID_MENUITEM3, "Advance Calculator", wxART_LIST_VIEW);
  AppendMenuEntry(popupMenu, ID_MENUITEM4, "Create Partial Log", wxART_MISSING_IMAGE);

  Bind(wxEVT_CHOICE, &pnlLogEditor::OnWellSelect, this, ID_CHOICE3);
  Bind(wxEVT_CHOICE, &pnlLogEditor::OnLogSelect, this, ID_CHOICE1);
  Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &pnlLogEditor::OnTreeRightClick, this, ID_TREECTRL1);
  Bind(wxEVT_MENU, &pnlLogEditor::OnRenameColumn, this, ID_MENUITEM1);
  Bind(wxEVT_MENU, &pnlLogEditor::OnDeleteColumn, this, ID_MENUITEM2);
  Bind(wxEVT_MENU, &pnlLogEditor::OnAdvanceCalculator, this, ID_MENUITEM3);
  Bind(wxEVT_MENU, &pnlLogEditor::OnCreatePartialLog, this, ID_MENUITEM4);

  Reset();
}

pnlLogEditor::~pnlLogEditor() {
  // The tree outlives this member list while the panel destroys its children.
  curveTree->SetImageList(nullptr);
}

void pnlLogEditor::FitRowLabels(int rowCount) {
  // As wide as the largest row number, where the toolkit's own width would
  // take the room of a value column.
  const wxString widest(wxUniChar('9'), wxString::Format("%d", std::max(rowCount, 1)).length());
  int textWidth = 0;
  int textHeight = 0;
  const wxFont font = dataGrid->GetLabelFont();
  dataGrid->GetTextExtent(widest, &textWidth, &textHeight, nullptr, nullptr, &font);
  const int labelWidth = textWidth + 16;
  if (labelWidth == dataGrid->GetRowLabelSize()) return;
  dataGrid->SetRowLabelSize(labelWidth);
  sash->Place();
}

int pnlLogEditor::LeastGridWidth() const {
  return dataGrid->GetRowLabelSize() + kLeastValueColumns * dataGrid->GetDefaultColSize() +
         wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, dataGrid) + 2;
}

int pnlLogEditor::LeastCountWidth() const {
  // The count of the longest logs, and the field's frame.
  return numberField->GetTextExtent("9999999").x + 20;
}

SashKeeper::Widths pnlLogEditor::StatisticsWidths() const {
  return tableSplitter->GetSplitMode() == wxSPLIT_VERTICAL ? SideBySideWidths() : StackedHeights();
}

SashKeeper::Widths pnlLogEditor::SideBySideWidths() const {
  // The grid's curve names and its Min and Max beside its scroll bar.
  const int gridWidth = statisticsGrid->GetRowLabelSize() + statisticsGrid->GetColSize(0) +
                        statisticsGrid->GetColSize(1) +
                        wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, statisticsGrid) +
                        kAroundStatistics;
  // The title, "Number of data:" and its count, one below the other.
  const int labels =
      std::max({statisticTitle->GetBestSize().x, countLabel->GetBestSize().x, LeastCountWidth()}) +
      kAroundStatistics;
  SashKeeper::Widths widths;
  // Their own width: everything whole.
  widths.own = std::max({statisticsPanel->GetSizer()->GetMinSize().x, labels, gridWidth});
  // The least that is read: the labels, and Min and Max whole beside the
  // curve names; the data grid, which scrolls, gives way to them.
  widths.least = std::max(labels, gridWidth);
  widths.otherLeast = LeastGridWidth();
  return widths;
}

SashKeeper::Widths pnlLogEditor::StackedHeights() const {
  // The title, the line and the count above the grid, as laid out.
  int above = 0;
  for (wxSizerItem* item : statisticsPanel->GetSizer()->GetChildren()) {
    if (item->GetWindow() == statisticsGrid) break;
    above += item->GetMinSizeWithBorder().y;
  }
  const int scrollBar = wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, statisticsGrid);
  const int rows = statisticsGrid->GetNumberRows();
  const auto statisticsShowing = [&](int shownRows) {
    return above + statisticsGrid->GetColLabelSize() +
           shownRows * statisticsGrid->GetDefaultRowSize() + scrollBar + kAroundStatistics;
  };
  SashKeeper::Widths heights;
  heights.own = statisticsShowing(std::min(rows, kOwnStatisticRows));
  heights.least = statisticsShowing(std::min(rows, kLeastStatisticRows));
  heights.otherLeast =
      dataGrid->GetColLabelSize() + kLeastDataRows * dataGrid->GetDefaultRowSize() + scrollBar + 2;
  return heights;
}

int pnlLogEditor::TableSplit(const wxSize& size) const {
  const int room = size.x - tableSplitter->GetSashSize();
  const int grid = dataGrid->GetRowLabelSize() +
                   kSideBySideValueColumns * dataGrid->GetDefaultColSize() +
                   wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, dataGrid) + 2;
  return room >= SideBySideWidths().least + grid ? wxSPLIT_VERTICAL : wxSPLIT_HORIZONTAL;
}

void pnlLogEditor::FitStatisticsColumns() {
  wxScreenDC dc;
  dc.SetFont(statisticsGrid->GetLabelFont());
  const int mostName = kStatisticNameCharacters * dc.GetCharWidth();
  int names = 0;
  for (int row = 0; row < statisticsGrid->GetNumberRows() && names < mostName; ++row)
    names = std::max(names, dc.GetTextExtent(statisticsGrid->GetRowLabelValue(row)).x);
  int values[2] = {dc.GetTextExtent(statisticsGrid->GetColLabelValue(0)).x + kLabelTextInset,
                   dc.GetTextExtent(statisticsGrid->GetColLabelValue(1)).x + kLabelTextInset};
  dc.SetFont(statisticsGrid->GetDefaultCellFont());
  for (int col = 0; col < 2; ++col) {
    // Digits are as wide as each other: the longest text is the widest.
    wxString longest;
    for (int row = 0; row < statisticsGrid->GetNumberRows(); ++row) {
      const wxString value = statisticsGrid->GetCellValue(row, col);
      if (value.length() > longest.length()) longest = value;
    }
    values[col] = std::max(values[col], dc.GetTextExtent(longest + "0").x + kCellTextInset);
  }
  statisticsGrid->SetRowLabelSize(std::min(names, mostName) + kLabelTextInset);
  statisticsGrid->SetColSize(0, values[0]);
  statisticsGrid->SetColSize(1, values[1]);
  sash->Place();
}

void pnlLogEditor::RefreshLists(Project* newProject) {
  project = newProject;
  int foundWell = -1;
  int foundLog = -1;
  // The lists are refilled only when their names changed; what they show
  // chosen is set in every case.
  wellChoice->ShowEntries(project ? NamesOf(project->wells) : wxArrayString());
  if (project) foundWell = project->FindWellById(wellId);
  if (foundWell >= 0) {
    wellIndex = foundWell;
    const Well& well = project->wells[foundWell];
    logChoice->ShowEntries(NamesOf(well.logs));
    foundLog = well.FindLogById(logId);
    if (foundLog >= 0) logIndex = foundLog;
  } else {
    logChoice->Clear();
  }
  wellChoice->SetSelection(foundWell);
  logChoice->SetSelection(foundLog);
  if (foundWell >= 0 && foundLog >= 0) return;

  // Positions left over from a well or log that has gone would name another
  // object now, so the selection drops to what is still there.
  if (foundWell < 0) {
    // Only a well that was shown and has gone changes the saved selection.
    if (wellId != -1) restoredWell = restoredLog = -1;
    wellIndex = -1;
    wellId = -1;
  }
  logIndex = -1;
  logId = -1;
  GenerateLogTable(true, LasLog());
}

void pnlLogEditor::SetSelection(int wellPosition, int logPosition) {
  if (!project) return;
  bool wellChosen = false;
  if (wellPosition >= 0 && wellPosition < static_cast<int>(wellChoice->GetCount())) {
    wellChoice->SetSelection(wellPosition);
    if (wellPosition < static_cast<int>(project->wells.size())) {
      wellIndex = wellPosition;
      wellId = project->wells[wellPosition].id;
      FillLogChoice(wellPosition);
      wellChosen = true;
    }
  }
  if (logPosition >= 0 && logPosition < static_cast<int>(logChoice->GetCount())) {
    logChoice->SetSelection(logPosition);
    if (wellIndex >= 0 && wellIndex < static_cast<int>(project->wells.size()) &&
        project->wells[wellIndex].IsValidLogIndex(logPosition)) {
      const LasLog& log = project->wells[wellIndex].logs[logPosition];
      logIndex = logPosition;
      logId = log.id;
      DropShownLog();
      GenerateLogTable(true, log);
      return;
    }
  }
  // A newly chosen well without a valid log must not go on showing the log
  // of the well chosen before.
  if (wellChosen) {
    logIndex = -1;
    logId = -1;
    GenerateLogTable(true, LasLog());
  }
}

void pnlLogEditor::RestoreState(const Project& saved) {
  restoredWell = saved.logEditorWell;
  restoredLog = saved.logEditorLas;
  SetSelection(saved.logEditorWell, saved.logEditorLas);
}

void pnlLogEditor::StoreState(Project& target) const {
  target.logEditorWell = wellIndex >= 0 ? wellIndex : restoredWell;
  target.logEditorLas = wellIndex >= 0 ? logIndex : restoredLog;
}

void pnlLogEditor::Reset() {
  wellIndex = -1;
  logIndex = -1;
  wellId = -1;
  logId = -1;
  restoredWell = -1;
  restoredLog = -1;
  dataGrid->SetTable(new LogTable(), true);
  dataGrid->EnableEditing(false);
  FitRowLabels(0);
  if (statisticsGrid->GetNumberRows() > 0)
    statisticsGrid->DeleteRows(0, statisticsGrid->GetNumberRows());
  statisticsGrid->EnableEditing(false);
  curveItems.clear();
  clickedItem = wxTreeItemId();
  curveTree->DeleteAllItems();
}

void pnlLogEditor::GenerateLogTable(bool quiet, LasLog log) {
  BasicUI::BusyCursor busy;
  wxWindowUpdateLocker frozen(this);
  if (quiet) {
    NullProgressSink none;
    FillLogTable(std::move(log), none);
    return;
  }
  const std::unique_ptr<ProgressSink> progress =
      BasicUI::MakeProgress("Stravik++", "Generating log table...", ParentWindow(this));
  // A report per curve redraws the dialog each time: thousands of them took
  // seconds on a wide log.
  ThrottledProgress perCurve(*progress);
  FillLogTable(std::move(log), perCurve);
}

void pnlLogEditor::FillLogTable(LasLog log, ProgressSink& progress) {
  progress.Update(1, "Generating log table...");
  const int curveCount = static_cast<int>(log.curves.size());
  for (int i = 0; i < curveCount; ++i)
    progress.Update(LogTableProgress(i, curveCount), "Generating data " + log.curves[i].mnemonic);

  const wxString logName = log.GetName();
  const std::vector<CurveStatistic> statistics = LogStatistics(log);
  const int dataCount = LogDataCount(log);
  const int rowCount = LogRowCount(log);
  // The grid reads the samples where they are: no cell is copied.
  dataGrid->SetTable(new LogTable(std::move(log)), true);
  dataGrid->EnableEditing(false);
  FitRowLabels(rowCount);

  progress.Update(98, "Generating tree data");
  curveItems.clear();
  clickedItem = wxTreeItemId();
  curveTree->DeleteAllItems();
  if (curveCount > 0) {
    const wxTreeItemId root = curveTree->AddRoot(logName, 0);
    for (const CurveStatistic& curve : statistics)
      curveItems.push_back(curveTree->AppendItem(root, curve.mnemonic, 1));
    curveTree->ExpandAll();
  }

  progress.Update(99, "Generating statistic data");
  if (statisticsGrid->GetNumberRows() > 0)
    statisticsGrid->DeleteRows(0, statisticsGrid->GetNumberRows());
  if (curveCount > 0) statisticsGrid->AppendRows(curveCount);
  for (int i = 0; i < curveCount; ++i) {
    statisticsGrid->SetRowLabelValue(i, statistics[i].mnemonic);
    statisticsGrid->SetCellValue(i, 0, statistics[i].minText);
    statisticsGrid->SetCellValue(i, 1, statistics[i].maxText);
  }
  FitStatisticsColumns();

  numberField->ChangeValue(IntToString(dataCount));
  progress.Update(100, wxString());
}

void pnlLogEditor::DropShownLog() {
  // The grid holds its own copy of the shown log; letting it go before the
  // next copy is made keeps one copy alive, not two, on logs of 100,000 rows.
  dataGrid->SetTable(new LogTable(), true);
}

void pnlLogEditor::FillLogChoice(int wellPosition) {
  logChoice->SetEntries(NamesOf(project->wells[wellPosition].logs));
}

void pnlLogEditor::OnWellSelect(wxCommandEvent& event) {
  const int chosen = event.GetSelection();
  if (chosen == wellIndex) return;
  if (!project || chosen < 0 || chosen >= static_cast<int>(project->wells.size())) return;
  FillLogChoice(chosen);
  wellIndex = chosen;
  wellId = project->wells[chosen].id;
  logIndex = -1;
  logId = -1;
  GenerateLogTable(true, LasLog());
}

void pnlLogEditor::OnLogSelect(wxCommandEvent& event) {
  const int chosen = event.GetSelection();
  if (chosen == logIndex) return;
  if (!project || wellIndex < 0 || wellIndex >= static_cast<int>(project->wells.size())) return;
  const Well& well = project->wells[wellIndex];
  if (!well.IsValidLogIndex(chosen)) return;
  logIndex = chosen;
  logId = well.logs[chosen].id;
  DropShownLog();
  GenerateLogTable(false, well.logs[chosen]);
}

void pnlLogEditor::OnTreeRightClick(wxTreeEvent& event) {
  const wxTreeItemId item = event.GetItem();
  // The menu is for curves; the log at the root offers none.
  if (!item.IsOk() || item == curveTree->GetRootItem()) return;
  clickedItem = item;
  PopupMenu(&popupMenu);
}

LasLog* pnlLogEditor::ShownLog() {
  if (!project || !project->IsValidLogIndex(wellIndex, logIndex)) return nullptr;
  LasLog& log = project->wells[wellIndex].logs[logIndex];
  return log.id == logId ? &log : nullptr;
}

int pnlLogEditor::ClickedCurve() const {
  if (!clickedItem.IsOk()) return -1;
  for (size_t i = 0; i < curveItems.size(); ++i)
    if (curveItems[i] == clickedItem) return static_cast<int>(i);
  return -1;
}

void pnlLogEditor::OnRenameColumn(wxCommandEvent&) {
  LasLog* log = ShownLog();
  if (!log) return;
  dlgLasColumnRename dialog(this);
  dialog.SetLog(*log);
  dialog.SetColumn(ClickedCurve());
  // A refused name shows the dialog again as the user left it, to be put
  // right or cancelled.
  int curve = -1;
  wxString name;
  for (bool accepted = false; !accepted;) {
    if (dialog.ShowModal() != wxID_OK) return;
    // The chosen curve goes by position: two curves may share a mnemonic.
    curve = dialog.GetColumn();
    name = Trimmed(dialog.GetNewName());
    switch (CheckCurveRename(*log, curve, name)) {
      case CurveRenameCheck::NoColumn:
        BasicUI::ShowMessageBox("No column selected!",
                                BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
        break;
      case CurveRenameCheck::InvalidName:
        BasicUI::ShowMessageBox("Invalid column name!",
                                BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
        break;
      case CurveRenameCheck::UnwritableName:
        BasicUI::ShowMessageBox(MnemonicProblem(name),
                                BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
        break;
      case CurveRenameCheck::NameInUse:
        // Curves are found by mnemonic in plots and formulas; a second curve
        // of one name would be found in place of the other.
        BasicUI::ShowMessageBox("The selected Name is already used. Please give another name.",
                                BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
        break;
      case CurveRenameCheck::Accepted:
        accepted = true;
        break;
    }
  }
  log->RenameCurve(curve, name);
  if (curve < dataGrid->GetNumberCols()) {
    dataGrid->SetColLabelValue(curve, name);
    dataGrid->ForceRefresh();
  }
  if (curve < static_cast<int>(curveItems.size())) curveTree->SetItemText(curveItems[curve], name);
  if (curve < statisticsGrid->GetNumberRows()) statisticsGrid->SetRowLabelValue(curve, name);
  FitStatisticsColumns();
}

void pnlLogEditor::OnDeleteColumn(wxCommandEvent&) {
  LasLog* log = ShownLog();
  if (!log) return;
  dlgLasColumnDelete dialog(this);
  dialog.SetLog(*log);
  dialog.SetColumn(ClickedCurve());
  if (dialog.ShowModal() != wxID_OK) return;
  const int curve = dialog.GetColumn();
  if (curve < 0 || curve >= static_cast<int>(log->curves.size())) return;
  log->curves.erase(log->curves.begin() + curve);
  if (curve < dataGrid->GetNumberCols()) dataGrid->DeleteCols(curve);
  if (curve < static_cast<int>(curveItems.size())) {
    if (clickedItem == curveItems[curve]) clickedItem = wxTreeItemId();
    curveTree->Delete(curveItems[curve]);
    curveItems.erase(curveItems.begin() + curve);
  }
  if (curve < statisticsGrid->GetNumberRows()) statisticsGrid->DeleteRows(curve);
  const int rows = std::min(statisticsGrid->GetNumberRows(), static_cast<int>(log->curves.size()));
  for (int i = 0; i < rows; ++i) statisticsGrid->SetRowLabelValue(i, log->GetCurveName(i));
  FitStatisticsColumns();
}

void pnlLogEditor::OnAdvanceCalculator(wxCommandEvent&) {
  if (!project || wellIndex < 0 || wellIndex >= static_cast<int>(project->wells.size()) ||
      !project->wells[wellIndex].IsValidLogIndex(logIndex))
    return;
  const wxString historyPath = FormulaHistoryPath();
  dlgCalculator calculator(this);
  calculator.LoadHistory(historyPath);
  calculator.SetLog(project->wells[wellIndex].logs[logIndex]);
  calculator.SetVariableName(DefaultFormulaCurveName(project->wells[wellIndex].logs[logIndex]));
  if (calculator.ShowModal() != wxID_OK) {
    calculator.SaveHistory(historyPath);
    return;
  }

  {
    const std::unique_ptr<ProgressSink> progress =
        BasicUI::MakeProgress("Stravik++", "Conducting log calculation", ParentWindow(this));
    LasLog& log = project->wells[wellIndex].logs[logIndex];
    bool appended;
    {
      BasicUI::BusyCursor busy;
      appended = AppendFormulaCurve(log, calculator.GetFormula(), calculator.GetVariableName(),
                                    progress.get());
    }
    if (appended) {
      DropShownLog();
      GenerateLogTable(false, log);
    }
  }
  // What the user wrote and deleted in the history is kept also when the
  // formula was refused.
  calculator.SaveHistory(historyPath);
}

void pnlLogEditor::OnCreatePartialLog(wxCommandEvent&) {
  if (!project) return;
  dlgPartialLog dialog(this);
  dialog.SetProject(project);
  dialog.SetSource(wellIndex, logIndex);
  if (dialog.ShowModal() != wxID_OK) return;
  LasLog partial = dialog.GetLog();
  if (!partial.loaded || wellIndex < 0 || wellIndex >= static_cast<int>(project->wells.size()))
    return;
  const Well& well = project->wells[wellIndex];
  if (addLog) addLog(well.id, std::move(partial), well.GetName());
}
