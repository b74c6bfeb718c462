/*
 * Keeps a splitter's sash where the kept pane gets the size it asks for, within the room left by
 * the other pane's least and by the least pane size. Size events and ArrangeBy call Place. Place
 * may switch the split mode and then sets the sash from PositionFor. A finished drag records, for
 * each split mode, what the user gave both panes, and later placings keep to it. The destructor
 * unbinds from the splitter, so the splitter must still exist when the keeper goes.
 */
#include "SashKeeper.h"

#include <wx/splitter.h>

#include <algorithm>
#include <utility>

SashKeeper::SashKeeper(wxSplitterWindow* splitterWindow, KeptPane keptPane, int leastPaneWidth,
                       std::function<Widths()> paneWidths)
    : splitter(splitterWindow),
      kept(keptPane),
      leastPane(leastPaneWidth),
      widths(std::move(paneWidths)) {
  // The splitter applies the same floor to the user's drags.
  splitter->SetMinimumPaneSize(leastPane);
  splitter->Bind(wxEVT_SIZE, &SashKeeper::OnSize, this);
  splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, &SashKeeper::OnSashMoving, this);
  splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &SashKeeper::OnSashMoved, this);
}

SashKeeper::~SashKeeper() {
  splitter->Unbind(wxEVT_SIZE, &SashKeeper::OnSize, this);
  splitter->Unbind(wxEVT_SPLITTER_SASH_POS_CHANGING, &SashKeeper::OnSashMoving, this);
  splitter->Unbind(wxEVT_SPLITTER_SASH_POS_CHANGED, &SashKeeper::OnSashMoved, this);
}

void SashKeeper::ArrangeBy(std::function<int(const wxSize& clientSize)> splitMode) {
  arrangement = std::move(splitMode);
  Place();
}

int SashKeeper::Along(const wxSize& size) const {
  return splitter->GetSplitMode() == wxSPLIT_HORIZONTAL ? size.y : size.x;
}

int SashKeeper::Room() const { return Along(splitter->GetClientSize()) - splitter->GetSashSize(); }

// The bool indexes the arrays: 1 is one above the other, 0 is side by side.
int& SashKeeper::UserKept() { return userKept[splitter->GetSplitMode() == wxSPLIT_HORIZONTAL]; }

int& SashKeeper::UserOther() { return userOther[splitter->GetSplitMode() == wxSPLIT_HORIZONTAL]; }

int SashKeeper::PositionFor(int room) const {
  const Widths asked = widths();
  const int split = splitter->GetSplitMode() == wxSPLIT_HORIZONTAL;
  const bool moved = userKept[split] >= 0;
  const int keptSize = moved ? userKept[split] : asked.own;
  // What the user made smaller stays so.
  const int keptLeast = moved ? std::min(asked.least, userKept[split]) : asked.least;
  const int otherLeast = moved ? std::min(asked.otherLeast, userOther[split]) : asked.otherLeast;
  // The kept pane gives way to the other pane's least, then stops at its own least. For example,
  // room 600, own 300, least 100 and otherLeast 400 give 200, and a right kept pane puts the sash
  // at 400.
  int size = std::max(keptLeast, std::min(keptSize, room - otherLeast));
  // The least pane size bounds both panes last, over anything asked.
  size = std::max(leastPane, std::min(size, room - leastPane));
  return kept == KeptPane::Left ? size : room - size;
}

void SashKeeper::Place() {
  const wxSize client = splitter->GetClientSize();
  // There is nothing to place before the splitter has a size, or while it shows one pane.
  if (client.x <= 0 || client.y <= 0 || !splitter->IsSplit()) return;
  bool rearranged = false;
  if (arrangement) {
    const int mode = arrangement(client);
    if (mode != splitter->GetSplitMode()) {
      splitter->SetSplitMode(mode);
      rearranged = true;
    }
  }
  const int position = PositionFor(Room());
  // Where the position stays the same, a changed split still needs SizeWindows to lay out its
  // panes anew.
  if (position != splitter->GetSashPosition())
    splitter->SetSashPosition(position);
  else if (rearranged)
    splitter->SizeWindows();
}

void SashKeeper::OnSize(wxSizeEvent& event) {
  Place();
  event.Skip();
}

void SashKeeper::OnSashMoving(wxSplitterEvent& event) {
  dragging = true;
  event.Skip();
}

void SashKeeper::OnSashMoved(wxSplitterEvent& event) {
  event.Skip();
  // A move with no drag before it records nothing.
  if (!dragging) return;
  dragging = false;
  const int room = Room();
  const int position = event.GetSashPosition();
  // The kept pane's size counts from the far end for a right kept pane. The rest becomes the other
  // pane's lowered least.
  UserKept() = kept == KeptPane::Left ? position : room - position;
  UserOther() = room - UserKept();
}
