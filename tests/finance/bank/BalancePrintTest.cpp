#include "MovementFixture.h"
#include "finance/bank/TFrmConsultaSaldoPrint.h"
#include "finance/bank/forms/TFrmConsultaSaldo.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include "common/SpreadsheetExport.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

namespace kv::finance::bank {
namespace {

using P = TFrmConsultaSaldoPrint;

class BalancePrintTest : public test::MovementFixture {
protected:
    void TearDown() override
    {
        delete ui::TFrmQckrptPreview::instancia();
        MovementFixture::TearDown();
    }
    static QStringList textos(const ui::ReportDocument& d)
    {
        QStringList t;
        for (const QStringList& linha : ui::TFrmQckrptPreview::linhasDaPlanilha(d))
            t << linha.join(' ');
        return t;
    }
    static P::Cabecalho cabecalho() { return {"MATRIZ LTDA", "ANA", "31/01/2026", "01/02/2026", {}}; }
};

// The heading with the dates and the user, the grey column titles, one line
// per account as the grid shows it, and the total once at the end.
TEST_F(BalancePrintTest, TheReportListsTheAccountsAndTheirTotal)
{
    lanca(7, "D", "1234.5", {2026, 1, 10}, {2026, 1, 31});
    lanca(8, "C", "5.55", {2026, 1, 10}, {2026, 1, 2});
    BalanceQuery::Filtro f;
    f.data = {2026, 1, 31};
    const BalanceQuery::Resultado r = BalanceQuery::consultar(f);
    const QStringList t = textos(P::QuickRep(r, cabecalho()));
    const QString tudo = t.join('\n');
    for (const char* esperado :
         {"Demonstrativo de saldo", "Saldo: 31/01/2026", "Emissão: 01/02/2026", "Usuário: ANA",
          "Empresa: MATRIZ LTDA", "Cód. Conta", "Agência", "Apelido", "Dig.", "Banco", "Página: 1"})
        EXPECT_TRUE(tudo.contains(QString::fromUtf8(esperado))) << esperado << "\n" << tudo.toStdString();
    EXPECT_EQ(t.filter("BANCO UM").size(), 1) << tudo.toStdString();
    EXPECT_TRUE(t.filter("BANCO UM").first().contains("1.234,50"));
    EXPECT_TRUE(t.filter("BANCO DOIS").first().contains("-5,55"));
    ASSERT_EQ(t.filter(QRegularExpression("^Total ")).size(), 1) << tudo.toStdString();
    EXPECT_TRUE(t.filter(QRegularExpression("^Total ")).first().endsWith("1.228,95"));

    // No account: one page with the heading and a total of 0,00.
    const ui::ReportDocument vazio = P::QuickRep({}, cabecalho());
    EXPECT_EQ(vazio.pageCount(), 1);
    EXPECT_TRUE(textos(vazio).filter(QRegularExpression("^Total ")).first().endsWith("0,00"));
}

// A user limited to company 0001 sees his account's balance and not
// 0002's, typed or not; the total is his account's alone.
TEST_F(BalancePrintTest, AScopedUserSeesOnlyHisCompaniesAccounts)
{
    lanca(7, "D", "100", {2026, 1, 10}, {2026, 1, 10});
    lanca(8, "D", "900", {2026, 1, 10}, {2026, 1, 10});
    BalanceQuery::Filtro f;
    f.data = {2026, 1, 31};
    auto contas = [&] {
        QStringList c;
        for (const auto& l : BalanceQuery::consultar(f).linhas)
            c << l.empresa + ':' + l.codigo;
        return c;
    };
    EXPECT_EQ(contas(), (QStringList{"0001:70", "0002:80"}));
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (77, 'CAIXA')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (77, '0001')");
    kv::test::LoggedUserSession sessao(77);
    EXPECT_EQ(contas(), QStringList{"0001:70"});
    EXPECT_EQ(BalanceQuery::consultar(f).total.toString(2), "100.00");
    f.empresa = QStringLiteral("2");
    EXPECT_TRUE(contas().isEmpty());
    f.empresa = QStringLiteral("1");
    EXPECT_EQ(contas(), QStringList{"0001:70"});
}

// "&Imprimir" previews the list shown; without a list it does nothing.
TEST_F(BalancePrintTest, TheWindowPrintsTheListShown)
{
    lanca(7, "D", "100", {2026, 1, 10}, {2026, 1, 31});
    TFrmConsultaSaldo f;
    EXPECT_TRUE(f.btnImprimir->isEnabled());
    EXPECT_FALSE(f.btnImprimirClick());
    EXPECT_EQ(ui::TFrmQckrptPreview::instancia(), nullptr);
    f.MaDataI->setText("31/01/2026");
    f.BtnLocalizarClick();
    EXPECT_TRUE(f.btnImprimirClick());
    ASSERT_NE(ui::TFrmQckrptPreview::instancia(), nullptr);
    kv::test::takeShot(*ui::TFrmQckrptPreview::instancia(), "TFrmConsultaSaldoPrint");
}

// The grid's export writes the list shown with the grid's titles, the
// balances as numbers; without a list there is nothing to write.
TEST_F(BalancePrintTest, TheListIsExportedToAWorkbook)
{
    lanca(7, "D", "1234.5", {2026, 1, 10}, {2026, 1, 31});
    setSpreadsheetOpener({});
    TFrmConsultaSaldo f;
    const QString arquivo = home() + "/saldos.xlsx";
    EXPECT_FALSE(f.exportar(arquivo));
    f.MaDataI->setText("31/01/2026");
    f.BtnLocalizarClick();
    EXPECT_TRUE(f.exportar(arquivo));
    restoreDefaultSpreadsheetOpener();
    const auto parte = [&](const char* nome) {
        QProcess unzip;
        unzip.start("unzip", {"-p", arquivo, nome});
        EXPECT_TRUE(unzip.waitForFinished(30000));
        return QString::fromUtf8(unzip.readAllStandardOutput());
    };
    const QString textos = parte("xl/sharedStrings.xml");
    for (const char* t : {"Código da Conta", "Agência", "Apelido", "Saldo", "BANCO UM"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(parte("xl/worksheets/sheet1.xml").contains("<v>1234.5</v>"))
        << parte("xl/worksheets/sheet1.xml").toStdString();
}

}  // namespace
}  // namespace kv::finance::bank
