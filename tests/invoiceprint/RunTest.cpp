/*
 * Tests a whole print run: which invoices of a range are printed, how each is marked, where the
 * bytes go and what remains after a failure. Plain tests cover the choice of family and the sheet
 * count; the others save invoices, call imprimir and then compare statuses and output. The
 * optional observer lets a test look at the run's state, such as the current sheet. A preview run
 * marks invoice by invoice, while a run to a queue is undone as a whole when it fails.
 */
#include "PrintFixture.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DatabaseError.h"
#include "invoiceprint/FamiliaImpressao.h"
#include "invoiceprint/FolhasNota.h"
#include "platform/PrinterQueues.h"
#include "support/CupsTestServer.h"
#include "support/QStringPrinting.h"

#include <QRegularExpression>

namespace kv::test {
namespace {

using invoiceprint::EstadoImpressao;
using invoiceprint::Familia;

using PrintRunTest = PrintFixture;

TEST(PrintFamilies, TheTypeTextChoosesTheFamilyTheTextTheBlocksSeeAndTheKind)
{
    struct Caso {
        const char* tipo;
        Familia familia;
        const char* efetivo;
        const char* letra;
    };
    // Matching is exact and case matters: "M", "MC", "MERCANTIL" and "SERVICO" are recognised, and
    // the other texts here, "m" and the empty one included, go to the combined family. "MC" prints
    // as "M" but has the kind "P".
    const Caso casos[] = {
        {"M", Familia::Mercantil, "M", "M"},   {"MERCANTIL", Familia::Mercantil, "MERCANTIL", "M"},
        {"MC", Familia::Mercantil, "M", "P"},  {"SERVICO", Familia::Servico, "SERVICO", "S"},
        {"C", Familia::Consolidada, "C", "C"}, {"S", Familia::Consolidada, "C", "P"},
        {"", Familia::Consolidada, "C", "P"},  {"m", Familia::Consolidada, "C", "P"},
    };
    for (const Caso& c : casos) {
        const invoiceprint::EscolhaFamilia e = invoiceprint::escolherFamilia(QString::fromLatin1(c.tipo));
        EXPECT_EQ(e.familia, c.familia) << c.tipo;
        EXPECT_EQ(e.tipoEfetivo, QString::fromLatin1(c.efetivo)) << c.tipo;
        EXPECT_EQ(e.letra, QString::fromLatin1(c.letra)) << c.tipo;
    }
}

TEST(PrintFamilies, AnInvoiceTakesItsLinesOverTheSheetsBodyRoundedUp)
{
    // 21 lines over 20 need a second sheet and 20 fill exactly one. No lines still take one sheet,
    // and a body of zero gives one too, with no division by zero.
    EXPECT_EQ(invoiceprint::TotalFolhas(21, 20), 2);
    EXPECT_EQ(invoiceprint::TotalFolhas(20, 20), 1);
    EXPECT_EQ(invoiceprint::TotalFolhas(41, 20), 3);
    EXPECT_EQ(invoiceprint::TotalFolhas(0, 20), 1);
    EXPECT_EQ(invoiceprint::TotalFolhas(30, 0), 1);
}

TEST_F(PrintRunTest, TheSettingsComeFromTheCompanysConfigurationRow)
{
    // The number of decimals is appended as zeros after the point, so 0 leaves a mask that ends in
    // the point itself.
    for (const int casas : {0, 2, 4}) {
        configuracaoEmpresa().codigos["CO_CASASSAIDA"] = casas;
        EXPECT_EQ(invoiceprint::carregarConfiguracao("M").mascaraUnitario,
                  "###,###,###,##0." + QString(casas, '0'));
    }
    exec("update CODIGOS set CO_CODIGO_LAYOUT_NF = '10', CO_NFSAIDACARIMBOS = 4, CO_ITENSNF_SERVICO = 12, "
         "CO_LAYOUT_FATURA_LINHA = 0, CO_NFSAIDAITENS = 18");
    const invoiceprint::ConfiguracaoImpressao c = invoiceprint::carregarConfiguracao("C");
    // The third stamp column needs everything at once: kind "C", layout 10 and a setting of 4. The
    // checks below change one of these at a time and each falls back to 2.
    EXPECT_EQ(c.colunasCarimbos, 3);
    EXPECT_EQ(c.linhasServicos, 12);
    EXPECT_EQ(c.linhasCorpo, 18);
    // For "S" the body length comes from the service item count, 12, and not from the 18 of goods
    // invoices.
    EXPECT_EQ(invoiceprint::carregarConfiguracao("S").linhasCorpo, 12);
    EXPECT_EQ(invoiceprint::carregarConfiguracao("M").colunasCarimbos, 2);
    exec("update CODIGOS set CO_NFSAIDACARIMBOS = 3");
    EXPECT_EQ(invoiceprint::carregarConfiguracao("C").colunasCarimbos, 2);
    exec("update CODIGOS set CO_NFSAIDACARIMBOS = 4, CO_CODIGO_LAYOUT_NF = '11'");
    EXPECT_EQ(invoiceprint::carregarConfiguracao("C").colunasCarimbos, 2);
    exec("update CODIGOS set CO_CODIGO_LAYOUT_NF = ''");
    // A blank layout in an existing row counts as layout 1, while a missing row further down gives
    // 0.
    EXPECT_EQ(invoiceprint::carregarConfiguracao("M").layoutNota, 1);
    EXPECT_TRUE(invoiceprint::carregarConfiguracao("M").limitarItensNota == false);

    // Both tables are emptied to reach the defaults used when no configuration row is found.
    exec("delete from EMPRESAS");
    exec("delete from CODIGOS");
    const invoiceprint::ConfiguracaoImpressao sem = invoiceprint::carregarConfiguracao("C");
    EXPECT_FALSE(sem.encontrada);
    EXPECT_EQ(sem.linhasCorpo, 20);
    EXPECT_EQ(sem.colunasCarimbos, 2);
    EXPECT_EQ(sem.layoutNota, 0);
    EXPECT_EQ(sem.layoutServico, 0);
    EXPECT_EQ(sem.linhasItensNota, 20);
    // The limit is on by default here, although the configuration row used above leaves it off.
    EXPECT_TRUE(sem.limitarItensNota);
}

TEST_F(PrintRunTest, CancelledInvoicesAreSkippedAndEachPrintedOneIsMarked)
{
    const int a = salvar(1);
    const int b = salvar(2, 1, {}, "2");
    const int c = salvar(3);
    const invoiceprint::ResultadoImpressaoNotas r = imprimir(1, 3);
    // The cancelled invoice 2 is not counted, and the last number printed is 3, the end of the
    // range.
    EXPECT_EQ(r.impressas, 2);
    EXPECT_EQ(r.ultimaImpressa, 3);
    EXPECT_EQ(status(a), "3");
    EXPECT_EQ(status(b), "2");
    EXPECT_EQ(status(c), "3");
    EXPECT_TRUE(
        QRegularExpression("^TMP\\d{3}\\d{2}\\.PRN$").match(QFileInfo(r.destino).fileName()).hasMatch())
        << r.destino.toStdString();
    // Two invoices of one sheet each, the cancelled one left out.
    const QByteArray impresso = bytes(r.destino);
    EXPECT_TRUE(impresso.startsWith("\x0f\r\n"));
    // The two sheets have the same length, so their line ends add up to an even count.
    EXPECT_EQ(impresso.count("\r\n") % 2, 0);

    // With the exit date suggested by the company's setting, a printed invoice is marked "4" and
    // not "3".
    configuracaoEmpresa().codigos["CO_SUGERIR_DT_SAIDA_NF"] = "S";
    const int d = salvar(4);
    imprimir(4, 4);
    EXPECT_EQ(status(d), "4");
}

TEST_F(PrintRunTest, AKeyOutsideTheRangeOrOnlyCancelledInvoicesPrintNothingButTheOpening)
{
    const int a = salvar(5);
    salvar(6, 1, {}, "2");
    // The key belongs to invoice 5 but the range is 6 to 6. An invoice has to satisfy both, so
    // nothing is printed and 5 stays unmarked.
    invoiceprint::ResultadoImpressaoNotas r = imprimir(6, 6, a);
    EXPECT_EQ(r.impressas, 0);
    EXPECT_EQ(status(a), "1");
    r = imprimir(6, 6);
    EXPECT_EQ(r.impressas, 0);
    EXPECT_EQ(bytes(r.destino), QByteArray("\x0f"));
    // The second argument is what changes the opening byte, from 0x0f to 0x12; the run still
    // prints no invoice.
    impressora("1", false, "1", porta);
    r = imprimir(6, 6);
    EXPECT_EQ(bytes(r.destino), QByteArray("\x12"));
}

TEST_F(PrintRunTest, AReprintOfAStatusFourInvoiceTakesTheStoredExitDateAndTime)
{
    // Saved directly as "4" with an exit date and time, the state of an invoice that was already
    // printed.
    const int a = salvar(
        7, 1,
        [&] {
            h().setValue("NF_DTASAIDA", QDateTime(QDate(2024, 9, 11), QTime(0, 0)));
            h().setValue("NF_HORASAIDA", "1430");
        },
        "4");
    // The status call would fail: it is not made.
    falharMarca(0, "marcada");
    QString data, hora;
    imprimir(7, 7, 0, 2, "M", [&](const EstadoImpressao& e) {
        data = e.r.DataSaida;
        hora = e.r.HoraSaida;
    });
    EXPECT_EQ(status(a), "4");
    EXPECT_EQ(data, "11/09/2024");
    // The time is printed as stored, with no colon added, while the date takes the day/month/year
    // mask.
    EXPECT_EQ(hora, "1430");
}

TEST_F(PrintRunTest, AFailedStatusCallStopsTheRunAndOnlyTheInvoicesBeforeStayMarked)
{
    const int a = salvar(1);
    const int b = salvar(2);
    const int c = salvar(3);
    // The failure hits the second of three. To a preview, invoice 1 was already marked and stays
    // so; the exception leaves the run before invoice 3.
    falharMarca(b, "a nota 2 não pode ser marcada");
    EXPECT_THROW(imprimir(1, 3), db::DatabaseError);
    EXPECT_EQ(status(a), "3");
    EXPECT_EQ(status(b), "1");
    EXPECT_EQ(status(c), "1");
}

TEST_F(PrintRunTest, AnUnwritablePathMarksNothing)
{
    const int a = salvar(1);
    // The folder does not exist, so opening the output fails before an invoice can be marked.
    impressora("1", true, "1", home() + "/nao/existe/porta.prn");
    EXPECT_THROW(imprimir(1, 1, 0, 1), PrintError);
    EXPECT_EQ(status(a), "1");
}

// The same bytes whichever the destination: the preview file, the port's
// path, a queue.
TEST_F(PrintRunTest, APrinterPathAndAQueueGetThePreviewsBytes)
{
    salvar(1, 21);
    const QByteArray preview = previa(imprimir(1, 1).destino);
    EXPECT_TRUE(preview.contains("Folha 1/2 - Continua "));
    // The preview run marked the invoice, so it is set back to unprinted and the next run starts
    // from the same state.
    exec("update NOTASAIDA set NF_STATUS = '1'");
    const invoiceprint::ResultadoImpressaoNotas r = imprimir(1, 1, 0, 1);
    EXPECT_EQ(r.destino, porta);
    EXPECT_EQ(bytes(porta), preview);

    CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const QString saida = server.folder() + "/out/notas.prn";
    ASSERT_TRUE(server.addRawQueue("Matricial", saida)) << server.error().toStdString();
    PrinterQueues::choose("Matricial");
    // With port "0" and no path the output goes to the chosen queue, reported as "cups:" and the
    // queue's name.
    impressora("1", true, "0", QString());
    exec("update NOTASAIDA set NF_STATUS = '1'");
    EXPECT_EQ(imprimir(1, 1, 0, 1).destino, "cups:Matricial");
    // The print server delivers on its own time, so the test waits for the output file before
    // comparing bytes.
    EXPECT_EQ(server.waitForOutput(saida), preview);
}

TEST_F(PrintRunTest, AQueueGetsNoPartialJobAndTheRunsMarksRollBackWithIt)
{
    const int a = salvar(1);
    const int b = salvar(2);
    CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const QString saida = server.folder() + "/out/notas.prn";
    ASSERT_TRUE(server.addRawQueue("Matricial", saida)) << server.error().toStdString();
    PrinterQueues::choose("Matricial");
    impressora("1", true, "0", QString());
    falharMarca(b, "falhou");
    EXPECT_THROW(imprimir(1, 2, 0, 1), db::DatabaseError);
    // Unlike a preview run, invoice 1 is unmarked again: nothing was sent to the queue, so no
    // invoice may count as printed.
    EXPECT_EQ(status(a), "1");
    EXPECT_EQ(status(b), "1");
    // An absent job can be shown only by waiting a while and finding the output still empty.
    EXPECT_TRUE(server.waitForOutput(saida, 1500).isEmpty());
}

TEST_F(PrintRunTest, AFullBodyStartsANewSheetWhateverTheStampsUnlessTheLimitIsOn)
{
    salvar(1, 21);
    QList<int> folhas, total;
    // Runs once for the single invoice here, when its items are done, so one entry in each list
    // holds the final sheet and the total.
    const auto observar = [&](const EstadoImpressao& e) {
        folhas << e.FolhaAtual;
        total << e.TotalFolhas;
    };
    imprimir(1, 1, 0, 2, "M", observar);
    EXPECT_EQ(folhas, QList<int>{2});
    EXPECT_EQ(total, QList<int>{2});

    // With the limit on, the same 21 items stay on one sheet and no continuation line is printed.
    // The status is reset as well, as the first run marked the invoice.
    exec("update CODIGOS set CO_NFSAIDAITENS_LIMITE = 'S'");
    exec("update NOTASAIDA set NF_STATUS = '1'");
    folhas.clear();
    const invoiceprint::ResultadoImpressaoNotas r = imprimir(1, 1, 0, 2, "M", observar);
    EXPECT_EQ(folhas, QList<int>{1});
    EXPECT_FALSE(bytes(r.destino).contains("Continua"));
}

TEST_F(PrintRunTest, TheLastItemOnTheLastFreeLineGoesOnWhenTheStampsNeedMoreRoom)
{
    // 20 items on a body of 20 with two stamp lines: the 20th item is the
    // last one and finds one line left, too few for the stamps. Goods
    // layout 8 has no lines: the run's own alone.
    exec("update CODIGOS set CO_CODIGO_LAYOUT_NF = '8'");
    salvar(1, 20, [&] {
        h().setValue("NF_CARIMBO1LINHA1", "ISENTO");
        h().setValue("NF_CARIMBO1LINHA2", "DE IPI");
    });
    QList<int> folhas;
    const invoiceprint::ResultadoImpressaoNotas r =
        imprimir(1, 1, 0, 2, "M", [&](const EstadoImpressao& e) { folhas << e.FolhaAtual; });
    // The run ends on sheet 2 although 20 lines over a body of 20 count as one: the break comes
    // from the stamps and not from the item count.
    EXPECT_EQ(folhas, QList<int>{2});
    // The break's condensed line, and the sheet's: the items count one
    // sheet, so it holds no sheet numbers.
    EXPECT_EQ(bytes(r.destino), QByteArray("\x0f\r\n\x0f\r\n\x0f\r\n"));
}

}  // namespace
}  // namespace kv::test
