#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kv::registries {

// The rules of the payment-term registry (FORMAPAGTO).
class PaymentTermRules {
public:
    static constexpr int kMaxParcelas = 48;
    static constexpr int kIntervalos = 10;  // FO_PARCELA01 .. FO_PARCELA10

    // A stored instalment count: 1 to 48 (null, empty and non-numbers are not).
    static bool parcelasValidas(const QVariant& quantidade);
    // How many of the ten interval edits a count enables (all ten from 10 on).
    static int intervalosHabilitados(int quantidade)
    {
        return quantidade < 0 ? 0 : qMin(quantidade, kIntervalos);
    }

    // The proposed code of a new term: the highest numeric FO_CODIGO plus
    // one; 0 on an empty table and when any stored code is not a number.
    static int proximoCodigo(QSqlDatabase db);
    // Whether another term (any key but `registro`; null for a new row)
    // already has the code, compared without case. Throws when the count fails.
    static bool codigoEmUso(QSqlDatabase db, const QString& codigo, const QVariant& registro);

    // Drop-down items; the whole text is stored, its first character is the code.
    static QStringList inicios();
    static QStringList tratamentosDatas();

    // The payment kinds of the NF-e (layout 4.00, tPag) a term may state,
    // in the table's order: the two-digit code stored in FO_NFE_TPAG and its
    // description.
    struct TipoPagamentoNfe {
        QString codigo;
        QString descricao;
    };
    static const QList<TipoPagamentoNfe>& tiposPagamentoNfe();
    // "15 - Boleto Bancário", as the registry's drop-down shows a kind.
    static QString textoTipoPagamentoNfe(const TipoPagamentoNfe& tipo);
};

}  // namespace kv::registries
