/*
 * Checks the printed lines of service invoices, layout by layout, at their exact position and with
 * their control codes. A test describes an invoice in a Servicos value, saves it, selects a layout
 * and gets the output of linhasServico as a list of lines; indexes start at zero. Expected lines
 * are built from small helpers for blanks and aligned text, so a shifted column fails the test.
 * The rest covers the amount in words, dates and the stop on a missing issue date.
 */
#include "LinhaImpressa.h"
#include "ServiceFixture.h"

#include "invoiceprint/CabecalhoServico.h"
#include "platform/ConversionError.h"
#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using ServiceBlocksTest = ServiceFixture;
using namespace impresso;

TEST(ServiceWords, TheAmountInWordsInTwoPiecesOfTheLayoutsWidth)
{
    const QString cem = QString(100, QChar('a'));
    // 200 characters in three runs, 85 + 85 + 30, so each piece can be recognised by its letter;
    // the c's do not fit in two pieces of 85 and are dropped.
    const QString duzentos = QString(85, QChar('a')) + QString(85, QChar('b')) + QString(30, QChar('c'));
    const struct {
        QString extenso;
        int w;
        QString a, b;
    } casos[] = {
        {cem, 85, QString(85, QChar('a')), QString(15, QChar('a')) + QString(70, QChar('*'))},
        {QString(), 85, QString(85, QChar('*')), QString(85, QChar('*'))},
        {duzentos, 85, QString(85, QChar('a')), QString(85, QChar('b'))},
        {cem, 65, QString(65, QChar('a')), QString(35, QChar('a')) + QString(30, QChar('*'))},
    };
    // A short text is filled up with asterisks: 100 characters at width 85 give 85, then 15 and 70
    // asterisks. An empty text gives two full rows of them, which leaves no room to add words on
    // paper.
    for (const auto& c : casos) {
        const auto [a, b] = invoiceprint::ExtensoEmPecas(c.extenso, c.w);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

TEST_F(ServiceBlocksTest, NumbersWithoutAHeaderStillSetTheOperationTheConditionAndTheIrrfFlag)
{
    salvarServico();
    // Layout numbers that have no header of their own. The record must still be filled, because
    // the operation, the condition and the IRRF flag are set apart from the printed lines.
    for (const int n : {14, 0, 20}) {
        SCOPED_TRACE(n);
        layoutServico(n);
        invoiceprint::RegistroImpressao r;
        int linhaCorpo = 0;
        // The observer sees the state of the run, while the return value holds the printed lines;
        // both come from the same print.
        const QList<QByteArray> l = linhasServico(1300, [&](const invoiceprint::EstadoImpressao& e) {
            r = e.r;
            linhaCorpo = e.LinhaCorpo;
        });
        EXPECT_EQ(r.DescricaoOperacao, "PRESTACAO SERVICOS");
        EXPECT_EQ(r.CondicaoServico, "30/60 DIAS");
        EXPECT_EQ(r.DescontarIrrf, "S");
        // No header, item, retention or footer line: the filler alone,
        // 15 - (2 items + 1) - 1.
        EXPECT_EQ(l, QList<QByteArray>(11, QByteArray()));
        EXPECT_EQ(linhaCorpo, 3);
    }
}

TEST_F(ServiceBlocksTest, APaymentConditionThatIsADateIsShortened)
{
    layoutServico(1);
    // All three texts are ten characters long. Only the one that is a real calendar date loses its
    // century; 31 February has the shape of a date but is printed unchanged.
    const struct {
        const char* condicao;
        const char* impressa;
    } casos[] = {{"30/60/90 D", "30/60/90 D"}, {"15/03/2009", "15/03/09"}, {"31/02/2009", "31/02/2009"}};
    int numero = 1300;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condicao);
        Servicos s;
        // A fresh number for each case, 1301 and up, so that the print picks exactly the invoice
        // just saved.
        s.numero = ++numero;
        s.cabecalho = [&] { h().setValue("NF_CONDICAO", QString::fromLatin1(c.condicao)); };
        salvarServico(s);
        const QList<QByteArray> l = linhasServico(numero);
        ASSERT_GT(l.size(), 10);
        EXPECT_TRUE(l.at(10).endsWith(QByteArray(c.impressa))) << l.at(10).toStdString();
    }
}

TEST_F(ServiceBlocksTest, MonthNamesInWordsAndInTheLongForm)
{
    Servicos s;
    s.numero = 1310;
    // The save takes no issue date this old; the row it wrote is dated back.
    const int registro = salvarServico(s);
    exec(QStringLiteral("update NOTASAIDA set NF_DTAEMISSAO = '2009-03-05 10:00:00' where NF_REGISTRO = %1")
             .arg(registro));
    const struct {
        int layout;
        int linha;  // 0-based
        // The whole expected line, control codes included. The month is written "Marco" on layout
        // 3, in small letters on layout 10, and in capitals on layout 11.
        QByteArray texto;
    } casos[] = {
        {3, 8, bl(52) + kN + esq("05 de Marco de 2009", 25) + kN},
        {10, 10, bl(54) + kN + " 05   marco" + bl(8) + "2009" + kN},
        // Capitals of a to z only: the c with cedilla stays small.
        {11, 9, bl(57) + kN + "05" + bl(2) + esq("MARcO", 14) + "2009" + kN},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout);
        layoutServico(c.layout);
        const QList<QByteArray> l = linhasServico(1310);
        ASSERT_GT(l.size(), c.linha);
        EXPECT_EQ(l.at(c.linha), c.texto);
    }
}

TEST_F(ServiceBlocksTest, LayoutEightPutsThreeDuplicatasInItsHeaderAndTheRestBeforeItsLastLine)
{
    Servicos s;
    s.duplicatas = 5;
    salvarServico(s);
    layoutServico(8);
    // Builds the cell of duplicata i, counted from 1. Due dates run monthly from 10/10/2024, so
    // the third falls on 10/12/2024; five of 200,00 make up the invoice's 1.000,00. The header and
    // the footer differ in the blanks between the columns.
    const auto celula = [](int i, bool cabecalho) {
        const QByteArray dupl = QStringLiteral("000001300/%1").arg(i, 2, 10, QChar('0')).toLatin1();
        const QByteArray venc = QDate(2024, 10, 10).addMonths(i - 1).toString("dd/MM/yyyy").toLatin1();
        return cabecalho ? kC + bl(1) + dir(dupl, 8) + bl(6) + venc + bl(6) + dir("200,00", 12) + bl(10) + kN
                         : kC + bl(14) + dir(dupl, 8) + bl(3) + venc + bl(3) + dir("200,00", 12) + bl(2) + kN;
    };
    const QList<QByteArray> l = linhasServico();
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the E would become part of the number.
    EXPECT_EQ(l.at(6), "\x1b" "E");
    EXPECT_EQ(l.at(17), celula(1, true) + celula(2, true) + celula(3, true));
    // Header 21, items 2, filler 15 - 3, the footer's 17 lines, skip(3).
    EXPECT_EQ(l.at(21 + 2 + 12 + 17 + 3), celula(4, false) + celula(5, false) + "\x1b" "F");
    EXPECT_EQ(l.size(), 21 + 2 + 12 + 17 + 3 + 1 + 11);
}

TEST_F(ServiceBlocksTest, LayoutsTwelveAndNineteenPrintFourLinesOfDuplicatasOrTheSummary)
{
    // One invoice without duplicatas and one with six: the first shows the summary line, the
    // second has more than the four lines the block can hold.
    Servicos nenhuma;
    nenhuma.duplicatas = 0;
    salvarServico(nenhuma);
    Servicos seis;
    seis.duplicatas = 6;
    seis.numero = 1301;
    salvarServico(seis);
    for (const int n : {12, 19}) {
        SCOPED_TRACE(n);
        layoutServico(n);
        // The block starts one line later on layout 12. The second column also differs: the
        // invoice number there, the order number on layout 19.
        const int bloco = n == 12 ? 14 : 13;
        const QByteArray segundo = n == 12 ? "001300" : "PED-77";
        QList<QByteArray> l = linhasServico(1300);
        EXPECT_EQ(l.at(bloco), bl(4) + "001300" + bl(12) + segundo + bl(15) + "30/60 DIAS" + bl(9) +
                                   dir("1.000,00", 16));
        // The summary takes one line and the other three of the block stay empty, so what follows
        // keeps its place on the form.
        EXPECT_EQ(l.mid(bloco + 1, 3), QList<QByteArray>(3, QByteArray()));
        l = linhasServico(1301);
        for (int i = 0; i < 4; ++i) {
            // The first four due dates run from 10/10/2024 to 10/01/2025, one for each line of the
            // block.
            const QByteArray venc = QDate(2024, 10, 10).addMonths(i).toString("dd/MM/yyyy").toLatin1();
            const QByteArray numeros = n == 12 ? bl(4) + QByteArray("1301/0") + QByteArray::number(i + 1)
                                               : bl(4) + QByteArray("001301") + bl(12) + "PED-77";
            EXPECT_TRUE(l.at(bloco + i).contains(venc)) << l.at(bloco + i).toStdString();
            if (n == 19)
                EXPECT_TRUE(l.at(bloco + i).startsWith(numeros)) << l.at(bloco + i).toStdString();
        }
        // The fifth duplicata appears neither in the block nor in the lines just after it, and the
        // line after the fourth is empty.
        EXPECT_FALSE(l.mid(0, bloco + 8).join().contains("/05"));
        EXPECT_TRUE(l.at(bloco + 4).isEmpty());
    }
}

TEST_F(ServiceBlocksTest, LayoutSeventeensLastHeaderLineEndsAfterTheRegistrationWithoutDuplicatas)
{
    Servicos s;
    s.duplicatas = 0;
    salvarServico(s);
    for (const int n : {17, 18}) {
        layoutServico(n);
        const QList<QByteArray> l = linhasServico();
        // With no duplicatas there is nothing to print after this closing code, so the line stops
        // there with no trailing blanks.
        EXPECT_EQ(l.at(15), bl(12) + kC + bl(50) + kN);
        // The nature of the operation replaces its description.
        EXPECT_EQ(l.at(7), bl(37) + kC + "PRESTACAO DE SERVICOS TECNICOS" + kN);
    }
}

TEST_F(ServiceBlocksTest, AnIssueDateThatIsNoDateStopsTheRunNamingTheInvoice)
{
    // The save refuses an invoice without an issue date; an older row may
    // still lack it.
    const int sem = salvarServico();
    // A second, valid invoice after the bad one: it must stay unprinted too, as the run stops at
    // the first.
    Servicos outra;
    outra.numero = 1301;
    salvarServico(outra);
    exec(QStringLiteral("update NOTASAIDA set NF_DTAEMISSAO = null where NF_REGISTRO = %1").arg(sem));
    // The layouts whose header prints the issue date in parts or in words, which needs a valid
    // date.
    for (const int n : {3, 5, 9, 10, 11, 13, 15, 17, 18}) {
        SCOPED_TRACE(n);
        layoutServico(n);
        desmarcar();
        QString mensagem;
        // Caught by hand and not with a throw assertion, because the text of the message is
        // checked as well.
        try {
            imprimir(1300, 1301, 0, 2, QStringLiteral("SERVICO"));
            ADD_FAILURE() << "the run went on";
        } catch (const ConversionError& e) {
            mensagem = QString::fromStdString(e.what());
        }
        EXPECT_EQ(mensagem, "Nota Fiscal 001300: a data de emissão \"\" não é uma data válida.");
        // Both invoices are still "1": the bad one was not marked and the next was not reached.
        EXPECT_EQ(scalar("select count(*) from NOTASAIDA where NF_STATUS = '1'").toInt(), 2);
        const QDir dados(home());
        const QStringList previas = dados.entryList({"TMP*.PRN"}, QDir::Files);
        // The file was created before the header failed, so it exists but holds no complete line.
        ASSERT_EQ(previas.size(), 1);
        // Not one line of the header.
        EXPECT_EQ(bytes(dados.filePath(previas[0])).count("\r\n"), 0);
        // Removed so that the next layout again finds exactly one preview file.
        QFile::remove(dados.filePath(previas[0]));
    }
}

TEST_F(ServiceBlocksTest, ObservationsAndComplementsFollowTheirItemAndCountAsBodyLines)
{
    Servicos s;
    // The first item gets 45 characters of complement, 40 x and 5 y, and an observation; the
    // second gets a short complement alone.
    s.item = [](int i, db::DataSet& it) {
        it.setValue("IT_COMPL_DESCR", i == 0 ? QString(40, QChar('x')) + "yyyyy" : QString("COMPLEMENTO"));
        if (i == 0)
            it.setValue("OBS3", "VER CONTRATO 12");
    };
    salvarServico(s);
    int linhaCorpo = 0;
    const auto observar = [&](const invoiceprint::EstadoImpressao& e) { linhaCorpo = e.LinhaCorpo; };

    layoutServico(1);
    QList<QByteArray> l = linhasServico(1300, observar);
    // Layout 1 prints the observation straight under its item and leaves the complement out, as
    // the next line is already the second item.
    EXPECT_EQ(l.at(32), kC + bl(19) + kN + "VER CONTRATO 12" + kN);
    EXPECT_TRUE(l.at(33).contains("TREINAMENTO"));
    EXPECT_EQ(linhaCorpo, 3 + 4);  // three body lines, then the retentions
    // Changes the code in front of the observation from kN to kC, and stays in force for the
    // layouts printed after this.
    exec("update CODIGOS set CO_CONDENSADO_OBS_PADRAO = 'S'");
    l = linhasServico(1300);
    EXPECT_EQ(l.at(32), kC + bl(19) + kC + "VER CONTRATO 12" + kN);

    // Layout 16: the first item's product asks for its complement, the
    // second's does not.
    layoutServico(16);
    l = linhasServico(1300, observar);
    // The complement breaks after 40 characters: the x's fill the first line and the five y's go
    // to a second, both ahead of the observation.
    EXPECT_EQ(l.at(36), kN + bl(13) + QByteArray(40, 'x'));
    EXPECT_EQ(l.at(37), kN + bl(13) + "yyyyy");
    EXPECT_EQ(l.at(38), kC + bl(19) + kC + "VER CONTRATO 12" + kN);
    EXPECT_TRUE(l.at(39).contains("TREINAMENTO"));
    EXPECT_EQ(l.at(40), QByteArray());
    // Five body lines: two items, two lines of complement and one observation. The other three are
    // added after the items.
    EXPECT_EQ(linhaCorpo, 5 + 1 + 2);

    // Layout 2 prints neither quantity nor number, layout 6 no unit value.
    layoutServico(2);
    l = linhasServico();
    EXPECT_TRUE(l.at(37).startsWith(kC + bl(26) + "CONSULTORIA")) << l.at(37).toStdString();
    layoutServico(6);
    l = linhasServico();
    EXPECT_EQ(l.at(38), kC + bl(24) + esq("CONSULTORIA EM SISTEMAS", 40) + bl(55) + dir("600,00", 15) + kN);
}

TEST_F(ServiceBlocksTest, AComplementOfBlanksPrintsNoLineOnLayoutSeventeen)
{
    Servicos s;
    // Five blanks, so the text is not empty but has nothing to print.
    s.item = [](int i, db::DataSet& it) { it.setValue("IT_COMPL_DESCR", i == 0 ? "     " : "NADA"); };
    salvarServico(s);
    layoutServico(17);
    const QList<QByteArray> l = linhasServico();
    // The two items stand on neighbouring lines, 18 and 19, which shows that the blank complement
    // took no line between them.
    EXPECT_TRUE(l.at(18).contains("CONSULTORIA"));
    EXPECT_TRUE(l.at(19).contains("TREINAMENTO"));
}

}  // namespace
}  // namespace kv::test
