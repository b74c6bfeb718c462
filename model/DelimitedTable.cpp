#include "DelimitedTable.h"

#include <algorithm>
#include <cmath>

#include "function.h"

namespace {

bool IsWhite(wxStringCharType c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

wxString DelimitedTable::Delimiters(bool space, bool comma, bool tab, bool others,
                                    const wxString& othersText) {
  wxString delimiters;
  if (space) delimiters += ' ';
  if (comma) delimiters += ',';
  if (tab) delimiters += '\t';
  if (others) delimiters += othersText;
  return delimiters;
}

namespace {

// Splits data[0, length) into tokens; see DelimitedTable::Tokenize.
void TokenizeInto(const wxStringCharType* data, size_t length, const wxString& delimiters,
                  std::vector<wxString>& tokens) {
  if (length == 0) return;
  const wxStringCharType* delimiterData = delimiters.wx_str();
  const size_t delimiterCount = delimiters.length();
  const auto isDelimiter = [&](wxStringCharType c) {
    for (size_t d = 0; d < delimiterCount; ++d)
      if (delimiterData[d] == c) return true;
    return false;
  };
  const bool whiteOnly = std::all_of(delimiterData, delimiterData + delimiterCount, IsWhite);

  if (whiteOnly) {
    size_t i = 0;
    for (;;) {
      while (i < length && isDelimiter(data[i])) ++i;
      if (i == length) break;
      const size_t start = i;
      while (i < length && !isDelimiter(data[i])) ++i;
      tokens.emplace_back(data + start, i - start);
    }
    return;
  }

  // Past the last character that is no delimiter only delimiters remain,
  // and they give no further token.
  size_t lastText = length;
  for (size_t i = length; i-- > 0;) {
    if (!isDelimiter(data[i])) {
      lastText = i;
      break;
    }
  }
  size_t pos = 0;
  for (;;) {
    size_t end = pos;
    while (end < length && !isDelimiter(data[end])) ++end;
    tokens.emplace_back(data + pos, end - pos);
    if (end == length) break;
    pos = end + 1;
    if (lastText == length || pos > lastText) break;
  }
}

}  // namespace

std::vector<wxString> DelimitedTable::Tokenize(const wxString& line, const wxString& delimiters) {
  std::vector<wxString> tokens;
  TokenizeInto(line.wx_str(), line.length(), delimiters, tokens);
  return tokens;
}

int DelimitedTable::StartLine(const wxString& text) { return std::max(1, StringToInt(text)); }

DelimitedTable DelimitedTable::Parse(const std::vector<wxString>& lines, const wxString& delimiters,
                                     int startLine, bool trimCells) {
  DelimitedTable table;
  const size_t first = static_cast<size_t>(std::max(1, startLine) - 1);
  for (size_t i = first; i < lines.size(); ++i) {
    // Trimmed in place: no copy of each line.
    const wxStringCharType* data = lines[i].wx_str();
    size_t begin = 0;
    size_t end = lines[i].length();
    while (begin < end && IsWhite(data[begin])) ++begin;
    while (end > begin && IsWhite(data[end - 1])) --end;
    if (begin == end) continue;
    std::vector<wxString> tokens;
    tokens.reserve(table.columnCount);
    TokenizeInto(data + begin, end - begin, delimiters, tokens);
    if (trimCells)
      for (wxString& token : tokens) token = Trimmed(token);
    table.columnCount = std::max(table.columnCount, static_cast<int>(tokens.size()));
    table.rows.push_back(std::move(tokens));
  }
  return table;
}

wxString DelimitedTable::Preview(const std::vector<wxString>& lines) {
  size_t length = 0;
  for (const wxString& line : lines) length += line.length() + 16;
  wxString text;
  text.reserve(length);
  for (size_t n = 0; n < lines.size(); ++n) {
    text += "Line-";
    text << (n + 1);
    text += "\t: ";
    text += lines[n];
    text += '\n';
  }
  return text;
}

bool DelimitedTable::ReadLines(const wxString& path, std::vector<wxString>& lines) {
  wxString text;
  if (!ReadTextFile(path, text)) {
    lines.clear();
    return false;
  }
  lines = SplitLines(text);
  return true;
}

std::vector<wxString> DelimitedTable::SplitLines(const wxString& text) {
  // A vector rather than wxArrayString, which copies every line each time it
  // grows: 100,000 lines took seconds.
  const wxStringCharType* data = text.wx_str();
  const size_t length = text.length();
  size_t count = 0;
  for (size_t i = 0; i < length; ++i)
    if (data[i] == '\n' || data[i] == '\r') ++count;
  std::vector<wxString> lines;
  lines.reserve(count + 1);
  size_t start = 0;
  for (size_t i = 0; i < length; ++i) {
    const wxStringCharType c = data[i];
    if (c != '\n' && c != '\r') continue;
    lines.emplace_back(data + start, i - start);
    if (c == '\r' && i + 1 < length && data[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < length) lines.emplace_back(data + start, length - start);
  return lines;
}

const wxString& DelimitedTable::GetCell(int row, int column) const {
  static const wxString empty;
  if (row < 0 || row >= GetRowCount() || column < 0) return empty;
  const std::vector<wxString>& cells = rows[row];
  if (column >= static_cast<int>(cells.size())) return empty;
  return cells[column];
}

void DelimitedTable::SetCell(int row, int column, const wxString& text) {
  if (row < 0 || row >= GetRowCount() || column < 0 || column >= columnCount) return;
  std::vector<wxString>& cells = rows[row];
  if (column >= static_cast<int>(cells.size())) cells.resize(column + 1);
  cells[column] = text;
}
