/*
 * Shows a print file in a read-only fixed-pitch view with zoom, page moves, text search and PDF
 * output, and deletes the file when the preview ends. The constructor builds the widgets and
 * schedules the load, which fills the view, the page marks and the page count that the page moves
 * rely on. The path of the loaded file stays empty until a load succeeds; printing and deletion
 * both depend on it. TFShowPrint adds the print, save and exit buttons and its own failure text,
 * and MostrarImpressao runs it modally.
 */
#include "ui/forms/TextPreviewForm.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/TextPrinter.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/TextPrintStream.h"
#include "platform/gui/ModalRunner.h"
#include "platform/gui/WaitCursor.h"
#include "ui/forms/EnterRule.h"
#include "ui/forms/TfgaSaveF.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::ui {

TextPreviewForm::TextPreviewForm(const QString& arquivo, int totalLinhas, bool filtrarCodigos,
                                 QWidget* parent)
    : QDialog(parent), arquivoPedido_(arquivo), totalLinhas_(totalLinhas), filtrar_(filtrarCodigos)
{
    // MostrarImpressao keeps the form on the stack and calls close() on it, so closing must not
    // delete the object.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Visualização de Relatório"));
    resize(1000, 700);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(2, 2, 2, 2);
    // Buttons appear in the order `botao` is called, so those a derived class adds in its
    // constructor come after the search box.
    barra_ = new QHBoxLayout;
    layout_->addLayout(barra_);

    amplia_ = botao("sbAmplia", QStringLiteral("Amplia a Visualização do Relatório"), QStringLiteral("+"));
    reduz_ = botao("sbReduz", QStringLiteral("Reduz a Visualização do Relatório"), QStringLiteral("-"));
    connect(amplia_, &QToolButton::clicked, this, &TextPreviewForm::ampliar);
    connect(reduz_, &QToolButton::clicked, this, &TextPreviewForm::reduzir);
    connect(botao("sbInicio", QStringLiteral("Move para Página Inicial"), QStringLiteral("|<")),
            &QToolButton::clicked, this, &TextPreviewForm::paginaInicial);
    connect(botao("sbAnterior", QStringLiteral("Move para Página Anterior"), QStringLiteral("<")),
            &QToolButton::clicked, this, &TextPreviewForm::paginaAnterior);
    connect(botao("sbPosterior", QStringLiteral("Move para Página Posterior"), QStringLiteral(">")),
            &QToolButton::clicked, this, &TextPreviewForm::paginaPosterior);
    connect(botao("sbFinal", QStringLiteral("Move para Página Final"), QStringLiteral(">|")),
            &QToolButton::clicked, this, &TextPreviewForm::paginaFinal);

    pesquisa_ = new QComboBox(this);
    pesquisa_->setObjectName(QStringLiteral("cbPesquisa"));
    pesquisa_->setEditable(true);
    // Enter in the search looks for the text.
    manterEnterProprio(pesquisa_);
    // `pesquisar` adds the terms itself, without duplicates and sorted, so the combo box must not
    // insert on Enter as well.
    pesquisa_->setInsertPolicy(QComboBox::NoInsert);
    pesquisa_->setToolTip(QStringLiteral("Informe o Texto  para Pesquisa"));
    pesquisa_->setMinimumWidth(180);
    barra_->addWidget(pesquisa_);
    connect(botao("sbPesquisar", QStringLiteral("Pesquisar"), QStringLiteral("Pesquisar")),
            &QToolButton::clicked, this, &TextPreviewForm::pesquisar);

    view_ = new QPlainTextEdit(this);
    view_->setObjectName(QStringLiteral("reVisualizar"));
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(zoom_.size());
    view_->setFont(font);
    layout_->addWidget(view_, 1);

    resultados_ = new QListWidget(this);
    resultados_->setObjectName(QStringLiteral("lbResultados"));
    resultados_->setFont(font);
    resultados_->setMaximumHeight(120);
    resultados_->hide();
    layout_->addWidget(resultados_);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    auto panel = [&](const char* name, const QString& text, int stretch) {
        auto* label = new QLabel(text, status);
        label->setObjectName(QString::fromLatin1(name));
        label->setFrameShape(QFrame::StyledPanel);
        status->addWidget(label, stretch);
        return label;
    };
    pagina_ = panel("lbPagina", QStringLiteral("Página .: 0 de 00000"), 1);
    mensagem_ = panel("lbMensagem", QStringLiteral("Mensagem"), 3);
    zoomTexto_ = panel("lbZoom", QString::fromUtf8(TextZoom::texto(zoom_.size())), 1);
    data_ = panel("lbData", QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), 1);
    hora_ = panel("lbHora", QStringLiteral("Hora"), 1);
    // The pie gauge of the load, shown while the file is read.
    gauge_ = new QProgressBar(status);
    gauge_->setObjectName(QStringLiteral("Gauge"));
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->hide();
    status->addPermanentWidget(gauge_);
    layout_->addWidget(status);

    relogio_ = new QTimer(this);
    relogio_->setInterval(1000);
    connect(relogio_, &QTimer::timeout, this, &TextPreviewForm::tick);
    relogio_->start();
    // The flag is checked when the second has passed, so a caller that has already run `carregar`
    // does not cause a second load. With `this` as context, the shot is dropped if the form is
    // destroyed earlier.
    QTimer::singleShot(1000, this, [this] {
        if (!carregado_)
            carregar();
    });
}

// Covers a form destroyed without a close event; after a normal close the path is already empty
// and nothing more happens.
TextPreviewForm::~TextPreviewForm()
{
    apagarArquivo();
}

QToolButton* TextPreviewForm::botao(const char* objectName, const QString& hint, const QString& texto)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setToolTip(hint);
    button->setText(texto);
    button->setAutoRaise(true);
    barra_->addWidget(button);
    return button;
}

void TextPreviewForm::tick()
{
    hora_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    // The zoom hint replaces only an empty panel or the initial placeholder, so a message such as
    // the path of a saved PDF stays visible.
    if (mensagem_->text().isEmpty() || mensagem_->text() == QLatin1String("Mensagem"))
        mensagem_->setText(QStringLiteral("Mais Zoom: CTRL + '+'; Menos Zoom: CTRL + '-'"));
}

// Rebuilds text, marks and page count from the requested file. A file that does not exist gives no
// message: the preview stays empty with 0 pages and `aposCarregar` still runs. A file that exists
// but cannot be read goes to `falhaAoCarregar`, and `aposCarregar` is not called.
void TextPreviewForm::carregar()
{
    // Set before any work, so the pending timer does not load again, even when this load fails and
    // its message box keeps events running.
    carregado_ = true;
    const WaitCursor wait;
    view_->clear();
    marcas_.clear();
    paginas_ = 0;
    const bool existe = QFileInfo::exists(arquivoPedido_);
    if (existe && file_.load(arquivoPedido_)) {
        arquivoCarregado_ = arquivoPedido_;
        gauge_->setValue(0);
        gauge_->show();
        // One step every total/100 lines (every line under 100).
        const int passo = std::max(1, totalLinhas_ / 100);
        QString text;
        const QStringList& lines = file_.lines();
        // A page is what lies between form feeds and holds some text: the
        // form feed alone on the report's last line, or one before the first
        // line, opens no page. Each mark is where a page after the first begins.
        bool comTexto = false;
        bool quebraPendente = false;
        int marcaPendente = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QString& bruta = lines.at(i);
            // The marks are counted in this converted text, the same that goes into the view, so
            // they are valid caret positions there.
            const QString line =
                TextPrintFile::textoDeTela(filtrar_ ? TextPrintFile::filtrarLinha(bruta) : bruta);
            if (i > 0)
                text += u'\n';
            text += line;
            // The raw line is tested, so finding a page break does not depend on what the
            // conversion leaves of it. The mark is the end of the line that carries the form feed.
            // It stays pending until text follows, and of several form feeds in a row the last one
            // counts.
            if (bruta.startsWith(QChar(12)) && comTexto) {
                quebraPendente = true;
                marcaPendente = int(text.size());
            }
            // trimmed() treats a form feed as white space, so a line holding nothing else is
            // blank. Take "A", a form feed line that shows as empty, and "B": the mark is noted at
            // 2, after "A" and a line break, and "B" confirms it, giving one mark and two pages.
            if (!line.trimmed().isEmpty()) {
                if (quebraPendente)
                    marcas_ << marcaPendente;
                quebraPendente = false;
                comTexto = true;
            }
            // The total comes from the caller and the step is rounded down, hence the cap: 250
            // lines give a step of 2 and 125 increments, but the gauge stops at 100.
            if ((i + 1) % passo == 0)
                gauge_->setValue(std::min(100, gauge_->value() + 1));
        }
        // The first page has no mark, so the count is the marks plus one, or 0 for a file with
        // only blank lines.
        paginas_ = comTexto ? int(marcas_.size()) + 1 : 0;
        gauge_->setValue(100);
        view_->setPlainText(text);
        gauge_->hide();
    } else if (existe) {
        falhaAoCarregar(file_.erro());
        return;
    }
    pages_.reset(paginas_);
    pagina_->setText(TextPrintFile::textoPagina(1, paginas_));
    aposCarregar();
}

// The text comes from the virtual `mensagemFalhaCarga`, so a derived preview can replace it. When
// the first load fails, the loaded path is still empty and closing leaves the file on disk.
void TextPreviewForm::falhaAoCarregar(const QString& erro)
{
    gauge_->hide();
    view_->clear();
    pagina_->setText(QStringLiteral("Página .: 001 de 000"));
    MessageService::error(PegarNomeModulo(), mensagemFalhaCarga(erro));
    // The workstation's setting decides whether the preview stays open empty.
    if (configuracaoGlobal().abortOnError == QLatin1String("True"))
        QTimer::singleShot(0, this, &QWidget::close);
}

QString TextPreviewForm::mensagemFalhaCarga(const QString& erro) const
{
    return erro;
}

void TextPreviewForm::mostrarPagina()
{
    pagina_->setText(TextPrintFile::textoPagina(pages_.current(), pages_.count()));
}

// Ctrl with '+' arrives here even while the button is disabled, so the size limit rests on `zoom_`
// and not on the button. After a step up there is a step back down, so the other button is enabled
// without asking.
void TextPreviewForm::ampliar()
{
    zoom_.zoomIn();
    QFont font = view_->font();
    font.setPointSize(zoom_.size());
    view_->setFont(font);
    amplia_->setEnabled(zoom_.canZoomIn());
    reduz_->setEnabled(true);
    zoomTexto_->setText(QString::fromUtf8(TextZoom::texto(zoom_.size())));
}

void TextPreviewForm::reduzir()
{
    zoom_.zoomOut();
    QFont font = view_->font();
    font.setPointSize(zoom_.size());
    view_->setFont(font);
    reduz_->setEnabled(zoom_.canZoomOut());
    amplia_->setEnabled(true);
    zoomTexto_->setText(QString::fromUtf8(TextZoom::texto(zoom_.size())));
}

void TextPreviewForm::paginaInicial()
{
    view_->moveCursor(QTextCursor::Start);
    view_->ensureCursorVisible();
}

void TextPreviewForm::paginaFinal()
{
    view_->moveCursor(QTextCursor::End);
    view_->ensureCursorVisible();
}

// The target comes from the page counter, not from the caret, so selecting text or searching does
// not change which page is next. Pages count from 1 and the first has no mark: from page 1 the
// move goes to `marcas_[0]`, the start of page 2. The size check keeps the index within the list.
void TextPreviewForm::paginaPosterior()
{
    const int c = pages_.current();
    if (c >= pages_.count() || c > marcas_.size())
        return;
    QTextCursor cursor = view_->textCursor();
    // characterCount() includes the final paragraph separator, so one less is the last position a
    // cursor can take.
    cursor.setPosition(qMin(marcas_.at(c - 1), view_->document()->characterCount() - 1));
    view_->setTextCursor(cursor);
    view_->ensureCursorVisible();
    pages_.next();
    mostrarPagina();
}

void TextPreviewForm::paginaAnterior()
{
    const int c = pages_.current();
    if (c <= 1)
        return;
    QTextCursor cursor = view_->textCursor();
    // Page c - 1 begins at mark c - 3: from page 3 the move goes to `marcas_[0]`, from page 2 to
    // the start of the text, which has no mark.
    cursor.setPosition(c - 1 == 1 ? 0 : marcas_.at(c - 3));
    view_->setTextCursor(cursor);
    view_->ensureCursorVisible();
    pages_.previous();
    mostrarPagina();
}

// Each call looks from the caret onwards and selects the next hit, so repeated calls walk through
// the text. `hits_` counts the hits of the present pass; when no more are found it decides between
// "nothing found" and "search finished", then goes back to 0 with the caret at the top, ready for
// a new pass.
void TextPreviewForm::pesquisar()
{
    const QString texto = pesquisa_->currentText().trimmed();
    if (texto.isEmpty()) {
        pesquisa_->setFocus();
        return;
    }
    // findText compares exactly and by case, so "Total" and "total" become two entries.
    if (pesquisa_->findText(texto) < 0) {
        pesquisa_->addItem(texto);
        pesquisa_->model()->sort(0);
        // Adding and sorting can change the combo box's current item and with it the edit text, so
        // the typed term is put back.
        pesquisa_->setEditText(texto);
    }
    // Without the case flag, "total" finds "TOTAL"; as whole words are asked for, it does not find
    // "subtotal".
    if (view_->find(texto, QTextDocument::FindWholeWords)) {
        ++hits_;
        return;
    }
    const QString modulo = PegarNomeModulo();
    if (hits_ == 0)
        MessageService::information(modulo,
                                    QStringLiteral("Não foi encontrada nenhuma ocorrência  com a palavra '") +
                                        texto + QStringLiteral("'"));
    else
        MessageService::information(modulo, QStringLiteral("O ") + modulo +
                                                QStringLiteral(" concluiu a pesquisa no relatório"));
    hits_ = 0;
    QTextCursor cursor = view_->textCursor();
    cursor.movePosition(QTextCursor::Start);
    view_->setTextCursor(cursor);
}

// Walks the whole text from the top with the same matching as `pesquisar`, but leaves `hits_`
// alone. The caret ends at the top again, so the next search step starts with the first hit. An
// empty term leaves the list visible and empty.
void TextPreviewForm::listarOcorrencias()
{
    const QString texto = pesquisa_->currentText().trimmed();
    resultados_->show();
    resultados_->clear();
    if (texto.isEmpty())
        return;
    QTextCursor start = view_->textCursor();
    start.movePosition(QTextCursor::Start);
    view_->setTextCursor(start);
    const QString all = view_->toPlainText();
    while (view_->find(texto, QTextDocument::FindWholeWords)) {
        const int pos = view_->textCursor().selectionStart();
        // A hit at 42 is listed as "00042" with the 40 characters from position 32; near the start
        // of the text the excerpt begins at 0. It can run over a line break.
        resultados_->addItem(QStringLiteral("Nome do relatório - Posição : (") +
                             QStringLiteral("%1").arg(pos, 5, 10, QLatin1Char('0')) + QStringLiteral(") '") +
                             all.mid(qMax(0, pos - 10), 40) + QStringLiteral("'"));
        // The position is also kept as item data, so it need not be parsed from the label.
        resultados_->item(resultados_->count() - 1)->setData(Qt::UserRole, pos);
    }
    view_->setTextCursor(start);
}

// The document is made from the loaded file and the window title, not from the view, so the zoom
// on screen has no part in it.
void TextPreviewForm::salvarPdf(const QString& destino)
{
    file_.documento(windowTitle()).savePdf(destino);
    mensagem_->setText(QStringLiteral("Relatório salvo em: ") + destino);
}

void TextPreviewForm::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_Plus) {
        ampliar();
        return;
    }
    if (ctrl && event->key() == Qt::Key_Minus) {
        reduzir();
        return;
    }
    if (event->key() == Qt::Key_F3) {
        pesquisar();
        return;
    }
    if (event->key() == Qt::Key_F6) {
        listarOcorrencias();
        return;
    }
    // Handled before QDialog sees the key, since its own Enter handling serves the dialog's
    // default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && pesquisa_->hasFocus()) {
        pesquisar();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Only a file that was really loaded is removed, and one marked as the user's own is merely
// forgotten. Clearing the path makes a second call harmless, which matters because both the close
// event and the destructor come here.
void TextPreviewForm::apagarArquivo()
{
    if (!arquivoCarregado_.isEmpty()) {
        if (!arquivoDoUsuario_)
            QFile::remove(arquivoCarregado_);
        arquivoCarregado_.clear();
    }
}

void TextPreviewForm::closeEvent(QCloseEvent* event)
{
    apagarArquivo();
    QDialog::closeEvent(event);
}

// Ignores the reader's error and shows the same fixed text for each failure.
QString TFShowPrint::mensagemFalhaCarga(const QString&) const
{
    return QString::fromUtf8(
        "Memória insuficiente. Existem muitos programas abertos ou residentes na memória.");
}

TFShowPrint::TFShowPrint(const QString& arquivo, int totalLinhas, QWidget* parent)
    : TextPreviewForm(arquivo, totalLinhas, true, parent)
{
    setObjectName(QStringLiteral("FShowPrint"));
    connect(botao("sbImprime", QStringLiteral("Imprime Relatório"), QStringLiteral("Imprimir")),
            &QToolButton::clicked, this, &TFShowPrint::imprimir);
    connect(botao("sbGrava", QStringLiteral("Grava relatório em arquivo texto"), QStringLiteral("Gravar")),
            &QToolButton::clicked, this, &TFShowPrint::salvar);
    connect(
        botao("sbSair", QStringLiteral("Sai do Módulo de Visualização de Relatório"), QStringLiteral("Sair")),
        &QToolButton::clicked, this, &QDialog::close);
    // The stretch goes in after the last button and keeps the whole bar packed to the left.
    barra_->addStretch();
}

// Sends the bytes of the file, not the text of the view, so the printer codes filtered from the
// screen still reach the printer. With nothing loaded, or the file gone from disk, it returns
// without a message.
void TFShowPrint::imprimir()
{
    if (arquivoCarregado_.isEmpty() || !QFile::exists(arquivoCarregado_))
        return;
    // This runs as a button's slot, so failures are turned into a message box here instead of
    // leaving through Qt's signal delivery.
    try {
        QFile in(arquivoCarregado_);
        if (!in.open(QIODevice::ReadOnly))
            throw PrintError(in.errorString().toStdString());
        TextPrintStream out;
        out.open(PegarPortaImpressora(), TextPrintStream::Mode::Truncate, windowTitle());
        out.write(in.readAll());
        out.close();
    } catch (const std::exception& e) {
        MessageService::error(PegarNomeModulo(), QStringLiteral("Problemas no Dispositivo de Impressão\n") +
                                                     QString::fromUtf8(e.what()));
    }
}

void TFShowPrint::salvar()
{
    TfgaSaveF::SalvarArquivo(arquivoCarregado_, nullptr);
}

void MostrarImpressao(const QString& arquivo, int totalLinhas)
{
    TFShowPrint form(arquivo, totalLinhas);
    ModalRunner::exec(form);
    // A dialog can end by being hidden, without a close event; closing it here runs the file
    // deletion in that case too.
    form.close();
}

}  // namespace kv::ui
