// The product balance query and the product history screens, driven
// offscreen over movements the model's own procedures posted.

#include "StockFixture.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/IniRoutines.h"
#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "stock/forms/StockForms.h"
#include "stock/forms/TfrmConsInventario.h"
#include "stock/forms/TfrmEstoqueConsultaSaldo.h"
#include "support/FormDriving.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

namespace kv::test {
namespace {

using stock::TfrmConsInventario;
using stock::TfrmEstoqueConsultaSaldo;

// The cells of the sheet and its shared texts, read with the unzip program.
QString planilha(const QString& arquivo)
{
    // Sheet1.xml holds the numbers and, for text cells, an index into sharedStrings.xml, so a
    // check for a title or a product name needs both parts.
    QString texto;
    for (const char* parte : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"}) {
        QProcess unzip;
        // With -p unzip writes the entry to its standard output, so nothing is extracted to disk.
        // When the program can't start or the file isn't there, the output is empty and the
        // callers' contains() checks fail.
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, QString::fromLatin1(parte)});
        unzip.waitForFinished(30000);
        texto += QString::fromUtf8(unzip.readAllStandardOutput());
    }
    return texto;
}

// Drives the two query windows over the movements posted with mover and contar. The tests build a
// window directly, fill its header through digitar or setText, call the click handler and read the
// grid, the datasets and the message boxes. The choice between digitar and setText matters:
// setText leaves editingFinished unsent, so no code lookup runs.
class StockQueryFormsTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        openSecondConnection();
        // The windows use the current company's code as a suffix of their ini keys, as in
        // edtCodDivisao0001, so it has to be set before a window is constructed.
        configuracaoGlobal().codigo = QStringLiteral("0001");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 1, 'LOJA')");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 2, 'DEPOSITO')");
        // An empty opener stands in for the default while a test exports; TearDown puts the
        // default back, because the setting outlives the fixture object.
        setSpreadsheetOpener({});
    }
    void TearDown() override
    {
        restoreDefaultSpreadsheetOpener();
        StockTest::TearDown();
    }
    // The text of a cell as the grid displays it, found by field name. indexOfField gives a
    // position in the header, which logicalIndex turns into the model's column; the two differ
    // once a column has been moved.
    static QString celula(const ui::TKvDBGrid* g, int linha, const char* campo)
    {
        const int coluna = g->indexOfField(QString::fromLatin1(campo));
        const int logica = g->horizontalHeader()->logicalIndex(coluna);
        return g->model()->index(linha, logica).data().toString();
    }
    static void digitar(QLineEdit* e, const QString& texto)
    {
        // Qt sends editingFinished on Return or when the field loses focus. Offscreen neither is
        // certain, so the signal is emitted here to run the handler that completes the code and
        // looks up its name.
        typeInto(e, texto);
        emit e->editingFinished();
    }
    static void clicarTitulo(ui::TKvDBGrid* g, const char* campo)
    {
        // sectionClicked carries a logical index, hence the same conversion as in celula. Emitting
        // it reaches the sort without mouse events.
        emit g->horizontalHeader()->sectionClicked(
            g->horizontalHeader()->logicalIndex(g->indexOfField(QString::fromLatin1(campo))));
    }
};

TEST_F(StockQueryFormsTest, TheBalanceQueryListsTheFiguresAtTheBaseDateAndSortsByTitle)
{
    // Two entries of 10 at 5.00 and 7.00 give 20 pieces at an average of (50 + 70) / 20 = 6.00,
    // and the count of 5 March replaces this with 4 at 6.50. Product 11 has a quantity above a
    // thousand, which shows the grouping of digits and tells numeric sorting from text sorting.
    mover(1, "E", QDate(2024, 3, 1), "10", "5.00");
    mover(1, "E", QDate(2024, 3, 2), "10", "7.00");
    contar(QDate(2024, 3, 5), "4", "6.50");
    mover(1, "E", QDate(2024, 3, 2), "1234.5", "1.00", "S", 11);

    TfrmEstoqueConsultaSaldo f;
    f.show();
    EXPECT_EQ(f.MaData->text(), QDate::currentDate().toString("dd/MM/yyyy"));  // nothing stored
    digitar(f.edtCodEmp, "1");
    EXPECT_EQ(f.edtCodEmp->text(), "0001");
    EXPECT_EQ(f.findChild<QLabel*>("lblCodEmp")->text(), "MATRIZ");
    digitar(f.edtCodDivisao, "1");
    EXPECT_EQ(f.findChild<QLabel*>("lblCodDivisao")->text(), "LOJA");
    // One day before the count, so the figures must be worked out as of that date and not taken
    // from the current balance.
    f.MaData->setText("04/03/2024");
    ASSERT_TRUE(f.btnConsultarClick());
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    EXPECT_EQ(f.lblRegistros->text(), "2 registro(s)");
    const ui::TKvDBGrid* g = f.dbGridMovimento;
    EXPECT_EQ(g->titleAt(0), "Código");
    EXPECT_EQ(celula(g, 0, "CODIGO"), "10");
    EXPECT_EQ(celula(g, 0, "QTDE"), "20,000");  // before the count
    EXPECT_EQ(celula(g, 0, "CUSTO_MEDIO"), "6,00");
    EXPECT_EQ(celula(g, 1, "QTDE"), "1.234,500");

    // The count's own recording date shows the count.
    f.MaData->setText("05/03/2024");
    ASSERT_TRUE(f.btnConsultarClick());
    EXPECT_EQ(celula(g, 0, "QTDE"), "4,000");
    EXPECT_EQ(celula(g, 0, "CUSTO_MEDIO"), "6,50");

    // Titles sort by their column, a second click the other way.
    clicarTitulo(f.dbGridMovimento, "QTDE");
    EXPECT_EQ(celula(g, 0, "CODIGO"), "10");
    clicarTitulo(f.dbGridMovimento, "QTDE");
    EXPECT_EQ(celula(g, 0, "CODIGO"), "11");

    // "Saldo > 0": a product without movement is left out.
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO) "
         "values (12, '0001', 'P', '12', 'ARRUELA')");
    // The new product raises the list from 2 to 3 rows while chkSaldo is unticked; ticking it
    // takes the same product out again.
    ASSERT_TRUE(f.btnConsultarClick());
    EXPECT_EQ(f.lblRegistros->text(), "3 registro(s)");
    f.chkSaldo->setChecked(true);
    ASSERT_TRUE(f.btnConsultarClick());
    EXPECT_EQ(f.lblRegistros->text(), "2 registro(s)");
    takeShot(f, "estoque_consulta_saldo");
}

TEST_F(StockQueryFormsTest, TheBalanceQueryRefusesMissingFiltersAndUnknownCodesKeepingTheList)
{
    mover(1, "E", QDate(2024, 3, 1), "10", "5.00");
    TfrmEstoqueConsultaSaldo f;
    f.show();
    digitar(f.edtCodEmp, "0001");
    digitar(f.edtCodDivisao, "1");
    ASSERT_TRUE(f.btnConsultarClick());
    // One movement was posted, yet two rows are listed, since chkSaldo is unticked and a product
    // without balance counts too. The refusals below must leave these 2 rows alone.
    ASSERT_EQ(f.cdsProduto->recordCount(), 2);

    // One refusal: the field to empty, the text put in it and the message expected.
    struct Caso {
        QLineEdit* campo;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {f.edtCodEmp, "", "Favor selecionar empresa!"},
        {f.edtCodDivisao, "", "Favor selecionar divisão!"},
        {f.MaData, "", "Favor indicar data base!"},
    };
    for (const Caso& c : casos) {
        const QString antes = c.campo->text();
        // setText sends no editingFinished, so the search itself meets the blank field and no
        // lookup message gets in first. The old text goes back at the end of each turn; otherwise
        // the next case would stop at this field's message.
        c.campo->setText(QString::fromLatin1(c.texto));
        boxes_->clear();
        EXPECT_FALSE(f.btnConsultarClick()) << c.mensagem;
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f.cdsProduto->recordCount(), 2);  // the previous list stays
        c.campo->setText(antes);
    }

    // Unknown codes are emptied with their names; a code that is no number is
    // company "0000", which every database has.
    digitar(f.edtCodEmp, "X");
    EXPECT_EQ(f.edtCodEmp->text(), "0000");
    EXPECT_EQ(f.findChild<QLabel*>("lblCodEmp")->text(), "EMPRESA PADRAO");
    const std::pair<QLineEdit*, const char*> desconhecidos[] = {
        {f.edtCodEmp, "77"}, {f.edtCodDivisao, "9"}, {f.edtCodProduto, "ZZ"}};
    for (const auto& [campo, texto] : desconhecidos) {
        // The boxes are cleared for each code so that a count of 1 proves this very lookup spoke,
        // and spoke once.
        boxes_->clear();
        digitar(campo, QString::fromLatin1(texto));
        ASSERT_EQ(boxes_->count(), 1) << texto;
        EXPECT_EQ(boxes_->last().text, "Código não encontrado!");
        EXPECT_TRUE(campo->text().isEmpty());
    }

    // A group only another company has lists nothing.
    exec("insert into GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) values (1, '0002', 7, "
         "'OUTRA')");
    // Every product now points to the group, so an empty list can't be put down to products
    // without one. The lookup still finds code 7 and shows its name; it is the search in company
    // 0001 that yields nothing.
    exec("update PRODUTOS set GR_REGISTRO = 1");
    // The unknown codes above emptied company and division, so both are entered again before the
    // search.
    digitar(f.edtCodEmp, "0001");
    digitar(f.edtCodDivisao, "1");
    digitar(f.MaGr_Registro_ini, "7");
    EXPECT_EQ(f.findChild<QLabel*>("lblGr_Registro_ini")->text(), "OUTRA");
    ASSERT_TRUE(f.btnConsultarClick());
    EXPECT_EQ(f.lblRegistros->text(), "0 registro(s)");

    f.btnLimparClick();
    EXPECT_TRUE(f.edtCodEmp->text().isEmpty());
    // Clearing closes the dataset instead of leaving an open one with no rows, so code that runs
    // after it must check isOpen before reading a record.
    EXPECT_FALSE(f.cdsProduto->isOpen());
    EXPECT_EQ(f.lblRegistros->text(), "0 registro(s)");
}

TEST_F(StockQueryFormsTest, TheBalanceQueryKeepsItsHeaderPerCompanyAndExportsUnderIt)
{
    mover(1, "E", QDate(2024, 3, 1), "10", "5.00");
    {
        // The block closes and destroys this window before the ini file is read and the next
        // window is built, so what they find was stored by it.
        TfrmEstoqueConsultaSaldo f;
        f.show();
        digitar(f.edtCodEmp, "0001");
        digitar(f.edtCodDivisao, "2");
        digitar(f.edtCodProduto, "10");
        f.MaData->setText("01/03/2024");
        f.chkSaldo->setChecked(true);
        ASSERT_TRUE(f.btnConsultarClick());
        // With chkSaldo ticked a product without balance in the division is left out, hence 0 rows
        // here against the 1 row of division 1, where the entry was posted.
        ASSERT_EQ(f.cdsProduto->recordCount(), 0);  // nothing in division 2
        digitar(f.edtCodDivisao, "1");
        ASSERT_TRUE(f.btnConsultarClick());
        ASSERT_EQ(f.cdsProduto->recordCount(), 1);
        boxes_->clear();
        const QString arquivo = home() + "/saldo.xls";
        ASSERT_TRUE(f.N1Click(arquivo));
        EXPECT_EQ(boxes_->last().text, "Operação Concluída!!!");
        EXPECT_EQ(boxes_->last().caption, "KvMarlo");
        // The file is read under the name ArquivoPlanilha returns for the requested one, which
        // need not be the .xls name passed to N1Click.
        const QString cells = planilha(ArquivoPlanilha(arquivo));
        // The header lines of the sheet join code and name, such as "0001" and "MATRIZ" into
        // "Empresa: 0001-MATRIZ". The texts are UTF-8 literals, so fromUtf8 is needed for
        // "Divisão".
        for (const char* esperado : {"Empresa: 0001-MATRIZ", "Divisão: 1 - LOJA", "Data Base: 01/03/2024",
                                     "Custo Medio", "PARAFUSO"})
            EXPECT_TRUE(cells.contains(QString::fromUtf8(esperado))) << esperado;
        f.close();
    }
    EXPECT_EQ(LerIni("TfrmEstoqueConsultaSaldo", "edtCodDivisao0001", "", "KVMARLO.INI"), "1");
    EXPECT_EQ(LerIni("TfrmEstoqueConsultaSaldo", "chkSaldo0001", "", "KVMARLO.INI"), "S");
    // This window is never shown: the stored header, the product's name included, is already there
    // after construction.
    TfrmEstoqueConsultaSaldo again;
    EXPECT_EQ(again.edtCodProduto->text(), "10");
    EXPECT_EQ(again.findChild<QLabel*>("lblCodProduto")->text(), "PARAFUSO");
    EXPECT_EQ(again.MaData->text(), "01/03/2024");
    EXPECT_TRUE(again.chkSaldo->isChecked());
    // Another current company reads keys of its own: nothing stored.
    configuracaoGlobal().codigo = QStringLiteral("0002");
    TfrmEstoqueConsultaSaldo outra;
    EXPECT_TRUE(outra.edtCodEmp->text().isEmpty());
    EXPECT_FALSE(outra.chkSaldo->isChecked());
}

TEST_F(StockQueryFormsTest, TheHistoryListsWholeDaysByIdWithRunningBalancesAndTheirDocuments)
{
    // Dated the day before the period, this entry must not be listed but must count in the opening
    // balance: the first row shows 100 + 10 = 110.
    mover(1, "E", QDate(2024, 2, 29), "100", "1.00");
    mover(1, "E", QDate(2024, 3, 1), "10", "5.00");
    mover(2, "S", QDate(2024, 3, 1), "3", "0");
    // A count posts two movements, an adjustment of kind A and an inventory of kind I. That makes
    // five rows in March out of four postings.
    contar(QDate(2024, 3, 20), "50", "2.00");
    // Filled in by hand because this movement needs a time of day and a known document number. At
    // 23:30 on the period's last day it is listed only if the final date covers the whole day, and
    // number 77 is looked for in the document dataset further down.
    stock::Movimento tarde;
    tarde.CECODEMP = "0001";
    tarde.DV_REGISTRO = 1;
    tarde.PR_REGISTRO = 10;
    tarde.EMT_REGISTRO = 2;
    tarde.EMT_TIPO = "S";
    tarde.NF_TIPO = "A";
    tarde.NF_NUMERO = 77;
    tarde.EM_DATA = QDateTime(QDate(2024, 3, 31), QTime(23, 30));
    tarde.EM_QTDE = dec("2");
    estoque.IncluirMovimento(tarde);

    TfrmConsInventario f;
    f.show();
    // Nothing stored: the current company and division 1, "Todos".
    EXPECT_EQ(f.edtCodEmp->text(), "0001");
    EXPECT_EQ(f.edtCodDivisao->text(), "1");
    EXPECT_EQ(f.rgExibir->checkedId(), 7);
    digitar(f.edtCodProduto, "10");
    f.MaDataI->setText("01/03/2024");
    f.MaDataF->setText("31/03/2024");
    ASSERT_TRUE(f.btnConsultarClick());
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    const ui::TKvDBGrid* g = f.dbGridMovimento;
    ASSERT_EQ(f.cdsMovimento->recordCount(), 5);
    // The running balance goes 100 + 10 = 110, then 110 - 3 = 107; the count sets it to 50 on both
    // of its rows, and the late exit leaves 50 - 2 = 48.
    const char* saldos[] = {"110,000", "107,000", "50,000", "50,000", "48,000"};
    const char* tipos[] = {"E", "S", "A", "I", "S"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(celula(g, i, "SALDO"), saldos[i]) << i;
        EXPECT_EQ(celula(g, i, "EMT_TIPO"), tipos[i]) << i;
    }
    EXPECT_EQ(celula(g, 0, "DATA_MOV"), "01/03/2024");
    // The balance times the average cost after the count: 48 x 2.00 = 96, shown with four
    // decimals.
    EXPECT_EQ(celula(g, 4, "CUSTOMEDIOTOTAL"), "96,0000");
    EXPECT_EQ(g->titleAt(6), "Saldo");

    // The first movement's document is loaded; moving to another loads its own.
    ASSERT_EQ(f.cdsVW_Movimento_Estoque->recordCount(), 1);
    EXPECT_EQ(f.cdsVW_Movimento_Estoque->field("TIPO_MOV").asString(), "E");
    // Selecting a row reloads the document dataset, so it holds the document of the selected
    // movement and not those of the whole list.
    f.dbGridMovimento->selectRow(4);
    ASSERT_EQ(f.cdsVW_Movimento_Estoque->recordCount(), 1);
    EXPECT_EQ(f.cdsVW_Movimento_Estoque->field("TIPO_MOV").asString(), "S");
    EXPECT_EQ(f.cdsVW_Movimento_Estoque->field("DOCUMENTO").asInteger(), 77);

    // "Inventário" lists kind I only.
    f.rgExibir->button(3)->click();
    ASSERT_TRUE(f.btnConsultarClick());
    ASSERT_EQ(f.cdsMovimento->recordCount(), 1);
    EXPECT_EQ(celula(g, 0, "EMT_TIPO"), "I");

    // An empty period: the message and no list.
    f.rgExibir->button(7)->click();
    f.MaDataI->setText("01/04/2024");
    f.MaDataF->setText("30/04/2024");
    // A search that finds nothing still returns true, unlike one refused for its header. No box
    // had appeared before this point, so the count of 1 belongs to this search.
    ASSERT_TRUE(f.btnConsultarClick());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Não foram encontrados movimentos referentes a esta pesquisa.");
    EXPECT_FALSE(f.cdsMovimento->isOpen());
    // The button must be usable again after the early end of an empty search.
    EXPECT_TRUE(f.btnConsultar->isEnabled());
}

TEST_F(StockQueryFormsTest, TheHistoryChecksItsHeaderKeepsItPerCompanyAndExports)
{
    mover(1, "E", QDate(2024, 3, 1), "10", "5.00");
    mover(2, "S", QDate(2024, 3, 2), "4", "0");
    {
        TfrmConsInventario f;
        f.show();
        // With the product blank from the start, the first two cases also prove the order of the
        // checks: company and division are reported before the product.
        f.edtCodProduto->clear();
        const std::pair<QLineEdit*, const char*> casos[] = {
            {f.edtCodEmp, "Favor selecionar empresa!"},     {f.edtCodDivisao, "Favor selecionar divisão!"},
            {f.edtCodProduto, "Favor selecionar produto!"}, {f.MaDataI, "Data Inicial em branco!"},
            {f.MaDataF, "Data Final em branco!"},
        };
        for (const auto& [campo, mensagem] : casos) {
            const QString antes = campo->text();
            campo->clear();
            if (campo == f.edtCodProduto)
                f.edtCodProduto->clear();
            boxes_->clear();
            EXPECT_FALSE(f.btnConsultarClick());
            ASSERT_EQ(boxes_->count(), 1) << mensagem;
            EXPECT_EQ(boxes_->last().text, QString::fromUtf8(mensagem));
            // The product was blank before its case, so putting back its old text would make the
            // date cases stop at "Favor selecionar produto!". Product and dates therefore get real
            // values, and company and division their earlier text.
            campo->setText(campo == f.edtCodProduto ? QStringLiteral("10")
                           : campo == f.MaDataI     ? QStringLiteral("01/03/2024")
                           : campo == f.MaDataF     ? QStringLiteral("31/03/2024")
                                                    : antes);
        }
        // Entering empty dates proposes the month's first day and today.
        f.MaDataI->clear();
        f.MaDataIEnter();
        const QDate hoje = QDate::currentDate();
        EXPECT_EQ(f.MaDataI->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
        f.MaDataI->setText("01/03/2024");
        // setText in the loop put the code in without a lookup; digitar runs it, so the sheet can
        // carry the line "Produto: 10 - PARAFUSO".
        digitar(f.edtCodProduto, "10");
        // Item 1 lists one of the two movements posted. Being different from the initial item 7,
        // it also shows below that the choice was stored and read back.
        f.rgExibir->button(1)->click();
        boxes_->clear();
        ASSERT_TRUE(f.btnConsultarClick());
        ASSERT_EQ(f.cdsMovimento->recordCount(), 1);
        const QString arquivo = home() + "/historico.xls";
        ASSERT_TRUE(f.N1Click(arquivo));
        const QString cells = planilha(ArquivoPlanilha(arquivo));
        for (const char* esperado : {"Empresa: 0001-MATRIZ", "Divisão: 1 - LOJA", "Produto: 10 - PARAFUSO",
                                     "Periodo: 01/03/2024 a 31/03/2024", "Custo Médio Total"})
            EXPECT_TRUE(cells.contains(QString::fromUtf8(esperado))) << esperado;
        takeShot(f, "estoque_historico_produto");
        f.close();
    }
    EXPECT_EQ(LerIni("TfrmConsInventario", "rgExibir0001", "", "KVMARLO.INI"), "1");
    TfrmConsInventario again;
    EXPECT_EQ(again.rgExibir->checkedId(), 1);
    EXPECT_EQ(again.MaDataF->text(), "31/03/2024");
    EXPECT_EQ(again.edtCodProduto->text(), "10");
    // A stored item that is not a number is the first one.
    GravarIni("TfrmConsInventario", "rgExibir0001", "x", "KVMARLO.INI");
    TfrmConsInventario terceira;
    EXPECT_EQ(terceira.rgExibir->checkedId(), 0);
}

TEST_F(StockQueryFormsTest, TheScreensAreRegisteredByClassName)
{
    // The other tests construct their windows directly and don't need the registry. Here the stock
    // forms are installed first, then looked up by the names under which they can be opened.
    stock::installStockForms();
    for (const char* classe : {"TfrmEstoqueConsultaSaldo", "TfrmConsInventario", "TfrmMovimentacaoAvulsa"})
        EXPECT_TRUE(ui::RegisterForms::contains(QString::fromLatin1(classe))) << classe;
}

}  // namespace
}  // namespace kv::test
