#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/forms/TFFAcarta.h"
#include "invoicing/forms/TfrmCertificadoQualidade.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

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

TEST_F(QualityCertificateFormTest, Shots)
{
    TfrmCertificadoQualidade f;
    f.LocalizarRegistro(900);
    if (!kv::test::takeShot(f, "TfrmCertificadoQualidade"))
        GTEST_SKIP() << "KV_SHOTS not set";
    TFFAcarta carta;
    kv::test::takeShot(carta, "TFFAcarta");
}

}  // namespace
}  // namespace kv::invoicing
