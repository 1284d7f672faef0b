/*
 * Lets the user pick a period and runs the tax update over it on the window's own thread, with a
 * progress bar. The run calls back into the window between steps; that callback draws the
 * progress, handles pending clicks and answers whether to go on. Two flags tie this together: one
 * says a run is under way, the other that a stop was asked. The close handler refuses to close
 * while the first is set, so the window outlives the callback that uses it.
 */
#include "fiscal/forms/TfmTributacaoAtualiza.h"

#include "common/ConfiguracaoEmpresa.h"
#include "fiscal/AtualizacaoTributacao.h"
#include "platform/MessageService.h"
#include "ui/forms/ProximoCampo.h"
#include "users/LoggedUser.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kv::fiscal {

TfmTributacaoAtualiza::TfmTributacaoAtualiza(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmTributacaoAtualiza"));
    setWindowTitle(QString::fromUtf8("Atualiza Tributação das Notas Fiscais"));
    auto* raiz = new QVBoxLayout(this);

    auto* periodo = new QHBoxLayout;
    // Both dates start at today, so a period left untouched covers the current day only.
    const auto data = [this](const char* nome) {
        auto* e = new QDateEdit(QDate::currentDate(), this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
        return e;
    };
    DateEdit1 = data("DateEdit1");
    DateEdit2 = data("DateEdit2");
    periodo->addWidget(new QLabel(QString::fromUtf8("Período de "), this));
    periodo->addWidget(DateEdit1);
    periodo->addWidget(new QLabel(QString::fromUtf8("à"), this));
    periodo->addWidget(DateEdit2);
    periodo->addStretch();
    raiz->addLayout(periodo);

    auto* botoes = new QHBoxLayout;
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    // Push buttons in a QDialog take Enter as a click by default. Turned off on both buttons, so
    // that Enter reaches keyPressEvent and moves to the next field.
    BtnGravar->setAutoDefault(false);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnSair->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnSair);
    raiz->addLayout(botoes);

    barra = new QProgressBar(this);
    barra->setObjectName(QStringLiteral("barra"));
    // A range of 0 to 0 would show Qt's moving busy bar; 0 to 1 with value 0 shows an empty one.
    barra->setRange(0, 1);
    barra->setValue(0);
    barra->setTextVisible(false);
    barra->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: navy; }"));
    raiz->addWidget(barra);

    connect(BtnGravar, &QPushButton::clicked, this, &TfmTributacaoAtualiza::BtnGravarClick);
    connect(BtnSair, &QPushButton::clicked, this, &TfmTributacaoAtualiza::BtnSairClick);

    // The size must be settled before the move, which subtracts half of it from the centre of the
    // screen to get the top left corner.
    adjustSize();
    if (const QScreen* tela = QApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TfmTributacaoAtualiza::keyPressEvent(QKeyEvent* e)
{
    // Enter moves on to the next field, as in every entry window.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfmTributacaoAtualiza::closeEvent(QCloseEvent* e)
{
    // Closed during an update, the window stops it before the next invoice
    // and closes once the one under way has been written.
    if (executando_) {
        // Ignoring the event keeps the window and its bar alive for the callback of the run;
        // BtnGravarClick calls close() again once an interrupted run returns.
        parar_ = true;
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TfmTributacaoAtualiza::BtnSairClick()
{
    // During a run close() is refused by closeEvent, and the flag ends the run at its next
    // callback.
    parar_ = true;
    close();
}

void TfmTributacaoAtualiza::BtnGravarClick()
{
    if (executando_)
        return;
    PedidoAtualizacaoTributacao pedido;
    pedido.empresa = configuracaoEmpresa().CECODEMP;
    pedido.inicio = DateEdit1->date();
    pedido.fim = DateEdit2->date();
    pedido.usuario = users::loggedUser().id();
    pedido.maxLog = configuracaoEmpresa().maxLog;
    // Runs inside AtualizarTributacaoNotas. processEvents lets a click on Sair or a close arrive
    // here, so parar_ is read after it and a stop takes effect in the same call. With a total of 0
    // the maximum is kept at 1, for the reason given in the constructor.
    pedido.continuar = [this](int feitas, int total) {
        barra->setRange(0, qMax(total, 1));
        barra->setValue(feitas);
        QApplication::processEvents();
        return !parar_;
    };
    // BtnSairClick sets this flag even when nothing is running, so it is cleared here or a later
    // run would stop at its first callback.
    parar_ = false;
    executando_ = true;
    BtnGravar->setEnabled(false);
    barra->setValue(0);
    bool concluida = false;
    bool alterou = false;
    try {
        const ResultadoAtualizacaoTributacao r = AtualizarTributacaoNotas(pedido);
        concluida = !r.interrompida;
        alterou = r.alteradas > 0;
    } catch (const std::exception& e) {
        executando_ = false;
        BtnGravar->setEnabled(true);
        MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
        return;
    }
    // Must be cleared before the close() below, which closeEvent would otherwise refuse.
    executando_ = false;
    BtnGravar->setEnabled(true);
    // A run that found every invoice as its items give it says so, rather
    // than report an update that did not happen.
    if (concluida && alterou)
        MessageService::information(configuracaoEmpresa().caption,
                                    QStringLiteral("Arquivo Atualizado com Sucesso!!!"));
    else if (concluida)
        MessageService::information(configuracaoEmpresa().caption,
                                    QString::fromUtf8("Nenhuma nota fiscal do período precisou ser atualizada."));
    else
        close();
}

}  // namespace kv::fiscal
