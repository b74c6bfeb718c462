// Where the sash of a splitter of two panes side by side stands: one pane
// (the kept pane: the Log Editor's statistics, a plot page's column) has a
// width of its own while the other (the data grid, the canvas) keeps room
// for what it must show; below that the kept pane gives way, but never
// below the least it needs to be read. Once the user moves the sash, the
// kept pane keeps the width the user gave it, and the other pane the least
// the user left it, as the window or what the panes show changes.
#pragma once

#include <functional>

class wxSizeEvent;
class wxSplitterEvent;
class wxSplitterWindow;

class SashKeeper {
 public:
  enum class KeptPane { Left, Right };
  // What the panes ask for, in pixels, taken anew at each placing.
  struct Widths {
    // The kept pane's own width.
    int own = 0;
    // The least the kept pane gives way to, so that it can still be read.
    int least = 0;
    // The room the other pane keeps before the kept pane gives way.
    int otherLeast = 0;
  };

  // Binds to the splitter's size and sash events until it goes. No pane is
  // ever narrower than leastPane, the splitter's least pane size.
  SashKeeper(wxSplitterWindow* splitter, KeptPane kept, int leastPane,
             std::function<Widths()> widths);
  ~SashKeeper();
  SashKeeper(const SashKeeper&) = delete;
  SashKeeper& operator=(const SashKeeper&) = delete;

  // Places the sash for the splitter's width; a page calls it when what a
  // pane asks for changed (another log's wider row numbers).
  void Place();

 private:
  // The sash position for this room (the splitter's width less the sash).
  int PositionFor(int room) const;
  void OnSize(wxSizeEvent& event);
  void OnSashMoved(wxSplitterEvent& event);

  wxSplitterWindow* splitter;
  KeptPane kept;
  int leastPane;
  std::function<Widths()> widths;
  // The kept pane's width and the other's as the user left the sash; -1
  // until the user moves it.
  int userKept = -1;
  int userOther = -1;
};
