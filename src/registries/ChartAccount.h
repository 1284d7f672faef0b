#pragma once

#include <QString>

#include <optional>

namespace kv::registries {

// An account of the accounting module's chart, as the registry forms show
// and store it.
struct ChartAccount {
    QString conta;      // reduced code (Pl_Cta)
    QString descricao;  // Pl_Des
    QString grupo;      // Pl_Gp1, five characters
    QString subGrupo;   // Pl_Gp2, two characters
    int grau = 0;       // Pl_Gra

    // The full code: group, sub-group and reduced code one after the other.
    QString contaCompleta() const;
    // The group as the revenue form shows it: c1.c2.c3.c4c5, and for a grade 6
    // account the sub-group after a further point.
    QString grupoFormatado() const;
    // Only analytical accounts (grade 5 or 6) may be linked to a code.
    bool analitica() const { return grau >= 5; }

    // The chart's account with that reduced code (without regard to case);
    // none when the chart cannot be opened or has no such account. The chart
    // is opened for the look-up and released after it.
    static std::optional<ChartAccount> localizar(const QString& conta);
};

}  // namespace kv::registries
