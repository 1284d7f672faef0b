/*
 * Prints the foot of a sheet that another sheet follows, fitted to the length of the form. The
 * lines are first produced against a copy of the print state whose output merely measures, using a
 * copy of the record with totals and carrier data masked. The resulting list is then matched to
 * the room left, by empty lines put before it or empty lines taken out of it, and replayed into
 * the real output. The sheet number is raised last, since the measured lines print the current
 * one.
 */
#include "invoiceprint/RodapeContinuacao.h"

#include "common/TextPrinter.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/SegmentosLinha.h"
#include "platform/TextPrintStream.h"

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::dir;
using linha::esq;
using linha::kCond;
using linha::kNorm;
using linha::trecho;

// The record as a continuation sheet shows it: no total, no carrier, no volume.
RegistroImpressao mascarado(const RegistroImpressao& r)
{
    // Fields outside the two lists below, such as NumeroNota, keep their text in the copy and are
    // printed as they are.
    RegistroImpressao m = r;
    // Fourteen characters fill the 14-wide boxes of layout 10 exactly; the wider boxes of the
    // other layouts pad them on the left through dir.
    const QString asteriscos(14, QLatin1Char('*'));
    for (QString* t : {&m.BaseIcms, &m.ValorIcms, &m.BaseIcmsSubst, &m.ValorIcmsSubst, &m.SubTotal,
                       &m.ValorFrete, &m.ValorSeguro, &m.OutrasDespesas, &m.ValorIpi, &m.ValorProdutos,
                       &m.ValorTotalNota, &m.ValorIi, &m.ValorSiscomex})
        *t = asteriscos;
    // Cleared texts still pass through the padding calls, so the boxes keep their widths and print
    // as blanks.
    for (QString* t : {&m.TranspNome, &m.TipoFrete, &m.TranspPlaca, &m.TranspCnpj, &m.TranspEndereco,
                       &m.TranspPlacaMunicipio, &m.TranspPlacaUf, &m.TranspInscricao, &m.VolQuantidade1,
                       &m.VolEspecie1, &m.VolMarca1, &m.VolNumero1, &m.VolPesoBruto1, &m.VolPesoLiquido1})
        t->clear();
    return m;
}

// Holds the masked record by reference, separate from the one inside the state, so whoever builds
// it must keep that copy alive while lines are printed.
class Continuacao {
public:
    Continuacao(EstadoImpressao& e, const RegistroImpressao& m) : e_(e), r_(m) {}

    // Whether the layout has continuation lines of its own.
    bool imprimir(int layout)
    {
        // The result tells the caller whether anything was printed: false means no line went out
        // and the sheet line has to be printed instead.
        switch (layout) {
        case 10:
            layout10();
            return true;
        case 27:
            layout27();
            return true;
        case 29:
            layout29();
            return true;
        case 31:
            layout31();
            return true;
        default:
            return false;
        }
    }
    // The sheet line alone, where the form has no continuation footer.
    void folhaSozinha() { l(folha(0, kCond)); }

private:
    void l(const QString& texto) { ImprimirLinha(*e_.saida, texto); }
    void pular(int n) { PularLinhas(*e_.saida, n); }
    void repetir(const QString& texto, int n)
    {
        // Used with a bare mode mark as the text, which gives lines without visible content that
        // also restate the mode.
        for (int i = 0; i < n; ++i)
            l(texto);
    }
    // "Folha n/m - Continua " with more than one sheet, else the line
    // `semFolhas`.
    QString folha(int k, const QString& semFolhas) const
    {
        // On sheet 1 of 3 this reads "Folha 1/3 - Continua ". The fallback text keeps the line in
        // place on a single sheet, so the height does not depend on the number of sheets.
        if (e_.TotalFolhas > 1)
            return kCond + bl(k) +
                   QStringLiteral("Folha %1/%2 - Continua ").arg(e_.FolhaAtual).arg(e_.TotalFolhas);
        return semFolhas;
    }
    // The two totals lines of layouts 29 and 31.
    QString totais1() const
    {
        // The widths and gaps here and in totais2 are the same and add up to 131 columns, which
        // keeps the boxes of the two lines under each other. Change them together.
        return dir(r_.BaseIcms, 22) + bl(2) + dir(r_.ValorIcms, 24) + bl(2) + dir(r_.BaseIcmsSubst, 25) +
               bl(2) + dir(r_.ValorIcmsSubst, 25) + bl(2) + dir(r_.ValorProdutos, 27);
    }
    QString totais2() const
    {
        return dir(r_.ValorFrete, 22) + bl(2) + dir(r_.ValorSeguro, 24) + bl(2) + dir(r_.OutrasDespesas, 25) +
               bl(2) + dir(r_.ValorIpi, 25) + bl(2) + dir(r_.ValorTotalNota, 27);
    }

    void layout10()
    {
        pular(6);
        l(QString());
        // These boxes use esq where the other layouts use dir; with 14 asterisks in 14 columns
        // both give the same text.
        l(kNorm + bl(1) + esq(r_.BaseIcms, 14) + bl(5) + esq(r_.ValorIcms, 14) + bl(5) +
          esq(r_.BaseIcmsSubst, 14) + bl(5) + esq(r_.ValorIcmsSubst, 14) + bl(5) + esq(r_.SubTotal, 14));
        l(QString());
        l(bl(1) + esq(r_.ValorFrete, 14) + bl(5) + esq(r_.ValorSeguro, 14) + bl(5) +
          esq(r_.OutrasDespesas, 14) + bl(5) + esq(r_.ValorIpi, 14) + bl(5) + esq(r_.ValorTotalNota, 14));
        l(QString());
        l(kCond + bl(6) + esq(r_.TranspNome, 65) + bl(27) + esq(r_.TipoFrete, 1) + bl(5) +
          esq(r_.TranspPlaca, 15) + bl(2) + esq(r_.TranspPlacaUf, 2) + bl(6) + esq(r_.TranspCnpj, 18));
        l(QString());
        l(bl(6) + esq(r_.TranspEndereco, 61) + bl(20) + esq(trecho(r_.TranspPlacaMunicipio, 1, 30), 30) +
          bl(4) + esq(r_.TranspPlacaUf, 2) + bl(6) + esq(r_.TranspInscricao, 18));
        l(QString());
        l(bl(6) + dir(r_.VolQuantidade1, 8) + bl(14) + esq(r_.VolEspecie1, 15) + bl(16) +
          esq(r_.VolMarca1, 10) + bl(12) + esq(r_.VolNumero1, 10) + bl(9) + dir(r_.VolPesoBruto1, 10) +
          bl(13) + dir(r_.VolPesoLiquido1, 10) + kNorm);
        pular(2);
        // One line goes out in either case, and the count of empty lines that places the invoice
        // number relies on that.
        l(folha(10, kCond + kNorm));
        pular(9);
        l(kNorm + bl(84) + r_.NumeroNota);
        pular(4);
        l(QString(QChar(27)) + QLatin1Char('F'));
    }

    void layout27()
    {
        repetir(kNorm, 2);
        // The ICMS base and value boxes stay blank.
        l(kCond + bl(51) + dir(r_.BaseIcmsSubst, 27) + bl(2) + dir(r_.ValorIcmsSubst, 24) + bl(2) +
          dir(r_.ValorProdutos, 25));
        l(QString());
        // The first two boxes with their gaps take 25 + 2 + 22 + 2 = 51 columns, the lead of the
        // line above, so substitution base, substitution value and products stand over the last
        // three boxes.
        l(dir(r_.ValorFrete, 25) + bl(2) + dir(r_.ValorSeguro, 22) + bl(2) + dir(r_.OutrasDespesas, 27) +
          bl(2) + dir(r_.ValorIpi, 24) + bl(2) + dir(r_.ValorTotalNota, 25));
        pular(2);
        l(kCond + bl(1) + esq(r_.TranspNome, 70) + bl(6) + esq(r_.TipoFrete, 1) + bl(7) +
          esq(r_.TranspPlaca, 15) + bl(2) + esq(r_.TranspPlacaUf, 2) + bl(10) + esq(r_.TranspCnpj, 18));
        l(QString());
        l(bl(3) + esq(r_.TranspEndereco, 65) + bl(1) + esq(trecho(r_.TranspPlacaMunicipio, 1, 30), 30) +
          bl(4) + esq(r_.TranspPlacaUf, 2) + bl(10) + esq(r_.TranspInscricao, 18));
        l(QString());
        l(bl(1) + dir(r_.VolQuantidade1, 10) + bl(10) + esq(r_.VolEspecie1, 15) + bl(11) +
          esq(r_.VolMarca1, 10) + bl(17) + esq(r_.VolNumero1, 10) + bl(17) + dir(r_.VolPesoBruto1, 10) +
          bl(14) + dir(r_.VolPesoLiquido1, 10));
        pular(3);
        l(folha(10, kCond + kNorm));
        pular(11);
        l(QString(QChar(27)) + QLatin1Char('F'));
    }

    void layout29()
    {
        // The footer takes 30 lines, with the sheet text on the 22nd and the invoice number on the
        // 27th, the same places the last sheet's footer gives them on this layout.
        repetir(kCond, 2);
        l(totais1());
        l(QString());
        l(totais2());
        pular(2);
        l(bl(2) + esq(r_.TranspNome, 69) + bl(7) + esq(r_.TipoFrete, 1) + bl(6) + esq(r_.TranspPlaca, 14) +
          bl(2) + esq(r_.TranspPlacaUf, 2) + bl(4) + esq(r_.TranspCnpj, 20));
        pular(1);
        l(bl(2) + esq(r_.TranspEndereco, 63) + bl(2) + esq(trecho(r_.TranspPlacaMunicipio, 1, 32), 32) +
          bl(2) + esq(r_.TranspPlacaUf, 2) + bl(4) + esq(r_.TranspInscricao, 20));
        pular(1);
        l(bl(2) + dir(r_.VolQuantidade1, 16) + bl(3) + esq(r_.VolEspecie1, 21) + bl(1) +
          esq(r_.VolMarca1, 18) + bl(2) + esq(r_.VolNumero1, 16) + bl(2) + dir(r_.VolPesoBruto1, 28) + bl(2) +
          dir(r_.VolPesoLiquido1, 24));
        pular(2);
        repetir(kCond, 7);
        l(folha(2, kCond + kCond));
        repetir(kCond, 4);
        // The number is printed in normal mode and kCond is restored on the same line for what
        // follows.
        l(bl(122) + kNorm + r_.NumeroNota + kCond);
        repetir(kCond, 3);
    }

    void layout31()
    {
        l(kCond);
        l(totais1());
        l(QString());
        l(totais2());
        pular(2);
        l(bl(3) + esq(r_.TranspNome, 69) + bl(7) + esq(r_.TipoFrete, 1) + bl(6) + esq(r_.TranspPlaca, 14) +
          bl(2) + esq(r_.TranspPlacaUf, 2) + bl(4) + esq(r_.TranspCnpj, 20));
        pular(1);
        l(bl(3) + esq(r_.TranspEndereco, 63) + bl(2) + esq(trecho(r_.TranspPlacaMunicipio, 1, 32), 32) +
          bl(2) + esq(r_.TranspPlacaUf, 2) + bl(4) + esq(r_.TranspInscricao, 20));
        pular(1);
        l(bl(3) + dir(r_.VolQuantidade1, 16) + bl(2) + esq(r_.VolEspecie1, 20) + bl(1) +
          esq(r_.VolMarca1, 17) + bl(2) + esq(r_.VolNumero1, 15) + bl(2) + dir(r_.VolPesoBruto1, 27) + bl(2) +
          dir(r_.VolPesoLiquido1, 23));
        pular(2);
        repetir(kCond, 3);
        l(folha(3, kCond + kCond));
        pular(5);
        l(bl(122) + kNorm + r_.NumeroNota + kCond);
        repetir(kCond, 3);
    }

    // The state supplies the output and the sheet numbers; the printed fields come from the masked
    // r_, not from the record inside e_.
    EstadoImpressao& e_;
    const RegistroImpressao& r_;
};

}  // namespace

namespace {

// The continuation lines proper: the layout's own footer, or the sheet line.
void linhasDaContinuacao(EstadoImpressao& e)
{
    // Must be declared before the printer object, which keeps a reference to it. A service invoice
    // skips the layout test altogether, because of the short-circuit, and goes straight to the
    // sheet line.
    const RegistroImpressao m = mascarado(e.r);
    Continuacao c(e, m);
    // The goods layout numbers name goods and combined forms only.
    if (e.familia.familia == Familia::Servico || !c.imprimir(e.config.layoutNota))
        c.folhaSozinha();
}

}  // namespace

void RodapeContinuacao(EstadoImpressao& e, const FolhaFormulario& folha)
{
    // The footer stands at the foot of the form, where the last sheet's
    // footer stands: the empty lines go before it. A footer longer than the
    // room left gives up empty lines of its own, never its last.
    SaidaNota medida;
    // Pointing the copy at the measuring output lets the normal printing code run without sending
    // a line to the real one.
    EstadoImpressao copia = e;
    copia.saida = &medida;
    linhasDaContinuacao(copia);
    QList<SaidaNota::Linha> linhas = medida.medidas();
    // No second form feed is added when the footer's own lines already end in one.
    const bool salto = folha.saltoDePagina && !medida.terminouEmSaltoDePagina();
    // Example: a form of 66 lines with 40 printed, a footer of 20 and a form feed leaves 66 - 40 -
    // 20 - 1 = 5 empty lines to put first. With 50 printed the result is -5, and five lines have
    // to go.
    int sobra = folha.linhas - e.saida->linhasDaFolha() - int(linhas.size()) - (salto ? 1 : 0);
    // Walks upwards from the last line but one, so a removal does not shift the indices still to
    // be visited and the final line is kept. The signed index ends the loop at once for a list of
    // one line or none. Emptiness is judged after semControles, not on the raw text.
    for (qsizetype i = linhas.size() - 2; sobra < 0 && i >= 0; --i)
        if (linha::semControles(linhas.at(i).texto).isEmpty()) {
            linhas.removeAt(i);
            ++sobra;
        }
    PularLinhas(*e.saida, sobra);
    // The size recorded while measuring goes along with the text, so the replay prints the line as
    // it was first produced.
    for (const SaidaNota::Linha& l : linhas)
        ImprimirLinha(*e.saida, l.texto, l.tamanho);
    if (salto)
        ImprimirLinha(*e.saida, QString(QChar(12)));
    // Raised on the caller's state after the lines are out; done earlier, the sheet text would
    // show the next number.
    ++e.FolhaAtual;
}

}  // namespace kv::invoiceprint
