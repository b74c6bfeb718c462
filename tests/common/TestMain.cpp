// Starts the toolkit once, then runs every test in a fresh working folder
// holding a copy of runtime/, as the program finds its files there.
//
// Built twice. The GUI tests start the toolkit on the display and install
// the toolkit's user services, so the test hook answers their message boxes
// and file dialogs. The model tests (STRAVIK_TESTS_WITHOUT_DISPLAY) start it
// without a GUI, needing no display, and install a fake that fails a test
// showing a message it did not script. Either way an error the test did not
// expect fails it, and on the display so does a dialog of the program shown
// without the keys every dialog has.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <typeinfo>

#include "TestSupport.h"
#ifdef STRAVIK_TESTS_WITHOUT_DISPLAY
#include "FakeUserServices.h"
#else
#include <cxxabi.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>

#include "ModalSupport.h"
#include "ProgramDialog.h"
#include "WxUserServices.h"
#endif

namespace fs = std::filesystem;

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_str().data(), line)
      << "wx assertion in " << func.utf8_str().data() << ": " << cond.utf8_str().data() << " "
      << msg.utf8_str().data();
}

// An error shown to the user through the toolkit's log fails the test that
// caused it, as an unexpected message box does; tests that expect one catch
// it with testsupport::ErrorLog. Everything is still written to stderr.
class FailingLog : public wxLogStderr {
 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message,
                   const wxLogRecordInfo& info) override {
    if (level <= wxLOG_Error) ADD_FAILURE() << "unexpected error \"" << message.utf8_str() << "\"";
    wxLogStderr::DoLogRecord(level, message, info);
  }
};

class FreshWorkingFolder : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    char pattern[] = "/tmp/stravik-test-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) return;
    folder_ = dir;
    fs::copy(STRAVIK_RUNTIME_DIR, folder_, fs::copy_options::recursive);
    fs::current_path(folder_);
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    fs::current_path("/");
    std::error_code ec;
    // Keep the folder of a failed test to look at.
    if (!folder_.empty() && !info.result()->Failed()) fs::remove_all(folder_, ec);
    folder_.clear();
  }

 private:
  fs::path folder_;
};

#ifndef STRAVIK_TESTS_WITHOUT_DISPLAY
// A busy display server may refuse a client for a moment. Only this
// connection is tried again, before the toolkit starts (it then keeps the
// open connection); a test that fails fails the run.
bool ConnectToDisplay() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return false;
  void* gtk = dlopen("libgtk-3.so.0", RTLD_NOW | RTLD_GLOBAL);
  if (!gtk) return true;  // let the toolkit say what is wrong
  using InitCheck = int (*)(int*, char***);
  const auto initCheck = reinterpret_cast<InitCheck>(dlsym(gtk, "gtk_init_check"));
  if (!initCheck) return true;
  // As the toolkit does: the process keeps the "C" locale.
  using DisableSetlocale = void (*)();
  if (const auto disable = reinterpret_cast<DisableSetlocale>(dlsym(gtk, "gtk_disable_setlocale")))
    disable();
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (initCheck(nullptr, nullptr)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(250 * (attempt + 1)));
  }
  return false;
}

// A dialog shown without the keys and the fit to the screen every dialog of
// the program has (one whose class is made on the toolkit's dialog rather
// than ProgramDialog) fails the test that shows it. The toolkit's own
// dialogs (message boxes, file dialogs, progress) are not the program's.
class EveryDialogIsAProgramDialog : public wxEventFilter {
 public:
  EveryDialogIsAProgramDialog() { wxEvtHandler::AddFilter(this); }
  ~EveryDialogIsAProgramDialog() override { wxEvtHandler::RemoveFilter(this); }

  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_SHOW || !static_cast<wxShowEvent&>(event).IsShown())
      return Event_Skip;
    auto* dialog = dynamic_cast<wxDialog*>(event.GetEventObject());
    if (!dialog || dynamic_cast<ProgramDialog*>(dialog)) return Event_Skip;
    const std::string type = ClassName(*dialog);
    if (type.rfind("wx", 0) != 0)
      ADD_FAILURE() << "the dialog " << type << " \"" << dialog->GetTitle().utf8_str()
                    << "\" is no ProgramDialog: Escape and its fit to the screen are missing";
    return Event_Skip;
  }

 private:
  static std::string ClassName(const wxDialog& dialog) {
    const char* mangled = typeid(dialog).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
  }
};

// A GUI application, so bitmaps, drawing and dialogs work as in the program.
class TestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};
#endif

}  // namespace

namespace testsupport {
wxString TestDataPath(const wxString& name) {
  return wxString::FromUTF8(STRAVIK_TEST_DATA) + "/" + name;
}
wxString RuntimeSourcePath(const wxString& name) {
  return wxString::FromUTF8(STRAVIK_RUNTIME_DIR) + "/" + name;
}
}  // namespace testsupport

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Discovery only lists tests: no display needed.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

  wxSetAssertHandler(FailOnAssert);
#ifdef STRAVIK_TESTS_WITHOUT_DISPLAY
  wxAppConsole::SetInstance(new wxAppConsole);
  if (!wxEntryStart(argc, argv)) {
    wxLog::FlushActive();
    fprintf(stderr, "cannot start the toolkit\n");
    return 1;
  }
  testsupport::FakeUserServices services(testsupport::FakeUserServices::Mode::NothingExpected);
#else
  if (!ConnectToDisplay()) {
    fprintf(stderr, "cannot connect to the display\n");
    return 1;
  }
  wxApp::SetInstance(new TestApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    wxLog::FlushActive();
    fprintf(stderr, "cannot start the toolkit (no display?)\n");
    return 1;
  }
  WxUserServices services;
  BasicUI::Install(&services);
  testsupport::UnexpectedDialogHook lastHook;
  EveryDialogIsAProgramDialog dialogsChecked;
#endif
  wxInitAllImageHandlers();
  // Errors would otherwise pop up the toolkit's modal log window.
  delete wxLog::SetActiveTarget(new FailingLog);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWorkingFolder);
  int rc = RUN_ALL_TESTS();
  BasicUI::Install(nullptr);
  wxEntryCleanup();
  return rc;
}
