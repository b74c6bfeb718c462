#include "Template.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "BasicUI.h"
#include "function.h"

namespace {

// A count read from a file may be anything; every element a load builds
// spends its memory from a budget of a small multiple of the file's size,
// so a hostile count cannot make the load take far more memory than the
// file holds. The floor lets a small file name more tracks than it spells
// out (hundreds), which are then built from their defaults; a file the
// writer made always fits, since its text for an element is larger than
// the element.
constexpr size_t kBudgetFloor = 1 << 20;
constexpr size_t kBudgetPerFileByte = 8;

// The memory an element takes: the object and about as much again for the
// texts it holds.
template <typename Element>
constexpr size_t Cost() {
  return 2 * sizeof(Element);
}

wxString FlagText(bool value) { return value ? "1" : "0"; }

// Flags compare the whole value: a blank after the "=" makes it false.
bool ParseFlag(const wxString& text) {
  const wxString lower = text.Lower();
  return lower == "1" || lower == "true" || lower == "yes";
}

// Texts are written as they stand, except that nothing in them may start a
// new line: the reader cuts lines at CR and LF. A value runs to the end of
// its line, so a curve named "RHO=B" keeps its "=".
wxString ValueText(const wxString& text) { return ReplaceSeparators(text, "\r\n"); }

// Writes the lines in UTF-8 straight into the new file, a block at a time:
// a large template is never held whole as text.
class LineWriter {
 public:
  explicit LineWriter(wxFile& file) : file_(file) {}
  void Number(const wxString& key, double value) { Line(key, DoubleToString(value)); }
  void Integer(const wxString& key, int value) { Line(key, IntToString(value)); }
  void Flag(const wxString& key, bool value) { Line(key, FlagText(value)); }
  void Text(const wxString& key, const wxString& value) { Line(key, ValueText(value)); }
  bool Flush() {
    if (!buffer_.empty() && file_.Write(buffer_.data(), buffer_.size()) != buffer_.size())
      ok_ = false;
    buffer_.clear();
    return ok_;
  }

 private:
  void Line(const wxString& key, const wxString& value) {
    buffer_ += EncodeText(key);
    buffer_ += '=';
    buffer_ += EncodeText(value);
    buffer_ += "\r\n";
    if (buffer_.size() >= kBlock) Flush();
  }
  static constexpr size_t kBlock = 1 << 16;
  wxFile& file_;
  std::string buffer_;
  bool ok_ = true;
};

void WriteGridLayer(LineWriter& w, const wxString& prefix, const GridLineStyle& g) {
  w.Flag(prefix + "Shown", g.Shown);
  w.Number(prefix + "Step", g.Step);
  w.Integer(prefix + "LineType", g.LineType);
  w.Text(prefix + "LineColor", g.LineColor);
  w.Integer(prefix + "LineWidth", g.LineWidth);
  w.Flag(prefix + "LabelShown", g.LabelShown);
  w.Text(prefix + "FontName", g.FontName);
  w.Integer(prefix + "FontSize", g.FontSize);
  w.Text(prefix + "FontColor", g.FontColor);
}

}  // namespace

Template::Template() : id(NewID()) {}

TemplateTrack Template::NewLogTrack() {
  TemplateTrack track;
  track.PosX = 0;
  track.Width = 100;
  track.Height = 1000;
  track.BorderShow = true;
  track.BorderLineWidth = 1;
  track.BorderLineType = 0;
  track.BorderLineColor = "rgb(0,0,0)";
  track.HeaderFontSize = 9;
  track.Type = TemplateTrack::LogTrack;
  track.nCurve = 0;
  track.nArea = 0;
  return track;
}

TemplateTrack Template::NewCompletionTrack() {
  TemplateTrack track = NewLogTrack();
  track.Width = 200;
  track.Type = TemplateTrack::CompletionTrack;
  track.WidthComp = 100;
  return track;
}

TemplateCurve Template::NewCurve() const {
  TemplateCurve curve;
  curve.NameY = AxisY;
  // The random colours are drawn in this order: Color, GridX, GridY.
  curve.Color = RandomColourString();
  curve.LineWidth = 1;
  curve.LineType = 0;
  curve.Logaritmic = false;
  curve.Reverse = false;
  curve.ScaleXMin = 0;
  curve.ScaleXMax = 1;
  curve.ScaleYMin = 0;
  curve.ScaleYMax = 1;
  curve.xCurveIndex = -1;
  curve.yCurveIndex = -1;
  curve.GridX = NewAxisGrid();
  curve.GridY = NewAxisGrid();
  return curve;
}

TemplateArea Template::NewArea() {
  TemplateArea area;
  area.Color = RandomColourString();
  return area;
}

CurveAxisGrid Template::NewAxisGrid() {
  CurveAxisGrid grid;
  for (GridLineStyle* layer : {&grid.Micro, &grid.Macro}) {
    layer->Step = 1;
    layer->LineType = 0;
    layer->LineWidth = 1;
    layer->LabelShown = true;
    layer->FontName = "Arial";
    layer->FontSize = 8;
    layer->FontColor = "rgb(0,0,0)";
  }
  grid.Micro.Shown = false;
  grid.Micro.LineColor = RandomColourString();
  grid.Macro.Shown = true;
  grid.Macro.LineColor = "rgb(0,0,0)";
  return grid;
}

wxVariant Template::GetValue(const wxString& key, const wxVariant& defaultValue) const {
  const std::string wanted = EncodeText(key);
  const auto found = std::lower_bound(keyTable.begin(), keyTable.end(), wanted,
                                      [this](const KeyEntry& entry, const std::string& k) {
                                        return keyText.compare(entry.key, entry.keyLength, k) < 0;
                                      });
  if (found == keyTable.end() || keyText.compare(found->key, found->keyLength, wanted) != 0)
    return defaultValue;
  return wxVariant(DecodeText(keyText.data() + found->value, found->valueLength));
}

void Template::ClearKeyTable() {
  keyTable.clear();
  keyTable.shrink_to_fit();
  keyText.clear();
  keyText.shrink_to_fit();
}

namespace {

// Typed lookups over Template::GetValue: a value found is converted by the
// rules of its kind; a missing key gives the default unchanged.
class KeyReader {
 public:
  explicit KeyReader(const Template& t) : t_(t) {}

  double Number(const wxString& key, double def) const {
    const wxVariant v = t_.GetValue(key, wxVariant(def));
    return v.GetType() == "string" ? StringToDouble(v.GetString()) : def;
  }
  int Integer(const wxString& key, int def) const {
    const wxVariant v = t_.GetValue(key, wxVariant(static_cast<long>(def)));
    return v.GetType() == "string" ? StringToInt(v.GetString()) : def;
  }
  bool Flag(const wxString& key, bool def) const {
    const wxVariant v = t_.GetValue(key, wxVariant(def));
    return v.GetType() == "string" ? ParseFlag(v.GetString()) : def;
  }
  wxString Text(const wxString& key, const wxString& def) const {
    return t_.GetValue(key, wxVariant(def)).GetString();
  }

 private:
  const Template& t_;
};

void ReadGridLayer(const KeyReader& r, const wxString& prefix, double step, int fontSize,
                   GridLineStyle& g) {
  g.Shown = r.Flag(prefix + "Shown", false);
  g.Step = r.Number(prefix + "Step", step);
  g.LineType = r.Integer(prefix + "LineType", 0);
  g.LineColor = r.Text(prefix + "LineColor", "rgb(0,0,0)");
  g.LineWidth = r.Integer(prefix + "LineWidth", 1);
  g.LabelShown = r.Flag(prefix + "LabelShown", false);
  g.FontName = r.Text(prefix + "FontName", "Arial");
  g.FontSize = r.Integer(prefix + "FontSize", fontSize);
  g.FontColor = r.Text(prefix + "FontColor", "rgb(0,0,0)");
}

// Takes the memory of count elements from the budget; false, taking
// nothing, when the budget does not hold them.
bool Afford(size_t count, size_t cost, size_t& budget) {
  if (count > budget / cost) return false;
  budget -= count * cost;
  return true;
}

bool IsLineSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool StartsWith(const char* text, size_t length, const char* prefix) {
  const size_t prefixLength = std::strlen(prefix);
  return length >= prefixLength && std::memcmp(text, prefix, prefixLength) == 0;
}

}  // namespace

void Template::Load(wxString path) {
  static_cast<TemplateLayout&>(*this) = TemplateLayout();
  AxisY.clear();
  BorderLineColor.clear();
  ClearKeyTable();

  if (ReadTextUtf8(path, keyText) != TextRead::Read) return;
  size_t budget = kBudgetFloor + kBudgetPerFileByte * keyText.size();

  // Key and value of each line: the line trimmed and cut at its first "=";
  // the value runs to the end of the line. Only keys of page and track
  // settings are ever looked up; other lines take no room.
  const char* text = keyText.data();
  const size_t length = keyText.size();
  for (size_t start = 0; start < length;) {
    size_t end = start;
    while (end < length && text[end] != '\n' && text[end] != '\r') ++end;
    size_t first = start, last = end;
    while (first < last && IsLineSpace(text[first])) ++first;
    while (last > first && IsLineSpace(text[last - 1])) --last;
    if (StartsWith(text + first, last - first, "All.") ||
        StartsWith(text + first, last - first, "Track")) {
      const char* equals = static_cast<const char*>(std::memchr(text + first, '=', last - first));
      KeyEntry entry{first, last - first, last, 0};
      if (equals) {
        const size_t value = static_cast<size_t>(equals - text) + 1;
        entry = {first, value - 1 - first, value, last - value};
      }
      keyTable.push_back(entry);
    }
    start = end + 1;
  }
  std::stable_sort(keyTable.begin(), keyTable.end(), [text](const KeyEntry& a, const KeyEntry& b) {
    const int order = std::memcmp(text + a.key, text + b.key, std::min(a.keyLength, b.keyLength));
    return order < 0 || (order == 0 && a.keyLength < b.keyLength);
  });
  // A refused file leaves the layout empty, as one that cannot be read.
  auto refuse = [this, &path]() {
    static_cast<TemplateLayout&>(*this) = TemplateLayout();
    AxisY.clear();
    BorderLineColor.clear();
    ClearKeyTable();
    BasicUI::ShowError(wxString::Format(
        "Can not read the template '%s': it asks for more tracks, curves or areas than "
        "its file holds.",
        path));
  };

  const KeyReader r(*this);
  PosX = r.Number("All.PosX", 0);
  PosY = r.Number("All.PosY", 100);
  Width = r.Number("All.Width", 100);
  Height = r.Number("All.Height", 100);
  Scale = r.Number("All.Scale", 100);
  const int storedTracks = r.Integer("All.nTrack", 0);
  AxisY = r.Text("All.AxisY", "DEPT");
  depthTop = 0;
  depthBottom = 100;
  depthCurveIndex = -1;
  ShowTitle = r.Flag("All.ShowTitle", false);
  BorderShow = r.Flag("All.BorderShow", true);
  BorderLineWidth = r.Integer("All.BorderLineWidth", 2);
  BorderLineType = r.Integer("All.BorderLineType", 0);
  BorderLineColor = r.Text("All.BorderLineColor", "rgb(10,10,10)");
  ZoneNameShow = r.Flag("All.ZoneNameShow", true);
  ZoneNamePosition = r.Integer("All.ZoneNamePosition", 1);
  ZoneNameWidth = r.Number("All.ZoneNameWidth", 100);

  const int trackCount = std::max(storedTracks, 0);
  if (!Afford(trackCount, Cost<TemplateTrack>(), budget)) return refuse();
  tracks.reserve(trackCount);
  for (int t = 1; t <= trackCount; ++t) {
    const wxString tp = wxString::Format("Track%d.", t);
    TemplateTrack track;
    track.PosX = r.Number(tp + "PosX", 100);
    track.Width = r.Number(tp + "Width", 100);
    track.Height = r.Number(tp + "Height", Height);
    track.BorderShow = r.Flag(tp + "BorderShow", true);
    track.BorderLineWidth = r.Integer(tp + "BorderLineWidth", 2);
    track.BorderLineType = r.Integer(tp + "BorderLineType", 0);
    track.BorderLineColor = r.Text(tp + "BorderLineColor", "rgb(0,0,0)");
    track.HeaderFontSize = r.Integer(tp + "HeaderFontSize", 10);
    track.Type = r.Integer(tp + "Type", 0);
    track.nCurve = 0;
    track.nArea = 0;

    if (track.Type == TemplateTrack::LogTrack) {
      const int storedCurves = r.Integer(tp + "nCurve", 0);
      const int storedAreas = r.Integer(tp + "nArea", 0);
      track.nCurve = std::max(storedCurves, 0);
      track.nArea = std::max(storedAreas, 0);
      if (!Afford(track.nCurve, Cost<TemplateCurve>(), budget) ||
          !Afford(track.nArea, Cost<TemplateArea>(), budget))
        return refuse();
      track.curves.reserve(track.nCurve);
      for (int c = 1; c <= track.nCurve; ++c) {
        const wxString cp = tp + wxString::Format("Curve%d.", c);
        TemplateCurve curve;
        curve.NameX = r.Text(cp + "NameX", wxString());
        curve.NameY = r.Text(cp + "NameY", AxisY);
        // The default colour is drawn whether or not the key is present, so
        // the random sequence does not depend on the file's content.
        curve.Color = r.Text(cp + "Color", RandomColourString());
        curve.LineWidth = r.Integer(cp + "LineWidth", 2);
        curve.LineType = r.Integer(cp + "LineType", 0);
        curve.Logaritmic = r.Flag(cp + "Logaritmic", false);
        curve.Reverse = r.Flag(cp + "Reverse", false);
        curve.ScaleXMin = r.Number(cp + "ScaleXMin", 0);
        curve.ScaleXMax = r.Number(cp + "ScaleXMax", 100);
        curve.ScaleYMin = r.Number(cp + "ScaleYMin", 0);
        curve.ScaleYMax = r.Number(cp + "ScaleYMax", 100);
        ReadGridLayer(r, cp + "GridX.Micro", 1, 8, curve.GridX.Micro);
        ReadGridLayer(r, cp + "GridX.Macro", 1, 9, curve.GridX.Macro);
        ReadGridLayer(r, cp + "GridY.Micro", 50, 8, curve.GridY.Micro);
        ReadGridLayer(r, cp + "GridY.Macro", 100, 9, curve.GridY.Macro);
        curve.xCurveIndex = -1;
        curve.yCurveIndex = -1;
        track.curves.push_back(std::move(curve));
      }
      track.areas.reserve(track.nArea);
      for (int a = 1; a <= track.nArea; ++a) {
        const wxString ap = tp + wxString::Format("Area%d.", a);
        TemplateArea area;
        area.CurveLeft = r.Text(ap + "CurveLeft", wxString());
        area.CurveRight = r.Text(ap + "CurveRight", wxString());
        area.Color = r.Text(ap + "Color", RandomColourString());
        track.areas.push_back(std::move(area));
      }
    } else if (track.Type == TemplateTrack::CompletionTrack) {
      track.WidthComp = r.Number(tp + "WidthComp", 100);
      track.UseWellDiameterLog = r.Flag(tp + "UseWellDiameterLog", false);
      track.depthTop = 0;
      track.depthBottom = 0;
    }
    tracks.push_back(std::move(track));
  }
  nTrack = trackCount;

  name = wxFileName(path).GetName();
  loaded = true;
  ClearKeyTable();
}

void Template::Save(wxString path) const {
  // The file is replaced only once it is written whole.
  ReplaceFile(path, [this](wxFile& file) { return Write(file); });
}

bool Template::Write(wxFile& file) const {
  LineWriter w(file);
  w.Number("All.PosX", PosX);
  w.Number("All.PosY", PosY);
  w.Number("All.Width", Width);
  w.Number("All.Height", Height);
  w.Number("All.Scale", Scale);
  // The counts decide what is written; a list shorter than its count (a
  // broken invariant) is written as far as it goes rather than overrun.
  const int trackCount = std::clamp(nTrack, 0, static_cast<int>(tracks.size()));
  w.Integer("All.nTrack", trackCount);
  w.Text("All.AxisY", AxisY);
  w.Flag("All.ShowTitle", ShowTitle);
  w.Text("All.BorderLineColor", BorderLineColor);
  w.Integer("All.BorderLineType", BorderLineType);
  w.Integer("All.BorderLineWidth", BorderLineWidth);
  w.Flag("All.BorderShow", BorderShow);
  w.Flag("All.ZoneNameShow", ZoneNameShow);
  w.Integer("All.ZoneNamePosition", ZoneNamePosition);
  w.Number("All.ZoneNameWidth", ZoneNameWidth);

  for (int t = 1; t <= trackCount; ++t) {
    const TemplateTrack& track = tracks[t - 1];
    const wxString tp = wxString::Format("Track%d.", t);
    w.Number(tp + "PosX", track.PosX);
    w.Number(tp + "Width", track.Width);
    w.Number(tp + "Height", track.Height);
    w.Flag(tp + "BorderShow", track.BorderShow);
    w.Integer(tp + "BorderLineWidth", track.BorderLineWidth);
    w.Integer(tp + "BorderLineType", track.BorderLineType);
    w.Text(tp + "BorderLineColor", track.BorderLineColor);
    w.Integer(tp + "HeaderFontSize", track.HeaderFontSize);
    w.Integer(tp + "Type", track.Type);
    if (track.Type == TemplateTrack::LogTrack) {
      const int curveCount = std::clamp(track.nCurve, 0, static_cast<int>(track.curves.size()));
      const int areaCount = std::clamp(track.nArea, 0, static_cast<int>(track.areas.size()));
      w.Integer(tp + "nCurve", curveCount);
      w.Integer(tp + "nArea", areaCount);
      for (int c = 1; c <= curveCount; ++c) {
        const TemplateCurve& curve = track.curves[c - 1];
        const wxString cp = tp + wxString::Format("Curve%d.", c);
        w.Text(cp + "NameX", curve.NameX);
        w.Text(cp + "NameY", curve.NameY);
        w.Text(cp + "Color", curve.Color);
        w.Integer(cp + "LineWidth", curve.LineWidth);
        w.Integer(cp + "LineType", curve.LineType);
        w.Flag(cp + "Logaritmic", curve.Logaritmic);
        w.Flag(cp + "Reverse", curve.Reverse);
        w.Number(cp + "ScaleXMin", curve.ScaleXMin);
        w.Number(cp + "ScaleXMax", curve.ScaleXMax);
        w.Number(cp + "ScaleYMin", curve.ScaleYMin);
        w.Number(cp + "ScaleYMax", curve.ScaleYMax);
        WriteGridLayer(w, cp + "GridX.Micro", curve.GridX.Micro);
        WriteGridLayer(w, cp + "GridX.Macro", curve.GridX.Macro);
        WriteGridLayer(w, cp + "GridY.Micro", curve.GridY.Micro);
        WriteGridLayer(w, cp + "GridY.Macro", curve.GridY.Macro);
      }
      for (int a = 1; a <= areaCount; ++a) {
        const TemplateArea& area = track.areas[a - 1];
        const wxString ap = tp + wxString::Format("Area%d.", a);
        w.Text(ap + "CurveLeft", area.CurveLeft);
        w.Text(ap + "CurveRight", area.CurveRight);
        w.Text(ap + "Color", area.Color);
      }
    } else if (track.Type == TemplateTrack::CompletionTrack) {
      w.Number(tp + "WidthComp", track.WidthComp);
      w.Flag(tp + "UseWellDiameterLog", track.UseWellDiameterLog);
    }
  }

  return w.Flush();
}
