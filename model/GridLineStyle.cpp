#include "GridLineStyle.h"
