#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// "Relatório Saldo Estoque com Custo Médio": the products' balance at a date
// valued at the purchase price and at the older model's average cost, flat,
// by product group or as an inventory listing.
namespace kv::stock {

struct FiltroEstoqueCusto {
    QDate data;
    int produto = 0;  // PR_REGISTRO; 0: every product
    QString empresa;  // blank: every company the user may use
    bool todasEmpresas = true;
    QStringList empresasDoUsuario;
    bool porDescricao = false;  // "&Descrição"; else "&Código"
    bool maiorQueZero = false;
    QString coluna = QStringLiteral("PR_CODIGO");
};

struct ProdutoEstoqueCusto {
    int PR_REGISTRO = 0, GR_REGISTRO = 0;
    QString CODIGO, PR_DESCRICAO, CECODEMP, pr_undcompra, pr_classfiscal;
    Decimal PR_VLRCOMPRA, PR_VLRVENDA, QTDE;
    Decimal CustoMedio, CustoMedioTotal, CustoTotal;
};

struct GrupoEstoqueCusto {
    int GR_REGISTRO = 0;
    QString CECODEMP;
    int GR_CODIGO = 0;
    QString GR_DESCRICAO, EM_RAZAO, EM_CNPJ;
};

// The key and description of the product whose code column holds the code,
// in any company.
std::optional<std::pair<int, QString>> produtoDoCodigo(const QString& coluna, const QString& codigo);

// The statement of the products as it runs (its values bound), for the
// clipboard.
QString sqlEstoqueCusto(const FiltroEstoqueCusto& f);

// The products with their average cost: the latest cost row of the row's
// company up to the end of the date when above 0, else the purchase price,
// which that cost row (when there is one) then keeps. All the repairs go in
// one unit of work.
QList<ProdutoEstoqueCusto> produtosEstoqueCusto(const FiltroEstoqueCusto& f);
// The product groups in use, of the company when one is given.
QList<GrupoEstoqueCusto> gruposEstoqueCusto(const FiltroEstoqueCusto& f);

enum class LayoutEstoqueCusto { EstoqueCusto, EstoqueCustoAgrupado, EstoqueINventario };

// "Empresa 0001" or "Todas as empresas."
QString filtroEstoqueCusto(const FiltroEstoqueCusto& f);

// A4 portrait. The grouped and inventory layouts print the products under
// the groups' order, with group totals.
ui::BandedReport relatorioEstoqueCusto(LayoutEstoqueCusto layout, const QList<ProdutoEstoqueCusto>& produtos,
                                       const QList<GrupoEstoqueCusto>& grupos, const QString& usuario,
                                       const QString& data, const QString& filtro);

}  // namespace kv::stock
