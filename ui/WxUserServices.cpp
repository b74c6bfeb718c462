#include "WxUserServices.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

#include "ParentWindow.h"
#include "ScreenArea.h"

namespace {

long ButtonFlags(BasicUI::Buttons buttons) {
  switch (buttons) {
    case BasicUI::Buttons::YesNo:
      return wxYES_NO;
    case BasicUI::Buttons::YesNoCancel:
      return wxYES_NO | wxCANCEL;
    case BasicUI::Buttons::OkCancel:
      return wxOK | wxCANCEL;
    case BasicUI::Buttons::Ok:
      break;
  }
  return wxOK;
}

long IconFlag(BasicUI::Icon icon) {
  switch (icon) {
    case BasicUI::Icon::Warning:
      return wxICON_WARNING;
    case BasicUI::Icon::Error:
      return wxICON_ERROR;
    case BasicUI::Icon::Question:
      return wxICON_QUESTION;
    case BasicUI::Icon::Information:
      break;
  }
  return wxICON_INFORMATION;
}

// Reports into a progress dialog it owns. It cannot be cancelled: a
// half-written or half-read file would be worse than waiting.
class DialogProgress final : public ProgressSink {
 public:
  DialogProgress(const wxString& title, const wxString& message, wxWindow* parent)
      : dialog_(title, message, 100, parent, wxPD_APP_MODAL | wxPD_AUTO_HIDE) {}
  void Update(int percent, const wxString& text) override { dialog_.Update(percent, text); }

 private:
  wxProgressDialog dialog_;
};

// GTK's file chooser sizes itself as it is shown (1096 x 822 where it has
// no size of its own to remember), past the bottom of a small screen with
// its buttons, and the toolkit's file dialog ignores SetSize. The largest
// size GTK may give the window is set on it instead before it is shown:
// GTK then keeps the chooser to it and places it, centred on its parent,
// on the screen. The GTK headers are not part of the build; the one call
// is found in the library the toolkit runs on.
void KeepFileDialogWithin(wxFileDialog& dialog, const wxRect& area) {
#ifdef __WXGTK__
  // GdkGeometry and GDK_HINT_MAX_SIZE as GTK 3 defines them.
  struct Geometry {
    int minWidth, minHeight, maxWidth, maxHeight, baseWidth, baseHeight, widthStep, heightStep;
    double minAspect, maxAspect;
    int gravity;
  };
  constexpr int kMaxSizeHint = 1 << 2;
  using SetGeometryHints = void (*)(void* window, void* geometryWidget, Geometry*, int hints);
  static const auto setHints =
      reinterpret_cast<SetGeometryHints>(dlsym(RTLD_DEFAULT, "gtk_window_set_geometry_hints"));
  if (!setHints || !dialog.GetHandle() || area.IsEmpty()) return;
  Geometry geometry{};
  geometry.maxWidth = area.width;
  geometry.maxHeight = area.height;
  setHints(dialog.GetHandle(), nullptr, &geometry, kMaxSizeHint);
#else
  (void)dialog;
  (void)area;
#endif
}

}  // namespace

BasicUI::Answer WxUserServices::DoShowMessageBox(const wxString& message,
                                                 const BasicUI::MessageBoxOptions& options) {
  wxMessageDialog box(WindowOf(options.parent), message, options.caption,
                      ButtonFlags(options.buttons) | IconFlag(options.icon));
  switch (box.ShowModal()) {
    case wxID_OK:
      return BasicUI::Answer::Ok;
    case wxID_YES:
      return BasicUI::Answer::Yes;
    case wxID_NO:
      return BasicUI::Answer::No;
    default:
      return BasicUI::Answer::Cancel;
  }
}

void WxUserServices::DoShowError(const wxString& message) { wxLogError("%s", message); }

std::unique_ptr<ProgressSink> WxUserServices::DoMakeProgress(
    const wxString& title, const wxString& message, const BasicUI::WindowPlacement& parent) {
  return std::make_unique<DialogProgress>(title, message, WindowOf(&parent));
}

void WxUserServices::DoBeginBusy() { wxBeginBusyCursor(); }

void WxUserServices::DoEndBusy() { wxEndBusyCursor(); }

wxString WxUserServices::DoChooseFile(const BasicUI::FileChoice& choice) {
  long style = choice.save ? wxFD_SAVE : wxFD_OPEN;
  if (choice.dialogAsksToOverwrite) style |= wxFD_OVERWRITE_PROMPT;
  wxWindow* parent = WindowOf(choice.parent);
  wxFileDialog dialog(parent, choice.title, wxEmptyString, wxEmptyString, choice.filter, style);
  KeepFileDialogWithin(dialog, ScreenArea(parent));
  if (dialog.ShowModal() != wxID_OK) return wxString();
  return GetDialogPath(dialog);
}

wxString GetDialogPath(const wxFileDialog& dialog) {
  // A path typed into the dialog is in GetPath() only: GetDirectory() still
  // names the folder the dialog showed.
  const wxString path = dialog.GetPath();
  if (!path.empty()) return path;
  const wxString name = dialog.GetFilename();
  const wxString directory = dialog.GetDirectory();
  if (name.empty() || directory.empty()) return name;
  return wxFileName(directory, name).GetFullPath();
}
