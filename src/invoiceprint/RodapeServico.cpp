/*
 * Prints the closing lines of a service invoice as fixed-column text, chosen by layout number.
 * FimDaNotaServico runs end of body, totals and footer in the order the layout needs. The footer
 * first puts the formatted invoice total in the shared record, then writes through the state's
 * output, which counts each line. Vertical position comes from blank lines or a form feed, so a
 * line added to a layout moves what follows it.
 */
#include "invoiceprint/RodapeServico.h"

#include "common/TextPrinter.h"
#include "invoiceprint/CompletarCorpoServico.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/SegmentosLinha.h"
#include "invoiceprint/TotaisServico.h"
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
using linha::trecho;

class RodapeSrv {
public:
    explicit RodapeSrv(EstadoImpressao& e) : e_(e), r_(e.r) {}

    void imprimir()
    {
        const Decimal irrf = invoicing::decimalDe(e_.nota.value(QStringLiteral("NF_VLRIRRF")));
        const Decimal irrfDescontado = r_.DescontarIrrf == QLatin1String("S") ? irrf : Decimal();
        // Overwrites the shared record before the layout is chosen: layout8() reads the total from
        // there, and even a layout without a case leaves the field changed.
        r_.ValorProdutos =
            ui::formatNumber(invoicing::decimalDe(e_.nota.value(QStringLiteral("NF_VLRTOTALNF"))), kMascaraValor);
        const QString& vp = r_.ValorProdutos;
        switch (e_.config.layoutServico) {
        case 1:
            l(QString());
            l(kNorm + bl(64) + dir(vp, 14));
            pular(8);
            break;
        case 2:
            pular(3);
            l(kNorm + bl(63) + dir(vp, 14));
            pular(7);
            break;
        case 3:
            l(kNorm + bl(60) + dir(vp, 14));
            pular(4);
            l(QString(QChar(12)));
            break;
        case 4:
            pular(3);
            l(kNorm + bl(64) + dir(vp, 14));
            pular(8);
            break;
        case 5:
            pular(3);
            // Only the text is condensed: kNorm comes before the 16 blanks so that they and the
            // total keep the normal width.
            l(bl(2) + kCond + r_.TextoServico1 + kNorm + bl(16) + dir(vp, 14));
            l(bl(2) + kCond + r_.TextoServico2 + kNorm);
            pular(10);
            break;
        case 6:
            pular(5);
            l(kNorm + bl(66) + dir(vp, 14));
            pular(9);
            break;
        case 7:
            pular(4);
            // The fields end at columns 21, 41, 61 and 80 (6+15, 10+10, 5+15, 5+14) as long as
            // each value fits its width; a longer one pushes the rest right.
            l(kNorm + bl(6) + dir(r_.ValorTotalNota, 15) + bl(10) + dir(r_.ValorIss, 10) + bl(5) +
              dir(r_.ValorTotalNota, 15) + bl(5) + dir(vp, 14));
            pular(10);
            break;
        case 8: layout8(); break;
        case 9:
            l(QString());
            l(kNorm + bl(58) + dir(vp, 14));
            pular(2);
            l(QString(QChar(12)));
            break;
        case 10:
            pular(2);
            l(kNorm + bl(64) + kCond + dir(vp, 14) + kNorm);
            l(QString(QChar(12)));
            break;
        case 11:
            pular(4);
            l(kNorm + bl(4) + dir(r_.RetencaoInss, 15) + bl(10) + dir(r_.RetencaoIrrf, 10) + bl(5) +
              dir(r_.RetencaoIss, 15) + bl(5) + dir(vp, 14));
            pular(13);
            break;
        case 12:
            pular(2);
            l(kNorm + bl(63) + dir(vp, 14));
            pular(5);
            l(kNorm + bl(70) + dir(r_.NumeroNota, 6));
            pular(3);
            break;
        case 13:
            l(QString());
            l(kCond + bl(84) + dir(ui::formatNumber(irrfDescontado, kMascaraValor), 18));
            l(QString());
            l(kCond + bl(113) + dir(vp, 18));
            pular(9);
            break;
        case 15:
            l(QString());
            l(kCond + bl(116) + dir(vp, 18));
            pular(3);
            // The carrier lines send no mode code and go on in the condensed print begun by the
            // total's line: 16+50+32+15 puts TranspPlacaUf at column 114.
            l(bl(16) + r_.TranspNome);
            l(bl(16) + r_.TranspEndereco);
            l(bl(16) + esq(r_.TranspPlaca, 50) + esq(r_.TranspPlacaMunicipio, 32) + bl(15) + r_.TranspPlacaUf);
            pular(9);
            break;
        case 16:
            pular(3);
            l(kNorm + bl(63) + dir(vp, 17));
            pular(7);
            break;
        case 17: case 18:
            pular(2);
            l(kCond + bl(116) + dir(vp, 18));
            pular(5);
            // esq only pads, so trecho does the cutting: a 12-character number prints its first
            // 10.
            l(kNorm + bl(65) + esq(trecho(r_.NumeroNota, 1, 10), 10));
            pular(9);
            break;
        case 19:
            l(QString());
            l(kNorm + bl(63) + dir(vp, 14));
            pular(5);
            l(kNorm + bl(70) + dir(r_.NumeroNota, 6));
            pular(3);
            break;
        default: break;
        }
    }

private:
    void l(const QString& texto) { ImprimirLinha(*e_.saida, texto); }
    void pular(int n) { PularLinhas(*e_.saida, n); }

    // Its stamps and discount texts print among the footer's lines, and the
    // duplicatas the header had no room for close the emphasised print.
    void layout8()
    {
        pular(4);
        l(kNorm + bl(60) + dir(r_.AliquotaIss, 2) + dir(r_.ValorIss, 9) + bl(1) + dir(r_.ValorProdutos, 14));
        pular(4);
        l(kNorm + bl(72) + dir(r_.ValorProdutos, 14));
        l(QString());
        l(bl(2) + kCond + esq(r_.TranspNome, 60) + bl(31) + esq(r_.TipoFrete, 1) + bl(6) + esq(r_.TranspPlaca, 15) +
          bl(5) + esq(r_.TranspPlacaUf, 2) + bl(7) + esq(r_.TranspCnpj, 18) + kNorm);
        l(QString());
        // The municipality is cut to 30 so that TranspPlacaUf stays under the one two lines above:
        // 2+60+24+30+4 and 2+60+31+1+6+15+5 both put 120 characters before it.
        l(bl(2) + kCond + esq(r_.TranspEndereco, 60) + bl(24) + esq(trecho(r_.TranspPlacaMunicipio, 1, 30), 30) +
          bl(4) + esq(r_.TranspPlacaUf, 2) + bl(7) + esq(r_.TranspInscricao, 18));
        pular(3);
        // FimDaNotaServico leaves this call out for layout 8, since a second one would run the end
        // of the body twice.
        CompletarCorpoServico(e_);
        pular(3);
        l(r_.LinhaDuplicata[1] + QChar(27) + QLatin1Char('F'));
        pular(11);
    }

    EstadoImpressao& e_;
    RegistroImpressao& r_;
};

}  // namespace

void RodapeServico(EstadoImpressao& e)
{
    RodapeSrv(e).imprimir();
}

void FimDaNotaServico(EstadoImpressao& e)
{
    const int layout = e.config.layoutServico;
    // Each layout completes the body once: 15 before the totals, 8 inside its footer, the others
    // between totals and footer.
    if (layout == 15)
        CompletarCorpoServico(e);
    TotaisServico(e);
    if (layout != 8 && layout != 15)
        CompletarCorpoServico(e);
    RodapeServico(e);
}

}  // namespace kv::invoiceprint
