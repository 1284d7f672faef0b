#include "purchasing/forms/TfrmConsProdForn.h"

#include "common/MessageBoxes.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/PurchasingGrids.h"
#include "purchasing/ValidacaoPedidoCompra.h"
#include "ui/GridLayoutStore.h"
#include "ui/forms/EnterRule.h"
#include "users/TConfigModulos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::purchasing {

namespace {

struct ColunaProduto {
    const char* titulo;
    const char* coluna;
};

// The columns the list shows, in order; the other product columns stay hidden.
const ColunaProduto kColunasProduto[] = {
    {"Descrição", "PR_DESCRICAO"},
    {"Cód. Produto", "PR_CODIGO"},
    {"Chave de Acesso 1", "PR_CHAVE01"},
    {"Chave de Acesso 2", "PR_CHAVE02"},
    {"Chave de Acesso 3", "PR_CHAVE03"},
    {"Dígito", "PR_DIGITO"},
    {"Unidade de Compra", "PR_UNDCOMPRA"},
    {"Unidade de Venda", "PR_UNDVENDA"},
    {"Peso", "PR_PESO"},
    {"Tipo de Venda", "PR_TIPOVENDA"},
    {"Subst. Tributária", "PR_SUBTRIBUTARIA"},
    {"Alíquota ICMS", "PR_ALQICMS"},
    {"Redução ICMS", "PR_REDUCAOICMS"},
    {"Lucro Subst. Tribu.", "PR_LUCROSUBTRIB"},
    {"Alíquita ICMS Subst.", "PR_ALQICMSSUB"},
    {"Alíquota IPI", "PR_ALQIPI"},
    {"Classificação Fiscal", "PR_CLASSFISCAL"},
    {"Class. Fiscal Reduzida", "PR_CLASSFISCALR"},
    {"Estoque Mínimo", "PR_MINIMO"},
    {"Estoque Máximo", "PR_MAXIMO"},
    {"Ponto de Pedido", "PR_PONTOPEDIDO"},
    {"Valor de Compra", "PR_VLRCOMPRA"},
    {"Alíquota de Margem", "PR_ALQMARGEM"},
    {"Valor de Venda", "PR_VLRVENDA"},
};

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

}  // namespace

TfrmConsProdForn::TfrmConsProdForn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConsProdForn"));
    setWindowTitle(QStringLiteral("Pesquisa Produto deste Fornecedor"));
    auto* layout = new QVBoxLayout(this);

    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Pesquisar o texto"), this));
    EdPesquisa = new QLineEdit(this);
    EdPesquisa->setObjectName(QStringLiteral("EdPesquisa"));
    // Enter in the search text searches.
    kv::ui::manterEnterProprio(EdPesquisa);
    connect(EdPesquisa, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = EdPesquisa->cursorPosition();
        EdPesquisa->setText(t.toUpper());
        EdPesquisa->setCursorPosition(cursor);
    });
    connect(EdPesquisa, &QLineEdit::returnPressed, this, &TfrmConsProdForn::Pesquisar);
    busca->addWidget(EdPesquisa, 1);
    busca->addWidget(new QLabel(QStringLiteral("Pesquisar no campo"), this));
    CbCampo = new QComboBox(this);
    CbCampo->setObjectName(QStringLiteral("CbCampo"));
    busca->addWidget(CbCampo);
    RbInicio = new QRadioButton(QStringLiteral("Pesquisar pelo Inicio"), this);
    RbInicio->setObjectName(QStringLiteral("RbInicio"));
    RbInicio->setChecked(true);
    RbConteudo = new QRadioButton(QStringLiteral("Pesquisar pelo Conteudo"), this);
    RbConteudo->setObjectName(QStringLiteral("RbConteudo"));
    busca->addWidget(RbInicio);
    busca->addWidget(RbConteudo);
    layout->addLayout(busca);

    grid = new QTableWidget(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setColumnCount(int(std::size(kColunasProduto)));
    QStringList titulos;
    for (const ColunaProduto& c : kColunasProduto)
        titulos << QString::fromUtf8(c.titulo);
    grid->setHorizontalHeaderLabels(titulos);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->installEventFilter(this);
    CbCampo->addItems(titulos);
    connect(CbCampo, &QComboBox::activated, this, &TfrmConsProdForn::marcarColuna);
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmConsProdForn::marcarColuna);
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    connect(grid, &QTableWidget::currentCellChanged, this, [this] { atualizarNavegacao(); });
    layout->addWidget(grid, 1);
    layout->addWidget(new QLabel(QStringLiteral("Pressione [ENTER] para pesquisar ou selecionar"), this));

    auto* botoes = new QHBoxLayout;
    BtnPrimeiro = botao(this, "BtnPrimeiro", QStringLiteral("&Primeiro"));
    BtnAnterior = botao(this, "BtnAnterior", QStringLiteral("&Anterior"));
    BtnProximo = botao(this, "BtnProximo", QString::fromUtf8("P&róximo"));
    BtnUltimo = botao(this, "BtnUltimo", QStringLiteral("&Ultimo"));
    BtnCadastro = botao(this, "BtnCadastro", QStringLiteral("&Cadastro"));
    BtnCadastro->setEnabled(false);
    BtnPesquisar = botao(this, "BtnPesquisar", QStringLiteral("&Pesquisar"));
    BtnSalvarGrid = botao(this, "BtnSalvarGrid", QStringLiteral("Salvar Grid"));
    BtnSalvarGrid->setToolTip(QString::fromUtf8("Sair e salvar configurações das colunas da grid"));
    BtnSair = botao(this, "BtnSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {BtnPrimeiro, BtnAnterior, BtnProximo, BtnUltimo, BtnCadastro, BtnPesquisar,
                           BtnSalvarGrid, BtnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    connect(BtnPrimeiro, &QPushButton::clicked, this, [this] { grid->setCurrentCell(0, 0); });
    connect(BtnUltimo, &QPushButton::clicked, this,
            [this] { grid->setCurrentCell(grid->rowCount() - 1, 0); });
    connect(BtnAnterior, &QPushButton::clicked, this,
            [this] { grid->setCurrentCell(std::max(grid->currentRow() - 1, 0), 0); });
    connect(BtnProximo, &QPushButton::clicked, this,
            [this] { grid->setCurrentCell(std::min(grid->currentRow() + 1, grid->rowCount() - 1), 0); });
    connect(BtnPesquisar, &QPushButton::clicked, this, &TfrmConsProdForn::Pesquisar);
    connect(BtnSalvarGrid, &QPushButton::clicked, this, &TfrmConsProdForn::SalvarGridClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::accept);
    grid->horizontalHeader()->setSectionsMovable(true);
    resize(900, 420);
    carregarLayout();
}

void TfrmConsProdForn::carregarLayout()
{
    const int usuario = users::configModulos().Usuario;
    if (usuario < 1)
        return;
    QMap<QString, ui::GridColumnLayout> guardadas;
    try {
        guardadas = ui::GridLayoutStore(QString::fromLatin1(db::kMainConnection))
                        .load(usuario, grids::kProdutosFornecedor.number);
    } catch (const db::DatabaseError&) {
        return;  // the list stays as designed
    }
    QHeaderView* cabecalho = grid->horizontalHeader();
    std::vector<std::pair<int, int>> posicoes;  // stored position, logical column
    for (int c = 0; c < int(std::size(kColunasProduto)); ++c) {
        const auto it = guardadas.constFind(QString::fromLatin1(kColunasProduto[c].coluna));
        if (it == guardadas.cend())
            continue;
        if (it->width > 0)
            grid->setColumnWidth(c, it->width);
        grid->setColumnHidden(c, !it->visible);
        posicoes.emplace_back(it->pos, c);
    }
    std::sort(posicoes.begin(), posicoes.end());
    for (const auto& [pos, c] : posicoes)
        cabecalho->moveSection(cabecalho->visualIndex(c), std::clamp(pos, 0, grid->columnCount() - 1));
}

void TfrmConsProdForn::SalvarGridClick()
{
    const int usuario = users::configModulos().Usuario;
    if (usuario >= 1) {
        try {
            const ui::GridLayoutStore loja{QString::fromLatin1(db::kMainConnection)};
            for (int c = 0; c < int(std::size(kColunasProduto)); ++c) {
                const QString nome = QString::fromLatin1(kColunasProduto[c].coluna);
                loja.save(usuario, grids::kProdutosFornecedor.number,
                          ui::GridColumnLayout{nome, grid->horizontalHeader()->visualIndex(c),
                                               grid->columnWidth(c), !grid->isColumnHidden(c)});
            }
        } catch (const db::DatabaseError& e) {
            Erro(e.message());
            return;
        }
    }
    accept();
}

void TfrmConsProdForn::applyRequest(const Request& request)
{
    fornecedor_ = request.CFCODIGO;
    carregar(QString(), false);
    grid->setFocus();
}

TfrmConsProdForn::Result TfrmConsProdForn::handBack() const
{
    const int linha = grid->currentRow();
    if (linha < 0 || linha >= linhas_.size())
        return {};
    return {texto(linhas_[linha].value(QStringLiteral("PR_CODIGO")))};
}

void TfrmConsProdForn::Pesquisar()
{
    carregar(EdPesquisa->text(), RbConteudo->isChecked());
}

void TfrmConsProdForn::carregar(const QString& textoBusca, bool conteudo)
{
    linhas_ = ProdutosDoFornecedor(fornecedor_, textoBusca, conteudo);
    grid->setRowCount(int(linhas_.size()));
    for (int r = 0; r < linhas_.size(); ++r)
        for (int c = 0; c < int(std::size(kColunasProduto)); ++c)
            grid->setItem(r, c,
                          new QTableWidgetItem(
                              texto(linhas_[r].value(QString::fromLatin1(kColunasProduto[c].coluna)))));
    grid->resizeColumnsToContents();
    if (!linhas_.isEmpty())
        grid->setCurrentCell(0, 0);
    atualizarNavegacao();
}

void TfrmConsProdForn::marcarColuna(int coluna)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        QFont fonte = grid->horizontalHeader()->font();
        fonte.setBold(c == coluna);
        if (QTableWidgetItem* titulo = grid->horizontalHeaderItem(c))
            titulo->setFont(fonte);
        for (int r = 0; r < grid->rowCount(); ++r)
            if (QTableWidgetItem* item = grid->item(r, c)) {
                item->setBackground(c == coluna ? QColor(0xE8, 0xF0, 0xFF) : QBrush());
                item->setForeground(c == coluna ? QColor(Qt::blue) : QBrush());
            }
    }
    CbCampo->setCurrentIndex(coluna);
    EdPesquisa->setFocus();
}

bool TfrmConsProdForn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmConsProdForn::atualizarNavegacao()
{
    const int linha = grid->currentRow();
    const int ultima = grid->rowCount() - 1;
    const bool noInicio = linha <= 0;
    const bool noFim = linha >= ultima;
    BtnPrimeiro->setEnabled(!noInicio);
    BtnAnterior->setEnabled(!noInicio);
    BtnProximo->setEnabled(!noFim);
    BtnUltimo->setEnabled(!noFim);
}

}  // namespace kv::purchasing
