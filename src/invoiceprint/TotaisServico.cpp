/*
 * Prints the retention lines that close a service invoice's body, or the empty lines that hold
 * their places. The constructor reads the invoice's amounts and the company's minimums once, and
 * imprimir fills the footer texts of the shared record before it branches on config.layoutServico.
 * Layouts with the same habits share a method and differ in the Posicao they pass, which retencao
 * turns into a printed line. The methods also move LinhaCorpo, which later spacing is computed
 * from, so a line added here usually needs its count as well.
 */
#include "invoiceprint/TotaisServico.h"

#include "common/TextPrinter.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/SegmentosLinha.h"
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

const char* const kTextoCs = "RETENCAO P/ CS/COFINS/PIS ";
const char* const kTextoIrrf = "RETENCAO REFERENTE AO IRRF";
const char* const kTextoInss = "RETENCAO P/ SEGURIDADE SOCIAL";
const char* const kTextoIss = "RETENCAO P/ ISS ";

// The place of a retention line on one layout.
struct Posicao {
    // In a printed line p is the indent, w the width given to the text and q the gap between the
    // arrow and the amount. When alinhado is false the amount is printed as formatted, without
    // being set in 15 columns.
    int p = 27, w = 35, q = 52;
    QString seta = QStringLiteral("---->");
    bool alinhado = true;
};

class Totais {
public:
    explicit Totais(EstadoImpressao& e) : e_(e), layout_(e.config.layoutServico)
    {
        irrf_ = valor("NF_VLRIRRF");
        inss_ = valor("NF_VLRINSS");
        iss_ = valor("NF_VLRISS");
        cs_ = valor("NF_VLRCONTSOCIAL");
        sub_ = valor("NF_VLRSUBTOTAL");
        minIrrf_ = e.config.minimoIrrf;
        minInss_ = e.config.minimoInss;
        base_ = e.config.baseMinimaCofins;
    }

    void imprimir()
    {
        // The record's texts are set ahead of the switch, so a layout that prints nothing still
        // leaves them filled.
        e_.r.RetencaoIss = ui::formatNumber(iss_, QStringLiteral("###,###,##0.00"));
        e_.r.RetencaoIrrf = ui::formatNumber(irrf_, QStringLiteral("###,###,##0.00"));
        e_.r.RetencaoInss = ui::formatNumber(inss_, QStringLiteral("###,###,##0.00"));
        e_.r.ValorIss = ui::formatNumber(iss_, kMascaraValor);
        ++e_.LinhaCorpo;
        switch (layout_) {
        case 1: unicas({19, 35, 60}, 55); break;
        case 3: unicas({19, 35, 55}, 55); break;
        // The arrow carries its own blank here, so the gap before the amount is 0.
        case 5: unicas({19, 35, 0, QStringLiteral("----> ")}, 0); break;
        case 9: unicas({22, 35, 47}, 47); break;
        case 10: unicas({32, 35, 41}, 41); break;
        case 2: pares({27, 35, 52}, {26, 36, 52}); break;
        case 4: pares({27, 35, 51}, {27, 35, 51}); break;
        case 6: {
            const Posicao p{27, 35, 19, QStringLiteral("---->"), false};
            pares(p, p);
            break;
        }
        case 7: pares({27, 35, 54}, {27, 35, 54}); break;
        case 11: soCs(); break;
        case 17: case 18: paresMarcados(); break;
        case 12: case 19: espacos(); break;
        // LinhaCorpo already includes the step above: entering with 10, 20 body lines and 2
        // discount lines give 20 - 2 - 11 = 7 empty lines.
        case 8: PularLinhas(*e_.saida, e_.config.linhasCorpo - e_.corpo.LinhasDesconto - e_.LinhaCorpo); break;
        case 15: linha15(); break;
        case 16:
            PularLinhas(*e_.saida, 2);
            e_.LinhaCorpo += 2;
            break;
        default: break;
        }
    }

private:
    Decimal valor(const char* coluna) const { return invoicing::decimalDe(e_.nota.value(QLatin1String(coluna))); }
    static QString mascarado(const Decimal& v) { return ui::formatNumber(v, kMascaraValor); }
    void l(const QString& texto) { ImprimirLinha(*e_.saida, texto); }
    void vazia() { l(QString()); }
    void retencao(const Posicao& p, const char* texto, const Decimal& v)
    {
        const QString valor = p.alinhado ? dir(mascarado(v), 15) : mascarado(v);
        l(kCond + bl(p.p) + esq(QString::fromLatin1(texto), p.w) + p.seta + bl(p.q) + valor + kNorm);
    }
    // Decides between the text line and an empty one. A zero amount still gets its line when the
    // minimum base is above the subtotal, as with 5000 against 1000.
    bool csNaLinha() const { return !cs_.isZero() || base_ > sub_; }
    // The comparison is strict: with a minimum of 10, an amount of 10.00 is left out and 10.01 is
    // printed.
    bool irrfAcimaDoMinimo() const { return irrf_ > minIrrf_ && irrf_.sign() > 0; }

    // Layouts 1, 3, 5, 9 and 10: one line per retention in a fixed place.
    void unicas(const Posicao& p, int qIss)
    {
        csNaLinha() ? retencao(p, kTextoCs, cs_) : vazia();
        ++e_.LinhaCorpo;
        if (irrf_ > minIrrf_)
            !irrf_.isZero() ? retencao(p, kTextoIrrf, irrf_) : vazia();
        ++e_.LinhaCorpo;
        !inss_.isZero() ? retencao(p, kTextoInss, inss_) : vazia();
        ++e_.LinhaCorpo;
        // The ISS line keeps the indent and arrow of the others but may have its own gap; on
        // layout 1 it is 55 instead of 60. No count follows it: the three steps above and the one
        // in imprimir make four places.
        Posicao pIss = p;
        pIss.q = qIss;
        !iss_.isZero() ? retencao(pIss, kTextoIss, iss_) : vazia();
    }

    // Layouts 2, 4, 6 and 7: the IRRF and INSS each after an empty line
    // when withheld, then the CS/COFINS/PIS and ISS places.
    void pares(const Posicao& p, const Posicao& pCsIss)
    {
        // On layout 2 with both the IRRF and the INSS withheld, the method prints six lines and
        // moves LinhaCorpo by 6, on top of the one counted in imprimir.
        if (irrfAcimaDoMinimo()) {
            vazia();
            retencao(p, kTextoIrrf, irrf_);
            e_.LinhaCorpo += 2;
        }
        // Layout 4 alone holds the INSS to the company's minimum; on the other layouts that come
        // here an amount above zero is enough.
        const bool inss = layout_ == 4 ? inss_ > minInss_ && inss_.sign() > 0 : inss_.sign() > 0;
        if (inss) {
            vazia();
            retencao(p, kTextoInss, inss_);
            e_.LinhaCorpo += 2;
        }
        if (layout_ == 2 || layout_ == 4)
            e_.LinhaCorpo += 2;
        // Layout 4 prints its CS/COFINS/PIS line as layout 2 does, so the
        // place its count reserves is always one line.
        csNaLinha() ? retencao(pCsIss, kTextoCs, cs_) : vazia();
        !iss_.isZero() ? retencao(pCsIss, kTextoIss, iss_) : vazia();
    }

    void soCs()
    {
        vazia();
        if (cs_.isZero() && !(base_ > sub_))
            return;
        if (cs_.sign() > 0)
            retencao({27, 35, 52}, kTextoCs, cs_);
    }

    void paresMarcados()
    {
        // Each retention that passes its test takes an empty line and a text line, both counted,
        // and one that fails takes no room, so the lines below it move up.
        const auto par = [&](const char* texto, const Decimal& v) {
            vazia();
            retencao({27, 35, 52}, texto, v);
            e_.LinhaCorpo += 2;
        };
        // The flag must be exactly "S"; an absent column reads as empty and so as not withheld.
        const auto marcado = [&](const char* coluna) {
            return e_.item.value(QLatin1String(coluna)).toString() == QLatin1String("S");
        };
        if (irrfAcimaDoMinimo() && marcado("PR_IRRFRETIDOFONTE"))
            par(kTextoIrrf, irrf_);
        if (inss_ > minInss_ && inss_.sign() > 0)
            par(kTextoInss, inss_);
        // A subtotal equal to the minimum base passes; one below it drops the line even with an
        // amount present.
        if (cs_.sign() > 0 && !(sub_ < base_))
            par("RETENCAO P/ CS/COFINS/PIS", cs_);
        if (iss_.sign() > 0 && marcado("PR_ISSRETIDOFONTE"))
            par(kTextoIss, iss_);
    }

    // Layouts 12 and 19 keep the room of the retentions without text.
    void espacos()
    {
        if (irrfAcimaDoMinimo()) {
            PularLinhas(*e_.saida, 2);
            e_.LinhaCorpo += 2;
        }
        if (inss_.sign() > 0) {
            PularLinhas(*e_.saida, 2);
            e_.LinhaCorpo += 2;
        }
        // These two lines are kept whatever the amounts are, so the method skips between 2 and 6
        // lines.
        e_.LinhaCorpo += 2;
        PularLinhas(*e_.saida, 2);
    }

    // Layout 15: the IRRF and CS/COFINS/PIS on one line at the foot of the body.
    void linha15()
    {
        QString t;
        if (irrfAcimaDoMinimo())
            t = esq(QStringLiteral("IR RETIDO NA FONTE: ") + dir(mascarado(irrf_), 18), 67);
        // Without an IRRF the text is still empty, so this part moves to the start of the line
        // instead of keeping its place on the right.
        if (cs_.sign() > 0)
            t += esq(QStringLiteral("COFINS/PIS RETIDO: ") + dir(mascarado(cs_), 18), 67);
        // One line is held back for the text: 30 body lines with LinhaCorpo at 12 skip 17. The
        // line is printed even when both amounts are missing.
        PularLinhas(*e_.saida, e_.config.linhasCorpo - e_.LinhaCorpo - 1);
        l(kCond + t + kNorm);
    }

    EstadoImpressao& e_;
    const int layout_;
    Decimal irrf_, inss_, iss_, cs_, sub_, minIrrf_, minInss_, base_;
};

}  // namespace

void TotaisServico(EstadoImpressao& e)
{
    Totais(e).imprimir();
}

}  // namespace kv::invoiceprint
