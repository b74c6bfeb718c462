// Starts the toolkit once, then runs every test in a fresh working folder
// holding a copy of runtime/, as the program finds its files there.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_str().data(), line)
      << "wx assertion in " << func.utf8_str().data() << ": " << cond.utf8_str().data() << " "
      << msg.utf8_str().data();
}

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

// A GUI application, so bitmaps, drawing and dialogs work as in the program.
class TestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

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
  wxApp::SetInstance(new TestApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    fprintf(stderr, "cannot start the toolkit (no display?)\n");
    return 1;
  }
  wxInitAllImageHandlers();
  // Errors of the file layer would otherwise pop up a modal log window.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWorkingFolder);
  int rc = RUN_ALL_TESTS();
  wxEntryCleanup();
  return rc;
}
