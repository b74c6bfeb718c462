// A message box of the toolkit's shown for real and read as GTK lays it out
// on the screen: where its window lies, its buttons with their labels and
// the text it shows. The toolkit's box is GTK's own dialog, known to
// the toolkit only through its handle, so it is read through GTK, whose
// functions the toolkit's library brings in.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/gdicmn.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <vector>

#include "ModalSupport.h"
#include "ScreenInput.h"

namespace testsupport {

struct BoxButton {
  wxString label;
  // On the screen.
  wxRect place;
  // The least width GTK gives it for its label.
  int leastWidth = 0;
};

struct BoxOnScreen {
  bool seen = false;
  // The window on the screen.
  wxRect window;
  std::vector<BoxButton> buttons;
  // The text as the box shows it.
  wxString shown;
};

namespace gtkcalls {

struct Rectangle {
  int x, y, width, height;
};

template <typename Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

inline wxString Text(const char* utf8) { return utf8 ? wxString::FromUTF8(utf8) : wxString(); }

}  // namespace gtkcalls

// GTK's responses for the toolkit's buttons, as the box gives them back.
enum class BoxResponse { Ok = -5, Cancel = -6, Yes = -8, No = -9 };

// While one lives, the next message box is shown for real; once GTK has laid
// it out it is read into `box` and answered with the response.
class MessageBoxOnScreen : public wxModalDialogHook {
 public:
  explicit MessageBoxOnScreen(BoxResponse answer) : answer_(answer) { Register(); }
  ~MessageBoxOnScreen() override { Unregister(); }

  BoxOnScreen box;

 protected:
  int Enter(wxDialog* dialog) override {
    if (!dynamic_cast<wxMessageDialog*>(dialog) || looking_) return wxID_NONE;
    looking_ = true;
    ++DialogsShownForReal();
    dialog->CallAfter([this, dialog] { Look(dialog); });
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    if (dynamic_cast<wxMessageDialog*>(dialog) && looking_) --DialogsShownForReal();
  }

 private:
  // The box's window is made and shown as its modal loop starts.
  void Look(wxDialog* dialog) {
    using namespace gtkcalls;
    static const auto mapped = Find<int (*)(void*)>("gtk_widget_get_mapped");
    static const auto windowOf = Find<void* (*)(void*)>("gtk_widget_get_window");
    static const auto origin = Find<int (*)(void*, int*, int*)>("gdk_window_get_origin");
    static const auto size = Find<void (*)(void*, int*, int*)>("gtk_window_get_size");
    static const auto forResponse =
        Find<void* (*)(void*, int)>("gtk_dialog_get_widget_for_response");
    static const auto buttonLabel = Find<const char* (*)(void*)>("gtk_button_get_label");
    static const auto allocation = Find<void (*)(void*, Rectangle*)>("gtk_widget_get_allocation");
    static const auto translate =
        Find<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates");
    static const auto preferredWidth =
        Find<void (*)(void*, int*, int*)>("gtk_widget_get_preferred_width");
    static const auto respond = Find<void (*)(void*, int)>("gtk_dialog_response");
    ASSERT_TRUE(mapped && windowOf && origin && size && forResponse && buttonLabel && allocation &&
                translate && preferredWidth && respond);
    void* handle = dialog->GetHandle();
    ASSERT_TRUE(handle);
    box.seen = WaitUntil([&] { return mapped(handle) != 0; });
    Settle(30);
    int x = 0, y = 0, width = 0, height = 0;
    origin(windowOf(handle), &x, &y);
    size(handle, &width, &height);
    box.window = wxRect(x, y, width, height);
    for (const BoxResponse response :
         {BoxResponse::Ok, BoxResponse::Cancel, BoxResponse::Yes, BoxResponse::No}) {
      void* button = forResponse(handle, static_cast<int>(response));
      if (!button) continue;
      Rectangle place{};
      allocation(button, &place);
      int left = 0, top = 0;
      translate(button, handle, 0, 0, &left, &top);
      int least = 0, natural = 0;
      preferredWidth(button, &least, &natural);
      box.buttons.push_back(
          {Text(buttonLabel(button)), wxRect(x + left, y + top, place.width, place.height), least});
    }
    box.shown = static_cast<wxMessageDialog*>(dialog)->GetMessage();
    respond(handle, static_cast<int>(answer_));
  }

  BoxResponse answer_;
  bool looking_ = false;
};

// Whether every button of the box lies whole on the screen, reads a label
// and is as wide as that label asks.
inline testing::AssertionResult ButtonsLabelledOnScreen(const BoxOnScreen& box,
                                                        const wxRect& screen) {
  if (box.buttons.empty()) return testing::AssertionFailure() << "no buttons";
  for (const BoxButton& button : box.buttons) {
    if (button.label.empty()) return testing::AssertionFailure() << "a button without a label";
    if (!screen.Contains(button.place))
      return testing::AssertionFailure()
             << button.label << " at " << button.place.x << ", " << button.place.y << ", "
             << button.place.width << " x " << button.place.height;
    if (button.place.width < button.leastWidth)
      return testing::AssertionFailure()
             << button.label << " " << button.place.width << " wide of its " << button.leastWidth;
  }
  return testing::AssertionSuccess();
}

}  // namespace testsupport
