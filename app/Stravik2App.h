// The application object: shows the splash and builds the main window.
#pragma once

#include <wx/app.h>

#include "WxUserServices.h"

class Stravik2App : public wxApp {
 public:
  bool OnInit() override;
  int OnExit() override;
  // A command that runs out of memory ends with a message; the program and
  // its project stay.
  bool OnExceptionInMainLoop() override;

 private:
  // Every message, question, progress and file choice of the program goes
  // through these, installed before the first window is built.
  WxUserServices services;
};
