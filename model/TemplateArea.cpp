/*
 * Defines the area constructor out of line, leaving each text default-constructed.
 */
#include "TemplateArea.h"

TemplateArea::TemplateArea() = default;
