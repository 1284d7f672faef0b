#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "registries/ClientWebLinks.h"
#include "registries/forms/TfrmCadClient.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>

#include <memory>

namespace kv::registries {
namespace {

TEST(ClientWebLinks, OnlyMailAndWebAddressesOfTheirOwnSchemeAreBuilt)
{
    struct Caso {
        const char* texto;
        const char* url;  // nullptr: refused
    };
    // The first address shows that outer blanks are trimmed. The refused ones lack an @, have a
    // domain without a dot, or carry characters that could add mail headers or command-line text,
    // such as ?bcc= or a quote.
    const Caso emails[] = {
        {" joao@acme.com.br ", "mailto:joao@acme.com.br"},
        {"joao.acme.com", nullptr},
        {"joao@acme", nullptr},
        {"joao@acme.com?bcc=todos@x.com", nullptr},
        {"a@b.com & calc.exe", nullptr},
        {"x@y.com\" --option", nullptr},
    };
    for (const Caso& c : emails) {
        const auto url = ClientWebLinks::email(c.texto);
        // A refusal becomes an empty string on both sides, so one comparison serves built and
        // refused addresses alike.
        EXPECT_EQ(url ? url->toString() : QString(), c.url ? QString(c.url) : QString()) << c.texto;
    }
    const Caso sites[] = {
        {"www.acme.com.br", "http://www.acme.com.br"},
        {"https://acme.com/loja", "https://acme.com/loja"},
        {"file:///etc/passwd", nullptr},
        {"javascript://acme.com", nullptr},
        {"acme.com; rm -rf /", nullptr},
        {"", nullptr},
    };
    for (const Caso& c : sites) {
        const auto url = ClientWebLinks::site(c.texto);
        EXPECT_EQ(url ? url->toString() : QString(), c.url ? QString(c.url) : QString()) << c.texto;
    }
}

class ClientMainAddressTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_CLIENTECOD = QStringLiteral("0001");
        users::configModulos().Usuario = 0;
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3550308, 'SAO PAULO')");
        exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3106200, 'BELO HORIZONTE')");
        // Two codes share this name, so the name alone cannot settle which municipality is meant.
        exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3147105, 'PALMEIRAS')");
        exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (2923100, 'PALMEIRAS')");
        exec("insert into TABELA_PAISES (CODIGO, SIGLA, NOME) values (1058, 'BRA', 'BRASIL')");
        form_ = std::make_unique<TfrmCadClient>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = true;
        form_->setDireitos(r);
        // Rights are set before the insert starts, and each fixture test then begins on a new,
        // unsaved client.
        form_->TBtnIncluirClick();
    }
    void TearDown() override
    {
        // The opener is static and may hold a lambda that refers to a test's local list, so it is
        // dropped before the next test can call it.
        ClientWebLinks::setAbridor({});
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }
    // Reads the record rather than the widget, which shows that leaving an edit really wrote the
    // field.
    QVariant valor(const char* coluna) { return form_->QuClientes->value(coluna); }
    std::unique_ptr<TfrmCadClient> form_;
};

TEST_F(ClientMainAddressTest, MunicipalityCityAndCountryAreCheckedOnLeavingTheirEdits)
{
    // Lower case on purpose: the stored name is SAO PAULO and must still be found.
    test::typeInto(edit("DBEdCL_CIDADE"), "sao paulo");
    test::leaveEdit(edit("DBEdCL_CIDADE"));
    EXPECT_EQ(valor("MU_CODIGOMUNICIPIO").toInt(), 3550308);
    EXPECT_EQ(valor("CL_EST").toString(), "SP");
    test::typeInto(edit("DBEdCL_CIDADE"), "PALMEIRAS");  // two of the name: no code
    test::leaveEdit(edit("DBEdCL_CIDADE"));
    // The code 3550308 found for the previous city must be cleared, not left beside a different
    // city.
    EXPECT_TRUE(valor("MU_CODIGOMUNICIPIO").isNull());

    test::typeInto(edit("DBEdMU_CODIGOMUNICIPIO"), "3106200");
    test::leaveEdit(edit("DBEdMU_CODIGOMUNICIPIO"));
    EXPECT_EQ(valor("CL_CIDADE").toString(), "BELO HORIZONTE");
    EXPECT_EQ(valor("CL_EST").toString(), "MG");
    // Counted beforehand so that the wrong code is seen to raise exactly one box, and the valid
    // country after it none.
    const int antes = boxes_->count();
    test::typeInto(edit("DBEdMU_CODIGOMUNICIPIO"), "9999999");
    test::leaveEdit(edit("DBEdMU_CODIGOMUNICIPIO"));
    EXPECT_EQ(boxes_->count(), antes + 1);
    EXPECT_EQ(boxes_->last().text, "Código inválido");

    test::typeInto(edit("DBEdCL_PAIS"), "bra");
    test::leaveEdit(edit("DBEdCL_PAIS"));
    EXPECT_EQ(boxes_->count(), antes + 1);
    test::typeInto(edit("DBEdCL_PAIS"), "XYZ");
    test::leaveEdit(edit("DBEdCL_PAIS"));
    EXPECT_EQ(boxes_->last().text, "Sigla inválida");
}

TEST_F(ClientMainAddressTest, AClickOpensTheMailOrSiteAddressOrSaysItIsWrong)
{
    QList<QUrl> abertas;
    ClientWebLinks::setAbridor([&](const QUrl& u) {
        abertas << u;
        return true;
    });
    // Only the release is sent, with no press before it, so the release alone has to trigger the
    // opening.
    auto clicar = [](QLineEdit* e) {
        QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(e, &solta);
    };
    test::typeInto(edit("DBEdCL_EMAIL"), "compras@acme.com.br");
    clicar(edit("DBEdCL_EMAIL"));
    // This click must warn without opening anything, which is why two addresses, not three, are
    // expected below.
    test::typeInto(edit("DBEdCL_EMAIL"), "compras");
    clicar(edit("DBEdCL_EMAIL"));
    EXPECT_EQ(boxes_->last().text, "e-Mail incorreto, favor verificar!");
    test::typeInto(edit("DBEdit1"), "www.acme.com.br");
    clicar(edit("DBEdit1"));
    ASSERT_EQ(abertas.size(), 2);
    EXPECT_EQ(abertas[0].toString(), "mailto:compras@acme.com.br");
    EXPECT_EQ(abertas[1].toString(), "http://www.acme.com.br");
    // Phones take digits only.
    test::typeInto(edit("DBEdCL_TEL1"), "11a5555-1234");
    EXPECT_EQ(edit("DBEdCL_TEL1")->text(), "1155551234");
}

}  // namespace
}  // namespace kv::registries
