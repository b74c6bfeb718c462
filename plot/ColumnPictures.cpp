#include "ColumnPictures.h"

#include <wx/image.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "LasLog.h"
#include "PlotObject.h"
#include "Project.h"

namespace {

// A 64-bit hash fed word by word: quick over the samples of whole logs,
// which every drawing of a section hashes once per column.
class Hasher {
 public:
  void Word(uint64_t word) {
    state_ ^= word + 0x9e3779b97f4a7c15ULL + (state_ << 6) + (state_ >> 2);
    state_ *= 0xff51afd7ed558ccdULL;
    state_ ^= state_ >> 33;
  }
  void Number(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Word(bits);
  }
  void Integer(long long value) { Word(static_cast<uint64_t>(value)); }
  void Text(const wxString& text) { Bytes(text.wx_str(), text.length() * sizeof(wxChar)); }
  void Bytes(const void* data, size_t size) {
    Integer(static_cast<long long>(size));
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    // Four lanes side by side, so that the multiplication of one word does
    // not wait for that of the word before.
    uint64_t lanes[4] = {1, 2, 3, 4};
    size_t i = 0;
    for (; i + 32 <= size; i += 32)
      for (int lane = 0; lane < 4; ++lane) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i + 8 * lane, 8);
        lanes[lane] = (lanes[lane] + word) * 0x9fb21c651e98df25ULL;
      }
    for (uint64_t lane : lanes) Word(lane);
    for (; i + 8 <= size; i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, bytes + i, 8);
      Word(word);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    Word(tail);
  }
  uint64_t Value() const { return state_; }

 private:
  uint64_t state_ = 0x243f6a8885a308d3ULL;
};

uint64_t PictureHash(const wxImage& image) {
  Hasher hash;
  if (!image.IsOk()) return hash.Value();
  hash.Integer(image.GetWidth());
  hash.Integer(image.GetHeight());
  hash.Bytes(image.GetData(), static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3);
  if (image.HasAlpha())
    hash.Bytes(image.GetAlpha(), static_cast<size_t>(image.GetWidth()) * image.GetHeight());
  return hash.Value();
}

// Every field of each part of a template is named by a structured binding
// below, so a field added to one of these structs stops this file compiling
// until it is named here. Whoever adds one: hash it beside the others (a
// picture drawn from the field's old value would otherwise be shown again)
// and add its row to the table of ColumnPicturesTest, which fails for a
// named field that is not hashed.

void HashGridLayer(Hasher& hash, const GridLineStyle& layer) {
  const auto& [Shown, Step, LineType, LineColor, LineWidth, LabelShown, FontName, FontSize,
               FontColor] = layer;
  hash.Integer(Shown);
  hash.Number(Step);
  hash.Integer(LineType);
  hash.Text(LineColor);
  hash.Integer(LineWidth);
  hash.Integer(LabelShown);
  hash.Text(FontName);
  hash.Integer(FontSize);
  hash.Text(FontColor);
}

void HashAxisGrid(Hasher& hash, const CurveAxisGrid& grid) {
  const auto& [Micro, Macro] = grid;
  HashGridLayer(hash, Micro);
  HashGridLayer(hash, Macro);
}

void HashCurve(Hasher& hash, const TemplateCurve& curve) {
  const auto& [NameX, NameY, Color, LineWidth, LineType, Logaritmic, Reverse, ScaleXMin, ScaleXMax,
               ScaleYMin, ScaleYMax, xCurveIndex, yCurveIndex, GridX, GridY] = curve;
  hash.Text(NameX);
  hash.Text(NameY);
  hash.Text(Color);
  hash.Integer(LineWidth);
  hash.Integer(LineType);
  hash.Integer(Logaritmic);
  hash.Integer(Reverse);
  hash.Number(ScaleXMin);
  hash.Number(ScaleXMax);
  hash.Number(ScaleYMin);
  hash.Number(ScaleYMax);
  hash.Integer(xCurveIndex);
  hash.Integer(yCurveIndex);
  HashAxisGrid(hash, GridX);
  HashAxisGrid(hash, GridY);
}

void HashArea(Hasher& hash, const TemplateArea& area) {
  const auto& [CurveLeft, CurveRight, Color] = area;
  hash.Text(CurveLeft);
  hash.Text(CurveRight);
  hash.Text(Color);
}

void HashTrack(Hasher& hash, const TemplateTrack& track) {
  const auto& [PosX, Width, Height, BorderShow, BorderLineWidth, BorderLineType, BorderLineColor,
               HeaderFontSize, Type, nCurve, nArea, curves, areas, WidthComp, UseWellDiameterLog,
               depthTop, depthBottom] = track;
  hash.Number(PosX);
  hash.Number(Width);
  hash.Number(Height);
  hash.Integer(BorderShow);
  hash.Integer(BorderLineWidth);
  hash.Integer(BorderLineType);
  hash.Text(BorderLineColor);
  hash.Integer(HeaderFontSize);
  hash.Integer(Type);
  hash.Integer(nCurve);
  hash.Integer(nArea);
  hash.Integer(static_cast<long long>(curves.size()));
  for (const TemplateCurve& curve : curves) HashCurve(hash, curve);
  hash.Integer(static_cast<long long>(areas.size()));
  for (const TemplateArea& area : areas) HashArea(hash, area);
  hash.Number(WidthComp);
  hash.Integer(UseWellDiameterLog);
  hash.Number(depthTop);
  hash.Number(depthBottom);
}

// The template's own fields beside its layout, none of which a drawing reads:
// whether it was loaded (the plot's ready flag, hashed first, follows it),
// its name, id and tree item, and the key table of a Load. A binding cannot
// name them (they lie in two classes, some private), so their size stands
// guard instead: a field added to Template changes it. (A bool may slip into
// the padding after `loaded`; drawn settings belong in the layout anyway.)
struct TemplateOwnFields : TemplateLayout {
  bool loaded;
  wxString name;
  int id;
  TreeItemHandle treeItem;
  std::string keyText;
  std::vector<char> keyTable;
};
static_assert(sizeof(Template) == sizeof(TemplateOwnFields),
              "a field added to Template: hash it in HashTemplate if a drawing reads it");

void HashTemplate(Hasher& hash, const Template& t) {
  const auto& [PosX, PosY, Width, Height, Scale, nTrack, AxisY, depthTop, depthBottom,
               depthCurveIndex, ShowTitle, BorderShow, BorderLineWidth, BorderLineType,
               BorderLineColor, ZoneNameShow, ZoneNamePosition, ZoneNameWidth, tracks] =
      static_cast<const TemplateLayout&>(t);
  hash.Number(PosX);
  hash.Number(PosY);
  hash.Number(Width);
  hash.Number(Height);
  hash.Number(Scale);
  hash.Integer(nTrack);
  hash.Text(AxisY);
  hash.Number(depthTop);
  hash.Number(depthBottom);
  hash.Integer(depthCurveIndex);
  hash.Integer(ShowTitle);
  hash.Integer(BorderShow);
  hash.Integer(BorderLineWidth);
  hash.Integer(BorderLineType);
  hash.Text(BorderLineColor);
  hash.Integer(ZoneNameShow);
  hash.Integer(ZoneNamePosition);
  hash.Number(ZoneNameWidth);
  hash.Integer(static_cast<long long>(tracks.size()));
  for (const TemplateTrack& track : tracks) HashTrack(hash, track);
}

}  // namespace

uint64_t TemplateHash(const Template& t) {
  Hasher hash;
  HashTemplate(hash, t);
  return hash.Value();
}

uint64_t PictureSignature(const PlotObject& plot, const Project* project,
                          PictureHashes* pictureHashes) {
  Hasher hash;
  hash.Integer(plot.ready);
  if (!plot.ready) return hash.Value();
  const Template& t = plot.plotTemplate;
  HashTemplate(hash, t);
  hash.Integer(plot.useCustomDepth);
  hash.Number(plot.customTop);
  hash.Number(plot.customBottom);
  hash.Text(plot.title.empty() ? plot.log->GetName() : plot.title);
  hash.Number(plot.log->nullValue);

  // The samples of every curve the template draws, fills or reads depths from.
  std::set<int> curves;
  curves.insert(t.depthCurveIndex);
  for (const TemplateTrack& track : t.tracks)
    for (const TemplateCurve& curve : track.curves) {
      hash.Integer(curve.xCurveIndex);
      hash.Integer(curve.yCurveIndex);
      curves.insert(curve.xCurveIndex);
      curves.insert(curve.yCurveIndex);
    }
  const int curveCount = static_cast<int>(plot.log->curves.size());
  hash.Integer(curveCount);
  for (int index : curves) {
    if (index < 0 || index >= curveCount) continue;
    const std::vector<double>& samples = plot.log->curves[index].samples;
    hash.Integer(index);
    hash.Bytes(samples.data(), samples.size() * sizeof(double));
  }

  // The package as drawn: its items with the tool records copied into them,
  // and the database records the diagram looks the tools up in.
  std::set<int> tools;
  hash.Integer(static_cast<long long>(plot.package.items.size()));
  for (const CompItem& item : plot.package.items) {
    hash.Integer(item.toolId);
    hash.Number(item.top);
    hash.Number(item.bottom);
    hash.Integer(item.tool.zOrder);
    hash.Number(item.tool.outerDiameter);
    tools.insert(item.toolId);
  }
  if (project && !plot.package.items.empty()) {
    for (const Tool& tool : project->tools) {
      if (!tools.count(tool.id)) continue;
      hash.Integer(tool.id);
      hash.Integer(tool.centered);
      hash.Number(tool.outerDiameter);
      hash.Number(tool.innerDiameter);
      hash.Integer(tool.zOrder);
      hash.Integer(tool.HasPicture());
      const void* shared = tool.picture.IsOk() ? tool.picture.GetRefData() : nullptr;
      if (pictureHashes && shared) {
        auto known = pictureHashes->find(shared);
        if (known == pictureHashes->end())
          known = pictureHashes->emplace(shared, PictureHash(tool.picture)).first;
        hash.Word(known->second);
      } else {
        hash.Word(PictureHash(tool.picture));
      }
    }
  }
  return hash.Value();
}

wxBitmap ColumnPictures::Find(const Key& key) {
  auto found = tiles_.find(key);
  if (found == tiles_.end()) return wxBitmap();
  found->second.lastUse = clock_;
  return found->second.tile;
}

void ColumnPictures::Keep(const Key& key, const wxBitmap& tile) {
  if (!tile.IsOk()) return;
  Entry& entry = tiles_[key];
  bytes_ -= entry.bytes;
  entry.tile = tile;
  entry.lastUse = clock_;
  entry.bytes = static_cast<size_t>(tile.GetWidth()) * tile.GetHeight() * 4;
  bytes_ += entry.bytes;
  ++tilesDrawn;
  Evict();
}

void ColumnPictures::Clear() {
  tiles_.clear();
  bytes_ = 0;
}

void ColumnPictures::Evict() {
  if (bytes_ <= budget) return;
  std::vector<std::pair<uint64_t, Key>> ages;
  ages.reserve(tiles_.size());
  for (const auto& entry : tiles_)
    if (entry.second.lastUse < clock_) ages.emplace_back(entry.second.lastUse, entry.first);
  std::sort(ages.begin(), ages.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& age : ages) {
    if (bytes_ <= budget) break;
    auto found = tiles_.find(age.second);
    bytes_ -= found->second.bytes;
    tiles_.erase(found);
  }
}
