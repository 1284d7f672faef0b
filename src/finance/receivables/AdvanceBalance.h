#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv::finance::receivables {

// A party's advance balance and its use in the instalments: the balance the
// database keeps (SP_CONSULTA_SALDO_CNPJ over CONTROLE_SALDOS), the amount
// proposed when the user chooses to use it and the check of a typed amount.
class AdvanceBalance {
public:
    // The balance of the party's document (CNPJ or CPF) in the company, for
    // clients ("C") or suppliers ("F"); 0 when it has none. Read on the main
    // connection, so that it sees the run's own writes.
    static Decimal saldo(const QString& empresa, const QString& documento, const QString& tipo);

    // What is proposed: the instalments' total when it does not exceed the
    // balance's magnitude, else that magnitude.
    static Decimal proposto(const Decimal& totalParcelas, const Decimal& saldo);

    // The refusal of a typed amount (to cents), empty when it may be used.
    static QString recusa(const Decimal& valor, const Decimal& proposto);

    // The movements of the company's balances for the consult: clients ('C')
    // or suppliers ('F') whose registered CNPJ matches, optionally of the
    // picked parties (CFCODIGO) and entered between two dates (both needed),
    // ordered by document and sequence. Columns: CECODEMP, DES_CNPJ (shown
    // as 00.000.000/0000-00), DTA_BAIXA, ID_CONTROLE, DTA_INCLUSAO,
    // DES_TIPOLANCTO, DES_TIPOCONTROLE, VLR_TITULO, VLR_SALDO,
    // NUM_US_REGISTRO, TI_REGISTRO, CL_FANTASIA, CL_RAZAO.
    struct Filtro {
        QString tipo = QStringLiteral("C");
        QString empresa;
        QDate inicio, fim;
        QList<int> partes;
    };
    static QList<QVariantMap> movimentos(const Filtro& filtro);
    // The consult's statement and its values, as run.
    static QString instrucao(const Filtro& filtro, QVariantMap& valores);
};

}  // namespace kv::finance::receivables
