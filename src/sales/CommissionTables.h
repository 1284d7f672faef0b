#pragma once

#include "platform/Decimal.h"
#include "sales/OrderRow.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class QObject;

namespace kv::db {
class DataSet;
}

namespace kv::sales {

// One addition to a seller's commission: a bonus, or a deduction when negative.
struct CommissionAddition {
    int registro = 0;
    int vendedor = 0;
    QDate data;
    QString historico;
    Decimal valor;
};

// Which navigation buttons a registry enables while browsing.
struct RegistryNavigation {
    bool primeiro = false;
    bool anterior = false;
    bool proximo = false;
    bool ultimo = false;
};

// The variable commission tables and the dated commission additions.
class CommissionTables {
public:
    // The rate of table `tabela` for exactly `dias` days; 0 without a row.
    static Decimal percentualTabelaVariavel(int dias, const QString& tabela);
    // Whole days from issue to settlement (a part of a day is dropped).
    static int diasEntre(const QDateTime& emissao, const QDateTime& baixa);

    // Every row of the variable tables (TC_REGISTRO, TC_TABELA, TC_DIAS, TC_PERCENTUAL).
    static QList<OrderRow> linhasTabela();
    // Writes a row (new when TC_REGISTRO is 0) in one transaction and returns
    // its key; the letter is stored upper case. Throws on failure.
    static int gravarLinhaTabela(const OrderRow& row);
    static void excluirLinhaTabela(int registro);

    // The seller of this code in the current company.
    static std::optional<std::pair<int, QString>> vendedorPorCodigo(const QString& codigo);

    static std::optional<CommissionAddition> adicional(int registro);
    static int gravarAdicional(const CommissionAddition& a);
    static void excluirAdicional(int registro);
    // The additions of a seller dated within the period (both ends included).
    static QList<CommissionAddition> adicionaisDoVendedor(int vendedor, const QDate& inicio, const QDate& fim);

    // The seller code and name of a seller key (any company: the row keeps
    // the key it was given).
    static std::optional<std::pair<QString, QString>> vendedorPorRegistro(int registro);

    // The registries' cached-update data sets: every row of the variable
    // tables in key order, and one addition by its key (:Data1). Inserts
    // leave the key to the database; updates and deletes find the row by
    // its old key.
    static db::DataSet* criarQuTabelaComissao(QObject* parent);
    static db::DataSet* criarQuAdicionalComissao(QObject* parent);

    // Browsing row `posicao` of `linhas` (0-based; -1 none).
    static RegistryNavigation navegacao(int posicao, int linhas);
};

}  // namespace kv::sales
