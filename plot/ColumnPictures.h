// The pictures cross-section columns drew, kept between drawings in tiles:
// a column whose plot did not change shows the tiles it drew before, moved to
// wherever it now stands, so a flattening, a scroll or a new order of the
// wells costs no drawing. The store keeps to a memory budget and lets the
// tiles used longest ago go first.
#pragma once

#include <wx/bitmap.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

class PlotObject;
class Project;
class Template;

// A number that changes whenever any field of the template changes, the
// runtime fields of a drawing too.
uint64_t TemplateHash(const Template& t);

// A number that changes whenever anything the plot's track layer is drawn
// from changes: the template, the samples of the curves it draws, the log's
// name or the title, the package and the tools it shows, the depth range.
// Two plots of one number draw the same track layer. Tool pictures hashed
// once are remembered in pictureHashes, when given, for the next plots.
using PictureHashes = std::map<const void*, uint64_t>;
uint64_t PictureSignature(const PlotObject& plot, const Project* project,
                          PictureHashes* pictureHashes = nullptr);

class ColumnPictures {
 public:
  // Side of a tile in pixels of the picture at its scale.
  static constexpr int kTileSide = 512;

  struct Key {
    uint64_t signature = 0;
    double scaleX = 1;
    double scaleY = 1;
    int column = 0;  // tile position in the column's picture, in tiles
    int row = 0;
    bool operator<(const Key& other) const {
      return std::tie(signature, scaleX, scaleY, column, row) <
             std::tie(other.signature, other.scaleX, other.scaleY, other.column, other.row);
    }
  };

  // Starts a drawing: tiles used from now on stay until the next one starts.
  void BeginUse() { ++clock_; }
  // The kept tile, or an invalid bitmap.
  wxBitmap Find(const Key& key);
  // Keeps a tile, letting older ones go while the store is over its budget.
  void Keep(const Key& key, const wxBitmap& tile);
  bool Has(const Key& key) const { return tiles_.count(key) != 0; }
  void Clear();
  size_t Bytes() const { return bytes_; }
  size_t Count() const { return tiles_.size(); }

  // Most memory the tiles take; tiles of the drawing under way are kept
  // even beyond it.
  size_t budget = size_t(160) << 20;
  // Tiles drawn since the store was made: what the drawings cost.
  long tilesDrawn = 0;

 private:
  struct Entry {
    wxBitmap tile;
    uint64_t lastUse = 0;
    size_t bytes = 0;
  };
  void Evict();

  std::map<Key, Entry> tiles_;
  size_t bytes_ = 0;
  uint64_t clock_ = 1;
};
