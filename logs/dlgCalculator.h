// The formula calculator: the user writes a formula over a log's curves
// (X0, X1, ...) and names the curve it makes. The dialog computes nothing;
// the command that shows it evaluates the formula afterwards.
#pragma once

#include "LasLog.h"
#include "ProgramDialog.h"

class wxButton;
class wxCommandEvent;
class wxGrid;
class wxGridEvent;
class wxListBox;
class wxTextCtrl;
class dlgHelp;

class dlgCalculator : public ProgramDialog {
 public:
  dlgCalculator(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // One variables row per curve, labelled "X" + its position.
  void SetLog(LasLog log);
  void SetVariableName(const wxString& name);
  wxString GetVariableName() const;
  wxString GetFormula() const;

  // Appends the file's formulas to the history list; a missing file adds none.
  void LoadHistory(const wxString& path);
  // Replaces the file with the history list.
  void SaveHistory(const wxString& path) const;
  // Replaces the formula box with the file's lines; a missing file changes
  // nothing.
  void LoadFormulaFile(const wxString& path);

  // What "<< Execute >>" does before it closes the dialog: moves the
  // formula's lines into the history. False, after a message, when the new
  // curve's name is refused (FormulaCurveNameProblem).
  bool Execute();

  dlgHelp* GetHelpViewer() const { return help; }

  static const long ID_STATICTEXT3;
  static const long ID_LISTBOX1;
  static const long ID_BUTTON17;
  static const long ID_BUTTON18;
  static const long ID_STATICLINE2;
  static const long ID_STATICTEXT4;
  static const long ID_GRID1;
  static const long ID_BUTTON1;
  static const long ID_STATICLINE3;
  static const long ID_STATICTEXT5;
  static const long ID_BUTTON2;
  static const long ID_BUTTON5;
  static const long ID_BUTTON4;
  static const long ID_BUTTON6;
  static const long ID_BUTTON7;
  static const long ID_BUTTON8;
  static const long ID_BUTTON9;
  static const long ID_BUTTON10;
  static const long ID_BUTTON12;
  static const long ID_BUTTON13;
  static const long ID_BUTTON14;
  static const long ID_BUTTON15;
  static const long ID_BUTTON3;
  static const long ID_STATICTEXT1;
  static const long ID_TEXTCTRL2;
  static const long ID_STATICTEXT2;
  static const long ID_TEXTCTRL3;
  static const long ID_BUTTON11;
  static const long ID_STATICLINE1;
  static const long ID_BUTTON_X;

 private:
  void OnMultiplyClick(wxCommandEvent& event);
  void OnDivideClick(wxCommandEvent& event);
  void OnPlusClick(wxCommandEvent& event);
  void OnMinusClick(wxCommandEvent& event);
  void OnLogClick(wxCommandEvent& event);
  void OnPowerClick(wxCommandEvent& event);
  void OnSinClick(wxCommandEvent& event);
  void OnCosClick(wxCommandEvent& event);
  void OnTanClick(wxCommandEvent& event);
  void OnIfClick(wxCommandEvent& event);
  void OnOpenParenClick(wxCommandEvent& event);
  void OnCloseParenClick(wxCommandEvent& event);
  void OnMoreClick(wxCommandEvent& event);
  void OnGridSelectCell(wxGridEvent& event);
  void OnInsertVariableClick(wxCommandEvent& event);
  void OnHistoryDoubleClick(wxCommandEvent& event);
  void OnExecuteClick(wxCommandEvent& event);
  void OnLoadFormulaClick(wxCommandEvent& event);
  void OnExportClick(wxCommandEvent& event);
  void OnDeleteFormulaClick(wxCommandEvent& event);

  // Buttons never insert at the caret: the piece always goes at the end.
  void AppendToFormula(const wxString& piece);

  wxListBox* ListBox1 = nullptr;
  wxGrid* Grid1 = nullptr;
  wxTextCtrl* TextCtrl2 = nullptr;
  wxTextCtrl* TextCtrl3 = nullptr;
  dlgHelp* help = nullptr;
  int selectedRow = -1;
  // The curves' mnemonics only, so a new curve's name can be checked
  // against them.
  LasLog curveNames;
};
