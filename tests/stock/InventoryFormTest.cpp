// The list inventory and the individual inventory screens, driven offscreen
// over movements the model's own procedures posted.

#include "StockFixture.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/IniRoutines.h"
#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "stock/forms/TfrmEstoqueInventario.h"
#include "stock/forms/TfrmInventIndividual.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"
#include "ui/forms/TKvDBGrid.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>

namespace kv::test {
namespace {

using stock::TfrmEstoqueInventario;
using stock::TfrmInventIndividual;

// Drives the two inventory screens as a user would, typing into fields and grid cells, clicking
// their handlers and then reading both the widgets and the stock table. Every test starts from the
// same two entries, so an inventory dated 15/03 finds 10 units at 5,00 on 14/03. Messages go to
// the fixture's box recorder, where an answer has to be queued before the click that asks for it.
// The helpers split the work: digitar and celula put text in, mostrado reads the grid back, and
// contagens reads what reached the database.
class InventoryFormTest : public StockTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts and postings below need its database.
        StockTest::SetUp();
        openSecondConnection();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 1, 'LOJA')");
        mover(1, "E", QDate(2024, 3, 14), "10", "5.00");
        mover(1, "E", QDate(2024, 3, 15), "90", "5.00");  // on the inventory date: not read
        // An empty opener replaces the default for the length of a test, so the export writes its
        // file without handing it to a program. TearDown has to put the default back, or the empty
        // one would carry over into later tests.
        setSpreadsheetOpener({});
    }
    void TearDown() override
    {
        restoreDefaultSpreadsheetOpener();
        StockTest::TearDown();
    }
    // Sends editingFinished by hand after the typing, because the forms do their lookups, refusals
    // and derived values when a field is left. Text set without that signal would leave those
    // steps unrun.
    static void digitar(QLineEdit* e, const QString& texto)
    {
        typeInto(e, texto);
        emit e->editingFinished();
    }
    void cabecalho(TfrmEstoqueInventario& f)
    {
        digitar(f.MaDataI, "15032024");
        digitar(f.edtCodEmp, "0001");
        digitar(f.edtCodDivisao, "1");
        digitar(f.edtCodInvent, "3");
    }
    // Types into the grid cell as its editor hands the text over.
    static bool celula(TfrmEstoqueInventario& f, int linha, const char* campo, const char* texto)
    {
        // indexOfField gives a position as displayed, while the model wants its own column number,
        // so the header translates one into the other. Without that step a grid with moved columns
        // would be written in the wrong cell. The result is that of setData: false means the model
        // refused the text.
        const ui::TKvDBGrid* g = f.dbGridMovimento;
        const int coluna = g->horizontalHeader()->logicalIndex(g->indexOfField(QString::fromLatin1(campo)));
        return f.dbGridMovimento->model()->setData(f.dbGridMovimento->model()->index(linha, coluna),
                                                   QString::fromUtf8(texto), Qt::EditRole);
    }
    // Reads the display text, which has a decimal comma: "10,000" is ten with three decimals, not
    // ten thousand.
    static QString mostrado(TfrmEstoqueInventario& f, int linha, const char* campo)
    {
        const ui::TKvDBGrid* g = f.dbGridMovimento;
        const int coluna = g->horizontalHeader()->logicalIndex(g->indexOfField(QString::fromLatin1(campo)));
        return g->model()->index(linha, coluna).data().toString();
    }
    // "product qty cost number item observation" of each count posted.
    QStringList contagens()
    {
        QSqlQuery q(db());
        // The casts keep the stored scale, so eight comes back as "8.0000". Ordering by EM_ID
        // gives the rows in the order they were posted. The day is added as a seventh part after
        // the observation, which may itself contain spaces, so only the first five parts can be
        // picked out by splitting on spaces.
        q.exec("select PR_REGISTRO, CAST(EM_QTDE AS VARCHAR(30)), CAST(EM_CUSTO AS VARCHAR(30)), NF_NUMERO, "
               "IT_NUMERO, EM_OBSERVACAO, EM_DATA from ESTOQUE_MOVIMENTO_DETALHE where EMT_TIPO = 'I' order "
               "by EM_ID");
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                            q.value(6).toDate().toString("dd/MM"));
        return out;
    }
};

TEST_F(InventoryFormTest, TheListReadsTheDayBeforeAndPostsTheTypedCountsUnderOneNumber)
{
    TfrmEstoqueInventario f;
    f.show();
    cabecalho(f);
    EXPECT_EQ(f.MaDataM->text(), "14/03/2024");
    EXPECT_EQ(f.findChild<QLabel*>("lblCodInvent")->text(), "INVENTARIO");
    // Posting stays closed until a list has been read.
    EXPECT_FALSE(f.btnInventariar->isEnabled());
    ASSERT_TRUE(f.btnConsultarClick());
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    // Product 11 has no movement and is listed all the same, with zeros, which makes two rows.
    EXPECT_EQ(f.lblRegistros->text(), "2 registro(s)");
    EXPECT_TRUE(f.btnInventariar->isEnabled());
    EXPECT_EQ(mostrado(f, 0, "QTDE"), "10,000");  // the 90 of 15/03 is not read
    EXPECT_EQ(mostrado(f, 0, "SALDO_NOVO"), "10,000");
    EXPECT_EQ(mostrado(f, 0, "CUSTO_NOVO"), "5,0000");

    // The editor starts from the whole value as it is typed: put back as it
    // is, it changes nothing.
    {
        // Takes the text the editor would open with and hands it back unchanged. If the edit text
        // were rounded or formatted differently, merely passing through the cell would alter the
        // cost and count as a change.
        const ui::TKvDBGrid* g = f.dbGridMovimento;
        const int coluna = g->horizontalHeader()->logicalIndex(g->indexOfField("CUSTO_NOVO"));
        const QString inicial = g->model()->index(0, coluna).data(Qt::EditRole).toString();
        EXPECT_EQ(inicial, "5,0000");
        EXPECT_TRUE(celula(f, 0, "CUSTO_NOVO", inicial.toUtf8().constData()));
        EXPECT_EQ(mostrado(f, 0, "CUSTO_NOVO"), "5,0000");
    }
    EXPECT_TRUE(celula(f, 0, "SALDO_NOVO", "8"));

    // The balance of this row stays at 0, so the posting below must carry "11 0.0000 2.5000".
    EXPECT_TRUE(celula(f, 1, "CUSTO_NOVO", "2,50"));  // only the cost of 11
    // A refused text shows the box and makes setData return false; the cell keeps its former
    // value.
    EXPECT_FALSE(celula(f, 1, "SALDO_NOVO", "abc"));
    EXPECT_EQ(boxes_->last().text, "Valor Inválido.");
    EXPECT_FALSE(celula(f, 0, "QTDE", "3"));  // not a count column
    EXPECT_EQ(mostrado(f, 0, "SALDO_NOVO"), "8,000");
    takeShot(f, "estoque_inventario");

    // Enter walks the counts: "Novo Saldo", "Novo Custo", the next product's "Novo Saldo".
    {
        ui::TKvDBGrid* g = f.dbGridMovimento;
        // Names the current cell as "field@row". This is the reverse of the lookup in celula: the
        // model column is turned back into a displayed position before the field name is asked
        // for.
        const auto em = [&] {
            return g->fieldNameAt(g->horizontalHeader()->visualIndex(g->currentIndex().column())) + "@" +
                   QString::number(g->currentIndex().row());
        };
        g->setCurrentIndex(g->model()->index(0, 0));
        QStringList passos;
        for (int i = 0; i < 3; ++i) {
            pressKey(g, Qt::Key_Return);
            passos << em();
        }
        EXPECT_EQ(passos.join(' '), "SALDO_NOVO@0 CUSTO_NOVO@0 SALDO_NOVO@1");
    }

    boxes_->clear();
    // The answer is for the confirmation question. Together with the closing message that makes
    // the two boxes expected below.
    boxes_->reply(MessageButton::Yes);
    ASSERT_TRUE(f.btnInventariarClick());
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().text, "Inventário finalizado. Foram realizados 2 alterações.");
    const QStringList c = contagens();
    ASSERT_EQ(c.size(), 2);
    // The document number is read from the first row and then demanded of the second, which proves
    // that both share it without fixing its value.
    const QString numero = c[0].section(' ', 3, 3);
    // The typed inventory date is 15/03 but the rows are dated 14/03, the day the list was read
    // at. Items are numbered 1 and 2 under the shared number.
    EXPECT_EQ(c[0], "10 8.0000 5.0000 " + numero + " 1 Inventário. 14/03");
    EXPECT_EQ(c[1], "11 0.0000 2.5000 " + numero + " 2 Inventário. 14/03");
    // Read again: the counts are the current figures; no second post.
    EXPECT_EQ(mostrado(f, 0, "QTDE"), "8,000");
    // Reading the list by hand enables this button, but the reading that follows a posting leaves
    // it disabled.
    EXPECT_FALSE(f.btnInventariar->isEnabled());
}

TEST_F(InventoryFormTest, TheListRefusesBeforePostingAnything)
{
    TfrmEstoqueInventario f;
    f.show();
    // Only inventory types are taken.
    for (const char* tipo : {"2", "99"}) {
        boxes_->clear();
        digitar(f.edtCodInvent, tipo);
        ASSERT_EQ(boxes_->count(), 1) << tipo;
        EXPECT_EQ(boxes_->last().text, "Tipo de movimentação inválida!");
        EXPECT_TRUE(f.edtCodInvent->text().isEmpty());
    }
    boxes_->clear();
    // The order of the entries is the order in which the form checks them. Each pass expects the
    // message for one missing field and then fills that field, so that the next click gets as far
    // as the next check. Swapping entries would break the loop.
    const std::pair<QLineEdit*, const char*> faltas[] = {{f.MaDataI, "Favor informar a data!"},
                                                         {f.edtCodEmp, "Favor selecionar empresa!"},
                                                         {f.edtCodDivisao, "Favor selecionar divisão!"}};
    // The date is emptied so that it is the first thing found missing.
    digitar(f.MaDataI, "");
    for (const auto& [campo, mensagem] : faltas) {
        boxes_->clear();
        EXPECT_FALSE(f.btnConsultarClick());
        ASSERT_EQ(boxes_->count(), 1) << mensagem;
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(mensagem));
        if (campo == f.MaDataI)
            digitar(f.MaDataI, "15032024");
        else
            digitar(campo, campo == f.edtCodEmp ? "0001" : "1");
    }
    boxes_->clear();
    ASSERT_TRUE(f.btnConsultarClick());
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();

    // No type, then a count of 20/03 the inventory of 14/03 cannot precede.
    EXPECT_FALSE(f.btnInventariarClick());
    EXPECT_EQ(boxes_->last().text, "Favor selecionar tipo de inventário.");
    digitar(f.edtCodInvent, "3");
    // Posts a later count straight through the fixture, behind the open form. The form must find
    // it when posting, not when the list was read.
    contar(QDate(2024, 3, 20), "50", "2.00");
    celula(f, 0, "SALDO_NOVO", "1");
    boxes_->clear();
    EXPECT_FALSE(f.btnInventariarClick());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Existe Inventário Posterior! Data Inválida !");
    EXPECT_EQ(contagens().size(), 1);  // the count of 20/03 alone
    // A refusal leaves the list open for another try.
    EXPECT_TRUE(f.btnInventariar->isEnabled());

    // Without an adjustment type in the configuration.
    exec("update CODIGOS set CO_AJUSTE = null");
    // Removes the count of 20/03 and its adjustments, so the later date is no longer a ground for
    // refusal and the expected number of counts is zero.
    exec("delete from ESTOQUE_MOVIMENTO_DETALHE where EMT_TIPO in ('I', 'A')");
    boxes_->clear();
    EXPECT_FALSE(f.btnInventariarClick());
    EXPECT_EQ(boxes_->last().text, "Código de Ajuste inválido - Configuração Geral");
    EXPECT_EQ(contagens().size(), 0);
}

TEST_F(InventoryFormTest, TheListWithNothingChangedStillEndsAndKeepsItsHeaderAndExports)
{
    {
        // The first form lives in its own block so that it is closed and destroyed before the ini
        // file is read and a second form is built from it.
        TfrmEstoqueInventario f;
        f.show();
        cabecalho(f);
        ASSERT_TRUE(f.btnConsultarClick());
        const QString arquivo = home() + "/inventario.xls";
        ASSERT_TRUE(f.N1Click(arquivo));
        QProcess unzip;
        // The exported workbook is a zip archive. Both the shared strings and the sheet are
        // printed, so a text is found whichever of the two holds it.
        unzip.start("unzip",
                    {"-p", ArquivoPlanilha(arquivo), "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"});
        unzip.waitForFinished(30000);
        const QString cells = QString::fromUtf8(unzip.readAllStandardOutput());
        for (const char* esperado :
             {"Inventário", "Empresa: 0001-MATRIZ", "Divisão: 1 - LOJA", "Data...: 15/03/2024", "Novo Custo"})
            EXPECT_TRUE(cells.contains(QString::fromUtf8(esperado))) << esperado;
        boxes_->clear();
        boxes_->reply(MessageButton::Yes);
        ASSERT_TRUE(f.btnInventariarClick());
        EXPECT_EQ(boxes_->last().text, "Inventário finalizado. Foram realizados 0 alterações.");
        EXPECT_EQ(contagens().size(), 0);
        // Picks the second order so that the stored "1" can be told apart from the first button's
        // 0.
        f.rgOrdem->button(1)->click();
        f.close();
    }
    // The ini keys end in the code 0001, so the header is remembered under that code.
    EXPECT_EQ(LerIni("TfrmEstoqueInventario", "edtCodInvent0001", "", "KVMARLO.INI"), "3");
    EXPECT_EQ(LerIni("TfrmEstoqueInventario", "rgOrdem0001", "", "KVMARLO.INI"), "1");
    // The remembered header is there straight after construction, without show(). The type's
    // description is filled in too, so the code 3 is looked up again and not just copied into its
    // field.
    TfrmEstoqueInventario again;
    EXPECT_EQ(again.edtCodDivisao->text(), "1");
    EXPECT_EQ(again.rgOrdem->checkedId(), 1);
    EXPECT_EQ(again.findChild<QLabel*>("lblCodInvent")->text(), "INVENTARIO");
}

TEST_F(InventoryFormTest, TheIndividualCountShowsTheAdjustmentAndPostsAlone)
{
    TfrmInventIndividual f;
    f.show();
    digitar(f.edtCodEmp, "0001");
    digitar(f.edtCodDivisao, "1");
    digitar(f.MaDataI, "15032024");
    EXPECT_EQ(f.MaDataM->text(), "14/03/2024");
    // A value before a product: refused.
    f.edtNovoSaldo->setText("3");
    // With no product there is no current balance to compare with, so the value is dropped and
    // saving stays disabled.
    emit f.edtNovoSaldo->editingFinished();
    EXPECT_EQ(boxes_->last().text, "Favor selecionar produto!");
    EXPECT_TRUE(f.edtNovoSaldo->text().isEmpty());
    EXPECT_FALSE(f.BtnGravar->isEnabled());

    // Leaving the product field loads its balance and average cost as of 14/03. Cost is shown here
    // with two decimals, where the list uses four.
    digitar(f.edtCodProduto, "10");
    EXPECT_EQ(f.edtSaldoAtual->text(), "10,000");
    EXPECT_EQ(f.edtCustoAtual->text(), "5,00");
    digitar(f.edtNovoSaldo, "10");
    EXPECT_TRUE(f.edtAjuste->text().isEmpty());  // no difference, no adjustment shown
    digitar(f.edtNovoSaldo, "12");
    // The adjustment is the new balance less the current one: 12 - 10 = 2,000.
    EXPECT_EQ(f.edtAjuste->text(), "2,000");
    digitar(f.edtNovoCusto, "x");
    EXPECT_EQ(boxes_->last().text, "Valor Inválido.");
    EXPECT_FALSE(f.BtnGravar->isEnabled());
    digitar(f.edtNovoCusto, "6,00");
    // New balance times new cost: 12 x 6,00 = 72,00. Saving opens once both values are valid.
    EXPECT_EQ(f.edtCustoTotal->text(), "72,00");
    EXPECT_TRUE(f.BtnGravar->isEnabled());
    takeShot(f, "estoque_inventario_individual");

    // Without the type nothing is posted and the values stay.
    boxes_->clear();
    EXPECT_FALSE(f.BtnGravarClick());
    // Two messages appear, first the reason and then the general failure, so the test looks at
    // both ends of the list.
    EXPECT_EQ(boxes_->shown().first().text, "Favor selecionar tipo de inventário.");
    EXPECT_EQ(boxes_->last().text, "Não foi possível Gravar este registro no momento.");
    EXPECT_EQ(f.edtNovoSaldo->text(), "12");
    EXPECT_EQ(contagens().size(), 0);

    digitar(f.edtCodInvent, "3");
    boxes_->clear();
    ASSERT_TRUE(f.BtnGravarClick());
    EXPECT_EQ(boxes_->last().text, "Registro incluído.");
    const QStringList c = contagens();
    ASSERT_EQ(c.size(), 1);
    // Only the start and end of the row are compared, which leaves out the document number in
    // between.
    EXPECT_TRUE(c[0].startsWith("10 12.0000 6.0000 ")) << c[0].toStdString();
    EXPECT_TRUE(c[0].endsWith(" 1 Inventário individual. 14/03")) << c[0].toStdString();
    // The count's values are cleared after a successful save while the company stays, ready for
    // the next product.
    EXPECT_TRUE(f.edtNovoSaldo->text().isEmpty());
    EXPECT_EQ(f.edtCodEmp->text(), "0001");  // the header stays
    EXPECT_EQ(saldo(QDate(2024, 3, 14)), "12.0000");
}

}  // namespace
}  // namespace kv::test
