// The main window: ribbon, data tree, editor notebook and status bar. It owns
// the one open project and every object enters the project through it.
#pragma once

#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/treebase.h>

#include "Project.h"

class wxAuiManager;
class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxKeyEvent;
class wxPanel;
class wxRibbonBar;
class wxRibbonButtonBarEvent;
class wxStatusBar;
class wxTreeCtrl;
class wxTreeEvent;
class pnlLogEditor;
class pnlZoneEditor;
class pnlCompEditor;
class pnlTemplateEditor;
class pnlLogPlot;
class pnlCrossSection;

class Stravik2Frame : public wxFrame {
 public:
  explicit Stravik2Frame(wxWindow* parent, wxWindowID id = -1);
  ~Stravik2Frame() override;

  // Data tree and registration of new objects.
  void BuildTreeRoots();
  void AddWell(Well well);
  void AddZone(Zone zone);
  void AddLog(int wellId, LasLog log, wxString wellName);
  void AddTemplate(Template newTemplate);
  void AddPackage(int wellId, CompPackage package);
  void RefreshPanels();
  void ExpandToShow(const wxTreeItemId& folder);
  void RefreshPanelsExceptCompletion();
  void RefreshTemplatePanels();
  void RefreshAllPanels();

  // Page state. Each page keeps its own selections; a save asks every page
  // to store them into the project's saved state first, and an open hands
  // the saved state read from setting.ini back to the pages.
  void StorePageStates();
  void RestorePageStates();
  // Returns every page to nothing chosen, as closing a project does.
  void ResetPages();
  // Offers to store the Template Editor's unsaved edits into the project.
  void OfferToSaveTemplateEdits();
  // Stores into the project what is being typed into a cell of a page, as
  // Return would, before a command, a save, a page change or Exit reads it.
  void CommitPageEdits();
  // The notebook's next page (step 1) or the one before (-1), round from the
  // last to the first, as Ctrl+PgDn and Ctrl+PgUp choose it.
  void ShowNextPage(int step);

  // Well, log and template commands, the tree popup and the in-use check.
  // True when an editor page shows or uses the object with this id.
  bool IsDataInUse(int id);
  // The page that shows or holds the data of this id ("Log Plot"), "" when
  // none does.
  wxString PageUsing(int id);
  // "Could not delete selected data ..." naming the page that uses it, and
  // the data's name where given.
  wxString InUseRefusal(const wxString& page, const wxString& name = wxString());
  void ShowDiagnosticLog();
  void NewWell();
  void EditWell(int wellId);
  void DeleteWell(int wellId);
  void ExportWellsHeader();
  void DeleteLog(int logId);
  void RenameLog(int logId);
  void NewTemplate();
  void ImportTemplate();
  void ExportTemplate();
  void ChooseTemplateToDelete();
  void DeleteTemplate(int templateId);
  void RenameTemplate(int templateId);
  // Copies the object of the tree link at this position; false (after
  // telling the user) when a copy could not be made whole.
  bool DuplicateObject(int linkPosition);
  // The copies the tree popup makes, one a kind of item, each under a name
  // no sibling has; false when the object is gone or could not be copied.
  bool DuplicateWell(int wellId);
  bool DuplicateLog(int logId);
  bool DuplicateZone(int zoneId);
  bool DuplicatePackage(int packageId);
  bool DuplicateTemplate(int templateId);

  // The Advance Calculator command: a curve computed from a formula over a
  // chosen log.
  void RunCalculator();

  // The Create Partial Log command.
  void CreatePartialLog();

  // Well import and zone commands.
  void ImportWells();
  void NewZone();
  void EditZone(int zoneId);
  void DeleteZone(int zoneId);
  void ExportWellTops();
  void ImportZones();

  // Package commands.
  void NewPackage();
  void ImportPackages();
  void ExportPackage(int wellIndex, int packageIndex, bool overwrite, wxString path);
  void RenamePackage(int packageId);
  void DeletePackage(int packageId);

  // Project lifecycle.
  // Reads the archive whole first; only an accepted one replaces the project
  // (closed as Close closes it), a refused one leaves everything as it was.
  void OpenProject(wxString path);
  // False when nothing was saved (cancelled or failed).
  bool SaveProject();
  bool SaveProjectAs();
  void CloseProject();
  // The same with the empty project to install, tool database loaded.
  void CloseProject(Project emptyProject);
  void ResetProject();
  void ResetProject(Project emptyProject);
  bool IsProjectEmpty() const;
  void LoadProjectSettings(wxString path);

  Project project;
  int popupLink = -1;
  bool loading = false;

  wxAuiManager* auiManager = nullptr;
  wxPanel* dataPanel = nullptr;
  wxTreeCtrl* dataTree = nullptr;
  wxRibbonBar* ribbon = nullptr;
  wxPanel* editorPanel = nullptr;
  wxAuiNotebook* notebook = nullptr;
  pnlLogEditor* logEditor = nullptr;
  pnlZoneEditor* zoneEditor = nullptr;
  pnlCompEditor* compEditor = nullptr;
  pnlTemplateEditor* templateEditor = nullptr;
  pnlLogPlot* logPlot = nullptr;
  pnlCrossSection* crossSection = nullptr;
  wxStatusBar* statusBar = nullptr;
  wxMenu popupMenu;

  static const long ID_PANEL1;
  static const long ID_TREECTRL1;
  static const long ID_RIBBONBAR1;
  static const long ID_PANEL4;
  static const long ID_AUINOTEBOOK1;
  static const long ID_STATUSBAR1;
  static const long ID_MENUITEM_SETTING;
  static const long ID_MENUITEM_DUPLICATE;
  static const long ID_MENUITEM_DELETE;
  static const long ID_RIBBON_OPEN;
  static const long ID_RIBBON_SAVE;
  static const long ID_RIBBON_SAVEAS;
  static const long ID_RIBBON_CLOSE;
  static const long ID_RIBBON_DIAGNOSTIC;
  static const long ID_RIBBON_EXIT;
  static const long ID_RIBBON_NEWWELL;
  static const long ID_RIBBON_IMPORTWELLS;
  static const long ID_RIBBON_EXPORTWELLS;
  static const long ID_RIBBON_IMPORTLAS;
  static const long ID_RIBBON_EXPORTLAS;
  static const long ID_RIBBON_DELETELOG;
  static const long ID_RIBBON_PARTIALLOG;
  static const long ID_RIBBON_CALCULATOR;
  static const long ID_RIBBON_COMBINELAS;
  static const long ID_RIBBON_NEWZONE;
  static const long ID_RIBBON_IMPORTZONES;
  static const long ID_RIBBON_EXPORTWELLTOPS;
  static const long ID_RIBBON_DELETEZONE;
  static const long ID_RIBBON_NEWPACKAGE;
  static const long ID_RIBBON_IMPORTPACKAGES;
  static const long ID_RIBBON_EXPORTPACKAGES;
  static const long ID_RIBBON_TOOLDB;
  static const long ID_RIBBON_NEWTEMPLATE;
  static const long ID_RIBBON_IMPORTTEMPLATE;
  static const long ID_RIBBON_EXPORTTEMPLATE;
  static const long ID_RIBBON_DELETETEMPLATE;
  static const long ID_RIBBON_HOWTO;
  static const long ID_RIBBON_ABOUT;

 private:
  void BuildRibbon();
  // AddLog and AddPackage for a well already found: the open adds tens of
  // thousands of them, each to a well whose place it knows.
  void AddLogToWell(size_t wellIndex, LasLog log);
  void AddPackageToWell(size_t wellIndex, CompPackage package);

  void OnTreeItemRightClick(wxTreeEvent& event);
  void OnNotebookPageChanging(wxAuiNotebookEvent& event);
  void OnPopupSetting(wxCommandEvent& event);
  void OnPopupDuplicate(wxCommandEvent& event);
  void OnPopupDelete(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);

  void OnRibbonClose(wxRibbonButtonBarEvent& event);
  void OnRibbonOpen(wxRibbonButtonBarEvent& event);
  void OnRibbonSave(wxRibbonButtonBarEvent& event);
  void OnRibbonSaveAs(wxRibbonButtonBarEvent& event);
  void OnRibbonAbout(wxRibbonButtonBarEvent& event);
  void OnRibbonHowTo(wxRibbonButtonBarEvent& event);
  void OnRibbonExit(wxRibbonButtonBarEvent& event);
  void OnRibbonDiagnosticLog(wxRibbonButtonBarEvent& event);
  void OnRibbonNewWell(wxRibbonButtonBarEvent& event);
  void OnRibbonImportWells(wxRibbonButtonBarEvent& event);
  void OnRibbonExportWells(wxRibbonButtonBarEvent& event);
  void OnRibbonImportLas(wxRibbonButtonBarEvent& event);
  void OnRibbonExportLas(wxRibbonButtonBarEvent& event);
  void OnRibbonDeleteLog(wxRibbonButtonBarEvent& event);
  void OnRibbonPartialLog(wxRibbonButtonBarEvent& event);
  void OnRibbonCalculator(wxRibbonButtonBarEvent& event);
  void OnRibbonCombineLas(wxRibbonButtonBarEvent& event);
  void OnRibbonImportTemplate(wxRibbonButtonBarEvent& event);
  void OnRibbonExportTemplate(wxRibbonButtonBarEvent& event);
  void OnRibbonDeleteTemplate(wxRibbonButtonBarEvent& event);
  void OnRibbonNewTemplate(wxRibbonButtonBarEvent& event);
  void OnRibbonNewZone(wxRibbonButtonBarEvent& event);
  void OnRibbonDeleteZone(wxRibbonButtonBarEvent& event);
  void OnRibbonExportWellTops(wxRibbonButtonBarEvent& event);
  void OnRibbonImportZones(wxRibbonButtonBarEvent& event);
  void OnRibbonToolDB(wxRibbonButtonBarEvent& event);
  void OnRibbonNewPackage(wxRibbonButtonBarEvent& event);
  void OnRibbonExportPackages(wxRibbonButtonBarEvent& event);
  void OnRibbonImportPackages(wxRibbonButtonBarEvent& event);

  wxImageList treeImages;
  wxImageList notebookImages;

  wxDECLARE_EVENT_TABLE();
};
