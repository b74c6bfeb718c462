// The toolkit's side of the user services: what the boxes and dialogs look
// like and how their answers come back. The test main installs these
// services, so the free functions reach them as the program's code does.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <memory>
#include <string>

#include "BasicUI.h"
#include "ExpectFile.h"
#include "ExpectMessage.h"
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
