#include "reportgen/TfrmGeradorRelatorios.h"

#include "common/Formatting.h"
#include "reportgen/UPesqGerador.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

using G = TfrmGeradorRelatorios;

QList<G::Campo> layoutPadrao()
{
    QList<G::Campo> campos;
    for (const ItemPadraoDoCheque& i : itensPadraoDoCheque())
        campos.append({i.linha, i.coluna, i.tamanho, QString::fromUtf8(i.titulo)});
    return campos;
}

ui::TCheque cheque(const char* valor)
{
    ui::TCheque c;
    c.Cheque = true;
    c.Valor = Decimal::fromString(valor);
    c.Favorecido = "PAPELARIA CENTRAL";
    c.Data = QDateTime(QDate(2026, 3, 15), QTime(0, 0));
    c.VersoCheque1 = "NF 100";
    return c;
}

// The default layout's lines for 150,00 at SAO PAULO on 15/03/2026.
TEST(ChequeLinesTest, TheDefaultLayoutLineByLine)
{
    const QStringList l = G::linhasDoCheque(layoutPadrao(), cheque("150.00"), "SAO PAULO", false, true);
    ASSERT_EQ(l.size(), 15 + 6);  // down to the end line 16, then the back
    EXPECT_EQ(l.at(0), QChar(18) + Space(50) + PadC("(150,00)", 18) + QChar(15));
    EXPECT_EQ(l.at(1), "");
    const QString palavras = "(CENTO E CINQUENTA REAIS)";
    EXPECT_EQ(l.at(2), Space(17) + palavras + QString(94 - palavras.size(), '*'));
    EXPECT_EQ(94 - palavras.size(), 69);
    EXPECT_EQ(l.at(4), Space(3) + QString(108, '*'));
    EXPECT_EQ(l.at(5), Space(3) + "PAPELARIA CENTRAL");
    EXPECT_EQ(l.at(7), Space(49) + PadL(PadR("SAO PAULO", 22) + " " + PadC("15", 5) + "    " +
                                            PadR(NomeDoMes(3), 18) + "    2026",
                                        60));
    EXPECT_EQ(l.at(15), Space(15) + "NF 100");
    EXPECT_EQ(l.at(20), Space(15));

    // A loose cheque stops after its date line.
    EXPECT_EQ(G::linhasDoCheque(layoutPadrao(), cheque("150.00"), "SAO PAULO", true, false).size(), 8);
}

// Words longer than the first line are cut at the last blank that fits; the
// rest opens the second line, closed with asterisks.
TEST(ChequeLinesTest, LongWordsAreCutAtTheLastBlank)
{
    const ui::TCheque c = cheque("987654321.99");
    const QString palavras = "(" + ValorPorExtenso(c.Valor).trimmed() + ")";
    ASSERT_GT(palavras.size(), 94);
    const qsizetype corte = palavras.lastIndexOf(' ', 93);
    const QStringList l = G::linhasDoCheque(layoutPadrao(), c, "SAO PAULO", true, false);
    EXPECT_EQ(l.at(2), Space(17) + palavras.left(corte));
    const QString resto = palavras.mid(corte + 1);
    EXPECT_EQ(l.at(4), Space(3) + resto + QString(108 - resto.size(), '*'));
}

}  // namespace
}  // namespace kv::reportgen
