/*
 * Builds the main window, which an AUI manager lays out: a data tree docked on the left, a ribbon
 * of command buttons on top and a notebook of six editor pages in the centre. The tree mirrors the
 * project. Each well, zone, log, template or package added here gets a tree item and an entry in
 * project.treeLinks that pairs the item with the object's kind and ID, and right clicks are looked
 * up through those entries. After each addition the pages that list that kind are refreshed,
 * unless loading is set. Ribbon clicks first commit any cell being edited and then reach their
 * handlers through the event table.
 */
#include "Stravik2Frame.h"

#include <wx/artprov.h>
#include <wx/aui/aui.h>
#include <wx/clntdata.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>

#include "BasicUI.h"
#include "CellEdits.h"
#include "HelpViewer.h"
#include "LasImportExport.h"
#include "NameTips.h"
#include "Resources.h"
#include "ScratchFolder.h"
#include "dlgAboutMe.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlTemplateEditor.h"
#include "pnlZoneEditor.h"

// kRibbonButtons holds the addresses of these IDs rather than their values, so the table does not
// depend on them being assigned before it is built.
const long Stravik2Frame::ID_PANEL1 = wxNewId();
const long Stravik2Frame::ID_TREECTRL1 = wxNewId();
const long Stravik2Frame::ID_RIBBONBAR1 = wxNewId();
const long Stravik2Frame::ID_PANEL4 = wxNewId();
const long Stravik2Frame::ID_AUINOTEBOOK1 = wxNewId();
const long Stravik2Frame::ID_STATUSBAR1 = wxNewId();
const long Stravik2Frame::ID_MENUITEM_SETTING = wxNewId();
const long Stravik2Frame::ID_MENUITEM_DUPLICATE = wxNewId();
const long Stravik2Frame::ID_MENUITEM_DELETE = wxNewId();
const long Stravik2Frame::ID_RIBBON_OPEN = wxNewId();
const long Stravik2Frame::ID_RIBBON_SAVE = wxNewId();
const long Stravik2Frame::ID_RIBBON_SAVEAS = wxNewId();
const long Stravik2Frame::ID_RIBBON_CLOSE = wxNewId();
const long Stravik2Frame::ID_RIBBON_DIAGNOSTIC = wxNewId();
const long Stravik2Frame::ID_RIBBON_EXIT = wxNewId();
const long Stravik2Frame::ID_RIBBON_NEWWELL = wxNewId();
const long Stravik2Frame::ID_RIBBON_IMPORTWELLS = wxNewId();
const long Stravik2Frame::ID_RIBBON_EXPORTWELLS = wxNewId();
const long Stravik2Frame::ID_RIBBON_IMPORTLAS = wxNewId();
const long Stravik2Frame::ID_RIBBON_EXPORTLAS = wxNewId();
const long Stravik2Frame::ID_RIBBON_DELETELOG = wxNewId();
const long Stravik2Frame::ID_RIBBON_PARTIALLOG = wxNewId();
const long Stravik2Frame::ID_RIBBON_CALCULATOR = wxNewId();
const long Stravik2Frame::ID_RIBBON_COMBINELAS = wxNewId();
const long Stravik2Frame::ID_RIBBON_NEWZONE = wxNewId();
const long Stravik2Frame::ID_RIBBON_IMPORTZONES = wxNewId();
const long Stravik2Frame::ID_RIBBON_EXPORTWELLTOPS = wxNewId();
const long Stravik2Frame::ID_RIBBON_DELETEZONE = wxNewId();
const long Stravik2Frame::ID_RIBBON_NEWPACKAGE = wxNewId();
const long Stravik2Frame::ID_RIBBON_IMPORTPACKAGES = wxNewId();
const long Stravik2Frame::ID_RIBBON_EXPORTPACKAGES = wxNewId();
const long Stravik2Frame::ID_RIBBON_TOOLDB = wxNewId();
const long Stravik2Frame::ID_RIBBON_NEWTEMPLATE = wxNewId();
const long Stravik2Frame::ID_RIBBON_IMPORTTEMPLATE = wxNewId();
const long Stravik2Frame::ID_RIBBON_EXPORTTEMPLATE = wxNewId();
const long Stravik2Frame::ID_RIBBON_DELETETEMPLATE = wxNewId();
const long Stravik2Frame::ID_RIBBON_HOWTO = wxNewId();
const long Stravik2Frame::ID_RIBBON_ABOUT = wxNewId();

// clang-format off
wxBEGIN_EVENT_TABLE(Stravik2Frame, wxFrame)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_CLOSE, Stravik2Frame::OnRibbonClose)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_OPEN, Stravik2Frame::OnRibbonOpen)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_SAVE, Stravik2Frame::OnRibbonSave)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_SAVEAS, Stravik2Frame::OnRibbonSaveAs)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_ABOUT, Stravik2Frame::OnRibbonAbout)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_HOWTO, Stravik2Frame::OnRibbonHowTo)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_EXIT, Stravik2Frame::OnRibbonExit)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_DIAGNOSTIC, Stravik2Frame::OnRibbonDiagnosticLog)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_NEWWELL, Stravik2Frame::OnRibbonNewWell)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_IMPORTWELLS, Stravik2Frame::OnRibbonImportWells)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_EXPORTWELLS, Stravik2Frame::OnRibbonExportWells)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_IMPORTLAS, Stravik2Frame::OnRibbonImportLas)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_EXPORTLAS, Stravik2Frame::OnRibbonExportLas)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_DELETELOG, Stravik2Frame::OnRibbonDeleteLog)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_PARTIALLOG, Stravik2Frame::OnRibbonPartialLog)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_CALCULATOR, Stravik2Frame::OnRibbonCalculator)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_COMBINELAS, Stravik2Frame::OnRibbonCombineLas)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_IMPORTTEMPLATE, Stravik2Frame::OnRibbonImportTemplate)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_EXPORTTEMPLATE, Stravik2Frame::OnRibbonExportTemplate)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_DELETETEMPLATE, Stravik2Frame::OnRibbonDeleteTemplate)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_NEWTEMPLATE, Stravik2Frame::OnRibbonNewTemplate)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_NEWZONE, Stravik2Frame::OnRibbonNewZone)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_DELETEZONE, Stravik2Frame::OnRibbonDeleteZone)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_EXPORTWELLTOPS, Stravik2Frame::OnRibbonExportWellTops)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_IMPORTZONES, Stravik2Frame::OnRibbonImportZones)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_TOOLDB, Stravik2Frame::OnRibbonToolDB)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_NEWPACKAGE, Stravik2Frame::OnRibbonNewPackage)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_EXPORTPACKAGES, Stravik2Frame::OnRibbonExportPackages)
  EVT_RIBBONBUTTONBAR_CLICKED(ID_RIBBON_IMPORTPACKAGES, Stravik2Frame::OnRibbonImportPackages)
wxEND_EVENT_TABLE()
// clang-format on

namespace {
// Tree picture positions.
enum TreeImage {
  // Indices into treeImages, in the order of kTreeImages; no enumerator names index 3, the second
  // copy of the well-tops picture.
  kImageRoot = 0,
  kImageWellFolder = 1,
  kImageWellTopFolder = 2,
  kImageTemplateFolder = 4,
  kImageWell = 5,
  kImageLogFolder = 6,
  kImagePackageFolder = 7,
  kImageLog = 8,
  kImageZone = 9,
  kImageTemplate = 10,
};

// A missing picture becomes a transparent one of the size the control expects.
wxBitmap ImageOrBlank(const wxString& name, int width, int height) {
  wxBitmap bitmap = LoadResourceBitmap(name);
  if (bitmap.IsOk()) return bitmap;
  // A new wxImage has no alpha channel; InitAlpha adds one byte per pixel. Example: 16 by 16 gives
  // 256 bytes, all set to 0, so every pixel is fully transparent.
  wxImage blank(width, height);
  blank.InitAlpha();
  memset(blank.GetAlpha(), 0, static_cast<size_t>(width) * height);
  return wxBitmap(blank);
}

// One ribbon button: the page that holds it, the panel number within that page, its label, its
// resource picture name and the address of its command ID.
struct RibbonButtonSpec {
  const char* page;
  int panel;
  const char* label;
  const char* image;
  const long* id;
};

// Row order matters. BuildRibbon opens a new page whenever page differs from the row before and a
// new panel whenever panel does, so the rows of one page, and of one panel, must be next to each
// other.
const RibbonButtonSpec kRibbonButtons[] = {
    {"Project", 1, "Open", "project_open", &Stravik2Frame::ID_RIBBON_OPEN},
    {"Project", 1, "Save", "project_save", &Stravik2Frame::ID_RIBBON_SAVE},
    {"Project", 1, "Save As", "project_saveas", &Stravik2Frame::ID_RIBBON_SAVEAS},
    {"Project", 1, "Close", "project_close", &Stravik2Frame::ID_RIBBON_CLOSE},
    {"Project", 1, "Diagnostic Log", "project_diagnostic", &Stravik2Frame::ID_RIBBON_DIAGNOSTIC},
    {"Project", 2, "Exit", "project_exit", &Stravik2Frame::ID_RIBBON_EXIT},
    {"Well", 1, "New", "well_new", &Stravik2Frame::ID_RIBBON_NEWWELL},
    {"Well", 1, "Import", "well_import", &Stravik2Frame::ID_RIBBON_IMPORTWELLS},
    {"Well", 1, "Export", "well_export", &Stravik2Frame::ID_RIBBON_EXPORTWELLS},
    {"Log Data", 1, "Import", "log_import", &Stravik2Frame::ID_RIBBON_IMPORTLAS},
    {"Log Data", 1, "Export", "log_export", &Stravik2Frame::ID_RIBBON_EXPORTLAS},
    {"Log Data", 1, "Delete", "log_delete", &Stravik2Frame::ID_RIBBON_DELETELOG},
    {"Log Data", 2, "Create Partial Log", "log_partial", &Stravik2Frame::ID_RIBBON_PARTIALLOG},
    {"Log Data", 2, "Advance Calculator", "log_calculator", &Stravik2Frame::ID_RIBBON_CALCULATOR},
    {"Log Data", 2, "Combine LAS Files", "log_combine", &Stravik2Frame::ID_RIBBON_COMBINELAS},
    {"Zonation", 1, "New", "zone_new", &Stravik2Frame::ID_RIBBON_NEWZONE},
    {"Zonation", 1, "Import", "zone_import", &Stravik2Frame::ID_RIBBON_IMPORTZONES},
    {"Zonation", 1, "Export", "zone_export", &Stravik2Frame::ID_RIBBON_EXPORTWELLTOPS},
    {"Zonation", 1, "Delete", "zone_delete", &Stravik2Frame::ID_RIBBON_DELETEZONE},
    {"Completion", 1, "New Package", "comp_new", &Stravik2Frame::ID_RIBBON_NEWPACKAGE},
    {"Completion", 1, "Import Packages", "comp_import", &Stravik2Frame::ID_RIBBON_IMPORTPACKAGES},
    {"Completion", 1, "Export Packages", "comp_export", &Stravik2Frame::ID_RIBBON_EXPORTPACKAGES},
    {"Completion", 2, "Tool DB", "comp_tooldb", &Stravik2Frame::ID_RIBBON_TOOLDB},
    {"Log Template", 1, "New", "template_new", &Stravik2Frame::ID_RIBBON_NEWTEMPLATE},
    {"Log Template", 1, "Import", "template_import", &Stravik2Frame::ID_RIBBON_IMPORTTEMPLATE},
    {"Log Template", 1, "Export", "template_export", &Stravik2Frame::ID_RIBBON_EXPORTTEMPLATE},
    {"Log Template", 1, "Delete", "template_delete", &Stravik2Frame::ID_RIBBON_DELETETEMPLATE},
    {"Help", 1, "How To", "help_howto", &Stravik2Frame::ID_RIBBON_HOWTO},
    {"Help", 1, "About Me!", "help_about", &Stravik2Frame::ID_RIBBON_ABOUT},
};

// One picture per notebook page, in the order the pages are added; the constructor gives page i
// picture i.
const char* const kNotebookImages[] = {"page_logeditor",  "page_zoneeditor",
                                       "page_compeditor", "page_templateeditor",
                                       "page_logplot",    "page_crosssection"};

// Positions here must match the TreeImage values used when tree items are appended.
const char* const kTreeImages[] = {"tree_root",      "tree_wells",      "tree_welltops",
                                   "tree_welltops",  "tree_templates",  "tree_well",
                                   "tree_logfolder", "tree_compfolder", "tree_log",
                                   "tree_zone",      "tree_template"};

}  // namespace

// Both parameters are ignored: the frame is always top-level, with wxID_ANY.
Stravik2Frame::Stravik2Frame(wxWindow*, wxWindowID)
    : wxFrame(nullptr, wxID_ANY, "Stravik++", wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE, "wxID_ANY") {
  SetClientSize(wxSize(800, 600));
  // The manager takes over this frame's layout; the destructor must UnInit it before deleting it.
  auiManager = new wxAuiManager(this, wxAUI_MGR_DEFAULT);

  dataPanel =
      new wxPanel(this, ID_PANEL1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
  // The panel and the pane share the 200 by 100 minimum, so docking cannot shrink the tree below
  // it.
  dataPanel->SetMinSize(wxSize(200, 100));
  auto* dataSizer = new wxBoxSizer(wxHORIZONTAL);
  dataTree =
      new wxTreeCtrl(dataPanel, ID_TREECTRL1, wxDefaultPosition, wxSize(200, 150),
                     wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT, wxDefaultValidator, "ID_TREECTRL1");
  dataSizer->Add(dataTree, 1, wxEXPAND, 0);
  dataPanel->SetSizer(dataSizer);
  dataSizer->Fit(dataPanel);
  // The tree pane can dock only at the left or right and cannot be closed.
  auiManager->AddPane(dataPanel, wxAuiPaneInfo()
                                     .Name("PaneData")
                                     .Caption("Data")
                                     .CaptionVisible()
                                     .CloseButton(false)
                                     .Left()
                                     .TopDockable(false)
                                     .BottomDockable(false)
                                     .MinSize(wxSize(200, 100)));

  ribbon = new wxRibbonBar(this, ID_RIBBONBAR1, wxDefaultPosition, wxDefaultSize,
                           wxRIBBON_BAR_SHOW_PAGE_LABELS | wxRIBBON_BAR_SHOW_PANEL_EXT_BUTTONS);
  // A fixed, non-resizable top pane without a caption, which no user action can move to a side.
  auiManager->AddPane(ribbon, wxAuiPaneInfo()
                                  .Name("PaneRibbon")
                                  .Caption("Pane caption")
                                  .CaptionVisible(false)
                                  .CloseButton(false)
                                  .Top()
                                  .Fixed()
                                  .LeftDockable(false)
                                  .RightDockable(false)
                                  .Resizable(false)
                                  .BestSize(wxSize(398, 60))
                                  .MinSize(wxSize(100, 100)));

  editorPanel =
      new wxPanel(this, ID_PANEL4, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL4");
  auto* editorSizer = new wxBoxSizer(wxHORIZONTAL);
  // Tabs past the window's edge are reached by the scroll buttons and the
  // list of every page; they still cannot be closed, moved or split.
  notebook = new wxAuiNotebook(editorPanel, ID_AUINOTEBOOK1, wxDefaultPosition, wxDefaultSize,
                               wxAUI_NB_TOP | wxAUI_NB_SCROLL_BUTTONS | wxAUI_NB_WINDOWLIST_BUTTON);
  // The six pages are children of the notebook, which owns and destroys them.
  logEditor = new pnlLogEditor(notebook);
  // The page's partial logs enter the project through AddLog, as imports do.
  logEditor->SetAddLog([this](int wellId, LasLog log, wxString wellName) {
    AddLog(wellId, std::move(log), wellName);
  });
  zoneEditor = new pnlZoneEditor(notebook);
  compEditor = new pnlCompEditor(notebook);
  templateEditor = new pnlTemplateEditor(notebook);
  logPlot = new pnlLogPlot(notebook);
  crossSection = new pnlCrossSection(notebook);
  // Added without selecting, in the order that kNotebookImages and the picture loop below rely on.
  notebook->AddPage(logEditor, "Log Editor", false);
  notebook->AddPage(zoneEditor, "Zone Editor", false);
  notebook->AddPage(compEditor, "Completion Editor", false);
  notebook->AddPage(templateEditor, "Template Editor", false);
  notebook->AddPage(logPlot, "Log Plot", false);
  notebook->AddPage(crossSection, "Cross Section", false);
  editorSizer->Add(notebook, 1, wxEXPAND, 0);
  editorPanel->SetSizer(editorSizer);
  editorSizer->Fit(editorPanel);
  auiManager->AddPane(editorPanel, wxAuiPaneInfo()
                                       .Name("PaneUtama")
                                       .Caption("Editor")
                                       .CaptionVisible(false)
                                       .CloseButton(false)
                                       .Center());
  // Applies the three panes; the ribbon gets its real size only after Realize, so Update runs
  // again below.
  auiManager->Update();

  statusBar = new wxStatusBar(this, ID_STATUSBAR1, 0, "ID_STATUSBAR1");
  // One field; the width -1 makes it stretch across the whole bar.
  const int widths[1] = {-1};
  const int styles[1] = {wxSB_NORMAL};
  statusBar->SetFieldsCount(1, widths);
  statusBar->SetStatusStyles(1, styles);
  SetStatusBar(statusBar);

  // popupMenu is a member, so the menu lives as long as the frame and owns the items appended to
  // it.
  auto* settingItem = new wxMenuItem(&popupMenu, ID_MENUITEM_SETTING, "Setting");
  settingItem->SetBitmap(wxArtProvider::GetBitmap(wxART_EXECUTABLE_FILE, wxART_MENU));
  popupMenu.Append(settingItem);
  popupMenu.AppendSeparator();
  auto* duplicateItem = new wxMenuItem(&popupMenu, ID_MENUITEM_DUPLICATE, "Duplicate");
  duplicateItem->SetBitmap(wxArtProvider::GetBitmap(wxART_COPY, wxART_MENU));
  popupMenu.Append(duplicateItem);
  auto* deleteItem = new wxMenuItem(&popupMenu, ID_MENUITEM_DELETE, "Delete");
  deleteItem->SetBitmap(wxArtProvider::GetBitmap(wxART_CROSS_MARK, wxART_MENU));
  popupMenu.Append(deleteItem);

  // The popup handlers rely on popupLink, which only this right-click handler sets.
  dataTree->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &Stravik2Frame::OnTreeItemRightClick, this);
  KeepTreeTipsOnScreen(dataTree);
  notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGING, &Stravik2Frame::OnNotebookPageChanging, this);
  Bind(wxEVT_MENU, &Stravik2Frame::OnPopupSetting, this, ID_MENUITEM_SETTING);
  Bind(wxEVT_MENU, &Stravik2Frame::OnPopupDuplicate, this, ID_MENUITEM_DUPLICATE);
  Bind(wxEVT_MENU, &Stravik2Frame::OnPopupDelete, this, ID_MENUITEM_DELETE);
  Bind(wxEVT_CLOSE_WINDOW, &Stravik2Frame::OnClose, this);
  // A char hook sees keys before the focused child does, so the page keys work from any control in
  // the window.
  Bind(wxEVT_CHAR_HOOK, &Stravik2Frame::OnCharHook, this);
  // Before the event table routes the click: the ribbon takes no focus, so
  // a cell being edited would otherwise stay out of the project it reads.
  Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, [this](wxRibbonButtonBarEvent& event) {
    CommitPageEdits();
    // Skipped so the event table still routes the click to its handler.
    event.Skip();
  });

  const wxIconBundle icons = LoadResourceIconBundle("aaaa");
  // With an empty bundle the frame keeps the toolkit's default icon.
  if (!icons.IsEmpty()) SetIcons(icons);

  BuildRibbon();
  // Lays the ribbon out once all of its pages, panels and buttons exist.
  ribbon->Realize();
  auiManager->Update();

  // 36 by 32 with a mask, the size that ImageOrBlank is asked for below.
  notebookImages.Create(36, 32, true);
  for (const char* name : kNotebookImages) notebookImages.Add(ImageOrBlank(name, 36, 32));
  notebook->SetImageList(&notebookImages);
  // Page i gets picture i; this relies on the six pages matching the six names.
  for (size_t i = 0; i < notebook->GetPageCount(); ++i) notebook->SetPageImage(i, i);

  treeImages.Create(16, 16, true);
  for (const char* name : kTreeImages) treeImages.Add(ImageOrBlank(name, 16, 16));
  // The list must be filled before any tree item refers to a picture index.
  dataTree->SetImageList(&treeImages);

  // A failure is already told to the user inside ResetScratchFolder; start-up goes on either way.
  ResetScratchFolder("TEMP");
  ResetProject();
  Maximize();
}

Stravik2Frame::~Stravik2Frame() {
  // Detaches the manager from the frame before it is deleted.
  auiManager->UnInit();
  delete auiManager;
  // The tree and the notebook use image lists that die with this object.
  delete dataPanel;
  delete editorPanel;
}

void Stravik2Frame::BuildRibbon() {
  // 7-point fonts: light for button labels, bold for page and panel labels.
  wxFont lightFont(7, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_LIGHT);
  wxFont boldFont(7, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  ribbon->GetArtProvider()->SetFont(wxRIBBON_ART_BUTTON_BAR_LABEL_FONT, lightFont);
  ribbon->GetArtProvider()->SetFont(wxRIBBON_ART_TAB_LABEL_FONT, boldFont);
  ribbon->GetArtProvider()->SetFont(wxRIBBON_ART_PANEL_LABEL_FONT, boldFont);

  const wxBitmap pageIcon = ImageOrBlank("ribbon_page", 16, 16);
  const wxBitmap panelIcon = ImageOrBlank("ribbon_panel", 16, 16);
  wxRibbonPage* page = nullptr;
  wxRibbonButtonBar* bar = nullptr;
  wxString pageLabel;
  int panelNumber = 0;
  for (const RibbonButtonSpec& spec : kRibbonButtons) {
    // page is null on the first row, which forces the first page to be created.
    if (!page || pageLabel != spec.page) {
      pageLabel = spec.page;
      page = new wxRibbonPage(ribbon, wxID_ANY, pageLabel, pageIcon);
      // Resetting makes a new page open its first panel even when that panel's number equals the
      // last one of the page before. Example: Well ends at panel 1 and Log Data starts at panel 1.
      panelNumber = 0;
    }
    if (panelNumber != spec.panel) {
      panelNumber = spec.panel;
      // Panels have no label and style 0, so each shows only its buttons.
      auto* panel = new wxRibbonPanel(page, wxID_ANY, wxEmptyString, panelIcon, wxDefaultPosition,
                                      wxDefaultSize, 0);
      bar = new wxRibbonButtonBar(panel, wxID_ANY);
    }
    // Every button picture is requested at 64 by 32, with a blank one when the resource is
    // missing.
    wxRibbonButtonBarButtonBase* button =
        bar->AddButton(*spec.id, spec.label, ImageOrBlank(spec.image, 64, 32), wxEmptyString,
                       wxRIBBON_BUTTON_NORMAL);
    // The bar keeps no label that can be read back; keep one with the button.
    bar->SetItemClientObject(button, new wxStringClientData(spec.label));
  }
}

void Stravik2Frame::BuildTreeRoots() {
  // Clears every tree item, including any item that treeLinks may still name.
  dataTree->DeleteAllItems();
  const wxTreeItemId root = dataTree->AddRoot("Stravik++ Data Files", kImageRoot);
  // The three folder items are stored in project, where AddWell, AddZone and AddTemplate append
  // under them.
  project.wellRootItem = dataTree->AppendItem(root, "Well", kImageWellFolder);
  project.wellTopRootItem = dataTree->AppendItem(root, "WellTop", kImageWellTopFolder);
  project.templateRootItem = dataTree->AppendItem(root, "Template", kImageTemplateFolder);
}

// Expanding a folder under a collapsed root would still hide what was added.
void Stravik2Frame::ExpandToShow(const wxTreeItemId& folder) {
  // Walks up to the root and expands each ancestor.
  for (wxTreeItemId parent = dataTree->GetItemParent(folder); parent.IsOk();
       parent = dataTree->GetItemParent(parent))
    dataTree->Expand(parent);
  dataTree->Expand(folder);
}

void Stravik2Frame::AddWell(Well well) {
  // Each well item gets two subfolders, one for logs and one for completion packages.
  const wxTreeItemId item = dataTree->AppendItem(project.wellRootItem, well.GetName(), kImageWell);
  const wxTreeItemId logFolder = dataTree->AppendItem(item, "Well Log", kImageLogFolder);
  const wxTreeItemId packageFolder = dataTree->AppendItem(item, "Completion", kImagePackageFolder);
  ExpandToShow(project.wellRootItem);
  // Set before the move, so the copy kept in project.wells carries the tree items.
  well.treeItem = item;
  well.logFolderItem = logFolder;
  well.packageFolderItem = packageFolder;
  // The ID is read before the move leaves well in a moved-from state.
  const int wellId = well.GetID();
  project.wells.push_back(std::move(well));
  // This entry is what a right click on the item is matched against.
  project.treeLinks.emplace_back(item, TreeKind::Well, wellId);
  RefreshPanels();
}

void Stravik2Frame::AddZone(Zone zone) {
  const wxTreeItemId item =
      dataTree->AppendItem(project.wellTopRootItem, zone.GetName(), kImageZone);
  ExpandToShow(project.wellTopRootItem);
  const int zoneId = zone.GetID();
  project.zones.push_back(std::move(zone));
  project.treeLinks.emplace_back(item, TreeKind::Zone, zoneId);
  // The completion page is not refreshed for a new zone.
  RefreshPanelsExceptCompletion();
}

void Stravik2Frame::AddLog(int wellId, LasLog log, wxString wellName) {
  int wellIndex = project.FindWellById(wellId);
  // An unknown well ID makes a new well named wellName, and AddWell's push_back places it last,
  // which gives its index.
  if (wellIndex < 0) {
    AddWell(Well(wellName));
    wellIndex = static_cast<int>(project.wells.size()) - 1;
  }
  AddLogToWell(static_cast<size_t>(wellIndex), std::move(log));
}

void Stravik2Frame::AddLogToWell(size_t wellIndex, LasLog log) {
  // A reference into project.wells, valid only while no well is added to or removed from the
  // vector.
  Well& well = project.wells[wellIndex];
  const wxTreeItemId item = dataTree->AppendItem(well.logFolderItem, log.GetName(), kImageLog);
  // Opens the well folder, then the well and its log folder, so the new log is visible.
  ExpandToShow(project.wellRootItem);
  dataTree->Expand(well.treeItem);
  dataTree->Expand(well.logFolderItem);
  // Read before the move, as in AddWell.
  const int logId = log.GetID();
  well.logs.push_back(std::move(log));
  project.treeLinks.emplace_back(item, TreeKind::Log, logId);
  RefreshPanels();
}

void Stravik2Frame::AddTemplate(Template newTemplate) {
  const wxTreeItemId item =
      dataTree->AppendItem(project.templateRootItem, newTemplate.GetName(), kImageTemplate);
  // Expands every item in the tree, not just the template folder.
  dataTree->ExpandAll();
  newTemplate.treeItem = item;
  const int templateId = newTemplate.GetID();
  project.templates.push_back(std::move(newTemplate));
  project.treeLinks.emplace_back(item, TreeKind::Template, templateId);
  // Only the pages that list templates are refreshed.
  RefreshTemplatePanels();
}

void Stravik2Frame::AddPackage(int wellId, CompPackage package) {
  const int wellIndex = project.FindWellById(wellId);
  // Unlike AddLog, an unknown well ID drops the package without any message.
  if (wellIndex < 0) return;
  AddPackageToWell(static_cast<size_t>(wellIndex), std::move(package));
}

void Stravik2Frame::AddPackageToWell(size_t wellIndex, CompPackage package) {
  Well& well = project.wells[wellIndex];
  const wxTreeItemId item =
      dataTree->AppendItem(well.packageFolderItem, package.GetName(), kImageLog);
  const int packageId = package.GetID();
  well.packages.push_back(std::move(package));
  project.treeLinks.emplace_back(item, TreeKind::Package, packageId);
  RefreshPanels();
}

// Every page except the template editor; does nothing while loading is set.
void Stravik2Frame::RefreshPanels() {
  if (loading) return;
  logEditor->RefreshLists(&project);
  logPlot->RefreshLists(&project);
  crossSection->RefreshLists(&project);
  compEditor->RefreshLists(&project);
  zoneEditor->RefreshLists(&project);
}

// Used by AddZone; the same as RefreshPanels without the completion page.
void Stravik2Frame::RefreshPanelsExceptCompletion() {
  if (loading) return;
  logEditor->RefreshLists(&project);
  logPlot->RefreshLists(&project);
  crossSection->RefreshLists(&project);
  zoneEditor->RefreshLists(&project);
}

// The three pages that list templates.
void Stravik2Frame::RefreshTemplatePanels() {
  if (loading) return;
  logPlot->RefreshLists(&project);
  crossSection->RefreshLists(&project);
  templateEditor->RefreshLists(&project);
}

void Stravik2Frame::RefreshAllPanels() {
  // This check also keeps the template editor from refreshing while loading; RefreshPanels checks
  // again on its own.
  if (loading) return;
  RefreshPanels();
  templateEditor->RefreshLists(&project);
}

void Stravik2Frame::StorePageStates() {
  // Five pages keep state in project here, all except the zone editor.
  logEditor->StoreState(project);
  compEditor->StoreState(project);
  templateEditor->StoreState(project);
  logPlot->StoreState(project);
  crossSection->StoreState(project);
}

void Stravik2Frame::RestorePageStates() {
  // The same five pages as StorePageStates, in the same order.
  logEditor->RestoreState(project);
  compEditor->RestoreState(project);
  templateEditor->RestoreState(project);
  logPlot->RestoreState(project);
  crossSection->RestoreState(project);
}

void Stravik2Frame::ResetPages() {
  // All six pages, the zone editor included.
  logEditor->Reset();
  logPlot->Reset();
  crossSection->Reset();
  compEditor->Reset();
  zoneEditor->Reset();
  templateEditor->Reset();
}

void Stravik2Frame::OfferToSaveTemplateEdits() { templateEditor->OfferToSaveEdits(); }

// Called before every ribbon command, every page change and closing, so that each of them reads
// the committed project.
void Stravik2Frame::CommitPageEdits() { CommitCellEdits(notebook); }

void Stravik2Frame::OnTreeItemRightClick(wxTreeEvent& event) {
  const wxTreeItemId item = event.GetItem();
  // Linear search; root and folder items have no link, so right clicks on them open no menu.
  for (size_t i = 0; i < project.treeLinks.size(); ++i) {
    if (project.treeLinks[i].item == item) {
      // Remembered as an index for the Setting, Duplicate and Delete handlers that the menu
      // triggers.
      popupLink = static_cast<int>(i);
      PopupMenu(&popupMenu);
      return;
    }
  }
}

void Stravik2Frame::OnNotebookPageChanging(wxAuiNotebookEvent& event) {
  // Skipped so the change goes ahead; during the changing event, GetSelection is still the page
  // being left.
  event.Skip();
  CommitPageEdits();
  const int current = notebook->GetSelection();
  // Only leaving the template editor offers to save its edits.
  if (current == wxNOT_FOUND || notebook->GetPage(current) != templateEditor) return;
  // Asks only when the page holds edits of a project template.
  templateEditor->OfferToSaveEdits();
}

namespace {

// Ctrl+PgDn and Ctrl+Tab go to the next page, Ctrl+PgUp and Ctrl+Shift+Tab
// to the one before, wherever the keyboard is in the window; 0 for any
// other key.
int NotebookPageStep(const wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  const int modifiers = event.GetModifiers();
  // Modifiers must match exactly. Example: Ctrl+Alt+PgDn returns 0.
  if (modifiers == wxMOD_CONTROL) {
    if (key == WXK_PAGEDOWN || key == WXK_NUMPAD_PAGEDOWN || key == WXK_TAB) return 1;
    if (key == WXK_PAGEUP || key == WXK_NUMPAD_PAGEUP) return -1;
  }
  if (modifiers == (wxMOD_CONTROL | wxMOD_SHIFT) && key == WXK_TAB) return -1;
  return 0;
}

}  // namespace

void Stravik2Frame::ShowNextPage(int step) {
  const int count = static_cast<int>(notebook->GetPageCount());
  if (count == 0) return;
  const int current = notebook->GetSelection();
  // The double remainder wraps around in both directions. Example: 6 pages, current 0, step -1
  // gives (-1 % 6 + 6) % 6 = 5, the last page.
  const int next = current == wxNOT_FOUND ? 0 : ((current + step) % count + count) % count;
  // The keyboard goes to the tabs, as after a click on one: from there the
  // arrows and these keys go on through the pages and Tab enters the page.
  // Left in the page it would be lost where the page's first control takes
  // no focus (an empty list).
  if (wxAuiTabCtrl* tabs = notebook->GetActiveTabCtrl()) tabs->SetFocus();
  // Through the notebook's own change, which asks before leaving edits.
  notebook->SetSelection(static_cast<size_t>(next));
}

void Stravik2Frame::OnCharHook(wxKeyEvent& event) {
  const int step = NotebookPageStep(event);
  // Any other key is passed on to the focused control.
  if (step == 0) {
    event.Skip();
    return;
  }
  // Not skipped, so the focused control never also gets Ctrl+Tab or Ctrl+PgDn.
  ShowNextPage(step);
}

void Stravik2Frame::OnClose(wxCloseEvent& event) {
  CommitPageEdits();
  // Before the project question, so that a save includes the stored edits.
  templateEditor->OfferToSaveEdits();
  // An empty project closes without the save question; Skip lets the default handling destroy the
  // window.
  if (IsProjectEmpty()) {
    // A change to the tool database not yet written is told before it goes.
    project.OfferToSaveToolDBChanges();
    event.Skip();
    return;
  }
  const BasicUI::Answer answer = BasicUI::ShowMessageBox(
      "Do you want to save the project?", BasicUI::MessageBoxOptions()
                                              .IconStyle(BasicUI::Icon::Question)
                                              .ButtonStyle(BasicUI::Buttons::YesNoCancel));
  if (answer == BasicUI::Answer::Yes) {
    // A save that was cancelled or failed must not cost the user the project.
    if (!SaveProject() && event.CanVeto()) {
      event.Veto();
      return;
    }
  } else if (answer != BasicUI::Answer::No && event.CanVeto()) {
    event.Veto();
    return;
  }
  // The tool database is offered only once the close is certain.
  project.OfferToSaveToolDBChanges();
  // Destroyed here because this path does not skip the event.
  Destroy();
}

void Stravik2Frame::OnRibbonAbout(wxRibbonButtonBarEvent&) {
  // A modal dialog on the stack, gone once it is closed.
  dlgAboutMe dialog(this);
  dialog.ShowModal();
}

// ShowHelpFile tells the user of any failure itself, so its result is not used.
void Stravik2Frame::OnRibbonHowTo(wxRibbonButtonBarEvent&) { ShowHelpFile(HelpFilePath()); }

// Goes through OnClose, so the user can still cancel.
void Stravik2Frame::OnRibbonExit(wxRibbonButtonBarEvent&) { Close(false); }

void Stravik2Frame::OnRibbonImportLas(wxRibbonButtonBarEvent&) {
  // Imported logs enter through AddLog, which creates any well the project lacks.
  ImportLasCommand(this, project, [this](int wellId, LasLog log, wxString wellName) {
    AddLog(wellId, std::move(log), wellName);
  });
}

void Stravik2Frame::OnRibbonExportLas(wxRibbonButtonBarEvent&) { ExportLasCommand(this, project); }
