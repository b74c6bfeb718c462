#include "NameTips.h"

#include <wx/control.h>
#include <wx/dcscreen.h>
#include <wx/graphics.h>
#include <wx/tooltip.h>
#include <wx/treectrl.h>

#include <algorithm>

#include "ScreenArea.h"

namespace {

// GTK wraps a tooltip's text again at blanks past 70 average characters:
// lines kept below that stay as they were broken, with no short orphans.
const int kMostCharacters = 64;
const int kNameColumnCharacters = 40;
// Room left for the tip's frame and for the pointer beside it.
const int kScreenMargin = 60;

}  // namespace

wxString FitName(const wxString& name, const wxDC& dc, int room) {
  return wxControl::Ellipsize(name, dc, wxELLIPSIZE_MIDDLE, std::max(0, room),
                              wxELLIPSIZE_FLAGS_NONE);
}

wxString FitName(const wxString& name, wxGraphicsContext& gc, double room) {
  const auto fits = [&](const wxString& text) {
    double width = 0, height = 0;
    gc.GetTextExtent(text, &width, &height);
    return width <= room;
  };
  if (name.empty() || fits(name)) return name;
  // The ellipsis wxControl::Ellipsize puts in, so a cut reads alike on a
  // plot and in a list.
  const wxString ellipsis = "...";
  const auto cut = [&](size_t kept) {
    return name.Left((kept + 1) / 2) + ellipsis + name.Right(kept / 2);
  };
  // The most characters kept, half from each end, whose cut still fits.
  size_t low = 0, high = name.length() - 1;
  while (low < high) {
    const size_t middle = (low + high + 1) / 2;
    if (fits(cut(middle)))
      low = middle;
    else
      high = middle - 1;
  }
  return low > 0 || fits(cut(0)) ? cut(low) : wxString();
}

wxString CutNameTip(const wxString& name, const wxString& shown, const wxWindow* window) {
  return shown == name ? wxString() : ScreenFitTip(name, window);
}

void SetTipText(wxWindow* window, const wxString& tip) {
  if (window->GetToolTipText() == tip) return;
  if (tip.empty())
    window->UnsetToolTip();
  else
    window->SetToolTip(tip);
}

wxString WrappedTip(const wxString& text, const wxWindow* window, int width, int maxLines) {
  wxScreenDC dc;
  dc.SetFont(window->GetFont());
  wxArrayInt ends;  // where each character ends, from the start of the text
  if (text.empty() || !dc.GetPartialTextExtents(text, ends)) return text;
  const size_t count = std::min(text.length(), ends.size());
  const wxString ellipsis = wxString::FromUTF8("\xE2\x80\xA6");
  const int ellipsisWidth = dc.GetTextExtent(ellipsis).x;
  wxString tip;
  int lines = 0;
  size_t start = 0;
  while (start < count) {
    if (!tip.empty()) tip += '\n';
    const int origin = start > 0 ? ends[start - 1] : 0;
    // The characters from start that fit in so many pixels.
    const auto fitting = [&](int room) {
      size_t end = start;
      while (end < count && ends[end] - origin <= room) ++end;
      return end;
    };
    if (++lines >= std::max(1, maxLines) && fitting(width) < count) {
      tip +=
          text.Mid(start, std::max<size_t>(fitting(width - ellipsisWidth) - start, 1)) + ellipsis;
      break;
    }
    size_t end = std::max(fitting(width), start + 1);  // a glyph wider than a line has one
    if (end < count) {
      // Broken after the last blank of the line, unless that leaves most of
      // the line empty.
      const size_t blank = text.find_last_of(' ', end - 1);
      if (blank != wxString::npos && blank > start && (blank - start) * 2 > end - start)
        end = blank + 1;
    }
    tip += text.Mid(start, end - start);
    start = end;
  }
  return tip;
}

wxString ScreenFitTip(const wxString& text, const wxWindow* window) {
  const wxRect screen = ScreenArea(window);
  const int width =
      std::min(screen.width - kScreenMargin, kMostCharacters * window->GetCharWidth());
  const int lines = (screen.height - kScreenMargin) / (window->GetCharHeight() + 2);
  return WrappedTip(text, window, std::max(1, width), std::max(1, lines));
}

int NameColumnWidth(const wxFont& font) {
  wxScreenDC dc;
  dc.SetFont(font);
  return kNameColumnCharacters * dc.GetCharWidth();
}

void KeepTreeTipsOnScreen(wxTreeCtrl* tree) {
  tree->Bind(wxEVT_TREE_ITEM_GETTOOLTIP, [tree](wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    wxRect text;
    if (!item.IsOk() || !tree->GetBoundingRect(item, text, true) ||
        text.GetRight() < tree->GetClientSize().x) {
      event.Veto();  // shown whole: no tip
      return;
    }
    event.SetLabel(ScreenFitTip(tree->GetItemText(item), tree));
  });
  // A right click opens the tree's menu, which a tip shown or about to show
  // would cover: the tip goes first, and comes back when the pointer reaches
  // another item. It goes with the tree's click event, not the press: the
  // tree may set the tip as it takes the press. This runs before the menu's
  // handler, which is bound before it or on a window above the tree.
  tree->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, [tree](wxTreeEvent& event) {
    tree->UnsetToolTip();
    event.Skip();
  });
}
