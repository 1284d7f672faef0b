#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "invoicing/forms/TFFAcarta.h"
#include "invoicing/forms/TfrmCertificadoQualidade.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "support/SearchDriving.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kv::invoicing {
namespace {

// Client invoice 500 of company 0001 with product 000100, which an earlier
// certificate of another company already covered.
class QualityCertificateFormTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoEmpresa().CECODEMP = "0001";
        configuracaoEmpresa().caption = "KvMarlo";
        users::configModulos().Usuario = 7;
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) VALUES (1, '0001', '00012', 'ACME LTDA')");
        exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, CFCODIGO, NF_TIPO_CLI_FOR, NF_DTAEMISSAO) "
             "VALUES (40, '0001', 500, 1, 'C', '2026-04-03')");
        exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, CFCODIGO, NF_TIPO_CLI_FOR) VALUES (41, '0001', "
             "501, 1, 'F')");
        exec("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_PRODUTO, PR_REGISTRO, IT_DESCRICAO, IT_UNIDADE, "
             "IT_QUANTIDADE) VALUES (40, 1, '000100', 71, 'PARAFUSO', 'UN', 12.5)");
        exec("INSERT INTO CERTIFICADOS_QUALIDADE (CQ_REGISTRO, CECODEMP, ANO, NUMERO, PR_REGISTRO) VALUES (900, '0002', "
             "2020, 1, 71)");
        exec("INSERT INTO CERTIFICADOS_QUALIDADE_ITEM (CQ_REGISTRO, ITEM, DESCRICAO, SITUACAO_ITEM) VALUES (900, 1, "
             "'DUREZA', '58 HRC')");
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        static_cast<users::Rights&>(users::configModulos()) = users::Rights();
        TfrmCertificadoQualidade::setPreview({});
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
};

TEST_F(QualityCertificateFormTest, NewCertificateFromASalesInvoice)
{
    kv::test::ScriptedAnswerer answers;
    TfrmCertificadoQualidade f;
    f.incluir();
    EXPECT_EQ(f.edNumero->text(), "1");
    EXPECT_FALSE(f.btSair->isEnabled());
    f.edNota->setText("501");
    EXPECT_FALSE(f.validarNota());
    EXPECT_EQ(answers.last().text, "A nota informada não é uma nota de venda.");
    f.edNota->setText("500");
    EXPECT_TRUE(f.validarNota());
    EXPECT_EQ(f.lbCliente->text(), "ACME LTDA");
    f.edProduto->setText("000100");
    EXPECT_TRUE(f.validarProduto());
    // The earlier certificate's lines come into the form; its own stay.
    ASSERT_EQ(f.grade->rowCount(), 1);
    EXPECT_EQ(f.grade->item(0, 1)->text(), "58 HRC");
    EXPECT_EQ(scalar("select count(*) from CERTIFICADOS_QUALIDADE_ITEM where CQ_REGISTRO = 900").toInt(), 1);
    for (int i = 1; i < 9; ++i)
        EXPECT_TRUE(f.novaLinha());
    EXPECT_FALSE(f.novaLinha());
    EXPECT_EQ(answers.last().text, "Limite de itens é 9.");
    ASSERT_TRUE(f.gravar()) << (answers.count() ? answers.last().text.toStdString() : "");
    EXPECT_EQ(scalar("select count(*) from CERTIFICADOS_QUALIDADE_ITEM where CQ_REGISTRO <> 900").toInt(), 1);
    EXPECT_TRUE(f.btSair->isEnabled());

    int paginas = 0;
    TfrmCertificadoQualidade::setPreview([&](const ui::ReportDocument& d) { paginas = d.pageCount(); });
    f.imprimir();
    EXPECT_EQ(paginas, 1);
    f.LocalizarRegistro(0);
    f.imprimir();
    EXPECT_EQ(answers.last().text, "Não existem certificados para impressão.");
}

// The invoice, its item and the technician come from their searches: the
// invoice by its key through the same sales-invoice check, the item from the
// invoice's own item list, the technician's name shown.
TEST_F(QualityCertificateFormTest, SearchesOfInvoiceItemAndTechnician)
{
    kv::test::ScriptedAnswerer answers;
    configuracaoGlobal().codigo = "0001";
    // The invoice search lists issued invoices by default.
    exec("UPDATE NOTASAIDA SET NF_STATUS = '1'");
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (8, 'PAULO')");
    exec("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_PRODUTO, PR_REGISTRO, IT_DESCRICAO, "
         "IT_UNIDADE, "
         "IT_QUANTIDADE) VALUES (40, 2, '000200', 72, 'MOLA', 'PC', 3)");
    exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, CFCODIGO, NF_TIPO_CLI_FOR) VALUES (42, "
         "'0002', "
         "600, 1, 'C')");
    exec("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_PRODUTO, IT_DESCRICAO) VALUES (42, 1, '9', "
         "'X')");
    // The item list of an invoice is its company's only.
    EXPECT_EQ(scalar("select list(IT_NUMERO) from SP_NOTASAIDA_ITENS(40, '0001')").toString(), "1,2");
    EXPECT_EQ(scalar("select count(*) from SP_NOTASAIDA_ITENS(42, '0001')").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from SP_NOTASAIDA_ITENS(42, '0002')").toInt(), 1);

    TfrmCertificadoQualidade f;
    f.incluir();
    EXPECT_TRUE(f.lbTecnico->text().isEmpty());
    auto botao = [&](const char* nome) { return f.findChild<QAction*>(QString::fromLatin1(nome)); };
    ASSERT_TRUE(botao("SpBtNota") && botao("SpBtProduto") && botao("SpBtTecnico"));
    botao("SpBtProduto")->trigger();
    EXPECT_EQ(answers.last().text, "Informe uma nota válida!");

    // A supplier's invoice chosen in the search is refused like a typed one.
    kv::test::escolherNaPesquisa("NF_REGISTRO", 41);
    kv::test::pressKey(f.edNota, Qt::Key_F2);
    EXPECT_EQ(answers.last().text, "A nota informada não é uma nota de venda.");
    EXPECT_TRUE(f.certificado().header.value("NF_REGISTRO").isNull());
    kv::test::escolherNaPesquisa("NF_REGISTRO", 40);
    botao("SpBtNota")->trigger();
    EXPECT_EQ(f.edNota->text(), "500");
    EXPECT_EQ(f.lbCliente->text(), "ACME LTDA");

    QStringList tabelas;
    kv::test::escolherNaPesquisa("IT_NUMERO", 2, &tabelas);
    kv::test::pressKey(f.edProduto, Qt::Key_F2);
    EXPECT_EQ(tabelas, QStringList{"SP_NOTASAIDA_ITENS(40,'0001')"});
    EXPECT_EQ(f.edProduto->text(), "000200");
    EXPECT_EQ(f.lbProduto->text(), "MOLA");
    EXPECT_EQ(f.certificado().header.value("IT_NUMERO").toInt(), 2);
    EXPECT_EQ(f.grade->rowCount(), 0);  // no earlier certificate of this product
    kv::test::escolherNaPesquisa("IT_NUMERO", 1);
    botao("SpBtProduto")->trigger();
    EXPECT_EQ(f.certificado().header.value("UND_SAIDA").toString(), "UN");
    ASSERT_EQ(f.grade->rowCount(), 1);  // the specifications of the earlier one
    EXPECT_EQ(f.grade->item(0, 0)->text(), "DUREZA");
    kv::test::escolherNaPesquisa("IT_NUMERO", QVariant());
    botao("SpBtProduto")->trigger();
    EXPECT_EQ(answers.last().text, "Não existem itens da nota informada!");
    EXPECT_EQ(f.certificado().header.value("IT_NUMERO").toInt(), 1);

    // The technician: leaving the field shows the name and keeps what was typed.
    f.edLote->setText("L-7");
    f.edTecnico->setText("7");
    emit f.edTecnico->editingFinished();
    EXPECT_EQ(f.lbTecnico->text(), "ANA");
    EXPECT_EQ(f.edLote->text(), "L-7");
    kv::test::escolherNaPesquisa("US_REGISTRO", 8);
    botao("SpBtTecnico")->trigger();
    EXPECT_EQ(f.lbTecnico->text(), "PAULO");
    ASSERT_TRUE(f.gravar());
    const int chave = f.certificado().header.value("CQ_REGISTRO").toInt();
    EXPECT_EQ(
        scalar(
            QString("select USUARIO || LOTE from CERTIFICADOS_QUALIDADE where CQ_REGISTRO = %1").arg(chave))
            .toString(),
        "8L-7");
    // Browsing shows the technician's name with the certificate.
    f.LocalizarRegistro(0);
    EXPECT_TRUE(f.lbTecnico->text().isEmpty());
    f.LocalizarRegistro(chave);
    EXPECT_EQ(f.lbTecnico->text(), "PAULO");
}

// The toolbar follows the rights of the running menu item; the Insert key
// begins a certificate only while "&Incluir" may be used.
TEST_F(QualityCertificateFormTest, ToolbarRightsAndTheInsertKey)
{
    {
        TfrmCertificadoQualidade f;
        for (QPushButton* b : {f.btIncluir, f.btEditar, f.btExcluir, f.btLocalizar})
            EXPECT_FALSE(b->isEnabled());
        kv::test::pressKey(&f, Qt::Key_Insert);
        EXPECT_TRUE(f.certificado().header.isEmpty());
    }
    users::Rights r;
    r.Incluir = true;
    r.Localizar = true;
    static_cast<users::Rights&>(users::configModulos()) = r;
    TfrmCertificadoQualidade f;
    EXPECT_TRUE(f.btIncluir->isEnabled());
    EXPECT_FALSE(f.btEditar->isEnabled());
    EXPECT_FALSE(f.btExcluir->isEnabled());
    EXPECT_TRUE(f.btLocalizar->isEnabled());
    kv::test::pressKey(&f, Qt::Key_Insert);
    EXPECT_EQ(f.certificado().header.value("NUMERO").toInt(), 1);
    EXPECT_FALSE(f.btIncluir->isEnabled());
    f.setDireitos(users::Rights{true, true, true, true});
    EXPECT_FALSE(f.btExcluir->isEnabled());  // still editing
    f.cancelar();
    EXPECT_TRUE(f.btExcluir->isEnabled());
}

// The keys of the line grid while editing: Enter walks the columns and
// begins a line after one with a description, Esc gives up a blank line,
// F4 deletes a described one, and leaving the grid drops a blank line.
TEST_F(QualityCertificateFormTest, LineGridKeys)
{
    kv::test::ScriptedAnswerer answers;
    TfrmCertificadoQualidade f;
    f.incluir();
    ASSERT_TRUE(f.novaLinha());
    f.grade->item(0, 0)->setText("DUREZA");
    f.grade->setCurrentCell(0, 0);
    kv::test::pressKey(f.grade, Qt::Key_Return);
    EXPECT_EQ(f.grade->currentColumn(), 1);
    f.grade->item(0, 1)->setText("58 HRC");
    kv::test::pressKey(f.grade, Qt::Key_Return);
    ASSERT_EQ(f.grade->rowCount(), 2);
    EXPECT_EQ(f.grade->currentRow(), 1);
    EXPECT_EQ(f.grade->currentColumn(), 0);
    kv::test::pressKey(f.grade, Qt::Key_Escape);
    ASSERT_EQ(f.grade->rowCount(), 1);
    // Enter at the end of a blank line begins none.
    ASSERT_TRUE(f.novaLinha());
    f.grade->setCurrentCell(1, 1);
    kv::test::pressKey(f.grade, Qt::Key_Return);
    EXPECT_EQ(f.grade->rowCount(), 2);
    // F4 leaves the blank line alone and deletes the described one.
    kv::test::pressKey(f.grade, Qt::Key_F4);
    EXPECT_EQ(f.grade->rowCount(), 2);
    f.grade->setCurrentCell(0, 0);
    kv::test::pressKey(f.grade, Qt::Key_F4);
    ASSERT_EQ(f.grade->rowCount(), 1);
    EXPECT_TRUE(f.grade->item(0, 0)->text().isEmpty());
    // Leaving the grid on the blank line drops it.
    f.show();
    f.activateWindow();
    QApplication::processEvents();
    f.grade->setFocus();
    QApplication::processEvents();
    if (!f.grade->hasFocus())
        GTEST_SKIP() << "no keyboard focus on this platform";
    f.edLote->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.grade->rowCount(), 0);
    EXPECT_EQ(answers.count(), 0);
}

TEST_F(QualityCertificateFormTest, Shots)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
    exec("UPDATE CERTIFICADOS_QUALIDADE SET USUARIO = 7, NF_NUMERO = 500 WHERE CQ_REGISTRO = 900");
    TfrmCertificadoQualidade f;
    f.setDireitos(users::Rights{true, true, true, true});
    f.LocalizarRegistro(900);
    if (!kv::test::takeShot(f, "TfrmCertificadoQualidade"))
        GTEST_SKIP() << "KV_SHOTS not set";
    TFFAcarta carta;
    kv::test::takeShot(carta, "TFFAcarta");
}

}  // namespace
}  // namespace kv::invoicing
