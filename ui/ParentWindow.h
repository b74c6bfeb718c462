// Places a dialog of the user services over one of our windows.
#pragma once

#include "BasicUI.h"

class wxWindow;

class ParentWindow final : public BasicUI::WindowPlacement {
 public:
  explicit ParentWindow(wxWindow* parent) : window(parent) {}

  wxWindow* const window;
};

// The window a placement carries; nullptr for none.
wxWindow* WindowOf(const BasicUI::WindowPlacement* placement);
