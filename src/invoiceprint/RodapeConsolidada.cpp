/*
 * Prints the closing block of a combined invoice, line by line, into the output held by the shared
 * print state. It branches on the layout number; layouts 14, 15, 19 and 20 first run a service
 * area that loads the record with one item at a time and then rewrites the products value. The
 * line builders read that same record, so the area has to run before the tax lines. Layouts differ
 * in column widths, in counts of empty lines and in what follows the volume line. What the service
 * area writes stays in the record after the call.
 */
#include "invoiceprint/RodapeConsolidada.h"

#include "common/TextPrinter.h"
#include "invoiceprint/CargaRegistro.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/ItemServicoConsolidada.h"
#include "invoiceprint/SegmentosLinha.h"
#include "invoiceprint/ServicosNota.h"
#include "invoicing/CamposNota.h"
#include "platform/TextPrintStream.h"
#include "ui/NumberMask.h"

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::dir;
using linha::esq;
using linha::kCond;
using linha::kNorm;
using linha::semControles;
using linha::trecho;

const QString kMascaraTotalCons = QStringLiteral("###,###,##0.00");

// The box lines of a layout's service area and the last index its filler
// reaches once the items took five lines or more (-1: no limit).
struct AreaServicosCons {
    // Both are compared with the filler's running index, which starts at the number of items, so
    // -1 matches nothing and leaves the layout without that box.
    int indiceIss, indiceTotal;
    int limite;
};

// Worked case for layout 14 with 3 items and linhasServicos 7: indices 3 and 4 go out empty, 5
// holds the ISS box, 6 is empty and 7 holds the services total.
AreaServicosCons areaServicosDe(int layout)
{
    switch (layout) {
    case 14: case 15: return {5, 7, 7};
    case 19: return {4, 7, -1};
    case 20: return {0, 2, 6};
    default: return {-1, -1, -1};
    }
}

// Works directly on the caller's state: r_ is a reference into it, so texts stored by
// areaDeServicos are what t1 and the other line builders print afterwards.
class RodapeCons {
public:
    explicit RodapeCons(EstadoImpressao& e) : e_(e), r_(e.r), layout_(e.config.layoutNota) {}

    // On the layouts with a service area the order is fixed: leading empty lines, then the area,
    // then the tax lines, because t1 prints the ValorProdutos that the area works out. The other
    // layouts print that field, where they use it, as the record brought it.
    void imprimir()
    {
        switch (layout_) {
        case 8: layout8(); break;
        case 10: layout10(); break;
        case 14: case 15:
            pular(4);
            areaDeServicos();
            layout14ou15();
            break;
        case 19:
            pular(2);
            areaDeServicos();
            layout19();
            break;
        case 20:
            pular(2);
            areaDeServicos();
            layout20();
            break;
        case 23: layout23(); break;
        case 25: layout25(); break;
        default: break;
        }
    }

private:
    void l(const QString& texto) { ImprimirLinha(*e_.saida, texto); }
    void pular(int n) { PularLinhas(*e_.saida, n); }

    // Every service item from index 0, the filler to LinhasServicos with
    // the box values, and the products value without the services.
    void areaDeServicos()
    {
        // The sum is taken once and used twice, as the text of the total box and as the amount
        // taken off the invoice total, so the two figures agree.
        const Decimal soma = SomaServicos(e_.servicos);
        e_.ContadorServicos = 0;
        r_.TotalServicos = TotalServicosTexto(soma);
        for (const QVariantMap& s : e_.servicos) {
            // ItemServicoConsolidada receives nothing but the state, so the item's texts have to
            // be in the record before it is called. The counter goes up after the call, which
            // means the item being printed sees its own 0-based index.
            carregarDoRodape(s);
            ItemServicoConsolidada(e_);
            ++e_.ContadorServicos;
        }
        const AreaServicosCons a = areaServicosDe(layout_);
        const int c = e_.ContadorServicos;
        int ate = e_.config.linhasServicos;
        // Layout 20 with linhasServicos 9: four items fill indices 4 to 9, but five items cap the
        // end at 6 and leave two lines, 5 and 6.
        if (c >= 5 && a.limite >= 0)
            ate = std::min(ate, a.limite);
        // The end is inclusive: linhasServicos is the last index, not a count. With 3 items and an
        // end of 7 the loop prints five lines. When the items already passed the end it prints
        // none.
        for (int i = c; i <= ate; ++i) {
            if (i == a.indiceIss)
                l(caixa(r_.ValorIss, false));
            else if (i == a.indiceTotal)
                l(caixa(r_.TotalServicos, true));
            else
                l({});
        }
        // The invoice total itself, to the cent, not its printed text.
        Decimal produtos = invoicing::decimalDe(e_.nota.value(QStringLiteral("NF_VLRTOTALNF"))).rounded(2) - soma;
        // With a total of 1000.00, services of 300.00 and a discount of 50.00, layouts 14 and 19
        // print 750.00 while 15 and 20 print 700.00.
        if (layout_ == 14 || layout_ == 19)
            produtos += invoicing::decimalDe(e_.nota.value(QStringLiteral("NF_VLRDESCNOTA")));
        // Replaces the text the record came with; t1 picks it up as its last box.
        r_.ValorProdutos = ui::formatNumber(produtos, kMascaraTotalCons);
    }
    // The flag matters on layout 14 alone, where the total gets a lead of 64 and the ISS value 65.
    // Layout 20 writes its lead in one mode and the value in the other, so the two marks must stay
    // in this order.
    QString caixa(const QString& valor, bool total) const
    {
        switch (layout_) {
        case 14: return bl(total ? 64 : 65) + dir(valor, 14);
        case 15: return bl(65) + dir(valor, 14);
        case 19: return kCond + bl(110) + dir(valor, 14);
        case 20: return kCond + bl(105) + kNorm + dir(valor, 15);
        default: return {};
        }
    }
    // Refills the record's item fields from one service row. A key the row lacks yields an empty
    // variant and so an empty text, which keeps an earlier item's text from showing through.
    void carregarDoRodape(const QVariantMap& s)
    {
        const Decimal quantidade = quantidadeDoItem(s);
        r_.ItemProduto = s.value(QStringLiteral("IT_PRODUTO")).toString();
        r_.ItemDescricao = s.value(QStringLiteral("IT_DESCRICAO")).toString();
        r_.ItemUnidade = s.value(QStringLiteral("IT_UNIDADE")).toString();
        // Layouts 14 and 19 take the quantity through textoSimples, the other two through the
        // value mask.
        r_.ItemQuantidade = layout_ == 14 || layout_ == 19 ? textoSimples(quantidade)
                                                           : ui::formatNumber(quantidade, kMascaraValor);
        r_.ItemValorUnitario =
            valorUnitarioImpresso(invoicing::decimalDe(s.value(QStringLiteral("IT_VLRUNITARIO"))), e_.config);
        r_.ItemValorTotal = ui::formatNumber(invoicing::decimalDe(s.value(QStringLiteral("IT_VLRSUBTOTAL"))),
                                             kMascaraValor);
        // The keys count from 1 and the array from 0: OBS1 goes to slot 0 and OBS10 to slot 9.
        for (int k = 0; k < 10; ++k)
            r_.ItemObs[k] = s.value(QStringLiteral("OBS%1").arg(k + 1)).toString();
        if (layout_ == 19) {
            const QVariant aliquota = s.value(QStringLiteral("IT_ALQISS"));
            // A null rate must stay an empty text; sent through the decimal conversion it would be
            // printed as a number. Outside layout 19 the field is left as it was.
            r_.AliquotaIss = aliquota.isNull() ? QString() : textoSimples(invoicing::decimalDe(aliquota));
        }
    }

    // The shared lines.
    QString t1() const
    {
        // First tax line: ICMS base and value, the substitution pair, then products. It sets the
        // normal mode for itself, and t2 after it carries no mark of its own.
        return kNorm + bl(1) + dir(r_.BaseIcms, 11) + bl(2) + dir(r_.ValorIcms, 12) + bl(1) +
               dir(r_.BaseIcmsSubst, 14) + bl(1) + dir(r_.ValorIcmsSubst, 14) + bl(9) + dir(r_.ValorProdutos, 14);
    }
    QString t2() const
    {
        return bl(1) + dir(r_.ValorFrete, 11) + dir(r_.ValorSeguro, 14) + bl(1) + dir(r_.OutrasDespesas, 14) + bl(1) +
               dir(r_.ValorIpi, 14) + bl(9) + dir(r_.ValorTotalNota, 14);
    }
    QString c1() const
    {
        // This line opens with kCond and v closes with kNorm, with c2 unmarked between them. The
        // three have to be printed in that order for the widths to suit the mode.
        return kCond + bl(6) + esq(r_.TranspNome, 65) + bl(8) + esq(r_.TipoFrete, 1) + bl(7) +
               esq(r_.TranspPlaca, 14) + bl(2) + esq(r_.TranspPlacaUf, 2) + bl(5) + esq(r_.TranspCnpj, 18);
    }
    QString c2() const
    {
        // The town is cut to characters 1 to 30 before it is padded, so a long name cannot push
        // the boxes to its right out of their columns.
        return bl(6) + esq(r_.TranspEndereco, 61) + esq(trecho(r_.TranspPlacaMunicipio, 1, 30), 30) + bl(6) +
               esq(r_.TranspPlacaUf, 2) + bl(5) + esq(r_.TranspInscricao, 18);
    }
    QString v() const
    {
        return bl(10) + dir(r_.VolQuantidade1, 8) + bl(10) + esq(r_.VolEspecie1, 15) + bl(11) + esq(r_.VolMarca1, 10) +
               bl(12) + esq(r_.VolNumero1, 10) + bl(14) + dir(r_.VolPesoBruto1, 10) + bl(9) +
               dir(r_.VolPesoLiquido1, 10) + kNorm;
    }
    QString n() const { return kNorm + bl(71) + r_.NumeroNota; }
    // Prints the five lines of stamp k even when they hold no text, so what follows stands at the
    // same height either way.
    void carimbo(int k)
    {
        for (int m = 0; m < 5; ++m)
            l(bl(1) + kCond + r_.Carimbo[k][m]);
    }
    // T1 to V with their empty lines, as layouts 14, 15 and 25 print them.
    void totaisETransporte()
    {
        // Takes thirteen lines in all: five with boxes and eight empty. Callers count on that
        // height to place the invoice number, so a line added here moves it on three layouts.
        l({});
        l(t1());
        l({});
        l(t2());
        pular(2);
        l(c1());
        l({});
        l(c2());
        l({});
        l(v());
        pular(2);
    }

    void layout8()
    {
        // Due dates are joined with a space before each one. With no duplicatas the line still
        // goes out with its label alone.
        QString vencimentos = QStringLiteral("Vencto:");
        for (const Duplicata& d : e_.duplicatas)
            vencimentos += QLatin1Char(' ') + dataCurta(d.vencimento);
        l({});
        // The last box holds SubTotal here, not ValorProdutos, and the line has no boxes for the
        // plain ICMS base and value.
        l(kNorm + bl(32) + dir(r_.BaseIcmsSubst, 14) + bl(1) + dir(r_.ValorIcmsSubst, 14) + bl(4) +
          dir(r_.SubTotal, 14));
        l({});
        l(bl(1) + dir(r_.ValorFrete, 14) + dir(r_.ValorSeguro, 14) + bl(1) + dir(r_.OutrasDespesas, 14) + bl(1) +
          dir(r_.ValorIpi, 14) + bl(5) + dir(r_.ValorTotalNota, 14));
        pular(2);
        l(kCond + bl(6) + esq(r_.TranspNome, 65) + bl(7) + esq(r_.TipoFrete, 1) + bl(7) + esq(r_.TranspPlaca, 14) +
          esq(r_.TranspPlacaUf, 2) + bl(6) + esq(r_.TranspCnpj, 18));
        l({});
        l(bl(6) + esq(r_.TranspEndereco, 61) + esq(trecho(r_.TranspPlacaMunicipio, 1, 30), 29) + bl(4) +
          esq(r_.TranspPlacaUf, 2) + bl(5) + esq(r_.TranspInscricao, 18));
        l({});
        l(bl(6) + dir(r_.VolQuantidade1, 8) + bl(14) + esq(r_.VolEspecie1, 15) + bl(16) + esq(r_.VolMarca1, 10) +
          bl(12) + esq(r_.VolNumero1, 10) + bl(9) + dir(r_.VolPesoBruto1, 10) + bl(9) + dir(r_.VolPesoLiquido1, 10) +
          kNorm);
        pular(2);
        l(bl(1) + kCond + vencimentos + kNorm);
        pular(9);
        l(n());
        pular(3);
    }

    // Duplicatas 2k+1 and 2k+2 (0-based k) as the footer pairs them.
    QString par(int k) const
    {
        QString texto;
        // The second bound covers an odd count and a pair past the end. With three duplicatas, k =
        // 0 gives the first two, k = 1 gives the third alone, and k = 2 gives an empty text.
        for (int j = 2 * k; j < 2 * k + 2 && j < e_.duplicatas.size(); ++j) {
            const Duplicata& d = e_.duplicatas.at(j);
            if (j > 2 * k)
                texto += QLatin1Char(' ');
            texto += dir(ui::formatNumber(d.valor, kMascaraTotalCons), 10) + QLatin1Char('-') + dataCurta(d.vencimento);
        }
        return texto;
    }
    // A slot with letter A and class text X reads "[A]X". The letter decides: when it is blank the
    // class text is dropped too.
    QString colchetes(int k) const
    {
        const auto& c = e_.classes;
        return semControles(c.LetraClasse[k]).isEmpty()
                   ? QString()
                   : QLatin1Char('[') + c.LetraClasse[k] + QLatin1Char(']') + c.ClasseDaLetra[k];
    }

    void layout10()
    {
        pular(2);
        l(kNorm + bl(2) + dir(r_.BaseIcms, 14) + bl(1) + dir(r_.ValorIcms, 14) + bl(1) + dir(r_.BaseIcmsSubst, 14) +
          bl(1) + dir(r_.ValorIcmsSubst, 14) + bl(15) + dir(r_.SubTotal, 14));
        l({});
        l(bl(2) + dir(r_.ValorFrete, 14) + dir(r_.ValorSeguro, 14) + bl(1) + dir(r_.OutrasDespesas, 14) + bl(9) +
          dir(r_.ValorIpi, 14) + bl(8) + dir(r_.ValorTotalNota, 14));
        // One of the two amounts is enough to print both boxes. The empty line in the other branch
        // keeps the carrier boxes at the same height.
        if (!semControles(r_.ValorIi).isEmpty() || !semControles(r_.ValorSiscomex).isEmpty())
            l(bl(28) + kCond + QStringLiteral("I.I ") + kNorm + dir(r_.ValorIi, 14) + bl(3) + kCond +
              QStringLiteral("SisComex") + kNorm + dir(r_.ValorSiscomex, 14));
        else
            l({});
        l({});
        l(kCond + bl(6) + esq(r_.TranspNome, 65) + bl(27) + esq(r_.TipoFrete, 1) + bl(5) + esq(r_.TranspPlaca, 15) +
          bl(2) + esq(r_.TranspPlacaUf, 2) + bl(6) + esq(r_.TranspCnpj, 18));
        l({});
        l(bl(6) + esq(r_.TranspEndereco, 61) + bl(20) + esq(trecho(r_.TranspPlacaMunicipio, 1, 30), 30) + bl(4) +
          esq(r_.TranspPlacaUf, 2) + bl(6) + esq(r_.TranspInscricao, 18));
        l({});
        l(bl(6) + dir(r_.VolQuantidade1, 8) + bl(14) + esq(r_.VolEspecie1, 15) + bl(16) + esq(r_.VolMarca1, 10) +
          bl(12) + esq(r_.VolNumero1, 10) + bl(9) + dir(r_.VolPesoBruto1, 10) + bl(13) +
          dir(r_.VolPesoLiquido1, 10) + kNorm);
        l({});
        const QString legenda = kCond + bl(1) + QStringLiteral(" Classificação Fiscal:");
        // The first pair of duplicatas shares the line with the legend, and the sheet number joins
        // it when the invoice has more than one sheet.
        if (e_.TotalFolhas > 1)
            l(legenda + QLatin1Char(' ') + esq(QStringLiteral("Folha %1/%2").arg(e_.FolhaAtual).arg(e_.TotalFolhas), 8) +
              bl(1) + esq(par(0), 42) + kCond);
        else
            l(legenda + bl(9) + esq(par(0), 42) + kCond);
        // Slots run down two columns: row 0 shows 0 and 4, row 3 shows 3 and 7. The pairs continue
        // at k + 1 because pair 0 went out with the legend; with pair 5 below, the layout has room
        // for twelve duplicatas.
        for (int k = 0; k < 4; ++k)
            l(kCond + bl(1) + esq(colchetes(k), 15) + esq(colchetes(k + 4), 15) + QLatin1Char(' ') +
              esq(par(k + 1), 45) + kCond);
        l(kCond + bl(32) + esq(par(5), 45) + kCond);
        pular(5);
        l(kNorm + bl(84) + r_.NumeroNota);
        pular(3);
        l(QString(QChar(27)) + QLatin1Char('F'));
    }

    void layout14ou15()
    {
        totaisETransporte();
        // Both branches take ten lines, five of stamp plus five empty against ten empty, so the
        // invoice number stands on the same line on 14 and 15.
        if (layout_ == 14) {
            carimbo(2);
            pular(5);
        } else {
            // Neither the stamp nor its blank lines: twelve empty lines in all.
            pular(10);
        }
        l(n());
        pular(3);
    }

    // Ends at the volume line, with neither an invoice number nor trailing empty lines.
    void layout19()
    {
        l({});
        l(t1());
        l({});
        l(t2());
        l({});
        l(kCond + bl(1) + esq(r_.TranspNome, 71) + bl(9) + esq(r_.TipoFrete, 1) + bl(7) + esq(r_.TranspPlaca, 11) +
          esq(r_.TranspPlacaUf, 2) + bl(5) + esq(r_.TranspCnpj, 18));
        l(bl(1) + esq(r_.TranspEndereco, 73) + esq(trecho(r_.TranspPlacaMunicipio, 1, 27), 27) +
          esq(r_.TranspPlacaUf, 2) + bl(5) + esq(r_.TranspInscricao, 18));
        l({});
        l(bl(1) + dir(r_.VolQuantidade1, 8) + bl(10) + esq(r_.VolEspecie1, 15) + bl(20) + esq(r_.VolMarca1, 10) +
          bl(12) + esq(r_.VolNumero1, 10) + bl(14) + dir(r_.VolPesoBruto1, 10) + bl(9) +
          dir(r_.VolPesoLiquido1, 10) + kNorm);
    }

    // The text is padded to 13 only when the slot has a letter; a blank slot returns an empty text
    // and takes no columns.
    QString hifen(int k) const
    {
        const auto& c = e_.classes;
        return semControles(c.LetraClasse[k]).isEmpty() ? QString()
                                                        : esq(c.LetraClasse[k] + QLatin1Char('-') + c.ClasseDaLetra[k], 13);
    }

    void layout20()
    {
        l(t1());
        l({});
        l(t2());
        pular(2);
        l(kCond + bl(1) + esq(r_.TranspNome, 65) + bl(10) + esq(r_.TipoFrete, 1) + bl(7) + esq(r_.TranspPlaca, 14) +
          esq(r_.TranspPlacaUf, 2) + bl(4) + esq(r_.TranspCnpj, 18));
        l({});
        l(bl(1) + esq(r_.TranspEndereco, 61) + bl(2) + esq(trecho(r_.TranspPlacaMunicipio, 1, 30), 30) + bl(5) +
          esq(r_.TranspPlacaUf, 2) + bl(4) + esq(r_.TranspInscricao, 18));
        l({});
        l(bl(1) + dir(r_.VolQuantidade1, 8) + bl(10) + esq(r_.VolEspecie1, 15) + bl(11) + esq(r_.VolMarca1, 10) +
          bl(12) + esq(r_.VolNumero1, 10) + bl(14) + dir(r_.VolPesoBruto1, 15) + bl(9) +
          dir(r_.VolPesoLiquido1, 15) + kNorm);
        l({});
        // The legend takes four lines, a heading and three rows of three slots (0 to 8), the same
        // height as the four empty lines printed without it.
        if (!semControles(e_.classes.LegendaClassFiscal).isEmpty()) {
            l(kCond + bl(1) + QStringLiteral("Classificação Fiscal:"));
            for (int k = 0; k < 9; k += 3)
                l(kCond + bl(1) + hifen(k) + QLatin1Char(' ') + hifen(k + 1) + QLatin1Char(' ') + hifen(k + 2));
        } else {
            pular(4);
        }
        for (int i = 0; i < 3; ++i)
            l(bl(1) + kCond + kNorm);
        pular(4);
        l(n());
        pular(3);
    }

    void layout23()
    {
        const auto& c = e_.classes;
        l(kNorm + bl(28) + dir(r_.BaseIcmsSubst, 15) + bl(1) + dir(r_.ValorIcmsSubst, 15) + bl(2) +
          dir(r_.ValorProdutos, 14));
        l({});
        l(bl(1) + dir(r_.ValorFrete, 11) + bl(1) + dir(r_.ValorSeguro, 14) + bl(1) + dir(r_.OutrasDespesas, 15) +
          bl(1) + dir(r_.ValorIpi, 15) + bl(2) + dir(r_.ValorTotalNota, 14));
        l({});
        l(kCond + bl(16) + esq(r_.TranspNome, 49) + bl(8) + esq(r_.TipoFrete, 1) + bl(7) + esq(r_.TranspPlaca, 14) +
          bl(2) + esq(r_.TranspPlacaUf, 2) + bl(9) + esq(r_.TranspCnpj, 18));
        l({});
        l(bl(1) + esq(r_.TranspEndereco, 54) + bl(1) + esq(trecho(r_.TranspPlacaMunicipio, 1, 36), 36) + bl(6) +
          esq(r_.TranspPlacaUf, 2) + bl(5) + esq(r_.TranspInscricao, 18));
        l({});
        l(bl(2) + dir(r_.VolQuantidade1, 8) + bl(10) + esq(r_.VolEspecie1, 15) + bl(21) + esq(r_.VolMarca1, 10) +
          bl(9) + esq(r_.VolNumero1, 10) + bl(14) + dir(r_.VolPesoBruto1, 10) + bl(9) +
          dir(r_.VolPesoLiquido1, 10) + kNorm);
        pular(3);
        // The lead of 4 and the width of 25 add up to the 29 used by the next three rows, so the
        // stamp text beside the classes starts in one column on the five rows. These first two
        // rows print the class text without looking at its letter.
        for (int k = 0; k < 2; ++k)
            l(kCond + bl(4) + esq(c.ClasseDaLetra[k], 25) + trecho(r_.Carimbo[2][k], 1, 35));
        for (int k = 2; k < 5; ++k) {
            const QString classe = semControles(c.LetraClasse[k]).isEmpty()
                                       ? bl(29)
                                       : esq(bl(1) + c.LetraClasse[k] + QStringLiteral("- ") + c.ClasseDaLetra[k], 29);
            l(kCond + classe + trecho(r_.Carimbo[2][k], 1, 35));
        }
        pular(4);
        l(kNorm + bl(2) + r_.NumeroNota);
        pular(2);
    }

    void layout25()
    {
        // Each step keeps the earlier result, so a single text found in stamps 0 to 2 clears the
        // flag for good and the four empty lines are left out.
        bool semCarimbos = true;
        for (int k = 0; k < 3; ++k)
            for (const QString& t : r_.Carimbo[k])
                semCarimbos = semCarimbos && semControles(t).isEmpty();
        if (semCarimbos)
            pular(4);
        totaisETransporte();
        carimbo(3);
        pular(5);
        l(n());
        pular(3);
    }

    // Both are references, so the object may not outlive the caller's state; it is built and used
    // within one statement.
    EstadoImpressao& e_;
    RegistroImpressao& r_;
    const int layout_;
};

}  // namespace

void RodapeConsolidada(EstadoImpressao& e)
{
    RodapeCons(e).imprimir();
}

}  // namespace kv::invoiceprint
