#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The printout at the end of an accounting integration run: the log (or the
// accounting worksheet) with its page headers, separators and form feeds,
// written into a text-print preview file.
namespace kv::accounting {

// A source of the run that could not be read: its name ("Baixa Fornecedor",
// "Despesas" ...) and the error, printed in the log's header.
using FalhaFonte = QPair<QString, QString>;

QStringList CabecalhoLog(const QList<FalhaFonte>& falhas, int linhasDoLog);
QStringList CabecalhoPlanilha();
QString SeparadorRegistrosTexto();

// The printed lines: every body line with the page header at the top of each
// page and, in the log, a separator after each line; a form-feed line when a
// page is full, except with 999 lines per page (one header, no form feed).
QStringList LinhasImpressao(bool planilha, const QStringList& linhas, const QList<FalhaFonte>& falhas,
                            int linhasPorPagina);

// Writes the printout into a new preview file (the printer's opening code
// first) and gives its name and the number of lines written. Lines per page
// come from the workstation's text-printer settings. Throws PrintError when
// the file cannot be made or written.
struct Impressao {
    QString arquivo;
    int linhas = 0;
};
Impressao ImprimirArquivo(bool planilha, const QStringList& linhas, const QList<FalhaFonte>& falhas);
// The log as it stands, line by line, without headers (the log form's print).
Impressao ImprimirLog(const QStringList& linhas);

}  // namespace kv::accounting
