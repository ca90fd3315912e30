// Checking a sample set against its facts: every statement of the facts becomes one or
// more property results, binding or target as the facts tag them, with what was measured.
#pragma once

#include "datagen/base/property.h"
#include "datagen/base/sample_set_facts.h"

namespace quivane::datagen {

// S holds points * inputs doubles, column by column, the point index fastest.
property_report check_sample_set(const sample_set_facts& facts, const double* s);

}  // namespace quivane::datagen
