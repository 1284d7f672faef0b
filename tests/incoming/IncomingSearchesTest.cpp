// "&Localizar" of the incoming invoice windows (both generations) and of the
// goods entry, offscreen: the search lists what the program's saves stored,
// and the row chosen opens in the window.

#include "NotaEntradaFixture.h"
#include "common/ConfiguracaoGlobal.h"
#include "incoming/EntradaAvulsa.h"
#include "incoming/forms/TfrmEntradaAvulsa.h"
#include "incoming/forms/TfrmNotaEntrada.h"
#include "incoming/forms/TfrmNotaEntradaCompra.h"
#include "support/DecimalText.h"
#include "support/LoggedUserSession.h"
#include "support/ScriptedAnswerer.h"
#include "support/SearchDriving.h"
#include "users/TConfigModulos.h"

#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace kv::test {
namespace {

// Drives the search button of three windows and checks that the chosen row opens in each. Every
// test first stores two records through the program's own save, then installs a driver that
// answers the modal search, clicks the button and compares the opened key with the saved one. The
// driver must be installed before the click and removed after it. The fixture sets up the user,
// company and purchase code settings, and holds the session and the scripted answers for the
// length of a test.
class IncomingSearchesTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        users::configModulos().Usuario = users::kSuperUsuario;
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (7, '0001')");
        session_.emplace(7);
        exec("update PRODUTOS set CECODEMP = '0001' where PR_REGISTRO = 1");
        respostas_ = std::make_unique<ScriptedAnswerer>();
    }
    void TearDown() override
    {
        respostas_.reset();
        session_.reset();
        NotaEntradaTest::TearDown();
    }
    // Two invoices stored by the incoming invoice's save, 77 and 78.
    int duasNotas()
    {
        // Invoice 77 is there only as a wrong row to pick; the key returned is that of 78, the one
        // the tests search for.
        gravarNotaEntrada(77, QDateTime(QDate(2024, 3, 1), QTime(9, 0)),
                          QDateTime(QDate(2024, 3, 1), QTime(9, 0)), "00003", {{1, "2", "10"}});
        return gravarNotaEntrada(78, QDateTime(QDate(2024, 3, 2), QTime(9, 0)),
                                 QDateTime(QDate(2024, 3, 2), QTime(9, 0)), "00003", {{1, "3", "10"}});
    }

    std::optional<LoggedUserSession> session_;
    std::unique_ptr<ScriptedAnswerer> respostas_;
};

TEST_F(IncomingSearchesTest, TheNewerInvoiceWindowFindsAStoredInvoice)
{
    const int nota = duasNotas();
    ASSERT_GT(nota, 0);
    incoming::TfrmNotaEntradaCompra f;
    QStringList tabelas;
    // The click below does not return until the modal search closes, so its answer has to be ready
    // beforehand. The names of the searched tables are written to tabelas during that click.
    escolherNaPesquisa(QStringLiteral("NF_NUMERO"), 78, &tabelas);
    // click() does nothing on a disabled button, so it is enabled by hand.
    f.TLocalizar->setEnabled(true);
    f.TLocalizar->click();
    // Removes the driver, which was given a pointer to the local tabelas, before that list goes
    // out of scope.
    ModalRunner::setDriver({});
    EXPECT_EQ(tabelas, QStringList({"vw_Nota_Entrada"}));
    // The opened invoice is read through the test's own dm() here, while the classic window is
    // asked for its data module with f.dm().
    EXPECT_EQ(dm().registroNota(), nota);
    EXPECT_EQ(f.dbeNro->text(), "000078");
}

TEST_F(IncomingSearchesTest, TheClassicInvoiceWindowFindsAStoredInvoice)
{
    const int nota = duasNotas();
    ASSERT_GT(nota, 0);
    incoming::TfrmNotaEntrada f;
    QStringList tabelas;
    escolherNaPesquisa(QStringLiteral("NF_NUMERO"), 78, &tabelas);
    f.TBtnLocalizar->setEnabled(true);
    f.TBtnLocalizar->click();
    ModalRunner::setDriver({});
    EXPECT_EQ(tabelas, QStringList({"vw_Nota_Entrada"}));
    EXPECT_EQ(f.dm().registroNota(), nota);
}

TEST_F(IncomingSearchesTest, TheGoodsEntryWindowFindsAStoredEntry)
{
    // Gives operation 3 the code that the entries below pass as k.operacao.
    exec("update OPENTRADA set OE_CODIGO = '0002' where OE_REGISTRO = 3");
    int registro = 0;
    for (const char* documento : {"41", "42"}) {
        incoming::EntradaAvulsa e;
        e.EN_DATA = QDateTime(QDate(2026, 3, 10), QTime(9, 30));
        e.EN_DOCUMENTO = QLatin1String(documento);
        incoming::ItemEntradaAvulsa i;
        i.IT_REGISTRO = 1;
        i.IT_QUANTIDADE = dec("3");
        i.IT_VLRUNITARIO = dec("10");
        // The look-up returns a filled-in item that replaces i, so the total is worked out
        // afterwards, from the quantity and unit value that come back in it.
        i = *incoming::produtoEntradaAvulsa(QStringLiteral("000001"), i);
        i.IT_VLRTOTAL = incoming::totalItemEntradaAvulsa(i.IT_QUANTIDADE, i.IT_VLRUNITARIO);
        e.itens << i;
        incoming::CodigosEntradaAvulsa k;
        k.operacao = QStringLiteral("0002");
        k.fornecedor = QStringLiteral("3");
        k.formaPagto = QStringLiteral("1");
        ASSERT_TRUE(incoming::gravarEntradaAvulsa(e, k, true, {}).gravada());
        // The save puts the new key into e. After the loop registro holds the key of document 42,
        // the one searched for.
        registro = e.EN_REGISTRO;
    }
    incoming::TfrmEntradaAvulsa f;
    QStringList tabelas;
    escolherNaPesquisa(QStringLiteral("EN_DOCUMENTO"), QStringLiteral("42"), &tabelas);
    f.TLocalizar->setEnabled(true);
    f.TLocalizar->click();
    ModalRunner::setDriver({});
    EXPECT_EQ(tabelas, QStringList({"Vw_EntradaAvulsa"}));
    EXPECT_EQ(f.entrada().EN_REGISTRO, registro);
}

}  // namespace
}  // namespace kv::test
