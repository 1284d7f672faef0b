// The incoming invoice's item editor offscreen, opened from the invoice form:
// the product found from its code, the amounts worked out as fields are
// left, the type's inputs, and the row posted or given up.

#include "NotaEntradaFixture.h"

#include "db/DataSet.h"
#include "incoming/forms/TfrmItensNotaEntrada.h"
#include "incoming/forms/TfrmNotaEntradaCompra.h"
#include "support/FormDriving.h"
#include "support/FormPictures.h"
#include "support/QStringPrinting.h"
#include "support/ScriptedAnswerer.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace kv::test {
namespace {

using incoming::TfrmItensNotaEntrada;
using incoming::TfrmNotaEntradaCompra;

// Drives the editor through the real invoice form. A test fills the header with novaNota, sets
// aoAbrirEditor and clicks the button that adds or changes an item; the callback then acts as the
// user inside the editor and has to end by saving or cancelling. What reached the item data set is
// checked after the click returns.
class IncomingItemEditorFormTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        users::configModulos().Usuario = users::kSuperUsuario;
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_1PEDPORNOTA"), QStringLiteral("N"));
        // Names the product column that typed codes are matched against, so the tests type
        // PR_CODIGO values.
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("PR_CODIGO");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO, RTI_TIPO) values (1, '000', "
             "'TRIBUTADO', '1')");
        // The second IPI situation is one that carries no IPI; the editor turns the rate and value
        // off for it.
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO, RTI_TIPO) values (3, '003', "
             "'OUTRAS', '3')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO) values (1, '000', "
             "'TRIBUTADA', '1')");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 1, 'MATRIZ')");
        // Product 1 has to exist already from the base fixture, as this only updates it. Pointing
        // it at ICMS situation 1 ties it to code 000.
        exec("update PRODUTOS set ICM_REGISTRO = 1, CECODEMP = '0001' where PR_REGISTRO = 1");
        // The only service among the rows added here, found by its code once the editor is
        // switched to services.
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO, PR_UNDVENDA) "
             "values (2, '0001', '000002', 'MONTAGEM', 'S', 'HR')");
        exec("update EMPRESAS set EM_PRODUTOCOD = '0001'");
        respostas = std::make_unique<ScriptedAnswerer>();
    }
    void TearDown() override
    {
        // Released before the base TearDown, the reverse of the order in SetUp.
        respostas.reset();
        NotaEntradaTest::TearDown();
    }
    // Setting the text from code does not count as editing in Qt, so the field is then left
    // explicitly to run the look-ups and sums that depend on it. Amounts are in the order the
    // caller types them: a rate entered before the subtotal exists would work on nothing.
    static void digitar(TfrmItensNotaEntrada& e, const char* campo, const QString& texto)
    {
        QLineEdit* c = e.campo(campo);
        c->setText(texto);
        leaveEdit(c);
    }
    // A new invoice on the operation that does not integrate.
    void novaNota(TfrmNotaEntradaCompra& f)
    {
        f.TBtnIncluir->click();
        // Each header field is left before the next one is filled, as a user would do, so that
        // whatever leaving it triggers has happened before the item editor opens.
        for (auto [e, t] : {std::pair{f.dbeNro, "45"}, std::pair{f.dtEntrada, "10/03/2024"},
                            std::pair{f.dbeCodCompra, "2"}, std::pair{f.dbeCodFormaPagto, "1"},
                            std::pair{f.dbeCodFornecedor, "3"}}) {
            e->setText(QLatin1String(t));
            leaveEdit(e);
        }
    }
    std::unique_ptr<ScriptedAnswerer> respostas;
};

TEST_F(IncomingItemEditorFormTest, AProductItemTakesItsValuesAndTaxesAsFieldsAreLeft)
{
    TfrmNotaEntradaCompra f;
    novaNota(f);
    // The expectations inside the callback would be skipped silently if the editor never opened;
    // this flag turns that into a failure.
    bool aberto = false;
    f.aoAbrirEditor = [&](TfrmItensNotaEntrada& e) {
        aberto = true;
        EXPECT_TRUE(e.gbDevolucao->isHidden()) << "a purchase is no return";
        digitar(e, "IT_PRODUTO", "000001");
        EXPECT_EQ(e.campo("IT_DESCRICAO")->text(), "PARAFUSO");
        EXPECT_EQ(e.campo("IT_UNIDADE")->text(), "UN");
        digitar(e, "IT_QUANTIDADE", "3");
        digitar(e, "IT_VLRUNITARIO", "10");
        // Despite its name, the field takes a discount percentage here: 3 × 10 = 30, less 10 %, is
        // 27,00.
        digitar(e, "IT_VLRUNITDESCONTADO", "10");
        EXPECT_EQ(e.campo("IT_VLRSUBTOTAL")->text(), "27,00");
        // A short situation code is filled with zeros to three digits before the look-up, so "0"
        // finds "000".
        digitar(e, "RTI_CODIGO", "0");
        EXPECT_EQ(e.campo("RTI_CODIGO")->text(), "000");
        EXPECT_EQ(e.campo("RTI_DESCRICAO")->text(), "TRIBUTADO");
        digitar(e, "IT_ALQIPI", "10");
        EXPECT_EQ(e.campo("IT_VLRIPI")->text(), "2,70");
        // Puts the IPI into the ICMS base: 27,00 + 2,70 = 29,70.
        e.dbrIPI->click();
        EXPECT_EQ(e.campo("IT_VLRBASEICMS")->text(), "29,70");
        digitar(e, "RTC_CODIGO", "000");
        EXPECT_EQ(e.campo("RTC_DESCRICAO")->text(), "TRIBUTADA");
        EXPECT_EQ(e.campo("DV_DESCRICAO")->text(), "MATRIZ") << "the invoice's division";
        e.resize(900, 640);
        fotografar(e, "item-nota-entrada-produto");
        // Posts the row; the checks after the click read it from the data set.
        e.BtnGravar->click();
    };
    f.btnIncluirItens->click();
    ASSERT_TRUE(aberto);
    db::DataSet& it = dm().cdsItenNota;
    // Asserted rather than expected, because the field reads below need a current row.
    ASSERT_EQ(it.recordCount(), 1);
    it.first();
    EXPECT_EQ(it.field(QStringLiteral("IT_VLRSUBTOTAL")).asDecimal(), Decimal::fromString("27"));
    EXPECT_EQ(it.field(QStringLiteral("IT_VLRIPI")).asDecimal(), Decimal::fromString("2.7"));
    EXPECT_EQ(it.field(QStringLiteral("IT_VLRBASEICMS")).asDecimal(), Decimal::fromString("29.7"));
    // The total is 27 + 2.7. It equals the ICMS base only because the IPI was put into that base.
    EXPECT_EQ(it.field(QStringLiteral("IT_VLRTOTAL")).asDecimal(), Decimal::fromString("29.7"));
    EXPECT_EQ(it.field(QStringLiteral("IT_USO_CONSUMO")).asString(), "S");
    EXPECT_EQ(it.field(QStringLiteral("IT_ESTOQUE")).asString(), "S");
    EXPECT_EQ(it.field(QStringLiteral("RTC_REGISTRO")).asInteger(), 1);
    EXPECT_EQ(dm().cdsItensProduto.size(), 1u);

    // Edited again: an IPI situation without IPI opens at 0, disabled.
    it.edit();
    // The row is changed straight in the data set, so no field is left and the 2.7 of IPI stays
    // stored. The editor has to apply the new situation when it opens for the 0,00 to appear.
    it.setValue(QStringLiteral("RTI_CODIGO"), QStringLiteral("003"));
    it.post();
    f.aoAbrirEditor = [&](TfrmItensNotaEntrada& e) {
        EXPECT_FALSE(e.campo("IT_ALQIPI")->isEnabled());
        EXPECT_FALSE(e.campo("IT_VLRIPI")->isEnabled());
        EXPECT_EQ(e.campo("IT_VLRIPI")->text(), "0,00");
        e.BtnCancelar->click();
    };
    f.btnAlteraItem->click();
    // Cancelling a change to a stored row ends the edit and keeps the row, whereas cancelling a
    // new one removes it.
    EXPECT_EQ(f.dm().cdsItenNota.recordCount(), 1);
    EXPECT_FALSE(f.dm().cdsItenNota.isEditing());
}

TEST_F(IncomingItemEditorFormTest, AServiceKeepsTheGoodsTaxesOffAndAWrongCodeIsRefused)
{
    TfrmNotaEntradaCompra f;
    novaNota(f);
    f.aoAbrirEditor = [&](TfrmItensNotaEntrada& e) {
        e.rbServico->click();
        EXPECT_EQ(e.lblCodigo->text(), QString::fromUtf8("Serviço"));
        // The supplier-only search is the company's preference, kept at once.
        EXPECT_FALSE(e.cbPorFornecedor->isChecked());
        e.cbPorFornecedor->click();
        EXPECT_EQ(scalar("select CO_PRODFORN from CODIGOS where CECODEMP = '0001'").toString(), "S");
        EXPECT_FALSE(e.campo("IT_ALQIPI")->isEnabled());
        EXPECT_FALSE(e.campo("IT_ALQICMS")->isEnabled());
        EXPECT_TRUE(e.campo("IT_ALIQVLRISS")->isEnabled());
        digitar(e, "IT_PRODUTO", "999");
        // The answerer keeps the last message shown, so its text can be read straight after the
        // field is left. The refused code is also wiped, leaving the field ready for another.
        EXPECT_EQ(respostas->last().text, QString::fromUtf8("O Produto informado é inválido!!!"));
        EXPECT_TRUE(e.campo("IT_PRODUTO")->text().isEmpty());
        digitar(e, "IT_PRODUTO", "000002");
        EXPECT_EQ(e.campo("IT_DESCRICAO")->text(), "MONTAGEM");
        e.resize(900, 640);
        fotografar(e, "item-nota-entrada-servico");
        // Closing with the row in edit is refused; cancelling gives it up.
        EXPECT_FALSE(e.close());
        EXPECT_EQ(respostas->last().text, QString::fromUtf8("Para sair, salve ou cancele a operação"));
        // Needed to finish: the refused close left the editor open with its row still in edit.
        e.BtnCancelar->click();
    };
    f.btnIncluirItens->click();
    // The row was never saved, so giving it up leaves no item behind.
    EXPECT_EQ(dm().cdsItenNota.recordCount(), 0);
}

TEST_F(IncomingItemEditorFormTest, AReturnNatureShowsTheReturnGroup)
{
    // The group depends on a chain: the invoice's nature points to a movement type, and type 'D'
    // shows the group while 'E' hides it.
    exec("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO) values (60, 'DEVOLUCAO', 'D')");
    exec("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO) values (61, 'ENTRADA', 'E')");
    exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO, EMT_REGISTRO) values (6, '1202', "
         "'DEVOLUCAO', 60)");
    exec("update NATUREZAOPE set EMT_REGISTRO = 61 where NO_REGISTRO = 5");
    TfrmNotaEntradaCompra f;
    novaNota(f);
    // The same invoice goes from a return to a purchase, so the group has to disappear again and
    // not merely start hidden.
    for (const auto& [natureza, devolucao] : {std::pair{"1202", true}, std::pair{"1102", false}}) {
        SCOPED_TRACE(natureza);
        f.dbeCodNat->setText(QLatin1String(natureza));
        leaveEdit(f.dbeCodNat);
        // Starts as the wrong answer, so the check after the click fails if the editor did not
        // open.
        bool visivel = !devolucao;
        f.aoAbrirEditor = [&](TfrmItensNotaEntrada& e) {
            visivel = !e.gbDevolucao->isHidden();
            if (devolucao)
                fotografar(e, "item-nota-entrada-devolucao");
            e.BtnCancelar->click();
        };
        f.btnIncluirItens->click();
        EXPECT_EQ(visivel, devolucao);
    }
}

}  // namespace
}  // namespace kv::test
