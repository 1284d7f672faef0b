#include "finance/payables/forms/TFRMCancelaBaixaMovimentacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::finance::payables {

TFRMCancelaBaixaMovimentacao::TFRMCancelaBaixaMovimentacao(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FRMCancelaBaixaMovimentacao"));
    setWindowTitle(QString::fromUtf8(" Movimentação Bancária"));
    auto* moldura = new QFrame(this);
    moldura->setFrameShape(QFrame::Box);
    lblTitulo = new QLabel(QString::fromUtf8(" Movimentação Bancária"), moldura);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAutoFillBackground(true);
    QPalette cores = lblTitulo->palette();
    cores.setColor(QPalette::Window, cores.color(QPalette::Highlight));
    cores.setColor(QPalette::WindowText, cores.color(QPalette::HighlightedText));
    lblTitulo->setPalette(cores);
    lblTitulo->setMinimumHeight(22);
    lblTitulo->installEventFilter(this);
    lblPergunta =
        new QLabel(QString::fromUtf8("Deseja cancelar o cheque ou exclui-lo da movimentação?"), moldura);
    lblPergunta->setObjectName(QStringLiteral("lblPergunta"));
    btnCancelarCheque = new QPushButton(QStringLiteral("Cancelar Cheque"), moldura);
    btnCancelarCheque->setObjectName(QStringLiteral("btnCancelarCheque"));
    btnExcluirCheque = new QPushButton(QStringLiteral("Excluir Cheque"), moldura);
    btnExcluirCheque->setObjectName(QStringLiteral("btnExcluirCheque"));
    btnCancelarOperacao = new QPushButton(QString::fromUtf8("Cancelar Operação"), moldura);
    btnCancelarOperacao->setObjectName(QStringLiteral("btnCancelarOperacao"));

    auto* corpo = new QVBoxLayout(moldura);
    corpo->setContentsMargins(0, 0, 0, 8);
    corpo->addWidget(lblTitulo);
    auto* pergunta = new QHBoxLayout;
    pergunta->setContentsMargins(12, 12, 12, 12);
    pergunta->addWidget(lblPergunta);
    corpo->addLayout(pergunta);
    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(12, 0, 12, 0);
    for (QPushButton* b : {btnCancelarCheque, btnExcluirCheque, btnCancelarOperacao}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    corpo->addLayout(botoes);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(moldura);

    connect(btnCancelarCheque, &QPushButton::clicked, this, [this] { escolher(1); });
    connect(btnExcluirCheque, &QPushButton::clicked, this, [this] { escolher(2); });
    connect(btnCancelarOperacao, &QPushButton::clicked, this, [this] { escolher(3); });
}

void TFRMCancelaBaixaMovimentacao::escolher(int opcao)
{
    Opcao = opcao;
    accept();
}

bool TFRMCancelaBaixaMovimentacao::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblTitulo) {
        if (event->type() == QEvent::MouseButtonPress) {
            arraste_ =
                static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - frameGeometry().topLeft();
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - arraste_);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kv::finance::payables
