#include "CombinedFixture.h"

#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using WholeFileTest = CombinedFixture;
// Without the service fixture's two decimal places of unit prices.
using WholeFileGoodsTest = GoodsFixture;

// A goods invoice over three sheets of one body line, from the opening byte
// to its last line: two continuation footers ("Folha 1/3 - Continua ",
// "Folha 2/3 - Continua "), the headers again, the last footer's Folha 3/3.
TEST_F(WholeFileGoodsTest, AnInvoiceOverThreeSheetsOnLayoutTwentyNine)
{
    salvarNota(2, 2, 1234, 3);
    layout(29);
    exec("update CODIGOS set CO_NFSAIDAITENS = 1, CO_NFSAIDAITENS_LIMITE = 'N'");
    desmarcar();
    compararComGolden(previa(imprimir(1234, 1234).destino), golden("nota_29_tres_folhas"));
}

// A combined invoice on layout 14 from the opening byte: goods lines in the
// body, the services and their observation in the footer's service area
// with the box values, the products value less the services.
TEST_F(WholeFileTest, ACombinedInvoiceOnLayoutFourteen)
{
    Consolidada c;
    c.servico = [](int i, db::DataSet& it) {
        if (i == 0)
            it.setValue("OBS1", "GARANTIA DE 90 DIAS");
    };
    salvarConsolidada(c);
    layout(14);
    compararComGolden(imprimirConsolidada(), golden("consolidada_14"));
}

// The same invoice whole on the other combined layouts: the goods lines,
// the end of body, the service block of 8, 10 and 23 or the service area
// of 15, 19 and 20, and each final footer.
TEST_F(WholeFileTest, TheCombinedInvoiceOnEveryOtherCombinedLayout)
{
    Consolidada c;
    c.servico = [](int i, db::DataSet& it) {
        if (i == 0)
            it.setValue("OBS1", "GARANTIA DE 90 DIAS");
    };
    salvarConsolidada(c);
    for (const int n : {8, 10, 15, 19, 20, 23, 25}) {
        const QString caso = QStringLiteral("consolidada_%1").arg(n, 2, 10, QChar('0'));
        SCOPED_TRACE(caso.toStdString());
        layout(n);
        compararComGolden(imprimirConsolidada(), golden(caso));
    }
}

// A combined invoice on layout 10 over two sheets: the continuation footer
// between them, the final footer's sheet text.
TEST_F(WholeFileTest, ACombinedInvoiceOverTwoSheetsOnLayoutTen)
{
    Consolidada c;
    c.servico = [](int i, db::DataSet& it) {
        if (i == 0)
            it.setValue("OBS1", "GARANTIA DE 90 DIAS");
    };
    salvarConsolidada(c);
    layout(10);
    exec("update CODIGOS set CO_NFSAIDAITENS = 1, CO_NFSAIDAITENS_LIMITE = 'N'");
    compararComGolden(imprimirConsolidada(), golden("consolidada_10_duas_folhas"));
}

// Each combined layout's header of an exit and of an entry, from the
// opening byte to its last line, against the golden files.
TEST_F(WholeFileTest, EveryCombinedHeaderOfAnExitAndAnEntry)
{
    salvarConsolidada();
    const std::pair<int, int> linhas[] = {{8, 18}, {10, 20}, {14, 20}, {15, 22},
                                          {19, 22}, {20, 21}, {23, 26}, {25, 20}};
    for (const auto& [direcao, codigo] : {std::pair{"saida", "6102"}, {"entrada", "1102"}}) {
        exec(QStringLiteral("update NATUREZAOPE set NO_CODIGO = '%1' where NO_REGISTRO = 2").arg(codigo));
        for (const auto& [n, cabecalho] : linhas) {
            const QString caso = QStringLiteral("consolidada_cabecalho_%1_%2").arg(n, 2, 10, QChar('0')).arg(direcao);
            SCOPED_TRACE(caso.toStdString());
            layout(n);
            const QByteArray impresso = imprimirConsolidada();
            int fim = 0;
            for (int i = 0; i < cabecalho && fim >= 0; ++i)
                fim = impresso.indexOf("\r\n", fim) + 2;
            compararComGolden(impresso.left(fim), golden(caso));
        }
    }
}

}  // namespace
}  // namespace kv::test
