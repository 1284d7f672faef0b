/*
 * Manages a catalogue of report and label templates, with a grid to choose one, a form for its
 * fields and a viewer that renders it with the rows of its data source. estado_ tells browsing,
 * editing and including apart, and ajustarEstado turns it into which controls work. atual_ is the
 * record the form was loaded from; doFormulario lays the form's values over it, and Salvar and
 * Layout store the result through CatalogoDeModelos and reload the list. The tables offered depend
 * on the source and the fields on the table, so they are loaded in that order. carregando_ keeps
 * the combo handlers quiet while code fills the form.
 */
#include "reportgen/forms/TFrm_ImprEtiquetaNotaFiscal.h"

#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "reportgen/ExecucaoDoModelo.h"
#include "reportgen/FonteDeDados.h"
#include "reportgen/ModeloDeDesenho.h"
#include "reportgen/RelatorioDoModelo.h"
#include "reportgen/TDaMoEtiqueta.h"
#include "reportgen/forms/TfrmDesenhoDoModelo.h"
#include "reportgen/forms/VisorDoModelo.h"
#include "ui/BandedReport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <typeinfo>

namespace kv::reportgen {

namespace {

const QString kTituloDoCatalogo = QStringLiteral("Geração de Etiquetas");

// A template not designed yet: a label of 25 mm in the template's columns,
// or a report with a line of detail.
ModeloDeDesenho desenhoInicial(const ModeloDeRelatorio& m)
{
    ModeloDeDesenho d;
    // A record with 0 columns is drawn with one.
    d.colunas = std::max(1, m.colunas);
    BandaDoDesenho detalhe;
    detalhe.tipo = BandaDoDesenho::Tipo::Detalhe;
    if (m.etiqueta()) {
        d.espacoEntreColunas = 5;
        detalhe.altura = 25;
    } else {
        BandaDoDesenho cabecalho;
        cabecalho.tipo = BandaDoDesenho::Tipo::CabecalhoPagina;
        cabecalho.altura = 10;
        ItemDoDesenho titulo;
        titulo.tipo = ItemDoDesenho::Tipo::Rotulo;
        titulo.texto = m.nome;
        // The title's area is 6 high and so fits in the header's 10.
        titulo.area = QRectF(0, 0, 120, 6);
        titulo.negrito = true;
        cabecalho.itens << titulo;
        d.bandas << cabecalho;
        detalhe.altura = 6;
    }
    // Added last, so in a report the page header comes before the detail band; a label has the
    // detail band alone.
    d.bandas << detalhe;
    return d;
}

}  // namespace

// Builds the window, then loads sources, list and first template, in an order that matters because
// each step reads what the one before filled.
TFrm_ImprEtiquetaNotaFiscal::TFrm_ImprEtiquetaNotaFiscal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frm_ImprEtiquetaNotaFiscal"));
    setWindowTitle(kTituloDoCatalogo);
    auto* raiz = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;

    grdModelos = new QTableWidget(0, 10, this);
    grdModelos->setObjectName(QStringLiteral("grdModelos"));
    grdModelos->setToolTip(QStringLiteral("Double-click row to preview report"));
    // carregarLista fills the cells by position, so these ten titles and its list of values must
    // keep the same order.
    grdModelos->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Relatório"),
                                           QStringLiteral("Colunas"), QStringLiteral("Fonte Dados"),
                                           QStringLiteral("FUNCREL"), QStringLiteral("QTDEDUPL"),
                                           QStringLiteral("OPCAOFUNCREL"), QStringLiteral("TIPOREL"),
                                           QStringLiteral("TABELA"), QStringLiteral("CAMPO")});
    grdModelos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdModelos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdModelos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdModelos->verticalHeader()->hide();
    grdModelos->setColumnWidth(0, 60);
    grdModelos->setColumnWidth(1, 220);
    grdModelos->setColumnWidth(3, 180);
    esquerda->addWidget(grdModelos, 1);

    auto* dados = new QFormLayout;
    edNome = new QLineEdit(this);
    edNome->setObjectName(QStringLiteral("edNome"));
    seColunas = new QSpinBox(this);
    seColunas->setObjectName(QStringLiteral("seColunas"));
    // Zero can be shown and typed, but Layout refuses it and puts 2 in its place.
    seColunas->setRange(0, 20);
    cbFonte = new QComboBox(this);
    cbFonte->setObjectName(QStringLiteral("cbFonte"));
    dados->addRow(QStringLiteral("Digite o nome do relatório:"), edNome);
    dados->addRow(QStringLiteral("Escolha o número de colunas:"), seColunas);
    dados->addRow(QStringLiteral("Escolha a fonte de dados do relatório:"), cbFonte);
    esquerda->addLayout(dados);

    gbEtiqueta = new QGroupBox(QStringLiteral("Opções do Modo Etiqueta:"), this);
    gbEtiqueta->setObjectName(QStringLiteral("gbEtiqueta"));
    auto* fe = new QFormLayout(gbEtiqueta);
    cbFuncionalidade = new QComboBox(gbEtiqueta);
    cbFuncionalidade->setObjectName(QStringLiteral("cbFuncionalidade"));
    // The position is what gets stored: doFormulario saves index 0 or 1 as the text of funcRel.
    // The items must keep their order, or stored templates would change meaning.
    cbFuncionalidade->addItems({QStringLiteral("Normal"), QStringLiteral("Duplicar")});
    cbOrigem = new QComboBox(gbEtiqueta);
    cbOrigem->setObjectName(QStringLiteral("cbOrigem"));
    // Stored by position as well, in opcaoFuncRel: "0" for the database, "1" for a fixed quantity.
    cbOrigem->addItems({QStringLiteral("Banco de Dados"), QStringLiteral("Fixo")});
    seQtdeDupl = new QSpinBox(gbEtiqueta);
    seQtdeDupl->setObjectName(QStringLiteral("seQtdeDupl"));
    seQtdeDupl->setRange(1, 9999);
    seQtdeDupl->setValue(1);
    cbTabela = new QComboBox(gbEtiqueta);
    cbTabela->setObjectName(QStringLiteral("cbTabela"));
    cbCampo = new QComboBox(gbEtiqueta);
    cbCampo->setObjectName(QStringLiteral("cbCampo"));
    fe->addRow(QStringLiteral("Funcionalidades do Relatório:"), cbFuncionalidade);
    fe->addRow(QStringLiteral("Origem do Valor:"), cbOrigem);
    fe->addRow(QStringLiteral("Qtde Duplicação:"), seQtdeDupl);
    fe->addRow(QStringLiteral("Tabela:"), cbTabela);
    fe->addRow(QStringLiteral("Campos:"), cbCampo);
    esquerda->addWidget(gbEtiqueta);

    auto* botoes = new QHBoxLayout;
    const auto botao = [this, botoes](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
        return b;
    };
    btnNovo = botao(QStringLiteral("&Novo"), "btnNovo");
    btnEditar = botao(QStringLiteral("&Editar"), "btnEditar");
    btnSalvar = botao(QStringLiteral("&Salvar"), "btnSalvar");
    btnCancelar = botao(QStringLiteral("&Cancelar"), "btnCancelar");
    btnExcluir = botao(QStringLiteral("&Excluir"), "btnExcluir");
    btnLayout = botao(QStringLiteral("&Layout"), "btnLayout");
    botoes->addStretch();
    btnSair = botao(QStringLiteral("Sair"), "btnSair");
    esquerda->addLayout(botoes);
    raiz->addLayout(esquerda, 1);

    auto* modelo = new QGroupBox(QStringLiteral("Modelo"), this);
    auto* mv = new QVBoxLayout(modelo);
    auto* zoom = new QHBoxLayout;
    edZoom = new QLineEdit(modelo);
    edZoom->setObjectName(QStringLiteral("edZoom"));
    edZoom->setInputMask(QStringLiteral("999%"));
    edZoom->setMaximumWidth(60);
    btnZoomMais = new QPushButton(QStringLiteral("+"), modelo);
    btnZoomMais->setObjectName(QStringLiteral("btnZoomMais"));
    btnZoomMenos = new QPushButton(QStringLiteral("-"), modelo);
    btnZoomMenos->setObjectName(QStringLiteral("btnZoomMenos"));
    zoom->addWidget(new QLabel(QStringLiteral("Zoom:"), modelo));
    zoom->addWidget(edZoom);
    zoom->addWidget(btnZoomMais);
    zoom->addWidget(btnZoomMenos);
    zoom->addStretch();
    mv->addLayout(zoom);
    visor = new VisorDoModelo(modelo);
    mv->addWidget(visor, 1);
    raiz->addWidget(modelo, 1);

    connect(btnNovo, &QPushButton::clicked, this, &TFrm_ImprEtiquetaNotaFiscal::Novo);
    connect(btnEditar, &QPushButton::clicked, this, &TFrm_ImprEtiquetaNotaFiscal::Editar);
    connect(btnSalvar, &QPushButton::clicked, this, [this] { Salvar(); });
    connect(btnCancelar, &QPushButton::clicked, this, &TFrm_ImprEtiquetaNotaFiscal::Cancelar);
    connect(btnExcluir, &QPushButton::clicked, this, &TFrm_ImprEtiquetaNotaFiscal::Excluir);
    connect(btnLayout, &QPushButton::clicked, this, [this] { Layout(); });
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(grdModelos, &QTableWidget::cellClicked, this, [this] { SelecionarModelo(); });
    // SelecionarModelo returns by itself when the grid is disabled, but Layout does not. The test
    // keeps a double click from opening the designer on a template still being included.
    connect(grdModelos, &QTableWidget::cellDoubleClicked, this, [this] {
        if (grdModelos->isEnabled()) {
            SelecionarModelo();
            Layout();
        }
    });
    // Switching to duplication loads the tables of the chosen source, since they are not kept up
    // to date in normal mode. A template being included also goes back to the database as origin;
    // one being edited keeps its own.
    connect(cbFuncionalidade, &QComboBox::currentIndexChanged, this, [this] {
        if (carregando_)
            return;
        if (cbFuncionalidade->currentIndex() == 1) {
            if (estado_ == Estado::Incluindo)
                cbOrigem->setCurrentIndex(0);
            carregarTabelas();
        }
        ajustarOpcoesDeEtiqueta();
    });
    connect(cbOrigem, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_)
            ajustarOpcoesDeEtiqueta();
    });
    connect(cbTabela, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_)
            carregarCampos();
    });
    // Tables and fields matter only for duplication, so a change of source reloads them only then.
    connect(cbFonte, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_ && cbFuncionalidade->currentIndex() == 1)
            carregarTabelas();
    });
    connect(edZoom, &QLineEdit::editingFinished, this, [this] {
        setZoom(edZoom->text().remove(QLatin1Char('%')).trimmed().toInt());
    });
    // The step is taken from the viewer's zoom, not from the typed text, and setZoom limits the
    // result.
    connect(btnZoomMais, &QPushButton::clicked, this, [this] { setZoom(visor->zoom() + 10); });
    connect(btnZoomMenos, &QPushButton::clicked, this, [this] { setZoom(visor->zoom() - 10); });

    resize(1300, 700);
    // The sources come first because SelecionarModelo looks for the template's source among the
    // items of cbFonte.
    carregarFontes();
    seColunas->setValue(2);
    setZoom(50);
    carregarLista();
    // carregarLista marks a row but does not load it into the form, so the first template is
    // loaded here. Without sources or templates the form stays in browsing.
    if (cbFonte->count() > 0 && !modelos_.isEmpty())
        SelecionarModelo();
    ajustarEstado();
}

const ui::ReportDocument& TFrm_ImprEtiquetaNotaFiscal::visualizado() const
{
    return visor->documento();
}

void TFrm_ImprEtiquetaNotaFiscal::setZoom(int percent)
{
    // Limits buttons and typed values alike: 1000 becomes 400, and a step down from 10 asks for 0
    // and ends at 10 again. The box then shows the limited value.
    percent = std::clamp(percent, 10, 400);
    visor->setZoom(percent);
    edZoom->setText(QStringLiteral("%1%").arg(percent, 3, 10, QLatin1Char(' ')));
}

// Each item reads "id - name", such as "7 - Clientes"; doFormulario takes the id back from the
// text before the first space, so this format must not change alone. Signals are blocked and no
// source is left chosen.
void TFrm_ImprEtiquetaNotaFiscal::carregarFontes()
{
    const QSignalBlocker b(cbFonte);
    cbFonte->clear();
    for (const RegistroDaFonte& f : TDaMoEtiqueta::instancia().fontes())
        cbFonte->addItem(QString::number(f.fonteId) + QStringLiteral(" - ") + f.nome.trimmed());
    cbFonte->setCurrentIndex(-1);
}

// Reloads modelos_ and the grid together, so that row r always shows modelos_[r]; SelecionarModelo
// and Excluir index by that. With ids 3, 8 and 12, asking for 8 selects row 1, and asking for an
// id not in the list selects row 0. An empty list selects nothing.
void TFrm_ImprEtiquetaNotaFiscal::carregarLista(int itemId)
{
    TDaMoEtiqueta& m = TDaMoEtiqueta::instancia();
    modelos_ = CatalogoDeModelos(m).modelos();
    const QSignalBlocker b(grdModelos);
    grdModelos->setRowCount(int(modelos_.size()));
    int linha = modelos_.isEmpty() ? -1 : 0;
    for (int r = 0; r < modelos_.size(); ++r) {
        const ModeloDeRelatorio& x = modelos_[r];
        QString fonte;
        // A template without a source, or whose source is not found, shows a blank cell.
        if (x.fonteId)
            if (const auto f = m.fonte(*x.fonteId))
                fonte = f->nome.trimmed();
        const QStringList celulas{QString::number(x.itemId), x.nome,     QString::number(x.colunas),
                                  fonte,                     x.funcRel,  QString::number(x.qtdeDupl),
                                  x.opcaoFuncRel,            x.tipoRel,  x.tabela,
                                  x.campo};
        for (int c = 0; c < celulas.size(); ++c)
            grdModelos->setItem(r, c, new QTableWidgetItem(celulas[c]));
        if (x.itemId == itemId)
            linha = r;
    }
    if (linha >= 0)
        grdModelos->selectRow(linha);
}

// Offers the tables of the source now in the form and keeps the chosen one if it is still among
// them; otherwise findText gives -1 and no table is chosen.
void TFrm_ImprEtiquetaNotaFiscal::carregarTabelas()
{
    const ModeloDeRelatorio m = doFormulario();
    const QString antes = cbTabela->currentText();
    {
        // The block ends before carregarCampos is called, and without it clearing and filling the
        // combo would run the field loading at each change of index. This way the fields are
        // loaded once, for the final table.
        const QSignalBlocker b(cbTabela);
        cbTabela->clear();
        if (m.fonteId)
            cbTabela->addItems(TDaMoEtiqueta::instancia().tabelasEscolhidas(*m.fonteId));
        cbTabela->setCurrentIndex(cbTabela->findText(antes));
    }
    carregarCampos();
}

// Without a source or a table the list is left empty. A field already chosen is kept when the new
// table has one of the same name.
void TFrm_ImprEtiquetaNotaFiscal::carregarCampos()
{
    const ModeloDeRelatorio m = doFormulario();
    const QString antes = cbCampo->currentText();
    cbCampo->clear();
    if (m.fonteId && !cbTabela->currentText().isEmpty())
        for (const CampoDaFonte& c : TDaMoEtiqueta::instancia().camposEscolhidos(*m.fonteId, cbTabela->currentText()))
            cbCampo->addItem(c.campo);
    cbCampo->setCurrentIndex(cbCampo->findText(antes));
}

// Normal mode disables all four controls. Duplicating from the database enables the origin, table
// and field; duplicating a fixed number enables the origin and the quantity.
void TFrm_ImprEtiquetaNotaFiscal::ajustarOpcoesDeEtiqueta()
{
    const bool duplica = cbFuncionalidade->currentIndex() == 1;
    const bool banco = cbOrigem->currentIndex() == 0;
    cbOrigem->setEnabled(duplica);
    cbTabela->setEnabled(duplica && banco);
    cbCampo->setEnabled(duplica && banco);
    seQtdeDupl->setEnabled(duplica && !banco);
}

// Must run after each change of estado_, atual_ or modelos_, since it derives the state of the
// controls from all three.
void TFrm_ImprEtiquetaNotaFiscal::ajustarEstado()
{
    const bool navegando = estado_ == Estado::Navegando;
    const bool editando = !navegando;
    const bool existe = !modelos_.isEmpty();
    // A template being included has no row yet; with the grid disabled, a click cannot load
    // another one over what was typed.
    grdModelos->setEnabled(estado_ != Estado::Incluindo);
    btnNovo->setEnabled(estado_ != Estado::Incluindo);
    btnEditar->setEnabled(existe && estado_ != Estado::Incluindo);
    btnExcluir->setEnabled(existe && estado_ != Estado::Incluindo);
    btnSair->setEnabled(true);
    btnSalvar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    btnLayout->setEnabled(editando);
    // The list type is spelled out because the four pointers have different classes and no common
    // type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{edNome, seColunas, cbFonte, gbEtiqueta})
        w->setEnabled(editando);
    // Visibility follows the type in atual_, which the form has no control for; Novo sets it once
    // by its question.
    gbEtiqueta->setVisible(atual_.etiqueta());
    // Comes after the group is enabled, to settle which of its controls stay disabled within it.
    ajustarOpcoesDeEtiqueta();
}

// Starts from a copy of atual_ so that what the form does not show, such as the design and the
// type, is kept when the record is stored.
ModeloDeRelatorio TFrm_ImprEtiquetaNotaFiscal::doFormulario() const
{
    ModeloDeRelatorio m = atual_;
    if (estado_ == Estado::Incluindo)
        m.itemId = 0;
    m.nome = edNome->text().trimmed();
    m.colunas = seColunas->value();
    m.fonteId.reset();
    bool ok = false;
    // "12 - Vendas" gives "12" and so 12. With no item chosen, or a text that does not start with
    // a number, the source stays unset.
    const int fonte = cbFonte->currentText().section(QLatin1Char(' '), 0, 0).toInt(&ok);
    if (cbFonte->currentIndex() >= 0 && ok)
        m.fonteId = fonte;
    if (m.etiqueta()) {
        // An index of -1, with nothing chosen, is stored as "0".
        m.funcRel = QString::number(std::max(0, cbFuncionalidade->currentIndex()));
        m.opcaoFuncRel = QString::number(std::max(0, cbOrigem->currentIndex()));
        m.qtdeDupl = seQtdeDupl->value();
        m.tabela = cbTabela->currentText();
        m.campo = cbCampo->currentText();
    } else {
        // A report has no duplication, so leftovers in the hidden label controls are not stored
        // with it. The quantity stays as it was in atual_.
        m.funcRel = QStringLiteral("0");
        m.opcaoFuncRel = QStringLiteral("0");
        m.tabela.clear();
        m.campo.clear();
    }
    return m;
}

// Loads the selected row into the form, passes to editing and renders the template. It does
// nothing when the grid is disabled or no row is selected, so callers coming from an inclusion
// must enable the grid first.
void TFrm_ImprEtiquetaNotaFiscal::SelecionarModelo()
{
    const int r = grdModelos->currentRow();
    if (!grdModelos->isEnabled() || r < 0 || r >= modelos_.size())
        return;
    atual_ = modelos_[r];
    // Without the flag, each setCurrentIndex below would run its handler and reload tables or
    // fields halfway through. They are loaded by explicit calls instead.
    carregando_ = true;
    edNome->setText(atual_.nome);
    seColunas->setValue(atual_.colunas);
    // The source is found by its id among the item texts, which the inner function collects; a
    // template without a source selects none.
    cbFonte->setCurrentIndex(atual_.fonteId ? CatalogoDeModelos::indiceDaFonte(
                                                  [this] {
                                                      QStringList itens;
                                                      for (int i = 0; i < cbFonte->count(); ++i)
                                                          itens << cbFonte->itemText(i);
                                                      return itens;
                                                  }(),
                                                  *atual_.fonteId)
                                            : -1);
    if (atual_.etiqueta()) {
        cbFuncionalidade->setCurrentIndex(atual_.duplica() ? 1 : 0);
        cbOrigem->setCurrentIndex(atual_.opcaoFuncRel == QLatin1String("1") ? 1 : 0);
        seQtdeDupl->setValue(std::max(1, atual_.qtdeDupl));
        // carregarTabelas reads the source from the form, so cbFonte is already set here. The
        // table has to be chosen before its fields are loaded, and the fields loaded before one
        // can be chosen.
        carregarTabelas();
        cbTabela->setCurrentIndex(cbTabela->findText(atual_.tabela));
        carregarCampos();
        cbCampo->setCurrentIndex(cbCampo->findText(atual_.campo));
    }
    carregando_ = false;
    estado_ = Estado::Editando;
    ajustarEstado();
    visualizar(atual_);
    // Each selection goes back to 50%, whatever zoom the template before was seen at.
    setZoom(50);
}

// Renders the record it is given, not the form. A record without a design gets the starting one,
// so a template can be seen before it is first designed.
void TFrm_ImprEtiquetaNotaFiscal::visualizar(const ModeloDeRelatorio& m)
{
    try {
        ModeloDeDesenho desenho = m.modelo.trimmed().isEmpty() ? desenhoInicial(m) : ModeloDeDesenho::deXml(m.modelo);
        // The record's column count takes the place of the one in the design, with at least one
        // column.
        desenho.colunas = std::max(1, m.colunas);
        ui::BandedReport r =
            relatorioDoModelo(desenho, fonteDasLinhas(ExecucaoDoModelo(TDaMoEtiqueta::instancia()).linhasDaFonte(m)),
                              m.nome);
        // A source without rows still gives a page showing the layout.
        r.printIfEmpty = true;
        visor->mostrar(r.render());
    } catch (const RecusaDaFonte& e) {
        // Clears the viewer so that the template shown before is not taken for the one that
        // failed.
        visor->limpar();
        MessageService::error(kTituloDoCatalogo, e.mensagem());
    } catch (const std::exception& e) {
        visor->limpar();
        MessageService::error(kTituloDoCatalogo, QStringLiteral("Erro interno gerado:") + QString::fromUtf8(e.what()) +
                                                     QLatin1Char(' ') + QString::fromLatin1(typeid(e).name()));
    }
}

// Any answer but Yes starts a plain report. A label starts as type "1" with 2 columns, a report as
// type "0" with 1. atual_ is replaced whole, so nothing of the template selected before passes to
// the new one.
void TFrm_ImprEtiquetaNotaFiscal::Novo()
{
    const bool etiqueta = MessageService::question(kTituloDoCatalogo, QStringLiteral("Deseja no Modo Etiqueta?")) ==
                          MessageButton::Yes;
    atual_ = ModeloDeRelatorio{};
    atual_.tipoRel = etiqueta ? QStringLiteral("1") : QStringLiteral("0");
    atual_.colunas = etiqueta ? 2 : 1;
    estado_ = Estado::Incluindo;
    carregando_ = true;
    visor->limpar();
    edNome->clear();
    seColunas->setValue(atual_.colunas);
    // Reads the sources again and leaves none chosen, so the table and field lists are emptied
    // below.
    carregarFontes();
    cbFuncionalidade->setCurrentIndex(0);
    cbOrigem->setCurrentIndex(0);
    seQtdeDupl->setValue(1);
    cbTabela->clear();
    cbCampo->clear();
    carregando_ = false;
    ajustarEstado();
    edNome->setFocus();
}

void TFrm_ImprEtiquetaNotaFiscal::Editar()
{
    if (modelos_.isEmpty())
        return;
    // Browsing can leave a marked row that is not in the form, as after Excluir, so the row is
    // loaded first. When already editing, what was typed is kept.
    if (estado_ == Estado::Navegando)
        SelecionarModelo();
    estado_ = Estado::Editando;
    if (atual_.etiqueta())
        carregarTabelas();
    ajustarEstado();
}

// The state changes only after gravar succeeds; a refusal leaves the form open with what was
// typed. The id returned marks the stored row in the reloaded list.
bool TFrm_ImprEtiquetaNotaFiscal::Salvar()
{
    const ModeloDeRelatorio m = doFormulario();
    try {
        const int id = CatalogoDeModelos(TDaMoEtiqueta::instancia()).gravar(m);
        estado_ = Estado::Navegando;
        carregarLista(id);
        // Read back from the catalogue, so that the next doFormulario starts from the record as
        // stored.
        if (const auto gravado = CatalogoDeModelos(TDaMoEtiqueta::instancia()).modelo(id))
            atual_ = *gravado;
        ajustarEstado();
        return true;
    } catch (const RecusaDaFonte& e) {
        MessageService::error(kTituloDoCatalogo, e.mensagem());
    } catch (const db::DatabaseError& e) {
        MessageService::error(kTituloDoCatalogo, QString::fromUtf8(e.what()));
    }
    return false;
}

// Drops what was typed by loading the stored template again. If no row has the id in atual_,
// carregarLista falls back to the first one.
void TFrm_ImprEtiquetaNotaFiscal::Cancelar()
{
    estado_ = Estado::Navegando;
    carregarLista(atual_.itemId);
    // Enables the grid, which an inclusion had disabled; SelecionarModelo below would otherwise
    // return without loading anything.
    ajustarEstado();
    if (!modelos_.isEmpty())
        SelecionarModelo();
    // SelecionarModelo leaves the state at editing, so browsing is set again and the controls
    // adjusted once more.
    estado_ = Estado::Navegando;
    ajustarEstado();
}

// Deletes the template of the marked row, looked up in modelos_ by position, and only after a Yes.
void TFrm_ImprEtiquetaNotaFiscal::Excluir()
{
    const int r = grdModelos->currentRow();
    if (r < 0 || r >= modelos_.size())
        return;
    if (MessageService::question(kTituloDoCatalogo, QStringLiteral("Deseja realmente apagar este modelo de relatório?")) !=
        MessageButton::Yes)
        return;
    try {
        CatalogoDeModelos(TDaMoEtiqueta::instancia()).excluir(modelos_[r].itemId);
    } catch (const db::DatabaseError& e) {
        MessageService::error(kTituloDoCatalogo, QString::fromUtf8(e.what()));
        // After a database error the list, form and state stay as they were.
        return;
    }
    atual_ = ModeloDeRelatorio{};
    estado_ = Estado::Navegando;
    visor->limpar();
    // Marks the first remaining row without loading it; a click or Editar does that.
    carregarLista();
    ajustarEstado();
}

// Opens the designer on the form's current values and, if accepted, stores the whole record, so a
// new template needs no Salvar before it. Returns true only when the design was stored.
bool TFrm_ImprEtiquetaNotaFiscal::Layout()
{
    if (edNome->text().trimmed().isEmpty()) {
        MessageService::error(
            kTituloDoCatalogo,
            QStringLiteral("É necessário preencher o nome do relatório para continuar a inclusão do relatório."));
        edNome->setFocus();
        return false;
    }
    if (seColunas->value() == 0) {
        MessageService::error(
            kTituloDoCatalogo,
            QStringLiteral("É necessário colocar um número válido de colunas para continuar a inclusão do relatório."));
        seColunas->setValue(2);
        return false;
    }
    ModeloDeRelatorio m = doFormulario();
    CatalogoDeModelos catalogo(TDaMoEtiqueta::instancia());
    ModeloDeDesenho desenho;
    QStringList campos;
    try {
        // Both calls run before the designer opens, so that a source that cannot be used is
        // reported before any drawing is done. The result of the query is not needed, only its
        // refusal.
        if (m.fonteId)
            catalogo.consultaDoModelo(m);  // refuses a source with blank or altered clauses
        campos = catalogo.camposDoModelo(m);
        desenho = m.modelo.trimmed().isEmpty() ? desenhoInicial(m) : ModeloDeDesenho::deXml(m.modelo);
    } catch (const RecusaDaFonte& e) {
        MessageService::error(kTituloDoCatalogo, e.mensagem());
        return false;
    } catch (const std::exception& e) {
        MessageService::error(kTituloDoCatalogo, QStringLiteral("Erro interno gerado:") + QString::fromUtf8(e.what()) +
                                                     QLatin1Char(' ') + QString::fromLatin1(typeid(e).name()));
        return false;
    }
    // The count typed in the form goes into the design, so the designer opens with it.
    desenho.colunas = m.colunas;
    TfrmDesenhoDoModelo d(desenho, campos, m.nome, this);
    // Leaving the designer without accepting stores nothing and keeps the state and the form.
    if (ModalRunner::exec(d) != QDialog::Accepted)
        return false;
    m.modelo = d.modelo().paraXml();
    // The designer may have changed the columns: with 2 in the form and 3 in the accepted design,
    // 3 is stored, and seColunas shows 3 after the save.
    m.colunas = std::max(1, d.modelo().colunas);
    try {
        const int id = catalogo.gravar(m);
        estado_ = Estado::Navegando;
        carregarLista(id);
        if (const auto gravado = catalogo.modelo(id))
            atual_ = *gravado;
        seColunas->setValue(atual_.colunas);
        ajustarEstado();
        // Renders the record read back, after the list and the controls are up to date.
        visualizar(atual_);
        return true;
    } catch (const RecusaDaFonte& e) {
        MessageService::error(kTituloDoCatalogo, e.mensagem());
    } catch (const db::DatabaseError& e) {
        MessageService::error(kTituloDoCatalogo, QString::fromUtf8(e.what()));
    }
    return false;
}

}  // namespace kv::reportgen
