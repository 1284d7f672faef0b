#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace kv::finance::recurring {

// The yearly readjustment of the fixed-revenue items of a base month: by a
// fixed percentage, or by the economic index each item names. The same
// computation serves the run, which writes, and its simulation report,
// which does not.
class ContractReadjustment {
public:
    struct Pedido {
        int mes = 0;             // base month, 1..12
        int ano = 0;             // base year
        QString clienteInicial;  // reduced codes, "00001".."99999"
        QString clienteFinal;
        std::optional<Decimal> percentual;  // "Percentual fixo de correção" when checked
        bool arredondar = false;            // "Arredondar Valor"
        // The simulation lists inactive items too (they are not readjusted).
        bool incluirInativos = false;
    };

    struct Item {
        int fixo = 0;  // FR_REGISTRO
        int item = 0;  // IT_REGISTRO
        int cliente = 0;
        QString reduzido;
        QString razao;
        QString produto;
        bool ativo = true;
        Decimal valorAnterior;
        Decimal valorNovo;  // the old value when none was computed
        bool reajustado = false;
        QString status;
        // What the "(%)" column shows: the fixed percentage, or the index's
        // value on the base month's first day; none when it has none.
        std::optional<Decimal> taxa;
    };

    // A reduced code typed in a client field as the run takes it: blank
    // stays blank, a number is zero-padded to five digits, anything else
    // becomes "00001" (initial field) or "99999" (final field).
    static QString codigoInicial(const QString& digitado);
    static QString codigoFinal(const QString& digitado);

    // The fixed percentage as typed in Brazilian notation ("5", "5,00",
    // "5%", "3,33", "1.250,5"); nothing when the text is no percentage.
    static std::optional<Decimal> lerPercentual(const QString& digitado);
    // Why the typed percentage cannot readjust, naming the field (`campo`,
    // its caption): not a number, or a reduction that leaves no value
    // (-100 % or less); empty when it can.
    static QString recusaPercentual(const QString& campo, const QString& digitado);

    // The question asked before a run whose selection has items already
    // readjusted for that month and year.
    static QString perguntaJaReajustados(int mes, int ano);

    // The items of the selection: the current company's entries, clients
    // of the range with status 'A', items active and of the base month, in
    // client order, each with its new value and status computed.
    // A new value of zero or less, or a currency index worth zero on a day
    // it is read, readjusts nothing: the item keeps its value and its status
    // says why.
    static QList<Item> calcular(const Pedido& pedido);

    // Whether any item of the selection was already readjusted for the
    // pedido's month and year.
    static bool existemReajustados(const Pedido& pedido);

    // Computes and writes: each readjusted item's value, with its record
    // (item, month, year, old and new value, user), in a transaction of its
    // own; a failing write rolls that item back and makes its status the
    // server's message, and the run goes on. Items whose value could not be
    // computed are left as they are.
    static QList<Item> processar(const Pedido& pedido, int usuario);

    // The simulation's totals of current and corrected values, per client
    // in the items' order and in general (`geral`), counting only the items
    // whose new value could be computed.
    struct Total {
        int cliente = 0;
        QString razao;
        int itens = 0;  // lines of the client, counted or not
        Decimal atual;
        Decimal corrigido;
    };
    static QList<Total> totaisPorCliente(const QList<Item>& itens, Total* geral = nullptr);
};

}  // namespace kv::finance::recurring
