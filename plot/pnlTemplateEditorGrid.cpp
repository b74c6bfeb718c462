// The property grid of the Template Editor page: a page for the template,
// a track, a curve or an area fill, and the writing back of its values.
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/odcombo.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/vlbox.h>

#include <algorithm>
#include <cmath>

#include "BasicUI.h"
#include "NameTips.h"
#include "ObjectName.h"
#include "PenStyle.h"
#include "PlotFunctions.h"
#include "Project.h"
#include "ScreenArea.h"
#include "function.h"
#include "pnlTemplateEditor.h"

namespace {

// How a value the user sets is checked before it is stored.
enum class Rule { None, NotNegative, AboveZero };

struct PropertyRule {
  const char* name;
  Rule rule;
};

// Positions left of or above the page, sizes of nothing and lines or fonts
// without width cannot be drawn; such a value is refused and the old stays.
const PropertyRule kRules[] = {
    {"Pos Y", Rule::NotNegative},
    {"Pos X", Rule::NotNegative},
    {"Width", Rule::AboveZero},
    {"Width of Well", Rule::AboveZero},
    {"Border Line Width", Rule::AboveZero},
    {"Font Size", Rule::AboveZero},
    {"Line Width", Rule::AboveZero},
    {"Grid-X.Macro Line Width", Rule::AboveZero},
    {"Grid-X.Micro Line Width", Rule::AboveZero},
    {"Grid-Y.Macro Line Width", Rule::AboveZero},
    {"Grid-Y.Micro Line Width", Rule::AboveZero},
};

// The whole-number properties: the file stores these as integers.
bool IsWholeNumber(const wxString& name) {
  return name == "Border Line Width" || name == "Font Size" || name.EndsWith("Line Width");
}

wxColour TemplateColour(const wxString& text) {
  const wxColour colour(text);
  return colour.IsOk() ? colour : *wxBLACK;
}

wxString ColourText(const wxColour& colour) {
  return wxString::Format("rgb(%d, %d, %d)", colour.Red(), colour.Green(), colour.Blue());
}

wxColour VariantColour(const wxVariant& value) {
  wxColour colour;
  if (value.GetType() == "wxColourPropertyValue") {
    wxColourPropertyValue picked;
    picked << value;
    colour = picked.m_colour;
  } else {
    colour << value;
  }
  return colour;
}

// Template values of a shown page, by property name. The grid widens a
// float property's text to its own precision; a value of the template is
// what the user last saw.
class PageValues {
 public:
  explicit PageValues(wxPropertyGrid* grid) : grid_(grid) {}
  double Double(const wxString& name) const { return grid_->GetPropertyValueAsDouble(name); }
  int Int(const wxString& name) const { return grid_->GetPropertyValueAsInt(name); }
  bool Bool(const wxString& name) const { return grid_->GetPropertyValueAsBool(name); }
  wxString Text(const wxString& name) const { return grid_->GetPropertyValueAsString(name); }
  wxString Colour(const wxString& name) const {
    return ColourText(VariantColour(grid_->GetPropertyValue(name)));
  }

 private:
  wxPropertyGrid* grid_;
};

void AppendGridLayer(wxPropertyGrid* grid, wxPGProperty* parent, const wxString& layer,
                     const GridLineStyle& style) {
  grid->AppendIn(parent,
                 new wxBoolProperty(layer + " Grid Shown", layer + " Grid Shown", style.Shown));
  grid->AppendIn(
      parent, new wxBoolProperty(layer + " Label Shown", layer + " Label Shown", style.LabelShown));
  grid->AppendIn(parent, new wxFloatProperty(layer + " Step", layer + " Step", style.Step));
  wxPGChoices lineTypes = MakeLineTypeChoices();
  grid->AppendIn(parent, new wxEnumProperty(layer + " Line Type", layer + " Line Type", lineTypes,
                                            style.LineType));
  grid->AppendIn(parent,
                 new wxIntProperty(layer + " Line Width", layer + " Line Width", style.LineWidth));
  grid->AppendIn(parent, new wxColourProperty(layer + " Line Colour", layer + " Line Colour",
                                              TemplateColour(style.LineColor)));
}

void AppendAxisGrid(wxPropertyGrid* grid, const wxString& name, const CurveAxisGrid& axis) {
  wxPGProperty* parent = grid->Append(new wxStringProperty(name, name, "<composed>"));
  AppendGridLayer(grid, parent, "Macro", axis.Macro);
  AppendGridLayer(grid, parent, "Micro", axis.Micro);
}

void ReadGridLayer(const PageValues& values, const wxString& prefix, GridLineStyle& style) {
  style.Shown = values.Bool(prefix + " Grid Shown");
  style.LabelShown = values.Bool(prefix + " Label Shown");
  style.Step = values.Double(prefix + " Step");
  style.LineType = values.Int(prefix + " Line Type");
  style.LineWidth = values.Int(prefix + " Line Width");
  style.LineColor = values.Colour(prefix + " Line Colour");
}

void ReadAxisGrid(const PageValues& values, const wxString& name, CurveAxisGrid& axis) {
  ReadGridLayer(values, name + ".Macro", axis.Macro);
  ReadGridLayer(values, name + ".Micro", axis.Micro);
}

// A curve name may be a thousand characters, and the curves of a field
// share their start: the value cell and the open list cut a name in its
// middle, so names alike but for their ends read apart, and give the whole
// name as a tip.

// What the value column leaves for a name beside its margins.
int CurveNameRoom(const wxPropertyGrid* grid) {
  return grid->GetState()->GetColumnWidth(1) - 2 * wxPG_XBEFORETEXT - 2;
}

wxString ShownCurveName(const wxPropertyGrid* grid, wxPGProperty* property, const wxDC& dc) {
  return FitName(property->GetValueAsString(), dc, CurveNameRoom(grid));
}

class CurveNameRenderer : public wxPGDefaultRenderer {
 public:
  bool Render(wxDC& dc, const wxRect& rect, const wxPropertyGrid* grid, wxPGProperty* property,
              int column, int item, int flags) const override {
    const bool valueCell = column == 1 && !(flags & (ChoicePopup | Control));
    if (!valueCell || property->IsValueUnspecified())
      return wxPGDefaultRenderer::Render(dc, rect, grid, property, column, item, flags);
    const wxString shown = ShownCurveName(grid, property, dc);
    if (shown == property->GetValueAsString())
      return wxPGDefaultRenderer::Render(dc, rect, grid, property, column, item, flags);
    const wxPGCell& cell = property->GetCell(column);
    const int imageWidth = PreDrawCell(dc, rect, grid, cell, flags);
    DrawText(dc, rect, imageWidth, shown);
    PostDrawCell(dc, grid, cell, flags);
    return true;
  }
};

// The editor's list shows its entries cut to a width that fits the screen,
// not as wide as the longest name; a pick stands for the whole name.
// The grid hands its editor other windows too (the list's popup): the
// language's cast, since the toolkit's macro casts down before it checks.
class CurveNameEditor : public wxPGComboBoxEditor {
 public:
  wxString GetName() const override { return "CurveNameEditor"; }

  wxPGWindowList CreateControls(wxPropertyGrid* grid, wxPGProperty* property, const wxPoint& pos,
                                const wxSize& size) const override {
    wxPGWindowList windows = wxPGComboBoxEditor::CreateControls(grid, property, pos, size);
    auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(windows.GetPrimary());
    if (!combo) return windows;
    const wxPGChoices& choices = property->GetChoices();
    wxClientDC dc(combo);
    dc.SetFont(grid->GetFont());
    const int room = std::min(std::max(combo->GetSize().x, NameColumnWidth(grid->GetFont())),
                              ScreenArea(combo).width / 2);
    wxArrayString entries;
    entries.reserve(choices.GetCount());
    for (unsigned i = 0; i < choices.GetCount(); ++i)
      entries.push_back(FitName(choices.GetLabel(i), dc, room));
    combo->Set(entries);
    ShowValue(property, combo);
    KeepEntryTips(combo, choices);
    return windows;
  }

  void UpdateControl(wxPGProperty* property, wxWindow* ctrl) const override {
    wxPGComboBoxEditor::UpdateControl(property, ctrl);
    if (auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(ctrl)) ShowValue(property, combo);
  }

  // The grid writes the whole value into the control as it takes the focus.
  void OnFocus(wxPGProperty* property, wxWindow* ctrl) const override {
    wxPGComboBoxEditor::OnFocus(property, ctrl);
    auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(ctrl);
    if (!combo) return;
    ShowValue(property, combo);
    combo->SelectAll();
  }

  // A pick from the list shows in the field as the value does.
  bool OnEvent(wxPropertyGrid* grid, wxPGProperty* property, wxWindow* ctrl,
               wxEvent& event) const override {
    auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(ctrl);
    const wxPGChoices& choices = property->GetChoices();
    if (combo && event.GetEventType() == wxEVT_COMBOBOX) {
      const int entry = combo->GetSelection();
      if (entry != wxNOT_FOUND && entry < static_cast<int>(choices.GetCount()))
        ShowInField(combo, choices.GetLabel(entry));
    }
    return wxPGComboBoxEditor::OnEvent(grid, property, ctrl, event);
  }

  bool GetValueFromControl(wxVariant& variant, wxPGProperty* property,
                           wxWindow* ctrl) const override {
    auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(ctrl);
    const int entry = combo ? combo->GetSelection() : wxNOT_FOUND;
    const wxPGChoices& choices = property->GetChoices();
    // The text of a chosen entry is a cut of it: it stands for the whole name.
    if (entry != wxNOT_FOUND && entry < static_cast<int>(choices.GetCount()) &&
        IsCutOf(combo->GetValue(), choices.GetLabel(entry)))
      return property->StringToValue(variant, choices.GetLabel(entry),
                                     wxPG_EDITABLE_VALUE | wxPG_PROPERTY_SPECIFIC);
    return wxPGComboBoxEditor::GetValueFromControl(variant, property, ctrl);
  }

 private:
  // A value among the entries shows as its entry, cut; a name typed and
  // found in none stays whole, for the user to go on typing.
  static void ShowValue(wxPGProperty* property, wxOwnerDrawnComboBox* combo) {
    const wxString value = property->GetValueAsString();
    const wxPGChoices& choices = property->GetChoices();
    for (unsigned i = 0; i < choices.GetCount() && i < combo->GetCount(); ++i) {
      if (choices.GetLabel(i) != value) continue;
      combo->SetSelection(static_cast<int>(i));
      ShowInField(combo, value);
      return;
    }
    combo->SetSelection(wxNOT_FOUND);
    combo->SetValue(value);
    if (wxTextCtrl* field = combo->GetTextCtrl()) SetTipText(field, "");
  }

  // The chosen entry's name cut again to the text field, past which the
  // list's cut would show only its start, and where even that cannot tell
  // it, given whole as the field's tip. Written into the field alone: the
  // combo's own SetValue would choose the first entry of that text.
  static void ShowInField(wxOwnerDrawnComboBox* combo, const wxString& name) {
    wxTextCtrl* field = combo->GetTextCtrl();
    if (!field) return;
    wxClientDC dc(field);
    dc.SetFont(field->GetFont());
    const wxString shown = FitName(name, dc, field->GetClientSize().x - 2 * field->GetCharWidth());
    field->ChangeValue(shown);
    SetTipText(field, CutNameTip(name, shown, field));
  }

  // Whether the text shows the name, whole or cut in its middle.
  static bool IsCutOf(const wxString& text, const wxString& name) {
    if (text == name) return true;
    const wxString ellipsis = "...";
    const size_t cut = text.find(ellipsis);
    return cut != wxString::npos && text.length() < name.length() &&
           name.StartsWith(text.Left(cut)) && name.EndsWith(text.Mid(cut + ellipsis.length()));
  }

  // The open list gives the whole name of a cut entry under the pointer.
  static void KeepEntryTips(wxOwnerDrawnComboBox* combo, const wxPGChoices& choices) {
    // The list's window is made when it first opens; its handlers are
    // bound now.
    auto* list = dynamic_cast<wxVListBox*>(combo->GetPopupControl()->GetControl());
    if (!list) return;
    wxArrayString names;
    for (unsigned i = 0; i < choices.GetCount(); ++i) names.push_back(choices.GetLabel(i));
    list->Bind(wxEVT_MOTION, [combo, list, names](wxMouseEvent& event) {
      event.Skip();
      const int entry = list->VirtualHitTest(event.GetPosition().y);
      const bool known = entry >= 0 && entry < static_cast<int>(names.size()) &&
                         entry < static_cast<int>(combo->GetCount());
      SetTipText(list, known ? CutNameTip(names[entry], combo->GetString(entry), list) : "");
    });
  }
};

const wxPGEditor* CurveNameEditorClass() {
  static const wxPGEditor* const editor =
      wxPropertyGrid::RegisterEditorClass(new CurveNameEditor());
  return editor;
}

// An editable choice of curve names, cut in its middle where shown.
class CurveNameProperty : public wxEditEnumProperty {
 public:
  CurveNameProperty(const wxString& label, wxPGChoices& choices, const wxString& value)
      : wxEditEnumProperty(label, label, choices, value) {}

  wxPGCellRenderer* GetCellRenderer(int column) const override {
    static CurveNameRenderer renderer;
    return column == 1 ? &renderer : wxEditEnumProperty::GetCellRenderer(column);
  }

 protected:
  const wxPGEditor* DoGetEditorClass() const override { return CurveNameEditorClass(); }
};

bool SameMnemonic(const wxString& a, const wxString& b) {
  wxString left = a, right = b;
  return left.Trim(true).Trim(false).Upper() == right.Trim(true).Trim(false).Upper();
}

}  // namespace

wxPGChoices MakeLineTypeChoices() {
  static const char* const kNames[] = {"Solid", "Dot", "Long Dash", "Short Dash", "Dot & Dash"};
  wxPGChoices choices;
  for (int code = 0; code < 5; ++code) {
    wxBitmap picture(100, 22);
    {
      wxMemoryDC dc(picture);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      dc.SetPen(wxPen(*wxBLACK, 2, PenStyleFromCode(code)));
      dc.DrawLine(0, 10, 100, 10);
      dc.SelectObject(wxNullBitmap);
    }
    choices.Add(kNames[code], picture, code);
  }
  return choices;
}

wxPGChoices pnlTemplateEditor::CurveNameChoices() const {
  wxPGChoices choices;
  if (project)
    for (const wxString& name : project->GetAllCurveNames()) choices.Add(name);
  choices.Add("Others");
  return choices;
}

wxString pnlTemplateEditor::ShownValue(const wxString& name) const {
  wxPGProperty* property = propertyGrid->GetPropertyByName(name);
  if (!property) return wxString();
  if (!dynamic_cast<CurveNameProperty*>(property)) return property->GetDisplayedString();
  wxClientDC dc(propertyGrid);
  dc.SetFont(propertyGrid->GetFont());
  return ShownCurveName(propertyGrid, property, dc);
}

void pnlTemplateEditor::OnGridMotion(wxMouseEvent& event) {
  event.Skip();
  const wxPropertyGridHitTestResult hit = propertyGrid->HitTest(event.GetPosition());
  wxPGProperty* property = hit.GetProperty();
  wxString tip;
  if (property && hit.GetColumn() == 1 && dynamic_cast<CurveNameProperty*>(property))
    tip = CutNameTip(property->GetValueAsString(), ShownValue(property->GetName()), propertyGrid);
  SetTipText(propertyGrid, tip);
}

void pnlTemplateEditor::OnTreeSelect(wxTreeEvent& event) {
  if (rebuildingTree) return;
  const wxTreeItemId item = event.GetItem();
  if (!item.IsOk()) return;
  if (item == tree->GetRootItem()) {
    ShowGeneralPage();
    pageKind = "GENERAL";
  }
  for (const TreeItemRef& ref : areaItems) {
    if (ref.item != item) continue;
    ShowAreaPage(ref.track, ref.element);
    areaIndex = ref.element;
    trackIndex = ref.track;
    pageKind = "AREA";
  }
  for (const TreeItemRef& ref : curveItems) {
    if (ref.item != item) continue;
    ShowCurvePage(ref.track, ref.element);
    curveIndex = ref.element;
    trackIndex = ref.track;
    pageKind = "CURVE";
  }
  for (const TreeItemRef& ref : trackItems) {
    if (ref.item != item) continue;
    ShowTrackPage(ref.element);
    trackIndex = ref.element;
    pageKind = "TRACK";
  }
}

void pnlTemplateEditor::ShowGeneralPage() {
  propertyGrid->Clear();
  const Template& t = templateCopy;
  propertyGrid->Append(new wxPropertyCategory("General Setting"));
  propertyGrid->Append(new wxFloatProperty("Pos Y", "Pos Y", t.PosY));
  wxPGChoices curveNames = CurveNameChoices();
  propertyGrid->Append(new CurveNameProperty("Depth", curveNames, t.AxisY));
  propertyGrid->Append(new wxBoolProperty("Show Title", "Show Title", t.ShowTitle));
  propertyGrid->Append(new wxFloatProperty("Scale", "Scale", t.Scale));
  wxPGChoices sides;
  sides.Add("Left", 0);
  sides.Add("Right", 1);
  propertyGrid->Append(
      new wxEnumProperty("Zone Name Position", "Zone Name Position", sides, t.ZoneNamePosition));
  FitPropertyColumns();
}

void pnlTemplateEditor::ShowTrackPage(int track) {
  propertyGrid->Clear();
  if (track < 0 || track >= TrackCount()) return;
  const TemplateTrack& k = templateCopy.tracks[track];
  propertyGrid->Append(new wxPropertyCategory("Track-" + IntToString(track + 1) + " Setting"));
  propertyGrid->Append(new wxFloatProperty("Pos X", "Pos X", k.PosX));
  propertyGrid->Append(new wxFloatProperty("Width", "Width", k.Width));
  propertyGrid->Append(new wxBoolProperty("Show Border", "Show Border", k.BorderShow));
  propertyGrid->Append(
      new wxIntProperty("Border Line Width", "Border Line Width", k.BorderLineWidth));
  propertyGrid->Append(new wxColourProperty("Border Line Colour", "Border Line Colour",
                                            TemplateColour(k.BorderLineColor)));
  propertyGrid->Append(new wxIntProperty("Font Size", "Font Size", k.HeaderFontSize));
  if (k.Type == TemplateTrack::CompletionTrack)
    propertyGrid->Append(new wxFloatProperty("Width of Well", "Width of Well", k.WidthComp));
  FitPropertyColumns();
}

void pnlTemplateEditor::ShowCurvePage(int track, int curve) {
  propertyGrid->Clear();
  if (curve < 0 || curve >= CurveCount(track)) return;
  const TemplateCurve& c = templateCopy.tracks[track].curves[curve];
  propertyGrid->Append(new wxPropertyCategory("Curve-" + IntToString(curve + 1) + " (Track-" +
                                              IntToString(track + 1) + ") Setting"));
  wxPGChoices curveNames = CurveNameChoices();
  propertyGrid->Append(new CurveNameProperty("Curve", curveNames, c.NameX));
  propertyGrid->Append(new wxFloatProperty("Min", "Min", c.ScaleXMin));
  propertyGrid->Append(new wxFloatProperty("Max", "Max", c.ScaleXMax));
  propertyGrid->Append(new wxBoolProperty("Logaritmic Scale", "Logaritmic Scale", c.Logaritmic));
  propertyGrid->Append(new wxBoolProperty("Reverse Scale", "Reverse Scale", c.Reverse));
  wxPGChoices lineTypes = MakeLineTypeChoices();
  propertyGrid->Append(new wxEnumProperty("Line Type", "Line Type", lineTypes, c.LineType));
  propertyGrid->Append(new wxIntProperty("Line Width", "Line Width", c.LineWidth));
  propertyGrid->Append(new wxColourProperty("Line Colour", "Line Colour", TemplateColour(c.Color)));
  AppendAxisGrid(propertyGrid, "Grid-X", c.GridX);
  AppendAxisGrid(propertyGrid, "Grid-Y", c.GridY);
  FitPropertyColumns();
}

void pnlTemplateEditor::ShowAreaPage(int track, int area) {
  propertyGrid->Clear();
  if (area < 0 || area >= AreaCount(track)) return;
  const TemplateArea& a = templateCopy.tracks[track].areas[area];
  propertyGrid->Append(new wxPropertyCategory("Area-" + IntToString(area + 1) + " (Track-" +
                                              IntToString(track + 1) + ") Setting"));
  wxPGChoices edges;
  edges.Add("$LEFT_BORDER");
  edges.Add("$RIGHT_BORDER");
  if (project)
    for (const wxString& name : project->GetAllCurveNames()) edges.Add(name);
  edges.Add("Others");
  propertyGrid->Append(new CurveNameProperty("Curve Left", edges, a.CurveLeft));
  propertyGrid->Append(new CurveNameProperty("Curve Right", edges, a.CurveRight));
  propertyGrid->Append(new wxColourProperty("Fill Colour", "Fill Colour", TemplateColour(a.Color)));
  FitPropertyColumns();
}

void pnlTemplateEditor::ApplyPageValues() {
  const PageValues values(propertyGrid);
  if (pageKind == "GENERAL") {
    Template& t = templateCopy;
    t.PosY = values.Double("Pos Y");
    const wxString depth = values.Text("Depth");
    // Curves drawn against the old depth curve follow it to the new one.
    if (depth != t.AxisY) {
      for (TemplateTrack& track : t.tracks)
        for (TemplateCurve& curve : track.curves)
          if (SameMnemonic(curve.NameY, t.AxisY)) curve.NameY = depth;
      t.AxisY = depth;
    }
    t.ShowTitle = values.Bool("Show Title");
    t.Scale = values.Double("Scale");
    t.ZoneNamePosition = values.Int("Zone Name Position");
  } else if (pageKind == "TRACK") {
    if (trackIndex < 0 || trackIndex >= TrackCount()) return;
    TemplateTrack& k = templateCopy.tracks[trackIndex];
    k.PosX = values.Double("Pos X");
    k.Width = values.Double("Width");
    k.BorderShow = values.Bool("Show Border");
    k.BorderLineWidth = values.Int("Border Line Width");
    k.BorderLineColor = values.Colour("Border Line Colour");
    k.HeaderFontSize = values.Int("Font Size");
    if (k.Type == TemplateTrack::CompletionTrack) k.WidthComp = values.Double("Width of Well");
  } else if (pageKind == "CURVE") {
    if (curveIndex < 0 || curveIndex >= CurveCount(trackIndex)) return;
    TemplateCurve& c = templateCopy.tracks[trackIndex].curves[curveIndex];
    c.NameX = values.Text("Curve");
    c.ScaleXMin = values.Double("Min");
    c.ScaleXMax = values.Double("Max");
    c.Logaritmic = values.Bool("Logaritmic Scale");
    c.Reverse = values.Bool("Reverse Scale");
    c.LineType = values.Int("Line Type");
    c.LineWidth = values.Int("Line Width");
    c.Color = values.Colour("Line Colour");
    ReadAxisGrid(values, "Grid-X", c.GridX);
    ReadAxisGrid(values, "Grid-Y", c.GridY);
  } else if (pageKind == "AREA") {
    if (areaIndex < 0 || areaIndex >= AreaCount(trackIndex)) return;
    TemplateArea& a = templateCopy.tracks[trackIndex].areas[areaIndex];
    a.CurveLeft = values.Text("Curve Left");
    a.CurveRight = values.Text("Curve Right");
    a.Color = values.Colour("Fill Colour");
  }
}

wxString pnlTemplateEditor::CheckChangedValue(const wxString& name, const wxVariant& value) const {
  if (IsWholeNumber(name) && value.IsNull()) return name + " needs a whole number.";
  // A curve named here is written into the template's file, whose lines are
  // read back only up to a bound.
  if (name == "Depth" || name == "Curve" || name == "Curve Left" || name == "Curve Right")
    return NameLengthRefusal("Curve name", value.IsNull() ? wxString() : value.GetString());
  for (const PropertyRule& entry : kRules) {
    if (name != entry.name) continue;
    if (value.IsNull()) return name + " needs a number.";
    double number = 0;
    if (!value.Convert(&number)) return name + " needs a number.";
    if (entry.rule == Rule::NotNegative && !(number >= 0)) return name + " must not be negative.";
    if (entry.rule == Rule::AboveZero && !(number > 0)) return name + " must be more than 0.";
  }
  // A logarithmic scale has no place for 0 or less: its ends must be above 0.
  if (pageKind == "CURVE" && (name == "Min" || name == "Max" || name == "Logaritmic Scale")) {
    const bool logarithmic = name == "Logaritmic Scale"
                                 ? !value.IsNull() && value.GetBool()
                                 : propertyGrid->GetPropertyValueAsBool("Logaritmic Scale");
    if (!logarithmic) return "";
    for (const char* end : {"Min", "Max"}) {
      double number = 0;
      const wxVariant scaleEnd = name == end ? value : propertyGrid->GetPropertyValue(end);
      if (!scaleEnd.IsNull() && scaleEnd.Convert(&number) && number > 0) continue;
      return wxString(end) + " must be more than 0 on a logarithmic scale.";
    }
  }
  return "";
}

void pnlTemplateEditor::OnPropertyChanging(wxPropertyGridEvent& event) {
  const wxString refusal = CheckChangedValue(event.GetPropertyName(), event.GetValue());
  if (refusal.empty()) return;
  event.Veto();
  // Our own message instead of the grid's; the editor shows the old value.
  event.SetValidationFailureBehavior(wxPG_VFB_BEEP);
  BasicUI::ShowMessageBox(refusal);
}

void pnlTemplateEditor::OnPropertyChanged(wxPropertyGridEvent&) {
  Freeze();
  const ValueScale before = ShownValueScale();
  ApplyPageValues();
  FollowValueScale(before);
  RefreshPreview();
  modified = true;
  Thaw();
}
