#include "CabecalhoFixture.h"

#include "common/IniRoutines.h"
#include "invoicing/forms/TFrmCancelamentoNFSaida.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using namespace invoicing;

// Stands for the NF-e form: opens the cancellation on its own invoice as
// that form does.
class NfeStandIn : public QWidget {
public:
    explicit NfeStandIn(TdmNotaSaida& dm) : dm_(dm) { setObjectName(QStringLiteral("frmGeraNfe")); }
    QPointer<TFrmCancelamentoNFSaida> abrirCancelamento(const QString& serie, const QString& numero,
                                                        const QString& tipo)
    {
        auto* f = TFrmCancelamentoNFSaida::CreateOrigem(this, QStringLiteral("NF"), &dm_);
        f->MaSerie->setText(serie);
        f->MaSerieCancel->setText(serie);
        f->MaCancelada->setText(numero);
        f->TipoNota = tipo;
        f->MaSerie->setEnabled(false);
        f->MaCancelada->setEnabled(false);
        f->SpNf_Registro->setEnabled(false);
        f->show();
        return f;
    }

private:
    TdmNotaSaida& dm_;
};

class InvoiceCancellationFormTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        exec("update CODIGOS set CO_SERIEM1 = '1', CO_SERIES1 = '5'");
        exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_TIPO, NF_STATUS, "
             "NF_TIPO_CLI_FOR) values (10, '0001', 1234, '1', 'M', '1', 'C')");
    }
    QString status() { return scalar("select NF_STATUS from NOTASAIDA where NF_REGISTRO = 10").toString(); }
    void sair(QLineEdit* e)
    {
        e->setFocus();
        emit e->editingFinished();
    }
};

TEST_F(InvoiceCancellationFormTest, FromTheNfeFormItWorksOnTheCallersModuleAndClosesAfter)
{
    NfeStandIn nfe(*dm);
    dm->LocalizarRegistro(10);

    QPointer<TFrmCancelamentoNFSaida> f = nfe.abrirCancelamento("1", "001234", "M");
    EXPECT_EQ(&f->dataModule(), dm.get());
    EXPECT_FALSE(f->MaSerie->isEnabled());
    EXPECT_FALSE(f->MaCancelada->isEnabled());
    EXPECT_FALSE(f->SpNf_Registro->isEnabled());
    f->edtCancelada->setText("NF-E CANCELADA");
    caixas().reply(MessageButton::Yes);
    f->BtnGravar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(status(), "2");
    // The caller's module is still there, showing the invoice as cancelled.
    EXPECT_EQ(dm->QuNfSaida.field("NF_STATUS").asString(), "2");
}

TEST_F(InvoiceCancellationFormTest, OnItsOwnItProposesTheLastSeriesChecksItAndTheNewNumber)
{
    GravarIni("NotaSaidaMercantil", "Serie", "1", "KVMARLO.INI");
    QPointer<TFrmCancelamentoNFSaida> f = TFrmCancelamentoNFSaida::CreateOrigem(nullptr, QString());
    f->show();
    EXPECT_NE(&f->dataModule(), dm.get());
    EXPECT_EQ(f->MaSerie->text(), "1");
    EXPECT_EQ(f->MaSerieCancel->text(), "1");

    f->MaSerie->setText("9");
    sair(f->MaSerie);
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().caption, "Supervisor");
    EXPECT_EQ(caixas().last().text, "Série Inválida!!!");
    EXPECT_EQ(caixas().last().kind, MessageKind::Error);
    EXPECT_EQ(f->MaSerie->text(), "");

    f->MaSerie->setText("1");
    f->MaCancelada->setText("1234");
    sair(f->MaCancelada);
    EXPECT_EQ(f->MaCancelada->text(), "001234");

    // Way 02 proposes the next number of the kept kind and series; way 01 clears it.
    f->TipoNota = "M";
    f->forma02->click();
    EXPECT_EQ(f->MaSerieCancel->text(), "1");
    EXPECT_EQ(f->MaGerada->text(), "001235");
    f->MaSerie->setText("5");
    f->forma02->click();
    EXPECT_EQ(f->MaGerada->text(), "000001");
    f->forma01->click();
    EXPECT_EQ(f->MaGerada->text(), "");

    // Typed by hand the kind is not known and the invoice is not found.
    f->MaSerie->setText("1");
    f->TipoNota.clear();
    caixas().clear();
    f->BtnGravar->click();
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().text, "Nota Fiscal não Encontrada.");
    EXPECT_EQ(status(), "1");

    if (const QByteArray dir = qgetenv("KV_SHOTS"); !dir.isEmpty()) {
        f->TipoNota = "M";
        f->forma02->click();
        f->edtCancelada->setText("VALORES DIGITADOS ERRADOS");
        f->grab().save(QString::fromLocal8Bit(dir) + "/cancelamento.png");
    }
    f->BtnSair->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

TEST_F(InvoiceCancellationFormTest, ACompletedCancellationClearsTheFormAndReturnsToTheFirstWay)
{
    QPointer<TFrmCancelamentoNFSaida> f = TFrmCancelamentoNFSaida::CreateOrigem(nullptr, QString());
    f->show();
    f->MaSerie->setText("1");
    f->MaCancelada->setText("001234");
    f->TipoNota = "M";
    f->forma02->click();
    caixas().reply(MessageButton::Yes);
    f->BtnGravar->click();
    EXPECT_EQ(status(), "2");
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA where NF_NUMERO = 1235").toInt(), 1);
    ASSERT_FALSE(f.isNull());  // opened on its own: stays open
    EXPECT_EQ(f->MaSerie->text(), "");
    EXPECT_EQ(f->MaGerada->text(), "");
    EXPECT_TRUE(f->forma01->isChecked());
    f->close();
}

}  // namespace
}  // namespace kv::test
