/*
 * Prints the closing part of a combined invoice's goods body as text lines, with a separate
 * sequence for each value of config.layoutNota it knows. The entry function builds a short-lived
 * block object over the shared print state, and imprimir spaces out the discount texts, the stamps
 * and, on three layouts, a service block. A service travels through the record: carregarServico
 * loads its row, the block blanks what the layout leaves out, and ItemServicoConsolidada works
 * from that same state. LinhaCorpo and the counts in corpo must be up to date before the call, as
 * the spacing is computed from them.
 */
#include "invoiceprint/ServicosConsolidada.h"

#include "common/TextPrinter.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/ItemServicoConsolidada.h"
#include "invoiceprint/SegmentosLinha.h"
#include "invoiceprint/ServicosNota.h"
#include "invoicing/CamposNota.h"
#include "platform/TextPrintStream.h"

#include <utility>

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::dir;
using linha::esq;
using linha::kCond;
using linha::kNorm;
using linha::semControles;

// A text that semControles reduces to nothing counts as absent and takes up no line.
bool comTextoImpresso(const QString& s)
{
    return !semControles(s).isEmpty();
}

class BlocoServicosCons {
public:
    explicit BlocoServicosCons(EstadoImpressao& e) : e_(e), r_(e.r), c_(e.corpo), layout_(e.config.layoutNota)
    {
    }

    void imprimir()
    {
        // With 30 body lines, 5 stamp lines and 2 discount lines, E is 23. If LinhaCorpo is 10 and
        // TemDesconto is 1, layout 8 then prints 22 - 10 = 12 empty lines.
        const int E = e_.config.linhasCorpo - c_.LinhasCarimbos - c_.LinhasDesconto;
        switch (layout_) {
        case 8:
            descontoA();
            // TemDesconto comes off because descontoA has already printed an empty line of its own
            // when it is nonzero.
            vazias(E - c_.TemDesconto);
            duasColunas(5);
            bloco8();
            break;
        case 10:
            // The spacing counts from the number of items here, not from LinhaCorpo: 4 items give
            // 2 empty lines.
            pular(6 - e_.TotalItens);
            descontoC();
            if (e_.config.colunasCarimbos == 3)
                tresColunas(19, 5, 0);
            else if (e_.config.colunasCarimbos == 2)
                duasColunas(5);
            pular(5 - c_.LinhasCarimbos);
            bloco10();
            break;
        case 14:
        case 19:
            descontoA();
            vazias(E - c_.TemDesconto);
            duasColunas(5);
            break;
        case 15:
        case 20:
            descontoB();
            vazias(E);
            duasColunas(e_.config.linhasCorpo - c_.LinhasCarimbos);
            break;
        case 23:
            descontoA();
            // Stamp 1 prints five rows even when they are empty, so its height is fixed. Stamp 2
            // is left to bloco23, which puts it inside the service lines.
            for (int m = 0; m < 5; ++m)
                l(kCond + bl(19) + esq(r_.Carimbo[0][m], 40));
            vazias(E - c_.TemDesconto - 2);
            bloco23();
            break;
        case 25:
            if (comTextoImpresso(r_.TextoDescontoIcms)) {
                l(kCond + bl(19) + r_.TextoDescontoIcms + kNorm);
                // The text just printed must be counted, since the spacing below starts from
                // LinhaCorpo: with 30 body lines, LinhaCorpo now 12, TemDesconto 1 and
                // LinhasCarimbos 5, it skips 30 - 18 + 1 = 13 lines.
                ++e_.LinhaCorpo;
            }
            pular(e_.config.linhasCorpo - (e_.LinhaCorpo + c_.TemDesconto + c_.LinhasCarimbos) + 1);
            tresColunas(4, 1, 1);
            break;
        default:
            break;
        }
    }

private:
    void l(const QString& texto) { ImprimirLinha(*e_.saida, texto); }
    // Like l, this leaves LinhaCorpo alone, so a case that needs a printed line counted must step
    // it itself.
    void pular(int n) { PularLinhas(*e_.saida, n); }
    // Empty lines from LinhaCorpo + 1 to n.
    void vazias(int n) { pular(n - e_.LinhaCorpo); }

    void textosDesconto()
    {
        for (const QString* t : {&r_.TextoDescontoItens, &r_.TextoDescontoIcms})
            if (comTextoImpresso(*t))
                l(kCond + bl(19) + kCond + *t + kNorm);
    }
    void descontoA()
    {
        if (c_.TemDesconto != 0)
            l({});
        textosDesconto();
    }
    void descontoB() { textosDesconto(); }
    // Takes at least one line: an empty one stands in when neither text would print.
    void descontoC()
    {
        if (comTextoImpresso(r_.TextoDescontoItens) || comTextoImpresso(r_.TextoDescontoIcms))
            textosDesconto();
        else
            l({});
    }

    // Stamps 1 and 2 side by side, rows 1 to `ate` that have text.
    void duasColunas(int ate)
    {
        // A row empty on both sides is dropped, so the rows after it move up instead of leaving a
        // gap.
        for (int m = 0; m < 5 && m < ate; ++m)
            if (comTextoImpresso(r_.Carimbo[0][m]) || comTextoImpresso(r_.Carimbo[1][m]))
                l(kCond + bl(19) + esq(r_.Carimbo[0][m], 40) + bl(5) + esq(r_.Carimbo[1][m], 40));
    }
    // Stamps 1 to 3 side by side, the rows that have text.
    void tresColunas(int margem, int entre12, int entre23)
    {
        for (int m = 0; m < 5; ++m)
            if (comTextoImpresso(r_.Carimbo[0][m]) || comTextoImpresso(r_.Carimbo[1][m]) ||
                comTextoImpresso(r_.Carimbo[2][m]))
                l(kCond + bl(margem) + esq(r_.Carimbo[0][m], 40) + bl(entre12) + esq(r_.Carimbo[1][m], 40) +
                  bl(entre23) + esq(r_.Carimbo[2][m], 40));
    }

    // Wipes what the previous item left in the record, so that a pass without a service does not
    // repeat it.
    void esvaziarItem()
    {
        for (QString* t :
             {&r_.ItemProduto, &r_.ItemDescricao, &r_.ItemComplemento, &r_.ItemSituacaoTributaria,
              &r_.ItemUnidade, &r_.ItemQuantidade, &r_.ItemValorUnitario, &r_.ItemValorTotal})
            t->clear();
        for (QString& o : r_.ItemObs)
            o.clear();
    }
    // The counter steps after the call, so ItemServicoConsolidada still finds this line's own
    // index in it.
    void linhaDoServico()
    {
        ItemServicoConsolidada(e_);
        ++e_.ContadorServicos;
    }

    // Every service, then the block filled to LinhasServicos lines. A line
    // of the block, item or filler, carries the ISS on index 2 and the
    // services total on index 4.
    void bloco8()
    {
        if (!e_.PrimeiraVez) {
            l(kNorm);
            l(kNorm);
            e_.PrimeiraVez = true;
        }
        e_.ContadorServicos = 0;
        // The total must be in the record before the first item, because an item on index 4
        // carries it too.
        r_.TotalServicos = TotalServicosTexto(SomaServicos(e_.servicos));
        for (const QVariantMap& s : e_.servicos) {
            carregarServico(r_, s, e_.config);
            linhaDoServico();
        }
        // Filler starts where the items ended: 3 services in a block of 6 lines leave indexes 3, 4
        // and 5, with the total on 4. When the services already fill the block, nothing is added.
        for (; e_.ContadorServicos < e_.config.linhasServicos; ++e_.ContadorServicos) {
            if (e_.ContadorServicos == 2)
                l(bl(69) + kNorm + dir(r_.ValorIss, 10));
            else if (e_.ContadorServicos == 4)
                l(bl(69) + kNorm + dir(r_.TotalServicos, 10));
            else
                l({});
        }
    }

    // Three lines from index 1: the first three services by description.
    void bloco10()
    {
        e_.PrimeiraVez = true;
        e_.ContadorServicos = 1;
        r_.TotalServicos = TotalServicosTexto(Decimal());
        pular(2);
        for (int passo = 0; passo < 3; ++passo) {
            esvaziarItem();
            if (passo < e_.servicos.size()) {
                carregarServico(r_, e_.servicos.at(passo), e_.config);
                // These are cleared after the load because carregarServico fills them again for
                // each service.
                for (QString* t :
                     {&r_.ItemUnidade, &r_.ItemQuantidade, &r_.ItemValorUnitario, &r_.ItemValorTotal})
                    t->clear();
            }
            linhaDoServico();
        }
    }

    // The first two services, then LinhasServicos + 3 lines in all from
    // index 0: the last item's first three observations, stamp 2, the ISS
    // on index 5 and on index 9 the sum of every service of the invoice.
    void bloco23()
    {
        e_.PrimeiraVez = true;
        e_.ContadorServicos = 0;
        r_.TotalServicos = TotalServicosTexto(Decimal());
        l({});
        for (int i = 0; i < e_.servicos.size() && e_.ContadorServicos < 2; ++i) {
            carregarServico(r_, e_.servicos.at(i), e_.config);
            r_.ItemComplemento.clear();
            r_.ItemValorTotal.clear();
            linhaDoServico();
        }
        const QString iss =
            TotalServicosTexto(invoicing::decimalDe(e_.nota.value(QStringLiteral("NF_VLRISS"))));
        const QString total = TotalServicosTexto(SomaServicos(e_.servicos));
        // With linhasServicos at 10 and two items printed, 11 more lines follow, on indexes 2 to
        // 12.
        for (int n = e_.config.linhasServicos + 3 - e_.ContadorServicos; n > 0; --n) {
            r_.ValorIss = iss;
            r_.TotalServicos = total;
            r_.ItemProduto.clear();
            r_.ItemDescricao.clear();
            // The index picks the description: 4 to 8 map to rows 0 to 4 of stamp 2, so index 6
            // prints Carimbo[1][2]. An observation is moved out of its slot, which is already
            // empty when the line is printed.
            const int k = e_.ContadorServicos;
            if (k >= 1 && k <= 3)
                r_.ItemDescricao = std::exchange(r_.ItemObs[k - 1], QString());
            else if (k >= 4 && k <= 8)
                r_.ItemDescricao = r_.Carimbo[1][k - 4];
            for (QString* t : {&r_.ItemComplemento, &r_.ItemSituacaoTributaria, &r_.ItemUnidade,
                               &r_.ItemQuantidade, &r_.ItemValorUnitario, &r_.ItemValorTotal, &r_.ItemNumero,
                               &r_.ItemAliquotaIcms, &r_.ItemAliquotaIpi, &r_.ItemValorIpi})
                t->clear();
            linhaDoServico();
        }
    }

    // These refer to the caller's state, so the object must not outlive it, and changes to the
    // record and the counters remain after the call.
    EstadoImpressao& e_;
    RegistroImpressao& r_;
    const ContagemCorpo& c_;
    const int layout_;
};

}  // namespace

void ServicosConsolidada(EstadoImpressao& e)
{
    BlocoServicosCons(e).imprimir();
}

}  // namespace kv::invoiceprint
