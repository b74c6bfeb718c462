// The windows under test need the toolkit's GUI application object; without
// one the shared test main starts only the console part of the toolkit.
#include <wx/app.h>

namespace {

wxAppConsole* CreateGuiApp() { return new wxApp; }

struct GuiAppInstaller {
  GuiAppInstaller() {
    if (!wxApp::GetInitializerFunction()) wxApp::SetInitializerFunction(CreateGuiApp);
  }
} installer;

}  // namespace
