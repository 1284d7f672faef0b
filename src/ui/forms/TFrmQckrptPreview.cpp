/*
 * Shows a drawn report page by page and sends it to the printer, to a file or to the mail form. A
 * ReportStream supplies the pages; the dialog copies them into documento_, which the page view
 * draws, while pages_ tracks the current page and the total. After the first page, zero-length
 * timers lay out the rest one step per turn of the event loop. Saving and printing first force the
 * layout to its end through completar. One preview at a time can be the shared, non-modal one; the
 * previews installed for TImprime are separate modal dialogs.
 */
#include "ui/forms/TFrmQckrptPreview.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/IniRoutines.h"
#include "common/SpreadsheetExport.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "ui/FormularioEmail.h"
#include "ui/TImprime.h"
#include "ui/forms/PrinterStart.h"
#include "ui/forms/TextPreviewForm.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::ui {

class ReportPageView : public QWidget {
public:
    // The document is held by reference, not copied: when the dialog adds to or replaces its
    // documento_, the next paint draws the new content, and an update is enough to show it.
    ReportPageView(const ReportDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {}
    void show(int page, int zoom)
    {
        page_ = page;
        // Document units become pixels at 96 per inch, times the zoom. With 72 units per inch and
        // a zoom of 100 the scale is 96 / 72 = 1.333, so a page 595 units wide becomes 793 pixels,
        // the fraction being cut off.
        const double scale = zoom / 100.0 * 96.0 / doc_.unitsPerInch;
        setFixedSize(int(doc_.pageSize.width() * scale), int(doc_.pageSize.height() * scale));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // An index outside the document, as after a failed layout has dropped the pages, paints
        // plain white instead of asking for a page that is not there.
        if (page_ >= 0 && page_ < doc_.pageCount())
            doc_.render(page_, painter, QRectF(rect()));
        else
            painter.fillRect(rect(), Qt::white);
    }

private:
    const ReportDocument& doc_;
    int page_ = 0;
};

namespace {
QPointer<TFrmQckrptPreview>& shared()
{
    // The QPointer turns null by itself when the form is destroyed, so it cannot point at a
    // deleted preview.
    static QPointer<TFrmQckrptPreview> form;
    return form;
}

void printDocument(const ReportDocument& doc)
{
    QPrinter printer(QPrinter::HighResolution);
    // The printer name and orientation must be set before the painter starts, because a running
    // print job does not take them.
    TFrmQckrptPreview::prepararImpressora(printer, doc);
    QPainter painter;
    if (const QString motivo = tentarComecarImpressao(painter, printer); !motivo.isEmpty())
        throw std::runtime_error(motivo.toStdString());
    // The printer starts on a fresh page, so newPage comes only between pages: three pages need
    // two calls.
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0)
            printer.newPage();
        // The painter's origin is already the corner of the printable area. Moving the rectangle
        // by its own top left avoids counting the margin twice: one at (100, 100) sized 4700 x
        // 6800 becomes (0, 0) with the same size.
        doc.render(i, painter,
                   QRectF(printer.pageLayout().paintRectPixels(printer.resolution()))
                       .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()));
    }
    painter.end();
}
}  // namespace

void TFrmQckrptPreview::prepararImpressora(QPrinter& printer, const ReportDocument& documento)
{
    // With no queue chosen, QPrinter stays on the printer it picked itself, the system default.
    const QString queue = PrinterQueues::chosen();
    if (!queue.isEmpty())
        printer.setPrinterName(queue);
    printer.setDocName(documento.title);
    printer.setPageOrientation(documento.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TFrmQckrptPreview::LerConfiguracaoEmail(const QString& programa)
{
    ConfiguracaoGlobal& global = configuracaoGlobal();
    const QString m = programa.toUpper().left(7);
    if (m == QLatin1String("KVFOLHA")) {
        // The payroll module keeps its mail servers in its own INI file; the
        // port stays as it was.
        const QString ini = QDir(iniFolder()).filePath(QStringLiteral("KvFolha.Ini"));
        global.smtp = LerIni(QStringLiteral("Opcoes"), QStringLiteral("SMTP"), QString(), ini);
        global.pop = LerIni(QStringLiteral("Opcoes"), QStringLiteral("POP"), QString(), ini);
        global.autenticaEmail =
            LerIni(QStringLiteral("Opcoes"), QStringLiteral("Autenticacao"), QString(), ini);
    } else if (m == QLatin1String("KVMARLO")) {
        // Here the port is replaced along with the servers, turned from a number into text.
        const ConfiguracaoEmpresa& empresa = configuracaoEmpresa();
        global.smtp = empresa.EM_SMTP;
        global.pop = empresa.EM_POP;
        global.porta = QString::number(empresa.porta);
        global.autenticaEmail = empresa.EM_AUTENTICACAO;
    }
}

// A finished document is wrapped in a stream, so both kinds of report go through the same
// constructor and page handling.
TFrmQckrptPreview::TFrmQckrptPreview(const ReportDocument& documento, QWidget* parent)
    : TFrmQckrptPreview(std::make_shared<ReportStream>(documento), parent)
{
}

// paginas must not be null, as the initialisers read through it. They also rely on paginas_ being
// declared before documento_: members are initialised in declaration order, and documento_ is
// taken from the stream paginas_ already holds.
TFrmQckrptPreview::TFrmQckrptPreview(std::shared_ptr<ReportStream> paginas, QWidget* parent)
    : QDialog(parent), paginas_(std::move(paginas)), documento_(paginas_->document())
{
    // The pages come from the stream as they are finished.
    documento_.clearPages();
    LerConfiguracaoEmail(moduleCode());
    setObjectName(QStringLiteral("FrmQckrptPreview"));
    // A preview may live on the stack, as in InstalarSaidasImpressao, where deletion on close
    // would destroy it twice. MostrarRelatorio turns the attribute on for the one it allocates.
    setAttribute(Qt::WA_DeleteOnClose, false);
    const QString title = documento_.title.isEmpty()
                              ? QStringLiteral("Preview de Relatórios - Korvane Informática Ltda")
                              : documento_.title;
    setWindowTitle(title);
    resize(1000, 760);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);
    auto button = [&](const char* name, const QString& hint, const QString& text) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setText(text);
        bar->addWidget(b);
        return b;
    };
    connect(button("tbPrimeira", QStringLiteral("Primeira página"), QStringLiteral("|<")),
            &QToolButton::clicked, this, &TFrmQckrptPreview::primeiraPagina);
    connect(button("tbAnterior", QStringLiteral("Página anterior"), QStringLiteral("<")),
            &QToolButton::clicked, this, &TFrmQckrptPreview::paginaAnterior);
    connect(button("tbProxima", QStringLiteral("Próxima página"), QStringLiteral(">")), &QToolButton::clicked,
            this, &TFrmQckrptPreview::proximaPagina);
    connect(button("tbUltima", QStringLiteral("Última página"), QStringLiteral(">|")), &QToolButton::clicked,
            this, &TFrmQckrptPreview::ultimaPagina);
    connect(button("tbImprimir", QStringLiteral("Imprimir"), QStringLiteral("Imprimir")),
            &QToolButton::clicked, this, &TFrmQckrptPreview::imprimir);
    connect(button("tbSalvar", QStringLiteral("Salvar"), QStringLiteral("Salvar")), &QToolButton::clicked,
            this, [this] {
                mensagem_->setText(QStringLiteral("Preparando para salvar relatório."));
                QString selected = QStringLiteral("Documento Acrobat (*.Pdf)");
                const QString filters =
                    QStringLiteral("Documento HTML (*.Html);;Documento Acrobat (*.Pdf);;Documento Excell "
                                   "(*.Xls);;Documento Word (*.Doc)");
                const QString file =
                    QFileDialog::getSaveFileName(this, QString(), QString(), filters, &selected);
                if (file.isEmpty())
                    return;
                // The filter's place in the list, counted from 1, is the number salvar expects:
                // PDF is second, so 1 + 1 = 2. A filter not in the list gives -1 + 1 = 0, which
                // salvar writes as PDF.
                const int filtro = int(filters.split(QStringLiteral(";;")).indexOf(selected)) + 1;
                try {
                    salvar(file, filtro);
                } catch (const std::exception& e) {
                    MessageService::error(PegarNomeModulo(), QString::fromUtf8(e.what()));
                }
            });
    connect(button("tbEmail", QStringLiteral("E-mail"), QStringLiteral("E-mail")), &QToolButton::clicked,
            this, &TFrmQckrptPreview::email);
    connect(button("tbFechar", QStringLiteral("Fechar"), QStringLiteral("Fechar")), &QToolButton::clicked,
            this, &QDialog::close);
    bar->addStretch();

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new ReportPageView(documento_, scroll_);
    view_->setObjectName(QStringLiteral("QRPreview"));
    scroll_->setWidget(view_);
    body->addWidget(scroll_, 1);
    auto* zoomPanel = new QVBoxLayout;
    zoomPanel->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    trackBar_ = new QSlider(Qt::Vertical, this);
    trackBar_->setObjectName(QStringLiteral("TrackBar1"));
    // The slider reaches 0 but the spin box starts at 1; setZoom lifts a 0 to 1 and writes it back
    // to both.
    trackBar_->setRange(0, 500);
    spin_ = new QSpinBox(this);
    spin_->setObjectName(QStringLiteral("SpinEdit1"));
    spin_->setRange(1, 500);
    zoomPanel->addWidget(trackBar_, 1);
    zoomPanel->addWidget(spin_);
    body->addLayout(zoomPanel);
    connect(trackBar_, &QSlider::valueChanged, this, [this](int v) { setZoom(v); });
    connect(spin_, &QSpinBox::valueChanged, this, [this](int v) { setZoom(v); });

    auto* status = new QStatusBar(this);
    auto panel = [&](const char* name) {
        auto* l = new QLabel(status);
        l->setObjectName(QString::fromLatin1(name));
        status->addWidget(l, 1);
        return l;
    };
    progresso_ = panel("lbProgresso");
    atual_ = panel("lbPaginaAtual");
    total_ = panel("lbTotalPaginas");
    mensagem_ = panel("lbMensagem");
    layout->addWidget(status);

    pages_.reset(0);
    bool falhou = false;
    try {
        // A stream coming from MostrarRelatorio has its first page already; a preview built
        // directly gets it here.
        paginas_->layOutUpTo(1);
    } catch (const std::exception& e) {
        falhou = true;
        const QString texto = QString::fromUtf8(e.what());
        // The dialog is not on screen yet, so closing it now would have no effect; the failure is
        // handled once the event loop runs. Only the text is captured, because the exception
        // object is gone when this block ends.
        QTimer::singleShot(0, this, [this, texto] { falhar(std::runtime_error(texto.toStdString())); });
    }
    receberPaginas();
    setZoom(85);
    atual_->setText(QStringLiteral("Página Atual: ") + QString::number(pages_.current()));
    if (!falhou && !paginas_->finished())
        QTimer::singleShot(0, this, &TFrmQckrptPreview::continuarLayout);
}

void TFrmQckrptPreview::receberPaginas()
{
    // Until the layout ends, only new pages are added: with 2 held and 5 ready, indexes 2, 3 and 4
    // are copied. At the end the whole document is replaced, since pages taken earlier may lack
    // their page counts, and the view is repainted.
    if (paginas_->finished()) {
        // The finished pages, their page counts written in.
        documento_ = paginas_->document();
        progresso_->setText(QStringLiteral("100 %"));
    } else {
        for (int i = documento_.pageCount(); i < paginas_->pagesReady(); ++i)
            documento_.appendPage(paginas_->page(i));
        progresso_->clear();
    }
    pages_.setCount(documento_.pageCount());
    mostrarTotal();
    if (paginas_->finished())
        view_->update();
}

void TFrmQckrptPreview::mostrarTotal()
{
    total_->setText(QStringLiteral("Total Página(s): ") + QString::number(pages_.count()));
}

void TFrmQckrptPreview::continuarLayout()
{
    // completar may have finished the layout while this call was waiting in the event loop.
    if (paginas_->finished())
        return;
    try {
        // Asks for one page more than is held, so with 3 pages taken it lays out up to the fourth.
        // The next step waits for a new timer, which lets clicks and repaints in between; a
        // failure starts no further one.
        paginas_->layOutUpTo(documento_.pageCount() + 1);
    } catch (const std::exception& e) {
        falhar(e);
        return;
    }
    receberPaginas();
    if (!paginas_->finished())
        QTimer::singleShot(0, this, &TFrmQckrptPreview::continuarLayout);
}

bool TFrmQckrptPreview::completar()
{
    try {
        // Blocks until the last page is done. After true, documento_ is complete; after false,
        // falhar has already told the user and closed the preview, so the caller must simply
        // return.
        paginas_->finish();
    } catch (const std::exception& e) {
        falhar(e);
        return false;
    }
    receberPaginas();
    return true;
}

void TFrmQckrptPreview::falhar(const std::exception& erro)
{
    // What was laid out of a report that failed is not the report.
    documento_.clearPages();
    // The pages are dropped and a repaint is requested before the message appears, so the view
    // behind it does not go on showing a partial report.
    pages_.reset(0);
    mostrarTotal();
    view_->update();
    MostrarErroLayout(erro);
    close();
}

TFrmQckrptPreview::~TFrmQckrptPreview()
{
    // A closed preview is deleted a little later, when a new one may already be registered.
    // Comparing with this keeps the old one from clearing the new one's entry.
    if (shared() == this)
        shared() = nullptr;
}

TFrmQckrptPreview* TFrmQckrptPreview::instancia()
{
    return shared();
}

void TFrmQckrptPreview::MostrarErroLayout(const std::exception& erro)
{
    MessageService::error(PegarNomeModulo(),
                          QStringLiteral("Ocorreu o seguinte erro.\n") + QString::fromUtf8(erro.what()));
}

bool TFrmQckrptPreview::MostrarRelatorio(const ReportDocument& documento)
{
    return MostrarRelatorio(std::make_shared<ReportStream>(documento));
}

bool TFrmQckrptPreview::MostrarRelatorio(std::shared_ptr<ReportStream> paginas)
{
    // A report asked for while the shared preview is open is ignored. The result is false on every
    // path, so instancia is what tells whether a preview is open.
    if (shared())
        return false;
    try {
        // Laying out the first page before the window exists means that a report failing at once
        // shows only its error.
        paginas->layOutUpTo(1);
    } catch (const std::exception& e) {
        MostrarErroLayout(e);
        return false;
    }
    // The preview has no parent and owns itself: it is deleted when it closes, so the pointer from
    // instancia must not be kept across a return to the event loop.
    shared() = new TFrmQckrptPreview(std::move(paginas));
    shared()->setAttribute(Qt::WA_DeleteOnClose, true);
    shared()->showMaximized();
    return false;
}

int TFrmQckrptPreview::zoom() const
{
    return spin_->value();
}

void TFrmQckrptPreview::setZoom(int percent)
{
    percent = qBound(1, percent, 500);
    // Without the blockers, setting either control would send valueChanged and call setZoom again.
    const QSignalBlocker a(trackBar_), b(spin_);
    trackBar_->setValue(percent);
    spin_->setValue(percent);
    view_->show(pages_.current() - 1, percent);
}

void TFrmQckrptPreview::mostrarPagina()
{
    // pages_ counts from 1 and the view from 0.
    view_->show(pages_.current() - 1, zoom());
    atual_->setText(QStringLiteral("Página Atual:") + QString::number(pages_.current()));
}

void TFrmQckrptPreview::primeiraPagina()
{
    pages_.first();
    mostrarPagina();
}
void TFrmQckrptPreview::paginaAnterior()
{
    pages_.previous();
    mostrarPagina();
}
void TFrmQckrptPreview::proximaPagina()
{
    pages_.next();
    mostrarPagina();
}
void TFrmQckrptPreview::ultimaPagina()
{
    pages_.last();
    mostrarPagina();
}

QList<QStringList> TFrmQckrptPreview::linhasDaPlanilha(const ReportDocument& documento)
{
    QList<QStringList> linhas;
    for (int p = 0; p < documento.pageCount(); ++p) {
        // Sorted maps give the order whatever the order of drawing: texts at top 50, left 200 and
        // left 10, and one at top 70 make two rows, the first with the left 10 text ahead. Tops
        // must be equal to share a row, so 50 and 50.5 make two. A new map for each page keeps
        // equal heights on different pages apart.
        QMap<double, QMap<double, QString>> porLinha;  // baseline, then x
        for (const ReportDocument::Element& e : documento.page(p).elements)
            if (e.kind == ReportDocument::Element::Kind::Text && !e.text.trimmed().isEmpty())
                porLinha[e.rect.top()].insert(e.rect.left(), e.text);
        for (const auto& linha : std::as_const(porLinha))
            linhas << QStringList(linha.values());
    }
    return linhas;
}

void TFrmQckrptPreview::salvar(const QString& arquivo, int filtro)
{
    mensagem_->setText(QStringLiteral("Preparando para salvar relatório."));
    // The file must hold the whole report, so nothing is written unless the layout reached its
    // end. Errors from writing are thrown to the caller.
    if (!completar())
        return;
    switch (filtro) {
    case 1:
        documento_.saveHtml(arquivo);
        break;
    case 3: {
        // A spreadsheet workbook: one row per printed line of the pages, one
        // cell per text on it, left to right.
        const QString planilha = ArquivoPlanilha(arquivo);
        GravarPlanilhaLinhas(planilha, linhasDaPlanilha(documento_));
        // The name from ArquivoPlanilha may differ from the one the user gave; the mail form asks
        // for ultimoSalvo_, so it must be the file really written.
        ultimoSalvo_ = planilha;
        mensagem_->setText(QStringLiteral("Relatório salvo em: ") + planilha);
        return;
    }
    case 4:
        documento_.saveRtf(arquivo);
        break;
    default:
        documento_.savePdf(arquivo);
        break;
    }
    // Reached only when the writing did not throw, so a failed save leaves the previous file name
    // in place.
    ultimoSalvo_ = arquivo;
    mensagem_->setText(QStringLiteral("Relatório salvo em: ") + arquivo);
}

void TFrmQckrptPreview::imprimir()
{
    if (!completar())
        return;
    try {
        printDocument(documento_);
    } catch (const std::exception& e) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8(e.what()));
    }
}

void TFrmQckrptPreview::email()
{
    FormularioEmail::Relatorio r;
    // The mail form drives the steps through these functions. They use this preview, so it must
    // stay alive while they can be called. A cancelled file box saves nothing and leaves
    // ultimoSalvo_ unchanged, and filter 2 makes the file a PDF.
    r.salvar = [this] {
        const QString file = QFileDialog::getSaveFileName(this, QString(), QString(),
                                                          QStringLiteral("Documento Acrobat (*.Pdf)"));
        if (!file.isEmpty())
            salvar(file, 2);
    };
    r.ultimoSalvo = [this] { return ultimoSalvo_; };
    r.preparando = [this] { mensagem_->setText(QStringLiteral("Preparando envio de email.")); };
    r.enviando = [this](const QString& anexo) {
        mensagem_->setText(QStringLiteral("Arquivo :") + anexo + QStringLiteral(" Sendo enviado."));
    };
    FormularioEmail::enviarRelatorio(r);
}

void TFrmQckrptPreview::closeEvent(QCloseEvent* event)
{
    // The entry is freed at closing rather than at deletion, which comes later, so another report
    // can be shown at once.
    if (shared() == this)
        shared() = nullptr;
    QDialog::closeEvent(event);
}

void InstalarSaidasImpressao()
{
    TImprime::setTextPreview(&MostrarImpressao);
    TImprime::setGraphicPreview([](const ReportDocument& doc) {
        // This preview is modal and local, independent of the shared one: it opens even when that
        // is on screen, and the call returns only after the user closes it.
        TFrmQckrptPreview preview(doc);
        preview.exec();
    });
    TImprime::setGraphicPrinter(&printDocument);
}

}  // namespace kv::ui
