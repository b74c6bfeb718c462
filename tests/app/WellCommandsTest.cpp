// Well/New, the popup's Setting and Delete on a well, and Well/Export.
#include <wx/filedlg.h>
#include <wx/filename.h>

#include "CommandFixture.h"
#include "DelimitedTable.h"
#include "ObjectName.h"
#include "WellCommands.h"
#include "function.h"
#include "pnlLogEditor.h"

using commands::ExpectBox;
using commands::WellAnswer;

namespace {
// Texts the message boxes must show, compared by ExpectBox exactly as written.
const char* kEmpty = "Empty well name is not allowed";
const char* kTaken = "Well name is already exists.";
}  // namespace

// The fixture's project starts with wells W1 at 100, 200 and W2 at 0.5, -3, as the export tests
// read them; W1 has two logs and one package, as the delete test counts.
class WellCommandsTest : public CommandTest {};

// The dialog is expected to offer a free name, "WellName1", with both coordinates "0", and the
// typed name and coordinates become a third well with its own tree item and two folders; "-3e2" is
// read as -300.
TEST_F(WellCommandsTest, NewWellProposesAFreeNameAndAddsTheTypedWell) {
  WellAnswer::Shown shown;
  WellAnswer answer{"North 1", "12.5m", "-3e2", wxID_OK, &shown};
  wxTEST_DIALOG(frame->NewWell(), commands::AnswerWell(answer));
  EXPECT_EQ(shown.name, "WellName1");
  EXPECT_EQ(shown.x, "0");
  EXPECT_EQ(shown.y, "0");
  // Three wells: the fixture's two plus the new one, which W(2) reaches.
  ASSERT_EQ(project().wells.size(), 3u);
  const Well& well = W(2);
  EXPECT_EQ(well.GetName(), "North 1");
  EXPECT_DOUBLE_EQ(well.x, 12.5);
  EXPECT_DOUBLE_EQ(well.y, -300);
  EXPECT_TRUE(well.logs.empty());
  EXPECT_EQ(TreeText(well.GetID()), "North 1");
  EXPECT_EQ(commands::ChildTexts<wxString>(frame->dataTree, well.treeItem),
            (std::vector<wxString>{"Well Log", "Completion"}));
}

// In each case the first name is refused with a message box, the dialog opens again showing what
// was typed, and the second name is accepted and stored trimmed.
TEST_F(WellCommandsTest, NewWellRefusesEmptyTakenAndUnwritableNamesAndShowsTheInputAgain) {
  const struct {
    const char* first;
    const char* message;
    const char* accepted;
    const char* stored;
  } cases[] = {
      {"", kEmpty, "W3", "W3"},
      {"W1", kTaken, "w1", "w1"},       // case-sensitive
      {"   ", kEmpty, "W4", "W4"},      // blanks only are no name
      {" W1 ", kTaken, " W5\t", "W5"},  // trimmed before it is compared and stored
      {"W2 ", kTaken, "W2-1", "W2-1"},
      {"A|B",
       "Well name \"A|B\" cannot be used: the project's index files separate their fields with "
       "\"|\".",
       "A\u00A6B", "A\u00A6B"},
      {" North,1 ",
       "Well name \"North,1\" cannot be used: the well-tops table separates its fields with "
       "\",\".",
       "North;1", "North;1"},
  };
  // Each case counts wells afresh, since the wells added by earlier cases stay in the project;
  // after the first case W3 is there too.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const size_t before = project().wells.size();
    WellAnswer::Shown shown;
    wxTEST_DIALOG(frame->NewWell(),
                  commands::AnswerWell(WellAnswer{wxString::FromUTF8(c.first), "7", "8"}),
                  ExpectBox(wxString::FromUTF8(c.message), "Message"),
                  commands::AnswerWell(
                      WellAnswer{wxString::FromUTF8(c.accepted), "7", "8", wxID_OK, &shown}));
    // The dialog comes back with what was typed.
    EXPECT_EQ(shown.name, wxString::FromUTF8(c.first));
    // The coordinates typed before the refusal come back with the name.
    EXPECT_EQ(shown.x, "7");
    // Each case adds exactly one well, the accepted one.
    ASSERT_EQ(project().wells.size(), before + 1);
    EXPECT_EQ(project().wells.back().GetName(), wxString::FromUTF8(c.stored));
  }
}

// A coordinate must be one whole number: letters, a value out of double range, a thousands
// separator, an empty field or two numbers are refused, with a box naming the field and the
// refused text.
TEST_F(WellCommandsTest, CoordinatesThatAreNotOneNumberAreRefusedNamingTheField) {
  const struct {
    const char *x, *y, *field, *refused;
  } cases[] = {{"abc", "0", "Coord-X", "abc"},
               {"0", "1e400", "Coord-Y", "1e400"},
               {"1,784.5", "0", "Coord-X", "1,784.5"},
               {"10", "", "Coord-Y", ""},
               {"5 6", "0", "Coord-X", "5 6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    WellAnswer::Shown shown;
    wxTEST_DIALOG(frame->NewWell(), commands::AnswerWell(WellAnswer{"N", c.x, c.y}),
                  ExpectBox(NotANumberMessage(c.field, c.refused), "Stravik++"),
                  commands::AnswerWell(WellAnswer{"N", c.x, c.y, wxID_CANCEL, &shown}));
    // The reopened dialog shows both coordinates as typed, so the user can correct them.
    EXPECT_EQ(shown.x, c.x);
    EXPECT_EQ(shown.y, c.y);
    // Still only the fixture's two wells: the reopened dialog was cancelled.
    EXPECT_EQ(project().wells.size(), 2u);
  }
}

// Cancelling the dialog leaves both the wells and the links as they were.
TEST_F(WellCommandsTest, NewWellCancelledAddsNothing) {
  const size_t links = project().treeLinks.size();
  wxTEST_DIALOG(frame->NewWell(), commands::AnswerWell(WellAnswer{"X", "1", "1", wxID_CANCEL}));
  EXPECT_EQ(project().wells.size(), 2u);
  EXPECT_EQ(project().treeLinks.size(), links);
}

// Setting edits W1 in place through three refusals in a row: a taken name, an empty name and a Y
// that is not a number; the fourth answer is accepted.
TEST_F(WellCommandsTest, SettingEditsNameAndCoordinatesInPlace) {
  const int id = W(0).GetID();
  RightClick(id);
  WellAnswer::Shown shown;
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_SETTING),
                commands::AnswerWell(WellAnswer{"W2", "1", "2"}), ExpectBox(kTaken, "Message"),
                commands::AnswerWell(WellAnswer{"", "1", "2"}), ExpectBox(kEmpty, "Message"),
                commands::AnswerWell(WellAnswer{"W1 east", "2500.75", "x", wxID_OK, &shown}),
                ExpectBox(NotANumberMessage("Coord-Y", "x"), "Stravik++"),
                commands::AnswerWell(WellAnswer{"W1 east", "2500.75", "-12"}));
  // shown was filled by the third dialog, which opened again after the empty name was refused, so
  // it holds that empty name.
  EXPECT_EQ(shown.name, "");
  // The id is unchanged: the well is edited, not replaced by a new one.
  EXPECT_EQ(W(0).GetID(), id);
  EXPECT_EQ(W(0).GetName(), "W1 east");
  EXPECT_DOUBLE_EQ(W(0).x, 2500.75);
  EXPECT_DOUBLE_EQ(W(0).y, -12);
  EXPECT_EQ(TreeText(id), "W1 east");
  // The item keeps its place and its children.
  EXPECT_EQ(commands::ChildTexts<wxString>(frame->dataTree, project().wellRootItem),
            (std::vector<wxString>{"W1 east", "W2"}));
  // W1 still has its two logs after the edit.
  EXPECT_EQ(W(0).logs.size(), 2u);
}

// The Setting dialog opens with the well's current name and coordinates, and keeping its own name
// is accepted.
TEST_F(WellCommandsTest, SettingShowsTheWellAndKeepsItsOwnName) {
  RightClick(W(0).GetID());
  WellAnswer::Shown shown;
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_SETTING),
                commands::AnswerWell(WellAnswer{"W1", "0.1", "7", wxID_OK, &shown}));
  // W1's name and its fixture coordinates 100, 200 are what the dialog shows.
  EXPECT_EQ(shown.name, "W1");
  EXPECT_EQ(shown.x, "100");
  EXPECT_EQ(shown.y, "200");
  EXPECT_EQ(W(0).GetName(), "W1");
  EXPECT_DOUBLE_EQ(W(0).x, 0.1);

  // A well that shares its name with another cannot keep it: the name is taken.
  frame->AddWell(Well("W2"));
  // W(2) is the newly added second W2; keeping that name is refused because W(1) already has it.
  RightClick(W(2).GetID());
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_SETTING),
                commands::AnswerWell(WellAnswer{"W2", "0", "0"}), ExpectBox(kTaken, "Message"),
                commands::AnswerWell(WellAnswer{"W2", "0", "0", wxID_CANCEL}));
}

// Answering No leaves wells and links unchanged; answering Yes removes W1 together with the items
// and links of everything under it.
TEST_F(WellCommandsTest, DeleteAsksThenRemovesTheWellItsItemsAndItsLinks) {
  const int id = W(0).GetID();
  const size_t links = project().treeLinks.size();
  RightClick(id);
  wxTEST_DIALOG(
      Popup(Stravik2Frame::ID_MENUITEM_DELETE),
      ExpectBox("Are you sure to delete well: W1 and its all data?", "Stravik++", wxID_NO));
  // No was answered, so both wells and all links remain.
  EXPECT_EQ(project().wells.size(), 2u);
  EXPECT_EQ(project().treeLinks.size(), links);

  wxTEST_DIALOG(
      Popup(Stravik2Frame::ID_MENUITEM_DELETE),
      ExpectBox("Are you sure to delete well: W1 and its all data?", "Stravik++", wxID_YES));
  // Only W2 remains, now at index 0.
  ASSERT_EQ(project().wells.size(), 1u);
  EXPECT_EQ(W(0).GetName(), "W2");
  // The well, its two logs and its package lose their links.
  EXPECT_EQ(project().treeLinks.size(), links - 4);
  ExpectLinksConsistent();
  EXPECT_EQ(commands::ChildTexts<wxString>(frame->dataTree, project().wellRootItem),
            (std::vector<wxString>{"W2"}));
  // Zones keep their depth entries.
  EXPECT_EQ(project().zones[0].depths.size(), 1u);
}

// With a selection set on the Log Editor page, deleting W1 is refused with a box instead of the
// yes/no question, and nothing is removed.
TEST_F(WellCommandsTest, DeleteOfAWellInUseIsRefused) {
  frame->logEditor->SetSelection(0, 1);
  RightClick(W(0).GetID());
  wxTEST_DIALOG(
      Popup(Stravik2Frame::ID_MENUITEM_DELETE),
      ExpectBox("Could not delete selected data. Data is being used on the Log Editor page.",
                "Stravik++"));
  EXPECT_EQ(project().wells.size(), 2u);
  ExpectLinksConsistent();
}

// The export writes a header line and then one line per well, fields separated by ", " and each
// line ended by CR LF; 7000 is written without a fraction.
TEST_F(WellCommandsTest, ExportWritesTheHeaderTableByteForByte) {
  W(0).x = 500000.5;
  W(0).y = 7000;
  const wxString path = wxFileName::GetCwd() + "/wells.txt";
  // The file dialog is answered with the path, so the export writes there.
  wxTEST_DIALOG(frame->ExportWellsHeader(), wxExpectModal<wxFileDialog>(path));
  EXPECT_EQ(testsupport::ReadBytes(path),
            "#WELLNAME, X-COORD, Y-COORD\r\nW1, 500000.5, 7000\r\nW2, 0.5, -3\r\n");
}

// An existing file brings a question first: No leaves its bytes untouched, Yes replaces them with
// the header.
TEST_F(WellCommandsTest, ExportOntoAnExistingFileAsksFirst) {
  const wxString path = wxFileName::GetCwd() + "/wells.txt";
  testsupport::WriteBytes(path, "old");
  wxTEST_DIALOG(
      frame->ExportWellsHeader(), wxExpectModal<wxFileDialog>(path),
      ExpectBox("File is already exist. Overwrite anyway?", "Export wells header", wxID_NO));
  EXPECT_EQ(testsupport::ReadBytes(path), "old");
  wxTEST_DIALOG(
      frame->ExportWellsHeader(), wxExpectModal<wxFileDialog>(path),
      ExpectBox("File is already exist. Overwrite anyway?", "Export wells header", wxID_YES));
  EXPECT_EQ(testsupport::ReadBytes(path),
            "#WELLNAME, X-COORD, Y-COORD\r\nW1, 100, 200\r\nW2, 0.5, -3\r\n");
}

// A path in a folder that does not exist cannot be written; exactly one error is logged and it
// names the path in quotes.
TEST_F(WellCommandsTest, AnExportThatCannotBeWrittenSaysSoNamingTheFile) {
  const wxString path = wxFileName::GetCwd() + "/no such folder/wells.txt";
  testsupport::ErrorLog log;
  wxTEST_DIALOG(frame->ExportWellsHeader(), wxExpectModal<wxFileDialog>(path));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find(testsupport::Utf8("\"" + path + "\"")), std::string::npos)
      << log.errors[0];
}

// With no wells the output is the header line alone, still ended by CR LF.
TEST(WellsHeader, AProjectWithoutWellsGivesTheHeaderLineOnly) {
  EXPECT_EQ(WellsHeaderText({}), "#WELLNAME, X-COORD, Y-COORD\r\n");
}

// The size the export's question is asked by is the size of the file the
// export writes, to the byte; counting stops once the size is past enough.
// The longest numbers and names of four-byte characters bring the quick bound
// of a header close to its size.
TEST(WellsHeader, TheHeaderSizeIsTheSizeOfTheFileTheExportWrites) {
  // U+1F600 takes four bytes in UTF-8, so names made of it come near the largest byte size a name
  // can have.
  const wxUniChar emoji(0x1F600);
  const struct {
    const char* what;
    std::vector<Well> wells;
    std::string bytes;
  } cases[] = {
      {"no wells", {}, "#WELLNAME, X-COORD, Y-COORD\r\n"},
      {"plain names",
       {Well("W1", 100, 200), Well("W2", 0.5, -3)},
       "#WELLNAME, X-COORD, Y-COORD\r\nW1, 100, 200\r\nW2, 0.5, -3\r\n"},
      {"names beyond ASCII, the longest numbers",
       {Well(wxString::FromUTF8("\u00d6lfeld \u0416 ") + wxString(emoji), -2.2250738585072014e-308,
             -1.0 / 3.0),
        Well(wxString(emoji, kMaxNameLength), 1e300, -0.0)},
       "#WELLNAME, X-COORD, Y-COORD\r\n\xC3\x96lfeld \xD0\x96 \xF0\x9F\x98\x80, "
       "-2.2250738585072e-308, -0.33333333333333\r\n" +
           [] {
             std::string name;
             // A name of kMaxNameLength such characters takes 4 * kMaxNameLength bytes.
             for (size_t i = 0; i < kMaxNameLength; ++i) name += "\xF0\x9F\x98\x80";
             return name;
           }() +
           ", 1e+300, -0\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteWellsHeader(c.wells, "sized.txt");
    const std::string written = testsupport::ReadBytes("sized.txt");
    EXPECT_EQ(written, c.bytes);
    EXPECT_EQ(WellsHeaderText(c.wells), c.bytes);
    // The size of the file actually written is the reference for every size check below.
    const uint64_t bytes = written.size();
    EXPECT_EQ(WellsHeaderBytes(c.wells), bytes);
    // With a limit of at least the real size, the exact size comes back; with a limit one byte
    // short, only a value above that limit is required, so counting may stop early.
    EXPECT_EQ(WellsHeaderBytes(c.wells, bytes), bytes);
    EXPECT_GT(WellsHeaderBytes(c.wells, bytes - 1), bytes - 1);
    // WellsHeaderFits holds just when the size is no more than the limit: true at the exact size
    // and at 100 times it, false one byte below.
    EXPECT_TRUE(WellsHeaderFits(c.wells, bytes));
    EXPECT_FALSE(WellsHeaderFits(c.wells, bytes - 1));
    EXPECT_TRUE(WellsHeaderFits(c.wells, 100 * bytes));
  }
}

// A header larger than Well > Import reads is told before a file is chosen:
// No exports nothing, Yes writes it. A header of just the size the import
// reads is exported without a word.
TEST_F(WellCommandsTest, ExportOfAHeaderTheImportCannotReadAsksFirst) {
  // Wells named at the bound, four UTF-8 bytes a character, at 0, 0 ("name,
  // 0, 0" and a line end), then one whose name brings the file to the
  // import's bound; they go straight into the project, since the export reads
  // nothing else.
  const uint64_t bound = DelimitedText::kMaxFileBytes;
  const wxUniChar emoji(0x1F600);
  // Each full line is the name's bytes plus ", 0, 0" (six bytes) and CR LF (two), hence the 8.
  const uint64_t lineBytes = 4 * kMaxNameLength + 8;
  const size_t ownWells = project().wells.size();
  // room is what the bound leaves once the fixture's wells are in the header.
  const uint64_t room = bound - WellsHeaderBytes(project().wells);
  // As many full-size wells as fit whole are added directly to the project.
  project().wells.insert(project().wells.end(), room / lineBytes,
                         Well(wxString(emoji, kMaxNameLength)));
  // The remainder must exceed the 8 fixed bytes of a line so the last well's name has at least one
  // byte.
  ASSERT_GT(room % lineBytes, 8u);
  const uint64_t lastName = room % lineBytes - 8;
  // The last name is made of four-byte characters plus one-byte 'x's: a 10-byte name is two emojis
  // and two 'x's.
  wxString last(emoji, lastName / 4);
  last.append(lastName % 4, 'x');
  project().wells.push_back(Well(last));
  // The header is now exactly the import's bound.
  ASSERT_EQ(WellsHeaderBytes(project().wells), bound);

  const wxString path = wxFileName::GetCwd() + "/big-header.txt";
  // At exactly the bound no question is asked: the first modal is the file dialog, and cancelling
  // it writes nothing.
  wxTEST_DIALOG(frame->ExportWellsHeader(), wxExpectModal<wxFileDialog>(path, wxID_CANCEL));

  // One more byte puts the header one past the bound, which brings the question.
  project().wells.back().name += "x";
  const wxString question =
      "The wells header of this project would take more than 512 MB, more than the well import "
      "reads: the exported file could not be imported again. Export it anyway?";
  // No ends the export before a file dialog is shown, so no file is written.
  wxTEST_DIALOG(frame->ExportWellsHeader(), ExpectBox(question, "Export wells header", wxID_NO));
  EXPECT_FALSE(wxFileExists(path));
  wxTEST_DIALOG(frame->ExportWellsHeader(), ExpectBox(question, "Export wells header", wxID_YES),
                wxExpectModal<wxFileDialog>(path));
  // After Yes the written file is one byte over the bound, and the import refuses it with its own
  // message.
  EXPECT_EQ(wxFileName::GetSize(path).GetValue(), bound + 1);
  DelimitedText read;
  wxString refusal;
  EXPECT_FALSE(read.Read(path, &refusal));
  EXPECT_EQ(refusal, "The file \"" + path +
                         "\" is larger than 512 MB: it is no table that can be imported.");
  wxRemoveFile(path);
  // The added wells are removed, leaving the fixture's own wells.
  project().wells.erase(project().wells.begin() + ownWells, project().wells.end());
}
