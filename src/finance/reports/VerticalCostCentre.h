#pragma once

#include "finance/reports/VerticalAnalysis.h"

#include <QDate>

namespace kv::finance::reports {

// One printed line of the vertical analysis by cost centre.
struct LinhaCentroCustoVertical {
    enum class Tipo {
        Nivel,   // a level's own cost centre (code, description) and the total under its prefix
        Centro,  // a cost centre's header; its total only for a coded one
        Item,    // an item of a group: code, description, value
        Grupo,   // "Total do Grupo": group code, description, sum of its items
        Rodape   // "Total do Centro de Custo": an uncoded cost centre's sum
    };
    Tipo tipo = Tipo::Item;
    int nivel = 0;  // 1 or 2 for Nivel
    QString codigo, descricao;
    Decimal valor;
    bool comValor = true;  // false: the amount column is left blank
};

struct VerticalCostCentreData {
    QList<LinhaCentroCustoVertical> linhas;
    Decimal totalGeral;
    // "Total Geral -->" and the comment print only when the last cost centre
    // has no code (coded ones show their totals in their headers).
    bool comTotalGeral = false;
};

// The run's expense rows that carry a cost centre, each once, gathered by
// cost centre (coded ones by code, then those without a code), group and
// item; a level header for each of the mask's two upper levels when the
// grouping changes. Headers (levels and coded cost centres) total every row
// of the period and chosen companies under their code prefix, whatever
// groups and cost centres were chosen. Descriptions come from the codes of
// the company whose codes each row's company uses. Throws db::DatabaseError.
VerticalCostCentreData lerAnaliseVerticalCentroCusto(const VerticalChoices& e, const QDate& inicial,
                                                     const QDate& final, const QString& mascara);

}  // namespace kv::finance::reports
