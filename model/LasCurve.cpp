#include "LasCurve.h"

LasCurve::LasCurve(const wxString& mnemonic) : mnemonic(mnemonic) {}
