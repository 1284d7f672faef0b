#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/EmailContacts.h"
#include "finance/collection/OpcoesBoleto.h"

namespace kv::db {
class DataSet;
}

namespace kv::finance_collection {

struct FiltroCobrancaEmail;

// The PDF files of a collection by e-mail: one boleto per row of the boleto
// selection and one invoice per row of the invoice selection, written into
// the e-mail folder under names that carry the title's key.
class ArquivosCobrancaEmail {
public:
    // The slip options the form holds (fine, interest, protest, instruction
    // and demonstrative texts, items, payment place, carteira typed).
    OpcoesBoleto opcoes;
    QString pasta;  // the folder the files go to, ending with its separator
    LogEmail* log = nullptr;
    // The issue date every invoice of the run prints (null: each title's own).
    QDate emissaoFaturas;
    // Which recurring items the invoices bill: the contract ones or the others.
    bool comContrato = true;
    // The run's choices of the selection: with "Emissão" and a start date,
    // that date is the invoices' issue date; the contract box as it stands.
    void usarFiltro(const FiltroCobrancaEmail& filtro);

    // GerarBoletos: false, after "Esse método de geração de boleto não pode
    // enviar email.", when the first row's account goes through the external
    // collection engine (no file is written). Rows refused by
    // ValidarEnvioBoletos, of a bank without a boleto module or of another
    // account on the external engine are skipped, the last two with a log row.
    // Each boleto is made by the issue form's run of that one title: a title
    // without a nosso número draws the account's next one and keeps it.
    bool GerarBoletos(db::DataSet& boletos);
    // GerarFaturas: one invoice file per title of the selection (a title
    // listed for several contacts is written once): the receivables' fatura
    // of the title, with its service lines. A title whose page cannot be
    // prepared ends the run with the reason (std::runtime_error).
    void GerarFaturas(db::DataSet& faturas);

    // The files written by the last run, in the order written.
    QStringList arquivos;

    // "000123.PDF" and "F000123.PDF": the key zero-filled to six digits, or
    // whole when it has more.
    static QString NomeArquivoBoleto(int tiRegistro);
    static QString NomeArquivoFatura(int tiRegistro);
    // The title key of a file name, read whole ("F1234567.PDF" is 1234567),
    // and whether it is an invoice; nothing for a name that carries no key.
    struct ChaveArquivo {
        int tiRegistro = 0;
        bool fatura = false;
    };
    static std::optional<ChaveArquivo> ChaveDoArquivo(const QString& nomeArquivo);
};

}  // namespace kv::finance_collection
