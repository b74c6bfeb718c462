// The upper part the delimited-text import dialogs share: the file path and
// "Browse" with the numbered preview, the delimiters, the start line,
// "Parse Table" and the table, and to the right of the table the column
// choice, where each dialog adds its own spins and controls. The dialog
// places the panel first in its sizer and keeps only what is its own.
#pragma once

#include <wx/panel.h>

#include <functional>

#include "DelimitedTable.h"

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxFlexGridSizer;
class wxGrid;
class NameGrid;
class wxSpinCtrl;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class DelimitedImportPanel : public wxPanel {
 public:
  struct Options {
    wxString parseLabel = "Parse Table";
    int startLineWidth = -1;
    // Empty columns the table shows before the first parse.
    int emptyColumns = 0;
    // Cells hold their tokens with white space removed at both ends.
    bool trimCells = false;
    // The cells of a row of the column choice: a label and its spin take
    // two. A dialog of several spins may have two pairs in a row, so that
    // it is lower and fits a small screen.
    int columnChoiceCells = 2;
  };

  DelimitedImportPanel(wxWindow* parent, const Options& options);

  // A label and a column spin, the next row of the spins under "Select the
  // appropriate column for:". The spin is a child of this panel, as wide as
  // its largest number and its two buttons need.
  wxSpinCtrl* AddColumnSpin(const wxString& label, const wxString& labelName,
                            const wxString& spinName, int value, int min, int max);
  // A control of the dialog (a child of this panel) in the next cell of the
  // spins' rows, beside the spin before it.
  void AddBesideColumns(wxWindow* control);
  // A control of the dialog (a child of this panel) under the spins.
  void AddUnderColumns(wxWindow* control, int proportion = 0, int flags = wxALL);
  // A note under the spins.
  wxStaticText* AddColumnNote(const wxString& text, const wxString& name);

  // After Browse chose a file: its text when it was read, nullptr when no
  // file exists at the chosen path.
  std::function<void(const DelimitedText* read)> onBrowsed;
  // After Parse Table split the file into the table.
  std::function<void(const DelimitedTable& table)> onParsed;

  wxGrid* GetGrid() const;
  // The table with the user's edits.
  const DelimitedTable& GetTable() const;

  void OnBrowse(wxCommandEvent& event);
  void OnParseTable(wxCommandEvent& event);

  static const long ID_TEXTCTRL1;
  static const long ID_BUTTON1;
  static const long ID_TEXTCTRL2;
  static const long ID_STATICLINE1;
  static const long ID_STATICTEXT1;
  static const long ID_CHECKBOX3;
  static const long ID_CHECKBOX2;
  static const long ID_CHECKBOX1;
  static const long ID_CHECKBOX4;
  static const long ID_TEXTCTRL3;
  static const long ID_STATICTEXT2;
  static const long ID_TEXTCTRL4;
  static const long ID_STATICLINE2;
  static const long ID_BUTTON2;
  static const long ID_STATICLINE3;
  static const long ID_GRID1;
  static const long ID_STATICTEXT5;

 private:
  const bool trimCells;
  // The file that "Parse Table" reads, whatever the path box shows.
  wxString filePath;
  // The chosen file's text, read once at Browse.
  DelimitedText fileText;

  wxTextCtrl* TextCtrl1 = nullptr;
  wxButton* Button1 = nullptr;
  wxTextCtrl* TextCtrl2 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
  wxStaticText* StaticText1 = nullptr;
  wxCheckBox* CheckBox3 = nullptr;
  wxCheckBox* CheckBox2 = nullptr;
  wxCheckBox* CheckBox1 = nullptr;
  wxCheckBox* CheckBox4 = nullptr;
  wxTextCtrl* TextCtrl3 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxTextCtrl* TextCtrl4 = nullptr;
  wxStaticLine* StaticLine2 = nullptr;
  wxButton* Button2 = nullptr;
  wxStaticLine* StaticLine3 = nullptr;
  NameGrid* Grid1 = nullptr;
  wxStaticText* StaticText5 = nullptr;
  wxBoxSizer* columnChoice = nullptr;
  wxFlexGridSizer* spinGrid = nullptr;
};
