#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace kv::finance_collection::test {

// A record of `tamanho` blanks with each text at its 1-based position.
inline QString registro(int tamanho, const std::vector<std::pair<int, QString>>& partes)
{
    QString l(tamanho, QLatin1Char(' '));
    for (const auto& [p, t] : partes)
        l.replace(p - 1, t.size(), t);
    return l;
}

// A 400-character record of blanks with each text at its 1-based position.
inline QString rec(const std::vector<std::pair<int, QString>>& partes)
{
    return registro(400, partes);
}

// The test's own field reader: positions `de` to `ate`, 1-based, inclusive.
inline QString campo(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

}  // namespace kv::finance_collection::test
