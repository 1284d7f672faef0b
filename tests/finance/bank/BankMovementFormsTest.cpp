#include "support/FormPictures.h"
#include "MovementFixture.h"
#include "finance/bank/forms/TFrmBaixaMovimentacao.h"
#include "finance/bank/forms/TfrmCadLactoBanco.h"
#include "finance/bank/forms/TfrmConsultaMovi.h"
#include "db/DataSet.h"
#include "ui/forms/TKvDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace kv::finance::bank {
namespace {

using kv::test::fotografar;

// Runs `f` on the modal dialog of type D once it shows.
template <class D> void quandoAbrir(std::function<void(D&)> f)
{
    QTimer::singleShot(0, [f] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget()))
            f(*d);
        else if (auto* w = QApplication::activeModalWidget())
            w->close();
    });
}

QString celulaMovimento(const QAbstractItemView* g, int linha, int coluna, int papel = Qt::DisplayRole)
{
    return g->model()->index(linha, coluna).data(papel).toString();
}

class BankMovementFormsTest : public test::MovementFixture {};

// A new debit typed with a minus sign is saved positive as "C" with its
// expense, and the next entry starts with account and code kept; a refusal
// shows its sentence and writes nothing.
TEST_F(BankMovementFormsTest, TheEntryWindowSavesAndStartsTheNextEntry)
{
    kv::test::ScriptedAnswerer caixas;
    TfrmCadLactoBanco f;
    f.show();
    fotografar(f, "movimento_bancario_vazio");
    f.TBtnIncluirClick();
    EXPECT_EQ(f.modo(), 1);
    EXPECT_TRUE(f.Cadastro->isEnabled());
    f.EdtConta->setText("70");
    f.EdtContaExit();
    f.EdtLacto->setText("10/03/2026");
    f.NuValor->setText("-150,25");
    f.NuValorChange();
    EXPECT_EQ(f.cbTipo->currentIndex(), 0);
    f.MaskEdit_Codigo->setText("001.002");
    f.MaskEdit_CodigoExit();
    EXPECT_EQ(f.lbDescricao->text(), "MATERIAL DE ESCRITORIO");
    f.EdtDocumento->setText("CH 1");
    f.EdtHistoricoEnter();
    EXPECT_EQ(f.EdtHistorico->text(), "MATERIAL DE ESCRITORIO");
    f.EdtEfetiva->setText("09/03/2026");
    f.BtnGravarClick();
    EXPECT_EQ(caixas.last().text, "A data de compensação deve ser maior ou igual a de lançamento!!!");
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0);
    f.EdtEfetiva->clear();
    fotografar(f, "movimento_bancario_inclusao");
    f.BtnGravarClick();
    ASSERT_EQ(contar("select count(*) from BANCOMOV"), 1);
    const int chave = scalar("select max(MB_REGISTRO) from BANCOMOV").toInt();
    EXPECT_EQ(linha_(chave, "MB_TIPO"), "C");
    EXPECT_EQ(linha_(chave, "MB_VALOR"), "150.2500");
    EXPECT_EQ(linha_(chave, "DS_REGISTRO"), "3");
    EXPECT_EQ(linha_(chave, "MB_EFETIVADO"), "N");
    // The next entry has started with the account, date and code kept.
    EXPECT_EQ(f.modo(), 1);
    EXPECT_EQ(f.EdtConta->text(), "70");
    EXPECT_EQ(f.MaskEdit_Codigo->text(), "001.002");
    EXPECT_EQ(f.EdtLacto->text(), "10/03/2026");
    EXPECT_TRUE(f.EdtHistorico->text().isEmpty());

    // Browsing: previous on the lowest number empties the window.
    f.BtnCancelarClick();
    f.LocalizarRegistro(chave);
    EXPECT_EQ(f.edLanc->text(), QString::number(chave));
    EXPECT_EQ(f.lbCodigo->text(), "Despesa");
    f.btnAnteriorClick();
    EXPECT_TRUE(f.edLanc->text().isEmpty());
    EXPECT_TRUE(f.EdtConta->text().isEmpty());
}

// Delete on a cleared movement: the question first, then "Documento já
// Baixado", and "Cancelar &Baixa" shows; cancelling it names the title that
// goes with it and un-clears the movement.
TEST_F(BankMovementFormsTest, DeleteAndCancelClearingFromTheWindow)
{
    const int pago = lanca(7, "C", "1234.56", {2026, 3, 5}, {2026, 3, 5}, "000123", "L");
    kv::test::ScriptedAnswerer caixas;
    TfrmCadLactoBanco f;
    f.show();
    f.LocalizarRegistro(pago);
    caixas.reply(MessageButton::Yes);
    f.TBtnExcluirClick();
    ASSERT_EQ(caixas.count(), 2);
    EXPECT_EQ(caixas.shown()[0].text,
              "Documento Avulso, não possue Vínculo com o Financeiro.\n\rDeseja excluir mesmo assim? ");
    EXPECT_EQ(caixas.shown()[1].text, "Documento já Baixado");
    EXPECT_FALSE(f.btnCancelarBaixa->isHidden());
    fotografar(f, "movimento_bancario_baixado");

    exec(QString("UPDATE FORTITULOS SET MB_REGISTRO = %1 WHERE TI_REGISTRO = 101").arg(pago));
    caixas.clear();
    f.TBtnExcluirClick();
    ASSERT_EQ(caixas.count(), 1);
    EXPECT_EQ(caixas.last().text, "Documento Vinculado ao Titulo não é possível Excluir Nesta Tela");

    caixas.clear();
    caixas.reply(MessageButton::Yes);
    f.btnCancelarBaixaClick();
    EXPECT_TRUE(caixas.last().text.contains("101"));
    EXPECT_EQ(linha_(pago, "MB_EFETIVADO"), "N");
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_REGISTRO = 101"), 0);
    EXPECT_TRUE(f.btnCancelarBaixa->isHidden());
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 1);
}

// The statement: lines joined, balances shown, the clearing dialog opened
// on a line clears all its movements and the statement is rebuilt on it.
TEST_F(BankMovementFormsTest, TheStatementClearsALineThroughItsDialog)
{
    const QDate hoje = QDate::currentDate();
    const QDate dia(hoje.year(), hoje.month(), 1);
    for (const char* v : {"100", "200.10", "10"})
        lanca(7, "C", v, dia, {}, "000123", "B");
    lanca(7, "D", "1000", dia.addDays(-1), dia.addDays(-1), "DEP", "L");
    kv::test::ScriptedAnswerer caixas;
    TfrmConsultaMovi f;
    f.resize(1200, 760);
    f.show();
    f.BtnLocalizarClick();
    EXPECT_EQ(caixas.last().text, "Conta não Encontrada.");
    f.MaContaCorrente->setText("70");
    f.MaContaCorrenteExit();
    f.MaDataI->setText(dia.addDays(-1).toString("dd/MM/yyyy"));
    f.MaDataF->setText(dia.addDays(27).toString("dd/MM/yyyy"));
    f.rgOrdemPagamento->setChecked(true);
    f.chkPendentes->setChecked(false);
    f.BtnLocalizarClick();
    ASSERT_EQ(f.DBGrid1->model()->rowCount(), 2);
    EXPECT_FALSE(f.pnCompensacao->isHidden());
    EXPECT_EQ(f.edSaldoAntComp->text(), "0,00");
    EXPECT_EQ(f.edCred->text(), "1.000,00");
    EXPECT_EQ(f.edDeb->text(), "310,10");
    EXPECT_EQ(celulaMovimento(f.DBGrid1, 1, 6).trimmed(), "310,10");
    EXPECT_EQ(celulaMovimento(f.DBGrid1, 1, 7).count(','), 2);
    EXPECT_EQ(f.DBGrid1->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(194, 243, 254));
    EXPECT_FALSE(f.DBGrid1->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
    fotografar(f, "extrato_de_movimentacao");

    f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(1, 0));
    f.MaDtaBaixa->setText(dia.addDays(2).toString("dd/MM/yyyy"));
    bool abriu = false;
    quandoAbrir<TFrmBaixaMovimentacao>([&](TFrmBaixaMovimentacao& d) {
        abriu = true;
        EXPECT_FALSE(d.BtnCancelarBaixa->isEnabled());
        EXPECT_TRUE(d.MaskEdit1->isEnabled());
        fotografar(d, "baixa_de_movimentacao");
        // "&Cancelar" empties the clearing date for another and keeps the dialog.
        d.BtnCancelar->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.MaskEdit1->text().remove('/').trimmed().isEmpty()) << d.MaskEdit1->text().toStdString();
        EXPECT_EQ(d.focusWidget(), d.MaskEdit1);
        d.MaskEdit1->setText(dia.addDays(2).toString("dd/MM/yyyy"));
        d.EdHistorico->setText("COMPENSADO");
        d.BtnGravarClick();
    });
    f.DBGrid1DblClick();
    EXPECT_TRUE(abriu);
    EXPECT_EQ(contar("select count(*) from BANCOMOV where MB_EFETIVADO = 'S' and MB_HISTORICO = 'COMPENSADO'"), 3);
    EXPECT_EQ(f.DBGrid1->currentIndex().row(), 1);
    EXPECT_EQ(f.linhaAtual(), 1);
    EXPECT_EQ(f.linhas().at(1).efetivado, "S");

    // A cleared line opens the dialog with only "Cancelar Baixa", which
    // asks first: No leaves the line cleared and the dialog open.
    quandoAbrir<TFrmBaixaMovimentacao>([&](TFrmBaixaMovimentacao& d) {
        EXPECT_TRUE(d.BtnCancelarBaixa->isEnabled());
        EXPECT_FALSE(d.BtnGravar->isEnabled());
        EXPECT_FALSE(d.MaskEdit1->isEnabled());
        caixas.reply(MessageButton::No);
        d.BtnCancelarBaixa->click();
        EXPECT_EQ(caixas.last().text, "Deseja realmente Cancelar  a Baixa desta Movimentação.");
        EXPECT_EQ(caixas.last().caption, "KV MARLO");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(contar("select count(*) from BANCOMOV where MB_EFETIVADO = 'S' and MB_HISTORICO = 'COMPENSADO'"), 3);
        d.reject();
    });
    f.DBGrid1DblClick();
    // Yes un-clears every movement of the line.
    f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(1, 0));
    quandoAbrir<TFrmBaixaMovimentacao>([&](TFrmBaixaMovimentacao& d) {
        caixas.reply(MessageButton::Yes);
        d.BtnCancelarBaixa->click();
    });
    f.DBGrid1DblClick();
    EXPECT_EQ(contar("select count(*) from BANCOMOV where MB_EFETIVADO = 'S' and MB_HISTORICO = 'COMPENSADO'"), 0);
    EXPECT_EQ(contar("select count(*) from BANCOMOV where MB_EFETIVADO = 'N' and MB_DATAEFETIVA is null and "
                     "MB_DOCUMENTO = '000123'"),
              3);
}

}  // namespace
}  // namespace kv::finance::bank
