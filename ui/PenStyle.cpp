/*
 * Maps the stored line-style codes 1 to 4 to pen styles; anything else draws solid.
 */
#include "PenStyle.h"

wxPenStyle PenStyleFromCode(int code) {
  switch (code) {
    case 1:
      return wxPENSTYLE_DOT;
    case 2:
      return wxPENSTYLE_LONG_DASH;
    case 3:
      return wxPENSTYLE_SHORT_DASH;
    case 4:
      return wxPENSTYLE_DOT_DASH;
    default:
      return wxPENSTYLE_SOLID;
  }
}
