/*
 * Opens a stored XML report definition, shows its pages on screen and prints them. The engine in
 * relConf_ draws into imagem_, whose address it receives at construction, and mostrarPagina then
 * copies that image to the label, so drawing must come before showing. AbrirRelatorio has to
 * succeed before the navigation and print buttons have a report to work on. TipImp of the loaded
 * definition picks the output route: 0 goes to the destination held by confPrn_, other values go
 * to impressora_.
 */
#include "reportgen/forms/TFVisuRelXML.h"

#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/TextPrintStream.h"
#include "platform/gui/ModalRunner.h"
#include "reportgen/XmlDocument.h"
#include "reportgen/XmlReportImport.h"
#include "reportgen/forms/TFConfPrn.h"
#include "ui/forms/PrinterStart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::reportgen {

namespace {

const QString kAtencao = QString::fromUtf8("Atenção");

QToolButton* botao(QWidget* pai, const char* nome, const char* texto, const char* dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(texto));
    b->setToolTip(QString::fromUtf8(dica));
    b->setAutoRaise(true);
    return b;
}

}  // namespace

// relConf_ keeps working on imagem_ through the pointer given here. imagem_ is declared first in
// the class, so it is built before the engine and destroyed after it; keep that order.
TFVisuRelXML::TFVisuRelXML(QWidget* parent)
    : QDialog(parent), relConf_(std::make_unique<TRelConf>(&imagem_)),
      impressora_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("FVisuRelXML"));
    setWindowTitle(QString::fromUtf8("Visualizador de Relatórios"));
    confPrn_ = new TFConfPrn(this);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QHBoxLayout;
    BtPrimeira = botao(this, "BtPrimeira", "|<", "Vai para a primeira página");
    BtAnterior = botao(this, "BtAnterior", "<", "Volta para a página anteriror");
    BtProxima = botao(this, "BtProxima", ">", "Avança para a próxima página");
    BtUltima = botao(this, "BtUltima", ">|", "Vai para a ultima página");
    BtConfigura = botao(this, "BtConfigura", "Configurar", "Configura a impressora");
    BtImprime = botao(this, "BtImprime", "Imprimir", "Imprime o documento");
    BtSair = botao(this, "BtSair", "Sair", "Sair");
    for (QToolButton* b : {BtPrimeira, BtAnterior, BtProxima, BtUltima, BtConfigura, BtImprime, BtSair})
        barra->addWidget(b);
    barra->addStretch();
    raiz->addLayout(barra);
    rolagem_ = new QScrollArea(this);
    rolagem_->setObjectName(QStringLiteral("ScrollBox"));
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    folha_ = new QLabel;
    folha_->setObjectName(QStringLiteral("ImgPagina"));
    folha_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rolagem_->setWidget(folha_);
    raiz->addWidget(rolagem_, 1);
    auto* status = new QStatusBar(this);
    LbPaginas = new QLabel(status);
    LbPaginas->setObjectName(QStringLiteral("LbPaginas"));
    LbPaginas->setFixedWidth(200);
    LbRegistros = new QLabel(status);
    LbRegistros->setObjectName(QStringLiteral("LbRegistros"));
    LbRegistros->setFixedWidth(200);
    status->addWidget(LbPaginas);
    status->addWidget(LbRegistros);
    raiz->addWidget(status);
    // AbrirRelatorio does not touch the buttons, so this is the state a freshly opened report
    // starts with.
    BtPrimeira->setEnabled(false);
    BtAnterior->setEnabled(false);
    resize(900, 700);

    connect(BtPrimeira, &QToolButton::clicked, this, &TFVisuRelXML::PrimeiraClick);
    connect(BtAnterior, &QToolButton::clicked, this, &TFVisuRelXML::AnteriorClick);
    connect(BtProxima, &QToolButton::clicked, this, &TFVisuRelXML::ProximaClick);
    connect(BtUltima, &QToolButton::clicked, this, &TFVisuRelXML::UltimaClick);
    connect(BtConfigura, &QToolButton::clicked, this, &TFVisuRelXML::ConfiguraClick);
    connect(BtImprime, &QToolButton::clicked, this, &TFVisuRelXML::ImprimeClick);
    connect(BtSair, &QToolButton::clicked, this, &QDialog::accept);
}

// Defined here, where QPrinter is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TFVisuRelXML::~TFVisuRelXML() = default;

// The configuration is loaded first because the title comes from it and a refusal must stop before
// any table is opened. A false result leaves the title, the page and the counters as they were.
bool TFVisuRelXML::AbrirRelatorio(int codigo, const QString& filtro, const QVariantMap& valores)
{
    const std::optional<QByteArray> definicao = DefinicaoXmlGuardada(codigo);
    if (!definicao)
        return false;
    const ElementoXml documento = lerDocumentoXml(*definicao);
    if (!relConf_->CarregarConfiguracao(documento))
        return false;
    setWindowTitle(relConf_->NomRel);
    relConf_->AbrirTabelas(documento, filtro, valores);
    relConf_->DesenharPagina();
    mostrarPagina();
    LbRegistros->setText(QStringLiteral("Total de Registros : ") +
                         QString::number(relConf_->TotalRegistros()));
    return true;
}

void TFVisuRelXML::mostrarPagina()
{
    folha_->setPixmap(QPixmap::fromImage(imagem_));
    // The scroll area does not resize its widget, so the label is sized by hand to the larger of
    // panel and image in each direction: a panel of 800x600 and an image of 700x1000 give
    // 800x1000.
    folha_->resize(relConf_->tamanhoPainel().expandedTo(imagem_.size()));
    LbPaginas->setText(QStringLiteral("Pagina ") + QString::number(relConf_->PaginaAtual()) +
                       QStringLiteral(" de ") + QString::number(relConf_->TotalPaginas()));
}

// Works from the page actually reached, not from the button pressed. Stepping back from 3 to 2
// keeps the backward buttons on; the next step, to 1, turns them off.
void TFVisuRelXML::botoesDepoisDeVoltar()
{
    const bool antes = relConf_->PaginaAtual() >= 2;
    BtPrimeira->setEnabled(antes);
    BtAnterior->setEnabled(antes);
    BtProxima->setEnabled(true);
    BtUltima->setEnabled(true);
    mostrarPagina();
}

// Mirror of botoesDepoisDeVoltar: on page 4 of 5 the forward buttons stay on, and on page 5 of 5
// they go off.
void TFVisuRelXML::botoesDepoisDeAvancar()
{
    const bool depois = relConf_->PaginaAtual() < relConf_->TotalPaginas();
    BtProxima->setEnabled(depois);
    BtUltima->setEnabled(depois);
    BtPrimeira->setEnabled(true);
    BtAnterior->setEnabled(true);
    mostrarPagina();
}

void TFVisuRelXML::PrimeiraClick()
{
    relConf_->PrimeiraPagina();
    botoesDepoisDeVoltar();
}

void TFVisuRelXML::AnteriorClick()
{
    relConf_->PaginaAnterior();
    botoesDepoisDeVoltar();
}

void TFVisuRelXML::ProximaClick()
{
    relConf_->ProximaPagina();
    botoesDepoisDeAvancar();
}

void TFVisuRelXML::UltimaClick()
{
    relConf_->UltimaPagina();
    botoesDepoisDeAvancar();
}

void TFVisuRelXML::ConfiguraClick()
{
    // The dialog edits the same QPrinter that ImprimeClick prints on, which is how the choices
    // made here last until printing.
    if (relConf_->TipImp != 0) {
        QPrintDialog dialogo(impressora_.get(), this);
        // Offers the "selection" range, which ImprimeClick takes to mean the page on screen.
        dialogo.setOption(QAbstractPrintDialog::PrintSelection, true);
        ModalRunner::exec(dialogo);
        return;
    }
    ModalRunner::exec(*confPrn_);
}

// Each way of not printing returns before the closing message: a missing destination, a printer
// that does not start, or a PrintError. After success the page is shown again, since printing
// moves the engine through the report. Printing everything from page 3 ends on page 1, so the
// backward buttons have to be turned off as well.
void TFVisuRelXML::ImprimeClick()
{
    try {
        if (relConf_->TipImp != 0) {
            impressora_->setDocName(relConf_->NomRel);
            // A printer that is not there or cannot begin is said, and
            // nothing counts as printed.
            const auto comecar = [this](QPainter& p, QPagedPaintDevice&) {
                return ui::comecarImpressao(p, *impressora_);
            };
            // Any range other than the selection prints the whole report.
            const bool impresso = impressora_->printRange() == QPrinter::Selection
                                      ? relConf_->ImprimirPaginaAtual(*impressora_, comecar)
                                      : relConf_->ImprimirTodas(*impressora_, comecar);
            if (!impresso)
                return;
        } else {
            const QString destino = confPrn_->destino();
            // An empty destination means nothing was chosen in confPrn_ yet.
            if (destino.isEmpty()) {
                MessageService::error(
                    kAtencao,
                    QString::fromUtf8("Não foi definido nenhum caminho de arquivo ou impressora !"));
                return;
            }
            if (confPrn_->paginaAtual())
                relConf_->ImprimirPaginaAtual(destino);
            else
                relConf_->ImprimirTodas(destino);
        }
    } catch (const PrintError& e) {
        MessageService::error(kAtencao, QString::fromUtf8(e.what()));
        return;
    }
    // Printing every page leaves the first one shown.
    if (relConf_->PaginaAtual() == 1)
        botoesDepoisDeVoltar();
    else
        mostrarPagina();
    MessageService::information(kAtencao, QString::fromUtf8("Impressão terminada !"));
}

}  // namespace kv::reportgen
