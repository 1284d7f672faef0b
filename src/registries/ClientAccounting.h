#pragma once

#include <QString>

namespace kv::registries {

// A client's account in the accounting module's chart and its copy into the
// tax-bookkeeping module: the company's configuration for both, the next
// free account of the client group, the creation of the account after a
// save and the fiscal copy.
class ClientAccounting {
public:
    struct Configuracao {
        bool existe = false;          // the company names a configuration row
        QString grupo;                // CO_GRUPOCONTABILCLIENTE
        bool integrarFiscal = false;  // CO_INTEGRAR_FISCAL 'S'
    };
    static Configuracao configuracao(const QString& empresa);
    // EMPRESAS.EM_CONTABIL: 'C' own accounting, 'O' another system.
    static QString contabilidade(const QString& empresa);

    // The next free five-digit reduced account of the group's accounts, or
    // `atual` when that account belongs to the group; empty when the chart
    // cannot be read.
    static QString ProximaContaContabil(const QString& grupo, const QString& atual);
    // The check digit of an account (Pl_Dig): modulus 11 of its digits 2 to 5.
    static QString CalcularDigitoConta(const QString& conta);

    // Creates the grade-5 account `conta` of the group with the name's first
    // 40 characters. Throws when the chart cannot be written.
    static void IncluirContaPlano(const QString& grupo, const QString& conta, const QString& nome);

    // The fiscal copy of a saved client; false when it is not copied for a
    // fault: its account belongs to another group than the client group, or
    // the copy failed. A client without a document is not copied (true).
    static bool GravarEscritaFiscal(int cfcodigo, const QString& conta, const QString& grupo);
};

}  // namespace kv::registries
