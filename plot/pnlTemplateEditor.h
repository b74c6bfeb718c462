// The "Template Editor" page: one project template edited as a tree and a
// property grid on a private copy, with a live preview over a synthetic log.
#pragma once

#include <wx/panel.h>
#include <wx/treebase.h>

#include <functional>
#include <vector>

#include "LasLog.h"
#include "Template.h"

class Project;
class myStravik;
class wxButton;
class ListChoice;
class wxImageList;
class wxPGChoices;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxSplitterWindow;
class wxTreeCtrl;
class wxTreeEvent;

// A tree item with the positions of the element it shows: for a track its
// position and -1, for a curve or an area fill its position in the track's
// list and the track's position.
struct TreeItemRef {
  wxTreeItemId item;
  int element = -1;
  int track = -1;
};

// The preview's log: the depth curve (AxisY) from 0 to 99.5 in steps of 0.5
// and a random curve within its x scale for every curve of the log tracks
// that the log does not hold yet. Each random curve is drawn from seed().
void BuildPreviewLog(LasLog& log, const Template& plotTemplate,
                     const std::function<unsigned()>& seed);

// The five line styles with a picture of each, valued by their codes.
wxPGChoices MakeLineTypeChoices();

// A track the editor adds to the template: right of its tracks, leaving room
// at the left for depth labels where a curve of the new track may draw them.
TemplateTrack NewTrackFor(const Template& plotTemplate, bool completion);
// A curve the editor adds to track of the template, drawn cleanly as it
// comes: a colour of its own that reads on white, depth lines far enough
// apart for their labels at the template's depth scale, a few value lines,
// light grey grids, and depth labels only where no curve of the template
// draws them yet. The later curves of a track leave the grids to the first.
TemplateCurve NewCurveFor(const Template& plotTemplate, int track);

class pnlTemplateEditor : public wxPanel {
 public:
  pnlTemplateEditor(wxWindow* parent, wxWindowID id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
  ~pnlTemplateEditor() override;

  void Reset();
  void RefreshLists(Project* newProject);
  void SetSelection(int index);
  // Opens the template the project's saved state names.
  void RestoreState(const Project& saved);
  // Writes the position of the edited template into the project's saved
  // state; without one, the restored position, unchanged.
  void StoreState(Project& target) const;
  bool IsModified() const { return modified; }
  int GetTemplateId() const { return templateId; }
  // Stores the edited copy into the project's template of the same id,
  // keeping that template's current name; nothing without one.
  void SaveTemplate();
  // When the copy holds edits that could be stored, asks whether to store
  // them and stores them on Yes; on No they stay, still to be asked about.
  void OfferToSaveEdits();

  void LoadTemplate(const Template& source);
  void BuildTree();
  void RefreshPreview();

  void ShowGeneralPage();
  void ShowTrackPage(int track);
  void ShowCurvePage(int track, int curve);
  void ShowAreaPage(int track, int area);
  void ApplyPageValues();

  void OnTemplateSelect(wxCommandEvent& event);
  void OnTreeSelect(wxTreeEvent& event);
  void OnPropertyChanged(wxPropertyGridEvent& event);
  void OnAddTrack(wxCommandEvent& event);
  void OnAddCompletionTrack(wxCommandEvent& event);
  void OnAddCurve(wxCommandEvent& event);
  void OnAddArea(wxCommandEvent& event);
  void OnRemoveTrack(wxCommandEvent& event);
  void OnRemoveCurve(wxCommandEvent& event);
  void OnRemoveArea(wxCommandEvent& event);
  void OnSave(wxCommandEvent& event);

  // What the grid's value cell of the named property shows: a curve name
  // cut in its middle where the cell is narrower than it.
  wxString ShownValue(const wxString& name) const;

  const Template& GetTemplateCopy() const { return templateCopy; }
  const wxString& GetPageKind() const { return pageKind; }
  const LasLog& GetSampleLog() const { return sampleLog; }

  // Where the preview's random curves take their seeds; the clock by
  // default, a fixed number in tests so that a preview repeats.
  std::function<unsigned()> previewSeed;

  static const long ID_SPLITTERWINDOW2;
  static const long ID_PANEL1;
  static const long ID_SPLITTERWINDOW1;
  static const long ID_PANEL2;
  static const long ID_PANEL3;
  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_TREECTRL1;
  static const long ID_PROPERTYGRID1;
  static const long ID_BUTTON1;
  static const long ID_BUTTON8;
  static const long ID_BUTTON3;
  static const long ID_BUTTON4;
  static const long ID_STATICLINE1;
  static const long ID_BUTTON5;
  static const long ID_BUTTON2;
  static const long ID_BUTTON6;
  static const long ID_STATICLINE3;
  static const long ID_BUTTON7;

  wxSplitterWindow* outerSplitter = nullptr;
  wxSplitterWindow* innerSplitter = nullptr;
  ListChoice* templateChoice = nullptr;
  wxTreeCtrl* tree = nullptr;
  wxPropertyGrid* propertyGrid = nullptr;
  myStravik* preview = nullptr;
  wxButton* addTrackButton = nullptr;
  wxButton* addCompletionTrackButton = nullptr;
  wxButton* addCurveButton = nullptr;
  wxButton* addAreaButton = nullptr;
  wxButton* removeTrackButton = nullptr;
  wxButton* removeCurveButton = nullptr;
  wxButton* removeAreaButton = nullptr;
  wxButton* saveButton = nullptr;

 private:
  // The positions the tree and the grid may use: every count is kept equal
  // to its list, but a count is never trusted past the list it counts.
  int TrackCount() const;
  int CurveCount(int track) const;
  int AreaCount(int track) const;
  bool HoldsProjectTemplate() const;
  wxArrayString TrackNames() const;
  // Empties the grid; no page is shown.
  void ClearPage();
  // After a track, curve or area at position removed has gone: a page of it,
  // or of an element that moved up into its place, is no longer shown.
  void ForgetRemovedTrack(int removed);
  void ForgetRemovedItem(const wxString& kind, int track, int removed);
  // Adds a curve (or an area fill) to a log track the user picks.
  void AddToPickedTrack(bool area);
  // Why a value the user is setting is refused, "" when it is taken.
  wxString CheckChangedValue(const wxString& name, const wxVariant& value) const;
  // Refuses a value that cannot be drawn before it reaches the template.
  void OnPropertyChanging(wxPropertyGridEvent& event);
  // The whole curve name of a value cell that shows it cut, as its tip.
  void OnGridMotion(wxMouseEvent& event);
  wxPGChoices CurveNameChoices() const;
  // Shows a renderer message, once while the same problem lasts.
  void ShowPreviewMessage(const wxString& text, const wxString& caption);
  // The value scale of the curve whose page is shown; after an edit of it,
  // value grid steps that were those a new curve gets for the old scale
  // become those for the new one (a step the user chose stays).
  struct ValueScale {
    bool shown = false;
    double minimum = 0, maximum = 0;
  };
  ValueScale ShownValueScale() const;
  void FollowValueScale(const ValueScale& before);
  // Gives the tree the height that shows all its rows, as far as the grid
  // keeps room below; with grow only, never less than it has.
  void FitTreePane(bool growOnly);
  // Makes the grid's label column as wide as its longest label, and the
  // left pane wide enough for a value column beside it.
  void FitPropertyColumns();

  Project* project = nullptr;
  Template templateCopy;
  int templateIndex = -1;
  int templateId = -1;
  // The saved position last restored, written back while no template is
  // edited: a position that names no template here survives a save.
  int restoredTemplate = -1;
  bool modified = false;
  std::vector<TreeItemRef> trackItems;
  std::vector<TreeItemRef> curveItems;
  std::vector<TreeItemRef> areaItems;
  int trackIndex = -1;
  int curveIndex = -1;
  int areaIndex = -1;
  wxString pageKind;
  LasLog sampleLog;
  wxImageList* treeImages = nullptr;
  // Selection events sent while the tree is rebuilt name deleted items.
  bool rebuildingTree = false;
  // A template opened for the user, not by the user (a project's saved
  // selection), does not greet them with the renderer's complaints.
  bool quietPreview = false;
  // Renderer messages of the last preview and of the one being drawn.
  std::vector<wxString> shownMessages;
  std::vector<wxString> previewMessages;

  wxDECLARE_EVENT_TABLE();
};
