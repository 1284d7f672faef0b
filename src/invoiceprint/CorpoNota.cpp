/*
 * Works out how many lines the stamps and additional data take at the end of an invoice's body, by
 * a rule picked per layout. Each of the five rows counts once for a group of texts, however many
 * of them fill it, so two groups can reach ten. The print run recounts after each sheet header,
 * and uses the result to decide whether the last item line must move to a new sheet.
 */
#include "invoiceprint/CorpoNota.h"

#include "common/TextPrinter.h"
#include "invoiceprint/RegistroImpressao.h"

namespace kv::invoiceprint {

namespace {

bool preenchido(const QString& s)
{
    return !s.trimmed().isEmpty();
}

// Rows m where any of the stamps `carimbos` (0-based) is not blank.
int linhasDosCarimbos(const RegistroImpressao& r, std::initializer_list<int> carimbos)
{
    int n = 0;
    for (int m = 0; m < 5; ++m) {
        bool conta = false;
        for (const int k : carimbos)
            conta = conta || preenchido(r.Carimbo[k][m]);
        n += conta ? 1 : 0;
    }
    return n;
}

}  // namespace

// LinhasCarimbos is overwritten, so a recount cannot add up; the two flags are only raised and
// rely on the fresh ContagemCorpo each invoice starts with.
void ContarLinhasCarimbos(const RegistroImpressao& r, int layoutNota, int colunasCarimbos, ContagemCorpo& c)
{
    int n = 0;
    switch (layoutNota) {
    case 17: {
        const int grupo1 = linhasDosCarimbos(r, {0, 1, 2});
        int grupo2 = 0;
        for (int m = 0; m < 5; ++m)
            grupo2 += preenchido(r.Carimbo[3][m]) || preenchido(r.DadosAdicionais[m]) ? 1 : 0;
        n = grupo1 + grupo2;
        // Three rows in the first group and two in the second give 3 + 2 + 1 = 6.
        if (grupo1 > 0 && grupo2 > 0) {
            c.CarimboExtra = true;
            ++n;
        }
        break;
    }
    case 18:
        // Not trimmed: a stamp line of one blank counts.
        for (int m = 0; m < 5; ++m)
            n += !r.Carimbo[0][m].isEmpty() || !r.Carimbo[1][m].isEmpty() || !r.DadosAdicionais[m].isEmpty()
                     ? 1
                     : 0;
        break;
    case 21:
        for (int m = 0; m < 5; ++m)
            n += r.DadosAdicionais[m].isEmpty() ? 0 : 1;
        break;
    case 22:
        for (int m = 0; m < 5; ++m) {
            n += !r.Carimbo[0][m].isEmpty() || !r.Carimbo[1][m].isEmpty() ? 1 : 0;
            n += !r.Carimbo[2][m].isEmpty() || !r.Carimbo[3][m].isEmpty() ? 1 : 0;
        }
        break;
    // Fixed at five even when the stamps are blank, so TemDesconto is set too.
    case 23:
        n = 5;
        break;
    case 26:
    case 28:
    case 29:
    case 30:
    case 31:
        n = linhasDosCarimbos(r, {0, 1, 2});
        break;
    case 27: {
        int juntas = 0, quarto = 0;
        for (int m = 0; m < 5; ++m) {
            juntas += preenchido(r.Carimbo[0][m] + r.Carimbo[1][m] + r.Carimbo[2][m]) ? 1 : 0;
            quarto += preenchido(r.Carimbo[3][m]) ? 1 : 0;
        }
        n = juntas + quarto;
        // The extra line depends on the fifth row of both groups, not on whether each has some row
        // filled.
        if (preenchido(r.Carimbo[0][4] + r.Carimbo[1][4] + r.Carimbo[2][4]) && preenchido(r.Carimbo[3][4])) {
            c.CarimboExtra = true;
            ++n;
        }
        break;
    }
    default:
        n = colunasCarimbos == 3 ? linhasDosCarimbos(r, {0, 1, 2}) : linhasDosCarimbos(r, {0, 1});
        break;
    }
    c.LinhasCarimbos = n;
    if (n > 0)
        c.TemDesconto = 1;
}

}  // namespace kv::invoiceprint
