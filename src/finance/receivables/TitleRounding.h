#pragma once

// The roundings of the title routines belong to the shared title engine; the
// receivables code keeps calling them by their names here.
#include "finance/titles/TitleRounding.h"

namespace kv::finance::receivables {

using titles::arredondarCentavos;
using titles::cortarCentavos;
using titles::repartirCentavos;

}  // namespace kv::finance::receivables
