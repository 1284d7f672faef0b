#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace kv::finance_collection::test {

// A 400-character record of blanks with each text at its 1-based position.
inline QString rec(const std::vector<std::pair<int, QString>>& partes)
{
    QString l(400, QLatin1Char(' '));
    for (const auto& [p, t] : partes)
        l.replace(p - 1, t.size(), t);
    return l;
}

}  // namespace kv::finance_collection::test
