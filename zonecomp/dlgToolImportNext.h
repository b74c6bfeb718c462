// Second page of the package import: the well, package name and date, and
// the rows with their tool types, each of which must name a record of the
// tool database exactly. The first page checks completeness after OK.
#pragma once

#include <memory>
#include <vector>

#include "CompPackage.h"
#include "ProgramDialog.h"

class ListChoice;
class wxDatePickerCtrl;
class wxGrid;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class Project;

class dlgToolImportNext : public ProgramDialog {
 public:
  // The id, position and size are not used.
  dlgToolImportNext(wxWindow* parent, wxWindowID id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  // Lists the wells (none chosen) and takes the tool records' names.
  void SetProject(Project* newProject);
  // Appends a row. A type that no tool record has exactly stays as the file
  // named it, shown marked as unknown; the type cell offers only the
  // records' names and never picks one by itself.
  void AddRow(const wxString& name, const wxString& type, const wxString& top,
              const wxString& bottom);
  // Trimmed.
  wxString GetPackageName() const;
  int FindToolType(const wxString& type) const;
  // A well chosen, a name that is not blank, and every row's type a record.
  bool IsInputComplete() const;
  // The rows whose type no tool record has, for the user; empty when none.
  wxString UnknownToolTypesText() const;
  // A position in the project's wells; -1 when none is chosen.
  int GetWellIndex() const;
  // The package with its name as typed and one item per row, each with a
  // copy of its tool record. Only after IsInputComplete. A row whose top or
  // bottom depth is not one number (see ReadTypedNumber) is left out.
  CompPackage GetPackage() const;
  // How many rows GetPackage leaves out.
  int CountRowsLeftOut() const;
  // Shows this date instead of today's.
  void SetDate(const wxDateTime& date);

  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT2;
  static const long ID_TEXTCTRL1;
  static const long ID_STATICTEXT3;
  static const long ID_DATEPICKERCTRL1;
  static const long ID_STATICLINE1;
  static const long ID_GRID1;
  static const long ID_STATICLINE2;

 private:
  // The depths of a row; false when either is not one number, or when the
  // row's item name is one the completion file cannot hold.
  bool ReadDepths(int row, double& top, double& bottom) const;

  Project* project = nullptr;
  std::vector<wxString> toolNames;
  // The names each type cell's editor lists, shared by all of them.
  std::shared_ptr<const wxArrayString> typeEntries;

  wxStaticText* StaticText1 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxTextCtrl* TextCtrl1 = nullptr;
  wxStaticText* StaticText3 = nullptr;
  wxDatePickerCtrl* DatePickerCtrl1 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
  wxGrid* Grid1 = nullptr;
  wxStaticLine* StaticLine2 = nullptr;
};
