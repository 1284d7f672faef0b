#pragma once

#include "platform/Decimal.h"
#include "sales/OrderRow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kv::ui {
class ReportDocument;
}

namespace kv::sales {

// What the contract commissions list is filtered by.
struct ContractCommissionFilter {
    enum class Data { Nenhuma, EmissaoTitulo, VencimentoTitulo, PagamentoTitulo, EmissaoComissao };
    QString empresa;  // blank: every company (the title's)
    int vendedor = 0; // 0: every seller
    Data data = Data::Nenhuma;
    QString dataInicial;  // dd/MM/yyyy as typed
    QString dataFinal;
    bool somentePagos = false;
};

struct ContractCommissionTotals {
    int abertos = 0;
    int pagos = 0;
    Decimal valorAbertos;
    Decimal valorPagos;
    Decimal percentualAbertos;  // rows / all rows × 100, two places
    Decimal percentualPagos;
};

// The commissions the monthly billing of contracts recorded, per seller
// position, with their totals, seller list and the two printed layouts.
class ContractCommissions {
public:
    struct Statement {
        QString sql;
        QVariantMap params;
    };
    // "Data inicial inválida." / "Data final inválida." when a date kind is
    // chosen and a date does not convert.
    static std::optional<QString> verificar(const ContractCommissionFilter& f);
    static Statement montar(const ContractCommissionFilter& f);
    // The rows, each with VALORCOMISSAO = VE_COMISSAO × CM_VLRPRODUTO / 100.
    static QList<OrderRow> listar(const ContractCommissionFilter& f);
    static ContractCommissionTotals totais(const QList<OrderRow>& rows);
    // One row per distinct seller (VE_REGISTRO, VE_DESCRICAO, VE_CODIGO), by key.
    static QList<OrderRow> vendedores(const QList<OrderRow>& rows);
    // A typed company code zero-padded to 4 digits; not a number: blank.
    static QString empresaDigitada(const QString& text);
    static bool empresaExiste(const QString& codigo);
    static QString razaoDaEmpresa(const QString& codigo);
    // The two layouts: "ComissaoContratoAgrupado" (by seller) and "ComissaoContrato".
    static ui::ReportDocument relatorio(const QString& layout, const QList<OrderRow>& rows,
                                        const QList<OrderRow>& vendedores, const QVariantMap& parametros);
};

}  // namespace kv::sales
