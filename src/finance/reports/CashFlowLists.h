#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::finance::reports {

// A line of a cash-flow filter's company list: code, a hyphen, legal name.
struct EmpresaFluxo {
    QString codigo;  // CECODEMP
    QString razao;   // EM_RAZAO
    QString texto() const { return codigo + QLatin1Char('-') + razao; }
};

// A line of the account list: code, number, nickname and bank joined by
// hyphens, with the account's key.
struct ContaFluxo {
    int registro = 0;  // CT_REGISTRO
    QString codigo;    // CT_CODIGO
    QString conta;     // CT_CONTA
    QString apelido;   // CT_APELIDO_AGENCIA
    QString banco;     // BC_DESCRICAO
    QString empresa;   // CECODEMP
    QString texto() const;
};

// The look-ups behind the cash-flow filters' lists and the opening value.
// Every value is bound; database errors throw db::DatabaseError.
namespace CashFlowLists {

// The company with that code (a number, padded to four digits).
std::optional<EmpresaFluxo> empresa(const QString& codigo);
// The listed companies that exist, by code.
QList<EmpresaFluxo> empresas(const QStringList& codigos);
// The account with that CT_CODIGO among the accounts of the companies.
std::optional<ContaFluxo> conta(const QString& codigo, const QStringList& empresas);
// Every account of the companies, ordered by the bank's name.
QList<ContaFluxo> contas(const QStringList& empresas);
// The sum of SP_SALDOCOMPENSADO's SALDOFINAL of the accounts at `data` (a
// null balance adds nothing), on the second connection.
Decimal saldoDasContas(const QList<int>& registros, const QDate& data);

}  // namespace CashFlowLists

}  // namespace kv::finance::reports
