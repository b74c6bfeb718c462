#include <gtest/gtest.h>

#include "function.h"
