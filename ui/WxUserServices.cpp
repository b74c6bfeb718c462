#include "WxUserServices.h"

#include <wx/app.h>
#include <wx/dcscreen.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

#include "NameTips.h"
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

// GTK's message box wraps its text again at blanks past 60 average
// characters a line: lines of words kept below that stay as they are
// broken. A name without a blank may take a line of its own up to the
// wider bound, as the box grows to its widest line.
constexpr int kWordLineCharacters = 56;
constexpr int kNameLineCharacters = 90;
// Beside the text: the box's borders and frame; above and below it: its
// buttons, borders and title bar.
constexpr int kAroundTextWidth = 100;
constexpr int kAroundTextHeight = 150;
// Lines every box may have, however low the screen.
constexpr int kLeastLines = 3;

class TextMeasure {
 public:
  explicit TextMeasure(const wxFont& font) { dc.SetFont(font); }
  int Width(const wxString& text) const { return dc.GetTextExtent(text).x; }
  int CharWidth() const { return dc.GetCharWidth(); }
  int LineHeight() const { return dc.GetCharHeight(); }
  const wxDC& DC() const { return dc; }
  // The text in pieces of at most room pixels, each of one character at
  // least.
  std::vector<wxString> Pieces(const wxString& text, int room) const {
    std::vector<wxString> pieces;
    wxArrayInt ends;
    if (!dc.GetPartialTextExtents(text, ends)) return {text};
    const size_t count = std::min(text.length(), ends.size());
    size_t start = 0;
    while (start < count) {
      const int origin = start > 0 ? ends[start - 1] : 0;
      size_t end = start + 1;
      while (end < count && ends[end] - origin <= room) ++end;
      pieces.push_back(text.Mid(start, end - start));
      start = end;
    }
    return pieces;
  }

 private:
  wxScreenDC dc;
};

struct LineRooms {
  int words;  // a line that holds a blank
  int name;   // a piece of a name too wide for a line of words
};

// One paragraph of a message in lines as the box shows them: words as far
// as a line of words holds them, a word wider than that (a name) in lines
// of its own. True when it holds such a word.
bool BreakParagraph(const wxString& paragraph, const TextMeasure& measure, const LineRooms& rooms,
                    std::vector<wxString>& lines) {
  bool names = false;
  wxString line;
  size_t at = 0;
  while (at < paragraph.length()) {
    const size_t wordStart = paragraph.find_first_not_of(' ', at);
    if (wordStart == wxString::npos) break;
    const size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.length());
    const wxString blanks = paragraph.Mid(at, wordStart - at);
    const wxString word = paragraph.Mid(wordStart, wordEnd - wordStart);
    at = wordEnd;
    if (measure.Width(word) > rooms.words) {
      names = true;
      if (!line.empty()) lines.push_back(line);
      std::vector<wxString> pieces = measure.Pieces(word, rooms.name);
      line = pieces.back();
      pieces.pop_back();
      lines.insert(lines.end(), pieces.begin(), pieces.end());
    } else if (line.empty()) {
      // The paragraph's first word, after its indent.
      line = blanks + word;
    } else if (measure.Width(line + blanks + word) <= rooms.words) {
      line += blanks + word;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  lines.push_back(line);
  return names;
}

wxString JoinedLines(const std::vector<wxString>& lines) {
  wxString joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += '\n';
    joined += lines[i];
  }
  return joined;
}

// A text as the box lays it out, and what it is handed: the paragraphs
// that hold a name in the lines counted, every other one as it is, for the
// box wraps words itself.
struct BrokenText {
  std::vector<wxString> lines;
  wxString shown;
};

BrokenText BreakText(const wxString& text, const TextMeasure& measure, const LineRooms& rooms) {
  BrokenText broken;
  const wxArrayString paragraphs = wxSplit(text, '\n', '\0');
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    std::vector<wxString> lines;
    const bool names = BreakParagraph(paragraphs[i], measure, rooms, lines);
    if (i > 0) broken.shown += '\n';
    broken.shown += names ? JoinedLines(lines) : paragraphs[i];
    broken.lines.insert(broken.lines.end(), lines.begin(), lines.end());
  }
  return broken;
}

// The text with every word wider than room cut in its middle to it.
wxString NamesCut(const wxString& text, const TextMeasure& measure, int room) {
  wxString cut;
  size_t at = 0;
  while (at < text.length()) {
    const size_t end = std::min(text.find_first_of(" \n", at), text.length());
    const wxString word = text.Mid(at, end - at);
    cut += measure.Width(word) > room ? FitName(word, measure.DC(), room) : word;
    if (end < text.length()) cut += text[end];
    at = end + 1;
  }
  return cut;
}

// A message box that keeps the program's text beside what it shows.
class FittedMessageBox final : public wxMessageDialog {
 public:
  FittedMessageBox(wxWindow* parent, const wxString& text, const wxString& shown,
                   const wxString& caption, long style)
      : wxMessageDialog(parent, shown, caption, style), wholeText(text) {}
  const wxString& WholeText() const { return wholeText; }

 private:
  const wxString wholeText;
};

}  // namespace

FittedMessage FitMessage(const wxString& text, const wxFont& font, const wxRect& area) {
  const TextMeasure measure(font);
  const int widest = std::max(measure.CharWidth(), area.width - kAroundTextWidth);
  LineRooms rooms;
  rooms.words = std::min(kWordLineCharacters * measure.CharWidth(), widest);
  rooms.name = std::max(rooms.words, std::min(kNameLineCharacters * measure.CharWidth(), widest));
  const size_t mostLines = static_cast<size_t>(
      std::max(kLeastLines, (area.height - kAroundTextHeight) / std::max(1, measure.LineHeight())));

  const BrokenText whole = BreakText(text, measure, rooms);
  if (whole.lines.size() <= mostLines) return {whole.shown, true};
  // Too many lines for the screen: each name is cut to a line, as where
  // names are shown in less room than they need.
  const BrokenText cut = BreakText(NamesCut(text, measure, rooms.name), measure, rooms);
  if (cut.lines.size() <= mostLines) return {cut.shown, false};
  // Its start and its end (a question ends with it) stay.
  std::vector<wxString> lines(cut.lines.begin(), cut.lines.begin() + (mostLines - 2));
  lines.push_back("...");
  lines.push_back(cut.lines.back());
  return {JoinedLines(lines), false};
}

wxString WholeMessage(const wxMessageDialog& box) {
  const auto* fitted = dynamic_cast<const FittedMessageBox*>(&box);
  return fitted ? fitted->WholeText() : box.GetMessage();
}

BasicUI::Answer WxUserServices::DoShowMessageBox(const wxString& message,
                                                 const BasicUI::MessageBoxOptions& options) {
  wxWindow* parent = WindowOf(options.parent);
  const FittedMessage fitted =
      FitMessage(message, wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT), ScreenArea(parent));
  FittedMessageBox box(parent, message, fitted.shown, options.caption,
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

void WxUserServices::DoShowError(const wxString& message) {
  // The log's window shows the text in a message box of the toolkit's.
  wxLogError("%s", FitMessage(message, wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT),
                              ScreenArea(wxTheApp ? wxTheApp->GetTopWindow() : nullptr))
                       .shown);
}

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
