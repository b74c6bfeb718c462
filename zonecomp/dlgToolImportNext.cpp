/*
 * Second page of the package import: the user picks a well, names and dates the package, and
 * corrects each row's tool type in a grid. SetProject must come before AddRow, because it takes
 * the tool record names that every type cell's editor and renderer use. AddRow builds one shared
 * list of those names the first time it runs. IsInputComplete decides whether the caller's loop
 * ends. GetPackage then builds the package and leaves out rows whose name, depths or type fail,
 * and CountRowsLeftOut counts the rows that fail on name or depths.
 */
#include "dlgToolImportNext.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogLayout.h"
#include "ListChoice.h"
#include "NameGrid.h"
#include "ObjectName.h"
#include "PackageImport.h"
#include "Project.h"
#include "function.h"

const long dlgToolImportNext::ID_STATICTEXT1 = wxNewId();
const long dlgToolImportNext::ID_CHOICE1 = wxNewId();
const long dlgToolImportNext::ID_STATICTEXT2 = wxNewId();
const long dlgToolImportNext::ID_TEXTCTRL1 = wxNewId();
const long dlgToolImportNext::ID_STATICTEXT3 = wxNewId();
const long dlgToolImportNext::ID_DATEPICKERCTRL1 = wxNewId();
const long dlgToolImportNext::ID_STATICLINE1 = wxNewId();
const long dlgToolImportNext::ID_GRID1 = wxNewId();
const long dlgToolImportNext::ID_STATICLINE2 = wxNewId();

namespace {
// Column order of the grid; AddRow and every reader index cells by these values.
enum { kNameColumn, kTypeColumn, kTopColumn, kBottomColumn };

// A type cell offers the tool records' names and never chooses one by
// itself: the toolkit's editor would select the first record for a type it
// does not list, and leaving the cell would store it. A database holds up to
// 10,000 records, so the names are the program's own list, which the
// toolkit's drop-down would measure one by one; as the toolkit's editor, it
// ends the edit when its open list closes.
class ToolTypeEditor : public wxGridCellEditor {
 public:
  // The name list is shared with every other type cell's editor and is never copied.
  explicit ToolTypeEditor(std::shared_ptr<const wxArrayString> names) : names(std::move(names)) {}
  ~ToolTypeEditor() override { ForgetKeeper(); }

  void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* evtHandler) override {
    auto* list = new ListChoice(parent, id, wxDefaultSize, "ID_TOOLTYPE");
    list->SetEntries(*names);
    list->onListClosed = [this] {
      // After the pick the list is closing for: the grid then takes it.
      if (wxGrid* editing = grid)
        editing->CallAfter([editing] {
          // The edit may already have ended when this runs, so it is closed only if it is still
          // open.
          if (editing->IsCellEditControlEnabled()) editing->DisableCellEditControl();
        });
    };
    // m_control is set before the base Create, which pushes the grid's handler onto that control.
    m_control = list;
    wxGridCellEditor::Create(parent, id, evtHandler);
    // The open list takes the keyboard from the control; the grid would take
    // that for leaving the cell and end the edit before the pick.
    keeper = new wxEvtHandler;
    keeper->Bind(wxEVT_KILL_FOCUS, [list](wxFocusEvent& event) {
      if (list->IsPopupShown())
        list->Refresh();
      else
        event.Skip();
    });
    // Pushed after the grid's handler, so it sees each focus loss first and swallows it by not
    // skipping while the list is open.
    list->PushEventHandler(keeper);
  }

  void Destroy() override {
    // The keeper is popped and deleted before the base class destroys the control it sits on.
    ForgetKeeper();
    wxGridCellEditor::Destroy();
  }

  // As tall as a drop-down, centred on the cell.
  void SetSize(const wxRect& rect) override {
    wxRect tallEnough = rect;
    // A 20-pixel row with a 27-pixel best height gives missing 7, so the editor is 27 high and
    // moved up 3.
    const int missing = m_control->GetBestSize().y - rect.height;
    if (missing > 0) {
      tallEnough.height += missing;
      tallEnough.y -= missing / 2;
    }
    wxGridCellEditor::SetSize(tallEnough);
  }

  void BeginEdit(int row, int col, wxGrid* owner) override {
    grid = owner;
    // The value is read from the table; if it names no record, Reset finds wxNOT_FOUND and the
    // list opens with nothing selected.
    value = owner->GetTable()->GetValue(row, col);
    Reset();
    List()->SetFocus();
  }

  bool EndEdit(int, int, const wxGrid*, const wxString& oldval, wxString* newval) override {
    grid = nullptr;
    const int chosen = List()->GetSelection();
    // Nothing chosen, or the same text as before, leaves the cell unchanged.
    if (chosen == wxNOT_FOUND) return false;
    const wxString text = List()->GetString(chosen);
    if (text == oldval) return false;
    value = text;
    if (newval) *newval = text;
    return true;
  }

  void ApplyEdit(int row, int col, wxGrid* owner) override {
    // Writes the value EndEdit kept, so it relies on EndEdit having returned true first.
    owner->GetTable()->SetValue(row, col, value);
  }

  // The match is exact and case-sensitive.
  void Reset() override { List()->SetSelection(List()->FindString(value, true)); }

  wxString GetValue() const override {
    const int chosen = List()->GetSelection();
    return chosen == wxNOT_FOUND ? wxString() : List()->GetString(chosen);
  }

  // Clones share the same name list.
  wxGridCellEditor* Clone() const override { return new ToolTypeEditor(names); }

 private:
  ListChoice* List() const { return static_cast<ListChoice*>(m_control); }
  // Calling it again does nothing, since keeper is null after the first call.
  void ForgetKeeper() {
    if (!keeper) return;
    if (m_control) m_control->RemoveEventHandler(keeper);
    delete keeper;
    keeper = nullptr;
  }

  std::shared_ptr<const wxArrayString> names;
  wxString value;
  wxEvtHandler* keeper = nullptr;
  // The grid while a cell is edited.
  wxGrid* grid = nullptr;
};

// A type no tool record has is drawn in red, marked " (unknown)". A long
// name is cut in its middle, so two records alike but for their ends read
// apart, and shows whole in its tip.
class ToolTypeRenderer : public NameCellRenderer {
 public:
  explicit ToolTypeRenderer(std::vector<wxString> names) : toolNames(std::move(names)) {}

  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override {
    // A negative index means no record has this type.
    const bool known = FindToolType(toolNames, grid.GetCellValue(row, col)) >= 0;
    DrawText(grid, attr, dc, rect, row, col, isSelected, known ? wxNullColour : *wxRED);
  }

  wxString WholeText(const wxGrid& grid, int row, int col) const override {
    return ShownToolType(toolNames, grid.GetCellValue(row, col));
  }

  // Each clone keeps its own copy of the names.
  wxGridCellRenderer* Clone() const override { return new ToolTypeRenderer(toolNames); }

 private:
  std::vector<wxString> toolNames;
};

}  // namespace

dlgToolImportNext::dlgToolImportNext(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* fields = new wxFlexGridSizer(0, 2, 0, 0);
  Choice1 = DialogLayout::AddLabelledListChoice(
      this, fields, {ID_STATICTEXT1, "Well Name", "ID_STATICTEXT1"}, ID_CHOICE1, "ID_CHOICE1",
      wxDefaultSize, &StaticText1);
  TextCtrl1 = DialogLayout::AddLabelledText(
      this, fields, {ID_STATICTEXT2, "Package Name               ", "ID_STATICTEXT2"}, ID_TEXTCTRL1,
      "PackageName", "ID_TEXTCTRL1", wxDefaultSize, &StaticText2);
  StaticText3 = DialogLayout::AddLabel(this, fields, {ID_STATICTEXT3, "Date", "ID_STATICTEXT3"});
  DatePickerCtrl1 = new wxDatePickerCtrl(
      this, ID_DATEPICKERCTRL1, wxDateTime::Today(), wxDefaultPosition, wxDefaultSize,
      wxDP_DEFAULT | wxDP_SHOWCENTURY, wxDefaultValidator, "ID_DATEPICKERCTRL1");
  fields->Add(DatePickerCtrl1, 1, wxALL | wxEXPAND, 5);
  outer->Add(fields, 0, wxALL | wxALIGN_LEFT, 5);
  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  auto* rows = new NameGrid(this, ID_GRID1, wxDefaultPosition, wxSize(520, 300), 0, "ID_GRID1");
  rows->ShowNamesIn(kNameColumn);
  Grid1 = rows;
  // The grid starts with no rows; AddRow appends one for each imported row.
  Grid1->CreateGrid(0, 4);
  Grid1->EnableEditing(true);
  Grid1->EnableGridLines(true);
  Grid1->SetRowLabelSize(50);
  // 110 pixels per column; true also resizes the columns that already exist.
  Grid1->SetDefaultColSize(110, true);
  Grid1->SetColLabelValue(kNameColumn, "Tool Name");
  Grid1->SetColLabelValue(kTypeColumn, "Tool Type");
  Grid1->SetColLabelValue(kTopColumn, "Top Depth");
  Grid1->SetColLabelValue(kBottomColumn, "Bottom Depth");
  Grid1->SetDefaultCellFont(Grid1->GetFont());
  Grid1->SetDefaultCellTextColour(Grid1->GetForegroundColour());
  outer->Add(Grid1, 1, wxALL | wxEXPAND, 5);
  StaticLine2 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE2, "ID_STATICLINE2");
  DialogLayout::AddOkCancel(this, outer);
}

void dlgToolImportNext::SetProject(Project* newProject) {
  project = newProject;
  Choice1->Clear();
  toolNames.clear();
  // Dropped so that the next AddRow builds the editors' list from the new names.
  typeEntries.reset();
  if (!project) return;
  // Positions in the choice follow project->wells, and GetWellIndex relies on that order.
  Choice1->SetEntries(NamesOf(project->wells));
  for (const Tool& tool : project->tools) toolNames.push_back(tool.GetName());
  // The grid owns this attribute; every row of the type column draws with this renderer, while
  // AddRow sets the editors row by row.
  auto* typeColumn = new wxGridCellAttr;
  typeColumn->SetRenderer(new ToolTypeRenderer(toolNames));
  Grid1->SetColAttr(kTypeColumn, typeColumn);
}

void dlgToolImportNext::AddRow(const wxString& name, const wxString& type, const wxString& top,
                               const wxString& bottom) {
  Grid1->AppendRows(1);
  const int row = Grid1->GetNumberRows() - 1;
  Grid1->SetCellValue(row, kNameColumn, name);
  // Built once and shared, because one array per row would copy every record name for each row.
  if (!typeEntries) {
    auto entries = std::make_shared<wxArrayString>();
    entries->reserve(toolNames.size());
    for (const wxString& toolName : toolNames) entries->Add(toolName);
    typeEntries = std::move(entries);
  }
  Grid1->SetCellEditor(row, kTypeColumn, new ToolTypeEditor(typeEntries));
  // The imported type is stored as read; the renderer marks it in red if no record has that name.
  Grid1->SetCellValue(row, kTypeColumn, type);
  Grid1->SetCellValue(row, kTopColumn, top);
  Grid1->SetCellValue(row, kBottomColumn, bottom);
}

wxString dlgToolImportNext::GetPackageName() const { return Trimmed(TextCtrl1->GetValue()); }

int dlgToolImportNext::FindToolType(const wxString& type) const {
  return ::FindToolType(toolNames, type);
}

bool dlgToolImportNext::IsInputComplete() const {
  // Every row is checked, and one unknown type makes the input incomplete; bad depths do not, and
  // such rows are left out later.
  bool complete = Choice1->GetSelection() != wxNOT_FOUND;
  if (GetPackageName().empty()) complete = false;
  for (int row = 0; row < Grid1->GetNumberRows(); ++row)
    if (FindToolType(Grid1->GetCellValue(row, kTypeColumn)) < 0) complete = false;
  return complete;
}

wxString dlgToolImportNext::UnknownToolTypesText() const {
  std::vector<wxString> types;
  for (int row = 0; row < Grid1->GetNumberRows(); ++row)
    types.push_back(Grid1->GetCellValue(row, kTypeColumn));
  return ::UnknownToolTypesText(toolNames, types);
}

// wxNOT_FOUND, which is -1, when no well is chosen.
int dlgToolImportNext::GetWellIndex() const { return Choice1->GetSelection(); }

CompPackage dlgToolImportNext::GetPackage() const {
  CompPackage package;
  package.SetName(Trimmed(TextCtrl1->GetValue()));
  package.SetDate(DatePickerCtrl1->GetValue().GetDateOnly());
  for (int row = 0; row < Grid1->GetNumberRows(); ++row) {
    const int tool = FindToolType(Grid1->GetCellValue(row, kTypeColumn));
    // The tool records may have changed since the names were taken.
    if (!project || tool < 0 || tool >= static_cast<int>(project->tools.size())) continue;
    double top = 0, bottom = 0;
    if (!ReadDepths(row, top, bottom)) continue;
    CompItem item;
    // The item gets the record for its type, together with the trimmed name and the depths that
    // were read.
    item.Set(Trimmed(Grid1->GetCellValue(row, kNameColumn)), project->tools[tool], top, bottom);
    package.items.push_back(std::move(item));
  }
  return package;
}

bool dlgToolImportNext::ReadDepths(int row, double& top, double& bottom) const {
  // A row whose name the completion item rules refuse counts as unreadable, like a bad depth, so
  // CountRowsLeftOut counts it too.
  if (!NameRefusal(NameKind::CompletionItem, Trimmed(Grid1->GetCellValue(row, kNameColumn)))
           .empty())
    return false;
  // Both depths must read as numbers, top first; they are not compared with each other.
  return ReadTypedNumber(Grid1->GetCellValue(row, kTopColumn), top) &&
         ReadTypedNumber(Grid1->GetCellValue(row, kBottomColumn), bottom);
}

int dlgToolImportNext::CountRowsLeftOut() const {
  int count = 0;
  double top = 0, bottom = 0;
  for (int row = 0; row < Grid1->GetNumberRows(); ++row)
    if (!ReadDepths(row, top, bottom)) ++count;
  return count;
}

void dlgToolImportNext::SetDate(const wxDateTime& date) {
  // An invalid date, as when the file held none, keeps the picker's current value, which is today
  // by default.
  if (date.IsValid()) DatePickerCtrl1->SetValue(date);
}
