#include "TemplateTrack.h"
