/*
 * Shows the notes file of a chosen version and links its topic labels to lines of the text.
 * MostrarNotas() refills everything on each version change and records the line of each topic in
 * linhas_. The event filter turns hovering into a highlight and a press into IrParaTopico(), which
 * looks that line up. Closing the dialog stores the user's choice, provided that notes were on
 * show.
 */
#include "ui/forms/TFDica.h"

#include "ui_TFDica.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/FileInformation.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "ui/NotasVersao.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>

namespace kv::ui {

namespace {

constexpr int kTopicos = 11;

QString versaoDoPrograma()
{
    TFileVersionInfo info;
    LerVersaoArquivo(executablePath(), info);
    return info.fileVersion;
}

}  // namespace

QString TFDica::iniNotas()
{
    // Unlike the about box, the notes never write to the main module's
    // KVMARLO.ini by way of the "KV-GATE" title.
    if (NomePrograma() == QLatin1String("KVFOLHA"))
        return executableFolder() + QStringLiteral("KvFolha.ini");
    return executableFolder() + PegarNomeModulo() + QStringLiteral(".ini");
}

TFDica::TFDica(QWidget* parent, const QString& pasta)
    : QDialog(parent), ui_(new Ui::TFDica), pasta_(pasta.isEmpty() ? PastaNotas() : pasta),
      linhas_(kTopicos, -1)
{
    ui_->setupUi(this);
    setAttribute(Qt::WA_Hover);
    // The dialog also filters its own events: entering it outside a topic label gives number 0 in
    // eventFilter(), which removes the highlight.
    installEventFilter(this);
    for (int i = 1; i <= kTopicos; ++i) {
        topico(i)->installEventFilter(this);
        topico(i)->setAttribute(Qt::WA_Hover);
    }
    ui_->LbAnteriores->installEventFilter(this);
    connect(ui_->BtSair, &QPushButton::clicked, this, &QDialog::reject);

    versaoPrograma_ = versaoDoPrograma();
    const QStringList versions = VersoesComNotas(pasta_);
    ui_->CbVersoes->addItems(versions);
    // indexOf() gives -1 when the running version has no notes, which leaves the combo without a
    // selection. The signal is connected only after this set-up, because filling the combo would
    // otherwise load notes too.
    ui_->CbVersoes->setCurrentIndex(versions.indexOf(versaoPrograma_));
    MostrarNotas(versaoPrograma_);
    connect(ui_->CbVersoes, &QComboBox::currentTextChanged, this, &TFDica::MostrarNotas);
}

TFDica::~TFDica() = default;

QLabel* TFDica::topico(int numero) const
{
    // The labels are found by object name, LbTopico1 to LbTopico11. Callers use the result without
    // a null check, so the form must contain all eleven.
    return findChild<QLabel*>(QStringLiteral("LbTopico%1").arg(numero));
}

int TFDica::linhaTopico(int numero) const
{
    return linhas_.value(numero - 1, -1);
}

void TFDica::MostrarNotas(const QString& versao)
{
    // Everything is reset before the file is tried, so a version without notes shows a blank page
    // and not the topics of the previous one.
    for (int i = 1; i <= kTopicos; ++i) {
        topico(i)->clear();
        topico(i)->hide();
        topico(i)->unsetCursor();
        linhas_[i - 1] = -1;
    }
    ui_->LbVersao->setText(QStringLiteral("Versão : ") + versao);
    ui_->LbData->clear();
    ui_->ReNotas->clear();
    const QString file = ArquivoNotas(versao, pasta_);
    notasMostradas_ = false;
    QFile notes(file);
    if (!QFileInfo::exists(file) || !notes.open(QIODevice::ReadOnly))
        return;
    // The running version is dated by its executable, an earlier one by its notes file.
    const QDateTime date = DataArquivo(versao == versaoPrograma_ ? executablePath() : file);
    ui_->LbData->setText(QStringLiteral("Data : ") + (date.isValid()
                                                          ? date.toString(QStringLiteral("dd/MM/yyyy"))
                                                          : QStringLiteral("0")));
    QStringList lines = TextoRtf(notes.readAll()).split(u'\n');
    for (const TopicoNotas& topic : ExtrairTopicos(lines)) {
        QLabel* label = topico(topic.numero);
        label->setText(topic.titulo);
        label->setCursor(Qt::PointingHandCursor);
        label->show();
        linhas_[topic.numero - 1] = topic.linha;
    }
    ui_->ReNotas->setPlainText(lines.join(u'\n'));
    pintarTopicos(nullptr);
    notasMostradas_ = true;
}

void TFDica::IrParaTopico(int numero)
{
    const int line = linhaTopico(numero);
    if (line < 0)
        return;
    // setPlainText() makes one block per line, so the line index stored for the topic serves as
    // the block number.
    QTextCursor cursor(ui_->ReNotas->document()->findBlockByNumber(line));
    // The topic's line at the top of the view: to the end first, then back.
    ui_->ReNotas->moveCursor(QTextCursor::End);
    ui_->ReNotas->setTextCursor(cursor);
    ui_->ReNotas->ensureCursorVisible();
}

void TFDica::pintarTopicos(QLabel* destaque)
{
    for (int i = 1; i <= kTopicos; ++i) {
        QLabel* label = topico(i);
        label->setStyleSheet(
            label == destaque ? QStringLiteral("color: red; font-weight: bold; text-decoration: underline;")
                              : QStringLiteral("color: rgb(12,122,182); font-weight: bold;"));
    }
}

bool TFDica::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    // "LbTopico" has eight characters, so "LbTopico7" yields 7. "LbAnteriores" leaves "ores",
    // which converts to 0 and so counts as no topic.
    const int number = label ? label->objectName().mid(8).toInt() : 0;
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::Enter) {
        pintarTopicos(number > 0 ? label : nullptr);
    } else if (event->type() == QEvent::HoverLeave && number > 0) {
        pintarTopicos(nullptr);
    } else if (event->type() == QEvent::MouseButtonPress && number > 0) {
        IrParaTopico(number);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFDica::done(int result)
{
    // Accepting, rejecting and closing the dialog all pass through here. VER receives the running
    // program's version, even if the combo shows another one.
    if (notasMostradas_) {
        IniFile ini(iniNotas());
        ini.writeString(QStringLiteral("DICA"), QStringLiteral("Show"),
                        ui_->CkNaoMostrar->isChecked() ? QStringLiteral("N") : QStringLiteral("S"));
        ini.writeString(QStringLiteral("DICA"), QStringLiteral("VER"), versaoPrograma_);
    }
    QDialog::done(result);
}

}  // namespace kv::ui
