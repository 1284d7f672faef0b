#include "sales/forms/TFrmRelSaidaAvulsa.h"

#include "platform/MessageService.h"
#include "sales/forms/CurrentCompany.h"
#include "ui/forms/LastChoices.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::sales {

namespace {

QLineEdit* dataDoRelatorioSaidas(QWidget* parent, const QString& nome)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    e->setFixedWidth(90);
    return e;
}

QToolButton* botaoDeBusca(QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("F2"));
    return b;
}

}  // namespace

TFrmRelSaidaAvulsa::TFrmRelSaidaAvulsa(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFrmRelSaidaAvulsa"));
    setWindowTitle(QStringLiteral("Relatórios de Saidas Avulsas"));
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    MaEmpresa = new QLineEdit(empresaAtual(), this);
    MaEmpresa->setObjectName(QStringLiteral("MaEmpresa"));
    MaEmpresa->setMaxLength(4);
    MaEmpresa->setFixedWidth(60);
    auto* spEmpresa = botaoDeBusca(this);
    topo->addWidget(new QLabel(QStringLiteral("Empresa"), this), 0, 0);
    topo->addWidget(MaEmpresa, 0, 1);
    topo->addWidget(spEmpresa, 0, 2);
    auto* datas = new QGroupBox(QStringLiteral(" Intervalo de Datas "), this);
    auto* dl = new QGridLayout(datas);
    MaDataI = dataDoRelatorioSaidas(datas, QStringLiteral("MaDataI"));
    MaDataF = dataDoRelatorioSaidas(datas, QStringLiteral("MaDataF"));
    dl->addWidget(new QLabel(QStringLiteral("Inicial......."), datas), 0, 0);
    dl->addWidget(MaDataI, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Final........."), datas), 1, 0);
    dl->addWidget(MaDataF, 1, 1);
    topo->addWidget(datas, 1, 0, 1, 3);
    auto* selecao = new QGroupBox(QStringLiteral(" Seleção "), this);
    auto* sl = new QGridLayout(selecao);
    EdSelecaoInicial = new QLineEdit(selecao);
    EdSelecaoFinal = new QLineEdit(selecao);
    for (QLineEdit* e : {EdSelecaoInicial, EdSelecaoFinal}) {
        e->setMaxLength(12);
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
    }
    CbOrdem = new QComboBox(selecao);
    CbOrdem->addItems({QStringLiteral("Data"), QStringLiteral("Documento"), QStringLiteral("Ordem Compra")});
    sl->addWidget(new QLabel(QStringLiteral("Inicial......."), selecao), 0, 0);
    sl->addWidget(EdSelecaoInicial, 0, 1);
    sl->addWidget(new QLabel(QStringLiteral("Final..........."), selecao), 1, 0);
    sl->addWidget(EdSelecaoFinal, 1, 1);
    sl->addWidget(new QLabel(QStringLiteral("Ordem"), selecao), 2, 0);
    sl->addWidget(CbOrdem, 2, 1);
    topo->addWidget(selecao, 1, 3);
    ChBoDetalha = new QCheckBox(QStringLiteral("Detalhar Itens"), this);
    ChBoDetalha->setObjectName(QStringLiteral("ChBoDetalha"));
    topo->addWidget(ChBoDetalha, 2, 0, 1, 3);
    raiz->addLayout(topo);

    auto* produtos = new QGroupBox(QStringLiteral("Produtos"), this);
    auto* pl = new QGridLayout(produtos);
    MaProduto = new QLineEdit(produtos);
    MaProduto->setObjectName(QStringLiteral("MaProduto"));
    auto* spProduto = botaoDeBusca(produtos);
    auto* mais = new QPushButton(QStringLiteral("+"), produtos);
    auto* menos = new QPushButton(QStringLiteral("-"), produtos);
    auto* todos = new QPushButton(QStringLiteral("++"), produtos);
    lbProdutos = new QListWidget(produtos);
    lbProdutos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pl->addWidget(MaProduto, 0, 0);
    pl->addWidget(spProduto, 0, 1);
    pl->addWidget(mais, 0, 2);
    pl->addWidget(menos, 0, 3);
    pl->addWidget(todos, 0, 4);
    pl->addWidget(lbProdutos, 1, 0, 1, 5);
    raiz->addWidget(produtos);
    impressora = new ui::ReportPrinterBox(true, this, QStringLiteral("Propriedades"));
    raiz->addWidget(impressora);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BitBtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(BitBtnSair);
    raiz->addLayout(botoes);

    connect(spEmpresa, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaEmpresa(QString(), codigo, registro);
        if (!codigo.isEmpty())
            MaEmpresa->setText(codigo);
    });
    connect(spProduto, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), codigo, QStringLiteral("P"), empresaAtual(), QString(),
                            registro);
        if (!codigo.isEmpty())
            MaProduto->setText(codigo);
    });
    connect(mais, &QPushButton::clicked, this, [this] { incluirProduto(); });
    connect(menos, &QPushButton::clicked, this, [this] { removerSelecionados(); });
    connect(todos, &QPushButton::clicked, this, [this] { incluirTodos(); });
    connect(BtnImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);
    ui::LembrarEscolhas(this, {{"ChBoDetalha", ChBoDetalha},
                               {"CbOrdem", CbOrdem},
                               {"SpEdVias", impressora->SpEdVias},
                               {"CBPreview", impressora->CBPreview}});
}

void TFrmRelSaidaAvulsa::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmRelSaidaAvulsa::incluirProduto()
{
    if (const auto p = LooseSalesReport::produto(MaProduto->text())) {
        auto* item = new QListWidgetItem(p->linha, lbProdutos);
        item->setData(Qt::UserRole, p->registro);
        MaProduto->clear();
    }
}

void TFrmRelSaidaAvulsa::incluirTodos()
{
    const QList<ProdutoDaLista> l = LooseSalesReport::todosOsProdutos();
    if (l.isEmpty())
        return;
    lbProdutos->clear();
    for (const ProdutoDaLista& p : l)
        (new QListWidgetItem(p.linha, lbProdutos))->setData(Qt::UserRole, p.registro);
}

void TFrmRelSaidaAvulsa::removerSelecionados()
{
    qDeleteAll(lbProdutos->selectedItems());
    MaProduto->clear();
}

LooseSalesReportFilter TFrmRelSaidaAvulsa::filtro() const
{
    LooseSalesReportFilter f;
    f.empresa = MaEmpresa->text().trimmed();
    f.dataInicial = MaDataI->text();
    f.dataFinal = MaDataF->text();
    f.detalhar = ChBoDetalha->isChecked();
    for (int i = 0; i < lbProdutos->count(); ++i)
        f.produtos << lbProdutos->item(i)->data(Qt::UserRole).toInt();
    f.documentoInicial = EdSelecaoInicial->text();
    f.documentoFinal = EdSelecaoFinal->text();
    f.ordem = LooseSalesReportFilter::Ordem(std::max(0, CbOrdem->currentIndex()));
    return f;
}

void TFrmRelSaidaAvulsa::imprimir()
{
    const LooseSalesReportFilter f = filtro();
    if (const auto erro = LooseSalesReport::verificar(f)) {
        MessageService::warning(QStringLiteral("KvMarlo"), erro->mensagem);
        (erro->foco == QLatin1String("MaDataI") ? MaDataI : MaDataF)->setFocus();
        return;
    }
    const QString usuario = users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
    impressora->entregar(std::make_shared<ui::ReportStream>(LooseSalesReport::relatorio(f, usuario)));
}

}  // namespace kv::sales
