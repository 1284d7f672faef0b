#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "registries/ClientDocumentChecks.h"
#include "registries/forms/TfrmCadClient.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace kv::registries {
namespace {

class ClientDocumentTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_CLIENTECOD = QStringLiteral("0001");
        users::configModulos().Usuario = 0;
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTEAUT) values ('0001', 'MATRIZ', 'S')");
        // Known documents: a client of this company, one of another company.
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_CNPJ, CL_CPF) values (-5, '0001', "
             "'11222333000181', "
             "'52998224725')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_CNPJ) values (-6, '0002', '11444777000161')");
        form_ = std::make_unique<TfrmCadClient>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = true;
        form_->setDireitos(r);
    }
    void TearDown() override
    {
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    void aceitarInvalido(bool aceita)
    {
        configuracaoEmpresa().codigos.insert("CO_CONSISTECNPJ", aceita ? "S" : "N");
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }
    QComboBox* tipo() { return test::control<QComboBox>(*form_, "dbcbTipo"); }
    // Types the document and leaves the edit; the text of the box shown, if any.
    QString sair(const QString& documento)
    {
        const int antes = boxes_->count();
        test::typeInto(edit("DBEdCNPJ"), documento);
        test::leaveEdit(edit("DBEdCNPJ"));
        return boxes_->count() > antes ? boxes_->last().text : QString();
    }
    std::unique_ptr<TfrmCadClient> form_;
};

TEST_F(ClientDocumentTest, LeavingTheDocumentChecksCompletenessDigitsAndDuplicatesOfTheCompany)
{
    aceitarInvalido(false);
    form_->TBtnIncluirClick();
    struct Caso {
        int tipo;
        const char* documento;
        const char* mensagem;
    };
    const Caso casos[] = {
        {0, "12345", "CNPJ incompleto, favor preencher corretamente."},
        {0, "", "CNPJ incompleto, favor preencher corretamente."},
        {0, "123456", "CNPJ inválido."},  // long enough, then judged by its digits
        {0, "11.222.333/0001-82", "CNPJ inválido."},
        {0, "11222333000181", "CNPJ já cadastrado."},
        {0, "11444777000161", ""},  // another company's client
        {1, "123456", "CPF incompleto, favor preencher corretamente."},
        {1, "12345678900", "C.P.F. Inválido."},
        {1, "529.982.247-25", "CPF já cadastrado."},
        {2, "12345678909", ""},
    };
    for (const Caso& c : casos) {
        tipo()->setCurrentIndex(c.tipo);
        EXPECT_EQ(sair(c.documento), QString::fromUtf8(c.mensagem)) << c.documento;
    }
    // An edited client is never tested for duplicates.
    form_->BtnCancelarClick();
    form_->LocalizarRegistro(-5);
    form_->TBtnEditarClick();
    tipo()->setCurrentIndex(0);
    EXPECT_EQ(sair("11222333000181"), "");
}

TEST_F(ClientDocumentTest, InvalidDocumentsPassAfterYesWhenTheConfigurationAcceptsThem)
{
    aceitarInvalido(true);
    form_->TBtnIncluirClick();
    tipo()->setCurrentIndex(1);
    boxes_->reply(MessageButton::No);
    EXPECT_EQ(sair("12345678900"), "C.P.F. Inválido. Deseja continuar?");
    EXPECT_NE(form_->QuClientes->value("CL_TIPO").toString(), "2");  // stopped before the type
    boxes_->reply(MessageButton::Yes);
    EXPECT_EQ(sair("12345678900"), "C.P.F. Inválido. Deseja continuar?");
    EXPECT_EQ(form_->QuClientes->value("CL_TIPO").toString(), "2");
    boxes_->reply(MessageButton::Yes);
    EXPECT_EQ(sair("52998224725"), "CPF já cadastrado, deseja continuar?");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
}

TEST_F(ClientDocumentTest, TheReducedCodeShownAtTheExitIsReplacedAtTheSave)
{
    aceitarInvalido(false);
    form_->TBtnIncluirClick();
    const int chave = form_->chaveEmMaos();
    tipo()->setCurrentIndex(1);
    sair("123.456.789-09");
    EXPECT_EQ(edit("DBEdCL_REDUZIDO")->text(), "78909");
    test::typeInto(edit("DBEdCL_CEP"), "01001000");
    form_->BtnGravarClick();
    EXPECT_EQ(scalar(QString("select CL_REDUZIDO from CLIENTES where CFCODIGO = %1").arg(chave)).toString(),
              "45609");
}

TEST_F(ClientDocumentTest, ASupplierWithTheDocumentOffersItsDataAndTheNameFillsTheTradeName)
{
    aceitarInvalido(false);
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_CNPJ, FO_RAZAO, FO_FANTASIA, FO_ENDERECO, "
         "FO_CIDADE, "
         "FO_EST, FO_EMAIL) values (1, '0007', '11444777000161', 'FORNECE LTDA', 'FORNECE', 'RUA F', "
         "'SANTOS', 'SP', 'f@f.com')");
    form_->TBtnIncluirClick();
    test::typeInto(edit("DBEdCL_RAZAO"), "ACME COMERCIO");
    test::leaveEdit(edit("DBEdCL_RAZAO"));
    EXPECT_EQ(form_->QuClientes->value("RAZAOCPL").toString(), "ACME COMERCIO");
    EXPECT_EQ(form_->QuClientes->value("CL_FANTASIA").toString(), "ACME");
    test::typeInto(edit("DBEdCL_RAZAO"), "ACME");
    test::leaveEdit(edit("DBEdCL_RAZAO"));
    EXPECT_EQ(form_->QuClientes->value("CL_FANTASIA").toString(), "");

    boxes_->reply(MessageButton::Yes);
    EXPECT_EQ(sair("11444777000161"),
              "Foi encontrado um fornecedor com o mesmo CNPJ!\rDeseja importar seus dados ?");
    EXPECT_EQ(form_->QuClientes->value("CL_RAZAO").toString(), "FORNECE LTDA");
    EXPECT_EQ(form_->QuClientes->value("CL_CIDADE").toString(), "SANTOS");
    EXPECT_EQ(form_->QuClientes->value("CL_EMAIL").toString(), "f@f.com");
    EXPECT_EQ(form_->QuClientes->value("CL_CNPJ").toString(), "11444777000161");
}

TEST_F(ClientDocumentTest, ThePointerOverCancelSkipsTheChecksAndTheTypeSwitchesTheFields)
{
    aceitarInvalido(false);
    form_->TBtnIncluirClick();
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(test::control<QPushButton>(*form_, "BtnCancelar"), &entra);
    EXPECT_EQ(sair("123"), "");
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit("DBEdCNPJ"), &in);  // entering again clears the mark
    EXPECT_EQ(sair("123"), "CNPJ incompleto, favor preencher corretamente.");

    EXPECT_FALSE(edit("DBEdCL_INSC")->isHidden());
    EXPECT_TRUE(edit("DBEdCL_RG")->isHidden());
    tipo()->setCurrentIndex(2);
    EXPECT_TRUE(edit("DBEdCL_INSC")->isHidden());
    EXPECT_FALSE(edit("DBEdCL_RG")->isHidden());
    EXPECT_EQ(ClientDocumentChecks::fantasiaDoNome("JOSE DA SILVA"), "JOSE");
}

}  // namespace
}  // namespace kv::registries
