// The application object: shows the splash and builds the main window.
#pragma once

#include <wx/app.h>

class Stravik2App : public wxApp {
 public:
  bool OnInit() override;
};
