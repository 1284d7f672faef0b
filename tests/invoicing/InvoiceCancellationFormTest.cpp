/*
 * Checks the form that cancels an outgoing invoice, both opened by the NF-e form on a given
 * invoice and opened on its own. The tests fill its fields, queue the answer to the confirmation
 * question and press its buttons, then compare the form, the message boxes and the stored
 * NF_STATUS. Opened with the caller's data module the form works on that one; otherwise it has its
 * own. The last test goes through the form registry, where a modal driver plays the user, because
 * the form runs as a modal dialog there.
 */
#include "CabecalhoFixture.h"

#include "common/IniRoutines.h"
#include "invoicing/forms/InvoicingForms.h"
#include "invoicing/forms/TFrmCancelamentoNFSaida.h"
#include "nfe/NotaNfe.h"
#include "nfe/forms/TfrmGeraNfe.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/RegisterForms.h"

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

using invoicing::installInvoicingForms;
using invoicing::TdmNotaSaida;
using invoicing::TFrmCancelamentoNFSaida;

// Stands for the NF-e form: opens the cancellation on its own invoice as
// that form does.
class NfeStandIn : public QWidget {
public:
    explicit NfeStandIn(TdmNotaSaida& dm) : dm_(dm) { setObjectName(QStringLiteral("frmGeraNfe")); }
    // Series, number and kind are filled in and locked before the form is shown, so the user
    // cannot switch to another invoice. A QPointer is returned because the form deletes itself
    // after the cancellation and the test has to notice that.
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
    // Only borrowed: the fixture owns the module, which must outlive this widget.
    TdmNotaSaida& dm_;
};

class InvoiceCancellationFormTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        // These are the configured series, so "1" and "5" are accepted while the "9" typed in a
        // later test is refused.
        exec("update CODIGOS set CO_SERIEM1 = '1', CO_SERIES1 = '5'");
        exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_TIPO, NF_STATUS, "
             "NF_TIPO_CLI_FOR) values (10, '0001', 1234, '1', 'M', '1', 'C')");
    }
    // Reads the database directly, so it shows what was really stored and not what a form or
    // module displays.
    QString status() { return scalar("select NF_STATUS from NOTASAIDA where NF_REGISTRO = 10").toString(); }
    // Setting text from code does not emit editingFinished, so the signal is raised by hand to run
    // the checks made on leaving the field.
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
    // The answer must be queued before the click, because the question is asked and answered while
    // click() runs.
    caixas().reply(MessageButton::Yes);
    f->BtnGravar->click();
    // Deferred deletion needs an event loop, which the test does not run, so the pending deletions
    // are carried out here before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(status(), "2");
    // The caller's module is still there, showing the invoice as cancelled.
    EXPECT_EQ(dm->QuNfSaida.field("NF_STATUS").asString(), "2");
}

TEST_F(InvoiceCancellationFormTest, OnItsOwnItProposesTheLastSeriesChecksItAndTheNewNumber)
{
    // Written before the form is created, since the proposed series comes from this entry.
    GravarIni("NotaSaidaMercantil", "Serie", "1", "KVMARLO.INI");
    QPointer<TFrmCancelamentoNFSaida> f = TFrmCancelamentoNFSaida::CreateOrigem(nullptr, QString());
    f->show();
    // No module was passed in, so the form has to work on one of its own.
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
    // Leaving the field pads the number with zeros to six digits.
    EXPECT_EQ(f->MaCancelada->text(), "001234");

    // Way 02 proposes the next number of the kept kind and series; way 01 clears it.
    f->TipoNota = "M";
    f->forma02->click();
    EXPECT_EQ(f->MaSerieCancel->text(), "1");
    // The stored 1234 is the highest number of kind M in series 1, so the next one is 1235.
    EXPECT_EQ(f->MaGerada->text(), "001235");
    f->MaSerie->setText("5");
    // The radio button is already checked, so this works only because the form reacts to the click
    // itself and not to a change of state. Series 5 has no invoice yet, so numbering starts at 1.
    f->forma02->click();
    EXPECT_EQ(f->MaGerada->text(), "000001");
    f->forma01->click();
    EXPECT_EQ(f->MaGerada->text(), "");

    // Typed by hand, without a kind kept, the invoice of that number is
    // still found: the question comes, and No leaves it as it was.
    f->MaSerie->setText("1");
    f->TipoNota.clear();
    // Drops the earlier boxes, so the count of one below refers to the question alone.
    caixas().clear();
    caixas().reply(MessageButton::No);
    f->BtnGravar->click();
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().text, "Confirma o cancelamento da nota 1234 ");
    EXPECT_EQ(status(), "1");

    // Takes a screenshot only when KV_SHOTS names a directory. It comes after the checks because
    // it changes the fields.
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
    // Way 02 not only cancels invoice 1234 but also stores a new one under the proposed number.
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA where NF_NUMERO = 1235").toInt(), 1);
    ASSERT_FALSE(f.isNull());  // opened on its own: stays open
    EXPECT_EQ(f->MaSerie->text(), "");
    EXPECT_EQ(f->MaGerada->text(), "");
    EXPECT_TRUE(f->forma01->isChecked());
    f->close();
}

// The NF-e form hands its invoice to the cancellation form by class name;
// the form reads it by key, locks it, cancels it and closes.
TEST_F(InvoiceCancellationFormTest, TheNfeFormOpensItOnItsInvoiceByClassName)
{
    exec("update NOTASAIDA set NFE_STATUS = 'C' where NF_REGISTRO = 10");
    // Same number but another series and kind, so a search by number alone could hit the wrong
    // invoice.
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_TIPO, NF_STATUS, "
         "NF_TIPO_CLI_FOR) values (11, '0001', 1234, '5', 'S', '1', 'C')");
    nfe::TfrmGeraNfe gera;
    const nfe::NotaNfe nota = nfe::lerNotaNfe(10);
    ASSERT_FALSE(nota.vazia());
    // Not built yet: the NF-e form says it could not.
    ui::RegisterForms::remove("FrmCancelamentoNFSaida");
    EXPECT_FALSE(gera.opcoesBase.cancelarNotaFiscal(nota));

    installInvoicingForms();
    const ui::RegisterForms::Entry* entrada = ui::RegisterForms::find("TFrmCancelamentoNFSaida");
    ASSERT_NE(entrada, nullptr);
    ASSERT_TRUE(entrada->entryPoint.has_value());
    // Holds what the driver saw, because the dialog is no longer available once the modal call has
    // returned.
    struct Visto {
        QString serie, serieNova, numero, tipo;
        bool serieLivre = true, numeroLivre = true, pesquisaLivre = true, aberto = true;
        bool mesmoModulo = true;
        ui::CancelarNotaSaidaResult resultado;
    };
    QList<Visto> vistos;
    bool gravar = true;
    // Runs in place of the modal loop and rejects any other dialog. It captures local variables by
    // reference, so it has to be taken out again before the test ends.
    ModalRunner::setDriver([&](QDialog& d) {
        auto* f = dynamic_cast<TFrmCancelamentoNFSaida*>(&d);
        if (!f)
            return int(QDialog::Rejected);
        f->show();
        Visto v{
            f->MaSerie->text(),      f->MaSerieCancel->text(),    f->MaCancelada->text(),       f->TipoNota,
            f->MaSerie->isEnabled(), f->MaCancelada->isEnabled(), f->SpNf_Registro->isEnabled()};
        v.mesmoModulo = &f->dataModule() == dm.get();
        if (gravar) {
            f->edtCancelada->setText("NF-E CANCELADA");
            caixas().reply(MessageButton::Yes);
            f->BtnGravar->click();
        }
        // Read before the exit button is pressed, so it tells whether the form closed by itself.
        v.aberto = f->isVisible();
        v.resultado = f->handBack();
        vistos << v;
        if (f->isVisible())
            f->BtnSair->click();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(gera.opcoesBase.cancelarNotaFiscal(nota));
    ASSERT_EQ(vistos.size(), 1);
    const Visto& v = vistos[0];
    EXPECT_EQ(v.serie, "1");
    EXPECT_EQ(v.serieNova, "1");
    EXPECT_EQ(v.numero, "001234");
    EXPECT_EQ(v.tipo, "M");
    EXPECT_FALSE(v.serieLivre);
    EXPECT_FALSE(v.numeroLivre);
    EXPECT_FALSE(v.pesquisaLivre);
    // Opened by class name, the form does not get the fixture's module but uses its own.
    EXPECT_FALSE(v.mesmoModulo);
    EXPECT_FALSE(v.aberto);  // closes after the cancellation
    EXPECT_TRUE(v.resultado.cancelada);
    EXPECT_EQ(v.resultado.registro, 10);
    EXPECT_EQ(status(), "2");
    EXPECT_EQ(scalar("select NF_CARIMBO4LINHA5 from NOTASAIDA where NF_REGISTRO = 10").toString().trimmed(),
              "NF-E CANCELADA");
    // The invoice of the same number in the other series stays as it was.
    EXPECT_EQ(scalar("select NF_STATUS from NOTASAIDA where NF_REGISTRO = 11").toString(), "1");
    EXPECT_TRUE(textos().contains(QString::fromUtf8("Confirma o cancelamento da nota 1234 ")))
        << textos().join(" | ").toStdString();

    // Asked again, the invoice is already cancelled: refused, the form stays
    // until it is left.
    caixas().clear();
    // True even though the cancellation is refused: it reports that the form could be opened, and
    // the outcome comes from handBack().
    EXPECT_TRUE(gera.opcoesBase.cancelarNotaFiscal(nfe::lerNotaNfe(10)));
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_TRUE(vistos[1].aberto);
    EXPECT_FALSE(vistos[1].resultado.cancelada);
    EXPECT_TRUE(textos().contains(QString::fromUtf8("Operação não efetuada. Nota Fiscal já Cancelada.")))
        << textos().join(" | ").toStdString();

    // The menu still opens it on its own, series free.
    gravar = false;
    std::unique_ptr<QWidget> w(ui::RegisterForms::create("TFrmCancelamentoNFSaida"));
    auto* proprio = qobject_cast<TFrmCancelamentoNFSaida*>(w.get());
    ASSERT_NE(proprio, nullptr);
    EXPECT_TRUE(proprio->MaSerie->isEnabled());
    EXPECT_TRUE(proprio->SpNf_Registro->isEnabled());
    ModalRunner::setDriver({});
    // The registry is shared by the whole program, so the entry is removed again for the tests
    // that follow.
    ui::RegisterForms::remove("FrmCancelamentoNFSaida");

    // The stored invoice wins over what the request says of it; without a
    // key the request's values are taken as they are.
    const struct {
        // In the first case key 11 finds the stored invoice, so series 1, number 99 and kind M
        // give way to 5, 1234 and S. Key 0 and key 77, which matches no row, both leave the
        // request's own values, with 8 padded to 000008.
        ui::CancelarNotaSaidaRequest pedido;
        const char *serie, *numero, *tipo;
    } casos[] = {
        {{QStringLiteral("NF"), 11, QStringLiteral("1"), 99, QStringLiteral("M")}, "5", "001234", "S"},
        {{QStringLiteral("NF"), 0, QStringLiteral("5"), 1234, QStringLiteral("S")}, "5", "001234", "S"},
        {{QStringLiteral("NF"), 77, QStringLiteral("1"), 8, QStringLiteral("M")}, "1", "000008", "M"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido.Registro);
        QPointer<TFrmCancelamentoNFSaida> f = TFrmCancelamentoNFSaida::CreateOrigem(nullptr, QString());
        f->applyRequest(c.pedido);
        EXPECT_EQ(f->MaSerie->text(), c.serie);
        EXPECT_EQ(f->MaSerieCancel->text(), c.serie);
        EXPECT_EQ(f->MaCancelada->text(), c.numero);
        EXPECT_EQ(f->TipoNota, c.tipo);
        // The number is locked in every case, even when no stored invoice was found.
        EXPECT_FALSE(f->MaCancelada->isEnabled());
        EXPECT_EQ(f->handBack().cancelada, false);
        // The form has no parent and was never shown or closed, so nothing else deletes it; a
        // QPointer only watches.
        delete f.data();
    }
}

}  // namespace
}  // namespace kv::test
