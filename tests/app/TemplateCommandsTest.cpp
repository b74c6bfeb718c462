// Log Template/New, Import, Export and Delete, and the popup's Setting and
// Delete on a template.
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include <algorithm>

#include "CommandFixture.h"
#include "TestSupport.h"
#include "dlgTempExport.h"
#include "pnlLogPlot.h"
#include "pnlTemplateEditor.h"

using choosers::DeleteAnswer;
using choosers::NameAnswer;
using commands::ExpectBox;

namespace {

// Picks a template in the export chooser; -1 picks none.
testsupport::Answer<dlgTempExport> PickTemplate(int position, int result = wxID_OK) {
  // The chooser closes with result after the pick; with a negative position the list is left as it
  // opens, so OK still reaches the export with no template chosen.
  return testsupport::Answer<dlgTempExport>(
      [position](dlgTempExport* dialog) {
        if (position >= 0) testsupport::ChooseEntry(dialog, "ID_CHOICE1", position);
      },
      result);
}

}  // namespace

// The CommandTest project starts with two templates, T1 then T2, which every expectation below
// builds on.
class TemplateCommandsTest : public CommandTest {
 protected:
  // Names come back in project order with duplicates kept, so a comparison checks both which
  // templates exist and where they sit.
  std::vector<wxString> TemplateNames() {
    std::vector<wxString> names;
    for (const Template& t : project().templates) names.push_back(t.GetName());
    return names;
  }
  // File dialogs are answered with absolute paths, so each name is joined to the working folder.
  wxString Cwd(const char* name) { return wxFileName::GetCwd() + "/" + name; }
  // Every file below the working folder, sorted.
  std::vector<std::string> FilesHere() {
    wxArrayString files;
    wxDir::GetAllFiles(wxFileName::GetCwd(), &files);
    std::vector<std::string> names;
    for (const wxString& file : files) names.push_back(testsupport::Utf8(file));
    // Sorting lets two listings compare equal by content alone, whatever order wxDir returned them
    // in.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(TemplateCommandsTest, NewAddsTheDefaultTemplateEachTime) {
  Template expected;
  expected.Load(wxString("Data/template.stravik++"));
  // A default file with no tracks would make the nTrack check below pass without proving it was
  // read.
  ASSERT_GT(expected.nTrack, 0);
  frame->NewTemplate();
  frame->NewTemplate();
  ASSERT_EQ(TemplateNames(), (std::vector<wxString>{"T1", "T2", "New Template", "New Template"}));
  // The two added templates share a name, so only distinct IDs let tree links tell them apart.
  EXPECT_NE(project().templates[2].GetID(), project().templates[3].GetID());
  EXPECT_EQ(project().templates[2].nTrack, expected.nTrack);
  EXPECT_EQ(commands::ChildTexts<wxString>(frame->dataTree, project().templateRootItem),
            (std::vector<wxString>{"T1", "T2", "New Template", "New Template"}));
}

TEST_F(TemplateCommandsTest, NewFindsTheDefaultTemplateWhateverTheCaseOfItsFolder) {
  Template expected;
  expected.Load(wxString("Data/template.stravik++"));
  // On a case-sensitive file system this leaves no folder named exactly Data, so New must find the
  // default file by a case-blind match.
  ASSERT_TRUE(wxRenameFile("Data", "data"));
  frame->NewTemplate();
  EXPECT_EQ(project().templates.back().nTrack, expected.nTrack);
  EXPECT_TRUE(project().templates.back().loaded);
}

TEST_F(TemplateCommandsTest, NewWithoutTheDefaultFileStillAddsAUsableTemplate) {
  ASSERT_TRUE(wxRemoveFile("Data/template.stravik++"));
  {
    // The missing default file would otherwise be reported through the log; the template then
    // falls back to the defaults of a fresh Template.
    wxLogNull quiet;
    frame->NewTemplate();
  }
  ASSERT_EQ(project().templates.size(), 3u);
  EXPECT_EQ(project().templates[2].GetName(), "New Template");
  EXPECT_EQ(project().templates[2].AxisY, Template().AxisY);
}

TEST_F(TemplateCommandsTest, ImportNamesTheTemplateAfterItsFile) {
  project().templates[0].Save(Cwd("Wide.TEMPLATE"));
  // Importing the same file twice gives two templates named after the file without its extension,
  // so import allows duplicate names.
  for (int i = 0; i < 2; ++i)
    wxTEST_DIALOG(frame->ImportTemplate(), wxExpectModal<wxFileDialog>(Cwd("Wide.TEMPLATE")));
  EXPECT_EQ(TemplateNames(), (std::vector<wxString>{"T1", "T2", "Wide", "Wide"}));
  EXPECT_EQ(project().templates[2].nTrack, project().templates[0].nTrack);

  // A file that does not exist adds nothing and leaves the count at four.
  wxTEST_DIALOG(frame->ImportTemplate(), wxExpectModal<wxFileDialog>(Cwd("missing.TEMPLATE")));
  EXPECT_EQ(project().templates.size(), 4u);

  // A template asking for far more tracks than its file holds is refused
  // with a message and adds nothing.
  testsupport::WriteBytes(Cwd("Huge.TEMPLATE"), "All.nTrack=1000000\n");
  // The refusal must be reported exactly once through the error log.
  testsupport::ErrorLog log;
  wxTEST_DIALOG(frame->ImportTemplate(), wxExpectModal<wxFileDialog>(Cwd("Huge.TEMPLATE")));
  EXPECT_EQ(project().templates.size(), 4u);
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(TemplateCommandsTest, ExportWritesTheChosenTemplate) {
  project().templates[0].Save(Cwd("t1.ref"));
  project().templates[1].Save(Cwd("t2.ref"));
  // PickTemplate(1) selects T2, so the written file must match T2's own save byte for byte.
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_EXPORTTEMPLATE), PickTemplate(1),
                wxExpectModal<wxFileDialog>(Cwd("out.TEMPLATE")));
  EXPECT_EQ(testsupport::ReadBytes(Cwd("out.TEMPLATE")), testsupport::ReadBytes(Cwd("t2.ref")));

  // Onto an existing file: No keeps it, Yes replaces it.
  wxTEST_DIALOG(
      frame->ExportTemplate(), PickTemplate(0), wxExpectModal<wxFileDialog>(Cwd("out.TEMPLATE")),
      ExpectBox("File is already exist. Overwrite anyway?", "Export Template File", wxID_NO));
  // No leaves the file as the earlier export wrote it, still T2's bytes.
  EXPECT_EQ(testsupport::ReadBytes(Cwd("out.TEMPLATE")), testsupport::ReadBytes(Cwd("t2.ref")));
  wxTEST_DIALOG(
      frame->ExportTemplate(), PickTemplate(0), wxExpectModal<wxFileDialog>(Cwd("out.TEMPLATE")),
      ExpectBox("File is already exist. Overwrite anyway?", "Export Template File", wxID_YES));
  // Yes replaces the file with T1, the template picked this time.
  EXPECT_EQ(testsupport::ReadBytes(Cwd("out.TEMPLATE")), testsupport::ReadBytes(Cwd("t1.ref")));
}

TEST_F(TemplateCommandsTest, ExportWithoutAChoiceWritesNothing) {
  const std::vector<std::string> before = FilesHere();
  // Both a dialog closed with nothing picked and a cancelled dialog must leave every file below
  // the working folder unchanged.
  wxTEST_DIALOG(frame->ExportTemplate(), PickTemplate(-1));
  wxTEST_DIALOG(frame->ExportTemplate(), PickTemplate(0, wxID_CANCEL));
  EXPECT_EQ(FilesHere(), before);
}

TEST_F(TemplateCommandsTest, RibbonDeleteRemovesThePickedTemplateAfterAsking) {
  const int t2 = project().templates[1].GetID();
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_DELETETEMPLATE),
                choosers::AnswerDelete(DeleteAnswer{-1, -1, 1}),
                ExpectBox("Are you sure to delete template: T2?", "Stravik++", wxID_NO));
  EXPECT_EQ(TemplateNames(), (std::vector<wxString>{"T1", "T2"}));
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_DELETETEMPLATE),
                choosers::AnswerDelete(DeleteAnswer{-1, -1, 1}),
                ExpectBox("Are you sure to delete template: T2?", "Stravik++", wxID_YES));
  EXPECT_EQ(TemplateNames(), (std::vector<wxString>{"T1"}));
  // The removed ID no longer has a tree link, and the remaining links must still agree with the
  // tree.
  EXPECT_EQ(project().FindTreeLink(t2), -1);
  ExpectLinksConsistent();
  EXPECT_EQ(commands::ChildTexts<wxString>(frame->dataTree, project().templateRootItem),
            (std::vector<wxString>{"T1"}));
}

TEST_F(TemplateCommandsTest, RibbonDeleteWithoutTemplatesOffersNothing) {
  project().templates.clear();
  wxArrayString shown;
  // shown collects the entries the chooser offered; with no templates it must offer none.
  wxTEST_DIALOG(frame->ChooseTemplateToDelete(), choosers::AnswerDelete(DeleteAnswer{}, &shown));
  EXPECT_TRUE(shown.empty());
}

TEST_F(TemplateCommandsTest, DeleteOfATemplateInUseIsRefused) {
  // Only selected on the Log Plot page, never plotted.
  PlotSetting setting;
  // The template is only selected on the Log Plot page, never plotted, yet that alone counts as in
  // use.
  setting.templateIndex = 0;
  frame->logPlot->LoadState(setting, {});
  ASSERT_EQ(frame->logPlot->GetTemplateId(), project().templates[0].GetID());
  RightClick(project().templates[0].GetID());
  wxTEST_DIALOG(
      Popup(Stravik2Frame::ID_MENUITEM_DELETE),
      ExpectBox("Could not delete selected data. Data is being used on the Log Plot page.",
                "Stravik++"));

  // Selecting T2 in the Template Editor blocks its deletion through a different page.
  frame->templateEditor->SetSelection(1);
  RightClick(project().templates[1].GetID());
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_DELETE),
                ExpectBox("Could not delete selected data. Data is being used on the Template "
                          "Editor page.",
                          "Stravik++"));
  EXPECT_EQ(TemplateNames(), (std::vector<wxString>{"T1", "T2"}));
  // Both refusals are message boxes only: nothing may be written to the program log.
  EXPECT_TRUE(commands::ProgramLogMessages().empty());
}

TEST_F(TemplateCommandsTest, RenameTrimsAndRefusesEmptyTakenAndUnwritableNames) {
  const int id = project().templates[0].GetID();
  RightClick(id);
  wxString shown;
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_SETTING),
                choosers::AnswerName(NameAnswer{"  ", wxID_OK, &shown}),
                ExpectBox("Empty name is not allowed! Please set new name.", "Stravik++"),
                choosers::AnswerName(NameAnswer{"  Wide  "}));
  // The rename prompt first shows the template's current name.
  EXPECT_EQ(shown, "T1");
  // Surrounding spaces are trimmed before the name is kept, and the tree item shows the same
  // trimmed text.
  EXPECT_EQ(project().templates[0].GetName(), "Wide");
  EXPECT_EQ(TreeText(id), "Wide");
  // Another template's name, also once trimmed, and a name template.ini
  // cannot hold are refused; the prompt comes back with what was typed.
  wxString shownAgain;
  wxTEST_DIALOG(
      Popup(Stravik2Frame::ID_MENUITEM_SETTING), choosers::AnswerName(NameAnswer{" T2 "}),
      ExpectBox("Template name is already used! Please use a different name.", "Stravik++"),
      choosers::AnswerName(NameAnswer{"T|2", wxID_OK, &shownAgain}),
      ExpectBox("Template name \"T|2\" cannot be used: the project's index files "
                "separate their fields with \"|\".",
                "Stravik++"),
      choosers::AnswerName(NameAnswer{"X", wxID_CANCEL}));
  // The prompt opened after the taken-name refusal shows the text as typed, spaces included, not
  // the trimmed form that was compared.
  EXPECT_EQ(shownAgain, " T2 ");
  EXPECT_EQ(TemplateNames(), (std::vector<wxString>{"Wide", "T2"}));
}
