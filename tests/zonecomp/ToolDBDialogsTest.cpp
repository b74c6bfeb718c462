// The tool database manager, its record editor and the picture list, run in
// a working folder holding a copy of the shipped tool database.
#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "ControlSupport.h"
#include "ExpectMessage.h"
#include "ModalSupport.h"
#include "ScreenInput.h"
#include "NameGrid.h"
#include "NameTipSupport.h"
#include "ObjectName.h"
#include "Project.h"
#include "RenameFailure.h"
#include "TestSupport.h"
#include "ToolDBEdit.h"
#include "ToolPictureGrid.h"
#include "dlgToolDB.h"
#include "dlgToolDBEditor.h"
#include "dlgToolImageList.h"
#include "function.h"

using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

const wxString kList = "./ToolDB/image.list";
const wxString kRecords = "./ToolDB/db.tdb";

// A box with exactly this text, answered with the given button.
testsupport::ExpectBox Box(const wxString& text, int answer) {
  return testsupport::ExpectBox(text).Answer(answer);
}

// A box whose text starts with these words, answered with OK.
testsupport::ExpectBox BoxStarting(const wxString& start) {
  return testsupport::ExpectBox(start, testsupport::ExpectBox::Match::Start);
}

wxImage SolidPicture(int width, int height, const wxColour& colour) {
  wxImage image(width, height);
  image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
  return image;
}

wxColour PixelOf(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxColour PixelOf(const wxBitmap& bitmap, int x, int y) {
  return PixelOf(bitmap.ConvertToImage(), x, y);
}

wxString WritePng(const wxString& name, int width, int height, const wxColour& colour) {
  SolidPicture(width, height, colour).SaveFile(name, wxBITMAP_TYPE_PNG);
  return name;
}

// Three pictures (red, green, blue) and three records using pictures 1, 2, 1.
Project ThreePictureProject() {
  Project project;
  const wxColour colours[] = {*wxRED, *wxGREEN, *wxBLUE};
  for (const wxColour& colour : colours) {
    project.toolPictures.push_back(SolidPicture(20, 20, colour));
    project.toolPictureIds.push_back(NewID());
  }
  const int pictureOf[] = {1, 2, 1};
  const char* names[] = {"Casing", "Tubing", "Packer"};
  for (int i = 0; i < 3; ++i) {
    Tool tool;
    tool.name = names[i];
    tool.pictureIndex = pictureOf[i];
    tool.pictureId = project.toolPictureIds[pictureOf[i]];
    tool.picture = project.toolPictures[pictureOf[i]];
    tool.outerDiameter = 7 - i;
    tool.innerDiameter = 6.276 - i;
    tool.centered = i != 1;
    tool.zOrder = i;
    tool.number = i;
    project.tools.push_back(tool);
  }
  return project;
}

const auto Click = testsupport::ClickButton;

ToolPictureGrid* PictureList(wxWindow* dialog) {
  return dynamic_cast<ToolPictureGrid*>(dialog->FindWindow("ID_LISTCTRL1"));
}

// A click on the picture, or beside the pictures when not selected.
void SelectPicture(wxWindow* dialog, int item, bool selected = true) {
  PictureList(dialog)->Choose(selected ? item : -1);
}

wxGrid* Table(wxWindow* dialog) { return dynamic_cast<wxGrid*>(dialog->FindWindow("ID_GRID1")); }

void SelectRow(wxWindow* dialog, int row) {
  wxGrid* grid = Table(dialog);
  wxGridEvent event(grid->GetId(), wxEVT_GRID_SELECT_CELL, grid, row, 0);
  grid->GetEventHandler()->ProcessEvent(event);
}

std::vector<wxString> Row(wxWindow* dialog, int row) {
  std::vector<wxString> cells;
  for (int column = 0; column < 5; ++column)
    cells.push_back(Table(dialog)->GetCellValue(row, column));
  return cells;
}

const auto Text = testsupport::TextField;

}  // namespace

// The record editor, filled by a test as a user would.
struct ToolAnswer {
  std::function<void(dlgToolDBEditor*)> fill;
  int result = wxID_OK;
};

testsupport::Answer<dlgToolDBEditor> AnswerEditor(const ToolAnswer& answer) {
  return testsupport::Answer<dlgToolDBEditor>(answer.fill, answer.result);
}

TEST(ToolThumbnail, CentresSmallPicturesAndCutsLargeOnesOnWhite) {
  struct Case {
    int width, height;
    wxPoint inside, outside;
  } cases[] = {
      {50, 30, {100, 100}, {74, 100}},  // 50 x 30 at (75, 85)
      {400, 300, {0, 0}, {-1, -1}},     // top left 200 x 200, no white
      {200, 10, {0, 95}, {0, 94}},      // full width, rows 95..104
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const wxBitmap thumbnail = MakeToolThumbnail(SolidPicture(c.width, c.height, *wxBLUE));
    ASSERT_EQ(thumbnail.GetWidth(), 200);
    ASSERT_EQ(thumbnail.GetHeight(), 200);
    EXPECT_EQ(PixelOf(thumbnail, c.inside.x, c.inside.y), *wxBLUE);
    if (c.outside.x >= 0)
      EXPECT_EQ(PixelOf(thumbnail, c.outside.x, c.outside.y), *wxWHITE);
    else
      EXPECT_EQ(PixelOf(thumbnail, 199, 199), *wxBLUE);
  }
}

TEST(ToolImageList, RefusesToDeleteAPictureARecordUsesNamingTheFirstRecord) {
  Project project = ThreePictureProject();
  dlgToolImageList list(nullptr);
  list.project = &project;
  list.RefreshList();
  EXPECT_EQ(PictureList(&list)->GetCount(), 3);
  SelectPicture(&list, 1);
  wxTEST_DIALOG(Click(&list, "ID_BUTTON2"),
                Box("Cannot delete the picture. Selected picture is still used in tool "
                    "number 1!",
                    wxID_OK));
  SelectPicture(&list, 2);
  wxTEST_DIALOG(Click(&list, "ID_BUTTON2"),
                Box("Cannot delete the picture. Selected picture is still used in tool "
                    "number 2!",
                    wxID_OK));
  EXPECT_EQ(project.toolPictures.size(), 3u);
}

// Fifteen pictures in rows that wrap at the list's width, each numbered as
// the tool database numbers it, and every one reachable with the mouse.
TEST(ToolImageList, PicturesWrapInRowsWithTheirNumbers) {
  Project project;
  for (int i = 0; i < 15; ++i) {
    project.toolPictures.push_back(SolidPicture(20, 180, wxColour(10 * i, 0, 255 - 10 * i)));
    project.toolPictureIds.push_back(NewID());
  }
  dlgToolImageList list(nullptr);
  list.project = &project;
  list.RefreshList();
  list.Show();
  ToolPictureGrid* grid = PictureList(&list);
  ASSERT_EQ(grid->GetCount(), 15);
  const int columns = grid->GetColumnCount();
  EXPECT_GE(columns, 3);
  EXPECT_LE(columns * grid->GetItemRect(0).width, grid->GetClientSize().x);
  // Row by row: picture `columns` starts the second row under the first.
  EXPECT_EQ(grid->GetItemRect(columns).x, grid->GetItemRect(0).x);
  EXPECT_EQ(grid->GetItemRect(columns).y, grid->GetItemRect(0).GetBottom() + 1);
  EXPECT_GE(grid->GetVirtualSize().y, grid->GetItemRect(14).GetBottom());

  const wxRect last = grid->GetItemRect(14);
  wxBitmap drawn(grid->GetVirtualSize().x, grid->GetVirtualSize().y);
  {
    wxMemoryDC dc(drawn);
    grid->Draw(dc);
  }
  // Picture 14 in its cell: its own colour in the middle of its thumbnail.
  EXPECT_EQ(PixelOf(drawn, last.x + last.width / 2, last.y + 100), wxColour(140, 0, 115));
  // Its number below it: dark text pixels under the picture, none beside.
  const wxImage image = drawn.ConvertToImage();
  int dark = 0;
  for (int y = last.y + 200; y < last.GetBottom(); ++y)
    for (int x = last.x; x < last.GetRight(); ++x)
      if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 300) ++dark;
  EXPECT_GT(dark, 5);

  // A click on a picture in the third row chooses it.
  grid->Scroll(0, grid->GetVirtualSize().y);
  const wxPoint click = grid->CalcScrolledPosition(last.GetPosition() + wxPoint(100, 100));
  wxMouseEvent down(wxEVT_LEFT_DOWN);
  down.SetPosition(click);
  down.SetEventObject(grid);
  grid->ProcessWindowEvent(down);
  EXPECT_EQ(list.GetSelection(), 14);
  // And the arrow keys move through the rows.
  wxKeyEvent up(wxEVT_KEY_DOWN);
  up.m_keyCode = WXK_UP;
  grid->ProcessWindowEvent(up);
  EXPECT_EQ(list.GetSelection(), 14 - columns);
}

// A database of 1,000 pictures: the list makes the thumbnails of the pictures
// it shows, each once, and those of the last row when scrolled to the end.
TEST(ToolImageList, MakesAThumbnailOnlyWhenItsPictureComesIntoView) {
  std::vector<int> made;
  wxFrame frame(nullptr, wxID_ANY, "pictures", wxDefaultPosition, wxSize(900, 520));
  auto* grid = new ToolPictureGrid(&frame, wxID_ANY, wxSize(800, 480), "ID_LISTCTRL1");
  frame.Show();
  grid->SetPictures(1000, wxSize(200, 200), [&made](int i) {
    made.push_back(i);
    return MakeToolThumbnail(SolidPicture(40, 40, wxColour(i % 256, 0, 0)));
  });
  // On a loaded machine the first paint may take more than one pass.
  ASSERT_TRUE(testsupport::WaitUntil([&made] { return !made.empty(); }));
  EXPECT_LT(made.size(), 30u) << "more thumbnails than the window shows";
  EXPECT_EQ(*std::max_element(made.begin(), made.end()), static_cast<int>(made.size()) - 1);

  made.clear();
  grid->Scroll(0, grid->GetVirtualSize().y);
  ASSERT_TRUE(testsupport::WaitUntil([&made] { return !made.empty(); }));
  EXPECT_LT(made.size(), 30u);
  EXPECT_EQ(*std::max_element(made.begin(), made.end()), 999);
  const size_t before = made.size();
  grid->Refresh();
  grid->Update();
  EXPECT_EQ(made.size(), before) << "a thumbnail is made once";
}

TEST(ToolImageList, DeletingAnUnusedPictureMovesTheOthersAndOkWritesThemInStep) {
  Project project = ThreePictureProject();
  dlgToolImageList list(nullptr);
  list.project = &project;
  list.RefreshList();
  SelectPicture(&list, 0);
  wxTEST_DIALOG(Click(&list, "ID_BUTTON2"), Box("Are you sure to delete picture?", wxID_YES));
  ASSERT_EQ(project.toolPictures.size(), 2u);
  EXPECT_EQ(list.GetSelection(), -1);
  EXPECT_EQ(project.tools[0].pictureIndex, 0);
  EXPECT_EQ(project.tools[1].pictureIndex, 1);
  EXPECT_EQ(PixelOf(project.tools[1].picture, 1, 1), *wxBLUE);
  // Nothing selected any more: both buttons do nothing.
  Click(&list, "ID_BUTTON2");
  Click(&list, "ID_BUTTON5");
  EXPECT_EQ(project.toolPictures.size(), 2u);

  Click(&list, "ID_BUTTON3");
  EXPECT_EQ(ReadBytes(kList), "./ToolDB/0.png\n./ToolDB/1.png\n\r\n");
  EXPECT_EQ(ReadBytes(kRecords),
            "#ID ;NAME ;BITMAP ;CENTER ;OD ;ID ;ZORDER\n"
            "0;Casing;0;TRUE;7;6.276;0\n"
            "1;Tubing;1;FALSE;6;5.276;1\n"
            "2;Packer;0;TRUE;5;4.276;2\n\r\n");
  Project reread;
  reread.LoadToolDB(kList, kRecords);
  ASSERT_EQ(reread.toolPictures.size(), 2u);
  EXPECT_EQ(PixelOf(reread.tools[1].picture, 1, 1), *wxBLUE);
  EXPECT_EQ(PixelOf(reread.tools[2].picture, 1, 1), *wxGREEN);
}

// A tool without a picture uses none: the picture the others do not use can
// be deleted, and the tool keeps none while the other pictures move up.
TEST(ToolImageList, AToolWithoutAPictureUsesNoneAndKeepsNoneWhenPicturesMove) {
  Project start = ThreePictureProject();  // Casing 1, Tubing 2, Packer 1
  Tool& casing = start.tools[0];
  casing.pictureIndex = Tool::kNoPicture;
  casing.pictureId = Tool::kNoPicture;
  casing.picture = CreateBlankImage();
  ASSERT_TRUE(start.SaveToolDB(ToolDBWrite::All, kList, kRecords));
  Project project;
  project.LoadToolDB(kList, kRecords);
  dlgToolImageList list(nullptr);
  list.project = &project;
  list.RefreshList();
  SelectPicture(&list, 1);
  wxTEST_DIALOG(Click(&list, "ID_BUTTON2"),
                Box("Cannot delete the picture. Selected picture is still used in tool "
                    "number 3!",
                    wxID_OK));
  SelectPicture(&list, 0);
  wxTEST_DIALOG(Click(&list, "ID_BUTTON2"), Box("Are you sure to delete picture?", wxID_YES));
  EXPECT_EQ(project.tools[0].pictureIndex, Tool::kNoPicture);
  EXPECT_FALSE(project.tools[0].HasPicture());
  EXPECT_EQ(project.tools[1].pictureIndex, 1);
  EXPECT_EQ(project.tools[2].pictureIndex, 0);
  Click(&list, "ID_BUTTON3");
  EXPECT_EQ(ReadBytes(kRecords),
            "#ID ;NAME ;BITMAP ;CENTER ;OD ;ID ;ZORDER\n"
            "0;Casing;-1;TRUE;7;6.276;0\n"
            "1;Tubing;1;FALSE;6;5.276;1\n"
            "2;Packer;0;TRUE;5;4.276;2\n\r\n");
}

TEST(ToolImageList, NoAnswerAfterNoAndNothingChanged) {
  Project project = ThreePictureProject();
  dlgToolImageList list(nullptr);
  list.project = &project;
  list.RefreshList();
  SelectPicture(&list, 0);
  wxTEST_DIALOG(Click(&list, "ID_BUTTON2"), Box("Are you sure to delete picture?", wxID_NO));
  EXPECT_EQ(project.toolPictures.size(), 3u);
  EXPECT_EQ(list.GetSelection(), 0);
}

TEST(ToolImageList, ButtonsActOnlyOnThePictureShownSelected) {
  Project project = ThreePictureProject();
  dlgToolImageList list(nullptr);
  list.project = &project;
  list.RefreshList();
  SelectPicture(&list, 0);
  // A rebuilt list keeps the chosen picture highlighted.
  list.RefreshList();
  EXPECT_EQ(list.GetSelection(), 0);
  EXPECT_EQ(PictureList(&list)->GetSelection(), 0);
  // Clicking beside the pictures chooses none: Delete does nothing.
  SelectPicture(&list, 0, false);
  EXPECT_EQ(list.GetSelection(), -1);
  Click(&list, "ID_BUTTON2");
  EXPECT_EQ(project.toolPictures.size(), 3u);
}

TEST(ToolImageList, AddNewAppendsAReadablePngAndWritesTheDatabase) {
  Project project = ThreePictureProject();
  dlgToolImageList list(nullptr);
  list.project = &project;
  list.RefreshList();
  const wxString path = wxGetCwd() + "/new.png";
  WritePng(path, 30, 40, *wxCYAN);
  wxTEST_DIALOG(Click(&list, "ID_BUTTON1"), wxExpectModal<wxFileDialog>(path));
  ASSERT_EQ(project.toolPictures.size(), 4u);
  EXPECT_EQ(project.toolPictureIds.size(), 4u);
  EXPECT_EQ(PictureList(&list)->GetCount(), 4);
  EXPECT_EQ(ReadBytes(kList),
            "./ToolDB/0.png\n./ToolDB/1.png\n./ToolDB/2.png\n./ToolDB/3.png\n\r\n");
  wxImage written;
  ASSERT_TRUE(written.LoadFile("./ToolDB/3.png", wxBITMAP_TYPE_PNG));
  EXPECT_EQ(written.GetWidth(), 30);
  EXPECT_EQ(written.GetRed(5, 5), wxCYAN->Red());
}

// A picture list naming more pictures than it may would be read back
// without any: Add New refuses before it asks for a file.
TEST(ToolImageList, AddNewRefusesAPicturePastTheLimit) {
  Project project = ThreePictureProject();
  while (project.toolPictures.size() < Project::kMaxToolPictures) {
    project.toolPictures.push_back(SolidPicture(2, 2, *wxRED));
    project.toolPictureIds.push_back(NewID());
  }
  dlgToolImageList list(nullptr);
  list.project = &project;
  wxTEST_DIALOG(Click(&list, "ID_BUTTON1"),
                Box("The tool database holds at most 1000 pictures: delete one before adding "
                    "another.",
                    wxID_OK));
  EXPECT_EQ(project.toolPictures.size(), Project::kMaxToolPictures);
  EXPECT_EQ(project.toolPictureIds.size(), Project::kMaxToolPictures);
}

TEST(ToolImageList, AFileThatIsNoPngIsRefusedAndNeverStored) {
  Project project = ThreePictureProject();
  dlgToolImageList list(nullptr);
  list.project = &project;
  list.RefreshList();
  const wxString path = wxGetCwd() + "/photo.png";
  WriteBytes(path, "\xFF\xD8\xFF\xE0 not a png at all");
  const std::string listBefore = ReadBytes(kList);
  wxTEST_DIALOG(Click(&list, "ID_BUTTON1"), wxExpectModal<wxFileDialog>(path),
                BoxStarting("The file is not a PNG picture that can be read:"));
  EXPECT_EQ(project.toolPictures.size(), 3u);
  EXPECT_EQ(ReadBytes(kList), listBefore);

  SelectPicture(&list, 1);
  wxTEST_DIALOG(Click(&list, "ID_BUTTON5"), wxExpectModal<wxFileDialog>(path),
                BoxStarting("The file is not a PNG picture that can be read:"));
  EXPECT_EQ(PixelOf(project.toolPictures[1], 1, 1), *wxGREEN);
}

TEST(ToolImageList, ChangeSelectedReplacesThePictureOfEveryRecordUsingIt) {
  Project project = ThreePictureProject();
  dlgToolImageList list(nullptr);
  list.project = &project;
  list.RefreshList();
  const int id = project.toolPictureIds[1];
  const wxString path = WritePng(wxGetCwd() + "/other.png", 10, 10, *wxBLACK);
  SelectPicture(&list, 1);
  wxTEST_DIALOG(Click(&list, "ID_BUTTON5"), wxExpectModal<wxFileDialog>(path));
  EXPECT_EQ(project.toolPictureIds[1], id);
  EXPECT_EQ(PixelOf(project.toolPictures[1], 1, 1), *wxBLACK);
  EXPECT_EQ(PixelOf(project.tools[0].picture, 1, 1), *wxBLACK);
  EXPECT_EQ(PixelOf(project.tools[2].picture, 1, 1), *wxBLACK);
  EXPECT_EQ(list.GetSelection(), 1);
}

TEST(ToolDBEditor, StartsWithItsDefaultsAndBuildsTheRecordFromItsFields) {
  Project project = ThreePictureProject();
  dlgToolDBEditor editor(nullptr);
  editor.project = &project;
  EXPECT_EQ(editor.GetTitle(), "Completion Tool");
  Tool fresh = editor.GetTool();
  EXPECT_EQ(fresh.name, "NewTool");
  EXPECT_EQ(fresh.outerDiameter, 1);
  EXPECT_EQ(fresh.innerDiameter, 0);
  EXPECT_EQ(fresh.pictureIndex, -1);
  EXPECT_EQ(fresh.pictureId, -1);
  EXPECT_TRUE(fresh.centered);
  EXPECT_EQ(fresh.zOrder, 0);

  editor.SetTool(project.tools[1]);
  EXPECT_EQ(Text(&editor, "ID_TEXTCTRL2")->GetValue(), "6");
  EXPECT_EQ(Text(&editor, "ID_TEXTCTRL3")->GetValue(), "5.276");
  EXPECT_EQ(dynamic_cast<wxChoice*>(editor.FindWindow("ID_CHOICE1"))->GetStringSelection(),
            "Mirrored");
  const Tool back = editor.GetTool();
  EXPECT_EQ(back.name, "Tubing");
  EXPECT_FALSE(back.centered);
  EXPECT_EQ(back.zOrder, 1);
  EXPECT_EQ(back.pictureIndex, 2);
  EXPECT_EQ(back.pictureId, project.toolPictureIds[2]);
  EXPECT_NE(back.id, project.tools[1].id);
}

TEST(ToolDBEditor, ThePictureListChoosesOrClearsThePictureAndCancelKeepsIt) {
  Project project = ThreePictureProject();
  dlgToolDBEditor editor(nullptr);
  editor.project = &project;
  auto pick = [](int item) {
    return [item](dlgToolImageList* list) { SelectPicture(list, item); };
  };
  wxTEST_DIALOG(Click(&editor, "ID_BITMAPBUTTON1"),
                testsupport::Answer<dlgToolImageList>(pick(2), dlgToolImageList::kResultOK));
  EXPECT_EQ(editor.GetTool().pictureIndex, 2);
  EXPECT_EQ(editor.GetTool().pictureId, project.toolPictureIds[2]);
  wxTEST_DIALOG(Click(&editor, "ID_BITMAPBUTTON1"),
                testsupport::Answer<dlgToolImageList>(pick(0), dlgToolImageList::kResultCancel));
  EXPECT_EQ(editor.GetTool().pictureIndex, 2);
  wxTEST_DIALOG(Click(&editor, "ID_BITMAPBUTTON1"),
                testsupport::Answer<dlgToolImageList>(nullptr, dlgToolImageList::kResultOK));
  EXPECT_EQ(editor.GetTool().pictureIndex, -1);
}

TEST(ToolDBEditor, FindsItsPictureByIdAfterAnEarlierOneWasDeleted) {
  Project project = ThreePictureProject();
  project.tools.erase(project.tools.begin());  // nothing uses picture 0 now
  project.tools.pop_back();
  dlgToolDBEditor editor(nullptr);
  editor.project = &project;
  editor.SetTool(project.tools[0]);  // picture 2 (blue)
  auto deleteFirst = [](dlgToolImageList* list) {
    SelectPicture(list, 0);
    wxTEST_DIALOG(Click(list, "ID_BUTTON2"), Box("Are you sure to delete picture?", wxID_YES));
  };
  wxTEST_DIALOG(
      Click(&editor, "ID_BITMAPBUTTON1"),
      testsupport::Answer<dlgToolImageList>(deleteFirst, dlgToolImageList::kResultCancel));
  const Tool tool = editor.GetTool();
  EXPECT_EQ(tool.pictureIndex, 1);
  EXPECT_EQ(PixelOf(tool.picture, 1, 1), *wxBLUE);
}

TEST(ToolDBManager, ListsTheRecordsAndAddsOneWithTheEditorsDefaults) {
  Project project;
  project.LoadToolDB(kList, kRecords);
  const size_t before = project.tools.size();
  ASSERT_GT(before, 2u);
  dlgToolDB manager(nullptr);
  manager.project = &project;
  manager.RefreshGrid();
  EXPECT_EQ(manager.GetTitle(), "Completion Database Manager");
  EXPECT_EQ(Table(&manager)->GetNumberRows(), static_cast<int>(before));
  EXPECT_EQ(Table(&manager)->GetColLabelValue(2), "ID (Inch)");
  const Tool& first = project.tools[0];
  EXPECT_EQ(Row(&manager, 0),
            (std::vector<wxString>{first.name, DoubleToString(first.outerDiameter),
                                   DoubleToString(first.innerDiameter),
                                   "Bitmap[" + IntToString(first.pictureIndex) + "]",
                                   first.centered ? "CENTER" : "MIRRORED"}));

  wxTEST_DIALOG(Click(&manager, "ID_BUTTON1"), AnswerEditor(ToolAnswer{}));
  ASSERT_EQ(project.tools.size(), before + 1);
  EXPECT_EQ(project.tools.back().number, static_cast<int>(before));
  EXPECT_EQ(Row(&manager, static_cast<int>(before)),
            (std::vector<wxString>{"NewTool", "1", "0", "Bitmap[-1]", "CENTER"}));
  Project reread;
  reread.LoadToolDB(kList, kRecords);
  ASSERT_EQ(reread.tools.size(), before + 1);
  EXPECT_EQ(reread.tools.back().name, "NewTool");
  // Read again it still has no picture.
  EXPECT_EQ(reread.tools.back().pictureIndex, Tool::kNoPicture);
  manager.project = &reread;
  manager.RefreshGrid();
  EXPECT_EQ(Row(&manager, static_cast<int>(before))[3], "Bitmap[-1]");
  EXPECT_TRUE(ReadBytes(kRecords).find("\nNewTool") == std::string::npos);
  EXPECT_NE(ReadBytes(kRecords).find(";NewTool;"), std::string::npos);
}

TEST(ToolDBManager, RefusesANameAnotherRecordHasAfterTrimmingAndShowsTheEditorAgain) {
  Project project = ThreePictureProject();
  dlgToolDB manager(nullptr);
  manager.project = &project;
  manager.RefreshGrid();
  auto name = [](const wxString& text) {
    return ToolAnswer{
        [text](dlgToolDBEditor* editor) { Text(editor, "ID_TEXTCTRL1")->SetValue(text); }};
  };
  // The same name, and the same name with a blank at either end: the
  // completion files would name the one tool by two records.
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON1"), AnswerEditor(name("Tubing")),
                BoxStarting("A tool named \"Tubing\" is already in the database."),
                AnswerEditor(name("Tubing ")),
                BoxStarting("A tool named \"Tubing\" is already in the database."),
                AnswerEditor(name("\tTubing")),
                BoxStarting("A tool named \"Tubing\" is already in the database."),
                AnswerEditor(name(" Tubing 2 ")));
  ASSERT_EQ(project.tools.size(), 4u);
  EXPECT_EQ(project.tools[3].name, "Tubing 2");
  EXPECT_EQ(Row(&manager, 3)[0], "Tubing 2");
  // Names are told apart by case, as completion files find them.
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON1"), AnswerEditor(name("tubing")));
  ASSERT_EQ(project.tools.size(), 5u);

  // A record keeps its own name when changed.
  SelectRow(&manager, 1);
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON2"), AnswerEditor(name("Tubing ")));
  EXPECT_EQ(project.tools[1].name, "Tubing");
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON2"), AnswerEditor(name("Casing ")),
                BoxStarting("A tool named \"Casing\""),
                AnswerEditor(ToolAnswer{nullptr, wxID_CANCEL}));
  EXPECT_EQ(project.tools[1].name, "Tubing");

  // After a reload the records still have one name each.
  Project reread;
  reread.LoadToolDB(kList, kRecords);
  ASSERT_EQ(reread.tools.size(), 5u);
  for (size_t i = 0; i < reread.tools.size(); ++i)
    for (size_t j = i + 1; j < reread.tools.size(); ++j)
      EXPECT_NE(reread.tools[i].name, reread.tools[j].name);
}

TEST(ToolDBManager, RefusesAnEmptyNameAndDiametersThatAreNotNumbersOrTheWrongWayRound) {
  Project project = ThreePictureProject();
  dlgToolDB manager(nullptr);
  manager.project = &project;
  manager.RefreshGrid();
  auto fields = [](const wxString& name, const wxString& od, const wxString& id) {
    return ToolAnswer{[=](dlgToolDBEditor* editor) {
      Text(editor, "ID_TEXTCTRL1")->SetValue(name);
      Text(editor, "ID_TEXTCTRL2")->SetValue(od);
      Text(editor, "ID_TEXTCTRL3")->SetValue(id);
    }};
  };
  const struct {
    const char *name, *od, *id, *refusal;
  } cases[] = {
      {"  ", "7", "6", "A tool needs a name."},
      {" Seal;7 ", "7", "6",
       "Tool name \"Seal;7\" cannot be used: the tool database separates its fields with "
       "\";\"."},
      {"Seal,7", "7", "6",
       "Tool name \"Seal,7\" cannot be used: the completion file separates its fields with "
       "\",\"."},
      {"Seal", "abc", "6", "\"abc\" is not a number for the outer diameter."},
      {"Seal", "", "6", "\"\" is not a number for the outer diameter."},
      {"Seal", "1e400", "6", "\"1e400\" is not a number for the outer diameter."},
      {"Seal", "7", "6,276", "\"6,276\" is not a number for the inner diameter."},
      {"Seal", "7", "9.625",
       "The inner diameter (9.625) may not be larger than the outer diameter (7)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    // Refused, the editor comes back with what was typed.
    wxString shownAgain;
    ToolAnswer look{[&shownAgain](dlgToolDBEditor* editor) {
                      shownAgain = Text(editor, "ID_TEXTCTRL3")->GetValue();
                    },
                    wxID_CANCEL};
    wxTEST_DIALOG(Click(&manager, "ID_BUTTON1"), AnswerEditor(fields(c.name, c.od, c.id)),
                  BoxStarting(c.refusal), AnswerEditor(look));
    EXPECT_EQ(shownAgain, c.id);
    EXPECT_EQ(project.tools.size(), 3u);
  }
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON1"), AnswerEditor(fields(" Seal ", "7 in", "6.276")));
  ASSERT_EQ(project.tools.size(), 4u);
  EXPECT_EQ(project.tools[3].name, "Seal");
  EXPECT_EQ(project.tools[3].outerDiameter, 7);
  EXPECT_EQ(project.tools[3].innerDiameter, 6.276);
  EXPECT_EQ(Row(&manager, 3)[1], "7");
}

TEST(ToolDBManager, TheNameColumnShowsANameOfUpToAboutFortyCharactersWhole) {
  Project project = ThreePictureProject();
  project.tools[1].name = "Casing 9 5/8\" 47 lb/ft L-80 BTC";
  dlgToolDB manager(nullptr);
  manager.project = &project;
  manager.RefreshGrid();
  wxClientDC dc(Table(&manager)->GetGridWindow());
  dc.SetFont(Table(&manager)->GetDefaultCellFont());
  EXPECT_GT(Table(&manager)->GetColSize(0), dc.GetTextExtent(project.tools[1].name).x);
  // Every column is shown whole.
  int columns = Table(&manager)->GetRowLabelSize();
  for (int col = 0; col < 5; ++col) columns += Table(&manager)->GetColSize(col);
  EXPECT_GE(Table(&manager)->GetSize().x, columns);
}

TEST(ToolDBManager, AChangedRecordKeepsItsIdAndReachesTheCompletionItems) {
  Project project = ThreePictureProject();
  Well well("W1");
  CompPackage package;
  package.name = "P1";
  CompItem item;
  item.name = "Tubing 1";
  item.SetTool(project.tools[1]);
  package.items.push_back(item);
  well.packages.push_back(package);
  project.wells.push_back(well);
  const int id = project.tools[1].id;

  dlgToolDB manager(nullptr);
  manager.project = &project;
  manager.RefreshGrid();
  SelectRow(&manager, 1);
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON2"), AnswerEditor(ToolAnswer{[](dlgToolDBEditor* editor) {
                  Text(editor, "ID_TEXTCTRL1")->SetValue("Tubing 3 1/2");
                  Text(editor, "ID_TEXTCTRL2")->SetValue("3.5");
                  Text(editor, "ID_TEXTCTRL3")->SetValue("2.992");
                }}));
  EXPECT_EQ(project.tools[1].id, id);
  EXPECT_EQ(project.tools[1].number, 1);
  const CompItem& renewed = project.wells[0].packages[0].items[0];
  EXPECT_EQ(renewed.toolId, id);
  EXPECT_EQ(renewed.tool.name, "Tubing 3 1/2");
  EXPECT_EQ(Row(&manager, 1)[1], "3.5");
}

TEST(ToolDBManager, DeletesAnUnusedRecordAfterYesAndRefusesOneThatItemsUse) {
  Project project = ThreePictureProject();
  Well well("W1");
  CompPackage package;
  package.name = "P1";
  CompItem item;
  item.name = "Main packer";
  item.SetTool(project.tools[2]);
  package.items.push_back(item);
  well.packages.push_back(package);
  project.wells.push_back(well);

  dlgToolDB manager(nullptr);
  manager.project = &project;
  manager.RefreshGrid();
  // No row chosen: nothing happens.
  Click(&manager, "ID_BUTTON3");
  Click(&manager, "ID_BUTTON2");
  EXPECT_EQ(project.tools.size(), 3u);

  SelectRow(&manager, 2);
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON3"),
                Box("Cannot delete the tool. Selected tool is still used in item Main "
                    "packer of package P1 of well W1!",
                    wxID_OK));
  EXPECT_EQ(project.tools.size(), 3u);

  SelectRow(&manager, 0);
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON3"), Box("Are you sure to delete: Casing?", wxID_NO));
  EXPECT_EQ(project.tools.size(), 3u);
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON3"), Box("Are you sure to delete: Casing?", wxID_YES));
  ASSERT_EQ(project.tools.size(), 2u);
  EXPECT_EQ(Table(&manager)->GetNumberRows(), 2);
  // The row chosen now names the record that followed.
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON3"), Box("Are you sure to delete: Tubing?", wxID_NO));
  EXPECT_EQ(ReadBytes(kRecords),
            "#ID ;NAME ;BITMAP ;CENTER ;OD ;ID ;ZORDER\n"
            "0;Tubing;2;FALSE;6;5.276;1\n"
            "1;Packer;1;TRUE;5;4.276;2\n\r\n");
  // Pictures are written with the records, so the two files agree.
  EXPECT_EQ(ReadBytes(kList), "./ToolDB/0.png\n./ToolDB/1.png\n./ToolDB/2.png\n\r\n");
}

// After Delete the record that took the deleted one's place is chosen, in
// view where the user was (the last when the last was deleted, nothing when
// none is left), and Edit edits that one.
TEST(ToolDBManager, AfterDeleteTheRowThatTookItsPlaceIsChosenInViewAndEditEditsIt) {
  const struct { int tools, deleted, chosen; } cases[] = {{60, 40, 40}, {60, 59, 58}, {1, 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tools << " tools, row " << c.deleted << " deleted");
    Project project;
    for (int i = 0; i < c.tools; ++i) {
      Tool tool;
      tool.name = wxString::Format("Tool %d", i);
      tool.pictureIndex = Tool::kNoPicture;
      tool.pictureId = Tool::kNoPicture;
      project.tools.push_back(tool);
    }
    dlgToolDB manager(nullptr);
    manager.project = &project;
    manager.RefreshGrid();
    manager.Show();
    wxGrid* grid = Table(&manager);
    // Scrolled down, the row clicked.
    grid->MakeCellVisible(c.deleted, 0);
    grid->SetGridCursor(c.deleted, 0);
    grid->SelectRow(c.deleted);
    const int firstShown = grid->GetFirstFullyVisibleRow();
    wxTEST_DIALOG(Click(&manager, "ID_BUTTON3"),
                  Box(wxString::Format("Are you sure to delete: Tool %d?", c.deleted), wxID_YES));
    ASSERT_EQ(grid->GetNumberRows(), c.tools - 1);
    const wxArrayInt selected = grid->GetSelectedRows();
    if (c.chosen < 0) {
      EXPECT_TRUE(selected.empty());
      // Nothing to edit: no editor is shown.
      Click(&manager, "ID_BUTTON2");
      continue;
    }
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], c.chosen);
    EXPECT_EQ(grid->GetGridCursorRow(), c.chosen);
    EXPECT_TRUE(grid->IsVisible(c.chosen, 0));
    // The rows did not jump: a click where the user was lands where it did.
    if (c.chosen == c.deleted) {
      EXPECT_EQ(grid->GetFirstFullyVisibleRow(), firstShown);
    }
    const wxString expected = project.tools[c.chosen].name;
    wxString shown;
    wxTEST_DIALOG(Click(&manager, "ID_BUTTON2"), AnswerEditor(ToolAnswer{[&](dlgToolDBEditor* e) {
                    shown = Text(e, "ID_TEXTCTRL1")->GetValue();
                    Text(e, "ID_TEXTCTRL1")->SetValue("Renamed");
                  }}));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(project.tools[c.chosen].name, "Renamed");
  }
}

// Cancel in the picture list puts the deleted picture back: the table shows
// the positions as before, and the records written after name the pictures
// they showed.
TEST(ToolDBManager, CancelInThePictureListPutsADeletionBack) {
  Project project = ThreePictureProject();
  project.tools.erase(project.tools.begin());  // Tubing (2), Packer (1)
  project.tools.erase(project.tools.begin() + 1);
  dlgToolDB manager(nullptr);
  manager.project = &project;
  manager.RefreshGrid();
  auto deleteRed = [](dlgToolImageList* list) {
    SelectPicture(list, 0);
    wxTEST_DIALOG(Click(list, "ID_BUTTON2"), Box("Are you sure to delete picture?", wxID_YES));
    EXPECT_EQ(list->project->tools[0].pictureIndex, 1);
    Click(list, "ID_BUTTON4");
  };
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON5"),
                testsupport::Answer<dlgToolImageList>(deleteRed, dlgToolImageList::kResultCancel));
  EXPECT_EQ(Row(&manager, 0)[3], "Bitmap[2]");
  SelectRow(&manager, 0);
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON2"), AnswerEditor(ToolAnswer{}));
  Project reread;
  reread.LoadToolDB(kList, kRecords);
  ASSERT_EQ(reread.toolPictures.size(), 3u);
  ASSERT_EQ(reread.tools.size(), 1u);
  EXPECT_EQ(PixelOf(reread.tools[0].picture, 1, 1), *wxBLUE);
}

// Cancel and the close box put back every Change and Delete made since the
// list opened, in memory and on disk; a picture added meanwhile, which Add
// New wrote at once, stays, and nothing the user put back was written.
TEST(ToolImageList, CancelPutsBackEveryChangeAndDeleteButKeepsAddNew) {
  const wxString yellow = WritePng(wxGetCwd() + "/yellow.png", 20, 20, *wxYELLOW);
  const wxString added = WritePng(wxGetCwd() + "/added.png", 20, 20, wxColour(255, 0, 255));
  const struct {
    const char* what;
    std::function<void(dlgToolImageList*)> leave;
    int result;
  } ways[] = {
      {"Cancel", [](dlgToolImageList* list) { Click(list, "ID_BUTTON4"); },
       dlgToolImageList::kResultCancel},
      {"the close box", [](dlgToolImageList* list) { list->Close(); }, wxID_CANCEL},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    Project project = ThreePictureProject();  // Casing 1, Tubing 2, Packer 1
    ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
    const Project before = project;
    dlgToolImageList list(nullptr);
    list.project = &project;
    list.RefreshList();
    SelectPicture(&list, 2);
    wxTEST_DIALOG(Click(&list, "ID_BUTTON5"), wxExpectModal<wxFileDialog>(yellow));
    ASSERT_EQ(PixelOf(project.tools[1].picture, 1, 1), *wxYELLOW);
    SelectPicture(&list, 0);
    wxTEST_DIALOG(Click(&list, "ID_BUTTON2"), Box("Are you sure to delete picture?", wxID_YES));
    ASSERT_EQ(project.toolPictures.size(), 2u);
    wxTEST_DIALOG(Click(&list, "ID_BUTTON1"), wxExpectModal<wxFileDialog>(added));
    way.leave(&list);
    EXPECT_EQ(list.GetReturnCode(), way.result);

    const wxColour shown[] = {*wxRED, *wxGREEN, *wxBLUE, wxColour(255, 0, 255)};
    ASSERT_EQ(project.toolPictures.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PixelOf(project.toolPictures[i], 1, 1), shown[i]) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(project.toolPictureIds[i], before.toolPictureIds[i]);
    for (size_t i = 0; i < project.tools.size(); ++i) {
      EXPECT_EQ(project.tools[i].pictureIndex, before.tools[i].pictureIndex);
      EXPECT_EQ(project.tools[i].pictureId, before.tools[i].pictureId);
      EXPECT_TRUE(project.tools[i].picture.IsSameAs(before.tools[i].picture));
    }
    Project reread;
    ASSERT_TRUE(reread.LoadToolDB(kList, kRecords));
    ASSERT_EQ(reread.toolPictures.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PixelOf(reread.toolPictures[i], 1, 1), shown[i]) << i;
    EXPECT_EQ(reread.tools[1].pictureIndex, 2);
  }
}

namespace {

const int kThousand = 1000;

// A thousand pictures of their own colours in ./ToolDB, numbered as the
// program writes them, and twenty tools on pictures 5, 55, ... 955, read as
// the program reads them at start-up.
Project ThousandPictures() {
  wxString list;
  for (int i = 0; i < kThousand; ++i) {
    const wxString name = wxString::Format("./ToolDB/%d.png", i);
    SolidPicture(4, 4, wxColour(i % 256, i / 256, 7)).SaveFile(name, wxBITMAP_TYPE_PNG);
    list += name + "\n";
  }
  WriteBytes(kList, std::string(list.utf8_str()) + "\r\n");
  std::string records = "#ID ;NAME ;BITMAP ;CENTER ;OD ;ID ;ZORDER\n";
  for (int i = 0; i < 20; ++i)
    records += wxString::Format("%d;Tool %d;%d;TRUE;%d;1;%d\n", i, i, 5 + 50 * i, 2 + i, i % 5)
                   .ToStdString();
  WriteBytes(kRecords, records + "\r\n");
  Project project;
  EXPECT_TRUE(project.LoadToolDB(kList, kRecords));
  EXPECT_EQ(project.toolPictures.size(), static_cast<size_t>(kThousand));
  return project;
}

std::set<std::string> Pictures(int first, int last) {
  std::set<std::string> names;
  for (int i = first; i <= last; ++i) names.insert(wxString::Format("%d.png", i).ToStdString());
  return names;
}

std::set<std::string> With(std::set<std::string> names, const std::set<std::string>& more) {
  names.insert(more.begin(), more.end());
  return names;
}

// The picture list opened from the manager, worked by the test, left with OK.
void WorkPictureList(dlgToolDB* manager, const std::function<void(dlgToolImageList*)>& work) {
  wxTEST_DIALOG(Click(manager, "ID_BUTTON5"), testsupport::Answer<dlgToolImageList>(
                                                  [work](dlgToolImageList* list) {
                                                    if (work) work(list);
                                                    Click(list, "ID_BUTTON3");
                                                  },
                                                  dlgToolImageList::kResultOK));
}

// The database read again holds what the project holds.
void ExpectDiskAsProject(const Project& project) {
  Project read;
  ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
  ASSERT_EQ(read.toolPictures.size(), project.toolPictures.size());
  for (size_t i = 0; i < read.toolPictures.size(); ++i)
    ASSERT_EQ(PixelOf(read.toolPictures[i], 1, 1), PixelOf(project.toolPictures[i], 1, 1)) << i;
  ASSERT_EQ(read.tools.size(), project.tools.size());
  for (size_t i = 0; i < read.tools.size(); ++i) {
    EXPECT_EQ(read.tools[i].name, project.tools[i].name);
    EXPECT_EQ(read.tools[i].pictureIndex, project.tools[i].pictureIndex);
  }
}

}  // namespace

// With a thousand pictures each step writes what it changed and no other
// file: the records after Add, Edit and Delete, nothing after OK with
// nothing changed, so every picture file keeps its date.
TEST(ToolDBManager, WithAThousandPicturesEachStepReplacesOnlyWhatItChanged) {
  Project project = ThousandPictures();
  dlgToolDB manager(nullptr);
  manager.project = &project;
  manager.RefreshGrid();
  const auto rename = [](const wxString& name) {
    return AnswerEditor(ToolAnswer{
        [name](dlgToolDBEditor* editor) { Text(editor, "ID_TEXTCTRL1")->SetValue(name); }});
  };
  const struct {
    const char* what;
    std::function<void()> step;
    std::set<std::string> replaced;
  } steps[] = {
      {"Add",
       [&] { wxTEST_DIALOG(Click(&manager, "ID_BUTTON1"), AnswerEditor(ToolAnswer{})); },
       {"db.tdb"}},
      {"Edit, OK with nothing changed",
       [&] {
         SelectRow(&manager, 3);
         wxTEST_DIALOG(Click(&manager, "ID_BUTTON2"), AnswerEditor(ToolAnswer{}));
       },
       {}},
      {"Edit, renamed",
       [&] { wxTEST_DIALOG(Click(&manager, "ID_BUTTON2"), rename("Renamed")); },
       {"db.tdb"}},
      {"Delete",
       [&] {
         wxTEST_DIALOG(Click(&manager, "ID_BUTTON3"),
                       Box("Are you sure to delete: Renamed?", wxID_YES));
       },
       {"db.tdb"}},
      {"Image List, OK with nothing changed", [&] { WorkPictureList(&manager, nullptr); }, {}},
      {"Image List, Cancel",
       [&] {
         wxTEST_DIALOG(
             Click(&manager, "ID_BUTTON5"),
             testsupport::Answer<dlgToolImageList>(nullptr, dlgToolImageList::kResultCancel));
       },
       {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const auto before = testsupport::FolderFiles("./ToolDB");
    step.step();
    EXPECT_EQ(testsupport::ChangedFiles(before, testsupport::FolderFiles("./ToolDB")),
              step.replaced);
  }
  ASSERT_EQ(project.tools.size(), 20u);
  ExpectDiskAsProject(project);
}

// A picture deleted in the list moves the later ones up: their files and
// the list are written, the earlier files and the records (no tool uses a
// later picture) keep their dates, and the last file stays, unlisted. A
// picture changed is its own file alone.
TEST(ToolImageList, APictureDeletedRenumbersOnlyTheLaterFiles) {
  Project project = ThousandPictures();
  dlgToolDB manager(nullptr);
  manager.project = &project;
  manager.RefreshGrid();

  auto before = testsupport::FolderFiles("./ToolDB");
  WorkPictureList(&manager, [](dlgToolImageList* list) {
    SelectPicture(list, 970);
    wxTEST_DIALOG(Click(list, "ID_BUTTON2"), Box("Are you sure to delete picture?", wxID_YES));
  });
  EXPECT_EQ(testsupport::ChangedFiles(before, testsupport::FolderFiles("./ToolDB")),
            With(Pictures(970, 998), {"image.list"}));
  ASSERT_EQ(project.toolPictures.size(), static_cast<size_t>(kThousand - 1));
  ExpectDiskAsProject(project);

  // Picture 955 is tool 19's: the records name it by position, which stays.
  before = testsupport::FolderFiles("./ToolDB");
  const wxString path = WritePng(wxGetCwd() + "/other.png", 4, 4, *wxBLACK);
  WorkPictureList(&manager, [&path](dlgToolImageList* list) {
    SelectPicture(list, 955);
    wxTEST_DIALOG(Click(list, "ID_BUTTON5"), wxExpectModal<wxFileDialog>(path));
  });
  EXPECT_EQ(testsupport::ChangedFiles(before, testsupport::FolderFiles("./ToolDB")),
            Pictures(955, 955));
  EXPECT_EQ(PixelOf(project.tools[19].picture, 1, 1), *wxBLACK);
  ExpectDiskAsProject(project);
}

// A write that fails at its last file leaves every file as it was, the
// pictures already replaced put back; the next change writes them all.
TEST(ToolDBManager, AFailedWriteLeavesTheWholeDatabaseAsItWas) {
  const struct {
    const char* what;
    std::function<void(dlgToolDB*)> step;
    size_t replacedAfterwards;  // by the step again without the failure
  } cases[] = {
      {"Delete",
       [](dlgToolDB* manager) {
         SelectRow(manager, 0);
         wxTEST_DIALOG(Click(manager, "ID_BUTTON3"),
                       Box("Are you sure to delete: Tool 0?", wxID_YES));
       },
       1},
      // Pictures 500 to 998 move up, and so do the pictures of tools 10 to 19.
      {"Image List: a picture deleted, OK",
       [](dlgToolDB* manager) {
         WorkPictureList(manager, [](dlgToolImageList* list) {
           SelectPicture(list, 500);
           wxTEST_DIALOG(Click(list, "ID_BUTTON2"),
                         Box("Are you sure to delete picture?", wxID_YES));
         });
       },
       499 + 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Project project = ThousandPictures();
    dlgToolDB manager(nullptr);
    manager.project = &project;
    manager.RefreshGrid();
    const auto before = testsupport::FolderFiles("./ToolDB");
    std::map<std::string, std::string> bytes;
    for (const auto& file : before) bytes[file.first] = ReadBytes("./ToolDB/" + file.first);
    {
      testsupport::ErrorLog log;
      testsupport::RenameFailure failure("/db.tdb");
      c.step(&manager);
      EXPECT_EQ(failure.Refused(), 1);
      // The text ends with the path and the system's reason.
      log.ExpectOneStarting("Cannot replace the file ");
    }
    EXPECT_EQ(testsupport::FolderFiles("./ToolDB"), before);
    for (const auto& file : bytes) ASSERT_EQ(ReadBytes("./ToolDB/" + file.first), file.second);

    // The next write, of nothing more, writes all the step changed.
    wxTEST_DIALOG(Click(&manager, "ID_BUTTON5"),
                  testsupport::Answer<dlgToolImageList>(
                      [](dlgToolImageList* list) { Click(list, "ID_BUTTON3"); },
                      dlgToolImageList::kResultOK));
    EXPECT_EQ(testsupport::ChangedFiles(before, testsupport::FolderFiles("./ToolDB")).size(),
              c.replacedAfterwards);
    ExpectDiskAsProject(project);
  }
}

// A tool named at the bound is cut to about forty characters, so the
// columns beside it stay in view, and shown whole in a tip over its cell.
TEST(ToolDBManager, ALongNameLeavesTheOtherColumnsInViewAndShowsWholeInATip) {
  Project project = ThreePictureProject();
  wxString name;
  for (int i = 0; name.length() < kMaxNameLength; ++i) name += wxString::Format("Part%d-", i);
  name.Truncate(kMaxNameLength);
  project.tools[1].name = name;
  dlgToolDB manager(nullptr);
  manager.project = &project;
  manager.RefreshGrid();
  manager.Show();
  wxGrid* grid = Table(&manager);
  const wxRect cells(grid->GetGridWindow()->GetClientSize());
  for (int col = 1; col < 5; ++col) {
    SCOPED_TRACE(col);
    wxRect rect = grid->CellToRect(1, col);
    rect.SetPosition(grid->CalcScrolledPosition(rect.GetPosition()));
    EXPECT_TRUE(cells.Contains(rect)) << "cell " << rect.x << "," << rect.y << " " << rect.width
                                      << " x " << rect.height << " beyond " << cells.width;
  }
  EXPECT_EQ(Row(&manager, 1)[0], name);
  // Cut in its middle, as the drop-downs cut it: a name alike but for its
  // end reads apart.
  auto* names = dynamic_cast<NameGrid*>(grid);
  ASSERT_NE(names, nullptr);
  EXPECT_TRUE(testsupport::CutInItsMiddle(names->ShownCellText(1, 0), name));

  // The pointer over a cell: the whole name over the long one, no tip
  // over a name shown whole or over another column.
  const auto tipOver = [grid](int row, int col) {
    const wxRect rect = grid->CellToRect(row, col);
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(grid->CalcScrolledPosition(rect.GetPosition() + wxPoint(5, 5)));
    move.SetEventObject(grid->GetGridWindow());
    grid->GetGridWindow()->ProcessWindowEvent(move);
    const wxToolTip* tip = grid->GetGridWindow()->GetToolTip();
    return tip ? tip->GetTip() : wxString();
  };
  wxString tip = tipOver(1, 0);
  EXPECT_GT(tip.Freq('\n'), 2u) << "a tip in lines that fit the screen";
  tip.Replace("\n", "");
  EXPECT_EQ(tip, name);
  EXPECT_EQ(tipOver(1, 1), "");
  EXPECT_EQ(tipOver(0, 0), "");
}

// A working folder whose database folder has another letter case, and that
// lacks the files yet: the manager writes them into that folder, where the
// next start reads them, not into a new "ToolDB" beside it.
TEST(ToolDBManager, WritesIntoTheDatabaseFolderWhateverItsLetterCase) {
  ASSERT_TRUE(wxRenameFile("ToolDB", "tooldb"));
  struct PutBack {
    ~PutBack() { wxRenameFile("tooldb", "ToolDB"); }
  } putBack;
  ASSERT_TRUE(wxRemoveFile("tooldb/db.tdb"));
  ASSERT_TRUE(wxRemoveFile("tooldb/image.list"));
  Project project = ThreePictureProject();
  dlgToolDB manager(nullptr);
  manager.project = &project;
  manager.RefreshGrid();
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON1"), AnswerEditor(ToolAnswer{}));
  EXPECT_FALSE(wxDirExists("ToolDB"));
  Project reread;
  reread.LoadToolDB(ToolDBImageListPath(), ToolDBRecordPath());
  ASSERT_EQ(reread.tools.size(), 4u);
  EXPECT_EQ(reread.tools.back().name, "NewTool");
  EXPECT_EQ(reread.toolPictures.size(), 3u);
}

// Another program appends a record while the manager is open: a Delete
// here keeps it, in the table and on disk, without a question.
TEST(ToolDBManager, ARecordAnotherProgramAppendedIsKeptByADelete) {
  Project project;
  ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
  const int tools = static_cast<int>(project.tools.size());
  dlgToolDB manager(nullptr);
  manager.project = &project;
  manager.RefreshGrid();
  WriteBytes(kRecords, ReadBytes(kRecords) + "99;Outside Tool;-1;FALSE;3;2;0\n");
  SelectRow(&manager, 1);
  wxTEST_DIALOG(Click(&manager, "ID_BUTTON3"),
                Box("Are you sure to delete: Casing 7\" 26 ppf?", wxID_YES));
  ASSERT_EQ(Table(&manager)->GetNumberRows(), tools);
  EXPECT_EQ(Row(&manager, tools - 1),
            (std::vector<wxString>{"Outside Tool", "3", "2", "Bitmap[-1]", "MIRRORED"}));
  Project reread;
  ASSERT_TRUE(reread.LoadToolDB(kList, kRecords));
  ASSERT_EQ(reread.tools.size(), static_cast<size_t>(tools));
  EXPECT_EQ(reread.tools.back().name, "Outside Tool");
  EXPECT_EQ(reread.FindToolByName("Casing 7\" 26 ppf"), -1);
}
