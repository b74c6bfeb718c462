// Completion/Tool DB shows the manager over the project's tool database.
#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/testing.h>

#include "CommandFixture.h"
#include "dlgToolDB.h"
#include "dlgToolDBEditor.h"
#include "function.h"
#include "pnlCompEditor.h"

namespace {
struct ManagerShown {
  int rows = -1;
  wxString firstName;
  const Project* project = nullptr;
};

// The manager: its table and its project kept in shown.
testsupport::Answer<dlgToolDB> ReadManager(ManagerShown* shown) {
  return testsupport::Answer<dlgToolDB>([shown](dlgToolDB* manager) {
    auto* grid = dynamic_cast<wxGrid*>(manager->FindWindow("ID_GRID1"));
    if (!grid) {
      ADD_FAILURE() << "manager table not found";
      return;
    }
    shown->rows = grid->GetNumberRows();
    shown->firstName = grid->GetNumberRows() > 0 ? grid->GetCellValue(0, 0) : wxString();
    shown->project = manager->project;
  });
}

}  // namespace

TEST_F(CommandTest, ToolDbShowsTheManagerOverTheProjectsToolsAndChangesNothingElse) {
  ASSERT_FALSE(project().tools.empty());
  const size_t links = project().treeLinks.size();
  const wxString wellText = TreeText(W(0).GetID());
  ManagerShown shown;
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_TOOLDB), ReadManager(&shown));
  EXPECT_EQ(shown.project, &project());
  EXPECT_EQ(shown.rows, static_cast<int>(project().tools.size()));
  EXPECT_EQ(shown.firstName, project().tools[0].name);
  EXPECT_EQ(project().treeLinks.size(), links);
  EXPECT_EQ(TreeText(W(0).GetID()), wellText);
}

namespace {

// The manager with its first record renamed through the record editor, its
// name field set by the test.
testsupport::Answer<dlgToolDB> RenameFirstTool(const wxString& name) {
  return testsupport::Answer<dlgToolDB>([name](dlgToolDB* manager) {
    auto* grid = dynamic_cast<wxGrid*>(manager->FindWindow("ID_GRID1"));
    wxGridEvent select(grid->GetId(), wxEVT_GRID_SELECT_CELL, grid, 0, 0);
    grid->GetEventHandler()->ProcessEvent(select);
    auto* edit = manager->FindWindow("ID_BUTTON2");
    wxCommandEvent click(wxEVT_BUTTON, edit->GetId());
    wxTEST_DIALOG(edit->GetEventHandler()->ProcessEvent(click),
                  testsupport::Answer<dlgToolDBEditor>([name](dlgToolDBEditor* editor) {
                    dynamic_cast<wxTextCtrl*>(editor->FindWindow("ID_TEXTCTRL1"))->SetValue(name);
                  }));
  });
}

}  // namespace

TEST_F(CommandTest, ARecordRenamedInTheToolDbRenamesItsItemsWhereTheyAreShown) {
  frame->compEditor->SetSelection(0, 0);
  auto* items = dynamic_cast<wxGrid*>(frame->compEditor->FindWindow("ID_GRID1"));
  ASSERT_EQ(items->GetNumberRows(), 1);
  ASSERT_EQ(items->GetCellValue(0, 1), project().tools[0].name);
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_TOOLDB), RenameFirstTool(" Packer 7in "));
  EXPECT_EQ(project().tools[0].name, "Packer 7in");
  EXPECT_EQ(W(0).packages[0].items[0].tool.name, "Packer 7in");
  EXPECT_EQ(items->GetCellValue(0, 1), "Packer 7in");
}

// A tool database of more tools than its file may hold would be read back
// without any: the manager adds up to the limit and refuses the next.
TEST_F(CommandTest, ToolDbAddsUpToTheToolLimitAndRefusesTheNext) {
  project().tools.resize(Project::kMaxTools - 1, project().tools[0]);
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_TOOLDB),
                testsupport::Answer<dlgToolDB>([](dlgToolDB* manager) {
                  wxTEST_DIALOG(testsupport::ClickButton(manager, "ID_BUTTON1"),
                                testsupport::Answer<dlgToolDBEditor>(nullptr));
                  wxTEST_DIALOG(testsupport::ClickButton(manager, "ID_BUTTON1"),
                                testsupport::ExpectMessage("The tool database holds at most 10000 "
                                                           "tools: delete one before adding "
                                                           "another."));
                }));
  ASSERT_EQ(project().tools.size(), Project::kMaxTools);
  EXPECT_EQ(project().tools.back().name, "NewTool");
  Project reread;
  EXPECT_TRUE(reread.LoadToolDB("./ToolDB/image.list", "./ToolDB/db.tdb"));
  EXPECT_EQ(reread.tools.size(), Project::kMaxTools);
}

namespace {

// The manager's "Bitmap" cell of its last row, and that row's record edited
// with OK and nothing changed.
testsupport::Answer<dlgToolDB> ShowAndKeepLastTool(wxString* bitmapCell) {
  return testsupport::Answer<dlgToolDB>([bitmapCell](dlgToolDB* manager) {
    auto* grid = dynamic_cast<wxGrid*>(manager->FindWindow("ID_GRID1"));
    const int last = grid->GetNumberRows() - 1;
    *bitmapCell = grid->GetCellValue(last, 3);
    wxGridEvent select(grid->GetId(), wxEVT_GRID_SELECT_CELL, grid, last, 0);
    grid->GetEventHandler()->ProcessEvent(select);
    wxTEST_DIALOG(testsupport::ClickButton(manager, "ID_BUTTON2"),
                  testsupport::Answer<dlgToolDBEditor>(nullptr));
  });
}

}  // namespace

// Added without a picture, a tool has none after the database is read again,
// by Close or by the next start, and editing it keeps none.
TEST_F(CommandTest, AToolAddedWithoutAPictureHasNoneAfterTheDatabaseIsReadAgain) {
  const size_t before = project().tools.size();
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_TOOLDB),
                testsupport::Answer<dlgToolDB>([](dlgToolDB* manager) {
                  wxTEST_DIALOG(testsupport::ClickButton(manager, "ID_BUTTON1"),
                                testsupport::Answer<dlgToolDBEditor>(nullptr));
                }));
  ASSERT_EQ(project().tools.size(), before + 1);
  ASSERT_EQ(project().tools.back().pictureIndex, Tool::kNoPicture);

  auto expectNoPicture = [](const Project& project) {
    ASSERT_FALSE(project.tools.empty());
    const Tool& tool = project.tools.back();
    EXPECT_EQ(tool.name, "NewTool");
    EXPECT_EQ(tool.pictureIndex, Tool::kNoPicture);
    EXPECT_EQ(project.FindPictureById(tool.pictureId), -1);
    EXPECT_FALSE(tool.HasPicture());
  };
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_CLOSE),
                commands::ExpectBox("Do you want to save the project?", "Stravik++", wxID_NO));
  ASSERT_EQ(project().tools.size(), before + 1);
  expectNoPicture(project());
  // Picture 0 is no longer taken for it: nothing uses it.
  EXPECT_NE(project().tools.back().pictureId, project().toolPictureIds[0]);

  wxString bitmapCell;
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_TOOLDB), ShowAndKeepLastTool(&bitmapCell));
  EXPECT_EQ(bitmapCell, "Bitmap[-1]");
  expectNoPicture(project());

  // The next start reads what the edit wrote.
  auto* restarted = new Stravik2Frame(nullptr);
  expectNoPicture(restarted->project);
  restarted->Destroy();
  wxTheApp->ProcessIdle();
}

namespace {

// The manager with its first record renamed, where another program changed
// that record meanwhile: the question about it answered with answer.
testsupport::Answer<dlgToolDB> RenameFirstToolChangedElsewhere(const wxString& name,
                                                               const wxString& question,
                                                               int answer) {
  return testsupport::Answer<dlgToolDB>([=](dlgToolDB* manager) {
    auto* grid = dynamic_cast<wxGrid*>(manager->FindWindow("ID_GRID1"));
    wxGridEvent select(grid->GetId(), wxEVT_GRID_SELECT_CELL, grid, 0, 0);
    grid->GetEventHandler()->ProcessEvent(select);
    wxTEST_DIALOG(testsupport::ClickButton(manager, "ID_BUTTON2"),
                  testsupport::Answer<dlgToolDBEditor>([name](dlgToolDBEditor* editor) {
                    testsupport::TextField(editor, "ID_TEXTCTRL1")->SetValue(name);
                  }),
                  commands::ExpectBox(question, "Stravik++", answer));
  });
}

}  // namespace

// A change to the tool database kept in the program after No is told again
// before Close reads the database anew: No there leaves the disk as the
// other program left it, Yes writes the change.
TEST_F(CommandTest, AToolDbChangeKeptAfterNoIsToldBeforeCloseDropsIt) {
  for (const int answer : {wxID_NO, wxID_YES}) {
    SCOPED_TRACE(answer == wxID_YES ? "Yes" : "No");
    const wxString first = project().tools[0].name;
    const double outer = project().tools[0].outerDiameter;
    // Another program changes the first record.
    wxString records;
    ASSERT_TRUE(ReadTextFile("./ToolDB/db.tdb", records));
    ASSERT_TRUE(records.Replace(";" + DoubleToString(outer) + ";",
                                ";" + DoubleToString(outer + 1) + ";", false));
    ASSERT_TRUE(WriteTextFile(records.BeforeLast('\r'), "./ToolDB/db.tdb"));
    const wxString collision =
        "Another program changed the tool database since it was read, and your change collides "
        "with that change: the tool '" +
        first +
        "' was changed in './ToolDB/db.tdb' too.\n\nYes writes your change over the other one. "
        "No writes nothing now: your change stays in the program, and the next write asks again.";
    wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_TOOLDB),
                  RenameFirstToolChangedElsewhere("Renamed", collision, wxID_NO));
    ASSERT_EQ(project().tools[0].name, "Renamed");
    const wxString offer = "The tool database has changes that were not saved: the tool '" + first +
                           "' changed. Save them now?\n\nNo leaves the tool database as it is on "
                           "disk, and the changes are lost.";
    if (answer == wxID_NO) {
      wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_CLOSE),
                    commands::ExpectBox("Do you want to save the project?", "Stravik++", wxID_NO),
                    commands::ExpectBox(offer, "Stravik++", wxID_NO));
    } else {
      wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_CLOSE),
                    commands::ExpectBox("Do you want to save the project?", "Stravik++", wxID_NO),
                    commands::ExpectBox(offer, "Stravik++", wxID_YES),
                    commands::ExpectBox(collision, "Stravik++", wxID_YES));
    }
    // The database read again by the close.
    EXPECT_EQ(project().tools[0].name, answer == wxID_YES ? wxString("Renamed") : first);
    EXPECT_EQ(project().tools[0].outerDiameter, answer == wxID_YES ? outer : outer + 1);
    EXPECT_EQ(project().UnsavedToolDBChanges(), "");
    // The next round starts from the database as it is now.
    frame->AddWell(Well("Again", 0, 0));
  }
}
