#pragma once

#include "db/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace kv::nfe {

// One REDF file of a run: which kind, where it went and whether it stays.
struct ArquivoRedf {
    enum class Tipo { Emitidas, Alteradas, Canceladas };
    Tipo tipo = Tipo::Emitidas;
    QString arquivo;   // full path; deleted when erro
    bool erro = false; // the selection was empty
    int notas = 0;     // invoices written (records 20)
    // The success message, or the question offered before the log window.
    QString mensagem() const;
};

// Writes the state's three REDF files of the working company's invoices
// issued in a date range: MOD1 (issued), MOD1R (changed) and MOD1C
// (cancelled), each named with the end date as ddmmyy. UTF-8 text with a
// byte-order mark, fields followed by "|" except where a record ends
// without one, lines ending CR LF. Invoices go in number order.
class ArquivosRedf {
public:
    struct Parametros {
        QString empresa;  // CECODEMP of the working company
        QString pasta;
        QDate inicio;
        QDate fim;
        QString conexao = QString::fromLatin1(db::kMainConnection);
    };

    // The three files in order; `log` collects the problems of all three.
    // A failure (a CFOP or postal code that is not a number, a file that
    // cannot be written) throws after its file is closed and removed; the
    // files after it are not written.
    static QVector<ArquivoRedf> gerar(const Parametros& p, QStringList& log);
    static ArquivoRedf gerarArquivo(const Parametros& p, ArquivoRedf::Tipo tipo, QStringList& log);
};

}  // namespace kv::nfe
