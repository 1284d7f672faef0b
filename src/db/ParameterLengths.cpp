/*
 * Lists which bound texts hold more characters than the parameters they fill.
 */
#include "db/ParameterLengths.h"

#include <algorithm>

namespace kv::db {

namespace {

// The engine's ids of its multi-byte character sets a connection may use.
constexpr short kCharsetUnicodeFss = 3;
constexpr short kCharsetUtf8 = 4;

}  // namespace

QList<int> textsLongerThanParameters(const XSQLDA& described, const QVariantList& values)
{
    QList<int> overlong;
    for (int i = 0; i < std::min(int(described.sqld), int(values.size())); ++i) {
        const XSQLVAR& parameter = described.sqlvar[i];
        // The lowest bit of sqltype only says that nulls are allowed.
        const int type = parameter.sqltype & ~1;
        if ((type != SQL_TEXT && type != SQL_VARYING) || values[i].typeId() != QMetaType::QString)
            continue;
        const int bytesPerCharacter = parameter.sqlsubtype == kCharsetUtf8           ? 4
                                      : parameter.sqlsubtype == kCharsetUnicodeFss ? 3
                                                                                   : 1;
        // toUcs4 counts code points, so a surrogate pair is one character. A UTF8 parameter of 40
        // bytes holds 10: a text of 11 is listed.
        if (values[i].toString().toUcs4().size() > parameter.sqllen / bytesPerCharacter)
            overlong << i;
    }
    return overlong;
}

}  // namespace kv::db
