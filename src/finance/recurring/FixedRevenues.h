#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace kv::finance::recurring {

// A client's fixed-revenue entry of the current company (FIXOS_RECEITAS)
// and its service items (FIXOS_RECEITAS_ITENS), saved as one unit.
class FixedRevenues {
public:
    struct Item {
        int registro = 0;  // IT_REGISTRO; 0 for a new item, numbered at the save
        int produto = 0;   // PR_REGISTRO, 0 when the service code has none
        QDate cadastro;
        QDate inicio;
        QDate termino;  // invalid: open-ended
        int mesBase = 1;
        std::optional<int> mesCobranca;
        int vencimento = 1;
        Decimal valor;
        bool contrato = true;
        QDate limite;
        int vendedor1 = 0;
        int vendedor2 = 0;
        std::array<bool, 12> meses{};  // January..December
        bool ativo = true;
        QString email;
        int indice = 0;  // IE_REGISTRO, 0 when none
        Decimal comissao1;
        Decimal comissao2;
        QString complemento;
    };

    struct Entrada {
        int registro = 0;           // FR_REGISTRO; 0 for a new entry
        int cliente = 0;            // CFCODIGO
        int receita = 0;            // RE_REGISTRO, 0 when none
        int operacao = 0;           // OD_REGISTRO, 0 when none
        QList<Item> itens;  // the items as they stand after the save; others go
    };

    // The entry of the client in the current company, 0 when none.
    static int entradaDoCliente(int cliente);

    // The number of a new entry, drawn from GEN_FIXOS_RECEITAS when the
    // entry is started so the form shows it; the save keeps it.
    static int novoRegistro();

    // The stored entry with its items in item order; an empty entry
    // (registro 0) when there is none.
    static Entrada carregar(int registro);

    // Writes the entry (with the current company) and then its items, in
    // one unit of work: a failure writes nothing. Stored items no longer
    // listed are deleted. Every insert, change and delete is in the audit
    // log (the logged-in user, keys FR_REGISTRO and FR_REGISTRO, IT_REGISTRO). A new entry takes its
    // number from GEN_FIXOS_RECEITAS; a new item is numbered the entry's
    // highest item plus the items listed before it plus one. Returns the entry number and gives the items'
    // numbers back in `entrada`.
    static int gravar(Entrada& entrada);

    // Deletes an entry with its items, in one unit of work, logged.
    static void excluir(int registro);
};

}  // namespace kv::finance::recurring
