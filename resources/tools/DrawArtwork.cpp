// Draws the program's pictures into PNG files. Run once by hand, under a
// display, whenever the artwork changes; the PNG files are what the build
// embeds. Usage: draw_artwork <output folder>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/wx.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Gc = wxGraphicsContext;
using Draw = std::function<void(Gc&)>;

// Set once by main from the command line before any picture is drawn; Save joins it with "/" and
// the picture name, so a folder given with a trailing slash simply gets a doubled separator.
wxString outputFolder;

// Colours used across the set, so the pictures read as one family.
const wxColour kNavy(11, 37, 64), kTeal(15, 94, 115), kInk(40, 52, 66), kOutline(70, 82, 96);
const wxColour kGreen(46, 158, 62), kRed(210, 58, 46), kBlue(47, 120, 200), kOrange(229, 138, 31);
const wxColour kYellow(245, 197, 66), kPaper(252, 252, 250);
// Curve colours, used for log traces and track headers, are kept apart from the interface colours
// above so traces read as data rather than as badges.
const wxColour kCurveGreen(40, 160, 70), kCurveRed(214, 64, 52), kCurveBlue(40, 110, 210);

// Keeps the RGB of c and replaces only its alpha, as in the translucent white highlight along the
// front of Folder.
wxColour Alpha(const wxColour& c, int a) { return wxColour(c.Red(), c.Green(), c.Blue(), a); }
// Blends each channel linearly: t = 0 gives a and t = 1 gives b. The doubles are truncated to
// channel bytes and the result takes the default opaque alpha, so mixing a translucent colour
// yields an opaque one. Example: Mix(kBlue, white, 0.3) has red 47 + 208 * 0.3 = 109.4, stored as
// 109.
wxColour Mix(const wxColour& a, const wxColour& b, double t) {
  return wxColour(a.Red() + (b.Red() - a.Red()) * t, a.Green() + (b.Green() - a.Green()) * t,
                  a.Blue() + (b.Blue() - a.Blue()) * t);
}
// Darker and Lighter move c the fraction t toward black or white; Darker(kRed, 0.15) gives red 210
// - 210 * 0.15 = 178.5, stored as 178.
wxColour Darker(const wxColour& c, double t = 0.35) { return Mix(c, *wxBLACK, t); }
wxColour Lighter(const wxColour& c, double t = 0.35) { return Mix(c, *wxWHITE, t); }

// A failed write is only reported on standard output; the remaining pictures are still drawn and
// saved, and the program still exits with 0.
void Save(const wxImage& image, const wxString& name) {
  wxString path = outputFolder + "/" + name + ".png";
  if (!image.SaveFile(path, wxBITMAP_TYPE_PNG)) wxPrintf("cannot write %s\n", path);
}

// A w x h picture; transparent unless a background colour is given.
wxImage Render(int w, int h, const Draw& draw, const wxColour& background = wxNullColour) {
  wxImage image(w, h);
  // With a background the whole image is painted that colour and no alpha channel is made, so the
  // PNG is opaque (splash and about); otherwise an alpha channel is added and zeroed so every
  // pixel starts fully transparent.
  if (background.IsOk()) {
    image.SetRGB(wxRect(0, 0, w, h), background.Red(), background.Green(), background.Blue());
  } else {
    image.InitAlpha();
    std::memset(image.GetAlpha(), 0, size_t(w) * h);
  }
  {
    // The context lives in its own block because a graphics context made on a wxImage writes its
    // drawing back into the image only when it is destroyed; the image must not be returned before
    // the unique_ptr goes out of scope.
    std::unique_ptr<Gc> gc(Gc::Create(image));
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    gc->SetInterpolationQuality(wxINTERPOLATION_BEST);
    // Pen and brush set inside draw stay in the context for every later shape, so each glyph sets
    // its own pen and brush before each shape rather than relying on what an earlier helper left.
    draw(*gc);
  }
  return image;
}

// Draws a glyph made for a 32-unit box at (x, y) with the given size.
void At(Gc& gc, double x, double y, double size, const Draw& draw) {
  // Maps a glyph designed in a 32-unit box onto a size-unit square at (x, y): size 30 scales by
  // 0.9375, size 32 only translates. PushState and PopState put the previous transform back, so
  // nested At calls compose and then unwind.
  gc.PushState();
  gc.Translate(x, y);
  gc.Scale(size / 32.0, size / 32.0);
  draw(gc);
  gc.PopState();
}

// Fill and Stroke replace the current brush or pen, and the choice stays in effect for all
// following draw calls until replaced.
void Fill(Gc& gc, const wxColour& c) { gc.SetBrush(gc.CreateBrush(wxBrush(c))); }
// With no fill, DrawPath, DrawRectangle and DrawEllipse draw outlines only.
void NoFill(Gc& gc) { gc.SetBrush(*wxTRANSPARENT_BRUSH); }
void Stroke(Gc& gc, const wxColour& c, double width, wxPenJoin join = wxJOIN_ROUND,
            wxPenCap cap = wxCAP_ROUND) {
  // Joins and caps are round unless a caller asks otherwise; the badges pass miter joins with butt
  // caps so the plus and minus bars end square.
  gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(c).Width(width).Join(join).Cap(cap)));
}
void NoStroke(Gc& gc) { gc.SetPen(*wxTRANSPARENT_PEN); }
// The gradient runs from top at y1 to bottom at y2 in the current user coordinates, so it follows
// At's scaling; shapes reaching outside y1..y2 get the end colours there.
void Vertical(Gc& gc, double y1, double y2, const wxColour& top, const wxColour& bottom) {
  gc.SetBrush(gc.CreateLinearGradientBrush(0, y1, 0, y2, top, bottom));
}
// With equal y values, as ToolString passes, this gives a horizontal shading across a shape's
// width.
void Diagonal(Gc& gc, double x1, double y1, double x2, double y2, const wxColour& a,
              const wxColour& b) {
  gc.SetBrush(gc.CreateLinearGradientBrush(x1, y1, x2, y2, a, b));
}

// The first point starts the path and each later point adds a straight segment. close = true joins
// the last point back to the first for filled shapes; open polylines such as sketched traces pass
// false. An empty list gives an empty path.
wxGraphicsPath Poly(Gc& gc, std::initializer_list<wxPoint2DDouble> points, bool close = true) {
  wxGraphicsPath path = gc.CreatePath();
  bool first = true;
  for (const auto& p : points) {
    if (first)
      path.MoveToPoint(p);
    else
      path.AddLineToPoint(p);
    first = false;
  }
  if (close) path.CloseSubpath();
  return path;
}

// Strokes with the current pen only; the brush plays no part.
void Line(Gc& gc, double x1, double y1, double x2, double y2) { gc.StrokeLine(x1, y1, x2, y2); }

// A smooth, log-like wiggle: deterministic so the pictures redraw identically.
bool smoothCurves = false;

// The amplitudes of each branch add up to 1 (0.62 + 0.38, and 0.5 + 0.32 + 0.14 + 0.04), so the
// result stays within [-1, 1]. The smooth branch keeps only the two low-frequency terms; which
// branch runs depends on the global smoothCurves, set and reset by Emblem.
double Wiggle(double t, double seed) {
  if (smoothCurves) return 0.62 * std::sin(t * 2.1 + seed) + 0.38 * std::sin(t * 5.3 + seed * 1.7);
  return 0.5 * std::sin(t * 2.1 + seed) + 0.32 * std::sin(t * 5.3 + seed * 1.7) +
         0.14 * std::sin(t * 11.7 + seed * 2.3) + 0.04 * std::sin(t * 23.0 + seed * 3.1);
}

// A vertical log curve inside [x, x + w] from y1 to y2.
wxGraphicsPath Curve(Gc& gc, double x, double w, double y1, double y2, double seed,
                     double cycles = 1.0) {
  wxGraphicsPath path = gc.CreatePath();
  // About 1.5 segments per unit of height, with at least 8: a curve from y 6 to 28 gets int(22 *
  // 1.5) = 33 segments and 34 points, while logtree's curve from 3 to 13 gets 15.
  const int steps = int(std::max(8.0, (y2 - y1) * 1.5));
  for (int i = 0; i <= steps; ++i) {
    double t = double(i) / steps;
    // t runs from 0 at y1 to 1 at y2; 6 * cycles is the span in radians of the base sine, so
    // cycles = 0.5 halves the number of swings along the same height.
    double v = Wiggle(t * 6.0 * cycles, seed);
    // v is clamped to [-1, 1] and mapped so -1 lands on x, 0 on the middle and 1 on x + w, keeping
    // the curve inside its track.
    double px = x + w * (0.5 + 0.5 * std::max(-1.0, std::min(1.0, v)));
    double py = y1 + (y2 - y1) * t;
    if (i == 0)
      path.MoveToPoint(px, py);
    else
      path.AddLineToPoint(px, py);
  }
  // The path is left open so callers can extend it, as AreaGlyph and LogPanel do to close a fill
  // back to the left edge.
  return path;
}

// ---- Badges: drawn in the lower right of a 32-unit glyph box. ----

void BadgeDisc(Gc& gc, const wxColour& c, double cx = 25, double cy = 25, double r = 7) {
  // A white halo 1.2 units wider than the disc separates the badge from the glyph beneath; with
  // the defaults the coloured disc spans 18 to 32 in both directions.
  NoStroke(gc);
  Fill(gc, *wxWHITE);
  gc.DrawEllipse(cx - r - 1.2, cy - r - 1.2, 2 * r + 2.4, 2 * r + 2.4);
  // The gradient's focus sits up and left of the centre so the disc looks lit from the top left;
  // the 1.3 r radius puts the darkest tone only at the rim.
  gc.SetBrush(gc.CreateRadialGradientBrush(cx - 2, cy - 3, cx, cy, r * 1.3, Lighter(c, 0.3),
                                           Darker(c, 0.15)));
  gc.DrawEllipse(cx - r, cy - r, 2 * r, 2 * r);
}

// Both bars run from 20.5 to 29.5, 4.5 units either side of the default badge centre 25.
void BadgePlus(Gc& gc) {
  BadgeDisc(gc, kGreen);
  Stroke(gc, *wxWHITE, 2.4, wxJOIN_MITER, wxCAP_BUTT);
  Line(gc, 25, 20.5, 25, 29.5);
  Line(gc, 20.5, 25, 29.5, 25);
}

void BadgeMinus(Gc& gc) {
  BadgeDisc(gc, kRed);
  Stroke(gc, *wxWHITE, 2.4, wxJOIN_MITER, wxCAP_BUTT);
  Line(gc, 20.5, 25, 29.5, 25);
}

// The cross arms span 22 to 28 on both axes and use round caps, unlike the square-ended plus and
// minus.
void BadgeCross(Gc& gc) {
  BadgeDisc(gc, kRed);
  Stroke(gc, *wxWHITE, 2.3, wxJOIN_MITER, wxCAP_ROUND);
  Line(gc, 22, 22, 28, 28);
  Line(gc, 28, 22, 22, 28);
}

// Arrow pointing right (out of the glyph).
void BadgeExport(Gc& gc) {
  // The shaft spans y 23.3 to 26.7, centred on 25, and the tip at x 29.8 stays inside the disc's
  // edge at 32.
  BadgeDisc(gc, kGreen);
  Fill(gc, *wxWHITE);
  NoStroke(gc);
  gc.FillPath(Poly(gc, {{20.5, 23.3},
                        {24.5, 23.3},
                        {24.5, 20.3},
                        {29.8, 25},
                        {24.5, 29.7},
                        {24.5, 26.7},
                        {20.5, 26.7}}));
}

// Arrow pointing down (into the glyph).
void BadgeImport(Gc& gc) {
  // Same arrow as BadgeExport turned to point down, on blue.
  BadgeDisc(gc, kBlue);
  Fill(gc, *wxWHITE);
  NoStroke(gc);
  gc.FillPath(Poly(gc, {{23.3, 20.2},
                        {26.7, 20.2},
                        {26.7, 24.5},
                        {29.7, 24.5},
                        {25, 29.8},
                        {20.3, 24.5},
                        {23.3, 24.5}}));
}

// Uses a rounded square instead of a disc: a white square from 17.8 to 32.2 as halo, a red
// gradient square from 19 to 31, and a white bar across its middle.
void BadgeStop(Gc& gc) {
  NoStroke(gc);
  Fill(gc, *wxWHITE);
  gc.DrawRoundedRectangle(17.8, 17.8, 14.4, 14.4, 3);
  Vertical(gc, 19, 31, Lighter(kRed, 0.25), Darker(kRed, 0.15));
  gc.DrawRoundedRectangle(19, 19, 12, 12, 2.2);
  Fill(gc, *wxWHITE);
  gc.DrawRectangle(21.5, 24, 7, 2);
}

void Star(Gc& gc, double cx, double cy, double r1, double r2, int points, const wxColour& c) {
  wxGraphicsPath path = gc.CreatePath();
  // Makes 2 * points vertices alternating between the outer radius r1 (even i) and the inner
  // radius r2 (odd i), starting straight up at -pi/2 and stepping pi / points: 8 points give 16
  // vertices 22.5 degrees apart.
  for (int i = 0; i < points * 2; ++i) {
    double a = -M_PI / 2 + i * M_PI / points;
    double r = (i % 2) ? r2 : r1;
    if (i == 0)
      path.MoveToPoint(cx + r * std::cos(a), cy + r * std::sin(a));
    else
      path.AddLineToPoint(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  path.CloseSubpath();
  // Filled first with a 1.6 white outline as a halo, then stroked again with a thinner darker edge
  // on top; reversing the two would bury the dark edge under the white.
  Stroke(gc, *wxWHITE, 1.6);
  Fill(gc, c);
  gc.DrawPath(path);
  Stroke(gc, Darker(c, 0.3), 0.7);
  NoFill(gc);
  gc.StrokePath(path);
}

// ---- Glyphs, each in a 32-unit box. ----

void Folder(Gc& gc, const wxColour& c = kYellow) {
  NoStroke(gc);
  // The back flap is drawn first in a darker tone, then the front body over it, then a translucent
  // white line along the front's top edge as a highlight.
  Vertical(gc, 5, 12, Darker(c, 0.1), Darker(c, 0.2));
  gc.DrawPath(
      Poly(gc, {{3, 7.5}, {4.5, 5.5}, {12, 5.5}, {14, 8}, {28, 8}, {29, 9.5}, {29, 14}, {3, 14}}));
  Vertical(gc, 10, 27, Lighter(c, 0.25), Darker(c, 0.05));
  Stroke(gc, Darker(c, 0.45), 1);
  gc.DrawRoundedRectangle(2.5, 10.5, 27, 16.5, 1.6);
  Stroke(gc, Alpha(*wxWHITE, 140), 1);
  Line(gc, 4, 12, 28, 12);
}

// Back first, then a paper sheet with a red trace, then the slanted front last so it covers the
// sheet's lower part; this order makes the sheet appear to sit inside the folder.
void OpenFolder(Gc& gc) {
  NoStroke(gc);
  Vertical(gc, 5, 26, Darker(kYellow, 0.15), Darker(kYellow, 0.3));
  Stroke(gc, Darker(kYellow, 0.5), 1);
  gc.DrawPath(Poly(
      gc,
      {{2.5, 26.5}, {2.5, 6.5}, {4, 5}, {11, 5}, {13, 7.5}, {25.5, 7.5}, {26.5, 8.5}, {26.5, 12}}));
  // A sheet peeking out of the folder.
  Fill(gc, kPaper);
  Stroke(gc, Mix(kOutline, *wxWHITE, 0.3), 0.8);
  gc.DrawRectangle(6.5, 9.5, 17, 10);
  Stroke(gc, kCurveRed, 1.1);
  gc.StrokePath(Poly(gc, {{8, 15}, {11, 12}, {14, 16}, {17, 11.5}, {20, 14.5}, {22.5, 12}}, false));
  Vertical(gc, 13, 27, Lighter(kYellow, 0.3), kYellow);
  Stroke(gc, Darker(kYellow, 0.45), 1);
  gc.DrawPath(Poly(gc, {{2.5, 26.5}, {7, 13}, {30.5, 13}, {26, 26.5}}));
}

void Disk(Gc& gc, const wxColour& c = kBlue) {
  // The body is an octagon whose upper right corner is cut deeper than the others; the shutter and
  // label drawn afterwards use their own brushes and pens.
  Stroke(gc, Darker(c, 0.45), 1);
  Vertical(gc, 3, 29, Lighter(c, 0.15), Darker(c, 0.15));
  gc.DrawPath(Poly(gc, {{3.5, 5},
                        {5, 3.5},
                        {24.5, 3.5},
                        {28.5, 7.5},
                        {28.5, 27},
                        {27, 28.5},
                        {5, 28.5},
                        {3.5, 27}}));
  // Shutter.
  NoStroke(gc);
  Vertical(gc, 3.5, 12, wxColour(226, 231, 238), wxColour(180, 188, 200));
  gc.DrawRectangle(9, 3.5, 14, 9);
  Fill(gc, Darker(c, 0.3));
  gc.DrawRectangle(18, 5, 3, 6);
  // Label.
  Fill(gc, kPaper);
  gc.DrawRoundedRectangle(7, 16, 18, 12.5, 1.2);
  Stroke(gc, wxColour(150, 160, 175), 0.9);
  Line(gc, 9.5, 19.5, 22.5, 19.5);
  Line(gc, 9.5, 22.5, 22.5, 22.5);
  Line(gc, 9.5, 25.5, 18, 25.5);
}

void Pencil(Gc& gc, double ox = 0, double oy = 0) {
  // (ox, oy) offsets the whole pencil; it is then moved to (24, 20) and turned 45 degrees so its
  // local long axis runs along the diagonal. A white silhouette slightly larger than body and tip
  // is drawn first as a halo, and PopState keeps the rotation from reaching later shapes.
  gc.PushState();
  gc.Translate(ox, oy);
  gc.Translate(24, 20);
  gc.Rotate(M_PI / 4);
  NoStroke(gc);
  Fill(gc, *wxWHITE);
  gc.DrawRectangle(-3.6, -12, 7.2, 22);
  gc.DrawPath(Poly(gc, {{-3.6, 10}, {3.6, 10}, {0, 16}}));
  Diagonal(gc, -2.5, 0, 2.5, 0, wxColour(255, 214, 90), wxColour(226, 160, 30));
  gc.DrawRectangle(-2.5, -8, 5, 17);
  Fill(gc, wxColour(236, 138, 150));
  gc.DrawRectangle(-2.5, -11, 5, 3);
  Fill(gc, wxColour(170, 176, 186));
  gc.DrawRectangle(-2.5, -8.5, 5, 1.6);
  Fill(gc, wxColour(238, 206, 160));
  gc.DrawPath(Poly(gc, {{-2.5, 9}, {2.5, 9}, {0, 14.5}}));
  Fill(gc, kInk);
  gc.DrawPath(Poly(gc, {{-0.9, 12.5}, {0.9, 12.5}, {0, 14.5}}));
  gc.PopState();
}

// A sheet of paper with a folded corner.
void Sheet(Gc& gc, double x = 6, double y = 2.5, double w = 20, double h = 27) {
  // The outline skips the top right corner by f = 6 units, and the grey triangle drawn after fills
  // that corner to read as the fold.
  Stroke(gc, kOutline, 1);
  Vertical(gc, y, y + h, *wxWHITE, wxColour(232, 236, 240));
  double f = 6;
  gc.DrawPath(Poly(gc, {{x, y}, {x + w - f, y}, {x + w, y + f}, {x + w, y + h}, {x, y + h}}));
  Fill(gc, wxColour(210, 216, 224));
  gc.DrawPath(Poly(gc, {{x + w - f, y}, {x + w - f, y + f}, {x + w, y + f}}));
}

void TextLines(Gc& gc, double x, double y, double w, int n, double gap = 3.5) {
  Stroke(gc, wxColour(120, 132, 148), 1.2, wxJOIN_ROUND, wxCAP_BUTT);
  for (int i = 0; i < n; ++i)
    Line(gc, x, y + i * gap, x + w * (i % 3 == 2 ? 0.6 : 1.0), y + i * gap);
}

// A LAS log: a sheet with a depth grid and two curves.
void LogSheet(Gc& gc) {
  Sheet(gc, 5, 2.5, 21, 27);
  Stroke(gc, wxColour(200, 210, 222), 0.6);
  // Grid lines fall at y 9, 13, 17, 21 and 25, and the divider at 15.5 splits the sheet into two
  // tracks, each holding one 8-unit-wide curve.
  for (double y = 9; y < 29; y += 4) Line(gc, 7, y, 24, y);
  Line(gc, 15.5, 8, 15.5, 28);
  Stroke(gc, kCurveGreen, 1.3);
  gc.StrokePath(Curve(gc, 6.5, 8, 6, 28, 1.0));
  Stroke(gc, kCurveRed, 1.3);
  gc.StrokePath(Curve(gc, 16.5, 8, 6, 28, 4.0));
  // Header band with the file kind.
  NoStroke(gc);
  // Drawn last so it covers the tops of both curves, which start at y 6 inside the band's 3 to 8.
  Fill(gc, kBlue);
  gc.DrawRectangle(5.5, 3, 13.5, 5);
}

void Derrick(Gc& gc, const wxColour& steel) {
  // Ground and the rig floor.
  NoStroke(gc);
  Vertical(gc, 26, 30, wxColour(150, 118, 80), wxColour(110, 84, 56));
  gc.DrawRoundedRectangle(2, 27, 28, 3.5, 1);
  Fill(gc, steel);
  gc.DrawRectangle(5, 23.5, 22, 3);
  // Legs, girts and braces of the mast.
  Stroke(gc, steel, 2);
  Line(gc, 8, 24, 14, 4);
  Line(gc, 24, 24, 18, 4);
  // left and right give the x of each mast leg at height y: the legs run from x 8 and 24 at y 24
  // up to 14 and 18 at y 4, moving 6 units in 20; left(11) = 8 + 13 * 0.3 = 11.9.
  auto left = [](double y) { return 8 + (24 - y) * 6 / 20; };
  auto right = [](double y) { return 24 - (24 - y) * 6 / 20; };
  Stroke(gc, steel, 1.1);
  const double girts[] = {24, 17, 11};
  // Each pass between two consecutive heights draws an X brace and a horizontal girt at the upper
  // height, so girts appear at 17 and 11; the lowest height 24 lies on the rig floor.
  for (int i = 0; i < 2; ++i) {
    double y1 = girts[i], y2 = girts[i + 1];
    Line(gc, left(y1), y1, right(y2), y2);
    Line(gc, right(y1), y1, left(y2), y2);
    Line(gc, left(y2), y2, right(y2), y2);
  }
  Line(gc, left(6.5), 6.5, right(6.5), 6.5);
  // Crown block.
  NoStroke(gc);
  Fill(gc, kOrange);
  gc.DrawRoundedRectangle(12, 1.5, 8, 3.2, 0.8);
}

void SteelDerrick(Gc& gc) { Derrick(gc, wxColour(64, 78, 96)); }

// Horizon layers: strata under a marked top.
void ZoneLayers(Gc& gc) {
  // The clip keeps the wavy bands inside the frame; PopState lifts it before the frame and the
  // dashed top are drawn, so neither is clipped.
  gc.PushState();
  gc.Clip(3, 5, 26, 23);
  const wxColour bands[] = {wxColour(238, 205, 120), wxColour(120, 170, 110),
                            wxColour(196, 140, 92), wxColour(110, 150, 200)};
  const double tops[] = {4.5, 10.5, 16.5, 22.5, 30};
  NoStroke(gc);
  // Each band fills from its wavy top down to y 30 and the next band paints over it, so each
  // colour shows only between its own top and the next; the gradient covers just the band's first
  // 7 units.
  for (int i = 0; i < 4; ++i) {
    wxGraphicsPath band = gc.CreatePath();
    band.MoveToPoint(2.5, tops[i] + 1);
    band.AddCurveToPoint(10, tops[i] - 2, 20, tops[i] + 3.5, 29.5, tops[i]);
    band.AddLineToPoint(29.5, 30);
    band.AddLineToPoint(2.5, 30);
    band.CloseSubpath();
    Vertical(gc, tops[i], tops[i] + 7, Lighter(bands[i], 0.2), bands[i]);
    gc.FillPath(band);
  }
  gc.PopState();
  Stroke(gc, kOutline, 1);
  NoFill(gc);
  gc.DrawRoundedRectangle(2.5, 4.5, 27, 24, 2.5);
  // The zone top: a dashed marker across the layers.
  gc.SetPen(gc.CreatePen(
      wxGraphicsPenInfo(kRed).Width(1.6).Style(wxPENSTYLE_SHORT_DASH).Cap(wxCAP_BUTT)));
  // The dashed marker follows its own curve, crossing the bands rather than tracing any one band's
  // top.
  wxGraphicsPath top = gc.CreatePath();
  top.MoveToPoint(2.5, 17.5);
  top.AddCurveToPoint(10, 14.5, 20, 20, 29.5, 16.5);
  gc.StrokePath(top);
}

// A completion string: tubing with a packer, a valve and a perforated gun.
void ToolString(Gc& gc, double cx = 16) {
  const wxColour metal1(222, 228, 236), metal2(120, 132, 148);
  // Shades across the tube's width, light on the left and dark on the right, and draws with
  // whatever pen is current, so the coupling reuses the tubing's outline pen.
  auto tube = [&](double x, double y, double w, double h) {
    Diagonal(gc, x, 0, x + w, 0, metal1, metal2);
    gc.DrawRectangle(x, y, w, h);
  };
  Stroke(gc, Darker(metal2, 0.3), 0.8);
  tube(cx - 2.5, 1, 5, 29);
  // Coupling.
  tube(cx - 3.5, 5, 7, 2.5);
  // Packer elements.
  NoStroke(gc);
  // The packer is drawn without an outline; the pen is set again just after for the valve and the
  // gun.
  Vertical(gc, 9, 14, wxColour(60, 64, 70), wxColour(20, 22, 26));
  gc.DrawRoundedRectangle(cx - 7, 9.5, 14, 4.5, 1.2);
  Stroke(gc, Darker(metal2, 0.3), 0.8);
  // Valve.
  Diagonal(gc, cx - 4.5, 0, cx + 4.5, 0, Lighter(kBlue, 0.3), Darker(kBlue, 0.2));
  gc.DrawRoundedRectangle(cx - 4.5, 16, 9, 4.5, 1);
  // Perforating gun with shots.
  Diagonal(gc, cx - 3.5, 0, cx + 3.5, 0, Lighter(kOrange, 0.3), Darker(kOrange, 0.15));
  gc.DrawRoundedRectangle(cx - 3.5, 22, 7, 7.5, 1);
  Fill(gc, Darker(kOrange, 0.5));
  NoStroke(gc);
  // Three shot holes 2.2 units apart down the middle of the gun; NoStroke just before keeps them
  // as plain dots.
  for (int i = 0; i < 3; ++i) gc.DrawEllipse(cx - 1, 23 + i * 2.2, 2, 1.5);
}

// A plot template: tracks with headers and curves.
void TemplateGrid(Gc& gc) {
  Stroke(gc, kOutline, 1);
  Vertical(gc, 3, 29, *wxWHITE, wxColour(236, 240, 245));
  gc.DrawRoundedRectangle(3.5, 3.5, 25, 25, 1.5);
  NoStroke(gc);
  const wxColour heads[] = {kCurveGreen, kCurveRed, kCurveBlue};
  for (int i = 0; i < 3; ++i) {
    Fill(gc, heads[i]);
    // Track headers sit at x 5, 12.8 and 20.6, each 6.6 wide; the curves below use the same x and
    // width so each lies under its header, with seeds 1.5, 3.7 and 5.9.
    gc.DrawRectangle(5 + i * 7.8, 5, 6.6, 3);
  }
  Stroke(gc, wxColour(190, 200, 214), 0.6);
  for (double y = 12; y < 28; y += 4) Line(gc, 4, y, 28, y);
  Stroke(gc, kOutline, 0.9);
  Line(gc, 12.2, 4, 12.2, 28);
  Line(gc, 20, 4, 20, 28);
  Line(gc, 4, 9.5, 28, 9.5);
  for (int i = 0; i < 3; ++i) {
    Stroke(gc, heads[i], 1.2);
    gc.StrokePath(Curve(gc, 5 + i * 7.8, 6.6, 10.5, 27.5, 1.5 + i * 2.2));
  }
}

// A database: stacked disc cylinder.
void Database(Gc& gc, double x = 5, double y = 4, double w = 22, double h = 24) {
  const wxColour c(96, 120, 150);
  Stroke(gc, Darker(c, 0.4), 1);
  Diagonal(gc, x, 0, x + w, 0, Lighter(c, 0.35), Darker(c, 0.1));
  wxGraphicsPath body = gc.CreatePath();
  // e is the height of the elliptical top cap, 22 percent of the width; the body starts at the
  // cap's middle so the cap drawn last covers its top edge.
  double e = w * 0.22;
  body.MoveToPoint(x, y + e / 2);
  body.AddLineToPoint(x, y + h - e / 2);
  body.AddArc(x + w / 2, y + h - e / 2, w / 2, M_PI, 0, false);
  body.AddLineToPoint(x + w, y + e / 2);
  body.CloseSubpath();
  gc.DrawPath(body);
  for (int i = 1; i < 3; ++i) {
    // With the defaults (y 4, h 24, w 22) e is 4.84 and the two rings fall near y 12.8 and 19.2,
    // dividing the height below the cap's middle into thirds.
    double yy = y + e / 2 + i * (h - e) / 3;
    wxGraphicsPath ring = gc.CreatePath();
    ring.MoveToPoint(x, yy);
    ring.AddCurveToPoint(x, yy + e * 0.65, x + w, yy + e * 0.65, x + w, yy);
    NoFill(gc);
    gc.StrokePath(ring);
  }
  // NoFill from the ring loop is still in effect, so the cap sets its fill again before being
  // drawn over the body.
  Fill(gc, Lighter(c, 0.55));
  gc.DrawEllipse(x, y, w, e);
}

void Calculator(Gc& gc) {
  Stroke(gc, kInk, 1);
  Vertical(gc, 2, 30, wxColour(96, 108, 124), wxColour(58, 66, 78));
  gc.DrawRoundedRectangle(5.5, 2.5, 21, 27, 2.5);
  NoStroke(gc);
  Fill(gc, wxColour(200, 230, 205));
  gc.DrawRoundedRectangle(8, 5, 16, 7, 1);
  gc.SetFont(wxFont(wxFontInfo(4).Family(wxFONTFAMILY_SWISS).Bold().Italic()), kInk);
  double tw, th;
  gc.GetTextExtent("f(x)", &tw, &th);
  // Right-aligned to x 23 and centred on y 8.5, the middle of the display that spans 5 to 12.
  gc.DrawText("f(x)", 23 - tw, 8.5 - th / 2);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // A 3 by 3 key pad whose right column (c == 2) is orange.
      Fill(gc, (c == 2) ? kOrange : wxColour(226, 230, 236));
      gc.DrawRoundedRectangle(8 + c * 5.6, 14.5 + r * 4.8, 4.4, 3.6, 0.8);
    }
}

void Scissors(Gc& gc, double ox, double oy, double s) {
  // Has its own translate and scale, so s = 1 draws the 15-unit figure at its design size; the
  // blade lines are drawn before the handle rings.
  gc.PushState();
  gc.Translate(ox, oy);
  gc.Scale(s, s);
  Stroke(gc, wxColour(90, 96, 106), 1.6);
  Line(gc, 2, 2, 13, 11);
  Line(gc, 13, 2, 2, 11);
  Stroke(gc, kRed, 1.6);
  NoFill(gc);
  gc.DrawEllipse(-1, 9.5, 4.5, 4.5);
  gc.DrawEllipse(11.5, 9.5, 4.5, 4.5);
  gc.PopState();
}

void Disc(Gc& gc, const wxColour& c, double x = 2.5, double y = 2.5, double d = 27) {
  Stroke(gc, Darker(c, 0.4), 1);
  // The highlight sits 35 percent across and 30 percent down the disc, and the gradient reaches
  // 0.7 d so the darker tone shows only toward the lower right.
  gc.SetBrush(gc.CreateRadialGradientBrush(x + d * 0.35, y + d * 0.3, x + d / 2, y + d / 2, d * 0.7,
                                           Lighter(c, 0.35), Darker(c, 0.1)));
  gc.DrawEllipse(x, y, d, d);
}

void GlyphText(Gc& gc, const wxString& text, double cx, double cy, double points, const wxColour& c,
               bool bold = true) {
  wxFontInfo info(points);
  info.Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans");
  if (bold) info.Bold();
  gc.SetFont(wxFont(info), c);
  double w, h, d, e;
  gc.GetTextExtent(text, &w, &h, &d, &e);
  // Centres the text's extent box on (cx, cy); Text below instead puts the top left corner at (x,
  // y).
  gc.DrawText(text, cx - w / 2, cy - h / 2);
}

void Door(Gc& gc) {
  Stroke(gc, wxColour(90, 60, 30), 1);
  Vertical(gc, 3, 29, wxColour(170, 120, 70), wxColour(126, 84, 44));
  gc.DrawRectangle(5.5, 3.5, 14, 25);
  Fill(gc, wxColour(240, 210, 90));
  NoStroke(gc);
  gc.DrawEllipse(15.5, 15, 2.4, 2.4);
  // Arrow leaving through the door.
  Stroke(gc, *wxWHITE, 1.5);
  // The arrow starts on the door and its tip at x 30.5 passes the door's right edge at 19.5; the
  // white 1.5 outline separates it from the wood.
  Vertical(gc, 10, 24, Lighter(kGreen, 0.3), Darker(kGreen, 0.1));
  gc.DrawPath(Poly(
      gc, {{12, 13.5}, {21, 13.5}, {21, 8.5}, {30.5, 16.5}, {21, 24.5}, {21, 19.5}, {12, 19.5}}));
}

void SheetsOfText(Gc& gc) {
  // The back sheet is drawn first and the front sheet, offset down and left, covers most of it;
  // text lines and the orange heading go on the front one.
  Sheet(gc, 9.5, 2, 18, 23);
  Sheet(gc, 4.5, 6.5, 18, 23);
  TextLines(gc, 7.5, 14.5, 12, 4, 3.7);
  NoStroke(gc);
  Fill(gc, kOrange);
  gc.DrawRectangle(7.5, 9.5, 6, 2.5);
}

void MergeLogs(Gc& gc) {
  // Each small sheet is 11 by 13 and carries one curve with its own seed and colour.
  auto small = [&](double x, double y, double seed, const wxColour& c) {
    Stroke(gc, kOutline, 0.9);
    Vertical(gc, y, y + 13, *wxWHITE, wxColour(232, 236, 240));
    gc.DrawRectangle(x, y, 11, 13);
    Stroke(gc, c, 1.1);
    gc.StrokePath(Curve(gc, x + 1.5, 8, y + 1.5, y + 11.5, seed));
  };
  small(2.5, 2.5, 1.0, kCurveGreen);
  small(18.5, 2.5, 3.0, kCurveRed);
  Stroke(gc, kOutline, 1);
  Vertical(gc, 17, 30, *wxWHITE, wxColour(232, 236, 240));
  gc.DrawRectangle(8.5, 18.5, 15, 11);
  // The merged sheet repeats the seeds 1.0 and 3.0 of the two small sheets at cycles 0.8, so its
  // two curves resemble the sources side by side.
  Stroke(gc, kCurveGreen, 1.1);
  gc.StrokePath(Curve(gc, 9.5, 6, 19.5, 28.5, 1.0, 0.8));
  Stroke(gc, kCurveRed, 1.1);
  gc.StrokePath(Curve(gc, 16.5, 6, 19.5, 28.5, 3.0, 0.8));
  // Two short blue strokes lead from the small sheets toward the merged one.
  Stroke(gc, kBlue, 1.5);
  Line(gc, 8, 16, 11, 18);
  Line(gc, 24, 16, 21, 18);
}

// A template-editor track column.
void TrackColumn(Gc& gc) {
  Stroke(gc, kOutline, 1);
  Vertical(gc, 3, 29, *wxWHITE, wxColour(234, 238, 244));
  gc.DrawRectangle(7.5, 2.5, 15, 27);
  NoStroke(gc);
  Fill(gc, kBlue);
  gc.DrawRectangle(8, 3, 14, 4);
  Stroke(gc, wxColour(196, 206, 220), 0.7);
  // Grid lines at y 11, 15, 19, 23 and 27 sit below the blue header, with a centre divider at x
  // 15.
  for (double y = 11; y < 29; y += 4) Line(gc, 8, y, 22, y);
  Line(gc, 15, 7, 15, 29);
}

void CurveGlyph(Gc& gc) {
  Stroke(gc, kOutline, 1);
  Vertical(gc, 3, 29, *wxWHITE, wxColour(234, 238, 244));
  gc.DrawRectangle(7.5, 2.5, 15, 27);
  Stroke(gc, wxColour(196, 206, 220), 0.7);
  for (double y = 7; y < 29; y += 4) Line(gc, 8, y, 22, y);
  Stroke(gc, kCurveGreen, 1.8);
  gc.StrokePath(Curve(gc, 9, 12, 4, 28, 2.0));
}

void AreaGlyph(Gc& gc) {
  Stroke(gc, kOutline, 1);
  Vertical(gc, 3, 29, *wxWHITE, wxColour(234, 238, 244));
  gc.DrawRectangle(7.5, 2.5, 15, 27);
  // Fill between a curve and the left edge.
  wxGraphicsPath area = Curve(gc, 9, 12, 3, 29, 5.0);
  area.AddLineToPoint(8, 29);
  area.AddLineToPoint(8, 3);
  area.CloseSubpath();
  NoStroke(gc);
  // The fill is translucent (alpha 210), so the grid behind it shows faintly.
  Fill(gc, wxColour(250, 200, 60, 210));
  gc.FillPath(area);
  Stroke(gc, kOrange, 1.4);
  gc.StrokePath(Curve(gc, 9, 12, 3, 29, 5.0));
}

// sign > 0 draws a plus, sign < 0 a minus and 0 a small frame for the normal view; the handle is
// drawn first so the lens covers its inner end.
void Magnifier(Gc& gc, int sign) {
  Stroke(gc, wxColour(60, 66, 76), 4);
  Line(gc, 19, 19, 28, 28);
  Stroke(gc, wxColour(60, 66, 76), 2);
  gc.SetBrush(gc.CreateRadialGradientBrush(10, 9, 12, 12, 11, wxColour(255, 255, 255, 230),
                                           wxColour(180, 215, 245, 230)));
  gc.DrawEllipse(3, 3, 18, 18);
  Stroke(gc, kBlue, 2.4, wxJOIN_MITER, wxCAP_BUTT);
  if (sign != 0) Line(gc, 7.5, 12, 16.5, 12);
  if (sign > 0) Line(gc, 12, 7.5, 12, 16.5);
  if (sign == 0) {
    NoFill(gc);
    Stroke(gc, kBlue, 1.4);
    gc.DrawRectangle(7.5, 8.5, 9, 7);
  }
}

// Two arrows chasing each other round a circle.
void Refresh(Gc& gc) {
  auto arc = [&](double from, double to) {
    wxGraphicsPath path = gc.CreatePath();
    path.AddArc(16, 16, 10, from, to, true);
    return path;
  };
  // The head is a triangle whose base lies across the circle at the arc's end, 5 units either side
  // along the radius, with its tip 6.5 units along the tangent (-ny, nx).
  auto head = [&](double angle) {
    const double x = 16 + 10 * std::cos(angle), y = 16 + 10 * std::sin(angle);
    const double nx = std::cos(angle), ny = std::sin(angle);
    return Poly(gc,
                {{x + nx * 5, y + ny * 5}, {x - nx * 5, y - ny * 5}, {x - ny * 6.5, y + nx * 6.5}});
  };
  // Two arcs on opposite sides of the circle, each 0.75 pi long, from 1.05 pi to 1.8 pi and from
  // 0.05 pi to 0.8 pi; each head goes at the second angle.
  const double ends[][2] = {{M_PI * 1.05, M_PI * 1.8}, {M_PI * 0.05, M_PI * 0.8}};
  // Pass 0 draws everything in white and wider (6 units with round caps, heads outlined 2.5) as a
  // halo; pass 1 draws green over it at 3.2 with unstroked heads. The green must come second or
  // the halo would cover it.
  for (int pass = 0; pass < 2; ++pass) {
    const wxColour colour = pass ? kGreen : *wxWHITE;
    Stroke(gc, colour, pass ? 3.2 : 6, wxJOIN_ROUND, pass ? wxCAP_BUTT : wxCAP_ROUND);
    NoFill(gc);
    for (const auto& e : ends) gc.StrokePath(arc(e[0], e[1]));
    Fill(gc, colour);
    if (!pass) Stroke(gc, colour, 2.5);
    if (pass) NoStroke(gc);
    for (const auto& e : ends) gc.DrawPath(head(e[1]));
  }
}

void PictureFrame(Gc& gc) {
  Stroke(gc, kOutline, 1);
  Fill(gc, *wxWHITE);
  gc.DrawRoundedRectangle(2.5, 5.5, 23, 19, 1.5);
  NoStroke(gc);
  Vertical(gc, 6, 24, wxColour(170, 210, 245), wxColour(230, 244, 255));
  gc.DrawRectangle(4.5, 7.5, 19, 15);
  Stroke(gc, kCurveRed, 1.3);
  // An open polyline, so only the trace is stroked; the frame's sky gradient stays visible below
  // it.
  gc.StrokePath(Poly(gc, {{5, 19}, {9, 13}, {13, 17}, {17, 10}, {22, 15}}, false));
}

// The program's emblem: log curves on a dark tile.
void Emblem(Gc& gc, double size) {
  // The tile's corner radius is 20 percent of the size, and the tile is inset by 3 percent on each
  // side.
  double r = size * 0.2;
  NoStroke(gc);
  Diagonal(gc, 0, 0, size, size, Lighter(kTeal, 0.15), kNavy);
  gc.DrawRoundedRectangle(size * 0.03, size * 0.03, size * 0.94, size * 0.94, r);
  const double top = size * 0.16, bottom = size * 0.84;
  // Faint grid lines are drawn only when size is at least 24, so the 16-pixel emblem has none.
  if (size >= 24) {
    Stroke(gc, wxColour(255, 255, 255, 40), std::max(0.6, size / 48));
    for (int i = 1; i < 4; ++i) Line(gc, size * 0.1, size * i / 4.0, size * 0.9, size * i / 4.0);
  }
  // Stroke width grows with the size, with 1.4 as a minimum: 16 gives 1.4, 32 gives 2 and 48 gives
  // 3; smaller sizes also get fewer swings.
  double w = std::max(1.4, size / 16);
  const double cycles = size >= 24 ? 0.9 : 0.6;
  // smoothCurves switches Wiggle to its two-term form for these three curves and is reset right
  // after, so no other picture picks it up; every Curve call between these two lines is smooth.
  smoothCurves = true;
  Stroke(gc, wxColour(110, 224, 122), w);
  gc.StrokePath(Curve(gc, size * 0.12, size * 0.3, top, bottom, 1.3, cycles));
  Stroke(gc, wxColour(255, 150, 90), w);
  gc.StrokePath(Curve(gc, size * 0.38, size * 0.24, top, bottom, 3.7, cycles));
  Stroke(gc, wxColour(100, 205, 255), w);
  gc.StrokePath(Curve(gc, size * 0.6, size * 0.28, top, bottom, 5.9, cycles));
  smoothCurves = false;
}

// ---- Ribbon pictures: 64 by 32, glyph centred. ----

void Ribbon(const wxString& name, const Draw& glyph, const Draw& badge = Draw()) {
  // At(16, 0, 32) only shifts the 32-unit glyph to the middle of the 64-wide picture. The badge is
  // drawn inside the same shift, so badge coordinates are glyph-box coordinates; an empty Draw
  // means no badge.
  Save(Render(64, 32,
              [&](Gc& gc) {
                At(gc, 16, 0, 32, [&](Gc& g) {
                  glyph(g);
                  if (badge) badge(g);
                });
              }),
       name);
}

void Glyph32(const wxString& name, const Draw& glyph, const Draw& badge = Draw()) {
  // No shift or scale: the glyph fills the 32 by 32 picture unit for unit.
  Save(Render(32, 32,
              [&](Gc& gc) {
                glyph(gc);
                if (badge) badge(gc);
              }),
       name);
}

void DrawRibbon() {
  Ribbon("project_open", OpenFolder);
  Ribbon("project_save", [](Gc& gc) { Disk(gc); });
  Ribbon("project_saveas", [](Gc& gc) {
    // The disk is shrunk to 30 units and moved up and left, and the pencil drawn over it is moved
    // down 2.
    At(gc, -2, -1, 30, [](Gc& g) { Disk(g); });
    Pencil(gc, 0, 2);
  });
  Ribbon(
      "project_close", [](Gc& gc) { Folder(gc); }, BadgeStop);
  Ribbon("project_diagnostic", SheetsOfText);
  Ribbon("project_exit", Door);

  Ribbon("well_new", SteelDerrick, BadgePlus);
  Ribbon("well_import", SteelDerrick, BadgeImport);
  Ribbon("well_export", SteelDerrick, BadgeExport);

  Ribbon("log_import", LogSheet, BadgeImport);
  Ribbon("log_export", LogSheet, BadgeExport);
  Ribbon("log_delete", LogSheet, BadgeCross);
  // The scissors start at (15, 18) at design size and reach to about x 31, over the sheet's lower
  // right.
  Ribbon("log_partial", LogSheet, [](Gc& gc) { Scissors(gc, 15, 18, 1.0); });
  Ribbon("log_calculator", Calculator);
  Ribbon("log_combine", MergeLogs);

  Ribbon("zone_new", ZoneLayers, BadgePlus);
  Ribbon("zone_import", ZoneLayers, BadgeImport);
  Ribbon("zone_export", ZoneLayers, BadgeExport);
  Ribbon("zone_delete", ZoneLayers, BadgeCross);

  // cx = 12 moves the tool string left of its default 16, clearing the badge area around x 25.
  Ribbon(
      "comp_new", [](Gc& gc) { ToolString(gc, 12); }, BadgePlus);
  Ribbon(
      "comp_import", [](Gc& gc) { ToolString(gc, 12); }, BadgeImport);
  Ribbon(
      "comp_export", [](Gc& gc) { ToolString(gc, 12); }, BadgeExport);
  Ribbon("comp_tooldb", [](Gc& gc) {
    // The database sits on the left; the tool string at cx 13, shifted by 12, has its axis at x 25
    // over the database's right side.
    Database(gc, 2, 6, 19, 22);
    At(gc, 12, 0, 32, [](Gc& g) { ToolString(g, 13); });
  });

  Ribbon("template_new", TemplateGrid, BadgePlus);
  Ribbon("template_import", TemplateGrid, BadgeImport);
  Ribbon("template_export", TemplateGrid, BadgeExport);
  Ribbon("template_delete", TemplateGrid, BadgeCross);

  Ribbon("help_howto", [](Gc& gc) {
    Disc(gc, kBlue);
    // The mark is centred on the disc's centre (16, 16) by GlyphText.
    GlyphText(gc, "?", 16, 16, 14, *wxWHITE);
  });
  Ribbon("help_about", [](Gc& gc) {
    Disc(gc, kBlue);
    GlyphText(gc, "!", 16, 16, 14, *wxWHITE);
  });

  // The placeholders of the ribbon's pages and collapsed panels.
  Save(Render(16, 16, [](Gc& gc) { Star(gc, 8, 8, 7, 4.5, 8, kBlue); }), "ribbon_page");
  // Both 16-pixel placeholders are drawn directly, without At, since they are designed at their
  // pixel size.
  Save(Render(16, 16,
              [](Gc& gc) {
                Stroke(gc, kRed, 2.5);
                NoFill(gc);
                gc.DrawEllipse(3, 3, 10, 10);
              }),
       "ribbon_panel");
}

// ---- Notebook pictures: 36 by 32. ----

void Page(const wxString& name, const Draw& glyph) {
  // Scales the glyph by 30/32 = 0.9375 and places it at (3, 1), leaving 3 units left and right and
  // 1 above and below in the 36 by 32 picture.
  Save(Render(36, 32, [&](Gc& gc) { At(gc, 3, 1, 30, glyph); }), name);
}

void Spreadsheet(Gc& gc) {
  Stroke(gc, kOutline, 1);
  Fill(gc, *wxWHITE);
  gc.DrawRectangle(2.5, 4.5, 27, 23);
  NoStroke(gc);
  Fill(gc, wxColour(210, 224, 240));
  // The header row and the header column share one light blue fill; the grid lines drawn after
  // cross them.
  gc.DrawRectangle(3, 5, 26, 4.5);
  gc.DrawRectangle(3, 5, 6, 22);
  Stroke(gc, wxColour(150, 165, 185), 0.7);
  for (double y = 9.5; y < 27; y += 4.4) Line(gc, 3, y, 29, y);
  for (double x = 9; x < 29; x += 6.7) Line(gc, x, 5, x, 27);
  NoStroke(gc);
  // A translucent green cell marks a selection inside the grid.
  Fill(gc, Alpha(kGreen, 150));
  gc.DrawRectangle(15.9, 14, 6.5, 4.2);
}

void LinkedBoxes(Gc& gc) {
  // The connectors are drawn first so the boxes drawn afterwards cover their ends.
  Stroke(gc, kOutline, 1.4);
  Line(gc, 9, 9, 23, 16);
  Line(gc, 23, 16, 9, 24);
  const wxColour c[] = {wxColour(238, 205, 120), wxColour(120, 170, 110), wxColour(196, 140, 92)};
  const double pos[][2] = {{3, 4}, {17, 11}, {3, 19}};
  for (int i = 0; i < 3; ++i) {
    Stroke(gc, Darker(c[i], 0.45), 1);
    Vertical(gc, pos[i][1], pos[i][1] + 9, Lighter(c[i], 0.3), c[i]);
    gc.DrawRoundedRectangle(pos[i][0] + 0.5, pos[i][1] + 0.5, 12, 9, 1.5);
  }
}

void CompSheet(Gc& gc) {
  Sheet(gc, 4, 3, 24, 26);
  // The tool string is drawn at 22/32 scale with its axis at -1 + 16 * 0.6875 = 10, leaving the
  // right half of the sheet to the red trace.
  At(gc, -1, 5, 22, [](Gc& g) { ToolString(g, 16); });
  Stroke(gc, kCurveRed, 1.4);
  gc.StrokePath(Poly(gc, {{15, 24}, {18, 18}, {21, 21}, {25, 11}}, false));
}

void MapCompass(Gc& gc) {
  Stroke(gc, Darker(wxColour(200, 220, 170), 0.4), 1);
  Fill(gc, wxColour(224, 236, 200));
  gc.DrawPath(Poly(
      gc,
      {{2.5, 6}, {11, 3.5}, {20, 6}, {29.5, 3.5}, {29.5, 26}, {20, 28.5}, {11, 26}, {2.5, 28.5}}));
  Stroke(gc, Alpha(kOutline, 120), 0.7);
  Line(gc, 11, 3.5, 11, 26);
  Line(gc, 20, 6, 20, 28.5);
  Stroke(gc, wxColour(110, 150, 200), 1.2);
  gc.StrokePath(Poly(gc, {{4, 20}, {9, 17}, {14, 21}, {19, 15}}, false));
  // Compass rose.
  Fill(gc, *wxWHITE);
  Stroke(gc, kOutline, 0.9);
  gc.DrawEllipse(15.5, 9.5, 13, 13);
  NoStroke(gc);
  Fill(gc, kRed);
  // The red north half and the dark south half meet on the line y 16 through the rose's centre.
  gc.FillPath(Poly(gc, {{22, 10.5}, {23.7, 16}, {20.3, 16}}));
  Fill(gc, kInk);
  gc.FillPath(Poly(gc, {{22, 21.5}, {23.7, 16}, {20.3, 16}}));
}

void CurvesOnGrid(Gc& gc) {
  Stroke(gc, kOutline, 1);
  Fill(gc, *wxWHITE);
  gc.DrawRectangle(2.5, 2.5, 27, 27);
  Stroke(gc, wxColour(200, 210, 225), 0.7);
  for (double y = 7; y < 29; y += 4.5) Line(gc, 3, y, 29, y);
  Line(gc, 11.5, 3, 11.5, 29);
  Line(gc, 20.5, 3, 20.5, 29);
  Stroke(gc, kCurveGreen, 1.3);
  gc.StrokePath(Curve(gc, 3.5, 7, 3.5, 28.5, 1.2));
  Stroke(gc, kCurveRed, 1.3);
  gc.StrokePath(Curve(gc, 12.5, 7, 3.5, 28.5, 3.4));
  Stroke(gc, kCurveBlue, 1.3);
  gc.StrokePath(Curve(gc, 21.5, 7, 3.5, 28.5, 6.1));
}

void CrossSectionGlyph(Gc& gc) {
  Stroke(gc, kOutline, 1);
  Fill(gc, *wxWHITE);
  for (double x : {2.5, 13.0, 23.5}) gc.DrawRectangle(x, 3.5, 6, 25);
  const wxColour c[] = {kRed, kGreen, kBlue, kOrange};
  // Each of the four marker lines has one depth per column (y1, y2, y3); it runs flat across each
  // column and slants between columns, linking the same marker across the three.
  const double y1[] = {7, 12, 18, 24}, y2[] = {9, 15, 19, 26}, y3[] = {6, 13, 20, 23};
  for (int i = 0; i < 4; ++i) {
    Stroke(gc, c[i], 1.4);
    gc.StrokePath(
        Poly(gc, {{3, y1[i]}, {8.5, y1[i]}, {13, y2[i]}, {19, y2[i]}, {23.5, y3[i]}, {29.5, y3[i]}},
             false));
  }
}

void DrawNotebook() {
  Page("page_logeditor", Spreadsheet);
  Page("page_zoneeditor", LinkedBoxes);
  Page("page_compeditor", CompSheet);
  Page("page_templateeditor", MapCompass);
  Page("page_logplot", CurvesOnGrid);
  Page("page_crosssection", CrossSectionGlyph);
}

// ---- Tree pictures: 16 by 16, drawn for their size. ----

void Small(const wxString& name, const Draw& draw) { Save(Render(16, 16, draw), name); }

// A derrick drawn on the pixel grid, for 16-pixel pictures.
void SmallDerrick(Gc& gc, double x, double y, double scale, const wxColour& steel) {
  // Has its own transform so tree_well can draw it at scale 1 and tree_wells at half size inside
  // the folder.
  gc.PushState();
  gc.Translate(x, y);
  gc.Scale(scale, scale);
  Stroke(gc, steel, 1.3);
  Line(gc, 3.5, 14, 7, 2.5);
  Line(gc, 12.5, 14, 9, 2.5);
  Stroke(gc, steel, 0.9);
  Line(gc, 4.7, 10, 11.3, 10);
  Line(gc, 5.8, 6.3, 10.2, 6.3);
  Line(gc, 4.7, 10, 10.2, 6.3);
  Line(gc, 11.3, 10, 5.8, 6.3);
  Line(gc, 3.5, 14, 11.3, 10);
  Line(gc, 12.5, 14, 4.7, 10);
  NoStroke(gc);
  Fill(gc, kOrange);
  gc.DrawRectangle(5.5, 1, 5, 2);
  Fill(gc, wxColour(130, 98, 64));
  gc.DrawRectangle(1, 14, 14, 1.8);
  gc.PopState();
}

void SmallFolder(Gc& gc, const wxColour& c) {
  NoStroke(gc);
  Fill(gc, Darker(c, 0.15));
  // The tab is drawn first in a darker tone, then the outlined body over its lower edge.
  gc.DrawPath(Poly(gc, {{1, 3.5}, {2, 2.5}, {6, 2.5}, {7, 4}, {14.5, 4}, {14.5, 7}, {1, 7}}));
  Stroke(gc, Darker(c, 0.45), 1);
  Vertical(gc, 5, 14, Lighter(c, 0.25), c);
  gc.DrawRectangle(1.5, 5.5, 13, 8);
}

void DrawTree() {
  Small("tree_root", [](Gc& gc) {
    const wxColour c[] = {kRed, kGreen, kBlue, kOrange};
    for (int i = 0; i < 4; ++i) {
      Stroke(gc, Darker(c[i], 0.4), 1);
      Vertical(gc, 0, 16, Lighter(c[i], 0.3), c[i]);
      // Lays the four blocks out as 2 by 2: i % 2 picks the column and i / 2 the row, 7 pixels
      // apart.
      gc.DrawRoundedRectangle(1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6, 1);
    }
  });
  Small("tree_wells", [](Gc& gc) {
    SmallFolder(gc, kYellow);
    // The clip holds the half-size derrick to columns 1 to 15 and rows 0 to 13; ResetClip keeps it
    // from reaching later shapes.
    gc.Clip(1, 0, 14, 13);
    SmallDerrick(gc, 4.2, 4.5, 0.5, wxColour(70, 60, 40));
    gc.ResetClip();
  });
  Small("tree_welltops", [](Gc& gc) {
    SmallFolder(gc, kYellow);
    NoStroke(gc);
    Fill(gc, wxColour(120, 170, 110));
    gc.DrawRectangle(4, 8, 8, 2);
    Fill(gc, wxColour(196, 140, 92));
    gc.DrawRectangle(4, 10, 8, 2);
    Stroke(gc, kRed, 1.2, wxJOIN_MITER, wxCAP_BUTT);
    Line(gc, 3, 8, 13, 8);
  });
  Small("tree_templates", [](Gc& gc) {
    SmallFolder(gc, kYellow);
    NoStroke(gc);
    const wxColour c[] = {kCurveGreen, kCurveRed, kCurveBlue};
    for (int i = 0; i < 3; ++i) {
      Fill(gc, c[i]);
      gc.DrawRectangle(4 + i * 3, 8, 2, 4);
    }
  });
  Small("tree_well", [](Gc& gc) { SmallDerrick(gc, 0, 0, 1, wxColour(56, 70, 90)); });
  Small("tree_logfolder", [](Gc& gc) {
    SmallFolder(gc, kYellow);
    Stroke(gc, kCurveRed, 1.1);
    gc.StrokePath(Poly(gc, {{4, 10}, {6, 8}, {8, 11}, {10, 8}, {12, 10}}, false));
  });
  Small("tree_compfolder", [](Gc& gc) {
    SmallFolder(gc, kYellow);
    NoStroke(gc);
    Fill(gc, wxColour(110, 122, 138));
    gc.DrawRectangle(7, 6.5, 2, 6.5);
    Fill(gc, wxColour(30, 30, 34));
    gc.DrawRectangle(5, 8.5, 6, 1.8);
    Fill(gc, kOrange);
    gc.DrawRectangle(6.2, 11, 3.6, 2);
  });
  Small("tree_log", [](Gc& gc) {
    Stroke(gc, kOutline, 1);
    Fill(gc, *wxWHITE);
    // The outline cuts the top right corner diagonally from (10, 0.5) to (13.5, 4).
    gc.DrawPath(Poly(gc, {{2.5, 0.5}, {10, 0.5}, {13.5, 4}, {13.5, 15.5}, {2.5, 15.5}}));
    NoStroke(gc);
    Fill(gc, kBlue);
    gc.DrawRectangle(3, 1, 6.5, 2.5);
    Stroke(gc, kCurveGreen, 1.3);
    gc.StrokePath(Poly(gc, {{5, 5}, {6.5, 7}, {4.5, 9}, {6.5, 11}, {5, 13}, {6, 14.5}}, false));
    Stroke(gc, kCurveRed, 1.3);
    gc.StrokePath(
        Poly(gc, {{10, 5}, {11.5, 6.5}, {9, 8.5}, {11.5, 10.5}, {9.5, 12.5}, {11, 14.5}}, false));
  });
  Small("tree_zone", [](Gc& gc) {
    NoStroke(gc);
    Fill(gc, wxColour(238, 205, 120));
    gc.DrawRoundedRectangle(1, 2, 14, 5, 1);
    Fill(gc, wxColour(120, 170, 110));
    gc.DrawRoundedRectangle(1, 9, 14, 5, 1);
    Stroke(gc, kRed, 1.6, wxJOIN_MITER, wxCAP_BUTT);
    Line(gc, 0.5, 8, 15.5, 8);
  });
  Small("tree_template", [](Gc& gc) {
    Stroke(gc, kOutline, 1);
    Fill(gc, *wxWHITE);
    gc.DrawRectangle(0.5, 1.5, 15, 13);
    NoStroke(gc);
    const wxColour c[] = {kCurveGreen, kCurveRed, kCurveBlue};
    const double xs[] = {3, 8, 13};
    for (int i = 0; i < 3; ++i) {
      Fill(gc, c[i]);
      gc.DrawRectangle(1 + i * 5, 2, 4.5, 2.5);
      Stroke(gc, c[i], 1.2);
      const double x = xs[i];
      gc.StrokePath(Poly(gc, {{x - 0.5, 6}, {x + 1, 8}, {x - 1, 10}, {x + 1, 12}, {x, 14}}, false));
      // Switching the pen off again keeps the next header block from being outlined with this
      // curve's pen.
      NoStroke(gc);
    }
    Stroke(gc, kOutline, 0.8);
    Line(gc, 5.5, 2, 5.5, 14);
    Line(gc, 10.5, 2, 10.5, 14);
  });
  // The log editor's and the template editor's own tree pictures.
  Small("logtree", [](Gc& gc) {
    NoStroke(gc);
    Fill(gc, kBlue);
    gc.DrawRoundedRectangle(1, 1, 14, 14, 2);
    Stroke(gc, *wxWHITE, 1.3);
    gc.StrokePath(Curve(gc, 3, 10, 3, 13, 2.0, 0.6));
  });
  Small("templtree", [](Gc& gc) {
    // Draws a small isometric cube: the top face lighter, the left face in the base colour and the
    // right face darker.
    auto cube = [&](double x, double y, const wxColour& c) {
      Stroke(gc, Darker(c, 0.45), 0.8);
      Fill(gc, Lighter(c, 0.3));
      gc.DrawPath(Poly(gc, {{x, y + 2}, {x + 3, y}, {x + 6, y + 2}, {x + 3, y + 4}}));
      Fill(gc, c);
      gc.DrawPath(Poly(gc, {{x, y + 2}, {x + 3, y + 4}, {x + 3, y + 8}, {x, y + 6}}));
      Fill(gc, Darker(c, 0.2));
      gc.DrawPath(Poly(gc, {{x + 6, y + 2}, {x + 3, y + 4}, {x + 3, y + 8}, {x + 6, y + 6}}));
    };
    cube(5, 0.5, kBlue);
    cube(1, 7, kYellow);
    cube(9, 7, kGreen);
  });
}

// ---- Template editor buttons (32 by 32) and the plot buttons. ----

void DrawButtons() {
  Glyph32("templ1", TrackColumn, BadgePlus);
  Glyph32("templ2", CurveGlyph, BadgePlus);
  Glyph32("templ3", AreaGlyph, BadgePlus);
  Glyph32("templ4", TrackColumn, BadgeMinus);
  Glyph32("templ5", CurveGlyph, BadgeMinus);
  Glyph32("templ6", AreaGlyph, BadgeMinus);
  Glyph32("templ7", [](Gc& gc) { Disk(gc); });

  Glyph32("plot_update", [](Gc& gc) {
    Stroke(gc, kCurveRed, 1.6);
    // The trace is drawn first so the refresh arrows lie over it.
    gc.StrokePath(Curve(gc, 11, 10, 9, 23, 2.0, 0.5));
    Refresh(gc);
  });
  Glyph32("plot_zoomin", [](Gc& gc) { Magnifier(gc, 1); });
  Glyph32("plot_zoomout", [](Gc& gc) { Magnifier(gc, -1); });
  Glyph32("plot_normal", [](Gc& gc) { Magnifier(gc, 0); });
  Glyph32("plot_export", PictureFrame, BadgeExport);

  auto tool = [](Gc& gc) { ToolString(gc, 12); };
  // These three are 64 by 32 and go through Ribbon, so their badges use the same glyph box as the
  // ribbon pictures.
  Ribbon("comp_addtool", tool, BadgePlus);
  // A five-pointed star (outer radius 7.5, inner 3.5) at (25, 24) serves as the edit badge.
  Ribbon("comp_edittool", tool, [](Gc& gc) { Star(gc, 25, 24, 7.5, 3.5, 5, kOrange); });
  Ribbon("comp_deletetool", tool, BadgeCross);
}

// ---- Application icon. ----

void DrawIcon() {
  for (int size : {16, 32, 48}) {
    wxImage icon = Render(size, size, [size](Gc& gc) { Emblem(gc, size); });
    // The 32-pixel emblem is saved under the bare name and the others as "aaaa-16" and "aaaa-48",
    // the "<name>-<pixels>" form LoadResourceIconBundle collects; each size is rendered at its own
    // size rather than scaled from another.
    Save(icon, size == 32 ? wxString("aaaa") : wxString::Format("aaaa-%d", size));
  }
}

// ---- Splash and about pictures. ----

void Text(Gc& gc, const wxString& text, double x, double y, double points, const wxColour& c,
          wxFontWeight weight = wxFONTWEIGHT_NORMAL, bool italic = false) {
  wxFontInfo info(points);
  info.Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans").Weight(weight);
  if (italic) info.Italic();
  gc.SetFont(wxFont(info), c);
  gc.DrawText(text, x, y);
}

// A log plot in three tracks, drawn light on a dark background.
void LogPanel(Gc& gc, double x, double y, double w, double h, int alpha, bool depthLabels) {
  // Each of the three tracks is w / 3 wide; the quarter lines inside each track and the 12 depth
  // rows are at a quarter of alpha, borders at half.
  const double track = w / 3;
  Stroke(gc, wxColour(255, 255, 255, alpha / 4), 1);
  // The 0.1 tolerance keeps the last row line at y + h even when adding h / 12 twelve times lands
  // just past it.
  for (double yy = y; yy <= y + h + 0.1; yy += h / 12) Line(gc, x, yy, x + w, yy);
  for (int i = 0; i < 3; ++i)
    for (int k = 1; k < 4; ++k)
      Line(gc, x + i * track + k * track / 4, y, x + i * track + k * track / 4, y + h);
  Stroke(gc, wxColour(255, 255, 255, alpha / 2), 1.2);
  for (int i = 0; i <= 3; ++i) Line(gc, x + i * track, y, x + i * track, y + h);
  Line(gc, x, y, x + w, y);
  Line(gc, x, y + h, x + w, y + h);
  const wxColour colours[] = {wxColour(110, 224, 122, alpha), wxColour(255, 150, 90, alpha),
                              wxColour(100, 205, 255, alpha)};
  // Gamma ray with a shaded sand fill.
  wxGraphicsPath fill = Curve(gc, x + 4, track - 8, y + 2, y + h - 2, 1.3, 2.2);
  fill.AddLineToPoint(x + 1, y + h - 2);
  fill.AddLineToPoint(x + 1, y + 2);
  fill.CloseSubpath();
  NoStroke(gc);
  Fill(gc, wxColour(240, 200, 90, alpha / 4));
  gc.FillPath(fill);
  for (int i = 0; i < 3; ++i) {
    Stroke(gc, colours[i], 2);
    gc.StrokePath(Curve(gc, x + i * track + 4, track - 8, y + 2, y + h - 2, 1.3 + i * 2.4, 2.2));
  }
  if (depthLabels) {
    for (int k = 1; k < 6; ++k) {
      double yy = y + h * k / 6;
      // Five labels, 1100 to 1500, at sixths of the panel height, placed 36 units left of the
      // panel and 7 up so the text sits on the row line.
      Text(gc, wxString::Format("%d", 1000 + k * 100), x - 36, yy - 7, 8,
           wxColour(255, 255, 255, alpha / 2));
    }
  }
}

// Subsurface layers along the bottom of a picture.
void Strata(Gc& gc, double x, double y, double w, double h, int alpha) {
  const wxColour bands[] = {wxColour(214, 176, 96, alpha), wxColour(120, 150, 96, alpha),
                            wxColour(160, 110, 76, alpha), wxColour(70, 110, 150, alpha)};
  NoStroke(gc);
  for (int i = 0; i < 4; ++i) {
    // Band i starts at y + i * h / 4; its curve's control points shift with i so the bands do not
    // run parallel, and each fills to the bottom, so later bands paint over earlier ones.
    double top = y + i * h / 4;
    wxGraphicsPath band = gc.CreatePath();
    band.MoveToPoint(x, top + 6);
    band.AddCurveToPoint(x + w * 0.3, top - 8 + i * 2, x + w * 0.65, top + 14 - i * 3, x + w,
                         top + 2);
    band.AddLineToPoint(x + w, y + h);
    band.AddLineToPoint(x, y + h);
    band.CloseSubpath();
    Fill(gc, bands[i]);
    gc.FillPath(band);
  }
}

void DrawSplash() {
  const int w = 621, h = 344;
  // Pure white is the shaped window's transparent colour: only the corners
  // outside the rounded tile are white; every light colour inside is off-white.
  const wxColour textWhite(244, 248, 251);
  wxImage splash = Render(
      w, h,
      [&](Gc& gc) {
        wxGraphicsPath tile = gc.CreatePath();
        tile.AddRoundedRectangle(0.5, 0.5, w - 1, h - 1, 18);
        NoStroke(gc);
        Diagonal(gc, 0, 0, w, h, wxColour(12, 36, 66), wxColour(14, 92, 108));
        gc.FillPath(tile);
        gc.PushState();
        // The rectangular clip, 1 pixel inside the picture's border, bounds the glow, log panel
        // and strata; PopState lifts it before the outline is restroked.
        gc.Clip(wxRegion(1, 1, w - 2, h - 2));
        // The glow fades from translucent to fully transparent over a radius of 330 around (470,
        // 110), behind the log panel.
        gc.SetBrush(gc.CreateRadialGradientBrush(
            470, 110, 470, 110, 330, wxColour(60, 150, 170, 70), wxColour(60, 150, 170, 0)));
        gc.FillPath(tile);
        LogPanel(gc, 430, 30, 164, 232, 230, true);
        Strata(gc, 0, 276, w, 68, 200);
        gc.PopState();
        // Keep the rounded outline clean over the strata.
        Stroke(gc, wxColour(12, 36, 66), 1);
        NoFill(gc);
        gc.StrokePath(tile);
        // The derrick is scaled by 94/32, about 2.94, with its box's top left at (330, 186).
        At(gc, 330, 186, 94, [](Gc& g) { Derrick(g, wxColour(168, 192, 206)); });
        Text(gc, "Stravik++", 36, 50, 40, textWhite, wxFONTWEIGHT_BOLD);
        NoStroke(gc);
        Fill(gc, wxColour(242, 157, 56));
        gc.DrawRoundedRectangle(40, 120, 110, 4, 2);
        Text(gc, "Well-log data management", 38, 138, 16, wxColour(196, 222, 234));
        Text(gc, L"LAS logs  \u00b7  log plots  \u00b7  cross sections", 40, 176, 11,
             wxColour(150, 190, 206));
        Text(gc, L"zones  \u00b7  completions  \u00b7  templates", 40, 198, 11,
             wxColour(150, 190, 206));
      },
      *wxWHITE);
  // An interior pure-white pixel would be a hole in the shaped window.
  int holes = 0;
  // The scan skips a 20-pixel margin, where the white corners outside the rounded tile belong; a
  // hit is only reported, and the picture is saved anyway.
  for (int y = 20; y < h - 20; ++y)
    for (int x = 20; x < w - 20; ++x)
      if (splash.GetRed(x, y) == 255 && splash.GetGreen(x, y) == 255 && splash.GetBlue(x, y) == 255)
        ++holes;
  if (holes) wxPrintf("splash: %d pure white pixels inside\n", holes);
  Save(splash, "splash");
}

void DrawAbout() {
  const int w = 680, h = 457;
  wxImage about = Render(
      w, h,
      [&](Gc& gc) {
        // The dark header band is 176 pixels high; the lower part gets a light vertical gradient.
        const double band = 176;
        NoStroke(gc);
        Vertical(gc, band, h, wxColour(250, 251, 253), wxColour(232, 238, 244));
        gc.DrawRectangle(0, band, w, h - band);
        Diagonal(gc, 0, 0, w, band, wxColour(12, 36, 66), wxColour(14, 92, 108));
        gc.DrawRectangle(0, 0, w, band);
        gc.PushState();
        // The clip keeps the header's log panel and strata from reaching the light lower part.
        gc.Clip(wxRegion(0, 0, w, int(band)));
        LogPanel(gc, 556, 18, 104, 136, 170, false);
        Strata(gc, 0, band - 22, w, 22, 220);
        gc.PopState();
        // The emblem is drawn at its 32-unit design and scaled by 72/32 = 2.25.
        At(gc, 34, 34, 72, [](Gc& g) { Emblem(g, 32); });
        Text(gc, "Stravik++", 124, 34, 32, wxColour(244, 248, 251), wxFONTWEIGHT_BOLD);
        Text(gc, "Well-log data management, plotting and correlation", 126, 96, 12,
             wxColour(196, 222, 234));

        const wxColour ink(36, 48, 62), soft(96, 108, 124);
        Text(gc, "What you can do", 40, band + 24, 13, ink, wxFONTWEIGHT_BOLD);
        const char* lines[] = {
            "Keep the wells of a field in one project file, with their LAS 2.0 logs,",
            "zones (well tops) and completion packages.",
            "Plot a well's logs through a template, with its completion diagram",
            "and well-top marks, and export the plot as a PNG picture.",
            "Build cross sections of several wells with correlation lines and flattening.",
            "Inspect logs in a table with statistics, compute curves from formulas,",
            "cut partial logs and merge LAS files.",
        };
        // true marks the first line of an item, which gets a dot; false marks a continuation line.
        // It must stay in step with lines, and both must match the loop's count of 7.
        const bool bullet[] = {true, false, true, false, true, true, false};
        double y = band + 56;
        for (int i = 0; i < 7; ++i) {
          if (bullet[i]) {
            // Every item after the first adds 6 pixels of space; each line is then 20 below the
            // last, and the dot at y + 6 lines up with the text.
            if (i) y += 6;
            NoStroke(gc);
            Fill(gc, kTeal);
            gc.DrawEllipse(44, y + 6, 6, 6);
          }
          Text(gc, lines[i], 60, y, 10.5, ink);
          y += 20;
        }
        Stroke(gc, wxColour(200, 210, 222), 1);
        Line(gc, 40, h - 46, w - 40, h - 46);
        Text(gc, "Built with wxWidgets, fparser and Clipper.", 40, h - 36, 9.5, soft);
        // Two small glyphs at 30/32 scale in the bottom right: the log sheet at the far right and
        // the derrick to its left.
        At(gc, w - 78, h - 40, 30, LogSheet);
        At(gc, w - 112, h - 40, 30, SteelDerrick);
      },
      *wxWHITE);
  Save(about, "aboutme");
}

}  // namespace

int main(int argc, char** argv) {
  // Without a folder argument it prints usage and exits with 2, before the toolkit is started.
  if (argc < 2) {
    fprintf(stderr, "usage: draw_artwork <output folder>\n");
    return 2;
  }
  outputFolder = wxString::FromUTF8(argv[1]);
  // wxEntryStart initialises the toolkit without running an application loop; fonts and graphics
  // contexts need it, so it fails, exiting with 1, when no display is available.
  if (!wxEntryStart(argc, argv)) {
    fprintf(stderr, "cannot start the toolkit (no display?)\n");
    return 1;
  }
  // Registers the PNG handler that Save's SaveFile needs.
  wxInitAllImageHandlers();
  // Each Draw function renders and saves its own pictures; they share only outputFolder and
  // smoothCurves, which Emblem resets, so their order does not change the output.
  DrawSplash();
  DrawAbout();
  DrawIcon();
  DrawRibbon();
  DrawNotebook();
  DrawTree();
  DrawButtons();
  wxEntryCleanup();
  return 0;
}
