// The zoom buttons and the PNG export of a plot page, with the page's layout
// around its canvas, kept once for the Log Plot and Cross Section pages. A
// page inherits it beside its wxPanel and says only what differs: its window
// names and texts, how its canvas shows a zoom, whether it has a picture to
// export, what it refuses to write and how it writes it. The zoom steps and
// limits, the file choice and the messages are kept here.
#pragma once

#include <wx/string.h>

#include <memory>

#include "SashKeeper.h"

class wxButton;
class wxCommandEvent;
class wxScrolledWindow;
class wxSizer;
class wxSplitterWindow;
class wxWindow;

// The space above and below each row of a plot page's column.
constexpr int kPlotColumnGap = 2;
// Neither the column nor the canvas's panel comes narrower by the sash.
constexpr int kLeastPlotPaneWidth = 60;

// The sash between a plot page's column and its canvas, the parent of both.
wxSplitterWindow* NewPlotSplitter(wxWindow* page);

// The left column of a plot page, the parent of its controls: it scrolls
// where the page is lower, or the column narrower, than its rows, so that no
// row is squeezed away.
wxScrolledWindow* NewPlotColumn(wxSplitterWindow* splitter);

// A button with the program's picture of that name left of its label, else
// the toolkit's stock picture (a wxArtID).
wxButton* PlotPictureButton(wxWindow* parent, const wxString& label, const wxString& windowName,
                            const wxString& picture, const wxString& stock);

class PlotZoomExport {
 public:
  // The window names of the four buttons and what the export says.
  struct Controls {
    wxString zoomInName;
    wxString zoomOutName;
    wxString normalViewName;
    wxString exportName;
    wxString exportLabel;
    // The file dialog's title.
    wxString exportTitle;
    // The message of a failed write, the path following.
    wxString exportFailure;
  };

  virtual ~PlotZoomExport() = default;

  double GetZoom() const { return zoom; }

  // By 1.2, and no further in from 10 or out from 0.1; the canvas is handed
  // the factor for both axes.
  void OnZoomIn(wxCommandEvent& event);
  void OnZoomOut(wxCommandEvent& event);
  void OnNormalView(wxCommandEvent& event);
  // Refuses a picture no file can hold before anything is asked; else asks
  // for the PNG file and writes the picture, telling of a failed write.
  void OnExport(wxCommandEvent& event);

  wxButton* zoomInButton = nullptr;
  wxButton* zoomOutButton = nullptr;
  wxButton* normalViewButton = nullptr;
  wxButton* exportButton = nullptr;
  // The page's own factor; it goes one step below what the canvas takes.
  double zoom = 1.0;

 protected:
  // Lays the page out: its own column (the rows of columnPanel) on the
  // left, and right of the splitter's sash the panel with the canvas, which
  // takes all free space, and a column of buttons: what the page put into
  // buttons, then "Zoom In", "Zoom Out", "Normal View", a line and the
  // export button, made here and bound. The column has its own width where
  // the canvas keeps a third of the page, and gives way below that; once the
  // user moves the sash, the column keeps the width the user gave it.
  void LayOutPlotPage(wxWindow* page, wxSplitterWindow* splitter, wxScrolledWindow* columnPanel,
                      wxSizer* column, wxWindow* plotPanel, wxWindow* canvas, wxSizer* buttons,
                      const Controls& controls);

 private:
  virtual void ShowZoom(double factor) = 0;
  virtual bool HasPictureToExport() const = 0;
  // Why the picture cannot be one PNG file, with what to change; empty when
  // it can.
  virtual wxString ExportRefusal() const { return wxString(); }
  virtual bool WritePicture(const wxString& path) = 0;

  void Zoom(double factor);
  // The column's own width: its widest row beside a scroll bar.
  int ColumnWidth() const;
  // What the column and the canvas ask of the sash between them.
  SashKeeper::Widths ColumnWidths() const;

  wxWindow* page_ = nullptr;
  wxScrolledWindow* columnPanel_ = nullptr;
  wxWindow* plotPanel_ = nullptr;
  wxSizer* buttons_ = nullptr;
  std::unique_ptr<SashKeeper> sash_;
  wxString exportTitle_;
  wxString exportFailure_;
};
