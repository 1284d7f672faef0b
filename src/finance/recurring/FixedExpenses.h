#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

namespace kv::ui {
class TKvQuery;
}

namespace kv::finance::recurring {

// A company's fixed expenses (FIXOSDESPESAS): a supplier paid the same value
// on a day of every month, or of one month, over a period; and the forecast
// payable titles a new one may write for its whole period.
class FixedExpenses {
public:
    struct Despesa {
        int registro = 0;  // FD_REGISTRO; 0 for a new row
        QString descricao;
        QDate cadastro;
        QDate inicio;   // required
        QDate termino;  // optional
        int mes = 0;    // 0 every month, 1..12 that month
        int dia = 1;    // 1..30
        Decimal valor;
        int conta = 0;        // CT_REGISTRO
        int fornecedor = 0;   // CFCODIGO
        int despesa = 0;      // DS_REGISTRO
        int tipo = 0;         // TP_REGISTRO, 0 none
        QString documento;    // FD_DOCUMENTO, the titles' duplicate
        int centroCusto = 0;  // DE_REGISTRO, 0 none
    };

    // The first refusal of a save, in the form's order (start date, the
    // dates' order, supplier); empty when the row may be saved.
    static QString recusa(const Despesa& d);

    // The forecast's due dates: one a month from the start month, as many
    // as whole months (of 30.4375 days) the period spans plus one, on `dia`
    // or the month's last day.
    static QList<QDate> vencimentosDaPrevisao(const QDate& inicio, const QDate& termino, int dia);

    // Saves the row with the audit log and, for a new row with both dates
    // and `previsao`, its forecast titles first: all in one unit of work,
    // so a failure leaves neither. A forecast refused (no supplier, expense
    // code or forecast title type) or whose titles the server refuses
    // throws RecurringRuleError with the user's text (the latter with the
    // server's message); another database error throws DatabaseError.
    // Returns the key.
    static int gravar(Despesa& d, bool previsao);

    // The current company's row of that key; registro stays 0 when none.
    static Despesa ler(int registro);

    // Deletes the row (audited); the titles made from it stay.
    static void excluir(int registro);

    // The audited row of that key, opened, for the change-log viewer.
    static std::unique_ptr<ui::TKvQuery> consultaDoLog(int registro);
};

}  // namespace kv::finance::recurring
