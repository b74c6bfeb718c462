/*
 * Lays out a plot page and runs its zoom and export buttons: a splitter holds a scrolled column on
 * the left and, on the right, a plot panel with the canvas beside a button column. LayOutPlotPage
 * must run first, because it stores the page, panels and sizers that the width and export methods
 * read later. Each zoom button changes the zoom by a fixed factor and passes the new value to
 * ShowZoom. Export checks HasPictureToExport and ExportRefusal, asks for a PNG path, calls
 * WritePicture and reports a failed write.
 */
#include "PlotZoomExport.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statline.h>

#include <algorithm>

#include "BasicUI.h"
#include "ParentWindow.h"
#include "PictureExport.h"
#include "Resources.h"

namespace {
const double kZoomStep = 1.2;
// The limits are checked before a step and not applied after it. From 1.0, twelve steps in reach
// about 8.92, a thirteenth reaches about 10.70, and only then does Zoom In stop; Zoom Out likewise
// ends near 0.094.
const double kZoomMax = 10.0;
const double kZoomMin = 0.1;
}  // namespace

// Uses the picture from the resources if it loads, else the stock art; with neither, the button
// shows only its label.
wxButton* PlotPictureButton(wxWindow* parent, const wxString& label, const wxString& windowName,
                            const wxString& picture, const wxString& stock) {
  auto* button = new wxButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, windowName);
  wxBitmap bitmap = LoadResourceBitmap(picture);
  if (!bitmap.IsOk()) bitmap = wxArtProvider::GetBitmap(stock, wxART_BUTTON);
  if (bitmap.IsOk()) {
    button->SetBitmap(bitmap, wxLEFT);
    button->SetBitmapMargins(4, 0);
  }
  return button;
}

wxSplitterWindow* NewPlotSplitter(wxWindow* page) {
  auto* splitter = new wxSplitterWindow(page, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxSP_3D | wxSP_LIVE_UPDATE, "PlotSplitter");
  // Neither pane goes by a double click, nor below this width by the sash.
  splitter->SetMinimumPaneSize(kLeastPlotPaneWidth);
  // The splitter asks for three least pane widths, so both panes can sit at their least width with
  // room to spare.
  splitter->SetMinSize(wxSize(3 * kLeastPlotPaneWidth, 1));
  return splitter;
}

wxScrolledWindow* NewPlotColumn(wxSplitterWindow* splitter) {
  auto* column = new wxScrolledWindow(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL);
  // Scrolls by 10 pixels a unit in both directions.
  column->SetScrollRate(10, 10);
  return column;
}

// The buttons belong to plotPanel and stack in buttons, with a line before Export. The canvas
// takes all spare width beside them.
void PlotZoomExport::LayOutPlotPage(wxWindow* page, wxSplitterWindow* splitter,
                                    wxScrolledWindow* columnPanel, wxSizer* column,
                                    wxWindow* plotPanel, wxWindow* canvas, wxSizer* buttons,
                                    const Controls& controls) {
  page_ = page;
  columnPanel_ = columnPanel;
  plotPanel_ = plotPanel;
  buttons_ = buttons;
  exportTitle_ = controls.exportTitle;
  exportFailure_ = controls.exportFailure;
  zoomInButton =
      PlotPictureButton(plotPanel, "Zoom In", controls.zoomInName, "plot_zoomin", wxART_PLUS);
  zoomOutButton =
      PlotPictureButton(plotPanel, "Zoom Out", controls.zoomOutName, "plot_zoomout", wxART_MINUS);
  normalViewButton = PlotPictureButton(plotPanel, "Normal View", controls.normalViewName,
                                       "plot_normal", wxART_GO_HOME);
  exportButton = PlotPictureButton(plotPanel, controls.exportLabel, controls.exportName,
                                   "plot_export", wxART_FILE_SAVE_AS);
  buttons->Add(zoomInButton, 0, wxALL | wxEXPAND, 5);
  buttons->Add(zoomOutButton, 0, wxALL | wxEXPAND, 5);
  buttons->Add(normalViewButton, 0, wxALL | wxEXPAND, 5);
  buttons->Add(new wxStaticLine(plotPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxLI_HORIZONTAL, "ID_STATICLINE3"),
               0, wxALL | wxEXPAND, 5);
  buttons->Add(exportButton, 0, wxALL | wxEXPAND, 5);

  auto* plotSizer = new wxBoxSizer(wxHORIZONTAL);
  plotSizer->Add(canvas, 1, wxEXPAND);
  plotSizer->Add(buttons, 0, wxEXPAND);
  plotPanel->SetSizer(plotSizer);
  columnPanel->SetSizer(column);
  // The sash, not the column's rows, sets how wide the column is: the
  // splitter keeps a pane no narrower than its least size.
  columnPanel->SetMinSize(wxSize(kLeastPlotPaneWidth, 1));
  // ColumnWidth reads the column's sizer, so SetSizer above must come first. The sash starts where
  // the column's widest row fits.
  splitter->SplitVertically(columnPanel, plotPanel, ColumnWidth());
  auto* pageSizer = new wxBoxSizer(wxHORIZONTAL);
  pageSizer->Add(splitter, 1, wxALL | wxEXPAND, 5);
  page->SetSizer(pageSizer);
  // SashKeeper holds the left pane's width and calls ColumnWidths each time it needs fresh widths,
  // so changes to the rows or the page size are picked up.
  sash_ = std::make_unique<SashKeeper>(splitter, SashKeeper::KeptPane::Left, kLeastPlotPaneWidth,
                                       [this] { return ColumnWidths(); });

  zoomInButton->Bind(wxEVT_BUTTON, &PlotZoomExport::OnZoomIn, this);
  zoomOutButton->Bind(wxEVT_BUTTON, &PlotZoomExport::OnZoomOut, this);
  normalViewButton->Bind(wxEVT_BUTTON, &PlotZoomExport::OnNormalView, this);
  exportButton->Bind(wxEVT_BUTTON, &PlotZoomExport::OnExport, this);
}

int PlotZoomExport::ColumnWidth() const {
  // As wide as its widest row beside a scroll bar.
  const int scrollBar = std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, columnPanel_));
  return columnPanel_->GetSizer()->GetMinSize().x + scrollBar;
}

SashKeeper::Widths PlotZoomExport::ColumnWidths() const {
  SashKeeper::Widths widths;
  widths.own = ColumnWidth();
  // Below the canvas's room the column scrolls sideways.
  widths.least = kLeastPlotPaneWidth;
  // The canvas keeps a third of the page beside its buttons.
  widths.otherLeast = (page_->GetClientSize().x + 2) / 3 + buttons_->GetMinSize().x +
                      plotPanel_->GetWindowBorderSize().x;
  return widths;
}

void PlotZoomExport::Zoom(double factor) {
  // Zoom sets the value without any range check; only the buttons' tests limit it.
  zoom = factor;
  ShowZoom(zoom);
}

void PlotZoomExport::OnZoomIn(wxCommandEvent&) {
  if (zoom < kZoomMax) Zoom(zoom * kZoomStep);
}

void PlotZoomExport::OnZoomOut(wxCommandEvent&) {
  if (zoom > kZoomMin) Zoom(zoom / kZoomStep);
}

void PlotZoomExport::OnNormalView(wxCommandEvent&) { Zoom(1.0); }

// With no picture, nothing happens. A refusal is shown instead of the path dialog. An empty path
// means the dialog was cancelled, and a failed write names the path after the failure text.
void PlotZoomExport::OnExport(wxCommandEvent&) {
  if (!HasPictureToExport()) return;
  const ParentWindow parent(page_);
  const wxString refusal = ExportRefusal();
  if (!refusal.empty()) {
    BasicUI::ShowMessageBox(refusal, BasicUI::MessageBoxOptions().Parent(parent));
    return;
  }
  const wxString path = AskPngExportPath(page_, exportTitle_);
  if (path.empty()) return;
  if (!WritePicture(path))
    BasicUI::ShowMessageBox(
        exportFailure_ + path,
        BasicUI::MessageBoxOptions().IconStyle(BasicUI::Icon::Error).Parent(parent));
}
