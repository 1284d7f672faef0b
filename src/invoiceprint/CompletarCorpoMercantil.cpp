/*
 * Ends a goods invoice's body by writing discount texts, stamp rows and blank lines in an order
 * chosen by layoutNota. The number of blank lines is the body height less the lines already used
 * (LinhaCorpo) and those reserved in the ContagemCorpo counters, so the counters must be filled
 * beforehand. Some steps raise LinhaCorpo themselves, which shortens a filler computed after them;
 * moving a step across the filler therefore changes the height of the page.
 */
#include "invoiceprint/CompletarCorpoMercantil.h"

#include "common/TextPrinter.h"
#include "invoiceprint/CorpoNota.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/ItemMercantil.h"
#include "invoiceprint/SegmentosLinha.h"

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::esq;
using linha::kCond;
using linha::kNorm;

bool comTexto(const QString& s)
{
    return !s.trimmed().isEmpty();
}

// Holds references into the caller's state, so changes to LinhaCorpo, the counters and the item
// fields outlast this object.
class FimDoCorpo {
public:
    explicit FimDoCorpo(EstadoImpressao& e) : e_(e), r_(e.r), c_(e.corpo) {}

    void completar()
    {
        const int layout = e_.config.layoutNota;
        switch (layout) {
        case 1: case 3: case 4: case 7: case 13:
            separador();
            descontos();
            filler(padrao());
            doisCarimbos();
            break;
        case 2:
            separador();
            descontos();
            // Must precede padrao(): it raises LinhaCorpo when it prints, and the filler then
            // gives up one line for the discount item.
            pseudoItem();
            filler(padrao());
            doisCarimbos();
            break;
        case 5: case 6:
            separador();
            descontos();
            filler(padrao() - 1);
            doisCarimbos();
            break;
        case 12:
            separador();
            descontos();
            // One filler line less than padrao() makes room for the empty line printed after the
            // stamps.
            filler(padrao() - 1);
            doisCarimbos();
            l(QString());
            break;
        case 9: case 16:
            descontos();
            // The two stamps are printed one below the other instead of side by side, so the
            // reserved rows are doubled before padrao() reads them: 3 rows become 6. The doubled
            // value stays in the shared counters.
            c_.LinhasCarimbos *= 2;
            linhasDeUmCarimbo(0);
            separador();
            linhasDeUmCarimbo(1);
            filler(padrao());
            break;
        case 11:
            descontos();
            linhasDeUmCarimbo(0);
            separador();
            filler(padrao());
            break;
        case 17:
            descontoIcms();
            filler(comCarimbos());
            tresCarimbos(false);
            if (c_.CarimboExtra)
                l(QString());
            for (int k = 0; k < 5; ++k)
                if (comTexto(r_.Carimbo[3][k]) || comTexto(r_.DadosAdicionais[k]))
                    l(bl(4) + esq(r_.Carimbo[3][k], 40) + bl(1) + esq(r_.DadosAdicionais[k], 80));
            break;
        case 18:
            // Reserves at least one stamp row, so the filler is the same for none as for one.
            if (c_.LinhasCarimbos == 0)
                c_.LinhasCarimbos = 1;
            filler(comCarimbos());
            for (int k = 0; k < 5; ++k)
                if (comTexto(r_.Carimbo[0][k]) || comTexto(r_.Carimbo[1][k]) || comTexto(r_.DadosAdicionais[k]))
                    l(bl(7) + kCond + esq(r_.Carimbo[0][k], 40) + bl(10) + esq(r_.Carimbo[1][k], 40) + bl(10) +
                      esq(r_.DadosAdicionais[k], 40) + kNorm);
            l(QString());
            break;
        case 21:
            // Here the filler comes before the discount texts, which puts them at the foot of the
            // body; LinhasDesconto holds their room.
            filler(e_.config.linhasCorpo - c_.LinhasCarimbos - c_.LinhasDesconto - e_.LinhaCorpo);
            descontos();
            for (int k = 0; k < 5; ++k)
                if (comTexto(r_.DadosAdicionais[k]))
                    l(kCond + bl(16) + r_.DadosAdicionais[k].trimmed());
            break;
        case 22:
            descontoIcms();
            // With neither stamps nor discount, this extra line cancels the +1 in comCarimbos().
            if (c_.LinhasCarimbos + c_.TemDesconto == 0)
                ++e_.LinhaCorpo;
            filler(comCarimbos());
            tresCarimbos(true);
            break;
        case 26: case 28: case 29: case 30: case 31:
            if (layout != 26)
                c_.TemDesconto = 1;
            // This raises LinhaCorpo when it prints, so the filler below leaves TemDesconto out of
            // its sum; subtracting it too would count the line twice.
            descontoIcms();
            filler(e_.config.linhasCorpo - e_.LinhaCorpo - c_.LinhasCarimbos);
            tresCarimbos(false);
            break;
        case 27:
            c_.TemDesconto = 1;
            descontoIcms();
            filler(e_.config.linhasCorpo - e_.LinhaCorpo - c_.LinhasCarimbos);
            tresCarimbos(false);
            if (c_.CarimboExtra)
                l(QString());
            for (int k = 0; k < 5; ++k)
                if (comTexto(r_.Carimbo[3][k]))
                    l(bl(4) + esq(r_.Carimbo[3][k], 40));
            // Writes one line whether or not there is a rate, so the layout's height does not
            // depend on it.
            simplesNacional();
            break;
        default:
            break;
        }
    }

private:
    void l(const QString& texto) { ImprimirLinha(*e_.saida, texto); }
    // Lines still free when neither separador() nor descontos() has touched LinhaCorpo; the
    // counters stand for them instead. Of 30 lines, 3 stamp rows, 1 discount text, 1 separator and
    // 12 used lines leave 13.
    int padrao() const
    {
        return e_.config.linhasCorpo - c_.LinhasCarimbos - c_.LinhasDesconto - c_.TemDesconto - e_.LinhaCorpo;
    }
    int comCarimbos() const
    {
        // A line printed by descontoIcms() is already in LinhaCorpo, so with TemDesconto at 1 it
        // is taken off twice and the +1 restores it. With 30 lines, LinhaCorpo raised from 10 to
        // 11 and 4 stamp rows: 30 - 11 - 1 - 4 + 1 = 15.
        return e_.config.linhasCorpo - e_.LinhaCorpo - c_.TemDesconto - c_.LinhasCarimbos + 1;
    }
    void filler(int f) { PularLinhas(*e_.saida, f); }
    void separador()
    {
        if (c_.TemDesconto == 1)
            l(QString());
    }
    void descontos()
    {
        for (const QString& t : {r_.TextoDescontoItens, r_.TextoDescontoIcms})
            if (comTexto(t))
                l(kCond + bl(19) + kCond + t + kNorm);
    }
    void descontoIcms()
    {
        if (!comTexto(r_.TextoDescontoIcms))
            return;
        l(bl(19) + r_.TextoDescontoIcms);
        ++e_.LinhaCorpo;
    }
    // Prints the discount through the ordinary item line by overwriting the record's item fields.
    // Fields without a meaning for a discount are cleared, or the last item's values would print
    // beside it; that item's data is gone afterwards.
    void pseudoItem()
    {
        if (!comTexto(r_.DescontoNota))
            return;
        for (QString* f : {&r_.ItemProduto, &r_.ItemSituacaoTributaria, &r_.ItemUnidade, &r_.ItemQuantidade,
                           &r_.ItemValorUnitario, &r_.ItemAliquotaIcms})
            f->clear();
        e_.classes.ItemClassFiscal.clear();
        r_.ItemDescricao = QStringLiteral("DESCONTO.......");
        r_.ItemValorTotal = r_.DescontoNota;
        LinhaItemLayout2(e_);
        ++e_.LinhaCorpo;
    }
    void doisCarimbos()
    {
        for (int k = 0; k < 5; ++k)
            if (comTexto(r_.Carimbo[0][k]) || comTexto(r_.Carimbo[1][k]))
                l(kCond + bl(19) + esq(r_.Carimbo[0][k], 40) + bl(5) + esq(r_.Carimbo[1][k], 40));
    }
    // Rows tested on stamps 1 and 2, stamp `qual` printed.
    void linhasDeUmCarimbo(int qual)
    {
        // Testing both stamps whichever is printed gives every pass the same number of rows; a row
        // with text only in the other stamp comes out blank.
        for (int k = 0; k < 5; ++k)
            if (comTexto(r_.Carimbo[0][k]) || comTexto(r_.Carimbo[1][k]))
                l(kCond + bl(16) + esq(r_.Carimbo[qual][k], 40));
    }
    void tresCarimbos(bool condensado)
    {
        for (int k = 0; k < 5; ++k) {
            // The fourth stamp is not tested here; the layouts that use it print it in a loop of
            // their own.
            if (!(comTexto(r_.Carimbo[0][k]) || comTexto(r_.Carimbo[1][k]) || comTexto(r_.Carimbo[2][k])))
                continue;
            const int g = condensado ? 3 : 1;
            const QString t = bl(4) + esq(r_.Carimbo[0][k], 40) + bl(g) + esq(r_.Carimbo[1][k], 40) + bl(g) +
                              esq(r_.Carimbo[2][k], 40);
            l(condensado ? kCond + t + kNorm : t);
        }
    }
    void simplesNacional()
    {
        if (comTexto(r_.AliquotaIcmsNota))
            l(kCond + QChar(34) + QStringLiteral("Permite o aproveitamento do Crédito de ICMS no Valor de R$ ") +
              r_.ValorIcms + QStringLiteral("; correspondente à alíq. de ") + r_.AliquotaIcmsNota +
              QStringLiteral("%, ") + QStringLiteral("nos termos do art. 23 da LC 123/06") + QChar(34) +
              QLatin1Char('.'));
        else
            l(kCond);
        ++e_.LinhaCorpo;
    }

    EstadoImpressao& e_;
    RegistroImpressao& r_;
    ContagemCorpo& c_;
};

}  // namespace

void CompletarCorpoMercantil(EstadoImpressao& e)
{
    FimDoCorpo(e).completar();
}

}  // namespace kv::invoiceprint
