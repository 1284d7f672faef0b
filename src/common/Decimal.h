#pragma once

// Moved below the data layer; kept until every branch includes the new place.
#include "platform/Decimal.h"
