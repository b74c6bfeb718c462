#include "Stravik2App.h"

#include <wx/image.h>
#include <wx/utils.h>

#include <new>

#include "Stravik2Frame.h"
#include "mySplash.h"

bool Stravik2App::OnInit() {
  BasicUI::Install(&services);
  // The toolkit's own start-up handling is skipped on purpose: the command
  // line is never read.
  wxInitAllImageHandlers();
  auto* splash = new mySplash(nullptr);
  splash->Show();
  splash->PaintNow();
  auto* frame = new Stravik2Frame(nullptr);
  // Building the main window may have covered or delayed the picture.
  splash->PaintNow();
  wxMilliSleep(2000);
  delete splash;
  frame->Show();
  SetTopWindow(frame);
  return true;
}

bool Stravik2App::OnExceptionInMainLoop() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    BasicUI::ShowMessageBox("There is not enough memory to finish this command.");
    return true;
  } catch (...) {
    return wxApp::OnExceptionInMainLoop();
  }
}

int Stravik2App::OnExit() {
  BasicUI::Install(nullptr);
  return wxApp::OnExit();
}
