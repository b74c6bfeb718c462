#include <wx/app.h>
#include <wx/log.h>

#include "Stravik2App.h"

int main(int argc, char** argv) {
  // The program runs without toolkit assertions and logs information and up.
  wxSetAssertHandler(nullptr);
  wxLog::SetLogLevel(wxLOG_Info);
  wxApp::SetInstance(new Stravik2App);
  return wxEntry(argc, argv);
}
