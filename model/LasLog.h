// A well log as a LAS 2.0 file holds it: curves sampled row by row plus the
// header lines of the file.
#pragma once

class wxFile;
enum class ReplaceStatus;

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LasCurve.h"
#include "LasParam.h"

// Receives a reader failure message. An empty sink means the message is shown
// in a message box; tests and batch callers pass their own.
using LasMessageSink = std::function<void(const wxString& message)>;

// The data cells of one curve that hold text instead of a number ("00:00:00"
// in a TIME column): the reader stores the null value for each.
struct LasTextCells {
  int curve = -1;  // the curve's position
  size_t count = 0;
  wxString first;  // the first such cell's text
  size_t row = 0;  // its data row, counted from 1
};

// What reading the data rows met that the user must be told of: the cells
// that held text, the rows that held fewer values than there are curves
// (their values go to the curves from the left, the rest read as missing),
// and a depth column without any value.
struct LasReadAccount {
  std::vector<LasTextCells> textCells;  // in curve order
  size_t shortRows = 0;
  size_t firstShortRow = 0;        // counted from 1; 0 when none
  size_t firstShortRowValues = 0;  // the values that row held
  // Rows were read, and the first (depth) curve holds nothing but the null
  // value.
  bool noDepths = false;
};

class LasLog {
 public:
  LasLog();
  LasLog(const LasLog&) = default;
  LasLog& operator=(const LasLog&) = default;
  // A log moves with its curves' samples, never copying them: lists of logs
  // grow, and logs are handed around by value.
  LasLog(LasLog&& other) noexcept;
  LasLog& operator=(LasLog&& other) noexcept;

  // Reads a LAS 2.0 file, replacing curves and parameters. False (after the
  // message) when the file lacks a required section, cannot be read, holds a
  // header line too long for a LAS file or to be written back whole, or
  // needs more memory than there is. A curve's name is taken up to the
  // header line's own bound: what earlier versions saved reads back.
  // account, when given, receives what the data rows met.
  bool Load(const wxString& path, const LasMessageSink& onError = LasMessageSink(),
            LasReadAccount* account = nullptr);
  // Reads a file from outside the project (an import, a merge's input) as
  // Load does, and besides refuses one that names a curve longer than any
  // name may be (kMaxNameLength), and takes no more memory than
  // memoryLimit (0: what AvailableMemory() counts as it starts) for its
  // header and samples: a file whose log would take more is refused as
  // soon as its rows show it, the message naming the megabytes free.
  bool Import(const wxString& path, const LasMessageSink& onError = LasMessageSink(),
              LasReadAccount* account = nullptr, uint64_t memoryLimit = 0);
  // The same from text that next hands over block by block: it appends the
  // next block and returns false when none is left. length is the size the
  // text is said to have; path names the log's source. Reading stops where
  // the reader refuses the text, without asking for the rest. When
  // outOfMemory is given, a failure to allocate sets it instead of a message.
  // When grant is given, the reader asks it for memory (a count above 0)
  // before it takes it for the parsed header (lines, parameters, curves)
  // and for room for the samples as they grow, and tells it of room it gave
  // back (a count below 0); a refusal ends the reading as running out of
  // memory does.
  using ByteBlocks = std::function<bool(std::string& text)>;
  using MemoryGrant = std::function<bool(int64_t bytes)>;
  bool Load(const wxString& path, const ByteBlocks& next, size_t length,
            const LasMessageSink& onError = LasMessageSink(), bool* outOfMemory = nullptr,
            const MemoryGrant& grant = MemoryGrant());
  // Writes unwrapped LAS 2.0; formatted writes samples as "%15.5lf", else as
  // "%.14g". False when the file could not be written; status tells why.
  bool Save(bool formatted, const wxString& path, ReplaceStatus* status = nullptr) const;
  // The LAS text Save writes, handed to sink block by block (a project
  // archive compresses it straight into its entry). False when sink refused
  // a block.
  using ByteSink = std::function<bool(const char* data, size_t size)>;
  bool Write(bool formatted, const ByteSink& sink) const;

  void AddCurve(const wxString& mnemonic);
  int FindCurve(const wxString& mnemonic) const;
  int FindParam(const wxString& mnemonic) const;
  int GetSampleCount(int curve) const;
  std::vector<double> GetCurveData(int curve) const;
  std::vector<double> GetCurveDataByName(const wxString& mnemonic) const;
  std::vector<double> GetCurveDataRange(int curve, int firstRow, int endRow) const;
  double GetCurveMax(const wxString& mnemonic) const;
  double GetCurveMin(const wxString& mnemonic) const;
  wxString GetCurveName(int curve) const;
  wxArrayString GetCurveNames() const;
  void RenameCurve(int curve, const wxString& mnemonic);
  wxString GetName() const { return name; }
  void SetName(const wxString& newName) { name = newName; }
  int GetID() const { return id; }
  void Clear();
  void UpdateMinMax();
  void UpdateCurveMinMax(int curve);
  double Interpolate(int keyCurve, int valueCurve, double x) const;
  // Seeds the process's random sequence with the millisecond clock first.
  void AddRandomCurve(int count, const wxString& mnemonic, double min, double max);
  // The same from a seed of the caller's, so a test can repeat the curve.
  void AddRandomCurve(int count, const wxString& mnemonic, double min, double max, unsigned seed);

  bool loaded = false;
  wxString sourcePath;
  wxString name;
  std::vector<LasCurve> curves;
  std::vector<LasParam> params;
  wxString headerText;
  // The free text of the "~O" section, its lines trimmed, each followed by
  // LF; written back as it stands.
  wxString otherText;
  double nullValue = -999.25;
  bool wrap = false;
  int id = 0;

 private:
  // boundNames refuses a curve named past kMaxNameLength.
  bool LoadFrom(const wxString& path, const ByteBlocks* next, size_t length,
                const LasMessageSink& onError, bool* outOfMemory, LasReadAccount* account,
                const MemoryGrant* grant, bool boundNames);
  // refused is set when the grant refused memory.
  bool Read(const wxString& path, const ByteBlocks* next, size_t length,
            const LasMessageSink& onError, LasReadAccount* account, const MemoryGrant* grant,
            bool boundNames, bool& refused);
};

// A log whose curves hold the samples of the given one in reverse order;
// only mnemonics and samples are copied.
LasLog ReverseLasLog(LasLog log);

// Whether a trimmed header line is taken, and its split into a parameter
// (the caller sets the section).
bool IsLasHeaderLine(const wxString& line);
LasParam ParseLasHeaderLine(const wxString& line);
// Whether a trimmed line of the "~C" section names a curve: a header line,
// or a mnemonic and a period without the colon.
bool IsLasCurveLine(const wxString& line);

// Why a LAS file could not carry the name as a curve mnemonic that reads back
// exactly as given: empty, longer than an object's name may be
// (kMaxNameLength), a blank or a tab (LAS 2.0 mnemonics hold none), a
// period or a colon (which end the mnemonic on reading), a leading "#" (a
// comment line) or "~" (a section line), another control character (a line
// break) or a character that has no UTF-8 form. Empty when the name is fine.
// Every place that names a curve refuses with this message.
wxString MnemonicProblem(const wxString& name);
