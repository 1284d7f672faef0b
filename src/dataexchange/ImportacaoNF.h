#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kv::dataexchange {

struct PedidoImportacaoNF {
    QString arquivo;
    QString empresa;  // the current company: its import folder keeps the file afterwards
    int usuario = 0;  // who enters the invoices
    // After each line of the import pass: the lines done and the file's lines.
    std::function<void(int feitas, int linhas)> progresso;
};

struct ResultadoImportacaoNF {
    bool importado = false;      // the file's data is stored
    int RegistroImportado = 0;   // the last invoice created (0: none)
    int notas = 0;               // invoices created
    QStringList detalhes;        // the detail list
    QString arquivado;           // where the file went ("" while it stays)
};

// The next free number of an outgoing invoice of the company in the series
// (series "1" when blank): the highest stored plus one (1 for a new series),
// reserved as the invoice save reserves it, passing numbers reserved before.
// Runs in the caller's transaction.
int ReservarNumeroNF(const QString& empresa, const QString& serie);

// Imports the outgoing invoices of a typed-record file, with their clients,
// delivery addresses, sellers, products, tax summaries, receivable titles
// and carriers: the whole file is read and checked first, then written in
// one unit of work on the main connection, so a failure at any line leaves
// the database as it was; the file then goes to the company's import folder
// as "Importados/Importado - <name>". The invoices are written by the
// outgoing invoice's own data module (header, items and ICMS summary as its
// save writes them) and the titles by the receivables' title service. The
// SQL monitor of both connections is off meanwhile and restored as it was.
// Shows its boxes (a refused line, a failure, the trailer's counts, the
// archive) through the message service; never throws.
ResultadoImportacaoNF ImportarNotasFiscaisNF(const PedidoImportacaoNF& pedido);

}  // namespace kv::dataexchange
