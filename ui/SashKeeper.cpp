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
  splitter->SetMinimumPaneSize(leastPane);
  splitter->Bind(wxEVT_SIZE, &SashKeeper::OnSize, this);
  splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &SashKeeper::OnSashMoved, this);
}

SashKeeper::~SashKeeper() {
  splitter->Unbind(wxEVT_SIZE, &SashKeeper::OnSize, this);
  splitter->Unbind(wxEVT_SPLITTER_SASH_POS_CHANGED, &SashKeeper::OnSashMoved, this);
}

int SashKeeper::PositionFor(int room) const {
  const Widths asked = widths();
  const bool moved = userKept >= 0;
  const int keptWidth = moved ? userKept : asked.own;
  // What the user made narrower stays so.
  const int keptLeast = moved ? std::min(asked.least, userKept) : asked.least;
  const int otherLeast = moved ? std::min(asked.otherLeast, userOther) : asked.otherLeast;
  int width = std::max(keptLeast, std::min(keptWidth, room - otherLeast));
  width = std::max(leastPane, std::min(width, room - leastPane));
  return kept == KeptPane::Left ? width : room - width;
}

void SashKeeper::Place() {
  const int width = splitter->GetClientSize().x;
  if (width <= 0 || !splitter->IsSplit()) return;
  const int position = PositionFor(width - splitter->GetSashSize());
  if (position != splitter->GetSashPosition()) splitter->SetSashPosition(position);
}

void SashKeeper::OnSize(wxSizeEvent& event) {
  Place();
  event.Skip();
}

void SashKeeper::OnSashMoved(wxSplitterEvent& event) {
  const int room = splitter->GetClientSize().x - splitter->GetSashSize();
  const int position = event.GetSashPosition();
  userKept = kept == KeptPane::Left ? position : room - position;
  userOther = room - userKept;
  event.Skip();
}
