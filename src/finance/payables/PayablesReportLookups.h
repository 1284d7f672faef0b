#pragma once

#include <QString>

#include <optional>

namespace kv::finance::payables {

// The look-ups behind the payables report launcher's filter edits. Typed
// codes go to the database as bound values; a code that is no number finds
// nothing.
namespace PayablesReportLookups {

struct Conta {
    int registro = 0;
    QString conta, digito;
};
// The account with that CT_CODIGO (the first, whatever its company).
std::optional<Conta> conta(const QString& codigo);

struct Tipo {
    int registro = 0;
    QString codigo, descricao;
};
// The type with that TP_CODIGO, zero-padded to four (any company).
std::optional<Tipo> tipo(const QString& codigo);

// AT_DESCRICAO of the activity with that code, zero-padded to four.
std::optional<QString> atividade(const QString& codigo);

struct Despesa {
    int registro = 0;
    QString descricao;
};
// The expense typed as "GGGIII" (group and item, each 0 when blank), any company.
std::optional<Despesa> despesa(const QString& codigo);

}  // namespace PayablesReportLookups

}  // namespace kv::finance::payables
