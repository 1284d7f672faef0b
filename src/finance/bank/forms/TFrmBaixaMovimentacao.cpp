/*
 * Clears one bank movement received from the caller, or cancels the clearing it already has. The
 * mark dados.linha.compensada decides in the constructor which of the two is offered, and the form
 * keeps to it until it closes. Both actions end in BtnGravarClick, which passes the line, the date
 * and the history to MovementClearing::baixarLinha. The dialog is accepted only when that call
 * succeeds, so the caller can tell a change from a plain exit.
 */
#include "finance/bank/forms/TFrmBaixaMovimentacao.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"
#include "ui/forms/FormMessages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

// Builds the widgets, fills them from dados and then sets the mode. An open movement has date,
// history, Baixar and Cancelar enabled; a cleared one has them disabled and offers Cancelar Baixa
// instead.
TFrmBaixaMovimentacao::TFrmBaixaMovimentacao(const Dados& dados, QWidget* parent)
    : QDialog(parent), dados_(dados)
{
    setObjectName(QStringLiteral("FrmBaixaMovimentacao"));
    setWindowTitle(QString::fromUtf8("Baixa de Movimentação"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    BtnIncluir = new QPushButton(QStringLiteral("&Incluir"), this);
    BtnEditar = new QPushButton(QStringLiteral("&Editar"), this);
    BtnLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    BtnCancelarBaixa = new QPushButton(QStringLiteral("Cancelar Baixa"), this);
    BtnCancelarBaixa->setObjectName(QStringLiteral("BtnCancelarBaixa"));
    for (QPushButton* b : {BtnIncluir, BtnEditar, BtnLocalizar, BtnCancelarBaixa}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    // These three buttons stay disabled for the life of the dialog: it works on the one movement
    // it was given, and nothing here enables or connects them.
    BtnIncluir->setEnabled(false);
    BtnEditar->setEnabled(false);
    BtnLocalizar->setEnabled(false);
    barra->addStretch();
    raiz->addLayout(barra);

    auto* grade = new QGridLayout;
    const auto campo = [&](int linha, const QString& rotulo, const QString& nome) {
        grade->addWidget(new QLabel(rotulo, this), linha, 0);
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        grade->addWidget(e, linha, 1);
        return e;
    };
    EdDataPagto = campo(0, QStringLiteral("Data Pagto"), QStringLiteral("EdDataPagto"));
    MaskEdit1 = campo(1, QString::fromUtf8("Data Compensação"), QStringLiteral("MaskEdit1"));
    MaskEdit1->setInputMask(QStringLiteral("99/99/9999;_"));
    EdValor = campo(2, QStringLiteral("Valor"), QStringLiteral("EdValor"));
    EdDocumento = campo(3, QStringLiteral("Identificador"), QStringLiteral("EdDocumento"));
    EdHistorico = campo(4, QString::fromUtf8("Histórico"), QStringLiteral("EdHistorico"));
    EdHistorico->setMaxLength(40);
    // Payment date, amount and identifier are for reading only; of the fields, only the clearing
    // date and the history are sent on saving.
    for (QLineEdit* e : {EdDataPagto, EdValor, EdDocumento})
        e->setReadOnly(true);
    raiz->addLayout(grade);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BtnGravar = new QPushButton(QStringLiteral("&Baixar"), this);
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair}) {
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    raiz->addLayout(rodape);

    EdDataPagto->setText(dados.pagamento.toString(QStringLiteral("dd/MM/yyyy")));
    EdValor->setText(ui::formatNumber(dados.valor, QStringLiteral("#,##0.00")));
    EdDocumento->setText(dados.documento);
    EdHistorico->setText(dados.linha.historico);
    const bool compensada = dados.linha.compensada;
    BtnCancelarBaixa->setEnabled(compensada);
    MaskEdit1->setEnabled(!compensada);
    // A cleared movement shows the date it was cleared on, an open one the date proposed by the
    // caller, which the user may change.
    MaskEdit1->setText((compensada ? dados.linha.efetiva : dados.dataOferecida).toString(QStringLiteral("dd/MM/yyyy")));
    BtnGravar->setEnabled(!compensada);
    BtnCancelar->setEnabled(!compensada);
    EdHistorico->setEnabled(!compensada);

    connect(BtnGravar, &QPushButton::clicked, this, &TFrmBaixaMovimentacao::BtnGravarClick);
    connect(BtnCancelarBaixa, &QPushButton::clicked, this, &TFrmBaixaMovimentacao::TBtnExcluirClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmBaixaMovimentacao::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
}

// After a Yes, cancelling takes the same path as clearing. The line handed on still carries its
// compensada mark, and the disabled date field still holds the clearing date.
void TFrmBaixaMovimentacao::TBtnExcluirClick()
{
    if (MessageService::question(QStringLiteral("KV MARLO"),
                                 QString::fromUtf8("Deseja realmente Cancelar  a Baixa desta Movimentação.")) ==
        MessageButton::Yes)
        BtnGravarClick();
}

// Empties only the date and leaves the dialog open; the history keeps its text.
void TFrmBaixaMovimentacao::BtnCancelarClick()
{
    MaskEdit1->clear();
    MaskEdit1->setFocus();
}

void TFrmBaixaMovimentacao::BtnGravarClick()
{
    // An incomplete or impossible date gives an invalid QDate, which is passed on; baixarLinha
    // reports refusals by throwing MovementRefusal.
    const QDate data = QDate::fromString(MaskEdit1->text(), QStringLiteral("dd/MM/yyyy"));
    try {
        MovementClearing::baixarLinha(dados_.linha, data, EdHistorico->text());
        accept();
    } catch (const MovementRefusal& r) {
        // The refusal is recognised by its exact text, and this one alone is shown as an error
        // instead of a warning. Changing the wording where it is raised means changing it here
        // too.
        if (r.mensagem() == QString::fromUtf8("Data Inválida."))
            MessageService::error(QStringLiteral("KV MARLO"), r.mensagem());
        else
            MessageService::warning(QStringLiteral("KvMarlo"), r.mensagem());
        MaskEdit1->setFocus();
    } catch (const db::DatabaseError& e) {
        // The dialog stays open after a database error, as it does after a refusal, so the user
        // can try again or leave with Sair.
        MessageService::error(PegarNomeModulo(), e.message());
    }
}

}  // namespace kv::finance::bank
