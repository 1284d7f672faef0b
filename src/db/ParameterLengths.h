#pragma once

#include <QList>
#include <QVariant>

#include <ibase.h>

namespace kv::db {

// The positions (among the statement's ? markers) of the texts in `values`
// longer than the parameters `described` says they fill. The engine
// measures the value in characters, the description gives bytes of the
// parameter's character set; a set not named here is taken as one byte a
// character, the most characters it could hold, so a value is never taken
// for too long by mistake.
QList<int> textsLongerThanParameters(const XSQLDA& described, const QVariantList& values);

}  // namespace kv::db
