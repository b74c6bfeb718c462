// Where the sash of a splitter of two panes stands: one pane (the kept
// pane: the Log Editor's statistics, a plot page's column) has a size of
// its own while the other (the data grid, the canvas) keeps room for what
// it must show; below that the kept pane gives way, but never below the
// least it needs to be read. Once the user moves the sash, the kept pane
// keeps the size the user gave it, and the other pane the least the user
// left it, as the window or what the panes show changes. A page may have
// its panes side by side where they fit and one above the other where
// they do not; the keeper keeps what the user gave each arrangement.
#pragma once

#include <functional>

class wxSize;
class wxSizeEvent;
class wxSplitterEvent;
class wxSplitterWindow;

class SashKeeper {
 public:
  // Left is the top pane of panes one above the other, Right the bottom.
  enum class KeptPane { Left, Right };
  // What the panes ask for, in pixels along the split (widths side by
  // side, heights one above the other), taken anew at each placing.
  struct Widths {
    // The kept pane's own size.
    int own = 0;
    // The least the kept pane gives way to, so that it can still be read.
    int least = 0;
    // The room the other pane keeps before the kept pane gives way.
    int otherLeast = 0;
  };

  // Binds to the splitter's size and sash events until it goes. No pane is
  // ever smaller than leastPane, the splitter's least pane size.
  SashKeeper(wxSplitterWindow* splitter, KeptPane kept, int leastPane,
             std::function<Widths()> widths);
  ~SashKeeper();
  SashKeeper(const SashKeeper&) = delete;
  SashKeeper& operator=(const SashKeeper&) = delete;

  // The split the panes take in a splitter of this client size
  // (wxSPLIT_VERTICAL: side by side; wxSPLIT_HORIZONTAL: one above the
  // other), asked before each placing; without it the split stays.
  void ArrangeBy(std::function<int(const wxSize& clientSize)> splitMode);

  // Places the sash for the splitter's size; a page calls it when what a
  // pane asks for changed (another log's wider row numbers).
  void Place();

 private:
  // The splitter's length along its split, and the room the panes share.
  int Along(const wxSize& size) const;
  int Room() const;
  // The sash position for this room.
  int PositionFor(int room) const;
  // What the user gave the panes in the current split.
  int& UserKept();
  int& UserOther();
  void OnSize(wxSizeEvent& event);
  void OnSashMoving(wxSplitterEvent& event);
  void OnSashMoved(wxSplitterEvent& event);

  wxSplitterWindow* splitter;
  KeptPane kept;
  int leastPane;
  std::function<Widths()> widths;
  std::function<int(const wxSize&)> arrangement;
  // The kept pane's size and the other's as the user left the sash, side
  // by side and one above the other; -1 until the user moves it.
  int userKept[2] = {-1, -1};
  int userOther[2] = {-1, -1};
  // The user is dragging the sash: the splitter tells of the drag before it
  // ends. It also tells of a sash it moved itself, as it shrank past it;
  // that is no choice of the user's.
  bool dragging = false;
};
