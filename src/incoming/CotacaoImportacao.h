#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace kv::incoming {

// The economic index that is a process's currency (indices are not per
// company).
struct MoedaImportacao {
    int registro = 0;
    int tipo = 0;
    int codigo = 0;
    QString descricao;
};
std::optional<MoedaImportacao> MoedaPorCodigo(const QString& digitado);

// The quote a process takes when its currency or quote date changes: one
// already typed (not zero) is kept; otherwise the index's value on exactly
// that day, or 0 when that day has none (no earlier day is used).
Decimal CotacaoProposta(const Decimal& atual, int indice, const QDate& data);

}  // namespace kv::incoming
