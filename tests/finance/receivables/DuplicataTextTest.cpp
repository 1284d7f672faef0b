/*
 * Checks the duplicatas printed as plain text, down to single bytes. A filter goes through
 * selecaoTexto() to rows, imprimirTexto() writes a block of lines for each row to a
 * TextPrintStream, and the tests compare the lines, the file or what a print queue received. The
 * layout code sets the size of the block, 36 lines for 0 and 35 for 29. Titles follow each other
 * with no form feed, so one line too many or too few shifts every title after it.
 */
#include "finance/receivables/DuplicataFixture.h"

#include "common/Formatting.h"
#include "common/TConfigurarImpressora.h"
#include "common/TextPrinter.h"
#include "finance/receivables/DuplicataPrint.h"
#include "platform/TextPrintStream.h"
#include "support/CupsTestServer.h"

#include <QFile>

namespace kv::finance::receivables::test {
namespace {

// Control characters that frame the fields. Each takes one place in the string, so the indexes and
// lengths in these tests count them too.
const QString C15 = QString(QChar(15));
const QString C18 = QString(QChar(18));

class DuplicataTextTest : public DuplicataTest {
protected:
    QList<int> chavesDe(const DuplicataFilter& f) { return chaves(DuplicataPrint::selecaoTexto(f)); }
    static DuplicataFilter filtro()
    {
        DuplicataFilter f;
        f.empresa = QStringLiteral("0001");
        return f;
    }
    // Prints to a file and reads it back raw. The stream is closed first so that the whole output
    // is on disk.
    QByteArray imprimir(const QList<QVariantMap>& titulos, int layout)
    {
        const QString arquivo = home() + QStringLiteral("/duplicatas.prn");
        TextPrintStream s;
        s.open(arquivo);
        DuplicataPrint::imprimirTexto(s, titulos, layout);
        s.close();
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Latin-1 turns each byte into one character, so control codes and columns survive. The last
    // line also ends in CR LF, which leaves an empty piece after the split; once it is removed the
    // size equals the number of printed lines.
    static QStringList linhas(const QByteArray& b)
    {
        QStringList l = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }
};

TEST_F(DuplicataTextTest, SelectionFiltersAreBoundAndNarrowTheTitles)
{
    duplicata(1, 1, "000101", "100", "100", 900);
    duplicata(2, 1, "000102", "200", "200", 0, "2026-03-02", "2026-05-10");
    duplicata(3, 2, "000103", "300", "300");
    exec("UPDATE CLITITULOS SET CT_REGISTRO = 8 WHERE TI_REGISTRO = 3");
    // With a time in the column, comparing for equality with the bare date would lose title 1, and
    // the emission case expects it.
    exec("UPDATE CLITITULOS SET TI_DTAEMISSAO = '2026-03-01 14:30' WHERE TI_REGISTRO = 1");
    exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_STATUS) VALUES (901, '0001', 5, "
         "'RO', '4')");
    // Linked afterwards because invoice 901 did not exist when the title was inserted. It is the
    // closed invoice of the last fatura case, and invoice 900 is the open one.
    exec("UPDATE CLITITULOS SET NF_REGISTRO = 901 WHERE TI_REGISTRO = 2");

    struct Caso {
        const char* nome;
        std::function<void(DuplicataFilter&)> ajuste;
        QList<int> esperado;
    };
    // The first case also fixes the sort key: client 2 comes last as ZELIA MERCADO, though its
    // short name MERCADO would go before PADARIA. Title 3 follows title 2 even though it falls due
    // earlier, because the name counts before the date.
    const QList<Caso> casos = {
        {"all of the company, by client name then due date", [](DuplicataFilter&) {}, {1, 2, 3}},
        {"emission date, a time part kept",
         [](DuplicataFilter& f) { f.emissao = QDate(2026, 3, 1); }, {1, 3}},
        {"due date", [](DuplicataFilter& f) { f.vencimento = QDate(2026, 5, 10); }, {2}},
        {"client", [](DuplicataFilter& f) { f.cfcodigo = 2; }, {3}},
        {"document range", [](DuplicataFilter& f) {
             f.documentoInicial = "000102";
             f.documentoFinal = "000103";
         }, {2, 3}},
        {"reference month", [](DuplicataFilter& f) { f.referencia = "05/2026"; }, {2}},
        {"account", [](DuplicataFilter& f) { f.contaRegistro = 8; }, {3}},
        {"fatura with contract: open invoices", [](DuplicataFilter& f) {
             f.modoDuplicata = false;
             f.comContrato = true;
         }, {1}},
        {"fatura without contract: closed invoices", [](DuplicataFilter& f) {
             f.modoDuplicata = false;
             f.comContrato = false;
         }, {2}},
        {"a typed document is only a value", [](DuplicataFilter& f) {
             f.documentoInicial = "0' or '1'='1";
             f.documentoFinal = "0' or '1'='1";
         }, {}},
        {"another company", [](DuplicataFilter& f) { f.empresa = "0002"; }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh filter for each case, so no setting leaks into the next one.
        DuplicataFilter f = filtro();
        c.ajuste(f);
        EXPECT_EQ(chavesDe(f), c.esperado);
    }
    // The payment term is reached through the invoice: title 1, invoice 900, term 3.
    EXPECT_EQ(DuplicataPrint::selecaoTexto(filtro()).first().value("FO_DESCRICAO").toString(), "30 DIAS");
}

TEST_F(DuplicataTextTest, TheLayoutCodeComesFromTheCompanysCodes)
{
    // 0 is the answer when the company has no row, and it is also the code of the standard block,
    // so such a company prints in the standard layout.
    EXPECT_EQ(DuplicataPrint::codigoLayout("0001"), 0);
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_CODIGO_LAYOUT_NF) VALUES (1, '0001', 29)");
    EXPECT_EQ(DuplicataPrint::codigoLayout("0001"), 29);
    EXPECT_EQ(DuplicataPrint::codigoLayout("0002"), 0);
}

TEST_F(DuplicataTextTest, StandardBlockByteForByte)
{
    // The words state the printed total, not the title's face value.
    duplicata(1, 1, "000123", "1000", "1234.56", 900);
    const QStringList l = linhas(imprimir(DuplicataPrint::selecaoTexto(filtro()), 0));
    // The expected block adds up to 36 lines: 9 blank, the issue date, 3 blank, the values, 1
    // blank, the payment term, 2 blank, 5 for the drawee, 2 blank, 2 for the amount in words and 9
    // blank.
    QStringList e;
    for (int i = 0; i < 9; ++i)
        e << C18;
    e << QString(55, ' ') + C15 + "01/03/2026";
    for (int i = 0; i < 3; ++i)
        e << C15 + C18;
    const QString valor = QString("1.234,56").leftJustified(22), doc = QString("000123").leftJustified(22);
    e << "   " + C15 + valor + "  " + doc + "  " + valor + "  " + doc + "  " + "10/04/2026";
    e << C18 + C18;
    e << QString(25, ' ') + C15 + "30 DIAS" + C18;
    e << C18 + C18 << C18 + C18;
    e << QString(20, ' ') + C15 + QString("PADARIA PAO BOM LTDA").leftJustified(40) + C18;
    e << QString(25, ' ') + C15 + QString("RUA A, 10 SALA 2").leftJustified(60) + C18;
    e << QString(25, ' ') + C15 + QString("SAO PAULO").leftJustified(61) + "    " + "SP  " + C18;
    e << QString(25, ' ') + C15 + QString("01001000    CENTRO").leftJustified(50) + C18;
    e << QString(25, ' ') + C15 + QString("12.345.678/0001-95").leftJustified(40) + "      " +
             QString("110042").leftJustified(20) + C18;
    e << C15 + C18 << C15 + C18;
    // The words run over two lines of 50 characters and are cut wherever the 50th falls, here
    // inside CINQUENTA. The stars fill what is left of the second line.
    e << QString(25, ' ') + C15 + "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUEN" + C18;
    e << QString(25, ' ') + C15 + "TA E SEIS CENTAVOS * * * * * * * * * * * * * * * *" + C18;
    for (int i = 0; i < 9; ++i)
        e << C18;
    ASSERT_EQ(l.size(), 36);
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(l[i], e[i]) << "line " << i + 1;
}

TEST_F(DuplicataTextTest, Layout29TakesThirtyFiveLinesAndTitlesFollowWithoutFormFeed)
{
    duplicata(1, 1, "000123", "1234.56", "1234.56", 900);
    duplicata(2, 2, "000124", "10", "10");
    const QList<QVariantMap> t = DuplicataPrint::selecaoTexto(filtro());
    const QByteArray b = imprimir(t, 29);
    EXPECT_FALSE(b.contains('\x0c'));
    const QStringList l = linhas(b);
    // Two titles of 35 lines each, so the second block starts at index 35 and its lines are
    // addressed as 35 plus the index in the block.
    ASSERT_EQ(l.size(), 70);
    const QString valor = QString("1.234,56").leftJustified(22), doc = QString("000123").leftJustified(22);
    EXPECT_EQ(l[13], "   " + C15 + valor + "     " + doc + " " + valor + " " + doc + " 10/04/2026");
    EXPECT_EQ(l[16], QString(28, ' ') + C15 + "30 DIAS" + C18);
    EXPECT_EQ(l[18], QString(30, ' ') + C15 + QString("PADARIA PAO BOM LTDA").leftJustified(40) + C18);
    EXPECT_EQ(l[20], QString(30, ' ') + C15 + QString("SAO PAULO").leftJustified(61) + QString(13, ' ') + "SP  " + C18);
    EXPECT_EQ(l[22], QString(30, ' ') + C15 + QString("12.345.678/0001-95").leftJustified(40) + QString(11, ' ') +
                         QString("110042").leftJustified(20) + C18);
    // 30 blanks and the control character; the words after them are not compared here.
    EXPECT_EQ(l[24].left(30 + 1), QString(30, ' ') + C15);
    // The second title (client 2, no collection address, no invoice) right after.
    EXPECT_EQ(l[35], C18);
    EXPECT_EQ(l[35 + 16], QString(28, ' ') + C15 + C18);
    // The separators are printed even when the address is empty: "RUA A, 10 SALA 2" without its
    // three parts leaves a comma and two blanks, still filled to 60.
    EXPECT_EQ(l[35 + 19], QString(30, ' ') + C15 + QString(",  ").leftJustified(60) + C18);
}

TEST_F(DuplicataTextTest, WordsAreCutAtOneHundredAndAMissingClientPrintsEmptyLines)
{
    duplicata(1, 1, "000123", "777777777.77", "777777777.77");
    const QVariantMap t = DuplicataPrint::selecaoTexto(filtro()).first();
    const QString palavras = ValorPorExtenso(dec("777777777.77")).trimmed();
    // Makes sure that the amount really is long enough for a cut, as two lines hold 100
    // characters.
    ASSERT_GT(palavras.size(), 100);
    const QStringList l = DuplicataPrint::linhasTexto(t, DuplicataPrint::clienteCobranca(1), 0);
    EXPECT_EQ(l[25], QString(25, ' ') + C15 + palavras.mid(0, 50) + C18);
    EXPECT_EQ(l[26], QString(25, ' ') + C15 + palavras.mid(50, 50) + C18);

    // The 8 stands for UM REAL and a trailing blank. That gives 127 pairs, 7 + 254 = 261
    // characters, cut to 200.
    EXPECT_EQ(DuplicataPrint::valorExtenso(dec("1")), ("UM REAL" + QString(" *").repeated(135 - 8)).left(200));
    // Words of 130 characters and more leave room for a few stars only.
    EXPECT_EQ(DuplicataPrint::valorExtenso(dec("777777777.77")),
              palavras + QString(" *").repeated(135 - ValorPorExtenso(dec("777777777.77")).size()));

    // Client 77 does not exist. Its fields come out empty and without filling, while an existing
    // client with an empty address still gets the full width, but the block keeps its lines so the
    // form stays in step.
    const QStringList vazio = DuplicataPrint::linhasTexto(t, DuplicataPrint::clienteCobranca(77), 0);
    EXPECT_EQ(vazio[18], QString(20, ' ') + C15 + C18);
    EXPECT_EQ(vazio[20], QString(25, ' ') + C15 + "    " + C18);
    EXPECT_EQ(vazio[22], QString(25, ' ') + C15 + "      " + C18);
}

TEST_F(DuplicataTextTest, ThroughTheTextPrinterToAFileAndARawQueue)
{
    duplicata(1, 1, "000123", "1234.56", "1234.56", 900);
    const QList<QVariantMap> t = DuplicataPrint::selecaoTexto(filtro());
    // The file print serves as the reference for both routes below.
    const QByteArray bloco = imprimir(t, 0);

    TConfigurarImpressora c;
    c.Tipo = "1";
    c.Compactada = false;
    c.Linhas = 66;
    c.Porta = "1";
    c.PathImpressora = home() + "/porta.prn";
    c.Gravar();
    {
        // No close() is called here, so the stream has to go out of scope before the file is read.
        TextPrintStream s;
        QString destino;
        ASSERT_TRUE(AbrirImpressora(s, destino, 1, 1));
        DuplicataPrint::imprimirTexto(s, t, 0);
    }
    QFile f(home() + "/porta.prn");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // AbrirImpressora puts the start code, byte 18, ahead of the block. The queue below is opened
    // directly on the stream and receives the block alone.
    EXPECT_EQ(f.readAll(), QByteArray("\x12") + bloco);

    kv::test::CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const QString impresso = server.folder() + "/out/duplicatas.prn";
    // A raw queue passes the bytes on without converting them, which is what allows an exact
    // comparison.
    ASSERT_TRUE(server.addRawQueue("Matricial", impresso)) << server.error().toStdString();
    TextPrintStream s;
    s.open("cups:Matricial");
    DuplicataPrint::imprimirTexto(s, t, 0);
    // Closed before the wait, as the job has to be complete for its output to match.
    s.close();
    EXPECT_EQ(server.waitForOutput(impresso), bloco);
}

}  // namespace
}  // namespace kv::finance::receivables::test
