/*
 * Gets a placement's window back; a placement of another kind gives none.
 */
#include "ParentWindow.h"

wxWindow* WindowOf(const BasicUI::WindowPlacement* placement) {
  const auto* parent = dynamic_cast<const ParentWindow*>(placement);
  return parent ? parent->window : nullptr;
}
