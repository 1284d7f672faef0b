#include "invoicing/forms/InvoiceItemsPanel.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSetModel.h"
#include "db/Field.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/forms/TfmNotaSaidaItens.h"
#include "platform/gui/ModalRunner.h"
#include "ui/NumberMask.h"
#include "ui/forms/TKvDBGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv::invoicing {

namespace {

struct Coluna {
    const char* campo;
    const char* titulo;  // nullptr: the field's own caption
};

const Coluna kProdutos[] = {
    {"IT_PRODUTO", "Código"},
    {"IT_NUMERO", "Nº"},
    {"IT_DESCRICAO", "Descrição"},
    {"IT_UNIDADE", "Unid."},
    {"IT_PESO", "Peso"},
    {"IT_QUANTIDADE", "Quantidade"},
    {"IT_VLRUNITARIO", "Vlr Unitário"},
    {"IT_ALQICMS", "% ICMS"},
    {"IT_VLRICMS", "ICMS"},
    {"IT_VLRICMSSUBS", "ICMS Subs"},
    {"IT_VLRRETIDA", "ICMS Retido"},
    {"IT_ALQIPI", "% IPI"},
    {"IT_VLRIPI", "IPI"},
    {"IT_ALQDESCONTO", "% Desc"},
    {"TOTAL_DESCONTO", "Vlr Desconto"},
    {"IT_VLRSUBTOTAL", "SubTotal"},
    {"IT_VLRPIS", "PIS"},
    {"IT_VLRCOFINS", "COFINS"},
    {"IT_VLRFRETE", "Frete"},
    {"IT_VLRSEGURO", "Seguro"},
    {"IT_VLROUTRASDESP", "Outras Desp."},
    {"IT_VTOT_TRIB", "Total Tributação"},
    {"IT_VLRTOTAL", "TOTAL"},
    {"ALQ_FUNDO_POBREZA", "FCP %"},
    {"VLR_FUNDO_POBREZA", "Valor FCP"},
    {"VLR_BASE_CALC_ICMS_DIF", "Valor Base Cálc ICMS na UF Destino"},
    {"ALQ_ICMS_DIF", "% ICMS Interno Destinatário"},
    {"VLR_ICMS_DIF", "ICMS Destino"},
    {"ALQ_ICMS_INTER", "Alq ICMS Interestadual"},
    {"VLR_ICMS_INTER", "ICMS Interestadual"},
    {"ALQ_RECOLHIMENTO_DIFAL_DEST", "% Partilha Destino"},
    {"VLR_DIFAL_DEST", "Valor Partilha Destino"},
    {"ALQ_RECOLHIMENTO_DIFAL", "% Partilha Origem"},
    {"VLR_DIFAL", "Valor Partilha Origem"},
};
const Coluna kServicos[] = {
    {"IT_PRODUTO", "Código"}, {"IT_NUMERO", "Nº"},     {"IT_DESCRICAO", "Descrição"},  {"IT_UNIDADE", "Unid."},
    {"IT_QUANTIDADE", "Quantidade"}, {"IT_VLRUNITARIO", "Vlr Unitário"}, {"IT_ALQDESCONTO", "% Desc"},
    {"IT_VLRSUBTOTAL", "SubTotal"}, {"IT_ALQISS", "% ISS"}, {"IT_VLRTOTAL", "TOTAL"},
};
const Coluna kRemessas[] = {
    {"IT_PRODUTO", "Código"},   {"IT_NUMERO", "Nº"},         {"IT_DESCRICAO", "Descrição"}, {"IT_UNIDADE", "Unid."},
    {"IT_QUANTIDADE", "Quantidade"}, {"IT_VLRUNITARIO", "Vlr Unitário"}, {"IT_VLRTOTAL", "TOTAL"},
};

// The item grids show amounts and rates the Brazilian way with two
// decimals, as every grid of the suite; quantity, weight and unit value with
// the company's places for sales (as the item form edits them), two when it
// sets none. Codes and texts as they are.
QString textoDaGrade(const QString& campo, const QVariant& v)
{
    static const QStringList textos{QStringLiteral("IT_PRODUTO"), QStringLiteral("IT_NUMERO"),
                                    QStringLiteral("IT_DESCRICAO"), QStringLiteral("IT_UNIDADE")};
    if (v.isNull() || textos.contains(campo, Qt::CaseInsensitive))
        return db::Field::toText(v);
    Decimal valor;
    if (v.userType() == qMetaTypeId<Decimal>())
        valor = v.value<Decimal>();
    else if (v.typeId() == QMetaType::Double)
        valor = Decimal::fromDouble(v.toDouble());
    else {
        try {
            valor = Decimal::fromString(db::Field::toText(v));
        } catch (const std::exception&) {
            return db::Field::toText(v);
        }
    }
    int casas = 2;
    if (campo == QLatin1String("IT_QUANTIDADE") || campo == QLatin1String("IT_PESO") ||
        campo == QLatin1String("IT_VLRUNITARIO")) {
        const int venda = configuracaoEmpresa().codigos.value(QStringLiteral("CO_CASASSAIDA")).toInt();
        if (venda > 0)
            casas = venda;
    }
    return ui::formatNumber(valor, QStringLiteral("###,###,##0.") + QString(casas, QLatin1Char('0')));
}

template <size_t N>
ui::TKvDBGrid* grade(QWidget* pai, const char* nome, db::DataSet& ds, const Coluna (&colunas)[N], int codigo,
                     int usuario)
{
    auto* g = new ui::TKvDBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    QStringList campos;
    for (const Coluna& c : colunas)
        campos << QString::fromLatin1(c.campo);
    db::DataSetModel* m = g->setDataSet(&ds, campos);
    m->setFormatter(&textoDaGrade);
    for (const Coluna& c : colunas)
        if (c.titulo)
            m->setTitle(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo));
    g->setCodGrid(codigo);
    g->setCodUsu(usuario);
    // The ICMS of each rate is kept, not shown.
    for (const char* oculto : {"VLR_ICMS_DIF", "VLR_ICMS_INTER"}) {
        const int i = g->indexOfField(QString::fromLatin1(oculto));
        if (i >= 0)
            g->setColumnLayout(i, g->widthAt(i), false);
    }
    return g;
}

QWidget* pagina(QTabWidget* abas, const QString& titulo, QWidget* conteudo)
{
    auto* w = new QWidget(abas);
    auto* l = new QVBoxLayout(w);
    auto* cabecalho = new QLabel(titulo, w);
    cabecalho->setStyleSheet(QStringLiteral("font-weight: bold"));
    l->addWidget(cabecalho);
    conteudo->setParent(w);
    l->addWidget(conteudo);
    abas->addTab(w, titulo.trimmed());
    return w;
}

}  // namespace

InvoiceItemsPanel::InvoiceItemsPanel(TdmNotaSaida& dm, QWidget* parent) : QWidget(parent), dm_(dm)
{
    setObjectName(QStringLiteral("InvoiceItemsPanel"));
    auto* raiz = new QVBoxLayout(this);
    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(QStringLiteral("pcItens"));
    raiz->addWidget(paginas_);
    const int usuario = dm.formulario.usuario;
    dbgProduto = grade(this, "dbgProduto", dm.cdsNfItens, kProdutos, 2201, usuario);
    dbgServico = grade(this, "dbgServico", dm.cdsNfItensServ, kServicos, 2202, usuario);
    dbgRemessa = grade(this, "dbgRemessa", dm.cdsNfItensRemessa, kRemessas, 2203, usuario);
    pagina(paginas_, QStringLiteral("     Produtos"), dbgProduto);
    pagina(paginas_, QStringLiteral("     Serviços"), dbgServico);
    pagina(paginas_, QStringLiteral("     Simples Remessa"), dbgRemessa);
    for (ui::TKvDBGrid* g : {dbgProduto, dbgServico, dbgRemessa})
        g->installEventFilter(this);
    connect(paginas_, &QTabWidget::currentChanged, this, &InvoiceItemsPanel::setPagina);

    auto* botoes = new QHBoxLayout;
    btnIncluirItens = new QPushButton(QStringLiteral("Inc&luir"), this);
    btnIncluirItens->setObjectName(QStringLiteral("btnIncluirItens"));
    btnAlteraItem = new QPushButton(QStringLiteral("Al&terar"), this);
    btnAlteraItem->setObjectName(QStringLiteral("btnAlteraItem"));
    btnExcluirItem = new QPushButton(QStringLiteral("Excl&uir"), this);
    btnExcluirItem->setObjectName(QStringLiteral("btnExcluirItem"));
    botoes->addStretch();
    for (QPushButton* b : {btnIncluirItens, btnAlteraItem, btnExcluirItem})
        botoes->addWidget(b);
    raiz->addLayout(botoes);
    connect(btnIncluirItens, &QPushButton::clicked, this, &InvoiceItemsPanel::btnIncluirItensClick);
    connect(btnAlteraItem, &QPushButton::clicked, this, &InvoiceItemsPanel::btnAlteraItemClick);
    connect(btnExcluirItem, &QPushButton::clicked, this, &InvoiceItemsPanel::btnExcluirItemClick);

    const int linhas = LinhasItensConfiguradas();
    orcamento_.configuradas = orcamento_.restantes = linhas > 0 ? linhas : 20;
    orcamento_.limitar = LimitarItensConfigurado();
    dm.formulario.paginaItem = 0;
}

InvoiceItemsPanel::~InvoiceItemsPanel() = default;

void InvoiceItemsPanel::setPagina(int pagina)
{
    dm_.formulario.paginaItem = pagina;
    if (paginas_->currentIndex() != pagina)
        paginas_->setCurrentIndex(pagina);
}

bool InvoiceItemsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Entering and leaving a grid both make it the page the buttons act on.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (watched == dbgProduto)
            dm_.formulario.paginaItem = 0;
        else if (watched == dbgServico)
            dm_.formulario.paginaItem = 1;
        else if (watched == dbgRemessa)
            dm_.formulario.paginaItem = 2;
    }
    return QWidget::eventFilter(watched, event);
}

int InvoiceItemsPanel::mostrarFormulario(TfmNotaSaidaItens& form, const ItemFormPreset& preset)
{
    form.DBTipo->setCurrentIndex(preset.tipo);
    if (preset.limparDivisao)
        form.dbeDivisao->clear();
    form.dbeDivisao->setEnabled(preset.divisaoHabilitada);
    form.spbDivisao->setEnabled(preset.divisaoHabilitada);
    form.Habilita(true);
    if (prepararFormulario_)
        prepararFormulario_(form);
    return ModalRunner::exec(form);
}

void InvoiceItemsPanel::btnIncluirItensClick()
{
    ItemFormPreset preset;
    if (lerOrcamento_)
        orcamento_ = lerOrcamento_();
    if (!PrepararInclusao(dm_, orcamento_, gravarNota_, preset))
        return;
    bool normal = false;
    {
        TfmNotaSaidaItens form(dm_, this);
        try {
            mostrarFormulario(form, preset);
            normal = true;
        } catch (...) {
            ConcluirInclusao(dm_, false);
            btnIncluirItens->setFocus();
            throw;
        }
    }
    ConcluirInclusao(dm_, normal);
    btnIncluirItens->setFocus();
    emit itensAlterados();
}

void InvoiceItemsPanel::btnAlteraItemClick()
{
    ItemFormPreset preset;
    if (!PrepararAlteracao(dm_, preset))
        return;
    bool normal = false;
    {
        TfmNotaSaidaItens form(dm_, this);
        dm_.formulario.ModoItem = 1;
        try {
            mostrarFormulario(form, preset);
            normal = true;
        } catch (...) {
            ConcluirAlteracao(dm_, false);
            throw;
        }
    }
    ConcluirAlteracao(dm_, normal);
    if (dm_.tipoNota() != QLatin1String("I"))
        btnIncluirItens->setFocus();
    emit itensAlterados();
}

void InvoiceItemsPanel::btnExcluirItemClick()
{
    ExcluirItem(dm_);
    emit itensAlterados();
}

}  // namespace kv::invoicing
