/*
 * Builds the label printing window and runs its two kinds of print, both ending in a preview. The
 * options panel holds the company, client, invoice and variable inputs shared by a text tab and a
 * graphic tab, each with its own model list and count of labels to skip. Imprimir checks the
 * company first, then hands over to the active tab's routine. The text one lays out a list of
 * lines, writes it to a file and then to the print stream; the graphic one turns a template and
 * its rows into a rendered document. Choosing a model also refreshes that tab's drawing or sample.
 */
#include "reportgen/forms/TImprimeEtiqueta.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/TextPrinter.h"
#include "db/DatabaseError.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"
#include "platform/TextPrintStream.h"
#include "platform/gui/ModalRunner.h"
#include "reportgen/FonteDeDados.h"
#include "reportgen/ModeloDeDesenho.h"
#include "reportgen/RelatorioDoModelo.h"
#include "reportgen/TDaMoEtiqueta.h"
#include "reportgen/forms/VisorDoModelo.h"
#include "ui/BandedReport.h"
#include "ui/CompanyChoice.h"
#include "ui/ReportDataSource.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TfgaShowP.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextStream>
#include <QVBoxLayout>

#include <typeinfo>

namespace kv::reportgen {

namespace {

const QString kTituloImprimeEtiqueta = QStringLiteral("Impressão de Etiquetas");
const QString kCaixaDaEtiqueta = QStringLiteral("KVMARLO");
const QString kPularEtiquetas = QStringLiteral("Pular                   etiquetas em branco");

// Splits the caption at its run of spaces and puts the spin box between the two halves. The
// separator must match the run in the caption exactly: with a different number of spaces the
// halves would not come out as "Pular" and "etiquetas em branco". The row is added only when the
// given layout is a box layout, as both callers pass.
QSpinBox* caixaDePulos(QWidget* pai, QLayout* onde)
{
    auto* linha = new QHBoxLayout;
    const QStringList partes = kPularEtiquetas.split(QStringLiteral("                   "));
    auto* s = new QSpinBox(pai);
    s->setRange(0, 9999);
    linha->addWidget(new QLabel(partes.value(0), pai));
    linha->addWidget(s);
    linha->addWidget(new QLabel(partes.value(1), pai));
    linha->addStretch();
    if (auto* box = qobject_cast<QBoxLayout*>(onde))
        box->addLayout(linha);
    return s;
}

}  // namespace

// ---- the model's drawing ------------------------------------------------------

DesenhoDoModeloTexto::DesenhoDoModeloTexto(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("pbModelo"));
    setMinimumSize(600, 220);
}

// Keeps its own copy of the model, because the repaint that update() asks for comes later, when
// the caller's temporary is gone. An empty optional blanks the drawing.
void DesenhoDoModeloTexto::mostrar(const std::optional<ModeloEtiquetaTexto>& m)
{
    modelo_ = m;
    update();
}

void DesenhoDoModeloTexto::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!modelo_)
        return;
    const ModeloEtiquetaTexto& m = *modelo_;
    // Cells are 10 pixels wide and 16 high. With mEsq 2, mSup 1, mCom 30 and mAlt 5 the label is
    // 300 by 80 pixels at (20, 16).
    const QRect etiqueta(m.mEsq * 10, m.mSup * 16, m.mCom * 10, m.mAlt * 16);
    // The shadow goes first so that the label covers all of it but a strip of 4 pixels at the
    // right and bottom.
    p.fillRect(etiqueta.translated(4, 4), Qt::lightGray);
    p.setPen(Qt::black);
    p.setBrush(QColor(0xff, 0xff, 0xc4));
    p.drawRect(etiqueta);
    // Fields are placed from the widget's corner, not the label's, so no margin is added to left
    // and top. A field at left 3, top 2 and 10 cells wide gives a rectangle at (31, 33) of 98 by
    // 14; the one pixel inset keeps the outlines of neighbouring fields apart.
    p.setBrush(QColor(0xff, 0xff, 0x80));
    for (const CampoEtiquetaTexto& c : m.campos)
        p.drawRect(QRect(c.left * 10 + 1, c.top * 16 + 1, c.width * 10 - 2, 14));
}

// ---- the form -------------------------------------------------------------------

TImprimeEtiqueta::TImprimeEtiqueta(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImprimeEtiqueta"));
    setWindowTitle(kTituloImprimeEtiqueta);
    auto* raiz = new QVBoxLayout(this);

    pnlOpcoes = new QWidget(this);
    pnlOpcoes->setObjectName(QStringLiteral("pnlOpcoes"));
    auto* g = new QGridLayout(pnlOpcoes);
    btnOpcoes = new QPushButton(QStringLiteral("&Opções"), pnlOpcoes);
    btnOpcoes->setCheckable(true);
    btnOpcoes->setChecked(true);
    g->addWidget(btnOpcoes, 0, 0);
    // Makes a digits-only box with a length limit. The pattern also accepts an empty box, so
    // whoever reads a number from it must cope with no text. The event filter gives these boxes
    // their F2 and Enter keys; the variable boxes below are made without it and take free text.
    const auto edit = [this](const QString& texto, int digitos, const char* nome) {
        auto* e = new QLineEdit(texto, pnlOpcoes);
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(digitos);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
        e->installEventFilter(this);
        return e;
    };
    edEmpresa = edit(QStringLiteral("0001"), 4, "edEmpresa");
    btnEmpresa = new QPushButton(QStringLiteral("..."), pnlOpcoes);
    edClienteInicial = edit(QStringLiteral("1"), 7, "edClienteInicial");
    edClienteFinal = edit(QStringLiteral("9999999"), 7, "edClienteFinal");
    btnClienteInicial = new QPushButton(QStringLiteral("..."), pnlOpcoes);
    btnClienteFinal = new QPushButton(QStringLiteral("..."), pnlOpcoes);
    edNotaInicial = edit(QStringLiteral("1"), 7, "edNotaInicial");
    edNotaFinal = edit(QStringLiteral("9999999"), 7, "edNotaFinal");
    ckComNota = new QCheckBox(QStringLiteral("Somente Clientes com Nota Fiscal Emitidas"), pnlOpcoes);
    ckComNota->setObjectName(QStringLiteral("ckComNota"));
    g->addWidget(new QLabel(QStringLiteral("Empresa"), pnlOpcoes), 1, 0);
    g->addWidget(edEmpresa, 1, 1);
    g->addWidget(btnEmpresa, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Cliente Inicial"), pnlOpcoes), 2, 0);
    g->addWidget(edClienteInicial, 2, 1);
    g->addWidget(btnClienteInicial, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Cliente Final"), pnlOpcoes), 2, 3);
    g->addWidget(edClienteFinal, 2, 4);
    g->addWidget(btnClienteFinal, 2, 5);
    g->addWidget(ckComNota, 3, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Nota Fiscal Inicial"), pnlOpcoes), 4, 0);
    g->addWidget(edNotaInicial, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Nota Fiscal Final"), pnlOpcoes), 4, 3);
    g->addWidget(edNotaFinal, 4, 4);
    for (int i = 1; i <= 4; ++i) {
        auto* v = new QLineEdit(pnlOpcoes);
        v->setObjectName(QStringLiteral("edVariavel%1").arg(i));
        edVariaveis << v;
        auto* l = new QLabel(QStringLiteral("Variável &%1").arg(i), pnlOpcoes);
        l->setBuddy(v);
        // Two variables to a row, from row 5: 1 and 2 land at columns 0 and 3 of row 5, 3 and 4 at
        // the same columns of row 6. Each box starts one column after its label and spans two.
        g->addWidget(l, 5 + (i - 1) / 2, ((i - 1) % 2) * 3);
        g->addWidget(v, 5 + (i - 1) / 2, ((i - 1) % 2) * 3 + 1, 1, 2);
    }
    raiz->addWidget(pnlOpcoes);

    tabs = new QTabWidget(this);
    auto* texto = new QWidget(tabs);
    auto* tv = new QVBoxLayout(texto);
    auto* tl = new QHBoxLayout;
    cbModeloTexto = new QComboBox(texto);
    cbModeloTexto->setObjectName(QStringLiteral("cbModeloTexto"));
    cbModeloTexto->setMinimumWidth(260);
    auto* lbTexto = new QLabel(QStringLiteral("&Modelo"), texto);
    lbTexto->setBuddy(cbModeloTexto);
    tl->addWidget(lbTexto);
    tl->addWidget(cbModeloTexto);
    tl->addStretch();
    tv->addLayout(tl);
    sePularTexto = caixaDePulos(texto, tv);
    sePularTexto->setObjectName(QStringLiteral("sePularTexto"));
    desenho = new DesenhoDoModeloTexto(texto);
    tv->addWidget(desenho, 1);
    // The shared printer panel: the printer serves this program's prints
    // and is kept per user; the text labels always go to the preview.
    Impressora = new ui::ReportPrinterBox(false, texto, QStringLiteral("&Propriedades"));
    Impressora->setObjectName(QStringLiteral("Impressora"));
    Impressora->BitBtn4->setText(QString::fromUtf8("&Configuração"));
    Impressora->CBPreview->setChecked(true);
    Impressora->CBPreview->hide();
    // The panel's captions are reachable only through its form layout, by the field they belong
    // to. Each cast is tested, so a panel laid out otherwise just keeps its own captions.
    if (auto* form = qobject_cast<QFormLayout*>(Impressora->layout())) {
        if (auto* l = qobject_cast<QLabel*>(form->labelForField(Impressora->STtipo)))
            l->setText(QStringLiteral("Impressora:"));
        if (auto* l = qobject_cast<QLabel*>(form->labelForField(Impressora->STonde)))
            l->setText(QStringLiteral("Caminho:"));
    }
    Impressora->lembrarImpressora(QStringLiteral("TImprimeEtiqueta"));
    tv->addWidget(Impressora);
    // The order of the tabs matters: this one is index 0 and the graphic one index 1, the numbers
    // that Imprimir and abaMudou test.
    tabs->addTab(texto, QStringLiteral("Texto"));

    auto* grafico = new QWidget(tabs);
    auto* gv = new QVBoxLayout(grafico);
    auto* gl = new QHBoxLayout;
    cbModeloGrafico = new QComboBox(grafico);
    cbModeloGrafico->setObjectName(QStringLiteral("cbModeloGrafico"));
    cbModeloGrafico->setMinimumWidth(260);
    auto* lbGrafico = new QLabel(QStringLiteral("&Modelo"), grafico);
    lbGrafico->setBuddy(cbModeloGrafico);
    gl->addWidget(lbGrafico);
    gl->addWidget(cbModeloGrafico);
    gl->addStretch();
    gv->addLayout(gl);
    sePularGrafico = caixaDePulos(grafico, gv);
    sePularGrafico->setObjectName(QStringLiteral("sePularGrafico"));
    visor = new VisorDoModelo(grafico);
    gv->addWidget(visor, 1);
    tabs->addTab(grafico, QStringLiteral("Gráfico"));
    raiz->addWidget(tabs, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnSair);
    raiz->addLayout(botoes);

    connect(btnOpcoes, &QPushButton::toggled, this, &TImprimeEtiqueta::mostrarOpcoes);
    connect(ckComNota, &QCheckBox::toggled, this, [this](bool sim) {
        edNotaInicial->setEnabled(sim);
        edNotaFinal->setEnabled(sim);
    });
    connect(tabs, &QTabWidget::currentChanged, this, &TImprimeEtiqueta::abaMudou);
    // Connected before the list is filled: adding items to an empty combo box makes the first one
    // current, which fires this and draws the first model. Database errors are caught here so that
    // they do not escape through Qt's signal delivery.
    connect(cbModeloTexto, &QComboBox::currentTextChanged, this, [this](const QString& nome) {
        try {
            desenho->mostrar(nome.isEmpty() ? std::nullopt : ModelosEtiquetaTexto().carregar(nome));
        } catch (const db::DatabaseError& e) {
            MessageService::error(kTituloImprimeEtiqueta, QString::fromUtf8(e.what()));
        }
    });
    connect(cbModeloGrafico, &QComboBox::currentIndexChanged, this, &TImprimeEtiqueta::modeloGraficoEscolhido);
    // The search starts from the typed code, and the box takes whatever codigo holds afterwards.
    // The new code is not checked here; that is left to conferirEmpresa.
    connect(btnEmpresa, &QPushButton::clicked, this, [this] {
        QString codigo = edEmpresa->text();
        QString registro;
        ui::PesquisaEmpresa(QString(), codigo, registro);
        edEmpresa->setText(codigo);
    });
    connect(btnClienteInicial, &QPushButton::clicked, this, [this] { pesquisarCliente(edClienteInicial); });
    connect(btnClienteFinal, &QPushButton::clicked, this, [this] { pesquisarCliente(edClienteFinal); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);

    // The box is already unticked, so this call emits no toggled signal and the invoice boxes have
    // to be disabled by hand.
    ckComNota->setChecked(false);
    edNotaInicial->setEnabled(false);
    edNotaFinal->setEnabled(false);
    try {
        cbModeloTexto->addItems(ModelosEtiquetaTexto().nomes());
        // Signals are held while the list fills, since the first item added would become current
        // and render a sample at once. They stay held for setCurrentIndex(-1), so the tab opens
        // with no template chosen.
        const QSignalBlocker b(cbModeloGrafico);
        // The item's text carries the template's id before the first space, as in "12 Nome";
        // modeloGrafico reads it back from there, so the two must change together.
        for (const ModeloDeRelatorio& m :
             CatalogoDeModelos(TDaMoEtiqueta::instancia()).modelos(CatalogoDeModelos::Quais::SemFonte))
            cbModeloGrafico->addItem(QString::number(m.itemId) + QLatin1Char(' ') + m.nome);
        cbModeloGrafico->setCurrentIndex(-1);
    } catch (const db::DatabaseError& e) {
        MessageService::error(kTituloImprimeEtiqueta, QString::fromUtf8(e.what()));
    }
    resize(900, 720);
}

TImprimeEtiqueta::~TImprimeEtiqueta() = default;

// Only direct children are touched, because the inner parts of the inputs manage their own
// visibility. The fixed height lets the tabs, which hold the window's stretch, take the room the
// hidden rows leave.
void TImprimeEtiqueta::mostrarOpcoes(bool sim)
{
    // Shown whole, or its button's row alone.
    for (QWidget* w : pnlOpcoes->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != btnOpcoes)
            w->setVisible(sim);
    pnlOpcoes->setFixedHeight(sim ? 177 : 33);
}

void TImprimeEtiqueta::abaMudou()
{
    // The graphic labels come from invoices.
    const bool grafico = tabs->currentIndex() == 1;
    // Ticking the box enables the invoice boxes through its toggled signal, and the tick is then
    // locked while this tab is active. Going back to the text tab unlocks it but leaves it ticked.
    if (grafico)
        ckComNota->setChecked(true);
    ckComNota->setEnabled(!grafico);
}

// Sees the events of the boxes made by the constructor's edit helper before they do. F2 clicks the
// search button next to the box and is swallowed even in the invoice boxes, which have none.
bool TImprimeEtiqueta::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_F2) {
            if (o == edEmpresa)
                btnEmpresa->click();
            else if (o == edClienteInicial)
                btnClienteInicial->click();
            else if (o == edClienteFinal)
                btnClienteFinal->click();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            return true;
        }
    }
    // The event is not consumed: it still goes on to the base class and the box, so the line edit
    // finishes its own handling of the lost focus.
    if (o == edEmpresa && e->type() == QEvent::FocusOut) {
        // Leaving towards "&Sair" checks nothing.
        if (QApplication::focusWidget() != btnSair && !conferirEmpresa())
            edEmpresa->setFocus();
    }
    return QWidget::eventFilter(o, e);
}

// Writes the normalised code back into the box before looking it up, so the prints that read the
// box afterwards get that form. The code 0000 is refused without a query. A database error shows
// its own message and returns at once, so that it is not also reported as an invalid company.
bool TImprimeEtiqueta::conferirEmpresa()
{
    const QString codigo = ui::CompanyChoice::normalizarCodigo(edEmpresa->text());
    edEmpresa->setText(codigo);
    bool existe = false;
    try {
        existe = codigo != QLatin1String("0000") && ui::CompanyChoice::buscar(codigo).has_value();
    } catch (const db::DatabaseError& e) {
        MessageService::error(kCaixaDaEtiqueta, QString::fromUtf8(e.what()));
        return false;
    }
    if (!existe) {
        MessageService::error(kCaixaDaEtiqueta, QStringLiteral("Empresa inválida."));
        return false;
    }
    return true;
}

// Serves both client buttons; the box passed in gives the starting code and receives the result.
// The company goes along as it stands in the box, with no check.
void TImprimeEtiqueta::pesquisarCliente(QLineEdit* edit)
{
    QString codigo = edit->text();
    QString registro;
    ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), codigo, edEmpresa->text(), {}, registro);
    edit->setText(codigo);
}

// The name is fixed, so each text print replaces the page of the one before.
QString TImprimeEtiqueta::arquivoDaPagina() const
{
    return homeFolder() + QStringLiteral("/matrix.txt");
}

const ui::ReportDocument& TImprimeEtiqueta::visualizado() const
{
    return visor->documento();
}

// An empty box fails the conversion and is reported like any other bad number. Callers must test
// ok and not the result, because 0 comes back both for a failure and for a typed "0".
int TImprimeEtiqueta::numeroDaNota(QLineEdit* e, const QString& nome, bool& ok)
{
    const int n = e->text().trimmed().toInt(&ok);
    if (!ok)
        MessageService::error(kCaixaDaEtiqueta, QStringLiteral("\"%1\" inválida.").arg(nome));
    return n;
}

// The company is checked again here because a code filled in by the search button may never have
// gone through the check made on losing focus.
bool TImprimeEtiqueta::Imprimir()
{
    if (!conferirEmpresa()) {
        edEmpresa->setFocus();
        return false;
    }
    return tabs->currentIndex() == 0 ? imprimirTexto() : imprimirGrafico();
}

// Works in a fixed order: model, filter, layout, file, print stream, preview. A failure stops the
// rest but does not undo what is done, so the file may already hold the new page when the printer
// does not open.
bool TImprimeEtiqueta::imprimirTexto()
{
    try {
        const auto modelo = ModelosEtiquetaTexto().carregar(cbModeloTexto->currentText());
        if (!modelo) {
            MessageService::error(kCaixaDaEtiqueta, QStringLiteral("Selecione um modelo de etiqueta !"));
            return false;
        }
        FiltroEtiquetaTexto f;
        f.empresa = edEmpresa->text();
        f.clienteInicial = edClienteInicial->text();
        f.clienteFinal = edClienteFinal->text();
        f.comNota = ckComNota->isChecked();
        // The invoice limits are read only when they apply, so bad text left in the disabled boxes
        // cannot stop a print by client.
        if (f.comNota) {
            bool ok = false;
            f.notaInicial = numeroDaNota(edNotaInicial, QStringLiteral("Nota Fiscal Inicial"), ok);
            if (!ok)
                return false;
            f.notaFinal = numeroDaNota(edNotaFinal, QStringLiteral("Nota Fiscal Final"), ok);
            if (!ok)
                return false;
        }
        OpcoesEtiquetaTexto o;
        o.comNota = f.comNota;
        for (QLineEdit* v : edVariaveis)
            o.variaveis << v->text();
        const QStringList pagina = paginaDeEtiquetas(*modelo, f, sePularTexto->value(), o);
        // Set as soon as the layout succeeds, before the file and the printer are tried; if the
        // layout throws, the previous page stays.
        ultimaPagina_ = pagina;
        // The page as laid out, kept in the user's data folder.
        QFile arquivo(arquivoDaPagina());
        // The exception is caught at the end of this method. toStdString gives UTF-8 and the
        // handler reads UTF-8, so the accents survive.
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            throw std::runtime_error(
                QStringLiteral("Não foi possível gravar %1.").arg(arquivoDaPagina()).toStdString());
        QTextStream s(&arquivo);
        for (const QString& l : pagina)
            s << l << '\n';
        arquivo.close();
        TextPrintStream saida;
        QString destino;
        if (!AbrirImpressora(saida, destino, 2, 0))
            return false;
        for (const QString& l : pagina)
            ImprimirLinha(saida, l);
        // Closed before the preview opens, so that no line is still waiting in the stream when
        // destino is shown.
        saida.close();
        ui::VisualizarImpressao(destino, int(pagina.size()));
        return true;
    } catch (const RecusaDaEtiqueta& e) {
        // A refusal has its own handler ahead of the general one, so the user sees its mensagem()
        // and not the text of what().
        MessageService::error(kCaixaDaEtiqueta, e.mensagem());
    } catch (const std::exception& e) {
        MessageService::error(kCaixaDaEtiqueta, QString::fromUtf8(e.what()));
    }
    return false;
}

// Takes the id from the text before the first space: "12 Nome" gives 12. With nothing chosen the
// text is empty, the conversion fails and no template is returned.
std::optional<ModeloDeRelatorio> TImprimeEtiqueta::modeloGrafico()
{
    bool ok = false;
    const int id = cbModeloGrafico->currentText().section(QLatin1Char(' '), 0, 0).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return CatalogoDeModelos(TDaMoEtiqueta::instancia()).modelo(id);
}

// Renders the chosen template over sample rows for the viewer. It runs only when the choice
// changes, so variables or a company typed later show up only after another choice. The company is
// normalised for this query alone, without changing the box.
void TImprimeEtiqueta::modeloGraficoEscolhido()
{
    try {
        const auto m = modeloGrafico();
        if (!m) {
            visor->limpar();
            return;
        }
        QStringList variaveis;
        for (QLineEdit* v : edVariaveis)
            variaveis << v->text();
        const LinhasDeEtiquetaDeNota amostra = amostraDaEtiquetaDeNota(
            TDaMoEtiqueta::instancia().connectionName(), ui::CompanyChoice::normalizarCodigo(edEmpresa->text()),
            variaveis);
        ModeloDeDesenho desenho = ModeloDeDesenho::deXml(m->modelo);
        // The column count comes from the catalogue entry, not from the XML, and is raised to at
        // least one: 0 becomes 1, 3 stays 3.
        desenho.colunas = std::max(1, m->colunas);
        ui::BandedReport r = relatorioDoModelo(desenho, ui::ReportDataSource::fromRows(amostra.linhas), m->nome);
        // Lets the template be drawn even when the sample has no rows.
        r.printIfEmpty = true;
        visor->mostrar(r.render());
        visor->setZoom(60);
    } catch (const std::exception& e) {
        // Without this the viewer would go on showing the previous template beside the name of the
        // one that failed.
        visor->limpar();
        // The message ends with the exception's actual class, since typeid on a reference to a
        // polymorphic type looks at the object itself. How that name is spelled depends on the
        // compiler.
        MessageService::error(QStringLiteral("KvMarlo"), QStringLiteral("Erro interno gerado:") +
                                                             QString::fromUtf8(e.what()) + QLatin1Char(' ') +
                                                             QString::fromLatin1(typeid(e).name()));
    }
}

// Reads both invoice limits without looking at the check box, because abaMudou keeps it ticked on
// this tab. Unlike the text print, the client limits take no part.
bool TImprimeEtiqueta::imprimirGrafico()
{
    const auto m = modeloGrafico();
    if (!m) {
        MessageService::error(kCaixaDaEtiqueta, QStringLiteral("Selecione um modelo de etiqueta !"));
        return false;
    }
    bool ok = false;
    const int inicial = numeroDaNota(edNotaInicial, QStringLiteral("Nota Fiscal Inicial"), ok);
    if (!ok)
        return false;
    const int final = numeroDaNota(edNotaFinal, QStringLiteral("Nota Fiscal Final"), ok);
    if (!ok)
        return false;
    try {
        QStringList variaveis;
        for (QLineEdit* v : edVariaveis)
            variaveis << v->text();
        // The labels to skip are handed to the routine that builds the rows, so the report itself
        // needs no notion of them. The company box already holds the normalised code, as Imprimir
        // checked it first.
        const LinhasDeEtiquetaDeNota l = linhasDaEtiquetaDeNota(TDaMoEtiqueta::instancia().connectionName(),
                                                                edEmpresa->text(), inicial, final, variaveis,
                                                                sePularGrafico->value());
        ModeloDeDesenho desenho = ModeloDeDesenho::deXml(m->modelo);
        desenho.colunas = std::max(1, m->colunas);
        // The pages are kept in the member before the preview gets them, so ultimoGrafico still
        // has them after it closes. If building or rendering throws, the previous document stays.
        ultimoGrafico_ = relatorioDoModelo(desenho, ui::ReportDataSource::fromRows(l.linhas), m->nome).render();
        ui::TFrmQckrptPreview::MostrarRelatorio(ultimoGrafico_);
        return true;
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KvMarlo"), QStringLiteral("Erro interno gerado:") +
                                                             QString::fromUtf8(e.what()) + QLatin1Char(' ') +
                                                             QString::fromLatin1(typeid(e).name()));
    }
    return false;
}

}  // namespace kv::reportgen
