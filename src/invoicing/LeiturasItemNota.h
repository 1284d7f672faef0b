#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

namespace kv::invoicing {

// The answers of the item rules' reference reads (an ICMS situation's
// regime code and kind, a product's tax-burden factor), kept across the invoices of
// one run by a caller that knows what it writes: a file import, which
// writes no ICMS situation and no fiscal classification, and forgets a
// product's answers whenever it writes that product. A data module given
// none reads every time, as a form must (another window may change them).
class LeiturasItemNota {
public:
    using Leitura = std::function<QVariant()>;

    // RTC_CODIGO_CRT of the ICMS situation `codigo`; `ler` when not yet known.
    QVariant crtSituacao(const QString& codigo, const Leitura& ler);
    // RTC_TIPO of the ICMS situation `codigo`; `ler` when not yet known.
    QVariant tipoSituacao(const QString& codigo, const Leitura& ler);
    // The product's factor in `coluna` (CF_FATOR_CARGA_TRIB or its import twin).
    QVariant fatorProduto(qint64 produto, const QString& coluna, const Leitura& ler);

    // The product was written: its answers are read again.
    void esquecerProduto(qint64 produto);

private:
    QHash<QString, QVariant> crt_;
    QHash<QString, QVariant> tipos_;
    QHash<std::pair<qint64, QString>, QVariant> fatores_;
};

}  // namespace kv::invoicing
