/*
 * Adds a toolbar to a text report preview, with actions to print, choose pages or printer, save,
 * export to PDF, e-mail and open another report. Plain reports live in file_ and view_, while
 * carregarRtf puts formatted text in riEdShow_ and sets richText_, which imprimir and
 * JustificarTexto test to pick the right widget. The page range is only stored in its spin boxes
 * until imprimir reads it. aposCarregar brings the page count and the e-mail button in line with
 * the loaded file.
 */
#include "ui/forms/TfgaShowP.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/RtfTexto.h"
#include "common/TConfigurarImpressora.h"
#include "common/TextPrinter.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/TextPrintStream.h"
#include "platform/Win1252.h"
#include "platform/gui/ModalRunner.h"
#include "ui/FormularioEmail.h"
#include "ui/TImprime.h"
#include "ui/forms/PrinterStart.h"
#include "ui/forms/TFaaProgress.h"
#include "ui/forms/TFgaPrint.h"
#include "ui/forms/TfgaSaveF.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::ui {

TfgaShowP::TfgaShowP(const QString& arquivo, int totalLinhas, QWidget* parent)
    : TextPreviewForm(arquivo, totalLinhas, false, parent)
{
    setObjectName(QStringLiteral("fgaShowP"));
    riEdShow_ = new QTextEdit(this);
    riEdShow_->setObjectName(QStringLiteral("RiEdShow"));
    riEdShow_->setReadOnly(true);
    riEdShow_->setAcceptRichText(true);
    riEdShow_->setLineWrapMode(QTextEdit::WidgetWidth);
    riEdShow_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    riEdShow_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden until carregarRtf swaps it with view_. It sits right after view_ in the layout, so it
    // appears in the same place.
    riEdShow_->hide();
    layout_->insertWidget(layout_->indexOf(view_) + 1, riEdShow_, 1);
    connect(botao("sbImprime", QStringLiteral("Imprime Relatório"), QStringLiteral("Imprimir")),
            &QToolButton::clicked, this, &TfgaShowP::imprimir);
    connect(botao("sbIntervalo", QStringLiteral("Intervalo de Páginas"), QStringLiteral("Páginas")),
            &QToolButton::clicked, this, &TfgaShowP::intervaloPaginas);
    connect(
        botao("sbPropriedades", QStringLiteral("Propriedades da impressora"), QStringLiteral("Impressora")),
        &QToolButton::clicked, this, &TfgaShowP::propriedadesImpressora);
    connect(
        botao("sbConfiguracoes", QStringLiteral("Configurações de impressão"), QStringLiteral("Configurar")),
        &QToolButton::clicked, this, &TfgaShowP::configuracoes);
    connect(botao("sbGrava", QStringLiteral("Grava relatório em arquivo texto"), QStringLiteral("Gravar")),
            &QToolButton::clicked, this, &TfgaShowP::salvar);
    connect(botao("sbPdf", QStringLiteral("Salva o relatório em PDF"), QStringLiteral("PDF")),
            &QToolButton::clicked, this, &TfgaShowP::salvarComoPdf);
    email_ = botao("sbEmail", QStringLiteral("Envia o relatório por e-mail"), QStringLiteral("E-mail"));
    // There is nothing to send yet; aposCarregar enables the button once a loaded file is known.
    email_->setEnabled(false);
    connect(email_, &QToolButton::clicked, this, &TfgaShowP::email);
    connect(botao("sbAbrir", QStringLiteral("Abre outro relatório"), QStringLiteral("Abrir")),
            &QToolButton::clicked, this, [this] {
                const QString chosen = QFileDialog::getOpenFileName(this);
                if (!chosen.isEmpty())
                    abrirArquivo(chosen);
            });
    connect(
        botao("sbSair", QStringLiteral("Sai do Módulo de Visualização de Relatório"), QStringLiteral("Sair")),
        &QToolButton::clicked, this, &QDialog::close);
    barra_->addStretch();

    intervalo_ = new QWidget(this);
    intervalo_->setObjectName(QStringLiteral("pnIntervalo"));
    auto* row = new QHBoxLayout(intervalo_);
    auto spin = [&](const char* name) {
        auto* box = new QSpinBox(intervalo_);
        box->setObjectName(QString::fromLatin1(name));
        // The minimum of 0 matters for de_: imprimir reads 0 there as "no range" and prints the
        // whole report.
        box->setRange(0, 99999);
        return box;
    };
    primeira_ = spin("sePaginaInicial");
    // Set before the handler below is connected, so this change leaves de_ and ate_ at 0.
    primeira_->setValue(1);
    de_ = spin("seDe");
    ate_ = spin("seAte");
    row->addWidget(new QLabel(QStringLiteral("Página Inicial do relatório:"), intervalo_));
    row->addWidget(primeira_);
    row->addWidget(new QLabel(QStringLiteral("Imprimir de "), intervalo_));
    row->addWidget(de_);
    row->addWidget(new QLabel(QStringLiteral("à"), intervalo_));
    row->addWidget(ate_);
    auto* ok = new QPushButton(QStringLiteral("OK"), intervalo_);
    ok->setObjectName(QStringLiteral("btnIntervaloOK"));
    row->addWidget(ok);
    row->addStretch();
    layout_->insertWidget(1, intervalo_);
    intervalo_->hide();
    connect(ok, &QPushButton::clicked, this, &TfgaShowP::confirmarIntervalo);
    // QSpinBox pulls its value into a new range: when the first page becomes 5, a 0 in de_ and
    // ate_ becomes 5. The upper limit uses the page count that aposCarregar stored, so it is read
    // at the time of the change.
    connect(primeira_, &QSpinBox::valueChanged, this, [this](int first) {
        de_->setRange(first, first + paginaMaxima_);
        ate_->setRange(first, first + paginaMaxima_);
    });
}

void TfgaShowP::aposCarregar()
{
    // Kept for the range handler of primeira_, which runs later, when the user edits the first
    // page.
    paginaMaxima_ = paginas();
    email_->setEnabled(!arquivoCarregado_.isEmpty());
}

void TfgaShowP::intervaloPaginas()
{
    intervalo_->show();
    primeira_->setFocus();
}

bool TfgaShowP::confirmarIntervalo()
{
    // Equal values pass, so 3 to 3 is a range of one page, and 0 to 0 leaves the range unset. On a
    // wrong order the panel stays open with the focus on the first box.
    if (de_->value() > ate_->value()) {
        MessageService::warning(QStringLiteral("KvMarlo"),
                                QStringLiteral("Página inicial maior que página final."));
        de_->setFocus();
        return false;
    }
    intervalo_->hide();
    return true;
}

// Sends the file's bytes to the chosen queue as they are. Failures to read the file or find a
// printer are thrown as PrintError and no message is shown here; imprimir catches them and tells
// the user.
void TfgaShowP::EnviarParaFila(const QString& arquivo, const QString& titulo)
{
    QFile in(arquivo);
    if (!in.open(QIODevice::ReadOnly))
        throw PrintError(in.errorString().toStdString());
    const QString queue = PrinterQueues::chosen();
    if (queue.isEmpty())
        throw PrintError("Nenhuma impressora instalada");
    PrinterQueues::sendRaw(queue, in.readAll(), titulo);
}

void TfgaShowP::JustificarTexto()
{
    // textCursor returns a copy, so the cursor has to be set on the widget again below. Without a
    // selection the whole document is justified.
    QTextCursor cursor = richText_ ? riEdShow_->textCursor() : view_->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::Document);
    QTextBlockFormat justificado;
    justificado.setAlignment(Qt::AlignJustify);
    // Merging changes the alignment alone; setBlockFormat would replace the other paragraph
    // settings, such as margins, as well.
    cursor.mergeBlockFormat(justificado);
    cursor.clearSelection();
    if (richText_) {
        riEdShow_->setTextCursor(cursor);
        riEdShow_->setLineWrapMode(QTextEdit::WidgetWidth);
    } else {
        view_->setTextCursor(cursor);
        view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
}

bool TfgaShowP::carregarRtf(const QString& arquivo)
{
    QFile in(arquivo);
    if (!in.open(QIODevice::ReadOnly)) {
        MessageService::error(PegarNomeModulo(), in.errorString());
        return false;
    }
    // The text is read into a local document first, so a file that fails to parse leaves the
    // current view as it was.
    QTextDocument lido;
    try {
        lerRtf(in.readAll(), lido);
    } catch (const std::exception& e) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8(e.what()));
        return false;
    }
    carregado_ = true;  // nothing else to load: the print file's view stays empty
    // lido dies at the end of this function, so the editor gets a clone. setDocument does not take
    // ownership; the clone is freed because the editor is its parent.
    riEdShow_->setDocument(lido.clone(riEdShow_));
    riEdShow_->moveCursor(QTextCursor::Start);
    richText_ = true;
    view_->hide();
    riEdShow_->show();
    return true;
}

void TfgaShowP::imprimir()
{
    // de_ alone decides whether a range applies; while it is 0, the values of primeira_ and ate_
    // have no effect.
    const bool comFaixa = de_->value() > 0;
    const QStringList faixa =
        comFaixa ? file_.linhasDoIntervalo(primeira_->value(), de_->value(), ate_->value()) : QStringList();
    // Loaded anew for each print, so no settings are kept in the form between two prints.
    TConfigurarImpressora config;
    config.Carregar();
    // The file may have disappeared from disk since it was loaded, so a stored name is not enough.
    const bool existe = !arquivoCarregado_.isEmpty() && QFile::exists(arquivoCarregado_);
    // This case has to come before the test of existe: carregarRtf does not set arquivoCarregado_,
    // and formatted text would otherwise be looked for in view_.
    if (richText_) {
        QPrinter printer;
        printer.setPrinterName(PrinterQueues::chosen());
        printer.setDocName(windowTitle());
        // An optional hook. It runs after the printer and document names are set, so it can still
        // change them.
        if (prepararImpressora)
            prepararImpressora(printer);
        imprimirTexto(*riEdShow_->document(), printer);
        return;
    }
    // With no file on disk the text in view_ itself is printed, and an empty view prints nothing.
    if (!existe) {
        if (!view_->toPlainText().isEmpty()) {
            QPrinter printer;
            printer.setPrinterName(PrinterQueues::chosen());
            printer.setDocName(QStringLiteral("Texto personalizado"));
            if (prepararImpressora)
                prepararImpressora(printer);
            imprimirTexto(*view_->document(), printer);
        }
        return;
    }
    try {
        // Type "1" sends bytes straight to a queue or port; any other value has the lines drawn as
        // graphics by TImprime.
        if (config.Tipo == QLatin1String("1")) {
            QFile in(arquivoCarregado_);
            if (!in.open(QIODevice::ReadOnly))
                throw PrintError(in.errorString().toStdString());
            const QByteArray whole = in.readAll();
            if (config.FilaImpressao) {
                EnviarParaFila(arquivoCarregado_, windowTitle());
            } else {
                QByteArray bytes = whole;
                if (comFaixa) {
                    // With a range, the bytes are built again from the selected lines in
                    // Windows-1252 with "\r\n". Without one, the file's own bytes go to the port
                    // unchanged.
                    bytes.clear();
                    for (const QString& line : faixa)
                        bytes += win1252::encode(line) + "\r\n";
                }
                TextPrintStream out;
                out.open(PegarPortaImpressora(), TextPrintStream::Mode::Truncate, windowTitle());
                out.write(bytes);
                out.close();
            }
        } else {
            const QStringList& lines = comFaixa ? faixa : file_.lines();
            TImprime engine;
            engine.TipoImpressao = TTipoImpressao::tiGrafico;
            engine.SaidaImpressao = TSaidaImpressao::siImpressora;
            engine.FormaImpressao = TFormaImpressao::fiNormal;
            engine.Descricao = QStringLiteral("Relatorio Texto");
            engine.Linhas = TImprime::SemLimiteDeLinhas;
            engine.Colunas = 132;
            engine.Emissao = QDateTime::currentDateTime();
            engine.ImprimeCabecalho = false;
            engine.CustomNewPage = true;
            engine.Laser = true;
            TFaaProgress progress;
            progress.Operacao = QStringLiteral("Imprimindo Relatório Texto na Impressora Desk/LaserJet");
            progress.Porcentagem = QStringLiteral("Progresso do Relatório");
            // Counted in lines, the same unit the callback below reports: for 600 lines, a done of
            // 150 is a quarter of the bar.
            progress.Maximo = int(lines.size());
            progress.show();
            TextPrintFile::imprimirGrafico(engine, lines, config.LinhasCabecalho, [&](int done) {
                progress.Atual = done;
                // Printing runs in the interface thread, so without this call the progress window
                // would not be repainted until the end.
                QApplication::processEvents();
            });
        }
    } catch (const std::exception& e) {
        // Errors thrown on the raw path, EnviarParaFila's included, and on the graphic path all
        // end in this one message.
        MessageService::error(PegarNomeModulo(), QStringLiteral("Problemas no Dispositivo de Impressão\n") +
                                                     QString::fromUtf8(e.what()));
    }
}

void TfgaShowP::salvar()
{
    // Offers the last saved name again. EscolherArquivo works on this copy, so ultimoSalvo_ is
    // untouched if the user gives up.
    QString name = ultimoSalvo_;
    if (!TfgaSaveF::EscolherArquivo(name, QStringLiteral("txt"),
                                    QStringLiteral("Arquivos Texto (*.txt);;Todos Arquivos (*)")))
        return;
    QFile out(name);
    QByteArray bytes;
    // Writes the lines of file_, the whole report whatever page range is set.
    for (const QString& line : file_.lines())
        bytes += win1252::encode(line) + "\r\n";
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        MessageService::error(PegarNomeModulo(),
                              QStringLiteral("Ocorreu um problema durante a gravação do relatório.\n") +
                                  out.errorString());
        return;
    }
    // Recorded only after a complete write, so a failed save keeps the previous name. email hands
    // this value on.
    ultimoSalvo_ = name;
    MessageService::information(PegarNomeModulo(), QStringLiteral("Arquivo gerado com sucesso."));
}

void TfgaShowP::salvarComoPdf()
{
    const QString chosen =
        QFileDialog::getSaveFileName(this, QStringLiteral("Salvar relatório em PDF"), QString(),
                                     QStringLiteral("Documento Acrobat (*.Pdf)"));
    if (chosen.isEmpty())
        return;
    try {
        salvarPdf(chosen);
    } catch (const std::exception& e) {
        // salvarPdf reports failure by exception, which must not escape from a slot into Qt's
        // event loop.
        MessageService::error(PegarNomeModulo(), QString::fromUtf8(e.what()));
    }
}

void TfgaShowP::email()
{
    FormularioEmail::Relatorio r;
    // Functions are passed and not values: ultimoSalvo reads the member at the moment it is
    // called, so after a successful salvar it gives the new name and not the one known when the
    // e-mail was started.
    r.salvar = [this] { salvar(); };
    r.ultimoSalvo = [this] { return ultimoSalvo_; };
    FormularioEmail::enviarRelatorio(r);
}

void TfgaShowP::abrirArquivo(const QString& arquivo)
{
    // The file shown before is the preview's own and goes with it.
    if (!arquivoCarregado_.isEmpty() && !arquivoDoUsuario_)
        QFile::remove(arquivoCarregado_);
    // Cleared before loading, so the name of the former file cannot remain if the new one fails to
    // load.
    arquivoCarregado_.clear();
    arquivoPedido_ = arquivo;
    // Set only after the removal test above, which needs the flag of the former file. From here on
    // the file belongs to the user, and the next call will not delete it.
    arquivoDoUsuario_ = true;
    carregar();
}

void TfgaShowP::configuracoes()
{
    TFgaPrint::Executar();
}

void TfgaShowP::propriedadesImpressora()
{
    QPrinter printer;
    // Makes the dialog open on the printer that is currently chosen.
    printer.setPrinterName(PrinterQueues::chosen());
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // Only the printer's name outlives the dialog, and only when it is accepted; the local
    // QPrinter and its other settings end with this function.
    if (ModalRunner::exec(dialog) == QDialog::Accepted)
        PrinterQueues::choose(printer.printerName());
}

// Shows the preview modally. The form lives on the stack, so it is destroyed before the caller
// goes on.
void VisualizarImpressao(const QString& arquivo, int totalLinhas)
{
    TfgaShowP form(arquivo, totalLinhas);
    ModalRunner::exec(form);
    form.close();
}

}  // namespace kv::ui
