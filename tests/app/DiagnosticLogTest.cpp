// Project/Diagnostic Log and its viewer.
#include <wx/textctrl.h>

#include "CommandFixture.h"
#include "dlgDiagnostic.h"

namespace {

// Gives back the viewer's text control found by its window name, or nullptr if no window has that
// name or it is not a wxTextCtrl.
wxTextCtrl* LogField(wxWindow* dialog) {
  return dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL1"));
}

// Records what the viewer shows and types into it before it is closed.
testsupport::Answer<dlgDiagnostic> ReadViewer(wxString* shown) {
  return testsupport::Answer<dlgDiagnostic>([shown](dlgDiagnostic* dialog) {
    *shown = LogField(dialog)->GetValue();
    // This text is added after reading, so the ribbon test can check that it never reaches the log
    // file or the next opening of the viewer.
    LogField(dialog)->AppendText("typed by the user\n");
  });
}

}  // namespace

TEST(dlgDiagnostic, ShowsEveryLineOfTheFileAsItStands) {
  const struct {
    const char* what;
    const char* bytes;  // nullptr: no file
    const char* shown;
  } cases[] = {
      {"missing", nullptr, ""},
      {"empty", "", ""},
      {"CR LF", "2026-01-02 10:11:12\tone\r\n2026-01-02 10:11:13\ttwo\r\n",
       "2026-01-02 10:11:12\tone\n2026-01-02 10:11:13\ttwo\n"},
      {"no last line end", "a\nb", "a\nb\n"},
      {"CR only", "a\rb\r", "a\nb\n"},
      {"Latin-1", "caf\xe9\n", "caf\u00e9\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is removed before every case so that a file left by the previous case cannot show
    // up in the "missing" case.
    if (wxFileExists("view.log")) wxRemoveFile("view.log");
    if (c.bytes) testsupport::WriteBytes("view.log", c.bytes);
    dlgDiagnostic dialog(nullptr);
    dialog.LoadFile("view.log");
    // The expected text is built from UTF-8. In the Latin-1 case the byte \xe9 in the file must
    // therefore show as é.
    EXPECT_EQ(LogField(&dialog)->GetValue(), wxString::FromUTF8(c.shown));
  }
}

TEST(dlgDiagnostic, IsAnUnwrappedEditableFieldWithOneButton) {
  dlgDiagnostic dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "");
  wxTextCtrl* field = LogField(&dialog);
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->IsMultiLine());
  EXPECT_TRUE(field->HasFlag(wxHSCROLL));
  EXPECT_TRUE(field->IsEditable());
  EXPECT_GE(field->GetSize().x, 600);
  EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
  // The viewer has an OK button and no Cancel button.
  EXPECT_EQ(dialog.FindWindow(wxID_CANCEL), nullptr);
}

class DiagnosticLogTest : public CommandTest {};

TEST_F(DiagnosticLogTest, TheRibbonShowsTheLogAsItIsNowAndNeverWritesIt) {
  wxString shown;
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_DIAGNOSTIC), ReadViewer(&shown));
  EXPECT_EQ(shown, "");
  // Opening the viewer before anything has been logged must not create the log file.
  EXPECT_FALSE(wxFileExists("stravik++.log"));

  RightClick(W(0).logs[0].GetID());
  wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_DELETE),
                commands::ExpectBox("Are you sure to delete well log: GR?", "Stravik++", wxID_YES));
  // These bytes are taken after the delete is logged, so that the check below shows the second
  // opening left the file byte for byte unchanged.
  const std::string before = testsupport::ReadBytes("stravik++.log");
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_DIAGNOSTIC), ReadViewer(&shown));
  EXPECT_TRUE(shown.EndsWith("\tDeleting GR from W1.\n")) << shown;
  EXPECT_FALSE(shown.Contains("typed by the user"));
  EXPECT_EQ(testsupport::ReadBytes("stravik++.log"), before);
}
