#include "reportgen/forms/TFrmLayOutItens.h"

#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace kv::reportgen {

namespace {

const QString kCaixaDosItens = QStringLiteral("KvMarlo");

QTableWidget* gradeDoLayout(QWidget* pai, const QStringList& titulos, const char* nome)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QLatin1String(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void preencherLinha(QTableWidget* g, int r, const QStringList& celulas)
{
    for (int c = 0; c < celulas.size(); ++c)
        g->setItem(r, c, new QTableWidgetItem(celulas[c]));
}

QString nomeDoPar(const QList<std::pair<int, QString>>& pares, std::optional<int> chave)
{
    if (chave)
        for (const auto& [k, nome] : pares)
            if (k == *chave)
                return nome;
    return {};
}

void encherCombo(QComboBox* c, const QList<std::pair<int, QString>>& pares)
{
    c->clear();
    for (const auto& [k, nome] : pares)
        c->addItem(nome, k);
}

std::optional<int> chaveDoCombo(const QComboBox* c)
{
    return c->currentIndex() >= 0 ? std::optional<int>(c->currentData().toInt()) : std::nullopt;
}

}  // namespace

TFrmLayOutItens::TFrmLayOutItens(int layout, QWidget* parent) : QDialog(parent), layout_(layout)
{
    setObjectName(QStringLiteral("FrmLayOutItens"));
    setWindowTitle(QStringLiteral("Itens do LayOut"));
    auto* raiz = new QVBoxLayout(this);
    grdItens = gradeDoLayout(this,
                             {QStringLiteral("Ordem"), QStringLiteral("Início"), QStringLiteral("Final"),
                              QStringLiteral("Qtde."), QStringLiteral("A/N"), QStringLiteral("Mult."),
                              QStringLiteral("Completar"), QStringLiteral("Origem"), QStringLiteral("Máscara / Fixo"),
                              QStringLiteral("Tabela"), QStringLiteral("Campo"), QStringLiteral("Obrig.")},
                             "grdItens");
    raiz->addWidget(grdItens, 1);
    auto* g = new QGridLayout;
    const auto caixa = [this](int maximo, const char* nome) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QLatin1String(nome));
        s->setRange(0, maximo);
        return s;
    };
    cbTipo = new QComboBox(this);
    seOrdem = caixa(9999, "seOrdem");
    seInicio = caixa(9999, "seInicio");
    seFinal = caixa(9999, "seFinal");
    seFinal->setReadOnly(true);  // follows the start and the width
    seFinal->setEnabled(false);
    seQuantidade = caixa(9999, "seQuantidade");
    cbTipoCampo = new QComboBox(this);
    cbTipoCampo->addItems({QStringLiteral("A"), QStringLiteral("N")});
    seMultiplicar = caixa(1000000, "seMultiplicar");
    cbCompletar = new QComboBox(this);
    for (int i = 0; i < 4; ++i)
        cbCompletar->addItem(legendaDoCompletar(i));
    cbOrigem = new QComboBox(this);
    for (int i = 0; !legendaDaOrigemDoLayout(i).isEmpty(); ++i)
        cbOrigem->addItem(legendaDaOrigemDoLayout(i));
    cbMascara = new QComboBox(this);
    for (int i = 0; !legendaDaMascaraDoLayout(i).isEmpty(); ++i)
        cbMascara->addItem(legendaDaMascaraDoLayout(i));
    cbTabela = new QComboBox(this);
    cbCampo = new QComboBox(this);
    cbObrigatorio = new QComboBox(this);
    cbObrigatorio->addItems({QStringLiteral("S"), QStringLiteral("N")});
    edFixo = new QLineEdit(this);
    edFixo->setObjectName(QStringLiteral("edFixo"));
    edFixo->setMaxLength(200);
    const QList<std::pair<QString, QWidget*>> entradas{
        {QStringLiteral("Tipo"), cbTipo},           {QStringLiteral("Ordem"), seOrdem},
        {QStringLiteral("Início"), seInicio},       {QStringLiteral("Final"), seFinal},
        {QStringLiteral("Quantidade"), seQuantidade}, {QStringLiteral("A ou N"), cbTipoCampo},
        {QStringLiteral("Multiplicador"), seMultiplicar}, {QStringLiteral("Completar"), cbCompletar},
        {QStringLiteral("Origem"), cbOrigem},        {QStringLiteral("Máscara"), cbMascara},
        {QStringLiteral("Tabela"), cbTabela},        {QStringLiteral("Campo"), cbCampo},
        {QStringLiteral("Obrigatório"), cbObrigatorio}, {QStringLiteral("Valor fixo"), edFixo}};
    for (int i = 0; i < entradas.size(); ++i) {
        auto* rotulo = new QLabel(entradas[i].first, this);
        rotulo->setBuddy(entradas[i].second);
        g->addWidget(rotulo, i / 4 * 2, i % 4);
        g->addWidget(entradas[i].second, i / 4 * 2 + 1, i % 4);
    }
    raiz->addLayout(g);
    auto* b = new QHBoxLayout;
    const auto botao = [this, b](const QString& t, const char* nome) {
        auto* x = new QPushButton(t, this);
        x->setObjectName(QLatin1String(nome));
        b->addWidget(x);
        return x;
    };
    btnIncluir = botao(QStringLiteral("&Incluir"), "btnIncluir");
    btnEditar = botao(QStringLiteral("&Editar"), "btnEditar");
    btnExcluir = botao(QStringLiteral("E&xcluir"), "btnExcluir");
    btnGravar = botao(QStringLiteral("&Gravar"), "btnGravar");
    btnCancelar = botao(QStringLiteral("&Cancelar"), "btnCancelar");
    btnLigacoes = botao(QStringLiteral("Ligações"), "btnLigacoes");
    btnFiltros = botao(QStringLiteral("Filtros"), "btnFiltros");
    b->addStretch();
    btnSair = botao(QStringLiteral("&Sair"), "btnSair");
    raiz->addLayout(b);

    connect(btnIncluir, &QPushButton::clicked, this, &TFrmLayOutItens::Incluir);
    connect(btnEditar, &QPushButton::clicked, this, &TFrmLayOutItens::Editar);
    connect(btnExcluir, &QPushButton::clicked, this, &TFrmLayOutItens::Excluir);
    connect(btnGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(btnCancelar, &QPushButton::clicked, this, &TFrmLayOutItens::Cancelar);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnLigacoes, &QPushButton::clicked, this, [this] {
        TFrmLayOut_Ligacoes l(layout_, this);
        ModalRunner::exec(l);
    });
    connect(btnFiltros, &QPushButton::clicked, this, [this] {
        TFRMLayOut_Filtros f(layout_, this);
        ModalRunner::exec(f);
    });
    connect(cbTipo, &QComboBox::activated, this, &TFrmLayOutItens::tipoEscolhido);
    connect(seQuantidade, &QSpinBox::editingFinished, this, &TFrmLayOutItens::quantidadeDigitada);
    connect(cbOrigem, &QComboBox::currentIndexChanged, this, &TFrmLayOutItens::origemEscolhida);
    connect(cbTabela, &QComboBox::currentIndexChanged, this, &TFrmLayOutItens::carregarCampos);
    connect(grdItens, &QTableWidget::currentCellChanged, this, [this](int r) {
        if (estado_ == Estado::Navegando && r >= 0 && r < itens_.size())
            mostrar(itens_[r]);
    });

    CadastroDeLayouts c;
    try {
        encherCombo(cbTipo, c.tipos());
        tabelas_ = c.tabelasDoDicionario();
        encherCombo(cbTabela, tabelas_);
    } catch (const db::DatabaseError& e) {
        MessageService::error(kCaixaDosItens, QString::fromUtf8(e.what()));
    }
    resize(1100, 600);
    carregar();
}

void TFrmLayOutItens::carregar()
{
    CadastroDeLayouts c;
    itens_ = c.itens(layout_);
    QHash<int, QList<std::pair<int, QString>>> campos;
    grdItens->setRowCount(int(itens_.size()));
    for (int r = 0; r < itens_.size(); ++r) {
        const ItemDoLayout& i = itens_[r];
        if (i.tabela && !campos.contains(*i.tabela))
            campos.insert(*i.tabela, c.camposDoDicionario(*i.tabela));
        const bool fixo = i.origem && entradasDaOrigem(i.origem).fixo;
        preencherLinha(grdItens, r,
                       {QString::number(i.ordem), QString::number(i.inicio), QString::number(i.fim),
                        QString::number(i.quantidade), i.tipoCampo, QString::number(i.multiplicar),
                        legendaDoCompletar(i.completar), i.origem ? legendaDaOrigemDoLayout(*i.origem) : QString(),
                        fixo ? i.fixo : legendaDaMascaraDoLayout(i.mascara), nomeDoPar(tabelas_, i.tabela),
                        i.tabela ? nomeDoPar(campos.value(*i.tabela), i.campo) : QString(), i.obrigatorio});
    }
    estado_ = Estado::Navegando;
    if (!itens_.isEmpty()) {
        grdItens->selectRow(0);
        mostrar(itens_[0]);
    }
    ajustar();
}

void TFrmLayOutItens::carregarCampos()
{
    const QSignalBlocker b(cbCampo);
    cbCampo->clear();
    if (const auto t = chaveDoCombo(cbTabela))
        encherCombo(cbCampo, CadastroDeLayouts().camposDoDicionario(*t));
    cbCampo->setCurrentIndex(-1);
}

void TFrmLayOutItens::mostrar(const ItemDoLayout& i)
{
    cbTipo->setCurrentIndex(cbTipo->findData(i.tipo));
    seOrdem->setValue(i.ordem);
    seInicio->setValue(i.inicio);
    seFinal->setValue(i.fim);
    seQuantidade->setValue(i.quantidade);
    cbTipoCampo->setCurrentText(i.tipoCampo);
    seMultiplicar->setValue(i.multiplicar);
    cbCompletar->setCurrentIndex(i.completar);
    cbOrigem->setCurrentIndex(i.origem ? *i.origem : -1);
    cbMascara->setCurrentIndex(i.mascara);
    cbTabela->setCurrentIndex(i.tabela ? cbTabela->findData(*i.tabela) : -1);
    carregarCampos();
    cbCampo->setCurrentIndex(i.campo ? cbCampo->findData(*i.campo) : -1);
    cbObrigatorio->setCurrentText(i.obrigatorio);
    edFixo->setText(i.fixo);
    origemEscolhida();
}

ItemDoLayout TFrmLayOutItens::doFormulario() const
{
    ItemDoLayout i;
    i.layout = layout_;
    i.tipo = chaveDoCombo(cbTipo).value_or(0);
    i.ordem = seOrdem->value();
    i.inicio = seInicio->value();
    i.quantidade = seQuantidade->value();
    i.fim = i.inicio + i.quantidade - 1;
    i.tipoCampo = cbTipoCampo->currentText();
    i.multiplicar = seMultiplicar->value();
    i.completar = std::max(0, cbCompletar->currentIndex());
    if (cbOrigem->currentIndex() >= 0)
        i.origem = cbOrigem->currentIndex();
    const EntradasDaOrigem e = entradasDaOrigem(i.origem);
    i.mascara = e.mascara ? std::max(0, cbMascara->currentIndex()) : 0;
    if (e.tabelaECampo && e.tabelaECampoHabilitados) {
        i.tabela = chaveDoCombo(cbTabela);
        i.campo = chaveDoCombo(cbCampo);
    }
    i.obrigatorio = cbObrigatorio->currentText();
    i.fixo = e.fixo ? edFixo->text() : QString();
    i.tipoOrdem = antigo_ ? antigo_->tipoOrdem : 1;
    return i;
}

void TFrmLayOutItens::ajustar()
{
    const bool navegando = estado_ == Estado::Navegando;
    for (QPushButton* b : {btnIncluir, btnEditar, btnExcluir, btnLigacoes, btnFiltros, btnSair})
        b->setEnabled(navegando);
    btnEditar->setEnabled(navegando && !itens_.isEmpty());
    btnExcluir->setEnabled(navegando && !itens_.isEmpty());
    btnGravar->setEnabled(!navegando);
    btnCancelar->setEnabled(!navegando);
    grdItens->setEnabled(navegando);
    for (QWidget* w : std::initializer_list<QWidget*>{cbTipo, seOrdem, seInicio, seQuantidade, cbTipoCampo,
                                                      seMultiplicar, cbCompletar, cbOrigem, cbObrigatorio})
        w->setEnabled(!navegando);
    origemEscolhida();
}

void TFrmLayOutItens::origemEscolhida()
{
    const EntradasDaOrigem e = entradasDaOrigem(cbOrigem->currentIndex() >= 0 ? std::optional<int>(cbOrigem->currentIndex())
                                                                              : std::nullopt);
    const bool editando = estado_ != Estado::Navegando;
    // A label goes with its input.
    for (QLabel* rotulo : findChildren<QLabel*>())
        if (QWidget* w = rotulo->buddy(); w == cbMascara || w == cbTabela || w == cbCampo || w == edFixo)
            rotulo->setVisible(w == edFixo ? e.fixo : w == cbMascara ? e.mascara : e.tabelaECampo);
    cbMascara->setVisible(e.mascara);
    cbMascara->setEnabled(editando && e.mascaraHabilitada);
    cbTabela->setVisible(e.tabelaECampo);
    cbCampo->setVisible(e.tabelaECampo);
    cbTabela->setEnabled(editando && e.tabelaECampoHabilitados);
    cbCampo->setEnabled(editando && e.tabelaECampoHabilitados);
    edFixo->setVisible(e.fixo);
    edFixo->setEnabled(editando);
}

void TFrmLayOutItens::tipoEscolhido()
{
    if (estado_ != Estado::Incluindo)
        return;
    if (const auto t = chaveDoCombo(cbTipo)) {
        const auto [ordem, inicio] = CadastroDeLayouts().proximaPosicao(layout_, *t);
        seOrdem->setValue(ordem);
        seInicio->setValue(inicio);
        quantidadeDigitada();
    }
}

void TFrmLayOutItens::quantidadeDigitada()
{
    seFinal->setValue(seInicio->value() + seQuantidade->value() - 1);
}

void TFrmLayOutItens::Incluir()
{
    antigo_.reset();
    estado_ = Estado::Incluindo;
    ItemDoLayout novo;
    novo.layout = layout_;
    novo.ordem = 0;
    novo.inicio = 0;
    novo.quantidade = 0;
    novo.fim = 0;
    mostrar(novo);
    cbTipo->setCurrentIndex(-1);
    cbOrigem->setCurrentIndex(-1);
    ajustar();
}

void TFrmLayOutItens::Editar()
{
    const int r = grdItens->currentRow();
    if (r < 0 || r >= itens_.size())
        return;
    antigo_ = itens_[r];
    estado_ = Estado::Editando;
    ajustar();
}

bool TFrmLayOutItens::Gravar()
{
    try {
        CadastroDeLayouts().gravarItem(doFormulario(), antigo_);
    } catch (const RecusaDoLayout& e) {
        MessageService::error(kCaixaDosItens, e.mensagem());
        return false;
    } catch (const db::DatabaseError& e) {
        MessageService::error(kCaixaDosItens, QStringLiteral("Ocorreu o seguinte erro: \r") + QString::fromUtf8(e.what()));
        return false;
    }
    antigo_.reset();
    carregar();
    return true;
}

void TFrmLayOutItens::Cancelar()
{
    antigo_.reset();
    carregar();
}

void TFrmLayOutItens::Excluir()
{
    const int r = grdItens->currentRow();
    if (r < 0 || r >= itens_.size())
        return;
    if (MessageService::question(kCaixaDosItens, QStringLiteral("Ao excluir está linha, irá alterar o lay-out do "
                                                                "arquivo.\rDeseja continuar?")) != MessageButton::Yes)
        return;
    try {
        CadastroDeLayouts().excluirItem(layout_, itens_[r].tipo, itens_[r].ordem);
    } catch (const db::DatabaseError& e) {
        MessageService::error(kCaixaDosItens, QStringLiteral("Ocorreu o seguinte erro: \r") + QString::fromUtf8(e.what()));
        return;
    }
    carregar();
}

// ---- joins and filters ------------------------------------------------------------------

namespace {

// The buttons of the joins and filters dialogs, and what each state
// enables: the inputs, "&Gravar" and "&Cancelar" only while a row is added
// or edited; the rest only while browsing.
struct BotoesDoDialogo {
    QPushButton *incluir, *editar, *excluir, *gravar, *cancelar, *sair;

    BotoesDoDialogo(QPushButton* i, QPushButton* e, QPushButton* x, QPushButton* g, QPushButton* c, QPushButton* s)
        : incluir(i), editar(e), excluir(x), gravar(g), cancelar(c), sair(s)
    {
    }
    BotoesDoDialogo(QDialog* pai, QBoxLayout* raiz)
    {
        auto* b = new QHBoxLayout;
        const auto botao = [&](const char* texto, const char* nome) {
            auto* x = new QPushButton(QString::fromUtf8(texto), pai);
            x->setObjectName(QLatin1String(nome));
            b->addWidget(x);
            return x;
        };
        incluir = botao("&Incluir", "btnIncluir");
        editar = botao("&Editar", "btnEditar");
        excluir = botao("E&xcluir", "btnExcluir");
        gravar = botao("&Gravar", "btnGravar");
        cancelar = botao("&Cancelar", "btnCancelar");
        b->addStretch();
        sair = botao("&Sair", "btnSair");
        raiz->addLayout(b);
        QObject::connect(sair, &QPushButton::clicked, pai, &QDialog::accept);
    }
    void ajustar(bool editando, bool temLinhas, QTableWidget* grade, const QList<QWidget*>& entradas) const
    {
        incluir->setEnabled(!editando);
        editar->setEnabled(!editando && temLinhas);
        excluir->setEnabled(!editando && temLinhas);
        sair->setEnabled(!editando);
        gravar->setEnabled(editando);
        cancelar->setEnabled(editando);
        grade->setEnabled(!editando);
        for (QWidget* w : entradas)
            w->setEnabled(editando);
    }
};

// Chooses the item whose key is `chave` (none when no item has it).
void escolherChave(QComboBox* c, int chave)
{
    c->setCurrentIndex(c->findData(chave));
}

// The row of the grid the user is on, when it holds one of `n` rows.
std::optional<int> linhaAtual(const QTableWidget* g, qsizetype n)
{
    const int r = g->currentRow();
    return r >= 0 && r < n ? std::optional<int>(r) : std::nullopt;
}

// Deletes the row the user is on after the question answered Yes; false
// when nothing was deleted. The deletion is applied at once.
bool excluirAposPergunta(const QTableWidget* g, qsizetype n, const char* pergunta,
                         const std::function<void(int)>& excluir)
{
    const auto r = linhaAtual(g, n);
    if (!r || MessageService::question(kCaixaDosItens, QString::fromUtf8(pergunta)) != MessageButton::Yes)
        return false;
    try {
        excluir(*r);
    } catch (const db::DatabaseError& e) {
        MessageService::error(kCaixaDosItens, QString::fromUtf8(e.what()));
    }
    return true;
}

}  // namespace

TFrmLayOut_Ligacoes::TFrmLayOut_Ligacoes(int layout, QWidget* parent) : QDialog(parent), layout_(layout)
{
    setObjectName(QStringLiteral("FrmLayOut_Ligacoes"));
    setWindowTitle(QString::fromUtf8("Ligações"));
    auto* raiz = new QVBoxLayout(this);
    grdLigacoes = gradeDoLayout(this,
                                {QStringLiteral("Tabela 1"), QStringLiteral("Campo 1"), QStringLiteral("="),
                                 QStringLiteral("Tabela 2"), QStringLiteral("Campo 2")},
                                "grdLigacoes");
    raiz->addWidget(grdLigacoes, 1);
    auto* g = new QGridLayout;
    cbTabela1 = new QComboBox(this);
    cbCampo1 = new QComboBox(this);
    cbTabela2 = new QComboBox(this);
    cbCampo2 = new QComboBox(this);
    g->addWidget(cbTabela1, 0, 0);
    g->addWidget(cbCampo1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("="), this), 0, 2);
    g->addWidget(cbTabela2, 0, 3);
    g->addWidget(cbCampo2, 0, 4);
    raiz->addLayout(g);
    const BotoesDoDialogo b(this, raiz);
    btnIncluir = b.incluir;
    btnEditar = b.editar;
    btnExcluir = b.excluir;
    btnGravar = b.gravar;
    btnCancelar = b.cancelar;
    btnSair = b.sair;
    CadastroDeLayouts c;
    const auto tabelas = c.tabelasDosItens(layout_);
    encherCombo(cbTabela1, tabelas);
    encherCombo(cbTabela2, tabelas);
    const auto campos = [](QComboBox* tabela, QComboBox* campo) {
        campo->clear();
        if (const auto t = chaveDoCombo(tabela))
            encherCombo(campo, CadastroDeLayouts().camposDoDicionario(*t));
    };
    connect(cbTabela1, &QComboBox::currentIndexChanged, this, [=, this] { campos(cbTabela1, cbCampo1); });
    connect(cbTabela2, &QComboBox::currentIndexChanged, this, [=, this] { campos(cbTabela2, cbCampo2); });
    campos(cbTabela1, cbCampo1);
    campos(cbTabela2, cbCampo2);
    connect(btnIncluir, &QPushButton::clicked, this, &TFrmLayOut_Ligacoes::Incluir);
    connect(btnEditar, &QPushButton::clicked, this, &TFrmLayOut_Ligacoes::Editar);
    connect(btnGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(btnCancelar, &QPushButton::clicked, this, &TFrmLayOut_Ligacoes::Cancelar);
    connect(btnExcluir, &QPushButton::clicked, this, &TFrmLayOut_Ligacoes::Excluir);
    resize(800, 400);
    carregar();
}

void TFrmLayOut_Ligacoes::carregar()
{
    CadastroDeLayouts c;
    ligacoes_ = c.ligacoes(layout_);
    const auto tabelas = c.tabelasDoDicionario();
    grdLigacoes->setRowCount(int(ligacoes_.size()));
    for (int r = 0; r < ligacoes_.size(); ++r) {
        const LigacaoDoLayout& l = ligacoes_[r];
        preencherLinha(grdLigacoes, r,
                       {nomeDoPar(tabelas, l.tabela1), nomeDoPar(c.camposDoDicionario(l.tabela1), l.campo1),
                        QStringLiteral("="), nomeDoPar(tabelas, l.tabela2),
                        nomeDoPar(c.camposDoDicionario(l.tabela2), l.campo2)});
    }
    ajustar();
}

void TFrmLayOut_Ligacoes::ajustar()
{
    const BotoesDoDialogo b(btnIncluir, btnEditar, btnExcluir, btnGravar, btnCancelar, btnSair);
    b.ajustar(editando_.has_value(), !ligacoes_.isEmpty(), grdLigacoes, {cbTabela1, cbCampo1, cbTabela2, cbCampo2});
}

void TFrmLayOut_Ligacoes::Incluir()
{
    editando_ = 0;
    ajustar();
}

void TFrmLayOut_Ligacoes::Editar()
{
    const auto r = linhaAtual(grdLigacoes, ligacoes_.size());
    if (!r)
        return;
    const LigacaoDoLayout& l = ligacoes_[*r];
    escolherChave(cbTabela1, l.tabela1);
    escolherChave(cbCampo1, l.campo1);
    escolherChave(cbTabela2, l.tabela2);
    escolherChave(cbCampo2, l.campo2);
    editando_ = l.registro;
    ajustar();
}

void TFrmLayOut_Ligacoes::Cancelar()
{
    editando_.reset();
    ajustar();
}

bool TFrmLayOut_Ligacoes::Gravar()
{
    if (!editando_)
        return false;
    const auto t1 = chaveDoCombo(cbTabela1), c1 = chaveDoCombo(cbCampo1), t2 = chaveDoCombo(cbTabela2),
               c2 = chaveDoCombo(cbCampo2);
    if (!t1 || !c1 || !t2 || !c2) {
        MessageService::error(kCaixaDosItens, QString::fromUtf8("Escolha as duas tabelas e os seus campos."));
        return false;
    }
    try {
        CadastroDeLayouts().gravarLigacao({*editando_, layout_, *t1, *c1, *t2, *c2});
    } catch (const db::DatabaseError& e) {
        MessageService::error(kCaixaDosItens, QString::fromUtf8(e.what()));
        return false;
    }
    editando_.reset();
    carregar();
    return true;
}

void TFrmLayOut_Ligacoes::Excluir()
{
    if (!editando_ && excluirAposPergunta(grdLigacoes, ligacoes_.size(), "Deseja realmente excluir está ligação?",
                                          [this](int r) { CadastroDeLayouts().excluirLigacao(ligacoes_[r].registro); }))
        carregar();
}

TFRMLayOut_Filtros::TFRMLayOut_Filtros(int layout, QWidget* parent) : QDialog(parent), layout_(layout)
{
    setObjectName(QStringLiteral("FRMLayOut_Filtros"));
    setWindowTitle(QStringLiteral("Filtros"));
    auto* raiz = new QVBoxLayout(this);
    grdFiltros = gradeDoLayout(this, {QStringLiteral("Tabela"), QStringLiteral("Campo"), QString::fromUtf8("Condição")},
                               "grdFiltros");
    raiz->addWidget(grdFiltros, 1);
    auto* f = new QFormLayout;
    cbTabela = new QComboBox(this);
    cbCampo = new QComboBox(this);
    cbCondicao = new QComboBox(this);
    cbCondicao->addItems(condicoesDoFiltro());
    edLabel = new QLineEdit(this);
    edLabel->setMaxLength(20);
    f->addRow(QStringLiteral("Tabela"), cbTabela);
    f->addRow(QStringLiteral("Campo"), cbCampo);
    f->addRow(QString::fromUtf8("Condição"), cbCondicao);
    f->addRow(QStringLiteral("Label"), edLabel);
    raiz->addLayout(f);
    const BotoesDoDialogo b(this, raiz);
    btnIncluir = b.incluir;
    btnEditar = b.editar;
    btnExcluir = b.excluir;
    btnGravar = b.gravar;
    btnCancelar = b.cancelar;
    btnSair = b.sair;
    encherCombo(cbTabela, CadastroDeLayouts().tabelasDosItens(layout_));
    const auto campos = [this] {
        cbCampo->clear();
        if (const auto t = chaveDoCombo(cbTabela))
            encherCombo(cbCampo, CadastroDeLayouts().camposDoDicionario(*t));
    };
    connect(cbTabela, &QComboBox::currentIndexChanged, this, campos);
    campos();
    connect(btnIncluir, &QPushButton::clicked, this, &TFRMLayOut_Filtros::Incluir);
    connect(btnEditar, &QPushButton::clicked, this, &TFRMLayOut_Filtros::Editar);
    connect(btnGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(btnCancelar, &QPushButton::clicked, this, &TFRMLayOut_Filtros::Cancelar);
    connect(btnExcluir, &QPushButton::clicked, this, &TFRMLayOut_Filtros::Excluir);
    resize(600, 400);
    carregar();
}

void TFRMLayOut_Filtros::carregar()
{
    CadastroDeLayouts c;
    filtros_ = c.filtros(layout_);
    const auto tabelas = c.tabelasDoDicionario();
    grdFiltros->setRowCount(int(filtros_.size()));
    for (int r = 0; r < filtros_.size(); ++r) {
        const FiltroDoLayout& x = filtros_[r];
        preencherLinha(grdFiltros, r,
                       {nomeDoPar(tabelas, x.tabela), nomeDoPar(c.camposDoDicionario(x.tabela), x.campo), x.condicao});
    }
    ajustar();
}

void TFRMLayOut_Filtros::ajustar()
{
    const BotoesDoDialogo b(btnIncluir, btnEditar, btnExcluir, btnGravar, btnCancelar, btnSair);
    b.ajustar(editando_.has_value(), !filtros_.isEmpty(), grdFiltros, {cbTabela, cbCampo, cbCondicao, edLabel});
}

void TFRMLayOut_Filtros::Incluir()
{
    edLabel->clear();
    editando_ = 0;
    ajustar();
}

void TFRMLayOut_Filtros::Editar()
{
    const auto r = linhaAtual(grdFiltros, filtros_.size());
    if (!r)
        return;
    const FiltroDoLayout& x = filtros_[*r];
    escolherChave(cbTabela, x.tabela);
    escolherChave(cbCampo, x.campo);
    cbCondicao->setCurrentText(x.condicao);
    edLabel->setText(x.label);
    editando_ = x.registro;
    ajustar();
}

void TFRMLayOut_Filtros::Cancelar()
{
    editando_.reset();
    ajustar();
}

bool TFRMLayOut_Filtros::Gravar()
{
    if (!editando_)
        return false;
    const auto t = chaveDoCombo(cbTabela), c = chaveDoCombo(cbCampo);
    if (!t || !c) {
        MessageService::error(kCaixaDosItens, QStringLiteral("Escolha a tabela e o campo."));
        return false;
    }
    try {
        CadastroDeLayouts().gravarFiltro({*editando_, layout_, *t, *c, cbCondicao->currentText(), edLabel->text()});
    } catch (const RecusaDoLayout& e) {
        MessageService::error(kCaixaDosItens, e.mensagem());
        return false;
    } catch (const db::DatabaseError& e) {
        MessageService::error(kCaixaDosItens, QString::fromUtf8(e.what()));
        return false;
    }
    editando_.reset();
    carregar();
    return true;
}

void TFRMLayOut_Filtros::Excluir()
{
    if (!editando_ && excluirAposPergunta(grdFiltros, filtros_.size(), "Deseja realmente excluir este filtro?",
                                          [this](int r) { CadastroDeLayouts().excluirFiltro(filtros_[r].registro); }))
        carregar();
}

}  // namespace kv::reportgen
