#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>

#include <QList>

#include <optional>

namespace kv::finance::recurring {

// The economic indices contracts are readjusted by (INDICESECONOMICOS) and
// their dated values (INDICESECONOMICOSITENS). A currency ("Moeda", type 1)
// has a value a day; a factor ("Fator", type 2) a percentage on the first
// day of each month.
class EconomicIndices {
public:
    static constexpr int kMoeda = 1;
    static constexpr int kFator = 2;

    // The message that refuses `data` for an index of `tipo`, empty when the
    // date may be entered: a factor only takes the first day of a month.
    static QString recusaData(int tipo, const QDate& data);

    // The index's value on exactly that day, none when it has none. Values
    // are kept as doubles and read back with their typed places.
    static std::optional<Decimal> valorNoDia(int indice, const QDate& data);

    // Saves an index: a new one (registro 0) takes a new key, which is
    // returned. An empty code or description throws RecurringRuleError
    // with "Necessário informar o código do índice." or "Necessário
    // informar a descrição do índice."; nothing is written then.
    static int gravarIndice(int registro, const std::optional<int>& codigo, const QString& descricao,
                            int tipo);

    struct Indice {
        int registro = 0;
        int codigo = 0;
        QString descricao;
        int tipo = kMoeda;
    };
    // Every index, by code.
    static QList<Indice> indices();

    struct Valor {
        int codigo = 0;  // IT_CODIGO
        QDate data;
        Decimal valor;
    };
    // The index's values, newest first.
    static QList<Valor> valores(int indice);

    // The code a new index proposes: the highest code plus one.
    static int proximoCodigo();

    // Deletes an index with its values in one transaction. An index that a
    // fixed-revenue item readjusts by is refused (RecurringRuleError) and
    // stays.
    static void excluirIndice(int indice);

    // Saves one value of an index and returns its IT_CODIGO. A new value
    // (codigo empty) takes the index's next IT_CODIGO; a day the index
    // already has throws RecurringRuleError("Data já cadastrada."); a date
    // refused by recusaData() throws with that text. With `preencherMes`
    // (currencies only), every later day of the same month that has no value
    // yet gets the same value, in the same transaction as the value itself:
    // either the whole month is written or nothing is. Returns the number of
    // days filled in `diasPreenchidos` when given.
    static int gravarValor(int indice, int tipo, const std::optional<int>& codigo, const QDate& data,
                           const Decimal& valor, bool preencherMes, int* diasPreenchidos = nullptr);

    // Deletes one value.
    static void excluirValor(int indice, int codigo);
};

}  // namespace kv::finance::recurring
