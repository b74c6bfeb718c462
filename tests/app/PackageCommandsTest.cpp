// The package commands on a real main window, their dialogs answered
// through their controls.
#include <gtest/gtest.h>
#include <wx/datectrl.h>
#include <wx/filefn.h>
#include <wx/treectrl.h>

#include <functional>

#include "ChooserAnswers.h"
#include "ExpectMessage.h"
#include "FrameFixture.h"
#include "ImportDialogSupport.h"
#include "ModalSupport.h"
#include "RibbonSupport.h"
#include "TreeSupport.h"
#include "dlgCompExport.h"
#include "dlgToolImport.h"
#include "dlgToolImportNext.h"
#include "dlgToolPackAdd.h"
#include "function.h"
#include "pnlCompEditor.h"

using namespace testsupport;

namespace {

// A message box with exactly this text, caption and icon, answered.
ExpectBox Message(const wxString& text, const wxString& caption, long icon, int answer = wxID_OK) {
  // Each box must match the text, caption and icon exactly. The default answer is OK, so only
  // questions pass wxID_YES or wxID_NO.
  return ExpectBox(text).Caption(caption).With(icon).Answer(answer);
}

// The value is set directly on the control found by name inside the dialog. The command reads it
// once the dialog is confirmed, as the tests' results show.
void Type(wxWindow* dialog, const char* name, const wxString& text) {
  Control<wxTextCtrl>(dialog, name)->SetValue(text);
}

// Every test starts from the same state: two wells, A at position 0 and B at 1, neither holding a
// package, and an empty program log.
class PackageCommandsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The log is cleared first, so that ProgramLogMessages later lists only what the test's own
    // commands wrote.
    ClearProgramLog();
    // The well choices in the dialogs list the wells in this order, so entry 1 always means B.
    frame->AddWell(Well("A"));
    frame->AddWell(Well("B"));
  }

  // Presses a ribbon button by its label, always on the "Completion" page.
  void Click(const wxString& label) { ClickRibbon(frame->ribbon, "Completion", label); }

  // The commands change this project in place, so tests read their results from it directly.
  Project& P() { return frame->project; }
  // A package with a Casing and a Packer item of the shipped tool database.
  int AddPackage(int well, const wxString& name) {
    // Adds a package without going through the UI. Set takes the name, the tool, the top and the
    // bottom, as the exported line "Surface casing, ..., 0, 1500.25" shows. The id is read before
    // the add and returned so that tests can rename or delete by id.
    CompPackage package;
    package.SetName(name);
    package.SetDate(wxDateTime(5, wxDateTime::Mar, 2024));
    CompItem casing;
    casing.Set("Surface casing", P().tools[0], 0, 1500.25);
    CompItem packer;
    packer.Set("Packer", P().tools[7], 1234.5, 1240);
    package.items = {casing, packer};
    const int id = package.GetID();
    frame->AddPackage(P().wells[well].GetID(), package);
    return id;
  }
  // Names are listed in the well's package order and converted to UTF-8 so that they compare with
  // std::vector<std::string> literals.
  std::vector<std::string> PackageNames(int well) {
    std::vector<std::string> names;
    for (const CompPackage& package : P().wells[well].packages)
      names.push_back(Utf8(package.GetName()));
    return names;
  }
  // Returns the texts of the children under the well's package folder item. Tests compare them
  // with PackageNames, so the tree and the model are checked to agree.
  std::vector<std::string> TreePackages(int well) {
    return ChildTexts(frame->dataTree, P().wells[well].packageFolderItem);
  }
  // Selects a well and a package position in the Completion Editor. A package of -1 leaves no
  // package shown, as the in-use test relies on.
  void ShowInEditor(int well, int package) { frame->compEditor->SetSelection(well, package); }
};

}  // namespace

// The dialog opens with no well chosen and today's date. The name is trimmed when stored. A
// repeated name in the same well reopens the dialog with the text as it was typed.
TEST_F(PackageCommandsTest, NewPackageTakesTheNameAsTypedTheWellAndTheDate) {
  wxArrayString shownWells;
  // wxTEST_DIALOG runs the click and then answers each modal in the order listed. Values are
  // copied out inside the callback because the dialog is gone once it returns.
  wxTEST_DIALOG(Click("New Package"), Answer<dlgToolPackAdd>([&](dlgToolPackAdd* dialog) {
                  EXPECT_EQ(dialog->GetTitle(), "New Completion Package");
                  shownWells = Control<wxItemContainer>(dialog, "ID_CHOICE1")->GetStrings();
                  EXPECT_EQ(dialog->GetWellIndex(), -1);
                  EXPECT_EQ(dialog->GetDate(), wxDateTime::Today());
                  // Entry 1 is well B, so the package must land in wells[1] and in B's tree
                  // folder.
                  testsupport::ChooseEntry(dialog, "ID_CHOICE1", 1);
                  Type(dialog, "ID_TEXTCTRL1", "  Main 2 ");
                }));
  EXPECT_EQ(shownWells.size(), 2u);
  ASSERT_EQ(P().wells[1].packages.size(), 1u);
  const CompPackage& made = P().wells[1].packages[0];
  // Trimmed, as every name the project's files hold.
  EXPECT_EQ(made.GetName(), "Main 2");
  EXPECT_EQ(made.date, wxDateTime::Today());
  EXPECT_TRUE(made.items.empty());
  EXPECT_EQ(TreePackages(1), (std::vector<std::string>{"Main 2"}));
  // The new package's tree link is appended at the end of treeLinks, so back() is the one just
  // made.
  EXPECT_EQ(P().treeLinks.back().kind, TreeKind::Package);
  EXPECT_EQ(P().treeLinks.back().objectId, made.GetID());

  // The same name again is taken in that well: the dialog comes back with
  // what was typed; another name makes a second package with its own id.
  wxString shownAgain;
  // " Main 2" trims to "Main 2", which B already holds. That gives a message and then a second
  // dialog, which is why three expectations follow this click.
  wxTEST_DIALOG(Click("New Package"), Answer<dlgToolPackAdd>([](dlgToolPackAdd* dialog) {
                  testsupport::ChooseEntry(dialog, "ID_CHOICE1", 1);
                  Type(dialog, "ID_TEXTCTRL1", " Main 2");
                }),
                Message("Completion package name is already used! Please use a different name.",
                        "Message", wxICON_INFORMATION),
                Answer<dlgToolPackAdd>([&shownAgain](dlgToolPackAdd* dialog) {
                  // The value is copied before it is overwritten, to check what the reopened
                  // dialog showed.
                  shownAgain = Control<wxTextCtrl>(dialog, "ID_TEXTCTRL1")->GetValue();
                  Type(dialog, "ID_TEXTCTRL1", "Main 3");
                  Control<wxDatePickerCtrl>(dialog, "ID_DATEPICKERCTRL1")
                      ->SetValue(wxDateTime(1, wxDateTime::Feb, 2020));
                }));
  // The reopened dialog keeps the leading blank, so the trimming happens only when the name is
  // stored.
  EXPECT_EQ(shownAgain, " Main 2");
  ASSERT_EQ(P().wells[1].packages.size(), 2u);
  // Two packages made the same way in the same well still get distinct ids.
  EXPECT_NE(P().wells[1].packages[1].GetID(), P().wells[1].packages[0].GetID());
  EXPECT_EQ(P().wells[1].packages[1].date, wxDateTime(1, wxDateTime::Feb, 2020));
}

// Each fill leaves one field unset: the first picks a well but gives no name, the second gives a
// name but no well. Unlike a duplicate name, this refusal does not bring the dialog back, so each
// click expects one Answer and one Message.
TEST_F(PackageCommandsTest, NewPackageRefusesAnEmptyNameOrNoWellOnce) {
  const std::function<void(dlgToolPackAdd*)> fills[] = {
      [](dlgToolPackAdd* dialog) { testsupport::ChooseEntry(dialog, "ID_CHOICE1", 0); },
      [](dlgToolPackAdd* dialog) { Type(dialog, "ID_TEXTCTRL1", "P"); },
  };
  for (const auto& fill : fills) {
    wxTEST_DIALOG(Click("New Package"), Answer<dlgToolPackAdd>(fill),
                  Message("Empty completion package and well name is not allowed", "Message",
                          wxICON_INFORMATION));
  }
  // With both fields filled but Cancel pressed, no package is added in either well.
  wxTEST_DIALOG(Click("New Package"), Answer<dlgToolPackAdd>(
                                          [](dlgToolPackAdd* dialog) {
                                            testsupport::ChooseEntry(dialog, "ID_CHOICE1", 0);
                                            Type(dialog, "ID_TEXTCTRL1", "P");
                                          },
                                          wxID_CANCEL));
  EXPECT_TRUE(P().wells[0].packages.empty());
  EXPECT_TRUE(P().wells[1].packages.empty());
}

// Two packages are added to A. "Main" is second, so package entry 1 picks it. Its second item is
// renamed to include a comma, to show how a comma inside a name is written to the file.
TEST_F(PackageCommandsTest, ExportWritesTheCompletionFileByteForByte) {
  AddPackage(0, "Other");
  AddPackage(0, "Main");
  P().wells[0].packages[1].items[1].SetName("Packer, upper");
  // An absolute path is used so that the file dialog's answer and the later read point at the same
  // file.
  const wxString path = wxFileName("export.txt").GetAbsolutePath();
  wxTEST_DIALOG(Click("Export Packages"), Answer<dlgCompExport>([](dlgCompExport* dialog) {
                  EXPECT_EQ(dialog->GetTitle(), "Export Completion");
                  testsupport::ChooseEntry(dialog, "ID_CHOICE1", 0);
                  testsupport::ChooseEntry(dialog, "ID_CHOICE2", 1);
                }),
                wxExpectModal<wxFileDialog>(path));
  // The expected file has header lines for the marker, the well name, the package name and the
  // date in year-month-day form. Then there is one line per item: name, tool name, top and bottom,
  // separated by a tab and a comma, with CRLF line ends. Depths carry no padding zeros (0,
  // 1500.25, 1240). The comma in "Packer, upper" is written as the multi-byte sequence shown, not
  // as a plain comma.
  EXPECT_EQ(ReadBytes(path),
            "#COMPLETION\r\n#A\r\n#Main\r\n#2024-03-05\r\n"
            "Surface casing\t,Casing 9 5/8\" 47 ppf\t,0\t,1500.25\r\n"
            "Packer\xE2\x80\x9A upper\t,Packer 7\" x 2 7/8\"\t,1234.5\t,1240\r\n");
}

// Q lives in B only. After choosing B and then going back to A, the package list is empty, so
// confirming gives the message and reopens the dialog. The reopened dialog still has A chosen and
// offers no packages. Cancel then ends the command.
TEST_F(PackageCommandsTest, ExportWithoutAPackageAsksAgainWithTheWellStillChosen) {
  AddPackage(1, "Q");
  // -2 matches neither a well index nor -1, so an unchanged value would show that the second
  // Answer never ran.
  int shownWell = -2;
  wxArrayString shownPackages;
  wxTEST_DIALOG(Click("Export Packages"), Answer<dlgCompExport>([](dlgCompExport* dialog) {
                  // B's packages, then A's (none): nothing chosen.
                  testsupport::ChooseEntry(dialog, "ID_CHOICE1", 1);
                  // B's single package fills the package choice before the switch back to A
                  // empties it.
                  EXPECT_EQ(Control<wxItemContainer>(dialog, "ID_CHOICE2")->GetCount(), 1u);
                  testsupport::ChooseEntry(dialog, "ID_CHOICE1", 0);
                }),
                Message("Please select completion package!", "Stravik++", wxICON_INFORMATION),
                Answer<dlgCompExport>(
                    [&](dlgCompExport* dialog) {
                      shownWell = dialog->GetWellIndex();
                      shownPackages = Control<wxItemContainer>(dialog, "ID_CHOICE2")->GetStrings();
                    },
                    wxID_CANCEL));
  EXPECT_EQ(shownWell, 0);
  EXPECT_TRUE(shownPackages.empty());
}

// The file is overwritten only after Yes. No keeps the old bytes, and a cancelled save dialog
// skips the question altogether.
TEST_F(PackageCommandsTest, ExportOverAnExistingFileOnlyAfterYes) {
  AddPackage(0, "Main");
  const wxString path = wxFileName("old.txt").GetAbsolutePath();
  // Three bytes are written first so that the chosen path already exists when the export runs.
  WriteBytes(path, "old");
  const auto choose = [](dlgCompExport* dialog) {
    testsupport::ChooseEntry(dialog, "ID_CHOICE1", 0);
    testsupport::ChooseEntry(dialog, "ID_CHOICE2", 0);
  };
  wxTEST_DIALOG(Click("Export Packages"), Answer<dlgCompExport>(choose),
                wxExpectModal<wxFileDialog>(path),
                Message("File is already exist. Overwrite anyway?", "Export Completion tops",
                        wxICON_QUESTION, wxID_NO));
  EXPECT_EQ(ReadBytes(path), "old");
  // A cancelled save dialog writes nothing and asks nothing.
  wxTEST_DIALOG(Click("Export Packages"), Answer<dlgCompExport>(choose),
                wxExpectModal<wxFileDialog>(path, wxID_CANCEL));
  EXPECT_EQ(ReadBytes(path), "old");
  wxTEST_DIALOG(Click("Export Packages"), Answer<dlgCompExport>(choose),
                wxExpectModal<wxFileDialog>(path),
                Message("File is already exist. Overwrite anyway?", "Export Completion tops",
                        wxICON_QUESTION, wxID_YES));
  // rfind with position 0 finds the header only at the very start, so this is a prefix check on
  // the new content.
  EXPECT_EQ(ReadBytes(path).rfind("#COMPLETION\r\n#A\r\n#Main\r\n", 0), 0u);
}

// "   " is refused as empty. " One " trims to a name already held in well A, so it is refused as a
// duplicate. " Three " is accepted even though well B holds "Three", because names only clash
// within one well.
TEST_F(PackageCommandsTest, RenameTrimsAndRefusesEmptyAndDuplicateNames) {
  AddPackage(0, "One");
  const int id = AddPackage(0, "Two");
  AddPackage(1, "Three");
  wxString shown;
  // Each prompt stores the text it opened with into shown, so after the chain shown holds what the
  // last prompt displayed.
  wxTEST_DIALOG(
      frame->RenamePackage(id), choosers::AnswerName(choosers::NameAnswer{"   ", wxID_OK, &shown}),
      Message("Empty name is not allowed! Please set new name.", "Stravik++", wxICON_INFORMATION),
      choosers::AnswerName(choosers::NameAnswer{" One ", wxID_OK, &shown}),
      Message("Completion package name is already used! Please use a different name.", "Stravik++",
              wxICON_INFORMATION),
      choosers::AnswerName(choosers::NameAnswer{" Three ", wxID_OK, &shown}));
  // The third prompt opened with the rejected duplicate exactly as typed, blanks included.
  EXPECT_EQ(shown, " One ");
  EXPECT_EQ(PackageNames(0), (std::vector<std::string>{"One", "Three"}));
  EXPECT_EQ(TreePackages(0), (std::vector<std::string>{"One", "Three"}));

  // Its own name with blanks around it is trimmed back to itself.
  wxTEST_DIALOG(frame->RenamePackage(id),
                choosers::AnswerName(choosers::NameAnswer{" Three", wxID_OK, &shown}));
  // A fresh rename opens with the package's current name, trimmed.
  EXPECT_EQ(shown, "Three");
  EXPECT_EQ(PackageNames(0), (std::vector<std::string>{"One", "Three"}));
  // An id no well holds shows no prompt.
  frame->RenamePackage(-5);
}

// The editor shows Two at position 1, so One is not in use and may be deleted.
TEST_F(PackageCommandsTest, DeleteRemovesThePackageItsTreeItemAndLinkAndLogsIt) {
  const int first = AddPackage(0, "One");
  const int second = AddPackage(0, "Two");
  ShowInEditor(0, 1);
  wxTEST_DIALOG(frame->DeletePackage(first),
                Message("Are you sure to delete well completion package: One?", "Stravik++",
                        wxICON_QUESTION, wxID_NO));
  EXPECT_EQ(PackageNames(0).size(), 2u);
  wxTEST_DIALOG(frame->DeletePackage(first),
                Message("Are you sure to delete well completion package: One?", "Stravik++",
                        wxICON_QUESTION, wxID_YES));
  EXPECT_EQ(PackageNames(0), (std::vector<std::string>{"Two"}));
  EXPECT_EQ(TreePackages(0), (std::vector<std::string>{"Two"}));
  // FindTreeLink returns a negative value once no link holds the id.
  EXPECT_LT(P().FindTreeLink(first), 0);
  EXPECT_EQ(ProgramLogMessages(), (std::vector<std::string>{"Deleting One from A."}));
  // The editor shows the same package at its new position, and a save would
  // store that position.
  frame->StorePageStates();
  EXPECT_EQ(P().compEditorPackage, 0);
  EXPECT_TRUE(frame->compEditor->IsInUse(second));
  // An unknown id is deleted without any question being asked.
  frame->DeletePackage(-5);
}

// The table is semicolon-separated. Comma splitting is turned off and ";" is given as the other
// separator, so that the tool names, which hold commas, stay whole.
TEST_F(PackageCommandsTest, ImportAddsOnePackageToTheChosenWell) {
  const wxString path = WriteTable("import.txt",
                                   "Surface casing;Casing 9 5/8\" 47 ppf;0;1500\n"
                                   "Packer;Packer 7\" x 2 7/8\";1234.5;1240\n");
  wxTEST_DIALOG(Click("Import Packages"),
                Answer<dlgToolImport>(
                    [&](dlgToolImport* page) {
                      ParseSettings settings;
                      settings.comma = false;
                      settings.others = true;
                      settings.othersText = ";";
                      BrowseTo(page, path);
                      ParseWith(page, settings);
                      // ID_BUTTON3 opens the second page. With wxID_NONE the Answer closes nothing
                      // itself, and dlgToolImportNext is the next modal expected.
                      ClickButton(page, "ID_BUTTON3");
                    },
                    wxID_NONE),
                Answer<dlgToolImportNext>([](dlgToolImportNext* next) {
                  // Entry 1 is well B, and "Imported" becomes the package name.
                  Control<wxItemContainer>(next, "ID_CHOICE1")->SetSelection(1);
                  Control<wxTextCtrl>(next, "ID_TEXTCTRL1")->SetValue("Imported");
                }));
  ASSERT_EQ(P().wells[1].packages.size(), 1u);
  const CompPackage& package = P().wells[1].packages[0];
  EXPECT_EQ(package.GetName(), "Imported");
  ASSERT_EQ(package.items.size(), 2u);
  // The second row's tool name matches tools[7], the same packer tool that AddPackage uses.
  EXPECT_EQ(package.items[1].toolId, P().tools[7].id);
  EXPECT_EQ(TreePackages(1), (std::vector<std::string>{"Imported"}));

  // Closed without confirming a second page: nothing is added.
  wxTEST_DIALOG(Click("Import Packages"), Answer<dlgToolImport>(nullptr, wxID_CANCEL));
  EXPECT_EQ(P().wells[1].packages.size(), 1u);
  EXPECT_TRUE(P().wells[0].packages.empty());
}

// A package shown in the Completion Editor is refused with a message and two log lines. Once the
// editor shows well B with no package, the usual question appears and the delete goes ahead.
TEST_F(PackageCommandsTest, APackageShownInTheEditorIsNotDeleted) {
  const int id = AddPackage(0, "Shown");
  ShowInEditor(0, 0);
  // The refusal text holds two spaces after the first sentence, and the Message match is exact.
  const wxString refusal =
      "Could not delete selected data.  Shown is being used on the Completion Editor page.";
  wxTEST_DIALOG(frame->DeletePackage(id), Message(refusal, "Stravik++", wxICON_INFORMATION));
  EXPECT_EQ(PackageNames(0), (std::vector<std::string>{"Shown"}));
  EXPECT_EQ(TreePackages(0), (std::vector<std::string>{"Shown"}));
  // The log holds the in-use notice first, then the refusal text itself.
  EXPECT_EQ(ProgramLogMessages(),
            (std::vector<std::string>{
                "Completion package Shown in well A is used in completion editor", Utf8(refusal)}));
  // Once the editor shows another well, the delete goes ahead.
  ShowInEditor(1, -1);
  wxTEST_DIALOG(frame->DeletePackage(id),
                Message("Are you sure to delete well completion package: Shown?", "Stravik++",
                        wxICON_QUESTION, wxID_YES));
  EXPECT_TRUE(P().wells[0].packages.empty());
}

// A package of more items than its completion file may hold would be saved
// and come back without them: a table of one row too many goes no further
// than the first page, and nothing is added.
TEST_F(PackageCommandsTest, ImportOfATablePastTheItemLimitIsRefusedAtNext) {
  // Rows 0 through kMaxItems inclusive make kMaxItems + 1 rows: 10001 with the limit of 10000 that
  // the message names.
  std::string table;
  for (size_t row = 0; row <= CompPackage::kMaxItems; ++row)
    table += "Joint " + std::to_string(row) + ",Tubing,0,10\n";
  const wxString path = WriteTable("long-package.txt", table);
  int rows = 0;
  wxTEST_DIALOG(Click("Import Packages"),
                Answer<dlgToolImport>(
                    [&](dlgToolImport* page) {
                      BrowseTo(page, path);
                      // The table is parsed with the page's own settings, with no ParseWith call.
                      // The grid still shows every row, so the limit applies only when going on to
                      // the next page.
                      ClickButton(page, "ID_BUTTON2");
                      rows = Control<wxGrid>(page, "ID_GRID1")->GetNumberRows();
                      // The refusal appears inside the first page's modal loop, so it needs its
                      // own wxTEST_DIALOG. The outer Answer then cancels the page.
                      wxTEST_DIALOG(ClickButton(page, "ID_BUTTON3"),
                                    Message("A completion package holds at most 10000 items; "
                                            "this table would make them 10001. Nothing was "
                                            "imported.",
                                            "Stravik++", wxICON_INFORMATION));
                    },
                    wxID_CANCEL));
  EXPECT_EQ(rows, 10001);
  EXPECT_TRUE(P().wells[0].packages.empty());
  EXPECT_TRUE(P().wells[1].packages.empty());
  EXPECT_TRUE(TreePackages(0).empty());
}
