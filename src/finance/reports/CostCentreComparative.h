#pragma once

#include "finance/reports/MonthlyComparativeRun.h"
#include "platform/Decimal.h"

#include <QList>
#include <QString>

#include <optional>

namespace kv::finance::reports {

// One row of the comparative by cost centre: a cost centre (0 and "Nenhum"
// for the titles without one) in a month with any payment or receipt. An
// amount is empty where the layout prints nothing.
struct MesCentroCusto {
    int registro = 0;
    QString centroCusto;     // DE_CODIGO " - " DE_DESCRICAO, or "Nenhum"
    QString mesAno;          // "Março/2024"
    QString codCentroCusto;  // CODCENTROCUSTO; empty for "Nenhum"
    std::optional<Decimal> pagamentos, recebimentos, deficit, superavit;
};

// Payments against receipts of a header, a footer or the summary: the
// deficit when payments exceed receipts, else the surplus; the other 0.
struct SaldoCentroCusto {
    Decimal pagamentos, recebimentos, deficit, superavit;
    static SaldoCentroCusto de(const Decimal& pagamentos, const Decimal& recebimentos);
};

// A printed line of the comparative by cost centre.
struct LinhaComparativoCentro {
    enum class Tipo {
        Nivel,   // a level's own cost centre and the titles under its prefix
        Centro,  // a cost centre's header (no amounts for one without a code)
        Mes,     // one MesCentroCusto
        Rodape   // "Total C. de Custos -->" under a cost centre without a code
    };
    Tipo tipo = Tipo::Mes;
    int nivel = 0;
    QString codigo, descricao;  // a month row: its label in descricao
    MesCentroCusto mes;         // a month row
    std::optional<SaldoCentroCusto> saldo;  // headers and footers
};

struct ComparativoCentroCustoData {
    QList<MesCentroCusto> meses;  // in the order they were gathered
    QList<LinhaComparativoCentro> linhas;
    SaldoCentroCusto total;       // "Total geral ----->"
};

// The monthly comparative by cost centre of the chosen companies (the window
// offers it for one), computed here from the payable and receivable titles:
// each cost centre with titles in the period (by code; centro above 0: that
// one alone), month by month, then the titles without cost centre as
// "Nenhum" (not when a cost centre is chosen). The first month starts on the
// initial day and the last ends on the final day, a day past a month's end
// being its last day. Headers of the mask's two upper levels and of each
// coded cost centre total the titles of the whole period under the code
// prefix. Writes nothing; throws db::DatabaseError.
namespace CostCentreComparative {

ComparativoCentroCustoData gerar(const MonthlyComparativeFilter& f, int centro, const QString& mascara);
// SomarTitulosCentroCusto: the titles of the period of one side (1
// payables, 2 receivables) whose cost centre's code begins with the prefix;
// 0 for an empty prefix.
Decimal somarTitulos(const MonthlyComparativeFilter& f, const QString& prefixo, int tipo);
// The whole period's first and last days.
QDate inicioDoPeriodo(const MonthlyComparativeFilter& f);
QDate fimDoPeriodo(const MonthlyComparativeFilter& f);

}  // namespace CostCentreComparative

}  // namespace kv::finance::reports
