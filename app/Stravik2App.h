#pragma once
#include <wx/app.h>

class Stravik2App : public wxApp {
 public:
  bool OnInit() override;
};
