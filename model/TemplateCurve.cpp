/*
 * Defines the curve constructor out of line; members take their in-class initializers.
 */
#include "TemplateCurve.h"

TemplateCurve::TemplateCurve() = default;
