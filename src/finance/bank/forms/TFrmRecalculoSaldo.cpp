#include "finance/bank/forms/TFrmRecalculoSaldo.h"

#include "ui/forms/CampoPesquisa.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DatabaseError.h"
#include "finance/bank/BalanceRecalculation.h"
#include "finance/bank/forms/BankAccountPanel.h"
#include "finance/bank/forms/FieldKeys.h"
#include "platform/MessageService.h"
#include "ui/forms/FormMessages.h"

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
#include "ui/forms/FormTeardown.h"

namespace kv::finance::bank {

TFrmRecalculoSaldo::TFrmRecalculoSaldo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmRecalculoSaldo"));
    setWindowTitle(QStringLiteral("Recalculo de Saldos"));
    auto* raiz = new QVBoxLayout(this);
    painel_ = new BankAccountPanel(this);
    MaContaCorrente = painel_->MaContaCorrente;
    SpConta = painel_->SpConta;
    LbBanco = painel_->LbBanco;
    LbAgencia = painel_->LbAgencia;
    LbConta = painel_->LbConta;
    LbApelido = painel_->LbApelido;
    LbNomeBanco = painel_->LbNomeBanco;
    raiz->addWidget(painel_);

    auto* linha = new QHBoxLayout;
    auto* ordem = new QGroupBox(QStringLiteral("Ordem"), this);
    auto* lo = new QVBoxLayout(ordem);
    CoData = new QComboBox(ordem);
    CoData->setObjectName(QStringLiteral("CoData"));
    CoData->addItems({QStringLiteral("Pagamento"), QStringLiteral("Compensação")});
    lo->addWidget(CoData);
    linha->addWidget(ordem);
    auto* periodo = new QGroupBox(QStringLiteral("Período"), this);
    auto* lp = new QHBoxLayout(periodo);
    MaDataI = new QDateEdit(QDate::currentDate(), periodo);
    MaDataF = new QDateEdit(QDate::currentDate(), periodo);
    MaDataI->setObjectName(QStringLiteral("MaDataI"));
    MaDataF->setObjectName(QStringLiteral("MaDataF"));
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
    BtnRecalcular->setObjectName(QStringLiteral("BtnRecalcular"));
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    botoes->addWidget(BtnRecalcular);
    botoes->addWidget(BtnFechar);
    raiz->addLayout(botoes);

    connect(MaContaCorrente, &QLineEdit::editingFinished, this, &TFrmRecalculoSaldo::MaContaCorrenteExit);
    connect(SpConta, &QToolButton::clicked, this, &TFrmRecalculoSaldo::SpContaClick);
    connect(BtnRecalcular, &QPushButton::clicked, this, &TFrmRecalculoSaldo::BtnRecalcularClick);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    auto* teclas = new FieldKeys(this);
    teclas->on(MaContaCorrente, [this](QKeyEvent& k) { return MaContaCorrenteKeyDown(k); });
    // Enter moves to the next field.
    ui::enterAvancaCampo(this);
}

bool TFrmRecalculoSaldo::MaContaCorrenteKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { SpContaClick(); });
}

bool TFrmRecalculoSaldo::RecalculoSaldosAlternativo()
{
    if (!conta_) {
        ExibirMensagem(1, QStringLiteral("Conta não Encontrada."), QStringLiteral("KV MARLO"),
                       MaContaCorrente);
        return false;
    }
    try {
        BalanceRecalculation::RecalculoSaldosAlternativo(conta_->registro, MaDataI->date(), MaDataF->date());
        return true;
    } catch (const db::DatabaseError& e) {
        ExibirMensagem(1, e.message(), QStringLiteral("KV MARLO"), nullptr);
        return false;
    }
}

void TFrmRecalculoSaldo::MaContaCorrenteExit()
{
    conta_ = painel_->procurar();
}

void TFrmRecalculoSaldo::SpContaClick()
{
    if (auto conta = painel_->pesquisar())
        conta_ = conta;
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

TFrmRecalculoSaldo::~TFrmRecalculoSaldo()
{
    kv::ui::detachChildSignals(this);
}

}  // namespace kv::finance::bank
