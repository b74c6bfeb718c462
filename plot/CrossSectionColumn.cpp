#include "CrossSectionColumn.h"
