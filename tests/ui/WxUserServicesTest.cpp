// The toolkit's side of the user services: what the boxes and dialogs look
// like and how their answers come back. The test main installs these
// services, so the free functions reach them as the program's code does.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/settings.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <memory>
#include <string>
#include <vector>

#include "BasicUI.h"
#include "ExpectFile.h"
#include "ExpectMessage.h"
#include "MessageBoxOnScreen.h"
#include "NameTipSupport.h"
#include "ObjectName.h"
#include "ParentWindow.h"
#include "TestSupport.h"
#include "WxUserServices.h"

namespace {

using BasicUI::Answer;
using BasicUI::Buttons;
using BasicUI::Icon;
using BasicUI::MessageBoxOptions;
using testsupport::Utf8;

// A message box with exactly this text, caption and style (its buttons and
// icon), answered with id; its parent is checked when one is given.
testsupport::ExpectBox ExpectBox(const wxString& text, const wxString& caption, long style, int id,
                                 wxWindow* parent = nullptr) {
  const testsupport::ExpectBox box =
      testsupport::ExpectBox(text).Caption(caption).Style(style).Answer(id);
  return parent ? box.Over(parent) : box;
}

// A file dialog with this title, filter and style, answered with the path.
testsupport::ExpectFile ExpectFileDialog(const wxString& title, const wxString& filter, long style,
                                         const wxString& path, int id = wxID_OK) {
  return testsupport::ExpectFile(title, path, id).Filter(filter).Style(style);
}

}  // namespace

TEST(WxUserServices, MessageBoxesShowTheirCaptionIconAndButtonsAndGiveTheAnswer) {
  const struct {
    const char* what;
    MessageBoxOptions options;
    long style;
    int pressed;
    Answer answer;
  } cases[] = {
      {"a notice", MessageBoxOptions(), wxOK | wxICON_INFORMATION, wxID_OK, Answer::Ok},
      {"a refusal", MessageBoxOptions().Caption("Message"), wxOK | wxICON_INFORMATION, wxID_OK,
       Answer::Ok},
      {"an error", MessageBoxOptions().IconStyle(Icon::Error), wxOK | wxICON_ERROR, wxID_OK,
       Answer::Ok},
      {"a warning", MessageBoxOptions().IconStyle(Icon::Warning), wxOK | wxICON_WARNING, wxID_OK,
       Answer::Ok},
      {"a question answered yes",
       MessageBoxOptions().IconStyle(Icon::Question).ButtonStyle(Buttons::YesNo),
       wxYES_NO | wxICON_QUESTION, wxID_YES, Answer::Yes},
      {"a question answered no",
       MessageBoxOptions().IconStyle(Icon::Question).ButtonStyle(Buttons::YesNo),
       wxYES_NO | wxICON_QUESTION, wxID_NO, Answer::No},
      {"the close question cancelled",
       MessageBoxOptions().IconStyle(Icon::Question).ButtonStyle(Buttons::YesNoCancel),
       wxYES_NO | wxCANCEL | wxICON_QUESTION, wxID_CANCEL, Answer::Cancel},
      {"OK and Cancel, OK", MessageBoxOptions().ButtonStyle(Buttons::OkCancel),
       wxOK | wxCANCEL | wxICON_INFORMATION, wxID_OK, Answer::Ok},
      {"OK and Cancel, Cancel", MessageBoxOptions().ButtonStyle(Buttons::OkCancel),
       wxOK | wxCANCEL | wxICON_INFORMATION, wxID_CANCEL, Answer::Cancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Answer answer = Answer::None;
    wxTEST_DIALOG(answer = BasicUI::ShowMessageBox(c.what, c.options),
                  ExpectBox(c.what, c.options.caption, c.style, c.pressed));
    EXPECT_EQ(answer, c.answer);
  }
}

TEST(WxUserServices, AQuestionIsTrueOnlyForYes) {
  const long style = wxYES_NO | wxICON_QUESTION;
  for (const int pressed : {wxID_YES, wxID_NO, wxID_CANCEL}) {
    bool yes = false;
    wxTEST_DIALOG(yes = BasicUI::AskYesNo("Sure?", "Export well tops"),
                  ExpectBox("Sure?", "Export well tops", style, pressed));
    EXPECT_EQ(yes, pressed == wxID_YES) << pressed;
  }
}

TEST(WxUserServices, ABoxGoesOverTheWindowItIsGiven) {
  // Only a window on show can be a dialog's parent.
  auto* frame = new wxFrame(nullptr, wxID_ANY, "page");
  frame->Show();
  wxTEST_DIALOG(BasicUI::ShowMessageBox("Please select las file first.",
                                        MessageBoxOptions().Parent(ParentWindow(frame))),
                ExpectBox("Please select las file first.", "Stravik++", wxOK | wxICON_INFORMATION,
                          wxID_OK, frame));
  frame->Destroy();
}

TEST(WxUserServices, FileDialogsShowTheirTitleFilterAndStyle) {
  const wxString folder = wxFileName::GetCwd() + "/";
  wxString path;
  wxTEST_DIALOG(
      path = BasicUI::ChooseFile(BasicUI::FileChoice::Open("Open File", "Las file|*.las")),
      ExpectFileDialog("Open File", "Las file|*.las", wxFD_OPEN, folder + "in.las"));
  EXPECT_EQ(path, folder + "in.las");

  wxTEST_DIALOG(path = BasicUI::ChooseFile(
                    BasicUI::FileChoice::Save("Export LAS File", "LAS File (*.las)|*.las")
                        .DialogAsksToOverwrite()),
                ExpectFileDialog("Export LAS File", "LAS File (*.las)|*.las",
                                 wxFD_SAVE | wxFD_OVERWRITE_PROMPT, folder + "out.las"));
  EXPECT_EQ(path, folder + "out.las");

  path = "kept";
  wxTEST_DIALOG(path = BasicUI::ChooseFile(
                    BasicUI::FileChoice::Save("Export well tops", "Text delimited files (*.*)|*.*")
                        .AskBeforeReplacing()),
                ExpectFileDialog("Export well tops", "Text delimited files (*.*)|*.*", wxFD_SAVE,
                                 folder + "x", wxID_CANCEL));
  EXPECT_EQ(path, "") << "a cancelled dialog chooses nothing";
}

TEST(WxUserServices, TheOverwriteQuestionIsAskedWhereNoDialogAskedAboutTheFile) {
  const wxString folder = wxFileName::GetCwd() + "/";
  testsupport::WriteBytes("old.txt", "old");
  testsupport::WriteBytes("old.png", "old");
  testsupport::WriteBytes("old.FORMULA", "old");
  const long question = wxYES_NO | wxICON_QUESTION;
  const struct {
    const char* what;
    BasicUI::FileChoice choice;
    const char* typed;
    // The question's text and the answer; no question when text is null.
    const char* text;
    const char* caption;
    int pressed;
    const char* chosen;
  } cases[] = {
      {"an export over a file, yes",
       BasicUI::FileChoice::Save("Export wells header", "*.*").AskBeforeReplacing(), "old.txt",
       "File is already exist. Overwrite anyway?", "Export wells header", wxID_YES, "old.txt"},
      {"an export over a file, no",
       BasicUI::FileChoice::Save("Export wells header", "*.*").AskBeforeReplacing(), "old.txt",
       "File is already exist. Overwrite anyway?", "Export wells header", wxID_NO, ""},
      {"an export to a new file",
       BasicUI::FileChoice::Save("Export wells header", "*.*").AskBeforeReplacing(), "new.txt",
       nullptr, nullptr, 0, "new.txt"},
      // The dialog asked about the name as typed; only a name the extension
      // turned into an existing file is asked about again.
      {"a picture typed whole",
       BasicUI::FileChoice::Save("Export Log Plot", "PNG File (*.PNG)|*.PNG")
           .Extension(".png")
           .DialogAsksToOverwrite()
           .AskBeforeReplacing(),
       "old.png", nullptr, nullptr, 0, "old.png"},
      {"a picture typed without extension, no",
       BasicUI::FileChoice::Save("Export Log Plot", "PNG File (*.PNG)|*.PNG")
           .Extension(".png")
           .DialogAsksToOverwrite()
           .AskBeforeReplacing(),
       "old", "File is already exist. Overwrite anyway?", "Export Log Plot", wxID_NO, ""},
      {"a picture typed without extension, yes",
       BasicUI::FileChoice::Save("Export Log Plot", "PNG File (*.PNG)|*.PNG")
           .Extension(".png")
           .DialogAsksToOverwrite()
           .AskBeforeReplacing(),
       "old", "File is already exist. Overwrite anyway?", "Export Log Plot", wxID_YES, "old.png"},
      {"a formula file, in its own words",
       BasicUI::FileChoice::Save("Save Formula As", "*.FORMULA")
           .Extension(".FORMULA")
           .AskBeforeReplacing("File already exists. Overwrite file?", "Stravik++"),
       "old", "File already exists. Overwrite file?", "Stravik++", wxID_NO, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const long style =
        c.choice.dialogAsksToOverwrite ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_SAVE;
    const wxString expected = *c.chosen ? folder + c.chosen : wxString();
    wxString path = "unset";
    if (c.text) {
      wxTEST_DIALOG(path = BasicUI::ChooseFile(c.choice),
                    ExpectFileDialog(c.choice.title, c.choice.filter, style, folder + c.typed),
                    ExpectBox(c.text, c.caption, question, c.pressed));
    } else {
      wxTEST_DIALOG(path = BasicUI::ChooseFile(c.choice),
                    ExpectFileDialog(c.choice.title, c.choice.filter, style, folder + c.typed));
    }
    EXPECT_EQ(Utf8(path), Utf8(expected));
  }
}

TEST(WxUserServices, GetDialogPathJoinsFolderAndFileName) {
  wxFileDialog dialog(nullptr, "Open File", "", "", "Stravik++ Project|*.pro++", wxFD_OPEN);
  const wxString chosen = wxFileName::GetCwd() + "/project.pro++";
  int result = wxID_NONE;
  wxTEST_DIALOG(result = dialog.ShowModal(), wxExpectModal<wxFileDialog>(chosen));
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ(chosen, GetDialogPath(dialog));
}

namespace {

// A dialog as the toolkit leaves it after the user typed a whole path into
// the name box: GetPath() holds that path, GetDirectory() still names the
// folder the dialog showed.
class TypedPathDialog : public wxFileDialog {
 public:
  TypedPathDialog(const wxString& path, const wxString& shownFolder, const wxString& name)
      : wxFileDialog(nullptr, "Save File", shownFolder, name, "Stravik++ Project|*.pro++",
                     wxFD_SAVE),
        typedPath(path),
        folder(shownFolder),
        fileName(name) {}
  wxString GetPath() const override { return typedPath; }
  wxString GetDirectory() const override { return folder; }
  wxString GetFilename() const override { return fileName; }

 private:
  wxString typedPath, folder, fileName;
};

}  // namespace

TEST(WxUserServices, GetDialogPathTakesTheTypedPath) {
  const struct {
    const char *path, *folder, *name, *expected;
  } cases[] = {
      {"/some/folder/name.pro++", "/work/shown", "name.pro++", "/some/folder/name.pro++"},
      {"/elsewhere/log.las", "/shown", "log.las", "/elsewhere/log.las"},
      // Only the test hook leaves GetPath() empty: then folder and name join.
      {"", "/shown", "name.pro++", "/shown/name.pro++"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    TypedPathDialog dialog(c.path, c.folder, c.name);
    EXPECT_EQ(GetDialogPath(dialog), c.expected) << c.path;
  }
}

TEST(WxUserServices, ProgressIsAnApplicationModalDialogThatHidesItselfAtTheEnd) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "main");
  frame->Show();
  {
    const std::unique_ptr<ProgressSink> progress =
        BasicUI::MakeProgress("Stravik++", "Saving project file", ParentWindow(frame));
    wxProgressDialog* dialog = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* found = dynamic_cast<wxProgressDialog*>(window)) dialog = found;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTitle(), "Stravik++");
    EXPECT_EQ(dialog->GetMessage(), "Saving project file");
    EXPECT_EQ(dialog->GetRange(), 100);
    EXPECT_EQ(dialog->GetParent(), frame);
    EXPECT_TRUE(dialog->IsShown());
    // While it is shown the rest of the program takes no input.
    EXPECT_FALSE(frame->IsEnabled());
    // It cannot be cancelled: it has no button at all.
    for (wxWindow* child : dialog->GetChildren())
      EXPECT_EQ(dynamic_cast<wxButton*>(child), nullptr) << Utf8(child->GetLabel());

    progress->Update(40, "Writing wells");
    EXPECT_EQ(dialog->GetValue(), 40);
    EXPECT_EQ(dialog->GetMessage(), "Writing wells");
    progress->Update(100, "");
    EXPECT_FALSE(dialog->IsShown());
  }
  EXPECT_TRUE(frame->IsEnabled());
  frame->Destroy();
}

TEST(WxUserServices, TheBusyCursorShowsWhileAScopeLives) {
  EXPECT_FALSE(wxIsBusy());
  {
    BasicUI::BusyCursor outer;
    EXPECT_TRUE(wxIsBusy());
    {
      BasicUI::BusyCursor inner;
      EXPECT_TRUE(wxIsBusy());
    }
    EXPECT_TRUE(wxIsBusy());
  }
  EXPECT_FALSE(wxIsBusy());
}

namespace {

wxFont MessageFont() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

std::vector<wxString> LinesOf(const wxString& text) {
  const wxArrayString lines = wxSplit(text, '\n', '\0');
  return std::vector<wxString>(lines.begin(), lines.end());
}

// The text without its blanks and line breaks: what the reader reads of it.
wxString Characters(wxString text) {
  text.Replace(" ", "");
  text.Replace("\n", "");
  return text;
}

// A name at the bound: its start, its letter and its end.
wxString NameAtBound(const wxString& start, wxUniChar letter, const wxString& end) {
  return start + wxString(letter, kMaxNameLength - start.length() - end.length()) + end;
}

// Whether the shown text lies within the area as a box shows it: each word
// (the box wraps lines at blanks itself) narrower than the area beside the
// box's borders, and its lines lower than the area above its buttons and
// title bar.
testing::AssertionResult FitsTheArea(const wxString& shown, const wxRect& area) {
  wxScreenDC dc;
  dc.SetFont(MessageFont());
  const std::vector<wxString> lines = LinesOf(shown);
  for (const wxString& line : lines)
    for (const wxString& word : wxSplit(line, ' ', '\0'))
      if (dc.GetTextExtent(word).x > area.width - 100)
        return testing::AssertionFailure()
               << "a word " << dc.GetTextExtent(word).x << " wide: " << word;
  if (static_cast<int>(lines.size()) * dc.GetCharHeight() > area.height - 150)
    return testing::AssertionFailure() << lines.size() << " lines";
  return testing::AssertionSuccess();
}

}  // namespace

// What a box shows of its text on a screen of 800 x 600: the text in lines
// that keep the box within the screen, every character of it where those
// lines fit its height (a question naming one name at the bound, in the
// widest letters or in words), and otherwise each name cut in its middle to
// a line, so names alike but for their ends still read apart. GTK's box
// was 8,034 pixels wide for a name at the bound.
TEST(FitMessage, TheTextComesInLinesThatFitTheScreen) {
  const wxRect area(0, 0, 800, 600);
  wxString words;
  while (words.length() + 5 < kMaxNameLength) words += "Well ";
  const struct {
    const char* what;
    wxString text;
  } whole[] = {
      {"a name at the bound in the widest letters",
       "Are you sure to delete well log: " + NameAtBound("A", 'W', "Z") + "?"},
      {"in the narrowest", "Are you sure to delete well log: " + NameAtBound("A", 'i', "Z") + "?"},
      {"in words", "Are you sure to delete well log: " + words + "?"},
      {"the program's own lines", "The merged LAS file could not be saved.\n\nTry another name."},
  };
  for (const auto& c : whole) {
    SCOPED_TRACE(c.what);
    const FittedMessage fitted = FitMessage(c.text, MessageFont(), area);
    EXPECT_TRUE(fitted.whole);
    EXPECT_EQ(Utf8(Characters(fitted.shown)), Utf8(Characters(c.text)));
    EXPECT_TRUE(FitsTheArea(fitted.shown, area));
  }

  // A text of words, short or long, is left to the box, which wraps it.
  for (const wxString& words :
       {wxString("Please select las file first."),
        wxString("Rows of the file with fewer values than curves were read from the left, and "
                 "the curves they lack as missing (-999.25).\n3 rows, the first row 2")}) {
    const FittedMessage fitted = FitMessage(words, MessageFont(), area);
    EXPECT_TRUE(fitted.whole);
    EXPECT_EQ(Utf8(fitted.shown), Utf8(words));
  }

  // Two names at the bound alike but for their ends: more lines than the
  // screen holds, so each is cut in its middle to a line of its own.
  const wxString first = NameAtBound("North", 'W', "1");
  const wxString second = NameAtBound("North", 'W', "2");
  const FittedMessage cut = FitMessage("Log " + first + " of " + second + "?", MessageFont(), area);
  EXPECT_FALSE(cut.whole);
  EXPECT_TRUE(FitsTheArea(cut.shown, area));
  const std::vector<wxString> lines = LinesOf(cut.shown);
  ASSERT_EQ(lines.size(), 4u) << cut.shown;
  EXPECT_EQ(lines[0], "Log");
  EXPECT_TRUE(testsupport::CutInItsMiddle(lines[1], first));
  EXPECT_EQ(lines[2], "of");
  EXPECT_TRUE(testsupport::CutInItsMiddle(lines[3].BeforeLast('?'), second));
  EXPECT_TRUE(lines[3].EndsWith("?"));

  // A text of more lines than that keeps its start and its end.
  wxString list = "The archive also holds:";
  for (int i = 0; i < 100; ++i) list += wxString::Format("\nfile %d", i);
  list += "\nThey were not opened.";
  const std::vector<wxString> kept = LinesOf(FitMessage(list, MessageFont(), area).shown);
  EXPECT_TRUE(FitsTheArea(FitMessage(list, MessageFont(), area).shown, area));
  ASSERT_GT(kept.size(), 3u);
  EXPECT_EQ(kept[0], "The archive also holds:");
  EXPECT_EQ(kept[kept.size() - 2], "...");
  EXPECT_EQ(kept.back(), "They were not opened.");
}

// The box the services show holds the fitted text; the program's text stays
// whole for whoever reads the box, as the tests' matchers do.
TEST(WxUserServices, ABoxShowsItsTextInLinesAndKeepsTheWholeText) {
  const wxString question =
      "Are you sure to delete well log: " + NameAtBound("Log", 'L', "end") + "?";
  wxString shown;
  wxString kept;
  bool yes = false;
  wxTEST_DIALOG(yes = BasicUI::AskYesNo(question), testsupport::Answer<wxMessageDialog>(
                                                       [&](wxMessageDialog* box) {
                                                         shown = box->GetMessage();
                                                         kept = WholeMessage(*box);
                                                       },
                                                       wxID_YES));
  EXPECT_TRUE(yes);
  EXPECT_EQ(Utf8(kept), Utf8(question));
  EXPECT_EQ(Utf8(shown),
            Utf8(FitMessage(question, MessageFont(), wxDisplay(0u).GetClientArea()).shown));
  EXPECT_GT(LinesOf(shown).size(), 1u);
  // The kit's matcher compares the program's text.
  wxTEST_DIALOG(BasicUI::AskYesNo(question), testsupport::ExpectQuestion(question, wxID_NO));
}

// An error goes to the toolkit's log, whose window shows it in a message box
// of the toolkit's: fitted as the services' own boxes are.
TEST(WxUserServices, AnErrorReachesTheLogInLinesThatFitTheScreen) {
  class KeptLog : public wxLog {
   public:
    std::vector<wxString> errors;

   protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
      if (level <= wxLOG_Error) errors.push_back(message);
    }
  } kept;
  wxLog* before = wxLog::SetActiveTarget(&kept);
  const wxString error =
      "Can not read the well tops '" + NameAtBound("Tops", 'T', "end") + "': a line is too long.";
  WxUserServices().DoShowError(error);
  wxLog::SetActiveTarget(before);
  ASSERT_EQ(kept.errors.size(), 1u);
  EXPECT_EQ(Utf8(kept.errors[0]),
            Utf8(FitMessage(error, MessageFont(), wxDisplay(0u).GetClientArea()).shown));
  EXPECT_GT(LinesOf(kept.errors[0]).size(), 1u);
}

// On a screen of 800 x 600 a question naming a name at the bound, shown for
// real, lies on the screen with its Yes and No whole and labelled, and
// gives back the answer.
TEST(WxUserServicesSmallScreen, AQuestionNamingANameAtTheBoundLiesOnTheScreen) {
  const wxRect screen = wxDisplay(0u).GetClientArea();
  if (screen.width > 800 || screen.height > 600)
    GTEST_SKIP() << "for a screen of 800 x 600, as ctest runs it";
  const wxString question = "Are you sure to delete well log: " + NameAtBound("A", 'W', "Z") + "?";
  testsupport::MessageBoxOnScreen seen(testsupport::BoxResponse::No);
  EXPECT_FALSE(BasicUI::AskYesNo(question));
  ASSERT_TRUE(seen.box.seen);
  const wxRect& window = seen.box.window;
  EXPECT_TRUE(screen.Contains(window))
      << window.x << ", " << window.y << ", " << window.width << " x " << window.height;
  EXPECT_TRUE(testsupport::ButtonsLabelledOnScreen(seen.box, screen));
  EXPECT_EQ(seen.box.buttons.size(), 2u);
  EXPECT_EQ(Utf8(Characters(seen.box.shown)), Utf8(Characters(question)));
}
