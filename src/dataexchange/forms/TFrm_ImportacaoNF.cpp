/*
 * Imports invoices from a text file chosen by the user and shows the outcome line by line. On
 * first display the window opens the file dialog by itself, starting in the folder given through
 * applyRequest, which therefore has to be called before the window is shown. fImportaArquivo hands
 * the file, the company and the user to the import, and keeps the imported record in
 * RegistroImportado when it succeeds. The widgets have fixed positions, and mostrarDetalhes moves
 * the lower ones when the detail list opens or closes.
 */
#include "dataexchange/forms/TFrm_ImportacaoNF.h"

#include "common/ConfiguracaoEmpresa.h"
#include "dataexchange/ImportacaoNF.h"
#include "platform/MessageService.h"
#include "users/LoggedUser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace kv::dataexchange {

namespace {
// The client heights of the dialog without and with the detail list.
constexpr int kAlturaFechada = 134;
// Tied to the positions in mostrarDetalhes: the open button panel starts at 297 and is 36 high,
// which ends exactly at 333. The closed one ends at 96 + 36 = 132, just inside 134.
constexpr int kAlturaAberta = 333;
}  // namespace

TFrm_ImportacaoNF::TFrm_ImportacaoNF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_ImportacaoNF"));
    setWindowTitle(QString::fromUtf8("Importação de Nota Fiscal"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Arquivo:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 6, 120, 16);
    Edt_Arquivo = new QLineEdit(this);
    Edt_Arquivo->setObjectName(QStringLiteral("Edt_Arquivo"));
    Edt_Arquivo->setGeometry(8, 22, 336, 22);
    Btn_ProcurarArquivo = new QPushButton(QStringLiteral("Procurar..."), this);
    Btn_ProcurarArquivo->setObjectName(QStringLiteral("Btn_ProcurarArquivo"));
    Btn_ProcurarArquivo->setGeometry(350, 20, 84, 26);
    btnDetalhes = new QPushButton(QStringLiteral("Detalhes >>"), this);
    btnDetalhes->setObjectName(QStringLiteral("btnDetalhes"));
    btnDetalhes->setGeometry(8, 46, 90, 21);
    memImportacao = new QPlainTextEdit(this);
    memImportacao->setObjectName(QStringLiteral("memImportacao"));
    memImportacao->setReadOnly(true);
    memImportacao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    gauProgresso = new QProgressBar(this);
    gauProgresso->setObjectName(QStringLiteral("gauProgresso"));
    gauProgresso->setTextVisible(false);
    // A range of 0 to 1 shows an empty bar while idle; 0 to 0 would show the busy animation.
    gauProgresso->setRange(0, 1);
    gauProgresso->setValue(0);
    gauProgresso->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: navy; }"));
    panBotoes = new QWidget(this);
    panBotoes->setObjectName(QStringLiteral("panBotoes"));
    Btn_Iniciar = new QPushButton(QStringLiteral("&Iniciar"), panBotoes);
    Btn_Iniciar->setObjectName(QStringLiteral("Btn_Iniciar"));
    Btn_Iniciar->setGeometry(262, 6, 84, 26);
    Btn_Cancelar = new QPushButton(QStringLiteral("&Sair"), panBotoes);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setGeometry(350, 6, 84, 26);
    // Buttons in a QDialog are auto-default, so Enter in the file field would otherwise press one
    // of them.
    for (QPushButton* b : {Btn_ProcurarArquivo, btnDetalhes, Btn_Iniciar, Btn_Cancelar})
        b->setAutoDefault(false);
    // Has to follow the creation of the list, the bar, the panel and the details button, since it
    // places or changes all of them.
    mostrarDetalhes(false);

    // Held in a member so that another way of choosing the file can be put in its place;
    // Btn_ProcurarArquivoClick takes an empty one as nothing chosen.
    escolherArquivo = [](QWidget* pai, const QString& pasta) {
        return QFileDialog::getOpenFileName(pai, QString::fromUtf8("Arquivo para importação de Nota Fiscal"), pasta,
                                            QStringLiteral("Arquivo do tipo texto (*.txt)"), nullptr,
                                            QFileDialog::DontResolveSymlinks);
    };

    connect(Btn_ProcurarArquivo, &QPushButton::clicked, this, &TFrm_ImportacaoNF::Btn_ProcurarArquivoClick);
    connect(btnDetalhes, &QPushButton::clicked, this, &TFrm_ImportacaoNF::btnDetalhesClick);
    connect(Btn_Iniciar, &QPushButton::clicked, this, &TFrm_ImportacaoNF::fImportaArquivo);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &QDialog::close);
    // Watched on the application because the check needs to know which widget receives the focus,
    // and this signal gives both the old and the new one.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        if (antes == Edt_Arquivo && isVisible())
            Edt_ArquivoExit(agora);
    });

    // Relies on the fixed size set above. With an available area of 1920 by 1040 at the origin,
    // the closed window of 442 by 134 goes to 959 - 220 = 739 and 519 - 66 = 453.
    if (const QScreen* tela = QApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TFrm_ImportacaoNF::applyRequest(const Request& pedido)
{
    pasta_ = pedido.pasta;
    // The field starts with the folder alone, which is not a file, so Edt_ArquivoExit objects
    // until a file is named.
    Edt_Arquivo->setText(pedido.pasta);
}

void TFrm_ImportacaoNF::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Showing the window again after hiding it must not bring the file dialog up a second time.
    if (mostrado_)
        return;
    mostrado_ = true;
    // The file dialog comes up once the window is on screen.
    QTimer::singleShot(0, this, &TFrm_ImportacaoNF::FormShow);
}

void TFrm_ImportacaoNF::FormShow()
{
    Btn_ProcurarArquivoClick();
}

void TFrm_ImportacaoNF::Btn_ProcurarArquivoClick()
{
    const QString escolhido = escolherArquivo ? escolherArquivo(this, pasta_) : QString();
    // Cancelling the dialog leaves the field as it was.
    if (!escolhido.isEmpty())
        Edt_Arquivo->setText(escolhido);
}

void TFrm_ImportacaoNF::mostrarDetalhes(bool mostrar)
{
    const int altura = mostrar ? kAlturaAberta : kAlturaFechada;
    setFixedSize(442, altura);
    memImportacao->setGeometry(8, 69, 426, mostrar ? 206 : 0);
    memImportacao->setVisible(mostrar);
    gauProgresso->setGeometry(8, mostrar ? 274 : 72, 426, 17);
    panBotoes->setGeometry(0, mostrar ? 297 : 96, 442, 36);
    btnDetalhes->setText(mostrar ? QStringLiteral("Detalhes <<") : QStringLiteral("Detalhes >>"));
}

void TFrm_ImportacaoNF::btnDetalhesClick()
{
    // The button's caption is the only record of whether the list is open, so this text must match
    // the ones set in mostrarDetalhes and in the constructor.
    mostrarDetalhes(btnDetalhes->text() == QLatin1String("Detalhes >>"));
}

void TFrm_ImportacaoNF::Edt_ArquivoExit(QWidget* proximo)
{
    // Only leaving the field for another control of this window checks the
    // file: the file dialog or a box taking the focus is not the clerk
    // moving on.
    if (!proximo || !isAncestorOf(proximo) || proximo == Btn_Cancelar || QFileInfo(Edt_Arquivo->text()).isFile())
        return;
    MessageService::information(configuracaoEmpresa().caption,
                                QString::fromUtf8("Arquivo indicado para importação não existe!"));
    // The focus is no longer in the file field by now, so this move does not start the check
    // again.
    Btn_ProcurarArquivo->setFocus();
}

void TFrm_ImportacaoNF::fImportaArquivo()
{
    PedidoImportacaoNF pedido;
    pedido.arquivo = Edt_Arquivo->text();
    pedido.empresa = configuracaoEmpresa().CECODEMP;
    pedido.usuario = users::loggedUser().id();
    pedido.progresso = [this](int feitas, int linhas) {
        gauProgresso->setRange(0, qMax(linhas, 1));
        gauProgresso->setValue(feitas);
        // User input is held back so that the bar can repaint while clicks and keys cannot close
        // the window or start another import in the middle of this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    memImportacao->clear();
    gauProgresso->setValue(0);
    Btn_Iniciar->setEnabled(false);
    const ResultadoImportacaoNF r = ImportarNotasFiscaisNF(pedido);
    Btn_Iniciar->setEnabled(true);
    // Filled in whether or not the import succeeded, since the details also matter when nothing
    // was imported.
    memImportacao->setPlainText(r.detalhes.join(QLatin1Char('\n')));
    // After a failed attempt the record of an earlier successful one in the same window is kept.
    if (r.importado)
        RegistroImportado = r.RegistroImportado;
}

}  // namespace kv::dataexchange
