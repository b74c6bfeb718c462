#include "ColumnPictures.h"

#include <wx/image.h>

#include <algorithm>
#include <cstring>
#include <set>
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

void HashGridLayer(Hasher& hash, const GridLineStyle& g) {
  hash.Integer(g.Shown);
  hash.Number(g.Step);
  hash.Integer(g.LineType);
  hash.Text(g.LineColor);
  hash.Integer(g.LineWidth);
  hash.Integer(g.LabelShown);
  hash.Text(g.FontName);
  hash.Integer(g.FontSize);
  hash.Text(g.FontColor);
}

void HashTemplate(Hasher& hash, const Template& t) {
  hash.Number(t.PosX);
  hash.Number(t.PosY);
  hash.Number(t.Width);
  hash.Number(t.Height);
  hash.Number(t.Scale);
  hash.Integer(t.nTrack);
  hash.Text(t.AxisY);
  hash.Number(t.depthTop);
  hash.Number(t.depthBottom);
  hash.Integer(t.depthCurveIndex);
  hash.Integer(t.ShowTitle);
  hash.Integer(t.BorderShow);
  hash.Integer(t.BorderLineWidth);
  hash.Integer(t.BorderLineType);
  hash.Text(t.BorderLineColor);
  hash.Integer(t.ZoneNameShow);
  hash.Integer(t.ZoneNamePosition);
  hash.Number(t.ZoneNameWidth);
  hash.Integer(static_cast<long long>(t.tracks.size()));
  for (const TemplateTrack& track : t.tracks) {
    hash.Number(track.PosX);
    hash.Number(track.Width);
    hash.Number(track.Height);
    hash.Integer(track.BorderShow);
    hash.Integer(track.BorderLineWidth);
    hash.Integer(track.BorderLineType);
    hash.Text(track.BorderLineColor);
    hash.Integer(track.HeaderFontSize);
    hash.Integer(track.Type);
    hash.Integer(track.nCurve);
    hash.Integer(track.nArea);
    hash.Number(track.WidthComp);
    hash.Integer(track.UseWellDiameterLog);
    hash.Number(track.depthTop);
    hash.Number(track.depthBottom);
    hash.Integer(static_cast<long long>(track.curves.size()));
    for (const TemplateCurve& curve : track.curves) {
      hash.Text(curve.NameX);
      hash.Text(curve.NameY);
      hash.Text(curve.Color);
      hash.Integer(curve.LineWidth);
      hash.Integer(curve.LineType);
      hash.Integer(curve.Logaritmic);
      hash.Integer(curve.Reverse);
      hash.Number(curve.ScaleXMin);
      hash.Number(curve.ScaleXMax);
      hash.Number(curve.ScaleYMin);
      hash.Number(curve.ScaleYMax);
      hash.Integer(curve.xCurveIndex);
      hash.Integer(curve.yCurveIndex);
      for (const GridLineStyle* g :
           {&curve.GridX.Micro, &curve.GridX.Macro, &curve.GridY.Micro, &curve.GridY.Macro})
        HashGridLayer(hash, *g);
    }
    hash.Integer(static_cast<long long>(track.areas.size()));
    for (const TemplateArea& area : track.areas) {
      hash.Text(area.CurveLeft);
      hash.Text(area.CurveRight);
      hash.Text(area.Color);
    }
  }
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
