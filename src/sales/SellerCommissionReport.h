#pragma once

#include "platform/Decimal.h"
#include "sales/CommissionTables.h"
#include "sales/OrderRow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

namespace kv::ui {
class ReportDocument;
}

namespace kv::sales {

struct SellerCommissionSettings {
    enum class Tipo { Liquidez, Faturamento, Pedido, EmAberto };
    enum class Fonte { Cadastro, Lancamento, Tabela };
    enum class Resumo { Detalhe, DetalheEResumo, ApenasResumo };
    Tipo tipo = Tipo::Liquidez;
    QDate inicio;
    QDate fim;
    QDate emissaoInicial;  // invalid: no lower bound
    QDate emissaoFinal;    // invalid: no upper bound
    bool somentePendentes = false;
    Fonte fonte = Fonte::Lancamento;
    QString tabela;
    QStringList vendedoresFiltro;  // seller codes of the filter frame; empty: all
    int usuario = 0;               // the logged-in user (0: no restriction)
    bool quebraPorVendedor = true;
    Resumo resumo = Resumo::DetalheEResumo;
};

// One seller of the report with its entries, additions and sums.
struct SellerCommissionGroup {
    int vendedor = 0;
    int codigo = 0;
    QString nome;
    Decimal percentualCadastro;  // 0 when none applies
    QList<OrderRow> linhas;      // each with VALOR_BASE, PERCENTUAL and COMISSAO_VALOR
    QList<CommissionAddition> adicionais;
    Decimal somaBase;
    Decimal somaComissao;  // unrounded
    Decimal somaAdicionais;
    Decimal liquido() const { return somaComissao + somaAdicionais; }
};

// The seller commission report: which sellers earned what in a period on
// settled titles, invoices, orders or open titles. A cancelled invoice and
// its titles owe no commission and are left out, as its heading says.
class SellerCommissionReport {
public:
    // "Liquidez/Percentual de comissão do próprio lançamento" and the like.
    static QString legendaOpcoes(const SellerCommissionSettings& s);
    // VENDEDOR, VE_CODIGO, VE_DESCRICAO of the sellers with entries.
    static QList<OrderRow> vendedores(const SellerCommissionSettings& s);
    // The entries of one seller, each with VALOR_BASE computed.
    static QList<OrderRow> entradas(const SellerCommissionSettings& s, int vendedor);
    // The percentage of `linha` for `vendedor`: the registry percentage when
    // not 0, else the entry's own at the seller's first position, else the order's.
    static Decimal percentual(const OrderRow& linha, int vendedor, const Decimal& percentualCadastro);
    static Decimal percentualDoCadastro(int codigoVendedor);
    static QList<SellerCommissionGroup> grupos(const SellerCommissionSettings& s);
    // One line per settled title of each seller, paid at the variable table's rate on the title's margin.
    static QList<OrderRow> tabelaVariavel(const SellerCommissionSettings& s);
    // The composite report, or "Não existe dados a serem listados.".
    static std::variant<ui::ReportDocument, QString> relatorio(const SellerCommissionSettings& s);
    // An addition as printed: a deduction in parentheses.
    static QString valorAdicional(const Decimal& v);
};

}  // namespace kv::sales
