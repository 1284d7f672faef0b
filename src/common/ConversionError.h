#pragma once

// Moved below the data layer with Decimal; kept until every branch includes the new place.
#include "platform/ConversionError.h"
