#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace kv::finance::recurring {

// One-off revenue amounts of a client for one month (CLITITAVULSO),
// attached to one of the client's active fixed-revenue items.
class ManualRevenueEntries {
public:
    struct Lancamento {
        int registro = 0;              // LA_REGISTRO; 0 for a new entry
        int cliente = 0;               // CFCODIGO, 0 when the typed code gave none
        int servico = 0;               // PR_REGISTRO, 0 when the typed code gave none
        bool clienteDigitado = false;  // a client code was typed
        bool servicoDigitado = false;  // a service code was typed
        Decimal valor;
        QDate data;  // reference date: the billing month
        int vendedor1 = 0;
        int vendedor2 = 0;
        Decimal comissao1;
        Decimal comissao2;
        int fixo = 0;  // FR_REGISTRO of the attached item, 0 when none
        int item = 0;  // IT_REGISTRO of the attached item, 0 when none
        QString complemento;
        bool contrato = true;
    };

    // The first refusal of a save ("Necessário informar o cliente.",
    // "Cliente não encontrado.", "Necessário informar o serviço.",
    // "Serviço não encontrado.", "Necessário informar o valor do item.",
    // "Necessário informar a data."), empty when it may be saved.
    static QString recusa(const Lancamento& l);

    // Saves the entry for the current company in one transaction and
    // returns its number, drawn from the database inside the save (never read back
    // as the table's highest). The write is in the audit log. A refusal throws
    // RecurringRuleError with nothing written.
    static int gravar(const Lancamento& l);

    // The look-up: the entries of `empresa` (all when blank), dated between
    // `de` and `ate` when both are valid, of `cliente` when `porCliente`,
    // ordered by date; their LA_REGISTRO in that order. Every value is
    // bound, never written into the statement.
    static QList<int> consultar(const QString& empresa, const QDate& de, const QDate& ate, bool porCliente,
                                int cliente);

    // The look-up's rows, in the same order, as its grid shows them.
    struct Linha {
        int registro = 0;  // LA_REGISTRO
        QDate data;
        QString servico;
        Decimal valor;
        QString cliente;
        QString empresa;
    };
    static QList<Linha> consultarLinhas(const QString& empresa, const QDate& de, const QDate& ate,
                                        bool porCliente, int cliente);

    // A stored entry of the current company; none when there is none.
    static std::optional<Lancamento> carregar(int registro);

    // Deletes an entry, logged, in one transaction.
    static void excluir(int registro);

    // "Fixos do Cliente": the client's active fixed-revenue items, in any
    // company, that an entry may be attached to.
    struct Fixo {
        int fixo = 0;  // FR_REGISTRO
        int item = 0;  // IT_REGISTRO
        QString codigo;
        QString descricao;
        Decimal valor;
        QDate inicio;
        int vencimento = 0;
    };
    static QList<Fixo> fixosDoCliente(int cliente);
};

}  // namespace kv::finance::recurring
