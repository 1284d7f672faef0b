/*
 * Drives the import portfolio list and its cancellation dialog against one pending and one
 * cancelled process saved in the database. The forms, the saving of the processes and the queries
 * share the module `dados`: a search fills its query dataset, and the billing button leaves its
 * request there. Message boxes are checked through the scripted answerer, which SetUp creates
 * before the processes and TearDown releases before the base class cleans up. The list form also
 * keeps its initial date in an ini file, so one instance can affect the next.
 */
#include "ImportacaoFixture.h"

#include "common/IniRoutines.h"
#include "incoming/GravacaoProcessoImportacao.h"
#include "incoming/forms/TFrmCancelaImportacao.h"
#include "incoming/forms/TfmImportacaoCarteira.h"
#include "support/FormPictures.h"
#include "ui/forms/RegisterForms.h"
#include "support/ScriptedAnswerer.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {
namespace {

using incoming::TfmImportacaoCarteira;

// A pending process of supplier 7 (CIF 100) and a cancelled one, issued
// today.
class PortfolioFormTest : public ImportacaoTest {
protected:
    void SetUp() override
    {
        ImportacaoTest::SetUp();
        respostas = std::make_unique<ScriptedAnswerer>();
        pendente = processo("123", "P", "100");
        cancelado = processo("124", "C", "5");
    }
    // The save takes what `dados` holds, so it must directly follow the filling by novoProcesso. A
    // failed save is reported with EXPECT_TRUE because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    int processo(const char* di, const char* status, const char* frete)
    {
        const int ip = novoProcesso({{"IP_NUMERO", di},
                                     {"IP_STATUS", status},
                                     {"FO_REGISTRO", 7},
                                     {"IP_VLRFRETE", vd(frete)},
                                     {"IP_DTAEMISSAO", QDateTime::currentDateTime()}});
        EXPECT_TRUE(incoming::GravarProcessoImportacao(*dados).ok);
        return ip;
    }
    // Joins each of the four footer pairs as "count|total", so one comparison covers the whole
    // footer.
    QStringList rodape(const TfmImportacaoCarteira& f)
    {
        QStringList r;
        for (int i = 0; i < 4; ++i)
            r << f.lbQuantidade[i]->text() + "|" + f.lbTotal[i]->text();
        return r;
    }
    void TearDown() override
    {
        respostas.reset();
        ImportacaoTest::TearDown();
    }
    int pendente = 0, cancelado = 0;
    std::unique_ptr<ScriptedAnswerer> respostas;
};

TEST_F(PortfolioFormTest, TheListStaysEmptyUntilAskedAndTheFooterFollowsTheChoice)
{
    // Before any search the billing button is disabled, the fifth status choice is set, and the
    // period runs from the first of a month to today.
    TfmImportacaoCarteira f(*dados);
    EXPECT_FALSE(f.btnBaixar->isEnabled());
    EXPECT_TRUE(f.rbStatus[4]->isChecked());
    EXPECT_EQ(f.dtFinal->date(), QDate::currentDate());
    EXPECT_EQ(f.dtInicial->date().day(), 1);

    f.btnLocalizar->click();
    // Two processes are stored, but this choice lists only the pending one.
    EXPECT_EQ(dados->cdsConsultaImportacao.recordCount(), 1);
    EXPECT_TRUE(f.btnBaixar->isEnabled());
    // The last pair equals the sum of the three before it: 1 + 0 + 0 and 100 + 0 + 0. The
    // cancelled process's 5 appears in none of them.
    EXPECT_EQ(rodape(f), QStringList({"1|100,00", "0|0,00", "0|0,00", "1|100,00"}));
    f.resize(1200, 700);
    fotografar(f, "carteira-importacao");

    // "&Baixar" hands the process to the invoice form through the module's
    // request (no invoice form in this program: it says so).
    f.btnBaixar->click();
    EXPECT_EQ(dados->pedido.ipRegistro, pendente);
    EXPECT_TRUE(dados->pedido.novasNotas);
    ASSERT_EQ(respostas->count(), 1);
    EXPECT_EQ(respostas->last().text, ui::RegisterForms::notBuiltMessage("TfmNotaSaida"));

    f.rbStatus[3]->click();  // "Cancelados"
    EXPECT_EQ(dados->cdsConsultaImportacao.recordCount(), 1);
    // One row is listed here, yet the footer leaves the counts blank, not "0", and the totals at
    // zero.
    EXPECT_EQ(rodape(f), QStringList({"|0,00", "|0,00", "|0,00", "|0,00"}));

    // A cancelled process is neither billed nor cancelled again.
    for (QPushButton* b : {f.btnBaixar, f.btnCancelar}) {
        // Cleared for each button, so that the single message counted belongs to this click.
        // QAbstractButton::click does nothing on a disabled button, so the message also shows that
        // the button was enabled.
        respostas->clear();
        b->click();
        ASSERT_EQ(respostas->count(), 1);
        EXPECT_EQ(respostas->last().text, QString::fromUtf8("Esta Importação Já Foi Cancelada!!!"));
        EXPECT_EQ(respostas->last().kind, MessageKind::Error);
    }
}

TEST_F(PortfolioFormTest, TheSupplierFilterTakesTheKeyLastChosen)
{
    TfmImportacaoCarteira f(*dados);
    // Typed text without a choice does not mean "no filter": key 0 matches no process. The first
    // test leaves the field empty and does find the row.
    f.edFornecedor->setText("00007");  // typed, never chosen: key 0
    f.btnLocalizar->click();
    EXPECT_EQ(dados->cdsConsultaImportacao.recordCount(), 0);
    f.escolherFornecedor(7, "00007");
    // Changing the text afterwards leaves key 7 in force, so the process of supplier 7 is still
    // found.
    f.edFornecedor->setText("99999");
    f.btnLocalizar->click();
    EXPECT_EQ(dados->cdsConsultaImportacao.recordCount(), 1);
}

TEST_F(PortfolioFormTest, TheInitialDateIsKeptPerCompany)
{
    {
        // This form is destroyed at the closing brace, so the date read below can only come from
        // what was stored.
        TfmImportacaoCarteira f(*dados);
        f.dtInicial->setDate(QDate(2026, 2, 3));
    }
    // The entry's name ends in the company code, and the date is written as day/month/year.
    EXPECT_EQ(LerIni("TfmImportacaoCarteira", "DtIni0001", "", "KVMARLO.INI"), "03/02/2026");
    EXPECT_EQ(TfmImportacaoCarteira(*dados).dtInicial->date(), QDate(2026, 2, 3));
    // Company 0002 has no entry of its own and gets the first of a month; a date carried over from
    // 0001 would give day 3.
    configuracaoEmpresa().CECODEMP = "0002";
    EXPECT_EQ(TfmImportacaoCarteira(*dados).dtInicial->date().day(), 1);
}

TEST_F(PortfolioFormTest, CancellingAsksWhoAndWritesNothingWithoutABuyer)
{
    exec("insert into COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) values (3, '0001', 12, 'RUI')");
    incoming::TFrmCancelaImportacao d(pendente, "123", "EXPORTER", nullptr);
    // The buyer has key 3 and code 12. Looking up 3 as a code finds nobody, so the cancellation is
    // refused.
    d.edComprador->setText("3");  // a key, not a code
    d.MostrarComprador();
    d.BtnCancelarClick();
    ASSERT_EQ(respostas->count(), 1);
    EXPECT_EQ(respostas->last().text, QString::fromUtf8("Favor informar quem está cancelando a Importação."));
    EXPECT_EQ(respostas->last().caption, "KvMarlo");
    const QString status = QStringLiteral("select IP_STATUS from PROCESSOIMPORTACAO where IP_REGISTRO = %1").arg(pendente);
    // The refused attempt left the stored status as it was.
    EXPECT_EQ(lido(status).toString(), "P");

    d.edComprador->setText("12");
    // The lookup runs before the confirmation, which relies on the buyer it finds.
    d.MostrarComprador();
    EXPECT_EQ(d.lbComprador->text(), "RUI");
    fotografar(d, "cancelamento-importacao");
    d.BtnCancelarClick();
    EXPECT_TRUE(d.cancelado());
    EXPECT_EQ(lido(status).toString(), "C");
    // The process records the buyer's code, 12, not the key 3.
    EXPECT_EQ(lido(QStringLiteral("select IP_GERENCIA from PROCESSOIMPORTACAO where IP_REGISTRO = %1").arg(pendente))
                  .toInt(),
              12);
}

}  // namespace
}  // namespace kv::test
