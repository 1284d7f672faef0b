/*
 * Shows an integration run's log in a read-only editor and lets the user search, save and print
 * it. Lines come in through adicionarLinha and are held in the editor itself; linhas() splits its
 * text again for the save and the printout. The find dialog's button and F3 in the log both lead
 * to procurar, which takes the editor's selection as its search position. A failed file write or
 * printout ends in a message box.
 */
#include "accounting/forms/TFrmLogIntegracao.h"

#include "accounting/IntegrationPrintout.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/MessageService.h"
#include "platform/Win1252.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TfgaShowP.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QVBoxLayout>

namespace kv::accounting {

// Qt::Window makes this a window of its own even when a parent is given, though that parent still
// owns it. The child widgets have this form or its find dialog as parent, so Qt deletes them and
// the raw pointers need no cleanup.
TFrmLogIntegracao::TFrmLogIntegracao(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmLogIntegracao"));
    setWindowTitle(QString::fromUtf8("Log Integração"));
    auto* layout = new QVBoxLayout(this);
    RiEdLog = new QPlainTextEdit(this);
    RiEdLog->setObjectName(QStringLiteral("RiEdLog"));
    RiEdLog->setReadOnly(true);
    RiEdLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    RiEdLog->setFont(QFont(QStringLiteral("Monospace")));
    RiEdLog->installEventFilter(this);
    layout->addWidget(RiEdLog);
    // Hidden and left out of the layout: it only stores the lines that linhasPlanilha() reads
    // back.
    edtPlanilhaContabil = new QPlainTextEdit(this);
    edtPlanilhaContabil->setObjectName(QStringLiteral("edtPlanilhaContabil"));
    edtPlanilhaContabil->setReadOnly(true);
    edtPlanilhaContabil->setLineWrapMode(QPlainTextEdit::NoWrap);
    edtPlanilhaContabil->hide();
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setTextVisible(false);
    layout->addWidget(PB);
    auto* botoes = new QHBoxLayout;
    auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        return b;
    };
    // Each call also adds its button to the row, so the order of calls is the order on screen; the
    // stretch before the last one pushes it to the right edge.
    btnImprimir = botao("btnImprimir", QStringLiteral("&Imprimir"));
    BitBtn2 = botao("BitBtn2", QStringLiteral("&Salvar"));
    BitBtn4 = botao("BitBtn4", QStringLiteral("&Localizar Texto"));
    botoes->addStretch();
    BitBtn3 = botao("BitBtn3", QStringLiteral("Fechar"));
    layout->addLayout(botoes);
    connect(btnImprimir, &QPushButton::clicked, this, &TFrmLogIntegracao::ImprimirLog);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmLogIntegracao::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn4, &QPushButton::clicked, this, &TFrmLogIntegracao::BitBtn4Click);

    // The find dialog stays open beside the form.
    FindDialog1 = new QDialog(this);
    FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
    FindDialog1->setWindowTitle(QStringLiteral("Localizar"));
    auto* fl = new QHBoxLayout(FindDialog1);
    fl->addWidget(new QLabel(QStringLiteral("Localizar:"), FindDialog1));
    edtFindText = new QLineEdit(FindDialog1);
    edtFindText->setObjectName(QStringLiteral("edtFindText"));
    fl->addWidget(edtFindText);
    auto* proximo = new QPushButton(QString::fromUtf8("Localizar &próxima"), FindDialog1);
    proximo->setObjectName(QStringLiteral("btnLocalizarProxima"));
    fl->addWidget(proximo);
    connect(proximo, &QPushButton::clicked, this, &TFrmLogIntegracao::LocalizarTexto);
    resize(1000, 560);
}

void TFrmLogIntegracao::adicionarLinha(const QString& linha)
{
    RiEdLog->appendPlainText(linha);
}

namespace {

// Splitting an empty text would give one empty line, so that case returns an empty list. Blank
// lines between others are kept: "a", a blank and "b" give three entries.
QStringList lgLinhas(const QPlainTextEdit* e)
{
    const QString t = e->toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

}  // namespace

QStringList TFrmLogIntegracao::linhas() const
{
    return lgLinhas(RiEdLog);
}

QStringList TFrmLogIntegracao::linhasPlanilha() const
{
    return lgLinhas(edtPlanilhaContabil);
}

bool TFrmLogIntegracao::procurar(const QString& bruto)
{
    const QString texto = bruto.trimmed();
    QTextCursor cursor = RiEdLog->textCursor();
    // Without a selection the search starts at the top, wherever the caret stands. After a hit
    // selected from 10 to 15 the next search starts at 15, so it moves on to the following
    // occurrence.
    const int inicio = cursor.hasSelection() ? cursor.selectionEnd() : 0;
    // Lookarounds stand in for \b so that a text beginning or ending in punctuation can match too.
    // "conta" is found in "Conta 12" but not in "contabil", where a letter follows. The escape
    // makes characters such as "." or "(" literal.
    const QRegularExpression palavra("(?<![\\w])" + QRegularExpression::escape(texto) + "(?![\\w])",
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::UseUnicodePropertiesOption);
    // A blank text would give a pattern that matches at empty positions, so it is turned into a
    // miss beforehand.
    const QRegularExpressionMatch m = texto.isEmpty() ? QRegularExpressionMatch()
                                                      : palavra.match(RiEdLog->toPlainText(), inicio);
    if (m.hasMatch()) {
        ++acertos_;
        // The first call drops the old selection and sets the anchor, the second extends to the
        // end of the word. This selection is where the next search resumes.
        cursor.setPosition(int(m.capturedStart()));
        cursor.setPosition(int(m.capturedEnd()), QTextCursor::KeepAnchor);
        RiEdLog->setTextCursor(cursor);
        RiEdLog->setFocus();
        return true;
    }
    // acertos_ counts the hits since the last miss and picks the message: with two occurrences,
    // two searches select them and the third reports the search as finished; with none, the first
    // reports that nothing was found.
    if (acertos_ == 0)
        MessageService::information(PegarNomeModulo(), QString::fromUtf8("Não foi encontrada nenhuma ocorrência  com a "
                                                                          "palavra '") +
                                                           texto + "'");
    else
        MessageService::information(PegarNomeModulo(),
                                    "O " + PegarNomeModulo() + QString::fromUtf8(" concluiu a pesquisa no relatório"));
    acertos_ = 0;
    return false;
}

void TFrmLogIntegracao::LocalizarTexto()
{
    procurar(edtFindText->text());
}

void TFrmLogIntegracao::BitBtn4Click()
{
    // Taken when the dialog opens, so F3 repeats what the field held at that moment, not what is
    // typed afterwards.
    textoF3_ = edtFindText->text();
    FindDialog1->show();
    FindDialog1->raise();
}

bool TFrmLogIntegracao::eventFilter(QObject* watched, QEvent* event)
{
    // The type test must come before the cast, since other events are not QKeyEvents. Returning
    // true keeps F3 from reaching the editor.
    if (watched == RiEdLog && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        if (textoF3_.trimmed().isEmpty())
            BitBtn4Click();
        else
            procurar(textoF3_);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmLogIntegracao::BitBtn2Click()
{
    QFileDialog dialogo(this, QStringLiteral("Salvar log como:"), configuracaoGlobal().aplicacao);
    dialogo.setObjectName(QStringLiteral("SaveDialog1"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("txt"));
    dialogo.setNameFilters({QStringLiteral("Arquivos de Log (*.txt)"), QStringLiteral("Todos os Arquivos (*.*)")});
    if (ModalRunner::exec(dialogo) != QDialog::Accepted)
        return;
    salvarLog(dialogo.selectedFiles().value(0));
}

void TFrmLogIntegracao::salvarLog(const QString& arquivo)
{
    if (arquivo.trimmed().isEmpty() || QFileInfo(arquivo).isDir())
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file as it was.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) {
        MessageService::error(PegarNomeModulo(), f.errorString());
        return;
    }
    // The file is opened without text mode, so the CR LF pair is written as given after each line,
    // the last included.
    for (const QString& l : linhas())
        f.write(win1252::encode(l) + "\r\n");
    // Failed writes are not tested in the loop because QSaveFile remembers them and makes commit
    // fail.
    if (!f.commit())
        MessageService::error(PegarNomeModulo(), f.errorString());
}

void TFrmLogIntegracao::ImprimirLog()
{
    const QStringList todas = linhas();
    // Ten lines give the range 0 to 9; the lower bound keeps an empty log from giving a maximum of
    // -1.
    PB->setRange(0, std::max<int>(int(todas.size()) - 1, 0));
    PB->setValue(0);
    try {
        // The namespace is needed: the member function of the same name would otherwise hide the
        // free function.
        const Impressao i = accounting::ImprimirLog(todas);
        PB->setValue(PB->maximum());
        ui::VisualizarImpressao(i.arquivo, i.linhas);
    } catch (const std::exception& e) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8(e.what()));
    }
}

}  // namespace kv::accounting
