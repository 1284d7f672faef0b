#pragma once

#include "platform/Decimal.h"
#include "sales/BillingDetailConditions.h"

#include <QList>
#include <QVariantMap>

#include <array>

namespace kv::sales {

// A statement of the billing detail report with its bound values.
struct BillingStatement {
    QString texto;
    QVariantMap params;
};

// The statements of each report type, built from the filter form's state.
class BillingDetailStatements {
public:
    // `colunaProduto` is the PRODUTOS column product codes are shown by
    // (PR_CODIGO, PR_CHAVE01..03, PR_BARRAS; anything else is PR_CODIGO).
    BillingDetailStatements(const BillingDetailFilter& f, QString empresa,
                            QString colunaProduto = QStringLiteral("PR_CODIGO"));

    BillingStatement detalhePorNota();        // "Detalhamento" by date
    BillingStatement detalheAgrupado();       // "Detalhamento" by client or product
    BillingStatement resumoPorAgrupamento();  // "Sintético" grouped
    BillingStatement nivelNota(bool itens);   // the invoice level (for "Analítico Itens": its own order)
    BillingStatement baseAbcNota(bool itens);
    BillingStatement itensPorProduto();
    BillingStatement baseAbcItens();
    BillingStatement totaisItens();
    // The items of every invoice of the invoice level in one statement, each
    // with its invoice's item total, and the invoices' own totals.
    BillingStatement itensDasNotas();

    // The kind of the grouped detail: "Atividade", "Cliente", "Fornecedor",
    // "Grupo" or "Produto".
    QString tipoDetalheAgrupado() const;
    const SlotsAgrupamento& agrupamentos() const { return agrupamentos_; }

private:
    QString extraWhere(BillingDetailConditions& c) const;
    QString metadeAgrupada(BillingDetailConditions& c, bool fornecedores);

    const BillingDetailFilter& f_;
    QString empresa_;
    QString colunaProduto_;
    SlotsAgrupamento agrupamentos_;
};

// What a request found: the rows of the chosen type's result sets, amounts
// as Decimal.
struct BillingDetailData {
    bool encontrou = false;
    QList<QVariantMap> linhas;        // the rows the chosen layout prints
    QList<QVariantMap> notas;         // "Analítico Itens": the invoice level
    Decimal baseABC;                  // 0: no percentage
    std::array<Decimal, 7> totaisItens{};  // total, freight, insurance, other, services, withheld, discount
    SlotsAgrupamento agrupamentos;
};

// "OUTROS VALORES DA NOTA FISCAL" / "DESCONTO TOTAL DA NOTA FISCAL".
inline constexpr const char* kOutrosValores = "OUTROS VALORES DA NOTA FISCAL";
inline constexpr const char* kDescontoTotal = "DESCONTO TOTAL DA NOTA FISCAL";

// Builds and runs the chosen report type's statements on the second
// connection. Throws db::DatabaseError.
BillingDetailData MontarRelatorio(const BillingDetailFilter& f, const QString& empresa,
                                  const QString& colunaProduto = QStringLiteral("PR_CODIGO"));

// The rows of a statement, names in upper case; the listed columns read as
// exact Decimals (null as 0).
QList<QVariantMap> lerLinhasFaturamento(const BillingStatement& s, const QStringList& valores);

}  // namespace kv::sales
