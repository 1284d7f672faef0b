/*
 * Runs the payables remittance form for banks 237 and 341 from the request to the written file.
 * The fixture replaces the form's clock, number question and save dialog with hooks that record
 * what was offered and answer at once, so a click on btnGerar runs through without waiting for a
 * user. The file is then read back from the home folder and handed to the checker of its bank, and
 * the database is asked for the next file number and the settled titles. The hooks point back into
 * the test object, so the form has to be gone before the fixture is.
 */
#include "BankFilesFixture.h"
#include "PagamentoChecker.h"

#include "finance/bankfiles/forms/TFrmRemessaTitPagar.h"
#include "support/FormDriving.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

// The remittance form writing the files of banks 237 and 341.
class RemessaBancosFormTest : public BankFilesFixture {
protected:
    void SetUp() override
    {
        BankFilesFixture::SetUp();
        // BC_NUMEROARQUIVO is the number offered for the next file: 1 here and 5 for bank 341,
        // which the tests expect to become 2 and 6 after a saved file.
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (237, 'BANCO 237', 1)");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (341, 'BANCO 341', 5)");
        conta(50, 237, "2345", "1", "0054321", "9", "12345678");
        conta(60, 341, "0321", "0", "0012345", "6", "CONV341");
        form = std::make_unique<TFrmRemessaTitPagar>();
        form->relogio = [this] { return relogio(); };
        form->pedirNumero = [this](const QString& padrao) -> std::optional<QString> {
            numerosOferecidos << padrao;
            return std::nullopt;  // the offered number stands
        };
        form->escolherArquivo = [this](const QString& sugerido) {
            nomesSugeridos << sugerido;
            // An empty path is how the dialog reports a cancel, so a test that never sets salvarEm
            // cancels the save.
            return salvarEm.isEmpty() ? QString() : home() + "/" + salvarEm;
        };
    }
    void TearDown() override
    {
        // A run can leave a preview open; it is deleted here so that the next test starts without
        // one.
        if (auto* preview = ui::TFrmQckrptPreview::instancia())
            delete preview;
        form.reset();
        BankFilesFixture::TearDown();
    }
    RemessaPagarRequest pedido()
    {
        RemessaPagarRequest r;
        r.DataInicial = "01/12/2026";
        r.DataFinal = "31/12/2026";
        // The last argument is the value in cents, ten digits wide: 0000001000 is the 10.00 of the
        // title.
        r.titulos << titulo(1, 2, linhaBoleto("104", z(25), "1", "1000", "0000001000"), "10.00");
        r.titulos.last().FO_TIPOPESSOA = "J";
        r.titulos.last().FO_CNPJ = "98765432000198";
        r.titulos << credito(2, 2, Ted, "1", "1", "1", "25.00");
        return r;
    }
    QByteArray lido(const QString& nome)
    {
        QFile f(home() + "/" + nome);
        // A file that was not written reads as empty bytes, so the line count checks fail instead
        // of the read.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void escolherConta(const QString& codigo)
    {
        // Typing alone drops the loaded account; CarregarConta has to follow to load the new one.
        kv::test::typeInto(form->edtConta, codigo);
        form->CarregarConta();
    }

    std::unique_ptr<TFrmRemessaTitPagar> form;
    QStringList numerosOferecidos, nomesSugeridos;
    QString salvarEm;
};

TEST_F(RemessaBancosFormTest, Bank237WritesTheChosenMovementAndSettlesTheBoleto)
{
    form->applyRequest(pedido());
    escolherConta("50");
    ASSERT_TRUE(form->pnMovimento->isVisibleTo(form.get()));
    form->cbTipoMovimentacao->setCurrentText("5 - Alteração");
    form->rbDesautorizar->setChecked(true);
    form->chBaixa->setChecked(true);
    form->maDataBaixa->setText("17/12/2026");
    // Set before the click, because the save hook reads it while btnGerar runs. The name goes with
    // the clock's 16/12 and the file number 1.
    salvarEm = "PG16121.REM";

    form->btnGerar->click();

    EXPECT_EQ(numerosOferecidos, QStringList{"1"});
    EXPECT_EQ(nomesSugeridos, QStringList{"PG16121.REM"});
    EXPECT_EQ(boxes_->last().text, "Processo Finalizado.");
    const Verificacao v = verificar237(lido(salvarEm));
    EXPECT_TRUE(v.erros.isEmpty()) << v.erros.join('\n').toStdString();
    ASSERT_EQ(v.linhas.size(), 4);
    for (int i : {1, 2})
        EXPECT_EQ(v.linhas[i].mid(288, 3), "525");
    // File 1 was written, so the bank now holds 2, while handBack still reports the number used.
    EXPECT_EQ(numeroArquivo(237), 2);
    EXPECT_EQ(baixado(1), "S");
    EXPECT_EQ(baixado(2), "N");  // a credit waits for the bank's return
    EXPECT_EQ(form->handBack().numeroArquivo, 1);
}

TEST_F(RemessaBancosFormTest, Bank341WritesItsFileOrStopsOnABlankTaxCode)
{
    RemessaPagarRequest r = pedido();
    form->applyRequest(r);
    escolherConta("60");
    EXPECT_FALSE(form->pnMovimento->isVisibleTo(form.get()));
    form->btnGerar->click();  // the save dialog cancelled: the number stays
    EXPECT_EQ(numeroArquivo(341), 5);
    // The cancelled run had recorded a suggested name too; without this the list would hold two.
    nomesSugeridos.clear();
    salvarEm = "Itau5.txt";
    form->btnGerar->click();
    EXPECT_EQ(nomesSugeridos, QStringList{"Itau5.txt"});
    const Verificacao v = verificar341(lido(salvarEm));
    EXPECT_TRUE(v.erros.isEmpty()) << v.erros.join('\n').toStdString();
    // The count is the file's header and trailer plus, for each of the two batches, a header, one
    // title and a trailer: 2 + 2 x 3 = 8.
    EXPECT_EQ(v.linhas.size(), 8);  // a batch "41" and a batch "31"
    EXPECT_EQ(numeroArquivo(341), 6);

    // A GPS without its payment code: a plain box, nothing saved, the number kept.
    TituloRemessa gps = titulo(3, 1, {}, "30.00", Gps);
    r.titulos << gps;
    form->applyRequest(r);
    escolherConta("60");
    // Emptied so that the check below proves the run stopped before the save dialog.
    nomesSugeridos.clear();
    form->btnGerar->click();
    EXPECT_EQ(boxes_->last().text, "O Código de pagamento está em branco.");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Information);
    EXPECT_TRUE(nomesSugeridos.isEmpty());
    EXPECT_EQ(numeroArquivo(341), 6);
}

TEST_F(RemessaBancosFormTest, Screenshot237MovementPanel)
{
    form->applyRequest(pedido());
    escolherConta("50");
    form->cbTipoMovimentacao->setCurrentText("9 - Exclusão");
    // takeShot answers false when no shots are wanted, and the skip leaves the test before the
    // second picture.
    if (!kv::test::takeShot(*form, "remessa-titulos-pagar-237-movimento"))
        GTEST_SKIP() << "KV_SHOTS not set";
    escolherConta("60");
    kv::test::takeShot(*form, "remessa-titulos-pagar-341");
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
