/*
 * Cancels an order, or withdraws its approval, depending on a mode the constructor settles once
 * from the order's approval state and the user's level. That mode enables one of the two action
 * buttons, and each action handler tests it again. Codes typed or searched for the responsible
 * manager and the reason pass through the exit handlers, which fill the labels and the manager's
 * key that BtnGravarClick later uses. A completed action closes the dialog with accept; a refusal
 * or failure leaves it open.
 */
#include "sales/forms/TFrmCancelaPedido.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "sales/OrderCancellation.h"
#include "sales/OrderNotice.h"
#include "sales/OrderValues.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::sales {

TFrmCancelaPedido::TFrmCancelaPedido(const OrderStepInput& entrada, QWidget* parent)
    : QDialog(parent), entrada_(entrada)
{
    setObjectName(QStringLiteral("FrmCancelaPedido"));
    setWindowTitle(QStringLiteral("Cancelamento de Pedido"));
    const OrderRow& l = entrada.linha;
    // The order is read afresh by its key for the decisions and the actions, while the read-only
    // fields below show the portfolio's row.
    pedido_ = OrderApproval::lerPedido(integerOf(l, QStringLiteral("PV_REGISTRO")));
    auto* raiz = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    auto soLeitura = [this](const QString& t) {
        auto* e = new QLineEdit(t, this);
        e->setReadOnly(true);
        return e;
    };
    campos->addRow(QStringLiteral("Número do Pedido"), soLeitura(textOf(l, QStringLiteral("PV_NUMERO"))));
    campos->addRow(QStringLiteral("Cliente"), soLeitura(textOf(l, QStringLiteral("CL_FANTASIA")).trimmed()));
    campos->addRow(QStringLiteral("Vendedor"), soLeitura(textOf(l, QStringLiteral("VE_DESCRICAO")).trimmed()));
    campos->addRow(QStringLiteral("Valor do Pedido"),
                   soLeitura(formatarValor(decimalOf(l, QStringLiteral("PV_VLRTOTALNF")), 2)));
    // This is the same date that BtnGravarClick passes to the cancellation.
    campos->addRow(QStringLiteral("Data Aprovação"), soLeitura(entrada.data.toString(QStringLiteral("dd/MM/yyyy"))));
    // The edit and label come in as references to the member pointers, so each call creates the
    // widgets and sets the members. Both calls must therefore run before anything below uses
    // responsavel_ or motivo_.
    auto linha = [&](QLineEdit*& edit, QLabel*& rotulo, int tamanho) {
        auto* h = new QHBoxLayout;
        edit = new QLineEdit(this);
        edit->setMaxLength(tamanho);
        edit->setMaximumWidth(60);
        rotulo = new QLabel(this);
        h->addWidget(edit);
        h->addWidget(rotulo, 1);
        return h;
    };
    campos->addRow(QStringLiteral("Cancelado Por"), linha(responsavel_, nomeResponsavel_, 4));
    campos->addRow(QStringLiteral("Motivo"), linha(motivo_, descricaoMotivo_, 4));
    raiz->addLayout(campos);
    auto* botoes = new QHBoxLayout;
    cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    excluir_ = new QPushButton(QStringLiteral("E&xcluir"), this);
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addStretch();
    botoes->addWidget(cancelar_);
    botoes->addWidget(excluir_);
    botoes->addWidget(sair);
    raiz->addLayout(botoes);
    resize(520, 300);
    responsavel_->setObjectName(QStringLiteral("Mask_Gerente"));
    motivo_->setObjectName(QStringLiteral("edMotivo"));
    ui::adicionarPesquisa(responsavel_, QStringLiteral("SpGerenteVendas"), [this] { SpGerenteVendasClick(); });
    ui::adicionarPesquisa(motivo_, QStringLiteral("SpeedButton1"), [this] { SpeedButton1Click(); });
    connect(responsavel_, &QLineEdit::editingFinished, this, &TFrmCancelaPedido::Mask_GerenteExit);
    connect(motivo_, &QLineEdit::editingFinished, this, &TFrmCancelaPedido::edMotivoExit);
    connect(cancelar_, &QPushButton::clicked, this, &TFrmCancelaPedido::BtnGravarClick);
    connect(excluir_, &QPushButton::clicked, this, &TFrmCancelaPedido::TBtnExcluirClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    // Without an order the mode stays false, and both action handlers return at once because they
    // test pedido_ too.
    if (!pedido_)
        return;
    // Exactly one of the two actions is enabled. The reason edit stays enabled in both modes.
    modoCancelamento_ = OrderApproval::modoAprovacao(pedido_->aprovado, pedido_->nivel, entrada_.nivel.nivel.nivel);
    cancelar_->setEnabled(modoCancelamento_);
    responsavel_->setEnabled(modoCancelamento_);
    excluir_->setEnabled(!modoCancelamento_);
    OrderNotices::usarServidoresDaEmpresa(pedido_->empresa);
    // Code, name and key are set together here, because setText does not emit editingFinished and
    // Mask_GerenteExit will not run for the proposal.
    if (const std::optional<SalesManager> g = OrderApproval::responsavelProposto(*pedido_)) {
        responsavel_->setText(QString::number(g->codigo));
        nomeResponsavel_->setText(g->nome);
        responsavelRegistro_ = g->registro;
    }
}

// Name and key are replaced together: the check before cancelling is given the name, while the
// cancellation itself is given the key.
void TFrmCancelaPedido::Mask_GerenteExit()
{
    if (responsavel_->text().trimmed().isEmpty())
        return;
    // An unknown code leaves the previous name, as it was.
    if (const std::optional<SalesManager> g = OrderCancellation::responsavelPorCodigo(responsavel_->text())) {
        nomeResponsavel_->setText(g->nome);
        responsavelRegistro_ = g->registro;
    }
}

void TFrmCancelaPedido::edMotivoExit()
{
    if (motivo_->text().trimmed().isEmpty())
        return;
    // Unlike the manager's name, an unknown reason blanks its description.
    descricaoMotivo_->setText(OrderCancellation::descricaoMotivo(motivo_->text()).value_or(QString()));
    if (cancelar_->isEnabled())
        cancelar_->setFocus();
}

void TFrmCancelaPedido::SpGerenteVendasClick()
{
    // In withdrawal mode the manager's edit is disabled, and the search must not change it either.
    if (!responsavel_->isEnabled())
        return;
    QString codigo, registro;
    ui::PesquisaGerenteVendas(QStringLiteral("TfrmCadVendedores"), codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    responsavel_->setText(codigo.trimmed());
    // Run by hand, since a text set by code does not count as the edit being left.
    Mask_GerenteExit();
}

// Needs no test for an enabled edit, as the reason is not disabled in either mode. A search that
// brings no code leaves the typed reason alone.
void TFrmCancelaPedido::SpeedButton1Click()
{
    QString codigo, registro;
    ui::PesquisaMotivoCancelamento(QStringLiteral("TFrmCadMotivoCancel"), codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    motivo_->setText(codigo.trimmed());
    edMotivoExit();
}

void TFrmCancelaPedido::BtnGravarClick()
{
    if (!pedido_ || !modoCancelamento_)
        return;
    // A returned text is the complaint to show; no value means the cancellation may go on.
    if (const std::optional<QString> falta =
            OrderCancellation::verificar(nomeResponsavel_->text(), motivo_->text())) {
        MessageService::warning(QStringLiteral("KvMarlo"), *falta);
        return;
    }
    // The reason edit has no validator, so letters can reach this point: "12" converts to 12,
    // while "1A" clears ok and is refused.
    bool ok = false;
    const int motivo = motivo_->text().trimmed().toInt(&ok);
    if (!ok) {
        MessageService::warning(QStringLiteral("KvMarlo"), QStringLiteral("Favor informar o motivo do cancelamento."));
        return;
    }
    // On an exception the dialog stays open with its entries, and neither the notice nor accept is
    // reached.
    try {
        OrderCancellation::cancelar(pedido_->registro, responsavelRegistro_, motivo, entrada_.data);
    } catch (const std::exception&) {
        MessageService::error(configuracaoEmpresa().caption,
                              QStringLiteral("Não foi possível atualizar este registro no momento."));
        return;
    }
    // Presented only once the cancellation has returned normally, so no notice goes out for an
    // order that was not cancelled.
    OrderNotices::apresentar(OrderNotices::cancelamento(
        entrada_.nivel.nivel, pedido_->numero, NoticeParties{pedido_->cliente, pedido_->gerencia, pedido_->vendedor}));
    accept();
}

void TFrmCancelaPedido::TBtnExcluirClick()
{
    if (!pedido_ || modoCancelamento_)
        return;
    // The question and the showing of a refusal belong to confirmarRetirada; the lambda only
    // performs the withdrawal. The dialog closes only when the approval was really taken away.
    if (confirmarRetirada([this] { return OrderCancellation::retirarAprovacao(pedido_->registro); }))
        accept();
}

}  // namespace kv::sales
