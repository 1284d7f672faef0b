// The payable titles of an incoming invoice, listed offscreen.

#include "db/DataSet.h"
#include "finance/bank/BankServices.h"
#include "incoming/IncomingFormCalls.h"
#include "incoming/TitulosNotaEntrada.h"
#include "incoming/forms/TfrmTitulosCtasPagar.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"

#include <QDialog>
#include <QHeaderView>
#include <QTimer>

namespace kv::test {
namespace {

using incoming::TfrmTitulosCtasPagar;

// Every test starts from the same four titles: three on invoice 10, of which only the second is
// settled, and one on invoice 11 that must stay out of invoice 10's list.
class PayableTitlesListTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        exec("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_NUMERO) values (10, '0001', 123)");
        exec("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_NUMERO) values (11, '0001', 124)");
        // The titles point at this account by CT_REGISTRO 3; the list shows its CT_CONTA, not the
        // key.
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CONTA) values (3, '0001', 1, "
             "'12345-6')");
        titulo(1, 10, "123/1", "100.00", "N", "");
        titulo(2, 10, "123/2", "250.50", "S", "2024-04-10");
        titulo(3, 10, "123/3", "75.25", "N", "");
        titulo(4, 11, "124/1", "999.00", "N", "");
    }
    // Dates of issue and due date are the same for all titles, so only number, value and
    // settlement tell them apart. `valor` goes into the statement unquoted and must be written
    // with a decimal point; an empty `baixa` becomes SQL null, since '' is no date.
    void titulo(int registro, int nota, const char* duplicata, const char* valor, const char* baixado,
                const char* baixa)
    {
        exec(QStringLiteral(
                 "insert into FORTITULOS (TI_REGISTRO, CECODEMP, NF_REGISTRO, TI_DUPLICATA, "
                 "TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_BAIXADO, TI_DTABAIXA, CT_REGISTRO) "
                 "values (%1, '0001', %2, '%3', '2024-03-01', '2024-04-01', %4, '%5', %6, 3)")
                 .arg(registro)
                 .arg(nota)
                 .arg(QLatin1String(duplicata), QLatin1String(valor), QLatin1String(baixado),
                      *baixa ? QStringLiteral("'%1'").arg(QLatin1String(baixa)) : QStringLiteral("null")));
    }
    // QHeaderView::logicalIndex turns a position in the header into the model's column, so the
    // right cell is read even where columns have been moved.
    static QString celula(const TfrmTitulosCtasPagar& f, int linha, const char* campo,
                          int papel = Qt::DisplayRole)
    {
        const ui::TKvDBGrid* g = f.DBGrid1;
        const int coluna = g->horizontalHeader()->logicalIndex(g->indexOfField(QString::fromLatin1(campo)));
        return g->model()->index(linha, coluna).data(papel).toString();
    }
    static QColor fundo(const TfrmTitulosCtasPagar& f, int linha)
    {
        return f.DBGrid1->model()->index(linha, 0).data(Qt::BackgroundRole).value<QColor>();
    }
};

TEST_F(PayableTitlesListTest, AnInvoiceWithoutTitlesShowsNothing)
{
    exec("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_NUMERO) values (12, '0001', 125)");
    // Invoice 12 exists, so this is the case of an empty list, not of an unknown invoice: the call
    // returns false and no message box appears.
    EXPECT_FALSE(TfrmTitulosCtasPagar::Mostrar(nullptr, 12));
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(PayableTitlesListTest, TheInvoicesTitlesSettledOnLightBlueSortedByValueBothWays)
{
    TfrmTitulosCtasPagar f;
    ASSERT_TRUE(f.carregar(10));
    f.show();
    ASSERT_EQ(f.cdsTitulos->recordCount(), 3);  // not the other invoice's
    const QStringList titulos{"Duplicata", "Data Emissão", "C/Corrente", "Data Vencimento",
                              "Valor",     "Data Pagto",   "Lançamento"};
    for (int i = 0; i < titulos.size(); ++i)
        EXPECT_EQ(f.DBGrid1->titleAt(i), titulos[i]);
    // Row i of the grid is compared with row i of the dataset, before any sorting. Title 2 alone
    // has 'S', so one row is light blue and two are white.
    for (int i = 0; i < 3; ++i) {
        const bool baixado = f.cdsTitulos->value(i, f.cdsTitulos->fieldIndex("TI_BAIXADO")).toString() == "S";
        EXPECT_EQ(fundo(f, i), baixado ? QColor(194, 243, 254) : QColor(Qt::white)) << i;
    }
    const ui::TKvDBGrid* g = f.DBGrid1;
    const int valor = g->horizontalHeader()->logicalIndex(g->indexOfField("TI_VLRTITULO"));
    // The signal is emitted directly, with no mouse event, and carries the logical column just as
    // a real click on the header does.
    emit f.DBGrid1->horizontalHeader()->sectionClicked(valor);
    // The values sort as numbers: 250.50, 100.00, 75.25. Sorted as text, "75,25" would come first.
    EXPECT_EQ(celula(f, 0, "TI_VLRTITULO"), "250,50");  // highest first
    // Account and payment date are read from the same top row; 10/04/2024 belongs to title 2
    // alone, so the whole row moved with its value.
    EXPECT_EQ(celula(f, 0, "CT_CONTA"), "12345-6");
    EXPECT_EQ(celula(f, 0, "TI_DTABAIXA"), "10/04/2024");
    emit f.DBGrid1->horizontalHeader()->sectionClicked(valor);
    // A second click on the same column turns the order round: 75.25, 100.00, 250.50.
    EXPECT_EQ(celula(f, 0, "TI_VLRTITULO"), "75,25");  // then lowest
    EXPECT_EQ(celula(f, 2, "TI_VLRTITULO"), "250,50");
    EXPECT_EQ(incoming::SituacaoTitulo("N"), "Aberto");
    EXPECT_EQ(incoming::SituacaoTitulo("S"), "Baixado");
    // An empty status gives an empty text, not "Aberto".
    EXPECT_EQ(incoming::SituacaoTitulo(""), "");
    takeShot(f, "notaentrada_titulos_pagar");
}

TEST_F(PayableTitlesListTest, ADoubleClickOpensTheTitleFormOnItWithItsCompany)
{
    // Stays empty unless the registered entry point runs, which is how the test knows that the
    // double click reached the title form.
    std::optional<finance::bank::PayableTitleShowRequest> aberto;
    ui::RegisterForms::Entry e;
    // A bare dialog takes the title form's place, so only the request handed over is tested.
    e.create = [](const ui::MenuRights&) -> QWidget* { return new QDialog; };
    e.entryPoint = ui::RegisterForms::EntryPoint{
        ui::FormEntryTypes::of<finance::bank::PayableTitleShowRequest,
                               finance::bank::PayableTitleShowResult>(),
        [&](QWidget& w, const std::any& pedido) {
            // The request travels as std::any; the cast throws if the caller sends any other type.
            aberto = std::any_cast<const finance::bank::PayableTitleShowRequest&>(pedido);
            // The close waits for the event loop, so this handler returns first. A dialog run
            // modally would otherwise hold the test.
            QTimer::singleShot(0, &w, &QWidget::close);
        },
        [](QWidget&) -> std::any { return finance::bank::PayableTitleShowResult{}; }};
    ui::RegisterForms::add(QStringLiteral("frmPagarTit"), std::move(e));

    TfrmTitulosCtasPagar f;
    ASSERT_TRUE(f.carregar(10));
    f.show();
    // The handler works on the dataset's current record, so the record is chosen before the call.
    // Record 2 is title 2, hence the key expected below.
    f.cdsTitulos->setRecNo(2);
    f.DBGrid1DblClick();
    ASSERT_TRUE(aberto.has_value());
    EXPECT_EQ(aberto->registro, 2);
    EXPECT_EQ(aberto->empresa, "0001");
}

}  // namespace
}  // namespace kv::test
