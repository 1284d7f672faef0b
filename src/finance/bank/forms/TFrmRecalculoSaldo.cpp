#include "finance/bank/forms/TFrmRecalculoSaldo.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DatabaseError.h"
#include "finance/bank/BalanceRecalculation.h"
#include "platform/MessageService.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

TFrmRecalculoSaldo::TFrmRecalculoSaldo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmRecalculoSaldo"));
    setWindowTitle(QStringLiteral("Recalculo de Saldos"));
    auto* raiz = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Código da Conta "), this), 0, 0);
    MaContaCorrente = new QLineEdit(this);
    MaContaCorrente->setObjectName(QStringLiteral("MaContaCorrente"));
    MaContaCorrente->setMaxLength(4);
    MaContaCorrente->setMaximumWidth(70);
    grade->addWidget(MaContaCorrente, 0, 1);
    SpConta = new QToolButton(this);
    SpConta->setText(QStringLiteral("Pesquisar"));
    grade->addWidget(SpConta, 0, 2);
    LbNomeBanco = new QLabel(this);
    grade->addWidget(LbNomeBanco, 0, 3, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Banco"), this), 1, 0);
    LbBanco = new QLabel(this);
    grade->addWidget(LbBanco, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Agencia"), this), 1, 2);
    LbAgencia = new QLabel(this);
    grade->addWidget(LbAgencia, 1, 3);
    LbConta = new QLabel(this);
    grade->addWidget(LbConta, 1, 4);
    LbApelido = new QLabel(this);
    grade->addWidget(LbApelido, 1, 5);
    grade->setColumnStretch(5, 1);
    raiz->addLayout(grade);

    auto* linha = new QHBoxLayout;
    auto* ordem = new QGroupBox(QStringLiteral("Ordem"), this);
    auto* lo = new QVBoxLayout(ordem);
    CoData = new QComboBox(ordem);
    CoData->addItems({QStringLiteral("Pagamento"), QStringLiteral("Compensação")});
    lo->addWidget(CoData);
    linha->addWidget(ordem);
    auto* periodo = new QGroupBox(QStringLiteral("Período"), this);
    auto* lp = new QHBoxLayout(periodo);
    MaDataI = new QDateEdit(QDate::currentDate(), periodo);
    MaDataF = new QDateEdit(QDate::currentDate(), periodo);
    for (QDateEdit* e : {MaDataI, MaDataF}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
    }
    lp->addWidget(new QLabel(QStringLiteral("Inicial"), periodo));
    lp->addWidget(MaDataI);
    lp->addWidget(new QLabel(QStringLiteral("Final"), periodo));
    lp->addWidget(MaDataF);
    linha->addWidget(periodo);
    raiz->addLayout(linha);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setValue(0);
    raiz->addWidget(ProgressBar1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnRecalcular = new QPushButton(QStringLiteral("&Recalcular"), this);
    BtnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    botoes->addWidget(BtnRecalcular);
    botoes->addWidget(BtnFechar);
    raiz->addLayout(botoes);

    connect(MaContaCorrente, &QLineEdit::editingFinished, this, &TFrmRecalculoSaldo::MaContaCorrenteExit);
    connect(SpConta, &QToolButton::clicked, this, &TFrmRecalculoSaldo::SpContaClick);
    connect(BtnRecalcular, &QPushButton::clicked, this, &TFrmRecalculoSaldo::BtnRecalcularClick);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmRecalculoSaldo::MaContaCorrenteExit()
{
    conta_ = contaPorCodigo(MaContaCorrente->text());
    if (!conta_) {
        bool numero = false;
        MaContaCorrente->text().trimmed().toInt(&numero);
        if (!numero)
            MaContaCorrente->clear();
    }
    LbBanco->setText(conta_ ? conta_->banco : QString());
    LbAgencia->setText(conta_ ? conta_->agencia : QString());
    LbConta->setText(conta_ ? conta_->conta : QString());
    LbApelido->setText(conta_ ? conta_->apelido : QString());
    LbNomeBanco->setText(conta_ ? conta_->bancoNome : QString());
}

void TFrmRecalculoSaldo::SpContaClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("frmCadCCorrente"), codigo, registro);
    if (codigo.isEmpty())
        return;
    MaContaCorrente->setText(codigo);
    MaContaCorrenteExit();
}

void TFrmRecalculoSaldo::BtnRecalcularClick()
{
    const QString caixa = QStringLiteral("KV MARLO");
    if (!conta_) {
        ExibirMensagem(1, QStringLiteral("Conta não Encontrada."), caixa, MaContaCorrente);
        return;
    }
    BalanceRecalculation::Pedido pedido{conta_->registro, MaDataI->date(), MaDataF->date(),
                                        CoData->currentIndex() == 0
                                            ? BalanceRecalculation::Ordem::Pagamento
                                            : BalanceRecalculation::Ordem::Compensacao};
    try {
        BalanceRecalculation::executar(pedido, [this](int feitos, int total) {
            ProgressBar1->setMaximum(std::max(total, 1));
            ProgressBar1->setValue(feitos);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        ProgressBar1->setValue(0);
        MessageService::information(PegarNomeModulo(), QStringLiteral("Processo concluido."));
    } catch (const db::DatabaseError& e) {
        // Nothing of the run was kept.
        ProgressBar1->setValue(0);
        ExibirMensagem(1, e.message(), caixa, nullptr);
    }
}

}  // namespace kv::finance::bank
