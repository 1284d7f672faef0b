// The serial-number control: its lookups and checks on the real engine, and
// the form driven through its own buttons, offscreen.

#include "common/ConfiguracaoEmpresa.h"
#include "stock/ControleSerie.h"
#include "stock/forms/GrupoOpcoesCampo.h"
#include "stock/forms/TFcaControleSerie.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace kv::test {
namespace {

using stock::TFcaControleSerie;

class SerialControlTest : public DatabaseTest {
protected:
    // Product 42 is tracked by serial and 43 is not. Serial M-1, key 500, belongs to company 0001
    // and came in with invoice 70 of supplier 3; M-2 belongs to 0002. The tests count on these
    // keys.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The settings are shared state held by reference, so they are set before a lookup or form
        // runs. The company set here decides which serials count as duplicates.
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.CECODEMP = QStringLiteral("0001");
        DefinirCodigoProdutoCompras(c, QStringLiteral("0"));
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, PR_CONTROLESERIE) "
             "values (42, '0001', 'P', '000042', 'MOTOR', 'S')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, PR_CONTROLESERIE) "
             "values (43, '0001', 'P', '000043', 'PARAFUSO', 'N')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (3, '0001', '00003', "
             "'ACME LTDA')");
        exec("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_ESPECIE, CFCODIGO, "
             "NF_DTAENTRADA) values (70, '0001', 45, '1', 'NF', 3, '2024-03-10 09:00')");
        exec("insert into CONTROLESERIE (CS_REGISTRO, CECODEMP, PR_REGISTRO, CS_SERIE, NF_REGISTRO_ENTRADA, "
             "CS_STATUS) values (500, '0001', 42, 'M-1', 70, 'A')");
        // Same product but another company, so M-2 differs from M-1 in what the duplicate check
        // must ignore.
        exec("insert into CONTROLESERIE (CS_REGISTRO, CECODEMP, PR_REGISTRO, CS_SERIE, CS_STATUS) "
             "values (501, '0002', 42, 'M-2', 'A')");
    }
    // Rights are handed over before the form is shown, and the four of them are granted so that no
    // button under test is held back by a missing right.
    void abrir(TFcaControleSerie& f)
    {
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        f.setDireitos(r);
        f.show();
    }
    // A button of the form may be of either class, so the tool button is tried first and the push
    // button second. The name has to belong to one of the two.
    static void clicar(const QWidget& f, const char* nome)
    {
        if (auto* b = f.findChild<QToolButton*>(nome))
            b->click();
        else
            f.findChild<QPushButton*>(nome)->click();
    }
};

TEST_F(SerialControlTest, LookupsAndTheDuplicateCheck)
{
    // The typed code is padded with zeros to six digits, and the dots in a typed serial become
    // commas.
    EXPECT_EQ(stock::CodigoProdutoSerie(QStringLiteral("42")), "000042");
    EXPECT_EQ(stock::SerieDigitada(QStringLiteral("AB.12.3")), "AB,12,3");
    EXPECT_EQ(stock::BuscarProdutoSerie(QStringLiteral("42")).registro, 42);
    EXPECT_EQ(stock::BuscarProdutoSerie(QStringLiteral("42")).descricao, "MOTOR");
    // Untracked and unknown products alike take no serial.
    EXPECT_EQ(stock::BuscarProdutoSerie(QStringLiteral("43")).registro, -1);
    EXPECT_EQ(stock::BuscarProdutoSerie(QStringLiteral("99")).registro, -1);
    // A typed code reaches the statement only as a value.
    EXPECT_EQ(stock::BuscarProdutoSerie(QStringLiteral("1' or '1' = '1")).registro, -1);

    // The second argument is the key of the row being saved, which is left out of the search. With
    // 0, as for a new row, M-1 is found in row 500 and refused; with 500 the row does not clash
    // with itself.
    EXPECT_EQ(stock::RecusaSerieDuplicada(QStringLiteral("M-1"), 0), QString::fromUtf8("Série já cadastrada."));
    EXPECT_EQ(stock::RecusaSerieDuplicada(QStringLiteral("M-1"), 500), "");
    // Another company's serial does not count.
    EXPECT_EQ(stock::RecusaSerieDuplicada(QStringLiteral("M-2"), 0), "");
    // A second row already holding it refuses the first too.
    exec("insert into CONTROLESERIE (CS_REGISTRO, CECODEMP, PR_REGISTRO, CS_SERIE, CS_STATUS) "
         "values (502, '0001', 42, 'M-1', 'A')");
    // Row 500 is still left out, but row 502 now holds M-1 as well.
    EXPECT_FALSE(stock::RecusaSerieDuplicada(QStringLiteral("M-1"), 500).isEmpty());
}

TEST_F(SerialControlTest, NewSerialsAreTypedOneAfterAnotherAndWaitForAnOutgoingInvoice)
{
    TFcaControleSerie f;
    abrir(f);
    takeShot(f, "controle_serie_vazio");
    clicar(f, "TBtnIncluir");
    typeInto(f.edtProduto, QStringLiteral("42"));
    // The lookup runs on leaving the field, not while typing; this is what pads the code and fills
    // in the description.
    leaveEdit(f.edtProduto);
    ASSERT_EQ(boxes_->count(), 0);
    EXPECT_EQ(f.edtProduto->text(), "000042");
    EXPECT_EQ(f.lblProduto->text(), "MOTOR");
    typeInto(f.dbeSerie, QStringLiteral("SN.7"));
    EXPECT_EQ(f.dbeSerie->text(), "SN,7");
    EXPECT_TRUE(f.dbrStatus->botao(QStringLiteral("A"))->isChecked());
    takeShot(f, "controle_serie_incluindo");
    clicar(f, "BtnGravar");
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    // coalesce turns null into -1, which keeps apart a 0 in the outgoing invoice, the mark of a
    // waiting serial, and the entry invoice, which was never set.
    EXPECT_EQ(scalar("select CECODEMP || '|' || PR_REGISTRO || '|' || CS_STATUS || '|' || "
                     "coalesce(NF_REGISTRO_SAIDA, -1) || '|' || coalesce(NF_REGISTRO_ENTRADA, -1) "
                     "from CONTROLESERIE where CS_SERIE = 'SN,7'")
                  .toString(),
              "0001|42|A|0|-1");  // waiting for the next outgoing invoice of product 42
    // The next insert has started, empty.
    EXPECT_EQ(f.QuControleSerie->state(), db::DataSet::State::Insert);
    EXPECT_EQ(f.edtProduto->text(), "");

    // An untracked product is refused on leaving its code.
    typeInto(f.edtProduto, QStringLiteral("43"));
    leaveEdit(f.edtProduto);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, stock::MensagemProdutoSemSerie());
    // Saving without a product, and a serial the company has, are refused.
    f.edtProduto->clear();
    // NOVO is not taken, so the missing product is the reason for the refusal. After that the
    // product is put right and the serial is made a duplicate, so that each refusal is seen on its
    // own.
    typeInto(f.dbeSerie, QStringLiteral("NOVO"));
    clicar(f, "BtnGravar");
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Produto Inválido."));
    typeInto(f.edtProduto, QStringLiteral("42"));
    leaveEdit(f.edtProduto);
    typeInto(f.dbeSerie, QStringLiteral("M-1"));
    clicar(f, "BtnGravar");
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Série já cadastrada."));
    // A refused save keeps the insert open, with the user still in it.
    EXPECT_EQ(f.QuControleSerie->state(), db::DataSet::State::Insert);
    clicar(f, "BtnCancelar");
    // Rows 500 and 501 plus SN,7: the refused saves and the cancelled insert left nothing behind.
    EXPECT_EQ(scalar("select count(*) from CONTROLESERIE").toInt(), 3);
}

TEST_F(SerialControlTest, AFoundSerialShowsItsInvoiceAndIsSavedAgainUnderItsOwnSerial)
{
    TFcaControleSerie f;
    // Stands in for the search window and gives the key of the chosen row as text. It must be set
    // before the locate button is clicked.
    f.pesquisaSerie = [] { return QStringLiteral("500"); };
    abrir(f);
    clicar(f, "TBtnLocalizar");
    EXPECT_EQ(f.edtProduto->text(), "000042");
    EXPECT_EQ(f.lblProduto->text(), "MOTOR");
    // The number and supplier come from entry invoice 70. The serial has no outgoing invoice, so
    // the customer name stays blank.
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("dbeNUMENTRADA"))->text(), "45");
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("dbeFO_RAZAO"))->text(), "ACME LTDA");
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("dbeCL_RAZAO"))->text(), "");
    takeShot(f, "controle_serie_localizado");
    // The list page and the moves through the list stay hidden.
    auto* paginas = f.findChild<QTabWidget*>(QStringLiteral("PaCoPadrao"));
    ASSERT_TRUE(paginas);
    ASSERT_EQ(paginas->count(), 2);
    EXPECT_EQ(paginas->tabText(1), QString::fromUtf8("Visualização Modo Lista"));
    EXPECT_FALSE(paginas->isTabVisible(1));
    // Asks for visibility relative to the form, so the answer does not depend on whether the form
    // itself is on screen.
    EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("TBtnPrimeiro"))->isVisibleTo(&f));
    clicar(f, "TBtnEditar");
    // The product of a stored serial cannot be changed by an edit; the status can.
    EXPECT_FALSE(f.edtProduto->isEnabled());
    f.dbrStatus->botao(QStringLiteral("V"))->click();
    // The serial is saved unchanged, and no message may appear: the duplicate check leaves out row
    // 500 itself.
    clicar(f, "BtnGravar");
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    EXPECT_EQ(scalar("select CS_SERIE || CS_STATUS from CONTROLESERIE where CS_REGISTRO = 500").toString(), "M-1V");
    // After an edit the form shows no row.
    EXPECT_EQ(f.QuControleSerie->state(), db::DataSet::State::Browse);
    EXPECT_TRUE(f.QuControleSerie->isEmpty());
}

}  // namespace
}  // namespace kv::test
