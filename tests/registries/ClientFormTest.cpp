#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "registries/ClientRules.h"
#include "registries/forms/TfrmCadClient.h"
#include "support/FormDriving.h"
#include "support/FormPictures.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"
#include <QLabel>
#include <QLineEdit>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <memory>

namespace kv::registries {
namespace {

class ClientFormTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_CLIENTECOD = QStringLiteral("0009");
        users::configModulos().Usuario = 0;
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        form_ = std::make_unique<TfrmCadClient>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form_->setDireitos(r);
    }
    void TearDown() override
    {
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }
    QComboBox* combo(const char* nome) { return test::control<QComboBox>(*form_, nome); }
    QLabel* rotulo(const char* nome) { return test::control<QLabel>(*form_, nome); }
    std::unique_ptr<TfrmCadClient> form_;
};

TEST_F(ClientFormTest, NewClientIsSavedUnderTheRegistryCompanyWithItsDefaultAddresses)
{
    auto& f = *form_;
    f.TBtnIncluirClick();
    const int chave = f.chaveEmMaos();
    EXPECT_GT(chave, 0);
    EXPECT_EQ(edit("DBEdCL_REDUZIDO")->text(), "00001");
    EXPECT_EQ(rotulo("lbDBEdCNPJ")->text(), "C.N.P.J.");
    test::typeInto(edit("DBEdCNPJ"), "12345678000195");
    test::typeInto(edit("DBEdCL_RAZAO"), "ACME LTDA");
    test::typeInto(edit("DBEdCL_ENDERECO"), "RUA D'AVILA");
    test::typeInto(edit("DBEdCL_INSC"), "ISENTO");
    f.MeObs->setPlainText("linha 1\n\nlinha 3");

    boxes_->reply(MessageButton::No);  // blank postal code: do not go on
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "O campo cep está em branco deseja continuar?");
    EXPECT_EQ(f.QuClientes->state(), db::DataSet::State::Insert);
    EXPECT_EQ(edit("DBEdCL_RAZAO")->text(), "ACME LTDA");
    EXPECT_EQ(scalar("select count(*) from CLIENTES").toInt(), 0);

    boxes_->reply(MessageButton::Yes);
    f.BtnGravarClick();
    EXPECT_EQ(scalar(QString("select CECODEMP || CL_REDUZIDO || CL_TIPO || CL_STATUS from CLIENTES where "
                             "CFCODIGO = %1")
                         .arg(chave))
                  .toString(),
              "0009000011A");
    EXPECT_EQ(scalar(QString("select CB_ENDERECO from CLI_EDCOBRANCA C join CLIENTES L on L.CB_REGISTRO = "
                             "C.CB_REGISTRO where L.CFCODIGO = %1 and C.CB_CODIGO = '000001'")
                         .arg(chave))
                  .toString(),
              "RUA D'AVILA");
    EXPECT_EQ(scalar(QString("select count(*) from CLI_OBS where CFCODIGO = %1").arg(chave)).toInt(), 3);
    EXPECT_FALSE(f.QuClientes->isEditing());

    // Shown again: the person/company type and the notes memo come back.
    f.LocalizarRegistro(chave);
    EXPECT_EQ(combo("dbcbTipo")->currentIndex(), 0);
    EXPECT_EQ(f.MeObs->toPlainText(), "linha 1\n\nlinha 3");
}

TEST_F(ClientFormTest, PersonNeedsNoRegistrationAndCancelUsesUpTheKey)
{
    auto& f = *form_;
    f.TBtnIncluirClick();
    const int primeira = f.chaveEmMaos();
    f.BtnCancelarClick();
    f.TBtnIncluirClick();
    const int segunda = f.chaveEmMaos();
    EXPECT_GT(segunda, primeira);
    combo("dbcbTipo")->setCurrentIndex(1);
    EXPECT_EQ(rotulo("lbDBEdCNPJ")->text(), "C.P.F.");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "CPF em branco.");
    test::typeInto(edit("DBEdCNPJ"), "12345678909");
    test::typeInto(edit("DBEdCL_CEP"), "01001000");
    f.BtnGravarClick();
    EXPECT_EQ(scalar(QString("select CL_CPF || '|' || coalesce(CL_CNPJ, '') || CL_TIPO from CLIENTES where "
                             "CFCODIGO = %1")
                         .arg(segunda))
                  .toString(),
              "12345678909|2");
}

// The document and the postal code read through their masks when a saved
// client is browsed, as while it is typed, and are stored as digits.
TEST_F(ClientFormTest, ASavedClientShowsItsDocumentAndPostalCodeMaskedWhileBrowsing)
{
    auto& f = *form_;
    struct Caso {
        int tipo;
        const char* documento;
        const char* mostrado;
        const char* coluna;
    };
    for (const Caso& c : {Caso{0, "60701190000104", "60.701.190/0001-04", "CL_CNPJ"},
                          Caso{1, "12345678909", "123.456.789-09", "CL_CPF"}}) {
        SCOPED_TRACE(c.documento);
        f.TBtnIncluirClick();
        const int chave = f.chaveEmMaos();
        combo("dbcbTipo")->setCurrentIndex(c.tipo);
        test::typeInto(edit("DBEdCNPJ"), c.documento);
        test::typeInto(edit("DBEdCL_RAZAO"), "ACME LTDA");
        test::typeInto(edit("DBEdCL_INSC"), "ISENTO");
        test::typeInto(edit("DBEdCL_CEP"), "01001000");
        f.BtnGravarClick();
        ASSERT_FALSE(f.QuClientes->isEditing()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
        EXPECT_EQ(scalar(QString("select %1 || '|' || CL_CEP from CLIENTES where CFCODIGO = %2")
                             .arg(QString::fromLatin1(c.coluna))
                             .arg(chave))
                      .toString(),
                  QString::fromLatin1(c.documento) + "|01001000");
        f.LocalizarRegistro(chave);
        test::fotografar(f, c.tipo == 0 ? "TfrmCadClient-navegando-cnpj" : "TfrmCadClient-navegando-cpf");
        EXPECT_EQ(edit("DBEdCNPJ")->displayText(), QString::fromLatin1(c.mostrado));
        EXPECT_EQ(edit("DBEdCL_CEP")->displayText(), "01001-000");
    }
}

// A registration date that is no date stops the save with its message and
// the focus on the edit, however it was typed; an emptied date is stored as
// null, never as the server's day zero.
TEST_F(ClientFormTest, AnImpossibleRegistrationDateStopsTheSaveAndAnEmptyOneIsNull)
{
    auto& f = *form_;
    QApplication::setActiveWindow(&f);
    f.TBtnIncluirClick();
    const int chave = f.chaveEmMaos();
    test::typeInto(edit("DBEdCNPJ"), "12345678000195");
    test::typeInto(edit("DBEdCL_RAZAO"), "ACME LTDA");
    test::typeInto(edit("DBEdCL_INSC"), "ISENTO");
    test::typeInto(edit("DBEdCL_CEP"), "01001000");
    for (const char* data : {"31022023", "00132020", "3102"}) {
        SCOPED_TRACE(data);
        test::typeInto(edit("DBEdCL_DATACAD"), data);
        f.BtnGravarClick();
        EXPECT_EQ(boxes_->last().text, "Data inválida.");
        EXPECT_EQ(QApplication::focusWidget(), edit("DBEdCL_DATACAD"));
        EXPECT_EQ(scalar(QString("select count(*) from CLIENTES where CFCODIGO = %1").arg(chave)).toInt(), 0);
    }
    test::typeInto(edit("DBEdCL_DATACAD"), "");
    f.BtnGravarClick();
    EXPECT_EQ(
        scalar(QString("select count(*) from CLIENTES where CFCODIGO = %1 and CL_DATACAD is null").arg(chave))
            .toInt(),
        1);

    f.LocalizarRegistro(chave);
    f.TBtnEditarClick();
    test::typeInto(edit("DBEdCL_DATACAD"), "29022024");
    f.BtnGravarClick();
    EXPECT_EQ(scalar(QString("select cast(CL_DATACAD as date) from CLIENTES where CFCODIGO = %1").arg(chave))
                  .toDate(),
              QDate(2024, 2, 29));
}

// With the highest reduced code taken no code is proposed (one of six digits
// fits no client), and a reduced code and a document that are both refused
// each keep the focus in turn without calling the other's check without end.
TEST_F(ClientFormTest, PastTheHighestReducedCodeNoneIsProposedAndTwoRefusedExitsDoNotRecurse)
{
    auto& f = *form_;
    exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO) values (-7, '0009', '99999')");
    QApplication::setActiveWindow(&f);
    f.TBtnIncluirClick();
    EXPECT_EQ(boxes_->last().text,
              "Não há reduzido livre: o maior código é 99999. Digite um código não usado.");
    EXPECT_EQ(edit("DBEdCL_REDUZIDO")->text(), "");

    configuracaoEmpresa().codigos.insert("CO_CONSISTECNPJ", "N");
    QLineEdit* reduzido = edit("DBEdCL_REDUZIDO");
    QLineEdit* documento = edit("DBEdCNPJ");
    reduzido->setFocus();
    documento->setFocus();
    documento->setText("123");
    // Going to and fro between the refused document and the code: one
    // message per move, and the focus kept by the document.
    for (int vez = 0; vez < 3; ++vez) {
        SCOPED_TRACE(vez);
        const int antes = boxes_->count();
        reduzido->setFocus();
        ASSERT_EQ(boxes_->count(), antes + 1);
        EXPECT_EQ(boxes_->last().text, "CNPJ incompleto, favor preencher corretamente.");
        EXPECT_EQ(QApplication::focusWidget(), documento);
    }
    // A code typed past five digits is cut to five by the edit; one above
    // the highest code is refused with the limit by the code's own check.
    QString mensagem;
    EXPECT_FALSE(ClientRules::normalizarReduzido("100000", &mensagem));
    EXPECT_EQ(mensagem, "Reduzido inválido: o maior código é 99999.");
    f.BtnCancelarClick();
}

}  // namespace
}  // namespace kv::registries
