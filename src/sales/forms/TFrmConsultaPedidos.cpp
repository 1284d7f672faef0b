#include "sales/forms/TFrmConsultaPedidos.h"
#include "db/BrazilianNumber.h"
#include "platform/gui/GridTitleWidths.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/receivables/ReceivablesServices.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "sales/OrderLookups.h"
#include "sales/OrderValues.h"
#include "sales/forms/TFrmAprovacaoPedido.h"
#include "sales/forms/TFrmCancelaPedido.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TableColumnMenu.h"
#include "ui/forms/TableLayout.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::sales {

namespace {

const QString kData = QStringLiteral("dd/MM/yyyy");

QColor cor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QString caption()
{
    return configuracaoEmpresa().caption;
}

// A cell as the grid draws it: amounts with "###,###,###,##0.00" and
// numbers right-aligned, dates as dd/mm/yyyy, the rest left-aligned.
QTableWidgetItem* celula(const QVariant& v)
{
    auto* item = new QTableWidgetItem;
    if (v.canConvert<Decimal>() && v.metaType() == QMetaType::fromType<Decimal>()) {
        item->setText(formatarValor(v.value<Decimal>(), 2));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else if (v.metaType().id() == QMetaType::Double) {
        item->setText(formatarValor(Decimal::fromDouble(v.toDouble()), 2));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else if (v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::LongLong ||
               v.metaType().id() == QMetaType::Short) {
        item->setText(v.toString());
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else if (v.metaType().id() == QMetaType::QDate) {
        item->setText(v.toDate().toString(kData));
    } else if (v.metaType().id() == QMetaType::QDateTime) {
        item->setText(v.toDateTime().date().toString(kData));
    } else {
        item->setText(v.toString().trimmed());
    }
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QTableWidget* grade(const QString& nome, const QList<std::pair<QString, QString>>& colunas, QWidget* parent)
{
    auto* g = new QTableWidget(0, int(colunas.size()), parent);
    g->setObjectName(nome);
    QStringList titulos;
    for (const auto& c : colunas)
        titulos << c.second;
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    return g;
}

const QList<std::pair<QString, QString>>& colunasDeProduto()
{
    static const QList<std::pair<QString, QString>> c{
        {QStringLiteral("IT_PRODUTO"), QStringLiteral("Código")},
        {QStringLiteral("IT_DESCRICAO"), QStringLiteral("Descrição")},
        {QStringLiteral("IT_UNIDADE"), QStringLiteral("Un")},
        {QStringLiteral("IT_QUANTIDADE"), QStringLiteral("Qtde Aprovada")},
        {QStringLiteral("IT_VLRUNITARIO"), QStringLiteral("Unitário")},
        {QStringLiteral("IT_ALQDESCONTO"), QStringLiteral("Desc %")},
        {QStringLiteral("IT_VLRSUBTOTAL"), QStringLiteral("Valor SubTotal")},
        {QStringLiteral("IT_ALQICMS"), QStringLiteral("ICMS %")},
        {QStringLiteral("IT_VLRICMS"), QStringLiteral("Valor ICMS")},
        {QStringLiteral("IT_ALQIPI"), QStringLiteral("IPI %")},
        {QStringLiteral("IT_VLRIPI"), QStringLiteral("Valor IPI")},
        {QStringLiteral("IT_VLRTOTAL"), QStringLiteral("Valor Total")}};
    return c;
}

QList<std::pair<QString, QString>> colunasDeServico()
{
    QList<std::pair<QString, QString>> c = colunasDeProduto();
    c[3].second = QStringLiteral("Quantidade");
    c.prepend({QStringLiteral("X"), QString()});
    return c;
}

void preencher(QTableWidget* g, const QList<OrderRow>& linhas,
               const QList<std::pair<QString, QString>>& colunas,
               const std::function<RowColours(const OrderRow&)>& cores)
{
    const QSignalBlocker bloqueio(g);
    g->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const RowColours rc = cores(linhas[i]);
        for (int c = 0; c < colunas.size(); ++c) {
            QTableWidgetItem* item = celula(linhas[i].value(colunas[c].first));
            item->setForeground(cor(rc.fonte));
            item->setBackground(cor(rc.fundo));
            g->setItem(i, c, item);
        }
    }
}

}  // namespace

TFrmConsultaPedidos::TFrmConsultaPedidos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmConsultaPedidos"));
    setWindowTitle(QStringLiteral("Carteira de Pedidos"));
    montar();
    const QString emp = configuracaoEmpresa().CECODEMP;
    empresa_->setText(emp);
    const QDate hoje = QDate::currentDate();
    dataInicial_->setText(QDate(hoje.year(), hoje.month(), 1).toString(kData));
    dataFinal_->setText(hoje.toString(kData));
    try {
        diasInativo_ = OrderPortfolio::diasInativo(emp);
        users::TConfigModulos proprios;
        proprios.Usuario = users::configModulos().Usuario;
        proprios.Programa = users::configModulos().Programa;
        proprios.NomeForm = QStringLiteral("FRMCONSULTAPEDIDOS");
        proprios.CarregarPermissoesForm();
        direitoAprovar_ = proprios.Excluir;
        direitoDuplicatas_ = proprios.Editar;
        const PortfolioSettings p = OrderPortfolio::lerPreferencias(emp);
        if (!p.dataInicial.isEmpty())
            dataInicial_->setText(p.dataInicial);
        produtos_->setVisible(!p.ocultarProdutos);
        servicos_->setVisible(!p.ocultarServicos);
        carregarNiveis();
        if (p.nivel)
            for (int i = 0; i < niveis_.size(); ++i)
                if (niveis_[i].nivel.nivel == *p.nivel)
                    nivel_->setCurrentIndex(i + 1);
    } catch (const std::exception& e) {
        MessageService::error(caption(), QString::fromUtf8(e.what()));
    }
    limparContadores();
    pedidoMudou();
}

TFrmConsultaPedidos::~TFrmConsultaPedidos() = default;

void TFrmConsultaPedidos::montar()
{
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    auto edit = [this](int largura, const QString& mascara = {}) {
        auto* e = new QLineEdit(this);
        if (!mascara.isEmpty())
            e->setInputMask(mascara);
        e->setMaximumWidth(largura);
        return e;
    };
    // The company's four digits, the seller's and the client's five.
    empresa_ = edit(60, QStringLiteral("9999; "));
    vendedor_ = edit(70, QStringLiteral("99999; "));
    cliente_ = edit(70, QStringLiteral("99999; "));
    nomeCliente_ = new QLabel(this);
    data_ = new QComboBox(this);
    data_->addItems({QStringLiteral("Emissão"), QStringLiteral("Aprovado"), QStringLiteral("Faturado")});
    dataInicial_ = edit(90, QStringLiteral("99/99/9999;_"));
    dataFinal_ = edit(90, QStringLiteral("99/99/9999;_"));
    usarDatas_ = new QCheckBox(this);
    const std::pair<QWidget*, const char*> nomesDosCampos[] = {
        {empresa_, "MaEdEmpresa"}, {vendedor_, "MaEdVendedor"},        {cliente_, "MaCfCodigo"},
        {data_, "CoboData"},       {dataInicial_, "MaEdDatasInicial"}, {dataFinal_, "MaEdDatasFinal"},
        {usarDatas_, "chBoDatas"}};
    for (const auto& [w, nome] : nomesDosCampos)
        w->setObjectName(QString::fromLatin1(nome));
    usarDatas_->setChecked(true);
    selecao_ = new QComboBox(this);
    selecao_->addItems({QStringLiteral("Pedido"), QStringLiteral("Valor"), QStringLiteral("Produto")});
    inicial_ = edit(90);
    final__ = edit(90);
    valorInicial_ = edit(90);
    valorFinal_ = edit(90);
    selecao_->setObjectName(QStringLiteral("CoBoSelecao"));
    inicial_->setObjectName(QStringLiteral("MaEdInicial"));
    final__->setObjectName(QStringLiteral("MaEdFinal"));
    valorInicial_->setObjectName(QStringLiteral("NuInicial"));
    valorFinal_->setObjectName(QStringLiteral("NuFinal"));
    valorInicial_->setText(QStringLiteral("0"));
    valorFinal_->setText(QStringLiteral("0"));
    valorInicial_->hide();
    valorFinal_->hide();
    nivel_ = new QComboBox(this);
    nivel_->setObjectName(QStringLiteral("rxDblNivel"));
    nivel_->setMinimumWidth(180);
    int col = 0;
    auto rotulo = [&](const QString& t, QWidget* w, int linha) {
        topo->addWidget(new QLabel(t, this), linha, col);
        topo->addWidget(w, linha + 1, col++);
    };
    rotulo(QStringLiteral("Empresa"), empresa_, 0);
    rotulo(QStringLiteral("Vendedor"), vendedor_, 0);
    rotulo(QStringLiteral("Cliente"), cliente_, 0);
    topo->addWidget(nomeCliente_, 1, col++);
    rotulo(QStringLiteral("Data"), data_, 0);
    auto* datas = new QHBoxLayout;
    datas->addWidget(usarDatas_);
    datas->addWidget(dataInicial_);
    datas->addWidget(dataFinal_);
    topo->addWidget(new QLabel(QStringLiteral("Inicial / Final"), this), 0, col);
    topo->addLayout(datas, 1, col++);
    col = 0;
    rotulo(QStringLiteral("Seleção"), selecao_, 2);
    auto* faixa = new QHBoxLayout;
    faixa->addWidget(inicial_);
    faixa->addWidget(final__);
    faixa->addWidget(valorInicial_);
    faixa->addWidget(valorFinal_);
    topo->addWidget(new QLabel(QStringLiteral("Inicial / Final"), this), 2, col);
    topo->addLayout(faixa, 3, col++, 1, 2);
    col++;
    rotulo(QStringLiteral("Nível de Aprovação"), nivel_, 2);
    auto* localizar = new QPushButton(QStringLiteral("&Localizar"), this);
    topo->addWidget(localizar, 3, col++);
    topo->setColumnStretch(8, 1);
    raiz->addLayout(topo);

    auto* situacao = new QGroupBox(QStringLiteral(" Situação"), this);
    auto* sl = new QHBoxLayout(situacao);
    situacao_ = new QButtonGroup(this);
    const QStringList nomes{QStringLiteral("Pendentes"),  QStringLiteral("Aprovados"),
                            QStringLiteral("Concluídos"), QStringLiteral("Cancelados"),
                            QStringLiteral("Inativos"),   QStringLiteral("Todos")};
    for (int i = 0; i < nomes.size(); ++i) {
        auto* r = new QRadioButton(nomes[i], situacao);
        situacao_->addButton(r, i);
        sl->addWidget(r);
    }
    situacao_->button(0)->setChecked(true);
    auto legenda = [&](const QString& t, quint32 fundo, bool vermelho) {
        auto* l = new QLabel(t, situacao);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, cor(fundo));
        p.setColor(QPalette::WindowText, vermelho ? Qt::red : Qt::black);
        l->setPalette(p);
        sl->addWidget(l);
    };
    sl->addSpacing(20);
    legenda(QStringLiteral(" Pendentes"), kCorPendente, false);
    legenda(QStringLiteral(" Cancelados"), kCorPendente, true);
    legenda(QStringLiteral(" Aprovados"), kVerdeDinheiro, false);
    legenda(QStringLiteral(" Concluídos"), kCorConcluido, false);
    legenda(QStringLiteral("  Inativos"), kCorInativo, false);
    raiz->addWidget(situacao);

    auto* divisao = new QSplitter(Qt::Vertical, this);
    pedidos_ = grade(QStringLiteral("dbgPedido"), OrderPortfolio::colunasDaLista(), divisao);
    const QList<int> larguras{70, 95, 90, 55, 204, 209, 100, 100, 70, 88, 70, 178};
    for (int i = 0; i < larguras.size(); ++i)
        fitColumnWidth(*pedidos_, i, larguras[i]);
    produtos_ = grade(QStringLiteral("dbgProduto"), colunasDeProduto(), divisao);
    produtos_->setColumnWidth(1, 216);
    servicos_ = grade(QStringLiteral("dbgServicos"), colunasDeServico(), divisao);
    divisao->addWidget(pedidos_);
    divisao->addWidget(produtos_);
    divisao->addWidget(servicos_);
    divisao->setSizes({300, 140, 100});
    raiz->addWidget(divisao, 1);
    // The column menu of the order and product grids, then the export.
    PopupMenu1 = new ui::TableColumnMenu(this);
    PopupMenu1->addGrid(pedidos_);
    PopupMenu1->addGrid(produtos_);
    // The three grids keep the logged-in user's layout under grid 999,
    // applied once the menu has recorded the form's own for "Restaurar".
    const auto campos = [](const QList<std::pair<QString, QString>>& colunas) {
        QStringList r;
        for (const auto& c : colunas)
            r << c.first;
        return r;
    };
    const int usuario = users::loggedUser().id();
    ui::manterLayoutDaTabela(*pedidos_, usuario, 999, campos(OrderPortfolio::colunasDaLista()));
    ui::manterLayoutDaTabela(*produtos_, usuario, 999, campos(colunasDeProduto()));
    ui::manterLayoutDaTabela(*servicos_, usuario, 999, campos(colunasDeServico()));
    PopupMenu1->menu()->addSeparator();
    QAction* exportar = PopupMenu1->menu()->addAction(QStringLiteral("Exportar para Microsoft Excel..."));
    exportar->setObjectName(QStringLiteral("ExportarparaMicrosoftExcel1"));

    auto* contadores = new QHBoxLayout;
    auto painel = [&](const QString& titulo, const QString& chave, quint32 fundo) {
        auto* f = new QFrame(this);
        f->setFrameShape(QFrame::StyledPanel);
        f->setAutoFillBackground(true);
        QPalette p = f->palette();
        p.setColor(QPalette::Window, cor(fundo));
        f->setPalette(p);
        auto* fl = new QGridLayout(f);
        fl->addWidget(new QLabel(titulo, f), 0, 0, 1, 3);
        for (int i = 0; i < 3; ++i) {
            auto* l = new QLabel(f);
            l->setAlignment(Qt::AlignRight);
            contadores_.insert(chave + QString::number(i), l);
            fl->addWidget(l, 1, i);
        }
        contadores->addWidget(f);
    };
    painel(QStringLiteral("Pedidos Aprovados"), QStringLiteral("aprovados"), kVerdeDinheiro);
    painel(QStringLiteral("Pedidos faturados"), QStringLiteral("faturados"), kCorConcluido);
    painel(QStringLiteral("Pedidos não aprovados"), QStringLiteral("naoAprovados"), kCorPendente);
    painel(QStringLiteral("Total dos pedidos"), QStringLiteral("total"), 0x00FFFFFF);
    raiz->addLayout(contadores);

    auto* botoes = new QHBoxLayout;
    aprovar_ = new QPushButton(QStringLiteral("Aprovar"), this);
    cancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
    imprimir_ = new QPushButton(QStringLiteral("Imprimir"), this);
    duplicatas_ = new QPushButton(QStringLiteral("Consulta Duplicatas"), this);
    auto* sair = new QPushButton(QStringLiteral("Sai&r"), this);
    for (QPushButton* b : {aprovar_, cancelar_, imprimir_, duplicatas_})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(sair);
    raiz->addLayout(botoes);
    resize(1180, 720);

    // Each code edit's search button, and F2 in it.
    const std::pair<QLineEdit*, const char*> pesquisas[] = {{empresa_, "SpEmpresa"},
                                                            {vendedor_, "SpVendedor"},
                                                            {cliente_, "SpCliente"},
                                                            {inicial_, "SpInicial"},
                                                            {final__, "SpFinal"}};
    for (const auto& [e, nome] : pesquisas)
        ui::adicionarPesquisa(e, QString::fromLatin1(nome), [this, e = e] { pesquisar(e); });
    connect(localizar, &QPushButton::clicked, this, &TFrmConsultaPedidos::BtnLocalizarClick);
    connect(situacao_, &QButtonGroup::idClicked, this, [this](int) { BtnLocalizarClick(); });
    connect(pedidos_, &QTableWidget::itemSelectionChanged, this, &TFrmConsultaPedidos::pedidoMudou);
    connect(pedidos_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { AbrirPedido(); });
    connect(nivel_, &QComboBox::currentIndexChanged, this, [this](int) { pedidoMudou(); });
    connect(aprovar_, &QPushButton::clicked, this, &TFrmConsultaPedidos::BtnAprovarClick);
    connect(cancelar_, &QPushButton::clicked, this, &TFrmConsultaPedidos::BtnCancelarClick);
    connect(imprimir_, &QPushButton::clicked, this, &TFrmConsultaPedidos::BtnImprimirClick);
    connect(duplicatas_, &QPushButton::clicked, this, &TFrmConsultaPedidos::BtnDuplicatasClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    connect(exportar, &QAction::triggered, this, [this] {
        const QString arquivo = QFileDialog::getSaveFileName(
            this, QString(), QString(), QStringLiteral("Planilha do Microsoft Excel (*.xls)"));
        if (!arquivo.isEmpty())
            Exportar(arquivo);
    });
    connect(selecao_, &QComboBox::currentIndexChanged, this, [this](int i) {
        const bool valor = i == 1;
        inicial_->setVisible(!valor);
        final__->setVisible(!valor);
        valorInicial_->setVisible(valor);
        valorFinal_->setVisible(valor);
    });
    connect(inicial_, &QLineEdit::editingFinished, this, [this] {
        if (final__->text().trimmed().isEmpty())
            final__->setText(inicial_->text());
    });
    for (QLineEdit* d : {dataInicial_, dataFinal_})
        connect(d, &QLineEdit::editingFinished, this, [this, d] {
            if (!QDate::fromString(d->text(), kData).isValid()) {
                MessageService::error(caption(), QStringLiteral("Data inválida"));
                d->setFocus();
            }
        });
    connect(vendedor_, &QLineEdit::editingFinished, this, [this] {
        if (vendedor_->text().trimmed().isEmpty())
            return;
        if (!vendedorPorCodigo(vendedor_->text(), empresa_->text().trimmed()))
            MessageService::error(caption(), QStringLiteral("Vedendor não localizado!"));
    });
    connect(empresa_, &QLineEdit::editingFinished, this, [this] {
        const QString e = empresa_->text().trimmed();
        if (!e.isEmpty())
            empresa_->setText(e.rightJustified(4, QLatin1Char('0')));
    });
    connect(cliente_, &QLineEdit::editingFinished, this, [this] {
        nomeCliente_->clear();
        if (cliente_->text().trimmed().isEmpty())
            return;
        const std::optional<ClienteDoPedido> c = clientePorReduzido(cliente_->text(), empresa_->text());
        if (c)
            nomeCliente_->setText(c->razao);
        else
            MessageService::error(caption(), QStringLiteral("Cliente não localizado!"));
    });
}

void TFrmConsultaPedidos::carregarNiveis()
{
    niveis_ = OrderPortfolio::niveisDoUsuario(users::configModulos().Usuario);
    const QSignalBlocker bloqueio(nivel_);
    nivel_->clear();
    nivel_->addItem(QString());
    for (const OfferedLevel& n : niveis_)
        nivel_->addItem(n.nivel.descricao, n.nivel.nivel);
}

void TFrmConsultaPedidos::applyRequest(const Request& r)
{
    selecao_->setCurrentIndex(r.selecao);
    vendedor_->setText(r.vendedor);
    cliente_->setText(r.clienteInicial);
    empresa_->setText(r.empresa);
    BtnLocalizarClick();
}

void TFrmConsultaPedidos::definirDireitos(bool aprovar, bool duplicatas)
{
    direitoAprovar_ = aprovar;
    direitoDuplicatas_ = duplicatas;
    pedidoMudou();
}

QLabel* TFrmConsultaPedidos::contador(const QString& nome) const
{
    return contadores_.value(nome);
}

const OfferedLevel* TFrmConsultaPedidos::nivelEscolhido() const
{
    const int i = nivel_->currentIndex() - 1;
    if (i < 0 || i >= niveis_.size())
        return nullptr;
    return &niveis_[i];
}

int TFrmConsultaPedidos::nivelNumero() const
{
    const OfferedLevel* n = nivelEscolhido();
    return n ? n->nivel.nivel : 0;
}

PortfolioFilter TFrmConsultaPedidos::filtro() const
{
    PortfolioFilter f;
    f.empresa = empresa_->text().trimmed();
    f.vendedor = vendedor_->text().trimmed();
    f.cliente = cliente_->text().trimmed();
    f.data = PortfolioFilter::Data(data_->currentIndex());
    f.usarDatas = usarDatas_->isChecked();
    f.inicial = QDate::fromString(dataInicial_->text(), kData);
    f.final = QDate::fromString(dataFinal_->text(), kData);
    f.selecao = PortfolioFilter::Selecao(selecao_->currentIndex());
    f.inicialTexto = inicial_->text().trimmed();
    f.finalTexto = final__->text().trimmed();
    auto valor = [](const QLineEdit* e) { return db::BrazilianNumber::decimalOrZero(e->text()); };
    f.valorInicial = valor(valorInicial_);
    f.valorFinal = valor(valorFinal_);
    f.colunaProduto = configuracaoEmpresa().campoCodigoCompras;
    f.nivel = nivelNumero();
    f.situacao = PortfolioFilter::Situacao(std::max(0, situacao_->checkedId()));
    f.diasInativo = diasInativo_;
    f.usuario = users::configModulos().Usuario;
    return f;
}

void TFrmConsultaPedidos::limparContadores()
{
    for (QLabel* l : contadores_)
        l->clear();
}

void TFrmConsultaPedidos::BtnLocalizarClick()
{
    if (const std::optional<QString> aviso =
            OrderPortfolio::verificarBusca(!niveis_.isEmpty(), nivelEscolhido())) {
        MessageService::warning(caption(), *aviso);
        return;
    }
    linhas_.clear();
    limparContadores();
    const PortfolioFilter f = filtro();
    if (f.usarDatas && (!f.inicial.isValid() || !f.final.isValid())) {
        MessageService::error(caption(), QStringLiteral("Data inválida"));
        return;
    }
    try {
        linhas_ = OrderPortfolio::listar(f);
        const PortfolioTotals t = OrderPortfolio::totais(OrderPortfolio::contar(f, int(linhas_.size())));
        const QList<std::pair<QString, QStringList>> valores{
            {QStringLiteral("aprovados"), {t.qtdAprovados, t.vlrAprovados, t.pctAprovados}},
            {QStringLiteral("faturados"), {t.qtdFaturados, t.vlrFaturados, t.pctFaturados}},
            {QStringLiteral("naoAprovados"), {t.qtdNaoAprovados, t.vlrNaoAprovados, t.pctNaoAprovados}},
            {QStringLiteral("total"), {t.qtdTotal, t.vlrTotal, t.pctTotal}}};
        for (const auto& [chave, textos] : valores)
            for (int i = 0; i < 3; ++i)
                contadores_.value(chave + QString::number(i))->setText(textos[i]);
    } catch (const std::exception& e) {
        MessageService::error(caption(), QString::fromUtf8(e.what()));
    }
    const int nivel = f.nivel;
    const QDate limite = OrderPortfolio::limiteInativo(f);
    preencher(pedidos_, linhas_, OrderPortfolio::colunasDaLista(),
              [&](const OrderRow& r) { return OrderPortfolio::corDoPedido(r, nivel, limite); });
    if (!linhas_.isEmpty())
        pedidos_->selectRow(0);
    pedidoMudou();
}

OrderRow TFrmConsultaPedidos::linhaAtual() const
{
    const int i = pedidos_->currentRow();
    if (i < 0 || i >= linhas_.size())
        return {};
    return linhas_[i];
}

void TFrmConsultaPedidos::pedidoMudou()
{
    const OrderRow r = linhaAtual();
    const OfferedLevel* n = nivelEscolhido();
    const PortfolioButtons b = OrderPortfolio::botoes(r, nivelNumero(), n && n->aprovar, direitoAprovar_);
    aprovar_->setEnabled(b.aprovar);
    aprovar_->setText(b.legendaAprovar);
    cancelar_->setEnabled(b.cancelar);
    imprimir_->setEnabled(b.imprimir);
    duplicatas_->setEnabled(direitoDuplicatas_ && !r.isEmpty());
    mostrarItens();
}

void TFrmConsultaPedidos::mostrarItens()
{
    const OrderRow r = linhaAtual();
    QList<OrderRow> produtos, servicos;
    if (!r.isEmpty()) {
        try {
            produtos = OrderPortfolio::itens(integerOf(r, QStringLiteral("PV_REGISTRO")), false);
            servicos = OrderPortfolio::itens(integerOf(r, QStringLiteral("PV_REGISTRO")), true);
        } catch (const std::exception& e) {
            MessageService::error(caption(), QString::fromUtf8(e.what()));
        }
    }
    const int nivel = nivelNumero();
    auto cores = [&](const OrderRow& item) { return OrderPortfolio::corDoItem(r, item, nivel); };
    preencher(produtos_, produtos, colunasDeProduto(), cores);
    preencher(servicos_, servicos, colunasDeServico(), cores);
}

template <typename Form> void TFrmConsultaPedidos::abrirPasso()
{
    const OrderRow r = linhaAtual();
    const OfferedLevel* n = nivelEscolhido();
    if (r.isEmpty() || !n)
        return;
    if (OrderPortfolio::cancelado(r)) {
        MessageService::error(caption(), QStringLiteral("Este Pedido Já Foi Cancelado!!!"));
        return;
    }
    Form form(OrderStepInput{r, *n, OrderPortfolio::dataDaAprovacao(r, QDate::currentDate())}, this);
    ModalRunner::exec(form);
    BtnLocalizarClick();
}

void TFrmConsultaPedidos::BtnAprovarClick()
{
    abrirPasso<TFrmAprovacaoPedido>();
}

void TFrmConsultaPedidos::BtnCancelarClick()
{
    abrirPasso<TFrmCancelaPedido>();
}

void TFrmConsultaPedidos::BtnImprimirClick()
{
    const OrderRow r = linhaAtual();
    if (r.isEmpty())
        return;
    OrderPrintRequest p;
    p.reduzidoCliente = textOf(r, QStringLiteral("CL_REDUZIDO")).trimmed();
    p.codigoCliente = textOf(r, QStringLiteral("CFCODIGO"));
    p.numeroPedido = integerOf(r, QStringLiteral("PV_NUMERO"));
    p.empresaPedido = textOf(r, QStringLiteral("CECODEMP"));
    p.valorTotal = formatarValor(decimalOf(r, QStringLiteral("PV_VLRTOTALNF")), 2);
    for (const char* c : {"PV_OBSERVACAO", "PV_OBSERVACAO2", "PV_OBSERVACAO3", "PV_OBSERVACAO4"})
        p.mensagem << textOf(r, QString::fromLatin1(c));
    ui::openForm<OrderPrintRequest, OrderPrintResult>(this, QStringLiteral("TfmPrintPedidoVendas"), p);
}

void TFrmConsultaPedidos::BtnDuplicatasClick()
{
    const OrderRow r = linhaAtual();
    const QString reduzido = textOf(r, QStringLiteral("CL_REDUZIDO")).trimmed();
    if (reduzido.isEmpty())
        return;
    finance::receivables::ClientTitlesRequest q;
    q.ordem = 4;
    q.reduzidoInicial = reduzido;
    q.reduzidoFinal = reduzido;
    q.cliente = integerOf(r, QStringLiteral("CFCODIGO"));
    q.empresa = textOf(r, QStringLiteral("CECODEMP"));
    q.irParaUltimo = true;
    ui::openForm<finance::receivables::ClientTitlesRequest, finance::receivables::ClientTitlesResult>(
        this, QStringLiteral("TfrmConsultaCliTitulos"), q);
}

void TFrmConsultaPedidos::AbrirPedido()
{
    const OrderRow r = linhaAtual();
    if (r.isEmpty())
        return;
    OrderFormRequest p;
    p.pvRegistro = integerOf(r, QStringLiteral("PV_REGISTRO"));
    p.abertoPelaCarteira = true;
    ui::openForm<OrderFormRequest, OrderFormResult>(this, QStringLiteral("TfmCadPedidoVendas"), p);
}

void TFrmConsultaPedidos::Exportar(const QString& arquivo)
{
    if (linhas_.isEmpty())
        return;
    try {
        OrderPortfolio::exportar(filtro(), arquivo);
    } catch (const std::exception& e) {
        MessageService::error(caption(), QString::fromUtf8(e.what()));
    }
}

void TFrmConsultaPedidos::pesquisar(QLineEdit* edit)
{
    const bool faixa = edit == inicial_ || edit == final__;
    if (faixa && selecao_->currentIndex() == 1)
        return;  // "Valor" has no search
    QString codigo;
    if (pesquisaCampo) {
        codigo = pesquisaCampo(edit);
    } else {
        const QString form = QStringLiteral("TFrmConsultaPedidos");
        QString registro;
        if (edit == empresa_)
            ui::PesquisaEmpresa(form, codigo, registro);
        else if (edit == vendedor_)
            ui::PesquisaVendedor(form, codigo, registro);
        else if (edit == cliente_)
            ui::PesquisaClienteReduzido(form, codigo, empresa_->text().trimmed(), QString(), registro);
        else if (selecao_->currentIndex() == 0)
            ui::PesquisaPedidoVenda(form, codigo);
        else
            ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), codigo, QStringLiteral("P"),
                                empresa_->text().trimmed(), QString(), registro);
    }
    if (codigo.trimmed().isEmpty())
        return;
    edit->setText(codigo.trimmed());
    edit->setFocus();
    emit edit->editingFinished();
}

void TFrmConsultaPedidos::closeEvent(QCloseEvent* event)
{
    PortfolioSettings p;
    p.dataInicial = dataInicial_->text();
    if (const OfferedLevel* n = nivelEscolhido())
        p.nivel = n->nivel.nivel;
    p.ocultarProdutos = produtos_->isHidden();
    p.ocultarServicos = servicos_->isHidden();
    try {
        OrderPortfolio::gravarPreferencias(configuracaoEmpresa().CECODEMP, p);
    } catch (const std::exception&) {
    }
    QDialog::closeEvent(event);
}

}  // namespace kv::sales
