#pragma once

#include <QString>

namespace kv::incoming {

// The reduced account code in a typed account: its last five characters
// when the trimmed text is longer than five, else the text as typed.
QString ReduzidoContaDigitada(const QString& digitado);
// The cost-centre code in a typed one: its last four characters when the
// trimmed text is longer than five ("0001.0123" is "0123"), else the text.
QString CodigoCentroCustoDigitado(const QString& digitado);

// An item's accounting account as the editor shows it.
struct ContaItem {
    QString erro;       // a grade other than the chart's depth
    QString conta;      // group, sub-group and reduced code; empty when not found
    QString descricao;
    bool ok() const { return erro.isEmpty(); }
};

// The chart's account of that reduced code, accepted only at the chart's
// depth (`grau`, 5 or 6).
ContaItem ValidarContaContabil(const QString& reduzido, int grau);

// The division's description, or the warning "Código não encontrado!".
struct DivisaoItem {
    QString erro;
    QString descricao;
    bool ok() const { return erro.isEmpty(); }
};
DivisaoItem ValidarDivisao(const QString& codigo);

}  // namespace kv::incoming
