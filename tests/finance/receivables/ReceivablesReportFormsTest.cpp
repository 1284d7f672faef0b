/*
 * Drives the receivables report forms as a user would, by typing, clicking and calling exit
 * handlers, then checks the messages raised and the documents handed on for printing. The fixture
 * keeps a scripted answerer alive during a test, and the texts are read back from it in the order
 * shown. Printed output is caught by replacing a form's destination callback, so pages are counted
 * inside the test. Two tests rename database columns to make the server refuse a query, and the
 * last one writes screenshots and page images when the environment asks for them.
 */
#include "finance/receivables/ReportsFixture.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/receivables/forms/ReportCompanyBox.h"
#include "ui/forms/ReportPrinterBox.h"
#include "finance/receivables/forms/TFRMRelPosicaoContabilReceber.h"
#include "finance/receivables/forms/TFrmFichaFinanceiraCliente.h"
#include "finance/receivables/forms/TPrintRltContasReceber.h"
#include "registries/ClientConsultations.h"
#include "registries/RegistriesFormCalls.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/OpenForm.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace kv::finance::receivables {
namespace {

class ReportFormsTest : public test::ReportsTest {
protected:
    void SetUp() override
    {
        // The base fixture is prepared first and TearDown undoes the two steps in reverse, so the
        // answerer is gone before the base cleans up.
        ReportsTest::SetUp();
        respostas = std::make_unique<kv::test::ScriptedAnswerer>();
    }
    void TearDown() override
    {
        respostas.reset();
        ReportsTest::TearDown();
    }
    // Collects the texts of the whole test so far, not just of the latest action. Checks that
    // follow earlier messages therefore use last() or compare counts.
    QStringList textos() const
    {
        QStringList t;
        for (const auto& m : respostas->shown())
            t << m.text;
        return t;
    }
    std::unique_ptr<kv::test::ScriptedAnswerer> respostas;
};

TEST_F(ReportFormsTest, TheLayoutChoiceDrivesTheTypeFilterAndTheRegisterOrder)
{
    TPrintRltContasReceber f;
    EXPECT_TRUE(f.RadioButtonCompacto->isChecked());
    EXPECT_TRUE(f.lblTipo->isEnabled());
    EXPECT_TRUE(f.EditTipo->isEnabled());
    EXPECT_TRUE(f.RadioButtonDocumento->isEnabled());
    f.EditTipo->setText(QStringLiteral("0001"));
    f.RadioButtonDocumento->click();
    EXPECT_EQ(f.LabelDtaIni->text(), QStringLiteral("Reg. Inicial:"));
    // On this form the simplified layout offers neither the type filter nor the register order.
    // The code typed above must be cleared as well as disabled, or it could linger as a hidden
    // filter, and the order falls back to the due date with its date caption.
    f.RadioButtonSimplificado->click();
    EXPECT_FALSE(f.lblTipo->isEnabled());
    EXPECT_FALSE(f.EditTipo->isEnabled());
    EXPECT_TRUE(f.EditTipo->text().isEmpty());
    EXPECT_FALSE(f.RadioButtonDocumento->isEnabled());
    EXPECT_TRUE(f.RadioButtonVencimento->isChecked());
    EXPECT_EQ(f.LabelDtaIni->text(), QStringLiteral("Dta Inicial:"));
    f.RadioButtonCompleto->click();
    EXPECT_FALSE(f.CheckBoxDetalhado->isEnabled());
    // A listing by payment date always takes the paid titles.
    f.RadioButtonPagamento->click();
    EXPECT_TRUE(f.CheckBoxPagos->isChecked());
    // A click would normally untick the box; with the payment order selected it must stay ticked.
    // Moving on to the issue date order takes the tick away again.
    f.CheckBoxPagos->click();
    EXPECT_TRUE(f.CheckBoxPagos->isChecked());
    f.RadioButtonEmissao->click();
    EXPECT_FALSE(f.CheckBoxPagos->isChecked());
}

TEST_F(ReportFormsTest, TheCompanyListAndItsMessages)
{
    TPrintRltContasReceber f;
    ReportCompanyBox& c = *f.companias;
    c.EditFilial->setText(QStringLiteral("0009"));
    c.BitCusto1->click();
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8("Empresa não encontrada.")});
    // The box accepts duplicates and clears its input after adding, so the code is typed again on
    // each pass.
    for (int i = 0; i < 2; ++i) {
        c.EditFilial->setText(QStringLiteral("0002"));
        c.BitCusto1->click();
    }
    EXPECT_EQ(c.linhas(),
              (QStringList{QStringLiteral("0002 EMPRESA DOIS"), QStringLiteral("0002 EMPRESA DOIS")}));
    EXPECT_TRUE(c.EditFilial->text().isEmpty());
    // Removal works on the selected row, not on the company code: with two equal rows and only row
    // 0 selected, one 0002 row stays.
    c.ListBoxFilial->item(0)->setSelected(true);
    c.BitCusto2->click();
    EXPECT_EQ(c.linhas().size(), 1);
    // Loading all companies must not leave the remaining 0002 row behind as a fourth entry.
    c.BitBtn3->click();
    EXPECT_EQ(c.linhas(),
              (QStringList{QStringLiteral("0000 EMPRESA PADRAO"), QStringLiteral("0001 EMPRESA UM"),
                           QStringLiteral("0002 EMPRESA DOIS")}));
    // The exit handler is called directly, without a focus change. It pads the code to four digits
    // even when the lookup fails, and its wording differs from that of the add button.
    c.EditFilial->setText(QStringLiteral("7"));
    c.EditFilialExit();
    EXPECT_EQ(textos().last(), QString::fromUtf8("Empresa não localizada."));
    EXPECT_EQ(c.EditFilial->text(), QStringLiteral("0007"));

    f.EditCliente->setText(QStringLiteral("00077"));
    f.EditClienteExit();
    EXPECT_EQ(textos().last(), QStringLiteral("Cliente não encontrado !"));
    f.EditCliente->setText(QStringLiteral("00002"));
    f.EditClienteExit();
    EXPECT_EQ(f.CFCODIGO, 2);
    EXPECT_EQ(f.StaticTextCliente->text(), QStringLiteral("MERCADO BOM PRECO"));
    f.EditAtividade->setText(QStringLiteral("5"));
    f.EditAtividadeExit();
    EXPECT_EQ(textos().last(), QString::fromUtf8("Atividade não encontrada."));
    // The cost centre of the current company, looked up with the company bound.
    f.meDep->setText(QStringLiteral("10"));
    f.meDepExit();
    EXPECT_EQ(f.StaticTextDep->text(), QStringLiteral("LOJA"));
}

TEST_F(ReportFormsTest, PrintingFillsAnEmptyListAndHandsEachLayoutToThePrinterBox)
{
    TPrintRltContasReceber f;
    QList<int> paginas;
    // Receives each document in place of the real output, recording its page count and checking
    // that the print button asked for a preview.
    f.impressora->destino = [&paginas](const ui::ReportDocument& d, bool previa, int) {
        EXPECT_TRUE(previa);
        paginas << d.pageCount();
    };
    f.MaskEditDtaIni->setText(QStringLiteral("01/05/2026"));
    // Leaving the initial date while the final one is blank copies it there, giving a one-day
    // period until the final date is typed.
    f.MaskEditDtaIniExit();
    EXPECT_EQ(f.MaskEditDtaFin->text(), QStringLiteral("01/05/2026"));
    f.MaskEditDtaFin->setText(QStringLiteral("31/05/2026"));
    f.CheckBoxResTipo->setChecked(true);
    f.CheckBoxResCusto->setChecked(true);
    f.BtnImprimir->click();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(QLatin1Char('|')).toStdString();
    // The box was empty before the click, so its rows come from the print itself. Three documents
    // follow: the listing plus the type and cost centre summaries ticked above.
    EXPECT_EQ(f.companias->linhas().size(), 3);
    EXPECT_EQ(paginas, (QList<int>{1, 1, 1}));

    // The list accumulates over prints, so it is emptied before the next check. 31/02 has the
    // right shape but is no calendar date, and the print stops before a document reaches the
    // destination.
    paginas.clear();
    f.MaskEditDtaIni->setText(QStringLiteral("31/02/2026"));
    f.BtnImprimir->click();
    EXPECT_EQ(textos().last(), QString::fromUtf8("Data Inicial inválida."));
    EXPECT_TRUE(paginas.isEmpty());
}

// The server refuses the statement of the compact or the revenue listing: an
// error box with the server's message after the fixed sentence, then the
// listing's own word that it found nothing.
TEST_F(ReportFormsTest, AListingTheServerRefusesShowsTheServersMessage)
{
    TPrintRltContasReceber f;
    f.impressora->destino = [](const ui::ReportDocument&, bool, int) {};
    f.MaskEditDtaIni->setText(QStringLiteral("01/05/2026"));
    f.MaskEditDtaFin->setText(QStringLiteral("31/05/2026"));
    struct Caso {
        QRadioButton* escolha;
        // Run in list order: whatever reads the column has to be dropped before the column can be
        // renamed.
        QStringList ddl;
        const char* coluna;
    };
    const QList<Caso> casos{{f.RadioButtonSemSelecao,
                             // The cash flow's view over the titles' view goes first.
                             {QStringLiteral("DROP VIEW VW_TITULOSCLIENTES2"),
                              QStringLiteral("ALTER TABLE CLIENTES ALTER AT_CODIGO TO AT_CODIGO_X")},
                             "AT_CODIGO"},
                            {f.RadioButtonReceita,
                             {QStringLiteral("DROP VIEW SP_VW_RECEITAS"),
                              // the revenue analysis reads the column too
                              QStringLiteral("DROP PROCEDURE SP_DEMONSTRATIVO_HORIZ_RE"),
                              QStringLiteral("ALTER TABLE RECEITAS ALTER RE_DESC1 TO RE_DESC_X")},
                             "RE_DESC1"}};
    // Nothing in the loop undoes the schema changes, so the second case runs with the first one's
    // column still renamed. Clicking the compact layout first gives both cases the same starting
    // choice.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        f.RadioButtonCompacto->click();
        c.escolha->click();
        for (const QString& ddl : c.ddl)
            exec(ddl);
        // Messages pile up across the cases; remembering the count isolates the two that belong to
        // this print.
        const int antes = int(respostas->shown().size());
        f.BtnImprimir->click();
        const auto vistos = respostas->shown().mid(antes);
        ASSERT_EQ(vistos.size(), 2) << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(vistos.at(0).kind, MessageKind::Error);
        EXPECT_EQ(vistos.at(0).caption, QStringLiteral("KvMarlo"));
        EXPECT_TRUE(vistos.at(0).text.startsWith(QStringLiteral("Ocorreu o seguinte erro.\n")))
            << vistos.at(0).text.toStdString();
        EXPECT_TRUE(vistos.at(0).text.contains(QLatin1String(c.coluna))) << vistos.at(0).text.toStdString();
        EXPECT_EQ(vistos.at(1).text, QString::fromUtf8("Títulos sem movimento."));
    }
}

TEST_F(ReportFormsTest, TheAccountingPositionFormPrintsThroughItsBox)
{
    TFRMRelPosicaoContabilReceber f;
    int paginas = 0, vias = 0;
    f.impressora->destino = [&](const ui::ReportDocument& d, bool, int v) {
        paginas = d.pageCount();
        vias = v;
    };
    f.BtnImprimir->click();
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8("Data inicial inválida.")});
    f.MaskEditDtaIni->setText(QStringLiteral("01/05/2026"));
    f.MaskEditDtaFin->setText(QStringLiteral("31/05/2026"));
    f.EditFornecedor->setText(QStringLiteral("00001"));
    // A client that is found switches the selection to the client filter. The failed lookup
    // further down switches it back to no selection, so an unknown client does not stay active as
    // a filter.
    f.EditFornecedorExit();
    EXPECT_TRUE(f.RadioButtonCliente->isChecked());
    f.BtnImprimir->click();
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(vias, 1);
    EXPECT_EQ(f.companias->linhas().size(), 3);
    f.EditFornecedor->setText(QStringLiteral("00099"));
    f.EditFornecedorExit();
    EXPECT_EQ(textos().last(), QString::fromUtf8("Cliente não encontrado."));
    EXPECT_TRUE(f.RadioButtonSemSelecao->isChecked());
}

// The user's companies cannot be read: the print stops with the server's
// message instead of covering every company.
TEST_F(ReportFormsTest, TheAccountingPositionStopsWhenItsCompaniesCannotBeRead)
{
    TFRMRelPosicaoContabilReceber f;
    int paginas = 0;
    f.impressora->destino = [&](const ui::ReportDocument& d, bool, int) { paginas = d.pageCount(); };
    f.MaskEditDtaIni->setText(QStringLiteral("01/05/2026"));
    f.MaskEditDtaFin->setText(QStringLiteral("31/05/2026"));
    // The form already exists when the column is renamed, so the failure arises when the print
    // fills its empty company box. One message is expected, with no further word about missing
    // titles.
    exec(QStringLiteral("ALTER TABLE USUARIOS_EMP ALTER CECODEMP TO CECODEMP_X"));
    f.BtnImprimir->click();
    ASSERT_EQ(respostas->count(), 1) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(respostas->last().kind, MessageKind::Error);
    EXPECT_EQ(respostas->last().caption, QStringLiteral("KvMarlo"));
    EXPECT_TRUE(respostas->last().text.startsWith(QStringLiteral("Ocorreu o seguinte erro:\n")))
        << respostas->last().text.toStdString();
    EXPECT_TRUE(respostas->last().text.contains(QStringLiteral("CECODEMP")))
        << respostas->last().text.toStdString();
    EXPECT_EQ(paginas, 0);
    EXPECT_TRUE(f.companias->linhas().isEmpty());
}

// The client registry's call opens the financial record, which shows its
// pages at once.
TEST_F(ReportFormsTest, TheClientRegistryOpensTheFinancialRecord)
{
    // The forms must be registered before openForm is asked for one by its call name.
    installReceivablesForms();
    int paginas = 0;
    // The hook is reached through a static call and outlives this test, while the lambda refers to
    // the local page count. It is therefore reset right after opening, ahead of the checks.
    TFrmFichaFinanceiraCliente::mostrar() = [&paginas](const ui::ReportDocument& d) {
        paginas = d.pageCount();
        EXPECT_TRUE(d.pageText(0).contains(QStringLiteral("MERCADO BOM PRECO")));
    };
    registries::ClientConsultations::Cliente c;
    c.cfcodigo = 2;
    const auto r = ui::openForm(nullptr, registries::formcalls::kFichaFinanceiraCliente,
                                registries::ClientConsultations::fichaFinanceira(c));
    TFrmFichaFinanceiraCliente::mostrar() = nullptr;
    EXPECT_TRUE(r.has_value());
    EXPECT_EQ(paginas, 1);
}

TEST_F(ReportFormsTest, Screenshots)
{
    TPrintRltContasReceber f;
    f.MaskEditDtaIni->setText(QStringLiteral("01/05/2026"));
    f.MaskEditDtaFin->setText(QStringLiteral("31/05/2026"));
    f.companias->BitBtn3Click();
    // Without KV_SHOTS the test ends here as skipped, so the code below can count on a target
    // directory being named.
    if (!kv::test::takeShot(f, QStringLiteral("TPrintRltContasReceber")))
        GTEST_SKIP() << "KV_SHOTS not set";
    TFRMRelPosicaoContabilReceber p;
    kv::test::takeShot(p, QStringLiteral("TFRMRelPosicaoContabilReceber"));
    // The first page of each listing, for a look at its layout.
    ReceivablesReportChoice e = f.escolha();
    e.pagos = e.atrasados = true;
    e.resumoContas = e.resumoCliente = true;
    for (auto tipo : {ReceivablesReportChoice::Simplificado, ReceivablesReportChoice::Completo,
                      ReceivablesReportChoice::Compacto}) {
        e.tipo = tipo;
        const ReceivablesReportOutcome s = imprimirContasReceber(e);
        // A listing can bring summaries along; the layout's number and the document's index in the
        // file name keep the images from overwriting one another.
        for (int i = 0; i < s.documentos.size(); ++i) {
            const ui::ReportDocument& d = s.documentos.at(i).paginas();
            // A third of the page in each direction, so a page 2100 units wide becomes 700 pixels.
            // A new QImage holds undefined pixels, hence the white fill before painting.
            QImage pagina(QSize(int(d.pageSize.width() / 3), int(d.pageSize.height() / 3)),
                          QImage::Format_RGB32);
            pagina.fill(Qt::white);
            QPainter pintor(&pagina);
            d.render(0, pintor, QRectF(QPointF(0, 0), QSizeF(pagina.size())));
            pintor.end();
            pagina.save(qEnvironmentVariable("KV_SHOTS") +
                        QStringLiteral("/relatorio-%1-%2.png").arg(int(tipo)).arg(i));
        }
    }
}

}  // namespace
}  // namespace kv::finance::receivables
