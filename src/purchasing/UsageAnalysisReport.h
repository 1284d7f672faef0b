#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <utility>

namespace kv::purchasing {

// "Análise de Utilização": what each cost centre took from stock, the
// requisition items served (approval rows of status 4 with a positive
// quantity) of requisitions dated in the period, summed per company, cost
// centre, product and division and priced at the product's average cost of
// today.
struct UsageAnalysisFilter {
    QStringList empresas;  // codes; none: the user's companies
    QList<int> produtos;   // PR_REGISTRO; none: every product
    bool porProduto = false;  // grouping: "Produto" (else "Centro de Custo")
    QString dataInicial, dataFinal;  // dd/MM/yyyy
    int custo = 0;  // DE_REGISTRO of the cost centre found; by cost centre only
};

struct UsageAnalysisLine {
    QString razao, empresa, custo, codigo, descricao, unidade;
    int colaboradores = 0;
    int produto = 0;
    int divisao = 0;
    Decimal quantidade, custoMedio, custoTotal;
};

struct UsageAnalysisError {
    QString mensagem;
    QString foco;
};

class UsageAnalysisReport {
public:
    // A cost centre of the current company's cost-centre company by its code:
    // its key and description.
    static std::optional<std::pair<int, QString>> custo(const QString& codigo);

    static std::optional<UsageAnalysisError> verificar(const UsageAnalysisFilter& f);
    // The statement and its bound values, ordered by company name and then
    // by cost centre or product, so that each group prints together.
    static QString consulta(const UsageAnalysisFilter& f, QVariantMap& params);
    // The rows, each priced once per company, division and product at the
    // average cost of `hoje`.
    static QList<UsageAnalysisLine> linhas(const UsageAnalysisFilter& f, const QDate& hoje);
    // The layout of the grouping chosen (A4 landscape).
    static ui::BandedReport relatorio(const UsageAnalysisFilter& f, const QList<UsageAnalysisLine>& linhas);
};

}  // namespace kv::purchasing
