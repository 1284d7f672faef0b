/*
 * Builds the lines of a run's log or worksheet printout and writes them to a preview file.
 * LinhasImpressao sets the body lines into pages, with headers from CabecalhoLog or
 * CabecalhoPlanilha, and ipGravar then writes the finished list in one pass. ImprimirLog skips the
 * paging and hands its lines straight to ipGravar. The column widths stand both in the rules and
 * in the header texts, so the two must change together.
 */
#include "accounting/IntegrationPrintout.h"

#include "common/Formatting.h"
#include "common/TConfigurarImpressora.h"
#include "common/TextPrinter.h"
#include "platform/TextPrintStream.h"

namespace kv::accounting {

namespace {

// The first character of `bordas` is the corner, the second the fill: "+-" with widths 2 and 3
// gives "+--+---+".
QString ipLinha(const char* bordas, const QList<int>& larguras)
{
    QString out = QString::fromLatin1(bordas).left(1);
    for (int l : larguras)
        out += Replicate(QString::fromLatin1(bordas).mid(1, 1), l) + QString::fromLatin1(bordas).left(1);
    return out;
}

}  // namespace

QString SeparadorRegistrosTexto()
{
    return ipLinha("+-", {6, 6, 17, 98});
}

QStringList CabecalhoLog(const QList<FalhaFonte>& falhas, int linhasDoLog)
{
    QStringList out;
    out << "+" + Replicate("=", 130) + "+";
    out << "|" + Replicate(" ", 26) +
               "L O G   D E   I N T E G R A C A O   K V M A R L O / C O N T A B I L I D A D E" +
               Replicate(" ", 27) + "|";
    out << ipLinha("+=", {6, 6, 17, 98});
    out << "| R/D  | Emp  | " + PadR("Lancamento", 15) + " | " + PadR("Status", 97) + "|";
    out << SeparadorRegistrosTexto();
    for (const FalhaFonte& f : falhas)
        out << "| " + QStringLiteral("--- ") + " | " + " --- | " + PadR(f.first, 15) + " | " + PadR(f.second, 97) + "|";
    // The count is of the whole log, not of the page, so the headers of all pages close alike.
    if (linhasDoLog > 5)
        out << SeparadorRegistrosTexto();
    return out;
}

QStringList CabecalhoPlanilha()
{
    QStringList out;
    out << "+" + Replicate("=", 130) + "+";
    out << "|" + Replicate(" ", 48) + "P L A N I L H A   C O N T A B I L" + Replicate(" ", 49) + "|";
    out << ipLinha("+=", {6, 9, 9, 7, 4, 77, 12});
    out << "| Data | Cta Deb | Cta Cre | Docto |Tipo|" + PadR("Historico", 38) + " " + Replicate(" ", 38) + "|" +
               PadR("Valor", 12) + "|";
    out << ipLinha("+=", {6, 9, 9, 7, 4, 77, 12});
    return out;
}

QStringList LinhasImpressao(bool planilha, const QStringList& linhas, const QList<FalhaFonte>& falhas,
                            int linhasPorPagina)
{
    QStringList out;
    int linhaPagina = 0;
    bool cabecalho = true;
    // Headers and separators pass through here too, so they count towards the page.
    auto escrever = [&](const QString& l) {
        out << l;
        ++linhaPagina;
    };
    for (const QString& l : linhas) {
        // The header waits for a body line: an empty body gives an empty list, and a full last
        // page is not followed by a lone header.
        if (cabecalho) {
            for (const QString& c : planilha ? CabecalhoPlanilha() : CabecalhoLog(falhas, int(linhas.size())))
                escrever(c);
            cabecalho = false;
        }
        escrever(l);
        // With 60 lines per page, no failures and more than 5 log lines, the header takes 6 lines
        // and each entry 2, so 27 entries fill a page.
        if (!planilha)
            escrever(SeparadorRegistrosTexto());
        // A page whose count was passed by a header or a separator is full too.
        if (linhaPagina >= linhasPorPagina) {
            if (linhasPorPagina != 999) {
                escrever(QString(QChar(12)));
                cabecalho = true;
            }
            // Reset after the form feed, which thus counts for neither page.
            linhaPagina = 0;
        }
    }
    return out;
}

namespace {

Impressao ipGravar(const QStringList& linhas)
{
    TextPrintStream arquivo;
    Impressao r;
    AbrirImpressora(arquivo, r.arquivo, 2, 1);
    for (const QString& l : linhas)
        ImprimirLinha(arquivo, l);
    arquivo.close();
    r.linhas = int(linhas.size());
    return r;
}

}  // namespace

Impressao ImprimirArquivo(bool planilha, const QStringList& linhas, const QList<FalhaFonte>& falhas)
{
    TConfigurarImpressora config;
    config.Carregar();
    return ipGravar(LinhasImpressao(planilha, linhas, falhas, config.Linhas));
}

Impressao ImprimirLog(const QStringList& linhas)
{
    return ipGravar(linhas);
}

}  // namespace kv::accounting
