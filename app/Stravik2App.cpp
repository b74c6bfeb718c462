#include "Stravik2App.h"

#include <wx/frame.h>
#include <wx/image.h>

bool Stravik2App::OnInit() {
  wxInitAllImageHandlers();
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Stravik++");
  frame->SetClientSize(800, 600);
  frame->Show();
  SetTopWindow(frame);
  return true;
}
