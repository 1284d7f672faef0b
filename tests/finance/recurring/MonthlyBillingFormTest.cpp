/*
 * Drives the monthly billing window through its own widgets and checks the request it builds, the
 * messages it shows and the invoices its button writes. The fixture gives two clients the same
 * monthly item, so a run yields one invoice per client. The tests fill a field and then call its
 * exit handler directly, as leaving the field would. The number prompt and the print go through
 * callbacks that the test replaces, and message boxes take their answers from a queue filled
 * before the click.
 */
#include "RecurringFixture.h"

#include "common/CodigoExecucao.h"
#include "finance/recurring/forms/TFRMGeraFixoMensal.h"
#include "support/FormDriving.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class MonthlyBillingFormTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        openSecondConnection();
        EsquecerCodigoExecucao();
        configuracaoEmpresa().EM_RAZAO = QStringLiteral("Marlo Serviços");
        exec(QStringLiteral("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_NOTASERVICOS) values ('0001', "
                            "'Marlo Serviços', 'S')"));
        // A is the one series registered here, which is why the field test accepts A and refuses
        // B.
        exec(QStringLiteral("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_SERIES1) values (1, '0001', 'A')"));
        exec(QStringLiteral(
            "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_INTEGRA) values (1, '0001', '0001', 'S')"));
        produto(9, "000009", "Instalação");
        cliente(1, "00001", "Alfa");
        cliente(2, "00002", "Beta");
        // Both clients share this active item of 120.00 due on day 10, so a run of April leaves
        // one title per client that a test can settle.
        FixedRevenues::Item it = item("120.00", 1, 0, QDate(2024, 1, 5), true, 9);
        it.vencimento = 10;
        lancamento(1, {it});
        lancamento(2, {it});
    }
};

// The fields as the user meets them: a day range excludes the client, a
// first day is padded and copied, the number is typed only without
// sequential numbering, a series the company does not issue is refused.
TEST_F(MonthlyBillingFormTest, FieldsGuideTheRequest)
{
    TFRMGeraFixoMensal f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Gerar Fixos Mensais"));
    EXPECT_TRUE(f.ckNumeracaoSequencial->isChecked());
    EXPECT_FALSE(f.edtNumeroNF->isEnabled());
    f.ckNumeracaoSequencial->setChecked(false);
    EXPECT_TRUE(f.edtNumeroNF->isEnabled());

    test::typeInto(f.MaDiaI, QStringLiteral("5"));
    f.MaDiaIExit();
    EXPECT_EQ(f.MaDiaI->text(), QStringLiteral("05"));
    EXPECT_EQ(f.MaDiaF->text(), QStringLiteral("05"));
    EXPECT_FALSE(f.maCliente->isEnabled());
    f.MaDiaI->clear();
    f.MaDiaF->clear();
    EXPECT_TRUE(f.maCliente->isEnabled());

    test::typeInto(f.maCliente, QStringLiteral("2"));
    EXPECT_TRUE(f.maClienteExit());
    EXPECT_EQ(f.maCliente->text(), QStringLiteral("00002"));
    EXPECT_EQ(f.stCliente->text(), QStringLiteral("Beta"));
    EXPECT_EQ(f.pedido().cliente, 2);
    // An unknown code also drops client 2, chosen just before: the request falls back to 0 instead
    // of keeping the old client.
    test::typeInto(f.maCliente, QStringLiteral("9"));
    EXPECT_FALSE(f.maClienteExit());
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Código não localizado!!!"));
    EXPECT_EQ(f.pedido().cliente, 0);

    f.edtSerie->setText(QStringLiteral("A"));
    EXPECT_TRUE(f.edtSerieExit());
    f.edtSerie->setText(QStringLiteral("B"));
    EXPECT_FALSE(f.edtSerieExit());
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Série Inválida!!!"));

    f.maMesReferencia->setText(QStringLiteral("042024"));
    f.maDataEmissao->clear();
    const MonthlyBillingRequest p = f.pedido();
    EXPECT_EQ(p.mesAno, QStringLiteral("042024"));
    EXPECT_TRUE(p.dataEmissao.isEmpty());
    f.maMesReferencia->clear();
    EXPECT_EQ(f.pedido().mesAno.trimmed(), QString());
}

// "Gerar" runs the month, the progress bar reaches its end and the buttons
// come back; the settled titles' list goes to the print.
TEST_F(MonthlyBillingFormTest, GenerateBillsTheMonth)
{
    TFRMGeraFixoMensal f;
    f.maMesReferencia->setText(QStringLiteral("042024"));
    f.maDataEmissao->setText(QStringLiteral("01042024"));
    f.edtSerie->setText(QStringLiteral("A"));
    QStringList perguntas;
    // Answering 7 gives the last number used, so the two invoices become 8 and 9 in series A, and
    // one question serves the whole run.
    f.perguntarNumero = [&perguntas](const QString&, const QString& p) -> std::optional<QString> {
        perguntas << p;
        return QStringLiteral("7");
    };
    int impressos = 0;
    f.imprimirTitulosBaixados = [&impressos](const QStringList&) { ++impressos; };
    f.frota = nullptr;
    // The reply must be queued before click(), because the click runs the whole billing before it
    // returns.
    boxes_->reply(MessageButton::Yes);
    f.BtnGerar->click();
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Geração finalizada com sucesso."));
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_EQ(f.prGeraFixos->value(), 100);
    EXPECT_TRUE(f.BtnGerar->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("select list(NF_NUMERO || NF_SERIE || ':' || CFCODIGO, ' ') from (select * "
                                    "from NOTASAIDA order by NF_NUMERO)"))
                  .toString(),
              QStringLiteral("8A:1 9A:2"));
    EXPECT_EQ(impressos, 0);

    // Settling Beta's title gives the second run something to list, so the print callback fires
    // once; after the first run, with nothing settled, the counter must still be zero.
    exec(QStringLiteral("update CLITITULOS set TI_BAIXADO = 'S' where CFCODIGO = 2"));
    boxes_->reply(MessageButton::Yes);
    f.BtnGerar->click();
    EXPECT_EQ(impressos, 1);
    if (test::takeShot(f, QStringLiteral("TFRMGeraFixoMensal")))
        SUCCEED();
}

}  // namespace
}  // namespace kv::finance::recurring
