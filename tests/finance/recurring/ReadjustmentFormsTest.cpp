/*
 * Drives the readjustment window and the simulation report window as a user would: fill the
 * fields, click, then check the message boxes, the log grid, the printed text and the stored
 * values. The fixture registers two clients and two products, and the tests add contracts and
 * indices through the base fixture's helpers. Answers to message boxes are queued before the click
 * that raises them, and the log window is handled by a driver set on ModalRunner. The first two
 * tests check that a run writes what it should and nothing more; the simulation test reads its
 * output back from a PDF and checks that a contract value is unchanged.
 */
#include "RecurringFixture.h"

#include "finance/recurring/ReadjustmentSimulationReport.h"
#include "finance/recurring/forms/ClientRangeEdits.h"
#include "finance/recurring/forms/TFrmReajusteFixos.h"
#include "finance/recurring/forms/TfrmRelSimReajuste.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "ui/ReportDocument.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

using test::leaveEdit;

// The codes 00010 and 00020 matter to the tests: they are the registered clients that the range
// fields can find, while 00001 and 99999 serve as the open ends of the range and belong to no
// client here.
class ReadjustmentFormsTest : public RecurringTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the inserts below need its database and current company.
        RecurringTest::SetUp();
        cliente(1, "00010", "PADARIA");
        cliente(2, "00020", "MERCADO");
        produto(7, "000012", "MANUTENCAO");
        produto(8, "000013", "SUPORTE");
    }
    test::ScriptedAnswerer& respostas() { return *boxes_; }
    // Works for both windows, since each exposes its month, year and percentage fields as the same
    // campos type. The month list counts from zero, so index 2 is March.
    static void marco2024(ReadjustmentFields& f)
    {
        f.CbMesBase->setCurrentIndex(2);
        f.SpAnoBase->setValue(2024);
    }
    // The report's pages as pdftotext reads them.
    QString pdf(const ui::ReportDocument& d)
    {
        // The same name is used for each print of a test, so the text must be read before the next
        // one.
        const QString arquivo = home() + QStringLiteral("/simulacao.pdf");
        d.savePdf(arquivo);
        QProcess t;
        // Needs pdftotext on the search path. The -layout option keeps a total's label and its
        // amounts on one line, which the patterns of the simulation test rely on, and the final
        // "-" sends the text to standard output.
        t.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
        // The output is read only once the program has ended, or after 60 seconds at the latest.
        t.waitForFinished(60000);
        return QString::fromUtf8(t.readAllStandardOutput());
    }
    // Prints through the form's own button but catches the document instead of sending it to a
    // printer, and returns its text.
    QString imprimir(TfrmRelSimReajuste& form)
    {
        QString texto;
        // The callback writes to the local texto by reference, so it is good only for the click
        // below. Another print of the same form must come through here again, which installs a new
        // callback.
        form.impressora->destino = [&](const ui::ReportDocument& d, bool, int) { texto = pdf(d); };
        form.BtnImprimirClick();
        return texto;
    }
};

// Uses a fixed 10 % over three items of which one qualifies, then repeats the run for the same
// month to reach the question about items already readjusted.
TEST_F(ReadjustmentFormsTest, TheRunReadjustsTheMonthLogsEachItemAndAsksBeforeASecondRun)
{
    // The ids returned are not kept: in a fresh database the two entries get registers 1 and 2,
    // and items are numbered from 1 in list order. The checks through valorDoItem below depend on
    // that order.
    lancamento(1, {item("100.00", 3, 0, QDate(2023, 3, 10), true, 7), item("50.00", 4, 0, QDate(2023, 3, 10), true, 8)});
    lancamento(2, {item("200.00", 3, 0, QDate(2023, 3, 10), false, 7)});
    TFrmReajusteFixos form;
    form.show();
    marco2024(form.campos);
    // The percentage can be typed only while its check box is ticked.
    EXPECT_FALSE(form.campos.EdPercentual->isEnabled());
    form.campos.CkPercentual->setChecked(true);
    EXPECT_TRUE(form.campos.EdPercentual->isEnabled());
    form.campos.EdPercentual->setText(QStringLiteral("10"));

    int logs = 0;
    // The driver stands in for the person at the log window: it counts the openings, checks which
    // dialog came up and returns 1, the value of QDialog::Accepted.
    ModalRunner::setDriver([&](QDialog& d) {
        ++logs;
        EXPECT_EQ(d.objectName(), QStringLiteral("FrmLogReajuste"));
        return 1;
    });
    // Must be queued before the click, because the question is raised and answered inside it.
    respostas().reply(MessageButton::Yes);
    form.BtnProcessarClick();
    // The driver refers to the local logs, so it is removed before that variable goes out of
    // scope.
    ModalRunner::setDriver({});
    EXPECT_EQ(form.clientes->EdClienteInicial->text(), QStringLiteral("00001")) << "blanks run every client";
    EXPECT_EQ(form.clientes->EdClienteFinal->text(), QStringLiteral("99999"));
    ASSERT_EQ(respostas().count(), 1);
    EXPECT_EQ(respostas().last().text, QString::fromUtf8("Operação concluída, deseja visualizar o log?"));
    EXPECT_EQ(logs, 1);
    // Only the active March item; the April one and the inactive one stay.
    ASSERT_EQ(form.log()->Grade->rowCount(), 1);
    // The log's columns are the client's name, the product's description and the outcome.
    EXPECT_EQ(form.log()->Grade->item(0, 0)->text(), QStringLiteral("PADARIA"));
    EXPECT_EQ(form.log()->Grade->item(0, 1)->text(), QStringLiteral("MANUTENCAO"));
    EXPECT_EQ(form.log()->Grade->item(0, 2)->text(), QStringLiteral("Reajuste OK."));
    // 100 + 100 × 10 / 100 = 110, read back with the column's four decimals.
    EXPECT_EQ(valorDoItem(1, 1), QStringLiteral("110.0000"));
    EXPECT_EQ(valorDoItem(1, 2), QStringLiteral("50.0000"));
    // This one has the right base month but was saved as inactive.
    EXPECT_EQ(valorDoItem(2, 1), QStringLiteral("200.0000"));

    // Again for March 2024: asked first; No writes nothing.
    respostas().clear();
    respostas().reply(MessageButton::No);
    // A second run that went ahead would take the item from 110 to 121. The count of one message
    // below also shows that the question about the log does not follow a No.
    form.BtnProcessarClick();
    ASSERT_EQ(respostas().count(), 1);
    EXPECT_EQ(respostas().last().text,
              QString::fromUtf8("Existem itens já reajustados em 03/2024. Reajustar novamente?"));
    EXPECT_EQ(valorDoItem(1, 1), QStringLiteral("110.0000"));
}

// Percentages typed in Brazilian notation, and indices whose values would
// leave the contract at zero or below, through the window: each item of
// 500,00 starts alone in its client. A refused percentage writes nothing
// and names its field; a refused value keeps the item and logs why.
TEST_F(ReadjustmentFormsTest, TypedPercentagesAndIndicesAreReadOrRefused)
{
    // These are the ids returned on saving, not the codes 1 to 3; items and values refer to an
    // index by its id.
    const int fator = indice(1, "IGPM", EconomicIndices::kFator);
    const int moeda = indice(2, "DOLAR", EconomicIndices::kMoeda);
    const int zerada = indice(3, "ZERADA", EconomicIndices::kMoeda);
    // A factor works as a percentage of the current value: 500 × -150 / 100 = -750, which would
    // leave -250.
    EconomicIndices::gravarValor(fator, 2, std::nullopt, QDate(2024, 3, 1), dec("-150"), false);
    // A currency is compared between two days, the item's start on 10/03/2023 and the first of the
    // base month. Here 500 / 2 = 250 units, and 250 × -0.5 = -125.
    EconomicIndices::gravarValor(moeda, 1, std::nullopt, QDate(2023, 3, 10), dec("2"), false);
    EconomicIndices::gravarValor(moeda, 1, std::nullopt, QDate(2024, 3, 1), dec("-0.5"), false);
    EconomicIndices::gravarValor(zerada, 1, std::nullopt, QDate(2023, 3, 10), dec("2"), false);
    // The zero is a recorded value, which gets its own message, unlike the day without a record
    // that the simulation test covers.
    EconomicIndices::gravarValor(zerada, 1, std::nullopt, QDate(2024, 3, 1), dec("0"), false);
    struct Caso {
        const char* digitado;  // null: by the item's index
        int indice;
        const char* valor;     // IT_VALOR after the run
        const char* status;    // the log line; null when the run is refused
    };
    // Holds %1 for the typed text, which is quoted back without its outer spaces.
    const QString recusado = QString::fromUtf8("Percentual fixo de correção: \"%1\" não é um percentual válido. "
                                               "Informe-o como 5 ou 3,33.");
    // Three groups: percentages that are accepted, percentages that stop the run before any item
    // is handled, and index values that let the run finish but refuse the item. The last group
    // still has a log line, so status is null only for the second.
    const Caso casos[] = {
        {"5", 0, "525.0000", "Reajuste OK."},               // 500 + 500 × 5 / 100
        {"5,00", 0, "525.0000", "Reajuste OK."},
        {"5%", 0, "525.0000", "Reajuste OK."},
        {" 5 % ", 0, "525.0000", "Reajuste OK."},
        {"3,33", 0, "516.6500", "Reajuste OK."},            // 500 + 16,65
        {"1.5", 0, "507.5000", "Reajuste OK."},             // the keypad's point: 1,5 %
        {"-10", 0, "450.0000", "Reajuste OK."},             // a reduction that leaves a value
        {"abc", 0, "500.0000", nullptr},
        {"", 0, "500.0000", nullptr},
        {"5,5,5", 0, "500.0000", nullptr},
        {"-150", 0, "500.0000", nullptr},
        {"-100", 0, "500.0000", nullptr},
        {nullptr, fator, "500.0000", "Reajuste recusado: o novo valor seria -250,00."},  // 500 - 750
        {nullptr, moeda, "500.0000", "Reajuste recusado: o novo valor seria -125,00."},  // -0,5 × 500 / 2
        {nullptr, zerada, "500.0000", "Valor da moeda igual a zero no dia 01/03/2024"},
    };
    int n = 0;
    for (const Caso& k : casos) {
        ++n;
        // Codes have five digits with leading zeros: the first case is client 00101 and the last
        // 00115. They stay clear of the fixture's clients 1 and 2.
        const QString codigo = QStringLiteral("%1").arg(100 + n, 5, 10, QLatin1Char('0'));
        cliente(100 + n, codigo.toLatin1().constData(), "CLIENTE");
        // The returned register is kept here, because the rows checked below belong to this case's
        // contract alone.
        const int fr = lancamento(100 + n, {item("500.00", 3, k.indice, QDate(2023, 3, 10), true, 7)});
        TFrmReajusteFixos form;
        form.show();
        marco2024(form.campos);
        // Both ends of the range name the same client, so the contracts of earlier cases, still in
        // the database, are left out of this run.
        form.clientes->EdClienteInicial->setText(codigo);
        form.clientes->EdClienteFinal->setText(codigo);
        form.campos.CkPercentual->setChecked(k.digitado != nullptr);
        // Without a typed percentage the field is left alone and each item goes by its own index.
        if (k.digitado)
            form.campos.EdPercentual->setText(QString::fromUtf8(k.digitado));
        respostas().clear();
        respostas().reply(MessageButton::No);  // no log window
        form.BtnProcessarClick();
        // Names the case in failure messages; the index cases have no typed text to show.
        const QString nome = QStringLiteral("case %1 \"%2\"").arg(n).arg(QString::fromUtf8(k.digitado ? k.digitado : "index"));
        EXPECT_EQ(valorDoItem(fr, 1), QString::fromLatin1(k.valor)) << nome.toStdString();
        const int registros = scalar(QStringLiteral("select count(*) from FIXOS_REAJUSTES where FR_REGISTRO = %1")
                                         .arg(fr))
                                  .toInt();
        // An unchanged 500.0000 marks a case that writes nothing, so it must leave no history row,
        // while an accepted one leaves exactly one. This holds because no accepted case in the
        // table ends at 500.
        EXPECT_EQ(registros, QString::fromLatin1(k.valor) == QLatin1String("500.0000") ? 0 : 1) << nome.toStdString();
        ASSERT_EQ(respostas().count(), 1) << nome.toStdString();
        // A refused percentage gives a single error box, and the question about the log is not
        // asked.
        if (!k.status) {
            EXPECT_EQ(respostas().last().kind, MessageKind::Error) << nome.toStdString();
            // The two negative cases, -150 and -100, are numbers, so their message differs from
            // the one for unreadable text. Only its common start is compared.
            if (QString::fromUtf8(k.digitado).startsWith(QLatin1Char('-')))
                EXPECT_TRUE(respostas().last().text.startsWith(QString::fromUtf8("Percentual fixo de correção: -1")))
                    << respostas().last().text.toStdString();
            else
                EXPECT_EQ(respostas().last().text, recusado.arg(QString::fromUtf8(k.digitado).trimmed()))
                    << nome.toStdString();
            EXPECT_EQ(form.log()->Grade->rowCount(), 0) << nome.toStdString();
            // The grid is empty here, so there is no cell to read below.
            continue;
        }
        EXPECT_EQ(respostas().last().text, QString::fromUtf8("Operação concluída, deseja visualizar o log?"));
        // An assertion rather than an expectation: with no row, item(0, 2) would be null and the
        // next line would dereference it.
        ASSERT_EQ(form.log()->Grade->rowCount(), 1) << nome.toStdString();
        EXPECT_EQ(form.log()->Grade->item(0, 2)->text(), QString::fromUtf8(k.status)) << nome.toStdString();
    }
}

// Leaving a range field pads the code to five digits, turns text that is no number into that end's
// limit, and reports a code that no client has.
TEST_F(ReadjustmentFormsTest, ClientFields)
{
    TFrmReajusteFixos form;
    form.show();
    ClientRangeEdits& c = *form.clientes;
    // fica is the text left in the field, and recusado tells whether a message is expected. "77"
    // is padded to 00077 even though it is refused, while the limits 00001 and 99999 pass without
    // a message though no client has them.
    struct Caso {
        QLineEdit* edit;
        const char* digitado;
        const char* fica;
        bool recusado;
    } casos[] = {{c.EdClienteInicial, "10", "00010", false},
                 {c.EdClienteInicial, "abc", "00001", false},
                 {c.EdClienteFinal, "x", "99999", false},
                 {c.EdClienteFinal, "77", "00077", true}};
    for (const Caso& k : casos) {
        respostas().clear();
        k.edit->setText(QString::fromLatin1(k.digitado));
        // The checks run when the field is left, not when its text is set.
        leaveEdit(k.edit);
        EXPECT_EQ(k.edit->text(), QString::fromLatin1(k.fica)) << k.digitado;
        EXPECT_EQ(respostas().count(), k.recusado ? 1 : 0) << k.digitado;
        if (k.recusado)
            EXPECT_EQ(respostas().last().text, QString::fromUtf8("Cliente inválido"));
    }
    // A client found in the initial field is copied to the final one.
    c.EdClienteInicial->setText(QStringLiteral("20"));
    leaveEdit(c.EdClienteInicial);
    EXPECT_EQ(c.LbClienteInicial->text(), QStringLiteral("MERCADO"));
    EXPECT_EQ(c.EdClienteFinal->text(), QStringLiteral("00020"));
    EXPECT_EQ(c.LbClienteFinal->text(), QStringLiteral("MERCADO"));
}

TEST_F(ReadjustmentFormsTest, TheSimulationPrintsValuesAndTotalsOfWhatCouldBeComputed)
{
    TfrmRelSimReajuste form;
    form.show();
    marco2024(form.campos);

    // No contract exists yet, so the report has its heading and period but no totals.
    QString texto = imprimir(form);
    EXPECT_TRUE(texto.contains(QStringLiteral("Sem movimento"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Relatório de Simulação de Reajuste")));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Período : Março")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Total Geral:")));

    // No value is saved for this currency at all, so the lookup already fails at the item's start
    // day, 10/03/2023.
    const int dolar = indice(2, "DOLAR", EconomicIndices::kMoeda);  // no value on 01/03/2024
    lancamento(1, {item("100.00", 3, 0, QDate(2023, 3, 10), true, 7),
                   item("250.00", 3, 0, QDate(2023, 3, 10), false, 8)});
    lancamento(2, {item("40.00", 3, dolar, QDate(2023, 3, 10), true, 7)});

    // By a fixed 10 %: the inactive item listed and counted.
    form.campos.CkPercentual->setChecked(true);
    form.campos.EdPercentual->setText(QStringLiteral("10"));
    texto = imprimir(form);
    EXPECT_FALSE(texto.contains(QStringLiteral("Sem movimento")));
    EXPECT_TRUE(texto.contains(QStringLiteral("110,00")));
    EXPECT_TRUE(texto.contains(QStringLiteral("275,00"))) << "the inactive item is listed";
    // Client 1 has two lines and gets a total; client 2 has one line and gets none.
    EXPECT_EQ(texto.count(QStringLiteral("Total do Cliente:")), 1) << "a client of one line has no total";
    // 100 + 250 = 350 becomes 110 + 275 = 385. The pattern allows any run of spaces, since the
    // column gaps vary with the layout.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Total do Cliente:\\s+350,00\\s+385,00"))))
        << texto.toStdString();
    // Adds client 2's item: 350 + 40 = 390 and 385 + 44 = 429.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Total Geral:\\s+390,00\\s+429,00"))));

    // By each item's index: the currency without its March value is not
    // counted and says why; the others have no index and say so too.
    form.campos.CkPercentual->setChecked(false);
    texto = imprimir(form);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Não foi encontrado na moeda o dia do inicio: 10/03/2023")));
    // Lines that could not be computed are left out of both columns, the current value included,
    // so the totals are zero although the 40,00 is printed.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Total Geral:\\s+0,00\\s+0,00"))));
    EXPECT_TRUE(texto.contains(QStringLiteral("40,00"))) << "the current value still prints";
    EXPECT_EQ(valorDoItem(1, 1), QStringLiteral("100.0000")) << "the simulation writes nothing";
}

}  // namespace
}  // namespace kv::finance::recurring
