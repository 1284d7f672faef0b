/*
 * A rich text editor with a toolbar, a ruler for paragraph indents and a legend window for
 * inserting fields. Formatting runs in both directions: actions, font boxes and ruler change the
 * text at the caret, and atualizarDaSelecao copies the format at the caret back to those controls.
 * The flag atualizando_ is raised during that copy so that the controls do not write it into the
 * text again. File commands meet in abrir and gravar, and whatever would discard text on the
 * user's command first passes through manterAlteracoes. arquivo_ holds the current path, or
 * kSemNome while there is none.
 */
#include "reportgen/forms/TFrmEditor.h"

#include "common/RtfTexto.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"
#include "platform/Win1252.h"
#include "platform/gui/ModalRunner.h"
#include "reportgen/forms/TFrmLegendaWord.h"
#include "ui/forms/PrinterStart.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextList>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <stdexcept>

namespace kv::reportgen {

namespace {

// Doubles as the mark of a document that has no file yet: Salvar compares arquivo_ with it.
const QString kSemNome = QStringLiteral("Sem nome");
const QString kCaixaDoEditor = QStringLiteral("Editor de Textos");
// The order matters: the index of the chosen filter reaches salvarComo, where 0 stands for the
// .rtf entry.
const QStringList kFiltros = {QStringLiteral("Rich Text Files (*.RTF *.rtf)"),
                              QStringLiteral("Text Files (*.TXT *.txt)")};
// The document keeps indents in pixels at 96 dpi; the ruler counts points.
constexpr double kPontosPorPixel = 0.75;

// Qt measures the first line relative to the left margin, while the ruler wants the first line's
// own position and the distance from there to the other lines. A margin of 40 pixels with a text
// indent of -20 gives primeiro (40 - 20) * 0.75 = 15 and esquerdo 20 * 0.75 = 15.
RecuosDoParagrafo recuosDoBloco(const QTextBlockFormat& f)
{
    return {qRound((f.leftMargin() + f.textIndent()) * kPontosPorPixel),
            qRound(-f.textIndent() * kPontosPorPixel), qRound(f.rightMargin() * kPontosPorPixel)};
}

// Inverse of recuosDoBloco: 15 and 15 points give back a margin of 30 / 0.75 = 40 pixels and an
// indent of -20. Since the points were rounded to whole numbers, other values may shift slightly:
// 10 pixels become 8 points and return as about 10.7.
void aplicarRecuos(QTextBlockFormat& f, const RecuosDoParagrafo& r)
{
    f.setLeftMargin((r.primeiro + r.esquerdo) / kPontosPorPixel);
    f.setTextIndent(-r.esquerdo / kPontosPorPixel);
    f.setRightMargin(r.direito / kPontosPorPixel);
}

}  // namespace

// ---- text area --------------------------------------------------------------------------

bool AreaDoEditor::canInsertFromMimeData(const QMimeData* dados) const
{
    // Without the URL test, the base class could turn away a dragged file before
    // insertFromMimeData sees it.
    return dados->hasUrls() || QTextEdit::canInsertFromMimeData(dados);
}

void AreaDoEditor::insertFromMimeData(const QMimeData* dados)
{
    // URLs are looked at first because such data often carries a text form too, which would
    // otherwise be inserted as the path. Only the first local file is announced; with none among
    // the URLs, nothing is inserted.
    if (dados->hasUrls()) {
        for (const QUrl& u : dados->urls())
            if (u.isLocalFile()) {
                emit arquivoSolto(u.toLocalFile());
                return;
            }
        return;
    }
    // A placeholder from the legend goes in as text with the caret's format.
    if (dados->hasText() && !dados->hasHtml()) {
        textCursor().insertText(dados->text());
        return;
    }
    QTextEdit::insertFromMimeData(dados);
}

// ---- ruler ----------------------------------------------------------------------------------

ReguaDoTexto::ReguaDoTexto(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ruler"));
    setFixedHeight(26);
    // The marks are plain labels without mouse handling; the event filter on the ruler does their
    // dragging. Their height is fixed here, and afterwards only x changes.
    const auto marca = [this](const char* nome, const char* simbolo, int y) {
        auto* m = new QLabel(QString::fromUtf8(simbolo), this);
        m->setObjectName(QLatin1String(nome));
        m->setFixedSize(10, 10);
        m->setAlignment(Qt::AlignCenter);
        m->move(0, y);
        m->installEventFilter(this);
        return m;
    };
    marcaPrimeiro = marca("FirstInd", "▼", 0);
    marcaEsquerdo = marca("LeftInd", "▲", 14);
    marcaDireito = marca("RightInd", "▲", 14);
}

// Only places the marks and emits nothing, so the editor can call it while refreshing without
// starting another indent change.
void ReguaDoTexto::mostrar(const MarcasDaRegua& m)
{
    marcaPrimeiro->move(m.primeiro, marcaPrimeiro->y());
    marcaEsquerdo->move(m.esquerdo, marcaEsquerdo->y());
    marcaDireito->move(m.direito, marcaDireito->y());
}

MarcasDaRegua ReguaDoTexto::marcas() const
{
    return {marcaPrimeiro->x(), marcaEsquerdo->x(), marcaDireito->x()};
}

bool ReguaDoTexto::eventFilter(QObject* o, QEvent* e)
{
    auto* m = qobject_cast<QLabel*>(o);
    // Events of other objects go to the base class; only the three marks can be dragged.
    if (!m || (m != marcaPrimeiro && m != marcaEsquerdo && m != marcaDireito))
        return QWidget::eventFilter(o, e);
    const auto centrar = [&](QEvent* ev) {
        // The position goes through global coordinates because the label moves under the pointer,
        // which makes positions local to it useless during a drag. Half the width is taken off to
        // centre it: pointer at 60, label 10 wide, left edge at 55.
        const QPoint p = mapFromGlobal(static_cast<QMouseEvent*>(ev)->globalPosition().toPoint());
        m->move(p.x() - meiaLargura_, m->y());
    };
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        arrastando_ = true;
        meiaLargura_ = m->width() / 2;
        centrar(e);
        return true;
    case QEvent::MouseMove:
        if (arrastando_)
            centrar(e);
        return true;
    case QEvent::MouseButtonRelease:
        if (arrastando_) {
            arrastando_ = false;
            // The text changes only now, on release. The half width goes along so that the
            // receiver can work out where the tip of the mark points from its left edge.
            emit marcaSolta(meiaLargura_);
        }
        return true;
    default:
        return QWidget::eventFilter(o, e);
    }
}

void ReguaDoTexto::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Mark positions are computed from the ruler's width, so the editor has to place them again
    // after each resize.
    emit redimensionada();
}

void ReguaDoTexto::paintEvent(QPaintEvent*)
{
    // The line stretches over the ruler less its offset at each end, with a
    // mark every 10 pixels.
    QPainter p(this);
    const int inicio = 6;
    p.setPen(Qt::gray);
    p.drawLine(inicio, 12, width() - inicio, 12);
    // Every fifth mark is taller. With a start of 6, the mark at 56 is 50 pixels in and begins at
    // y 9, while the one at 16 begins at 11.
    for (int x = inicio; x < width() - inicio; x += 10)
        p.drawLine(x, (x - inicio) % 50 == 0 ? 9 : 11, x, 12);
}

// ---- editor -------------------------------------------------------------------------------

QAction* TFrmEditor::acao(const QString& texto, const QString& dica, const QKeySequence& atalho)
{
    // The action belongs to the window, and the hint serves as both tooltip and status bar text.
    // An empty hint or shortcut leaves Qt's default in place.
    auto* a = new QAction(texto, this);
    if (!dica.isEmpty()) {
        a->setToolTip(dica);
        a->setStatusTip(dica);
    }
    if (!atalho.isEmpty())
        a->setShortcut(atalho);
    return a;
}

TFrmEditor::TFrmEditor(QWidget* parent) : QMainWindow(parent), argumentos(QCoreApplication::arguments())
{
    setObjectName(QStringLiteral("FrmEditor"));
    acNovo = acao(QStringLiteral("&Novo"), QStringLiteral("Cria um novo arquivo"),
                  QKeySequence(Qt::CTRL | Qt::Key_N));
    acAbrir = acao(QStringLiteral("&Abrir..."), QStringLiteral("Abre um arquivo existente"),
                   QKeySequence(Qt::CTRL | Qt::Key_O));
    acSalvar = acao(QStringLiteral("&Salvar"), QStringLiteral("Salva o arquivo corrente"),
                    QKeySequence(Qt::CTRL | Qt::Key_S));
    acSalvarComo =
        acao(QStringLiteral("Salvar &Como..."), QStringLiteral("Salva o arquivo atual com um novo nome"));
    acImprimir = acao(QStringLiteral("&Imprimir"), QStringLiteral("Imprime o arquivo corrente"),
                      QKeySequence(Qt::CTRL | Qt::Key_P));
    acSair = acao(QStringLiteral("E&xit"), QString(), QKeySequence(Qt::ALT | Qt::Key_X));
    acDesfazer = acao(QStringLiteral("&Desfazer"), QString::fromUtf8("Desfaz a última ação"),
                      QKeySequence(Qt::CTRL | Qt::Key_Z));
    acRecortar = acao(QStringLiteral("&Recortar"),
                      QString::fromUtf8("Recorta o texto selecionado para a àrea de transferência"),
                      QKeySequence(Qt::CTRL | Qt::Key_X));
    acCopiar =
        acao(QStringLiteral("&Copiar"), QString::fromUtf8("Copia o texto para a àrea de transferência"),
             QKeySequence(Qt::CTRL | Qt::Key_C));
    acColar = acao(QStringLiteral("C&olar"), QString::fromUtf8("Cola o conteúdo da àrea de trasferência"),
                   QKeySequence(Qt::CTRL | Qt::Key_V));
    acFonte = acao(QStringLiteral("&Fonte..."), QString());
    acInserirCampo = acao(QStringLiteral("Inserir campo"), QString());
    const auto alternar = [this](const char* texto) {
        QAction* a = acao(QString::fromUtf8(texto), QString());
        a->setCheckable(true);
        return a;
    };
    acNegrito = alternar("Negrito");
    acItalico = alternar("Itálico");
    acSublinhado = alternar("Sublinhado");
    // The numbers stored in these three actions are the tags that alinhar reads; change both
    // together.
    acEsquerda = alternar("Alinhar à esquerda");
    acEsquerda->setData(0);
    acDireita = alternar("Alinha à direita");
    acDireita->setData(1);
    acCentro = alternar("Centralizar");
    acCentro->setData(2);
    // The group is exclusive, so checking one alignment unchecks the others, including when
    // atualizarDaSelecao does the checking.
    auto* alinhamentos = new QActionGroup(this);
    for (QAction* a : {acEsquerda, acCentro, acDireita})
        alinhamentos->addAction(a);
    acMarcadores = alternar("Marcadores");
    acMarcadores->setStatusTip(QStringLiteral("Entre o tipo de marcador"));

    QMenu* arquivo = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    arquivo->addActions({acNovo, acAbrir, acSalvar, acSalvarComo, acImprimir});
    arquivo->addSeparator();
    arquivo->addAction(acSair);
    QMenu* editar = menuBar()->addMenu(QStringLiteral("&Editar"));
    editar->addActions({acDesfazer, acRecortar, acCopiar, acColar});
    editar->addSeparator();
    editar->addAction(acFonte);
    menuBar()->addAction(acInserirCampo);

    QToolBar* barra = addToolBar(QStringLiteral("Ferramentas"));
    barra->setObjectName(QStringLiteral("ToolBar"));
    barra->addActions({acNovo, acAbrir, acSalvar, acImprimir});
    barra->addSeparator();
    barra->addActions({acRecortar, acCopiar, acColar, acDesfazer});
    barra->addSeparator();
    FontName = new QFontComboBox(barra);
    FontName->setObjectName(QStringLiteral("FontName"));
    FontName->setToolTip(QStringLiteral("Nome da Fonte"));
    FontName->setStatusTip(QStringLiteral("Selecione o nome da fonte"));
    FontName->setMaximumWidth(180);
    barra->addWidget(FontName);
    FontSize = new QSpinBox(barra);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setRange(1, 999);
    FontSize->setToolTip(QStringLiteral("Tamanho da Fonte"));
    FontSize->setStatusTip(QStringLiteral("Selecione o tamanho da fonte"));
    barra->addWidget(FontSize);
    barra->addSeparator();
    barra->addActions({acNegrito, acItalico, acSublinhado});
    barra->addSeparator();
    barra->addActions({acEsquerda, acCentro, acDireita});
    barra->addSeparator();
    barra->addAction(acMarcadores);

    auto* centro = new QWidget(this);
    auto* v = new QVBoxLayout(centro);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    Regua = new ReguaDoTexto(centro);
    v->addWidget(Regua);
    Editor = new AreaDoEditor(centro);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setAcceptRichText(true);
    Editor->margemLateral(6);
    v->addWidget(Editor, 1);
    setCentralWidget(centro);

    StatusLinha = new QLabel(this);
    StatusLinha->setObjectName(QStringLiteral("StatusLinha"));
    StatusLinha->setMinimumWidth(120);
    StatusModificado = new QLabel(this);
    StatusModificado->setObjectName(QStringLiteral("StatusModificado"));
    StatusModificado->setFixedWidth(60);
    StatusModificado->setAlignment(Qt::AlignCenter);
    StatusResto = new QLabel(this);
    StatusResto->setFixedWidth(50);
    statusBar()->addWidget(StatusLinha);
    statusBar()->addWidget(StatusModificado);
    statusBar()->addWidget(StatusResto);
    setAcceptDrops(true);

    Legenda = new TFrmLegendaWord(this);
    // The flag makes the legend a separate window even though the editor is its parent and owns
    // it.
    Legenda->setWindowFlag(Qt::Window);
    Legenda->hide();

    // Novo discards the text without asking, so the question is put here.
    connect(acNovo, &QAction::triggered, this, [this] {
        if (manterAlteracoes())
            Novo();
    });
    connect(acAbrir, &QAction::triggered, this, &TFrmEditor::Abrir);
    connect(acSalvar, &QAction::triggered, this, [this] { Salvar(); });
    connect(acSalvarComo, &QAction::triggered, this, &TFrmEditor::SalvarComo);
    connect(acImprimir, &QAction::triggered, this, &TFrmEditor::Imprimir);
    connect(acSair, &QAction::triggered, this, &QWidget::close);
    connect(acDesfazer, &QAction::triggered, Editor, &QTextEdit::undo);
    connect(acRecortar, &QAction::triggered, Editor, &QTextEdit::cut);
    connect(acCopiar, &QAction::triggered, Editor, &QTextEdit::copy);
    connect(acColar, &QAction::triggered, Editor, &QTextEdit::paste);
    connect(acFonte, &QAction::triggered, this, &TFrmEditor::Fonte);
    connect(acInserirCampo, &QAction::triggered, this, [this] {
        Legenda->show();
        Legenda->raise();
    });
    connect(Editor, &QTextEdit::undoAvailable, acDesfazer, &QAction::setEnabled);
    connect(Editor, &QTextEdit::copyAvailable, acRecortar, &QAction::setEnabled);
    connect(Editor, &QTextEdit::copyAvailable, acCopiar, &QAction::setEnabled);
    // The signals above fire only on a change, so the state for an empty document has to be set by
    // hand.
    acDesfazer->setEnabled(false);
    acRecortar->setEnabled(false);
    acCopiar->setEnabled(false);
    // toggled also fires when atualizarDaSelecao calls setChecked, so these handlers rely on the
    // atualizando_ test in mudarFormato.
    connect(acNegrito, &QAction::toggled, this, [this](bool sim) {
        mudarFormato([sim](QTextCharFormat& f) { f.setFontWeight(sim ? QFont::Bold : QFont::Normal); });
    });
    connect(acItalico, &QAction::toggled, this,
            [this](bool sim) { mudarFormato([sim](QTextCharFormat& f) { f.setFontItalic(sim); }); });
    connect(acSublinhado, &QAction::toggled, this,
            [this](bool sim) { mudarFormato([sim](QTextCharFormat& f) { f.setFontUnderline(sim); }); });
    connect(FontName, &QFontComboBox::currentFontChanged, this, [this](const QFont& fonte) {
        mudarFormato([&](QTextCharFormat& f) { f.setFontFamilies({fonte.family()}); });
    });
    connect(FontSize, &QSpinBox::valueChanged, this,
            [this](int n) { mudarFormato([n](QTextCharFormat& f) { f.setFontPointSize(n); }); });
    // triggered, unlike toggled, fires for the user's action but not for setChecked.
    connect(alinhamentos, &QActionGroup::triggered, this, [this](QAction* a) { alinhar(a->data().toInt()); });
    connect(acMarcadores, &QAction::toggled, this, &TFrmEditor::marcadores);
    // Both signals are needed: moving the caret may leave the character format the same while
    // line, alignment or indents differ, and the format can change with the caret standing still.
    connect(Editor, &QTextEdit::cursorPositionChanged, this, &TFrmEditor::atualizarDaSelecao);
    connect(Editor, &QTextEdit::currentCharFormatChanged, this, &TFrmEditor::atualizarDaSelecao);
    connect(Editor->document(), &QTextDocument::modificationChanged, this,
            [this](bool sim) { StatusModificado->setText(sim ? QStringLiteral("Modificado") : QString()); });
    connect(Editor, &AreaDoEditor::arquivoSolto, this, &TFrmEditor::abrirSolto);
    connect(Regua, &ReguaDoTexto::marcaSolta, this, &TFrmEditor::recuosDaRegua);
    connect(Regua, &ReguaDoTexto::redimensionada, this, &TFrmEditor::atualizarDaSelecao);

    // The screen's default text: MS Sans Serif at 8 points.
    QTextCharFormat padrao;
    padrao.setFontFamilies({QStringLiteral("MS Sans Serif")});
    padrao.setFontPointSize(8);
    Editor->setCurrentCharFormat(padrao);
    // Has to come after the widgets and connections, because it refreshes the toolbar, the ruler
    // and the status bar.
    Novo();
    resize(900, 700);
}

TFrmEditor::~TFrmEditor() = default;

void TFrmEditor::marcarSemAlteracoes()
{
    // A document cleared or read anew may drop its flag without saying so.
    Editor->document()->setModified(false);
    StatusModificado->clear();
}

// Keeps the full path for saving but puts only the file name in the title: docs/carta.rtf shows as
// carta.rtf followed by the application's name.
void TFrmEditor::definirArquivo(const QString& nome)
{
    arquivo_ = nome;
    setWindowTitle(QFileInfo(nome).fileName() + QStringLiteral(" - ") +
                   QGuiApplication::applicationDisplayName());
}

void TFrmEditor::Novo()
{
    definirArquivo(kSemNome);
    Editor->clear();
    // The previous document may have been opened read-only.
    Editor->setReadOnly(false);
    marcarSemAlteracoes();
    atualizarDaSelecao();
}

// Does not ask about unsaved changes; callers that may have some call manterAlteracoes first.
// Name, read-only state and modified flag change only after the text was read, so a failure leaves
// them as they were.
bool TFrmEditor::abrir(const QString& arquivo, bool somenteLeitura)
{
    try {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QString::fromUtf8("Não foi possível abrir %1: %2")
                                         .arg(arquivo, f.errorString())
                                         .toStdString());
        const QByteArray bytes = f.readAll();
        // The content decides the format, not the extension, so an RTF file named .txt still opens
        // as rich text.
        if (bytes.trimmed().startsWith("{\\rtf")) {
            // Read aside first: a file that fails half-way leaves the text.
            QTextDocument lido;
            lerRtf(bytes, lido);
            lerRtf(bytes, *Editor->document());
            // Otherwise undo could step back into the document that was open before. setPlainText
            // in the other branch resets the history by itself.
            Editor->document()->clearUndoRedoStacks();
        } else {
            QStringDecoder utf8(QStringDecoder::Utf8);
            QString texto = utf8.decode(bytes);
            // Text that is not valid UTF-8 is read again as Windows-1252. The bytes E7 E3 6F fail
            // as UTF-8, because E7 must be followed by a continuation byte, and become "ção".
            // Plain ASCII reads the same either way.
            if (utf8.hasError())
                texto = win1252::decode(bytes);
            Editor->setPlainText(texto);
        }
    } catch (const std::exception& e) {
        MessageService::error(kCaixaDoEditor, QString::fromUtf8(e.what()));
        return false;
    }
    Editor->setReadOnly(somenteLeitura);
    marcarSemAlteracoes();
    definirArquivo(arquivo);
    atualizarDaSelecao();
    return true;
}

bool TFrmEditor::gravar(const QString& arquivo)
{
    // The whole RTF is built before the file is opened, since opening truncates what was there.
    const QByteArray rtf = rtfDoDocumento(*Editor->document());
    QFile f(arquivo);
    // A short write counts as failure, and flush brings out errors still hidden in the buffer. The
    // modified flag is cleared only when all of it succeeds.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(rtf) != rtf.size() || !f.flush()) {
        MessageService::error(
            kCaixaDoEditor,
            QString::fromUtf8("Não foi possível gravar %1: %2").arg(arquivo, f.errorString()));
        return false;
    }
    marcarSemAlteracoes();
    return true;
}

// The extension is added before the existence test, so the question concerns the name that will
// really be written: "carta" with filter 0 becomes "carta.rtf". A name such as "carta.v2" already
// has a suffix and stays as it is. The document takes the new name only once the file is written.
bool TFrmEditor::salvarComo(QString nome, int filtro)
{
    if (QFileInfo(nome).suffix().isEmpty())
        nome += filtro == 0 ? QStringLiteral(".rtf") : QStringLiteral(".txt");
    if (QFileInfo::exists(nome) &&
        MessageService::question(QStringLiteral("Folha de Pagamento"),
                                 QStringLiteral("Deseja sobrepor %1?").arg(nome),
                                 {MessageButton::Yes, MessageButton::No, MessageButton::Cancel},
                                 MessageButton::Yes) != MessageButton::Yes)
        return false;
    if (!gravar(nome))
        return false;
    definirArquivo(nome);
    return true;
}

void TFrmEditor::SalvarComo()
{
    // When dialogoDeArquivo is set, it replaces the file dialog; its argument is true for saving
    // and false for opening. Either source gives a path with a filter index, or nothing when the
    // user cancels.
    if (const auto escolha =
            dialogoDeArquivo ? dialogoDeArquivo(true) : [this]() -> std::optional<std::pair<QString, int>> {
            QFileDialog d(this, QString(), executableFolder());
            d.setAcceptMode(QFileDialog::AcceptSave);
            d.setNameFilters(kFiltros);
            if (ModalRunner::exec(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
                return std::nullopt;
            return std::pair{d.selectedFiles().first(), int(kFiltros.indexOf(d.selectedNameFilter()))};
        }())
        salvarComo(escolha->first, escolha->second);
}

bool TFrmEditor::Salvar()
{
    if (arquivo_ == kSemNome) {
        SalvarComo();
        // SalvarComo returns no result, so success is read from the modified flag. A cancelled
        // dialog or a failed write leaves changed text marked as modified, and the answer is
        // false.
        return !Editor->document()->isModified();
    }
    return gravar(arquivo_);
}

// True means the current text may be given up: it had no changes, was saved, or the user declined
// to save. Cancelling, or a save that did not happen, gives false, and the caller must then stop.
bool TFrmEditor::manterAlteracoes()
{
    if (!Editor->document()->isModified())
        return true;
    switch (MessageService::question(
        QString(), QString::fromUtf8("Salvar as alterações em %1?").arg(arquivo_),
        {MessageButton::Yes, MessageButton::No, MessageButton::Cancel}, MessageButton::Yes)) {
    case MessageButton::Yes:
        return Salvar();
    case MessageButton::No:
        return true;
    default:
        return false;
    }
}

void TFrmEditor::Abrir()
{
    if (!manterAlteracoes())
        return;
    const auto escolha =
        dialogoDeArquivo ? dialogoDeArquivo(false) : [this]() -> std::optional<std::pair<QString, int>> {
        QFileDialog d(this, QString(), executableFolder());
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setNameFilters(kFiltros);
        if (ModalRunner::exec(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return std::nullopt;
        return std::pair{d.selectedFiles().first(), int(kFiltros.indexOf(d.selectedNameFilter()))};
    }();
    // The filter index is ignored here, as abrir looks at the content.
    if (escolha)
        abrir(escolha->first);
}

void TFrmEditor::abrirSolto(const QString& arquivo)
{
    if (manterAlteracoes())
        abrir(arquivo);
}

void TFrmEditor::Imprimir()
{
    QPrinter printer;
    QPrintDialog d(&printer, this);
    if (ModalRunner::exec(d) != QDialog::Accepted)
        return;
    printer.setDocName(arquivo_);
    // An optional hook that can still adjust the printer after the dialog is accepted and before
    // the first page.
    if (prepararImpressora)
        prepararImpressora(printer);
    ui::imprimirTexto(*Editor->document(), printer);
}

void TFrmEditor::Fonte()
{
    bool ok = false;
    QFontDialog d(Editor->currentCharFormat().font(), this);
    ok = ModalRunner::exec(d) == QDialog::Accepted;
    if (!ok)
        return;
    const QFont fonte = d.selectedFont();
    // setFont fills in all the font properties, so the chosen font replaces family, size and style
    // together. The refresh after it brings the toolbar into line.
    mudarFormato([&](QTextCharFormat& f) { f.setFont(fonte); });
    atualizarDaSelecao();
}

// Starts from an empty format, so the merge touches only what mudar sets: bold over a selection
// with 8 and 12 point text leaves both sizes alone. Without a selection it affects what is typed
// next.
void TFrmEditor::mudarFormato(const std::function<void(QTextCharFormat&)>& mudar)
{
    if (atualizando_)
        return;
    QTextCharFormat f;
    mudar(f);
    Editor->mergeCurrentCharFormat(f);
}

void TFrmEditor::alinhar(int tag)
{
    if (atualizando_)
        return;
    const Qt::Alignment a = tag == 1 ? Qt::AlignRight : tag == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    Editor->setAlignment(a);
}

void TFrmEditor::marcadores(bool sim)
{
    if (atualizando_)
        return;
    QTextCursor c = Editor->textCursor();
    if (sim) {
        // A block already in a list is left there instead of starting a second list.
        if (!c.currentList()) {
            QTextListFormat lista;
            lista.setStyle(QTextListFormat::ListDisc);
            c.createList(lista);
        }
    } else if (QTextList* l = c.currentList()) {
        l->remove(c.block());
        // The format is read after the removal on purpose: read earlier, it would still carry the
        // list membership and put the block back. Removing a block from a list also leaves it the
        // list's indent, which is cleared here.
        QTextBlockFormat f = c.blockFormat();
        f.setIndent(0);
        c.setBlockFormat(f);
    }
}

void TFrmEditor::atualizarDaSelecao()
{
    // The setters below emit the same signals as a user's click. Without the flag, moving the
    // caret through mixed text would reformat it.
    atualizando_ = true;
    const QTextCharFormat f = Editor->currentCharFormat();
    acNegrito->setChecked(f.fontWeight() >= QFont::Bold);
    acItalico->setChecked(f.fontItalic());
    acSublinhado->setChecked(f.fontUnderline());
    const QTextCursor c = Editor->textCursor();
    acMarcadores->setChecked(c.currentList() != nullptr);
    // A format that sets no size reports 0, so the size of its resolved font is used. The box
    // takes whole numbers: 10.5 shows as 11.
    FontSize->setValue(qRound(f.fontPointSize() > 0 ? f.fontPointSize() : f.font().pointSizeF()));
    const QStringList familias = f.fontFamilies().toStringList();
    if (!familias.isEmpty())
        FontName->setCurrentFont(QFont(familias.first()));
    const Qt::Alignment a = Editor->alignment();
    (a & Qt::AlignRight ? acDireita : a & Qt::AlignHCenter ? acCentro : acEsquerda)->setChecked(true);
    Regua->mostrar(marcasDaRegua(recuosDoBloco(c.blockFormat()), Regua->width()));
    // Qt counts blocks and positions from 0, the display from 1. A line here is a paragraph, not a
    // wrapped row.
    StatusLinha->setText(
        QString::asprintf("Linha: %3d   Coluna: %3d", c.blockNumber() + 1, c.positionInBlock() + 1));
    atualizando_ = false;
}

void TFrmEditor::recuosDaRegua(int meiaLargura)
{
    QTextCursor c = Editor->textCursor();
    QTextBlockFormat f = c.blockFormat();
    // The qualified name is required, because this method hides the free function of the same
    // name. Indents are set on a copy of the block's format, which keeps its alignment and other
    // settings; the refresh then moves the marks to the values as stored.
    aplicarRecuos(f, reportgen::recuosDaRegua(Regua->marcas(), meiaLargura, Regua->width()));
    c.setBlockFormat(f);
    atualizarDaSelecao();
}

void TFrmEditor::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Show events come again whenever the window is hidden and shown, but the command line counts
    // only once. The flag is set before opening, so a file that fails is not tried again. Argument
    // 0 is the program itself, hence the index 1.
    if (argumentoAberto_)
        return;
    argumentoAberto_ = true;
    if (argumentos.size() > 1 && QFileInfo(argumentos.at(1)).isFile())
        abrir(argumentos.at(1));
}

void TFrmEditor::closeEvent(QCloseEvent* e)
{
    if (!manterAlteracoes()) {
        e->ignore();
        return;
    }
    // The legend is a window of its own, so it is closed along with the editor, but only once the
    // user has agreed to leave.
    Legenda->close();
    e->accept();
}

}  // namespace kv::reportgen
