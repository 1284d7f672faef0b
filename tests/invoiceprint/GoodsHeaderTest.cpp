/*
 * Prints saved goods invoices to preview files and checks the header bytes, layout by layout. A
 * test saves its invoices, picks a layout number, calls desmarcar so that an invoice printed
 * before can print again, and reads the result through previa. The first test compares with golden
 * files; the later ones pick out lines by number to check duplicatas, dates, refusals and sheet
 * breaks. Two small tests call the direction and words functions without a fixture.
 */
#include "GoodsFixture.h"

#include "invoiceprint/CabecalhoMercantil.h"
#include "platform/ConversionError.h"
#include "support/QStringPrinting.h"

#include <QMap>

namespace kv::test {
namespace {

using GoodsHeaderTest = GoodsFixture;

// The numbers left out between 1 and 31 are the ones the refusal test below expects an error for.
// Each number here needs two golden files and a header length in the map of the last test.
const int kLayouts[] = {1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 16, 17, 18, 21, 22, 26, 27, 28, 29, 30, 31};

// Each layout's header of an exit and of an entry invoice against the golden
// file rendered from the transcribed line tables; the items and the footer
// come after it.
TEST_F(GoodsHeaderTest, EveryGoodsLayoutsHeaderOfAnExitAndAnEntry)
{
    const int saida = salvarNota(2);
    ASSERT_GT(saida, 0);
    const int entrada = salvarNota(5, 2, 1235);
    ASSERT_GT(entrada, 0);
    for (const int n : kLayouts) {
        layout(n);
        for (const auto& [numero, nome] : {std::pair{1234, "saida"}, std::pair{1235, "entrada"}}) {
            const QString caso =
                QStringLiteral("cabecalho_%1_%2").arg(n, 2, 10, QChar('0')).arg(QLatin1String(nome));
            SCOPED_TRACE(caso.toStdString());
            desmarcar();
            // 22 layouts by two invoices make 44 prints, more than the 31 preview names a second
            // has, so previa removes each file once it is read.
            const QByteArray impresso = previa(imprimir(numero, numero).destino);
            const QByteArray esperado = golden(caso);
            // The first 0 bytes of a print equal an empty golden text, so without this stop a
            // missing file would pass the comparison below.
            ASSERT_FALSE(esperado.isEmpty());
            EXPECT_EQ(QString::fromLatin1(impresso.left(esperado.size())), QString::fromLatin1(esperado));
        }
    }
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

using GoodsHeaderCases = GoodsFixture;

// The header's lines of a printed file (its opening byte left out).
QList<QByteArray> linhas(const QByteArray& impresso)
{
    return impresso.mid(1).split('\n');
}
QByteArray linha(const QByteArray& impresso, int n)
{
    // n counts from 1 and must name a line that exists, because chopped(1) takes off the carriage
    // return that linhas leaves there.
    return linhas(impresso).value(n - 1).chopped(1);
}

// Numbers without goods lines print no line of the invoice: each is refused
// by its number and the invoice stays unprinted. The operation's CFOPs come
// from the natures of both directions, the missing one left empty.
TEST_F(GoodsHeaderCases, OtherLayoutNumbersAreRefusedAndTheOperationsCfopsComeFromBothDirections)
{
    salvarNota(2);
    for (const int n : {8, 10, 14, 15, 19, 20, 23, 24, 25, 0, -1, 32}) {
        SCOPED_TRACE(n);
        layout(n);
        try {
            imprimir(1234, 1234, 0, 2, "M");
            ADD_FAILURE() << "printed";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(
                QStringLiteral("O layout %1 não imprime nota fiscal mercantil: a nota 1234 "
                               "não foi impressa")
                    .arg(n)))
                << e.what();
        }
        // Status 1 lets the next number try the same invoice, and layout 1 print it after the
        // loop, with no desmarcar between.
        EXPECT_EQ(scalar("select NF_STATUS from NOTASAIDA where NF_NUMERO = 1234").toString(), "1");
    }
    QString cfop;
    const auto observar = [&](const invoiceprint::EstadoImpressao& e) { cfop = e.r.CfopOperacao; };
    layout(1);
    imprimir(1234, 1234, 0, 2, "M", observar);
    EXPECT_EQ(cfop, "5102/6102");
    // The first nature now points to record 0, so its half of the text goes empty while the slash
    // stays: 5102/6102 becomes /6102.
    exec("update OPSAIDA set NO_REGISTRO = 0 where OD_REGISTRO = 1");
    desmarcar();
    imprimir(1234, 1234, 0, 2, "M", observar);
    EXPECT_EQ(cfop, "/6102");
}

// The first digit decides: 5 and 6 are exits, 1 is not even with the flag, and 4 is one only when
// the second argument is true. An empty CFOP is no exit either way.
TEST(GoodsHeaderDirection, AnExitStartsAboveFourAndLayoutFourCountsFourToo)
{
    EXPECT_TRUE(invoiceprint::notaDeSaida("5102"));
    EXPECT_TRUE(invoiceprint::notaDeSaida("6102"));
    EXPECT_FALSE(invoiceprint::notaDeSaida("4102"));
    EXPECT_TRUE(invoiceprint::notaDeSaida("4102", true));
    EXPECT_FALSE(invoiceprint::notaDeSaida("1202", true));
    EXPECT_FALSE(invoiceprint::notaDeSaida(""));
    EXPECT_FALSE(invoiceprint::notaDeSaida("", true));
}

TEST(GoodsHeaderWords, TheTotalInWordsFillsTwoLinesOf85WithStars)
{
    const QString sessenta(60, 'W');
    const auto [um, dois] = invoiceprint::ExtensoEmDuasLinhas(sessenta);
    EXPECT_EQ(um, sessenta + QString(25, '*'));
    EXPECT_EQ(dois, QString(85, '*'));
    // The cut falls at character 85 and not at a word: of these 180, 85 go on the first line, 85
    // on the second, and the last 10 are lost.
    const auto [tres, quatro] = invoiceprint::ExtensoEmDuasLinhas(QString(100, 'A') + QString(80, 'B'));
    EXPECT_EQ(tres, QString(85, 'A'));
    EXPECT_EQ(quatro, QString(15, 'A') + QString(70, 'B'));
}

TEST_F(GoodsHeaderCases, DuplicatasBeyondABlocksPlacesAreDroppedAndMissingOnesLeaveBlanks)
{
    salvarNota(2, 12);
    const auto cabecalho = [&](int n) {
        layout(n);
        desmarcar();
        return previa(imprimir(1234, 1234).destino);
    };
    const auto numeros = [](const QByteArray& texto) {
        QStringList n;
        for (int i = 1; i <= 12; ++i)
            if (texto.contains(QStringLiteral("000001234/%1").arg(i, 2, 10, QChar('0')).toLatin1()))
                n << QString::number(i);
        return n.join(',');
    };
    for (const int n : {4, 6}) {
        const QByteArray c = cabecalho(n);
        // The block is three lines of three places filled downwards, so 1, 2 and 3 open the lines
        // and 4 stands beside 1. Duplicatas 10 to 12 find no place.
        const int primeira = n == 4 ? 19 : 20;
        EXPECT_EQ(numeros(linha(c, primeira)), "1,4,7") << n;
        EXPECT_EQ(numeros(linha(c, primeira + 1)), "2,5,8") << n;
        EXPECT_EQ(numeros(linha(c, primeira + 2)), "3,6,9") << n;
        EXPECT_EQ(numeros(c), "1,2,3,4,5,6,7,8,9") << n;
    }
    exec("delete from CLITITULOS where TI_PARCELA > 5");
    EXPECT_EQ(numeros(linha(cabecalho(12), 20)), "1,2,3");
    const QByteArray c13 = cabecalho(13);
    EXPECT_TRUE(linha(c13, 19).contains("10/10/2024") && linha(c13, 19).contains("10/11/2024"));
    EXPECT_TRUE(linha(c13, 20).contains("10/12/2024") && linha(c13, 20).contains("10/01/2025"));
    EXPECT_FALSE(c13.contains("10/02/2025"));
    const QByteArray l27 = cabecalho(27);
    exec("delete from CLITITULOS where TI_PARCELA > 3");
    const QByteArray tres = cabecalho(27);
    EXPECT_EQ(numeros(linha(tres, 19)), "1,2");
    EXPECT_EQ(numeros(linha(tres, 20)), "3");
    EXPECT_EQ(numeros(linha(l27, 20)), "3,4");
}

TEST_F(GoodsHeaderCases, OneDuplicataOnLayouts21And31AndNoneOnLayouts4622)
{
    salvarNota(2, 1);
    const auto cabecalho = [&](int n, int numero = 1234) {
        layout(n);
        desmarcar();
        return previa(imprimir(numero, numero).destino);
    };
    EXPECT_EQ(linha(cabecalho(21), 16), QByteArray(7 + 16 + 13 + 12 + 17 + 19, ' '));
    const QByteArray c31 = cabecalho(31);
    EXPECT_EQ(linha(c31, 23), "\x0f" + QByteArray(48, ' ') + QByteArray("1.000,00").rightJustified(25));
    EXPECT_EQ(linha(c31, 25), QByteArray(63, ' ') + "10/10/2024");

    salvarNota(2, 0, 1300);
    EXPECT_TRUE(linha(cabecalho(22, 1300), 18).endsWith("1.000,00" + QByteArray(21, ' ')));
    // Without duplicatas the block's lines are still printed, each layout with its own filler:
    // nothing on 4, five blanks on 6, two condensed bytes on 27.
    const QByteArray c4 = cabecalho(4, 1300);
    for (const int l : {19, 20, 21})
        EXPECT_EQ(linha(c4, l), QByteArray()) << l;
    const QByteArray c6 = cabecalho(6, 1300);
    for (const int l : {20, 21, 22})
        EXPECT_EQ(linha(c6, l), QByteArray(5, ' ')) << l;
    EXPECT_EQ(linha(cabecalho(27, 1300), 19), "\x0f\x0f");
}

TEST_F(GoodsHeaderCases, AnEmptyExitTimePrintsTheColonAlone)
{
    novaNota();
    h().setValue("NF_NUMERO", 1);
    adicionarItem({});
    gravar();
    layout(1);
    EXPECT_TRUE(linha(previa(imprimir(1, 1).destino), 17).endsWith(QByteArray(17, ' ') + ":"));
}

TEST_F(GoodsHeaderCases, LayoutElevenStopsTheRunAtAnIssueDateThatIsNoDate)
{
    for (const int numero : {1, 2}) {
        novaNota();
        h().setValue("NF_NUMERO", numero);
        if (numero == 1)
            h().setValue("NF_DTAEMISSAO", QVariant());
        adicionarItem({});
        gravar();
    }
    layout(11);
    QString mensagem;
    try {
        imprimir(1, 2);
        ADD_FAILURE() << "the run went on";
    } catch (const ConversionError& e) {
        mensagem = QString::fromStdString(e.what());
    }
    EXPECT_EQ(mensagem, "Nota Fiscal 000001: a data de emissão \"\" não é uma data válida.");
    // Both stay at status 1: the invoice that failed, and number 2, which has a valid date but was
    // not reached.
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA where NF_STATUS = '1'").toInt(), 2);
    // The lines before the recipient's left; nothing after them.
    const QDir dados(home());
    const QStringList previas = dados.entryList({"TMP*.PRN"}, QDir::Files);
    ASSERT_EQ(previas.size(), 1);
    EXPECT_EQ(bytes(dados.filePath(previas[0])).count("\r\n"), 16);
}

// 21 items of one line each on a body of 20 make two sheets of the form's
// length, which is the length of the same invoice's one sheet with a single
// item: the second sheet's header starts on the form's first line and
// repeats the first sheet's; the break's line follows item 20.
TEST_F(GoodsHeaderCases, ASecondSheetStartsOnTheFormsFirstLineAndRepeatsTheHeaderOnEveryLayout)
{
    // Number of header lines by layout. For layout 1 the header takes indexes 0 to 28, the 20
    // items 29 to 48, and the break 49.
    const QMap<int, int> cabecalhos{{1, 29},  {2, 18},  {3, 25},  {4, 24},  {5, 27},  {6, 25},
                                    {7, 20},  {9, 24},  {11, 25}, {12, 26}, {13, 23}, {16, 22},
                                    {17, 19}, {18, 27}, {21, 19}, {22, 25}, {26, 29}, {27, 22},
                                    {28, 22}, {29, 29}, {30, 21}, {31, 28}};
    salvarNota(2, 2, 2000, 21);
    salvarNota(2, 2, 2001, 1);
    for (const int n : kLayouts) {
        SCOPED_TRACE(n);
        layout(n);
        desmarcar();
        const int folha = int(linhas(previa(imprimir(2001, 2001).destino)).size()) - 1;
        const QList<QByteArray> l = linhas(previa(imprimir(2000, 2000).destino));
        const int cabecalho = cabecalhos.value(n);
        // The one-item sheet must be longer than the header and 20 items, or the form has no room
        // for the break's line.
        ASSERT_GT(folha, cabecalho + 20);
        // Two whole sheets, the last line ends the file.
        EXPECT_EQ(l.size() - 1, 2 * folha);
        EXPECT_EQ(l.mid(0, cabecalho), l.mid(folha, cabecalho));
        EXPECT_EQ(l.at(cabecalho + 20), "\x0f\r");
    }
}

}  // namespace
}  // namespace kv::test
