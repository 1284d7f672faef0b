#pragma once

#include <QString>

namespace kv::registries {

// A party's account in the accounting module's chart and its copy into the
// tax-bookkeeping module, for clients and suppliers alike: the company's
// configuration for both, the next free account of the party's group, the
// creation of the account after a save and the fiscal copy.
class PartyAccounting {
public:
    enum class Parte { Cliente, Fornecedor };

    struct Configuracao {
        bool existe = false;          // the company names a configuration row
        QString grupo;                // CO_GRUPOCONTABILCLIENTE / ..FORNECEDOR
        bool integrarFiscal = false;  // CO_INTEGRAR_FISCAL 'S'
    };
    static Configuracao configuracao(Parte parte, const QString& empresa);
    // EMPRESAS.EM_CONTABIL: 'C' own accounting, 'O' another system.
    static QString contabilidade(const QString& empresa);

    // The next free five-digit reduced account of the group's accounts, or
    // `atual` when that account belongs to the group; empty when the chart
    // cannot be read.
    static QString ProximaContaContabil(const QString& grupo, const QString& atual);
    // The check digit of an account (Pl_Dig): modulus 11 of its digits 2 to 5.
    static QString CalcularDigitoConta(const QString& conta);

    // Where a new account goes in the chart. With `subGrupoNoGrupo` a group
    // of seven characters is the group (five) and the sub-group (two) of a
    // grade-6 account; otherwise, and for any other length, the group makes
    // a grade-5 account with an empty sub-group.
    struct Posicao {
        QString grupo;
        QString subGrupo;
        int grau = 5;
    };
    static Posicao posicaoNoPlano(const QString& grupo, bool subGrupoNoGrupo);

    // Creates the account `conta` at `posicao` with the name's first 40
    // characters. Throws when the chart cannot be written.
    static void IncluirContaPlano(const Posicao& posicao, const QString& conta, const QString& nome);

    // The fiscal copy of a saved party; false when it is not copied for a
    // fault: its account (`conta`, as stored) belongs to another group than
    // `grupoDaParte`, or the copy failed. A party without a document is not
    // copied (true). `grupoFiscal` and `contaFiscal` are the accounting
    // values written to the fiscal row (blank keeps the row's own).
    static bool GravarEscritaFiscal(Parte parte, int cfcodigo, const QString& conta,
                                    const QString& grupoDaParte, const QString& grupoFiscal,
                                    const QString& contaFiscal);
};

}  // namespace kv::registries
