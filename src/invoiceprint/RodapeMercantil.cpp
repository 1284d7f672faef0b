/*
 * Prints the foot of a goods invoice for 22 layouts. Tables give the column widths, gaps and mode
 * marks of the tax, carrier, address and volume lines by layout number, and small methods turn a
 * table row and the record into one line. A script for each layout then sets the order of those
 * lines, the empty lines between them and the texts special to it. Before the first line the
 * shared record is adjusted to the layout, and these changes remain in it after the call.
 */
#include "invoiceprint/RodapeMercantil.h"

#include "common/TextPrinter.h"
#include "invoiceprint/CorpoNota.h"
#include "invoiceprint/DuplicatasNota.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/SegmentosLinha.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "platform/TextPrintStream.h"
#include "platform/Win1252.h"
#include "ui/NumberMask.h"

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::dir;
using linha::esq;
using linha::kCond;
using linha::kNorm;
using linha::trecho;

// One column of a box line: the field cut to [a..b] when a > 0, then padded
// to w on the right (or the left with direita), or printed as it is (w 0).
struct Celula {
    // Zero also switches the padding off, so the text passes through at its own length.
    int w = 0;
    bool direita = false;
    // Positions count from 1 with both ends included; a = 0 means the field is not cut, and b is
    // then not read.
    int a = 0, b = 0;
    QString de(const QString& x) const
    {
        // The cut comes before the padding, so a width larger than the cut leaves blanks at the
        // end: cut to 32 and padded to 36 gives at least four.
        const QString t = a > 0 ? trecho(x, a, b) : x;
        if (w == 0)
            return t;
        return direita ? dir(t, w) : esq(t, w);
    }
};
Celula E(int w)
{
    return {w, false};
}
Celula D(int w)
{
    return {w, true};
}
// Cut and left-aligned. The cut length and the width are given apart, as some columns are wider
// than the text they accept.
Celula C(int a, int b, int w)
{
    return {w, false, a, b};
}
// For a last column, where nothing to the right depends on its length.
Celula TalComo()
{
    return {};
}

const char* const kNada = "";
// Tables name a mode by a short word, turned into the mark here; a word other than these two adds
// nothing to the line.
QString modo(const char* m)
{
    const QString s = QLatin1String(m);
    return s == QLatin1String("cond") ? kCond : s == QLatin1String("norm") ? kNorm : QString();
}

// One row serves both tax lines, so the boxes of the second stand under those of the first. The
// two lines differ in the opening mark alone.
struct Impostos {
    const char* inicioT1;  // nullptr: the layout has no T1
    const char* inicioT2;
    int margem;
    // Five right-aligned boxes and the four gaps between them: g[i - 1] stands before box i, and
    // the margin before box 0.
    int w[5];
    int g[4];
    const char* fim;
};
// Shared by the carrier line, with five columns and four gaps, and the address line, with four
// columns and three gaps; in the second case the last slots stay unset and are not read.
struct Transportador {
    const char* inicio;
    int margem;
    Celula c[5];
    int g[4];
    const char* fim;
};
struct Volumes {
    const char* inicio;
    int margem;
    Celula c[6];
    int g[5];
    const char* fim;
};

Impostos impostosDe(int n)
{
    switch (n) {
    case 1:
        // Adds up to 2 + 5 x 14 + 1 + 1 + 1 + 4 = 79 columns.
        return {"norm", kNada, 2, {14, 14, 14, 14, 14}, {1, 1, 1, 4}, kNada};
    case 2:
        return {"cond", kNada, 19, {14, 14, 14, 14, 14}, {13, 13, 9, 15}, kNada};
    case 3:
    case 5:
    case 6:
        return {"norm", kNada, 2, {14, 14, 14, 12, 14}, {1, 1, 1, 4}, kNada};
    case 4:
        return {"norm", kNada, 0, {14, 14, 14, 12, 14}, {1, 1, 1, 4}, kNada};
    case 7:
    case 16:
        return {"norm", kNada, 2, {14, 14, 14, 14, 14}, {1, 1, 1, 1}, kNada};
    case 9:
        // Without a first line, but the widths are still needed: the second tax line of this
        // layout uses them.
        return {nullptr, kNada, 2, {14, 14, 14, 14, 14}, {1, 1, 1, 1}, kNada};
    case 11:
        return {"norm", kNada, 1, {14, 14, 14, 14, 14}, {1, 2, 1, 5}, kNada};
    case 12:
        return {"norm", kNada, 1, {11, 11, 14, 14, 14}, {1, 1, 1, 5}, kNada};
    case 13:
        return {"norm", kNada, 2, {14, 14, 14, 14, 14}, {1, 1, 1, 4}, kNada};
    case 17:
    case 28:
        return {kNada, kNada, 0, {27, 24, 27, 24, 25}, {2, 2, 2, 2}, kNada};
    case 18:
        return {kNada, kNada, 0, {17, 17, 19, 17, 19}, {0, 0, 0, 0}, kNada};
    case 22:
        return {"norm", kNada, 2, {13, 14, 14, 14, 14}, {2, 1, 1, 1}, kNada};
    // The one row with a mark at both ends: each line opens in normal mode and goes back to
    // condensed.
    case 26:
        return {"norm", "norm", 0, {15, 15, 15, 15, 15}, {1, 1, 1, 1}, "cond"};
    case 27:
        // Covers the second line. The first is written by hand in t1, with a lead of 25 + 2 + 22 +
        // 2 = 51 in place of the first two boxes.
        return {"cond", kNada, 0, {25, 22, 27, 24, 25}, {2, 2, 2, 2}, kNada};
    case 29:
    case 31:
        return {kNada, kNada, 0, {22, 24, 25, 25, 27}, {2, 2, 2, 2}, kNada};
    case 30:
        return {kNada, kNada, 0, {24, 24, 24, 24, 25}, {2, 2, 2, 2}, kNada};
    default:
        return {nullptr, nullptr, 0, {}, {}, kNada};
    }
}

// Columns are carrier name, freight type, plate, state and CNPJ. The rows for 27 and 29 repeat the
// widths written out in the continuation footer, so a change for those layouts belongs in both
// places.
Transportador transportadorDe(int n)
{
    switch (n) {
    case 1:
        return {"cond", 6, {E(65), E(1), E(15), E(2), E(18)}, {11, 2, 7, 5}, kNada};
    case 2:
        return {"cond", 6, {E(65), E(1), E(15), E(2), E(18)}, {13, 2, 7, 5}, kNada};
    case 3:
        return {"cond", 6, {E(65), E(1), E(15), E(2), E(18)}, {11, 3, 5, 5}, kNada};
    case 4:
        return {"cond", 0, {E(65), E(1), E(15), E(2), E(18)}, {12, 7, 1, 5}, kNada};
    case 5:
        return {"cond", 6, {E(65), E(1), E(15), E(2), E(18)}, {12, 3, 5, 5}, kNada};
    case 6:
        return {"cond", 6, {E(65), E(1), E(15), E(2), E(18)}, {11, 3, 4, 5}, kNada};
    case 7:
        return {"cond", 6, {E(65), E(1), E(15), E(2), E(18)}, {5, 7, 3, 6}, kNada};
    case 9:
    case 16:
        return {"cond", 6, {E(65), E(1), E(15), E(2), E(18)}, {12, 5, 2, 6}, kNada};
    case 11:
        return {"cond", 6, {E(65), E(1), E(15), E(2), E(18)}, {13, 4, 2, 6}, kNada};
    case 12:
        return {"cond", 1, {E(65), E(1), E(15), E(2), E(18)}, {11, 5, 1, 6}, kNada};
    case 13:
        return {"cond", 18, {C(1, 62, 62), E(1), E(15), E(2), D(18)}, {1, 4, 3, 9}, kNada};
    case 17:
        return {kNada, 1, {E(69), E(1), E(13), E(2), E(25)}, {15, 4, 2, 3}, kNada};
    case 18:
        // With gaps of zero the columns touch, and the spacing comes from the padding of the
        // columns themselves.
        return {kNada, 1, {E(49), E(5), E(11), E(4), TalComo()}, {0, 0, 0, 0}, kNada};
    case 21:
        return {"cond", 17, {E(65), E(1), E(13), E(2), E(18)}, {2, 4, 1, 11}, kNada};
    case 22:
        return {"cond", 8, {E(65), E(1), E(15), E(2), E(18)}, {8, 5, 2, 6}, kNada};
    case 26:
        // The last column takes characters 2 to 19, which leaves out the first character of the
        // field and gives exactly the 18 columns of its width.
        return {"norm", 1, {C(1, 38, 38), E(1), E(8), E(2), C(2, 19, 18)}, {8, 1, 2, 1}, "cond"};
    case 27:
        return {"cond", 1, {E(70), E(1), E(15), E(2), E(18)}, {6, 7, 2, 10}, kNada};
    case 28:
        return {kNada, 1, {E(69), E(1), E(16), E(2), E(20)}, {15, 6, 2, 4}, kNada};
    case 29:
        return {kNada, 2, {E(69), E(1), E(14), E(2), E(20)}, {7, 6, 2, 4}, kNada};
    case 30:
        return {kNada, 1, {E(70), E(1), E(12), E(2), E(20)}, {10, 6, 2, 4}, kNada};
    case 31:
        return {kNada, 3, {E(75), E(1), E(14), E(2), E(20)}, {11, 6, 1, 1}, kNada};
    default:
        return {};
    }
}

// Second carrier line: address, town, state and registration. Most rows carry no opening mark
// because c1, printed before this line, has set the mode.
Transportador enderecoTransportadorDe(int n)
{
    switch (n) {
    case 1:
    case 2:
    case 3:
    case 5:
        return {kNada, 6, {E(65), C(1, 30, 30), E(2), E(18)}, {1, 4, 4}, kNada};
    case 4:
        return {kNada, 0, {E(65), C(1, 30, 30), E(2), E(18)}, {1, 4, 7}, kNada};
    case 6:
        return {kNada, 6, {E(65), C(1, 30, 30), E(2), E(18)}, {1, 3, 4}, kNada};
    case 7:
        return {kNada, 6, {E(65), C(1, 30, 30), E(2), E(18)}, {1, 2, 5}, kNada};
    case 9:
    case 16:
    case 22:
        return {kNada, 6, {E(63), C(1, 30, 30), E(2), E(18)}, {1, 4, 5}, kNada};
    case 11:
        return {kNada, 6, {E(63), C(1, 30, 30), E(2), E(18)}, {3, 2, 5}, kNada};
    case 12:
        return {kNada, 1, {E(63), C(1, 30, 30), E(2), E(18)}, {1, 4, 5}, kNada};
    case 13:
        return {kNada, 13, {C(1, 60, 60), C(1, 28, 28), E(2), D(18)}, {1, 2, 7}, kNada};
    case 17:
        return {kNada, 1, {E(69), C(1, 32, 32), E(2), E(25)}, {1, 2, 3}, kNada};
    case 18:
        return {kNada, 1, {E(43), C(1, 24, 24), E(5), TalComo()}, {0, 0, 0}, kNada};
    case 21:
        // The town is cut to 23 characters inside 24 columns, so one blank remains at its end
        // whatever its length.
        return {kNada, 8, {E(63), C(1, 23, 24), E(2), E(18)}, {8, 1, 14}, kNada};
    case 26:
        return {"norm", 1, {C(1, 38, 38), C(1, 17, 17), E(2), E(20)}, {2, 1, 2}, "cond"};
    case 27:
        return {kNada, 3, {E(65), C(1, 30, 30), E(2), E(18)}, {1, 4, 10}, kNada};
    case 28:
        return {kNada, 1, {E(69), C(1, 32, 36), E(2), E(20)}, {2, 2, 4}, kNada};
    case 29:
        return {kNada, 2, {E(63), C(1, 32, 32), E(2), E(20)}, {2, 2, 4}, kNada};
    case 30:
        return {kNada, 1, {E(65), C(1, 32, 32), E(2), E(20)}, {2, 2, 4}, kNada};
    case 31:
        return {kNada, 3, {E(63), C(1, 31, 31), E(2), E(20)}, {11, 3, 2}, kNada};
    default:
        return {};
    }
}

// Columns are quantity, kind, brand, number, gross weight and net weight. Rows that end in "norm"
// leave the printer in normal mode for the lines after them; after the others the script sets the
// mode itself where it needs to.
Volumes volumesDe(int n)
{
    switch (n) {
    case 1:
        return {kNada, 6, {D(8), E(15), E(10), E(10), D(10), D(10)}, {3, 11, 17, 17, 14}, kNada};
    case 2:
    case 3:
        return {kNada, 6, {D(8), E(15), E(10), E(10), D(10), D(10)}, {8, 11, 17, 17, 14}, kNada};
    case 4:
        return {kNada, 6, {D(8), E(15), E(10), E(10), D(10), D(10)}, {16, 11, 17, 1, 13}, kNada};
    case 5:
    case 6:
        return {kNada, 6, {D(8), E(15), E(10), E(10), D(10), D(10)}, {9, 11, 17, 17, 14}, kNada};
    case 7:
    case 9:
    case 11:
    case 12:
    case 16:
        return {kNada, 6, {D(8), E(15), E(10), E(10), D(10), D(10)}, {14, 16, 12, 12, 9}, "norm"};
    case 13:
        // Brand and number are right-aligned here, unlike in the other rows.
        return {kNada, 10, {D(8), E(15), D(10), D(10), D(10), D(10)}, {12, 20, 15, 9, 6}, kNada};
    case 17:
        return {kNada, 1, {D(16), E(51), E(16), E(15), D(17), D(11)}, {2, 1, 1, 2, 2}, kNada};
    case 18:
        return {kNada, 1, {D(13), E(31), E(14), E(13), D(6), D(9)}, {2, 0, 0, 0, 0}, kNada};
    case 21:
        return {kNada, 7, {D(8), E(15), E(10), E(10), D(10), D(10)}, {9, 16, 12, 17, 9}, "norm"};
    case 22:
        return {kNada, 2, {D(8), E(15), E(10), E(10), D(10), D(10)}, {2, 32, 12, 10, 9}, "norm"};
    case 26:
        return {"norm", 1, {D(7), E(10), E(12), E(12), D(12), D(12)}, {5, 1, 2, 2, 3}, "cond"};
    case 27:
        return {kNada, 1, {D(10), E(15), E(10), E(10), D(10), D(10)}, {10, 11, 17, 17, 14}, kNada};
    case 28:
        return {kNada, 1, {D(13), E(30), E(22), E(15), D(32), D(14)}, {4, 1, 2, 2, 2}, kNada};
    case 29:
        return {kNada, 2, {D(16), E(21), E(18), E(16), D(28), D(24)}, {3, 1, 2, 2, 2}, kNada};
    case 30:
        return {kNada, 1, {D(18), E(22), E(19), E(16), D(30), D(17)}, {5, 1, 1, 2, 2}, kNada};
    case 31:
        return {kNada, 3, {D(15), E(20), E(18), E(11), D(23), D(22)}, {4, 1, 15, 1, 2}, kNada};
    default:
        return {};
    }
}

// Ties the tables, the record and the output together. The line methods look up their table row by
// n_, so a script just names the lines in order.
class Rodape {
public:
    explicit Rodape(EstadoImpressao& e) : e_(e), r_(e.r), n_(e.config.layoutNota) {}

    void imprimir()
    {
        // Lets an unknown layout leave before the record is adjusted, so nothing is printed or
        // changed. A new layout has to be added to this list as well as to the scripts below and
        // to the tables its lines use.
        switch (n_) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 9:
        case 11:
        case 12:
        case 13:
        case 16:
        case 17:
        case 18:
        case 21:
        case 22:
        case 26:
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
            break;
        default:
            return;
        }
        // Has to run before the script: the lines read the totals, the order number and the
        // duplicata texts that it puts into the record.
        ajustar();
        switch (n_) {
        case 1:
            // In the scripts the empty lines do the vertical placing: a line added or dropped
            // moves everything printed below it.
            p(2);
            t1();
            p(1);
            t2();
            p(3);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(1);
            // The delivery fields are joined at their own length, so the labels shift with the
            // text before them and are printed even when the fields are empty.
            l(bl(22) + r_.EntregaEndereco + QStringLiteral("  Numero: ") + r_.EntregaNumero +
              QStringLiteral("  CEP: ") + r_.EntregaCep + QStringLiteral("  Cidade: ") + r_.EntregaCidade +
              QStringLiteral("  UF: ") + r_.EntregaUf);
            p(1);
            l(kCond + bl(51) + r_.VendedorCodigo);
            p(5);
            l(bl(52) + r_.NumeroPedido + kNorm);
            p(6);
            break;
        case 2:
            p(2);
            t1();
            t2();
            p(1);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(3);
            l(bl(25) + QStringLiteral("Numero do Pedido: ") + r_.NumeroPedido + kNorm);
            p(12);
            break;
        case 3:
            p(2);
            t1();
            p(1);
            t2();
            p(3);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(2);
            prazo(bl(5));
            break;
        case 4: {
            p(2);
            t1();
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(1);
            l(bl(62) + pedidoDeVenda());
            p(2);
            const QString numero = e_.nota.value(QStringLiteral("NF_NUMEROPEDIDO")).toString();
            // An order number of "0" counts as none and leaves an empty line, so the seller's code
            // stays at its height. The value is read from the invoice row, not from the record's
            // NumeroPedido.
            l(numero != QLatin1String("0") ? bl(62) + numero : QString());
            p(1);
            l(kCond + bl(62) + r_.VendedorCodigo);
            p(1);
            l(r_.EntregaEndereco + QLatin1Char(' ') + r_.EntregaNumero + QLatin1Char(' ') + r_.EntregaCep +
              QLatin1Char(' ') + r_.EntregaCidade + QLatin1Char(' ') + r_.EntregaUf);
            p(3);
            l(kCond + bl(82) + kNorm + bl(23) + r_.NumeroNota + kCond);
            p(6);
            break;
        }
        case 5:
            p(3);
            t1();
            p(1);
            t2();
            p(3);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(4);
            prazo(bl(7));
            // The form feed is a line of its own here; on layout 3 it is appended to the end of
            // the payment line by prazo.
            l(QString(QChar(12)));
            break;
        case 6:
            p(3);
            t1();
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(1);
            l(QString(QChar(12)));
            break;
        case 7:
            p(3);
            t1();
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(11);
            l(kNorm + bl(74) + r_.NumeroNota);
            p(3);
            break;
        case 9:
            p(3);
            // Stands in for the first tax line, which this layout lacks. The text's 6 + 56 = 62
            // columns equal the margin, four boxes and four gaps of the second line, so products
            // stands over the invoice total.
            l(kNorm + bl(6) + esq(QStringLiteral("ESTE DOCUMENTO NAO TRANSFERE CREDITO DE ICMS"), 56) +
              dir(r_.ValorProdutos, 14));
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(12);
            l(kNorm + bl(74) + r_.NumeroNota);
            p(3);
            break;
        case 11:
            p(2);
            t1();
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(1);
            l(bl(6) + QStringLiteral("Vencimento: ") + r_.CondicaoPagamento);
            // A blank stamp text still gives an empty line, so the block is five lines high
            // whatever it holds.
            for (int k = 0; k < 5; ++k)
                l(r_.Carimbo[1][k].trimmed().isEmpty() ? QString()
                                                       : kCond + bl(16) + esq(r_.Carimbo[1][k], 40));
            p(8);
            l(QString(QChar(12)));
            break;
        case 12:
            p(1);
            t1();
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(6);
            l(QString(QChar(12)));
            break;
        case 13:
            p(2);
            t1();
            t2();
            p(2);
            c1();
            p(1);
            c2();
            v(1);
            p(2);
            l(kCond + bl(51) + r_.VendedorCodigo);
            p(2);
            // Shows the class text of the first three slots without their letters.
            for (int k = 0; k < 3; ++k)
                l(kCond + bl(37) + esq(e_.classes.ClasseDaLetra[k], 12));
            p(2);
            l(bl(52) + r_.NumeroPedido + kNorm);
            p(1);
            l(bl(72) + r_.NumeroNota);
            p(2);
            break;
        case 16:
            p(3);
            t1();
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(12);
            l(kNorm + bl(65) + r_.NumeroNota);
            p(3);
            break;
        case 17:
            p(2);
            t1();
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            // This layout alone prints the second volume set, on the line right under the first
            // and in the same columns.
            v(2);
            p(3);
            // Street and number are joined first and cut to 40 afterwards, so a long street can
            // push the number out of the box.
            l(bl(33) +
              esq(trecho(r_.CobrancaEndereco + QStringLiteral(", ") + r_.CobrancaNumero, 1, 40), 40));
            p(1);
            // The four texts were built by ajustar, with their left margin already included.
            for (int k = 0; k < 4; ++k)
                l(r_.LinhaDuplicata[k]);
            l(bl(49) + r_.NumeroPedido);
            l(bl(49) + esq(trecho(r_.VendedorNome, 1, 25), 25));
            l(bl(49) + r_.CodigoReduzido);
            p(3);
            l(bl(115) + kNorm + r_.NumeroNota + kCond);
            p(4);
            break;
        case 18:
            p(1);
            t1();
            p(2);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(2);
            v(1);
            p(7);
            break;
        case 21:
            p(7);
            // This layout has no tax lines; products and invoice total are printed alone, both 62
            // columns in, one above the other.
            l(kNorm + bl(62) + dir(r_.ValorProdutos, 14));
            p(1);
            l(bl(62) + dir(r_.ValorTotalNota, 14));
            p(1);
            c1();
            p(1);
            c2();
            v(1);
            p(2);
            for (int k = 0; k < 3; ++k)
                l(bl(1) + r_.Carimbo[0][k]);
            p(11);
            break;
        case 22:
            p(2);
            t1();
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            v(1);
            p(3);
            // Blank texts become empty lines, so the delivery line below keeps its place.
            for (int k = 0; k < 5; ++k)
                l(r_.DadosAdicionais[k].trimmed().isEmpty() ? QString()
                                                            : kCond + bl(6) + esq(r_.DadosAdicionais[k], 40));
            p(5);
            l(kCond + bl(6) + esq(r_.EntregaEndereco, 70) + bl(2) + esq(r_.EntregaNumero, 14) + bl(1) +
              esq(r_.EntregaComplemento, 14) + bl(1) + esq(r_.EntregaBairro, 14) + bl(2) +
              esq(r_.EntregaCidade, 14));
            p(4);
            l(kNorm + bl(68) + r_.NumeroNota);
            p(3);
            break;
        case 26:
            p(2);
            t1();
            p(1);
            t2();
            p(1);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(2);
            // A blank stamp line is sent as a single space here, where other layouts send an empty
            // text.
            for (int k = 0; k < 5; ++k)
                l(r_.Carimbo[3][k].trimmed().isEmpty() ? QStringLiteral(" ")
                                                       : bl(16) + esq(r_.Carimbo[3][k], 40));
            p(3);
            l(bl(2) + kNorm + r_.NumeroNota + kCond);
            p(4);
            break;
        case 27:
            l(kNorm);
            l(kNorm);
            t1();
            l(kCond);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(1);
            l(bl(5) + dir(r_.NumeroPedido, 10) + bl(23) + dir(r_.VendedorCodigo, 10) + bl(2) +
              dir(trecho(r_.VendedorNome, 1, 20), 20));
            p(1);
            // The sheet text stands on the 16th line of the footer, the same line as in this
            // layout's continuation footer, and the line goes out empty on a single sheet.
            l(e_.TotalFolhas > 1 ? bl(10) + esq(textoFolha(), 17) : QString());
            // Class slot k and additional text k share a row; the class part is padded to 15 even
            // when its slot is blank, so the second column does not move.
            for (int k = 0; k < 5; ++k)
                l(bl(1) + esq(legenda(k), 15) + r_.DadosAdicionais[k].trimmed());
            for (int i = 0; i < 6; ++i)
                l(kCond + QLatin1Char(' '));
            break;
        case 28:
            p(2);
            t1();
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(2);
            // The duplicata texts start after 43 columns on the six rows: 43 alone, 1 + 25 + 17
            // with an order number or seller code, and 1 + 42 with a class only.
            l(bl(43) + r_.LinhaDuplicata[0]);
            l(bl(43) + r_.LinhaDuplicata[1]);
            l(bl(1) + esq(legenda(0), 25) + esq(r_.NumeroPedido, 17) + r_.LinhaDuplicata[2]);
            l(bl(1) + esq(legenda(1), 42) + r_.LinhaDuplicata[3]);
            l(bl(1) + esq(legenda(2), 25) + esq(r_.VendedorCodigo, 17) + r_.LinhaDuplicata[4]);
            l(bl(1) + esq(legenda(3), 42) + r_.LinhaDuplicata[5]);
            p(4);
            // The invoice number is printed twice on the line, in two places of the form.
            l(bl(4) + kNorm + r_.NumeroNota + bl(37) + kNorm + r_.NumeroNota + kCond);
            p(4);
            break;
        case 29:
            l(kCond);
            l(kCond);
            t1();
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(2);
            l(bl(30) + esq(r_.VendedorCodigo, 10) + esq(r_.NumeroPedido, 17));
            l(kCond);
            l(kCond);
            l(bl(1) + esq(legenda(0), 17));
            // Classes and duplicatas run one apart: the row with class 1 carries duplicata 0, as
            // class 0 had a row to itself.
            for (int k = 1; k <= 3; ++k)
                l(bl(1) + esq(legenda(k), 17) + r_.LinhaDuplicata[k - 1]);
            // With several sheets the sheet text takes the place of class slot 4, which is then
            // not printed; the last duplicata goes out in both cases.
            l(e_.TotalFolhas > 1 ? bl(2) + esq(textoFolha(), 17) + r_.LinhaDuplicata[3]
                                 : bl(1) + esq(legenda(4), 17) + r_.LinhaDuplicata[3]);
            // These closing lines bring the footer to 30, the height of this layout's continuation
            // footer, so both kinds of sheet place the invoice number on the 27th line.
            for (int i = 0; i < 4; ++i)
                l(kCond);
            l(bl(122) + kNorm + r_.NumeroNota + kCond);
            for (int i = 0; i < 3; ++i)
                l(kCond);
            break;
        case 30:
            l(kNorm + kCond);
            l(kNorm + kCond);
            t1();
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            l(kCond + QLatin1Char(' ') + kCond);
            l(kCond + QLatin1Char(' ') + kCond);
            l(bl(1) + esq(legenda(0), 25));
            l(bl(1) + esq(legenda(1), 42));
            l(bl(1) + esq(legenda(2), 25));
            l(bl(1) + esq(legenda(3), 42));
            p(6);
            l(kNorm + bl(70) + r_.NumeroNota + kCond);
            p(2);
            break;
        case 31:
            l(kCond);
            p(1);
            t1();
            p(1);
            t2();
            p(2);
            c1();
            p(1);
            c2();
            p(1);
            v(1);
            p(2);
            for (int k = 0; k < 4; ++k)
                l(bl(3) + esq(legenda(k), 17));
            // As on layout 29, the sheet text and class slot 4 compete for one line, and the sheet
            // text wins when there is more than one sheet.
            l(e_.TotalFolhas > 1 ? bl(3) + esq(textoFolha(), 15) : bl(3) + esq(legenda(4), 17));
            p(4);
            l(bl(121) + kNorm + r_.NumeroNota + kCond);
            l(kCond);
            l(kCond);
            break;
        default:
            break;
        }
    }

private:
    void l(const QString& texto) { ImprimirLinha(*e_.saida, texto); }
    void p(int n) { PularLinhas(*e_.saida, n); }

    // Changes the record itself, not a copy. The steps are independent and chosen by layout
    // number, so a layout may meet several: 17 gets new products and order texts, a freight rule
    // and its duplicatas.
    void ajustar()
    {
        // Layouts 3 to 6 print "0.00" in a total that is empty; a text made of blanks is not empty
        // and stays as it is.
        if (n_ >= 3 && n_ <= 6)
            for (QString* f :
                 {&r_.BaseIcms, &r_.ValorIcms, &r_.BaseIcmsSubst, &r_.ValorIcmsSubst, &r_.ValorFrete,
                  &r_.ValorSeguro, &r_.OutrasDespesas, &r_.ValorIpi, &r_.ValorTotalNota, &r_.ValorProdutos})
                if (f->isEmpty())
                    *f = QStringLiteral("0.00");
        // Without an ICMS value the base is not printed either.
        if (n_ == 11 && r_.ValorIcms.trimmed().isEmpty())
            r_.BaseIcms.clear();
        // Products is taken from the invoice's subtotal field and formatted again, which replaces
        // the record's text on 17 and on 26 to 31.
        if (n_ == 17 || (n_ >= 26 && n_ <= 31))
            r_.ValorProdutos =
                ui::formatNumber(invoicing::decimalDe(e_.nota.value(QStringLiteral("NF_VLRSUBTOTAL"))),
                                 QStringLiteral("###,###,###,##0.00"));
        if (n_ == 17 || (n_ >= 27 && n_ <= 29))
            r_.NumeroPedido = e_.nota.value(QStringLiteral("NF_NUMEROPEDIDO")).toString();
        // Freight type "1" leaves its box blank on this layout; other values are printed.
        if (n_ == 17 && r_.TipoFrete == QLatin1String("1"))
            r_.TipoFrete.clear();
        if (n_ == 17 || n_ == 28 || n_ == 29) {
            const QList<Duplicata> dups = duplicatasDaNota(e_);
            // Matches the number of duplicata rows in the scripts, six on layout 28 and four on 17
            // and 29. Later duplicatas are not printed, and slots without one keep the text the
            // record had.
            const int limite = n_ == 28 ? 6 : 4;
            for (int i = 0; i < dups.size() && i < limite; ++i) {
                const QString valor = ui::formatNumber(dups[i].valor, QStringLiteral("###,###,##0.00"));
                const QString data = dataCurta(dups[i].vencimento);
                // Layout 17 prints number, date and value with a margin of 35; 28 and 29 print
                // value first and then date, without the number, and leave the margin to the
                // script.
                r_.LinhaDuplicata[i] = n_ == 17 ? bl(35) + esq(dups[i].numero, 12) + bl(1) + esq(data, 10) +
                                                      bl(1) + dir(valor, 12)
                                                : dir(valor, n_ == 28 ? 20 : 25) + bl(4) + esq(data, 10);
            }
        }
    }

    void t1()
    {
        const Impostos g = impostosDe(n_);
        // Without this test a layout with no first line would print a row of boxes. t2 has no such
        // test, since layout 9 needs its second line all the same.
        if (!g.inicioT1)
            return;
        if (n_ == 27) {
            l(kCond + bl(51) + dir(r_.BaseIcmsSubst, 27) + bl(2) + dir(r_.ValorIcmsSubst, 24) + bl(2) +
              dir(r_.ValorProdutos, 25));
            return;
        }
        // The last box is the subtotal on layout 7 and products elsewhere.
        caixa(g, modo(g.inicioT1),
              {r_.BaseIcms, r_.ValorIcms, r_.BaseIcmsSubst, r_.ValorIcmsSubst,
               n_ == 7 ? r_.SubTotal : r_.ValorProdutos});
    }
    void t2()
    {
        const Impostos g = impostosDe(n_);
        caixa(g, modo(g.inicioT2),
              {r_.ValorFrete, r_.ValorSeguro, r_.OutrasDespesas, r_.ValorIpi, r_.ValorTotalNota});
    }
    // Builds the line as one text and sends it once. Amounts are right-aligned in boxes of width
    // w[i].
    void caixa(const Impostos& g, const QString& inicio, const std::array<QString, 5>& v)
    {
        QString t = inicio + bl(g.margem);
        for (int i = 0; i < 5; ++i)
            t += (i > 0 ? bl(g.g[i - 1]) : QString()) + dir(v[i], g.w[i]);
        l(t + modo(g.fim));
    }
    void c1()
    {
        const Transportador g = transportadorDe(n_);
        const QString v[5] = {r_.TranspNome, r_.TipoFrete, r_.TranspPlaca, r_.TranspPlacaUf, r_.TranspCnpj};
        QString t = modo(g.inicio) + bl(g.margem);
        for (int i = 0; i < 5; ++i)
            t += (i > 0 ? bl(g.g[i - 1]) : QString()) + g.c[i].de(v[i]);
        l(t + modo(g.fim));
    }
    void c2()
    {
        const Transportador g = enderecoTransportadorDe(n_);
        const QString v[4] = {r_.TranspEndereco, r_.TranspPlacaMunicipio, r_.TranspPlacaUf,
                              r_.TranspInscricao};
        QString t = modo(g.inicio) + bl(g.margem);
        for (int i = 0; i < 4; ++i)
            t += (i > 0 ? bl(g.g[i - 1]) : QString()) + g.c[i].de(v[i]);
        l(t + modo(g.fim));
    }
    // Set 1 selects the first group of volume fields; another value selects the second. Both use
    // the same table row.
    void v(int conjunto)
    {
        const Volumes g = volumesDe(n_);
        const bool um = conjunto == 1;
        const QString v[6] = {
            um ? r_.VolQuantidade1 : r_.VolQuantidade2, um ? r_.VolEspecie1 : r_.VolEspecie2,
            um ? r_.VolMarca1 : r_.VolMarca2,           um ? r_.VolNumero1 : r_.VolNumero2,
            um ? r_.VolPesoBruto1 : r_.VolPesoBruto2,   um ? r_.VolPesoLiquido1 : r_.VolPesoLiquido2};
        QString t = modo(g.inicio) + bl(g.margem);
        for (int i = 0; i < 6; ++i)
            t += (i > 0 ? bl(g.g[i - 1]) : QString()) + g.c[i].de(v[i]);
        l(t + modo(g.fim));
    }

    // Layouts 3 and 5: the part up to the condition goes out as stored
    // (accents kept), the rest through the line writer.
    void prazo(const QString& margem)
    {
        // Written before the rest of the line: the condition goes out as encoded bytes, and the
        // call to l then adds the order number and ends the line. Layout 3 also gets its form feed
        // there.
        e_.saida->escrever(win1252::encode(margem + QStringLiteral("Prazo: ") + r_.CondicaoPagamento));
        l(bl(5) + QStringLiteral("Pedido: ") + r_.NumeroPedido + kNorm +
          (n_ == 3 ? QString(QChar(12)) : QString()));
    }

    QString pedidoDeVenda() const
    {
        // Looks up the order linked to the invoice by PV_REGISTRO, with the key passed as a bound
        // value. The query runs on each call, so a script should call this once per footer.
        return invoicing::textoDe(
            invoicing::primeiraLinha(
                QStringLiteral("select PV_PEDIDO from PEDIDOVENDAS where PV_REGISTRO = :p"),
                {{QStringLiteral("p"), e_.nota.value(QStringLiteral("PV_REGISTRO"))}}),
            "PV_PEDIDO");
    }
    QString textoFolha() const
    {
        return QStringLiteral("Folha %1/%2").arg(e_.FolhaAtual).arg(e_.TotalFolhas);
    }
    // Slot k's letter and classification, when its letter is not blank.
    QString legenda(int k) const
    {
        // Letter A with class X reads "A - X". The test trims the letter, but the text printed
        // keeps it as stored.
        const QString& letra = e_.classes.LetraClasse[k];
        return letra.trimmed().isEmpty() ? QString()
                                         : letra + QStringLiteral(" - ") + e_.classes.ClasseDaLetra[k];
    }

    EstadoImpressao& e_;
    // Not const, because ajustar writes to it; the lines printed later read the changed texts.
    RegistroImpressao& r_;
    const int n_;
};

}  // namespace

void RodapeMercantil(EstadoImpressao& e)
{
    Rodape(e).imprimir();
}

}  // namespace kv::invoiceprint
