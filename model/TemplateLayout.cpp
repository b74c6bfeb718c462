#include "TemplateLayout.h"
