/*
 * Lets the user pick purchase order items and hands the marked ones to the caller's vector through
 * ImportarItensMarcados. The two static functions are the ways in: one runs the search by
 * supplier, the other loads a single order and hides the filter. Both work on the data module's
 * cdsPesquisaItem, which the grid shows through a DataSetModel and in which the marks are kept.
 * The dialog holds the data module and the vector by reference, so both must outlive it, and its
 * destructor closes the data set.
 */
#include "incoming/forms/TfrmImportaPedido.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSetModel.h"
#include "incoming/ImportacaoPedidoEntrada.h"
#include "incoming/TDmNotaEntrada.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/TKvDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::incoming {

namespace {

// A maximum of 0 leaves the length QLineEdit has by default, so only the two order number edits
// are cut, at six characters. The object name matters: a refused search finds the edit to focus by
// it.
QLineEdit* campoImportacao(QWidget* pai, const char* nome, int largura, int maximo = 0)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(largura);
    if (maximo > 0)
        e->setMaxLength(maximo);
    return e;
}

// The quantity still to receive with the entry decimals; dates as days.
QString formatarImportacao(const QString& campo, const QVariant& v)
{
    // Nulls leave before any conversion, so a missing quantity or date shows as a blank cell and
    // not as a zero.
    if (v.isNull())
        return {};
    if (campo.compare(QLatin1String("TOTAL"), Qt::CaseInsensitive) == 0) {
        // The number of places is the length of casasEntrada, not its content: a length of 3 asks
        // for three places.
        const int casas = int(configuracaoEmpresa().casasEntrada.size());
        return Decimal::fromString(db::Field::toText(v)).toString(casas).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    return db::Field::toText(v);
}

}  // namespace

TfrmImportaPedido::TfrmImportaPedido(TDmNotaEntrada& dm, std::vector<ItemAprovadoImportado>& aprovados,
                                     QWidget* parent)
    : QDialog(parent), dm_(dm), aprovados_(aprovados)
{
    setObjectName(QStringLiteral("TfrmImportaPedido"));
    setWindowTitle(QStringLiteral("Importa Pedidos"));
    resize(760, 460);
    auto* raiz = new QVBoxLayout(this);
    pnlFiltro = new QWidget(this);
    pnlFiltro->setObjectName(QStringLiteral("pnlFiltro"));
    auto* filtro = new QGridLayout(pnlFiltro);
    edtPedidoInicial = campoImportacao(pnlFiltro, "edtPedidoInicial", 80, 6);
    edtPedidoFinal = campoImportacao(pnlFiltro, "edtPedidoFinal", 80, 6);
    edtDataInicial = campoImportacao(pnlFiltro, "edtDataInicial", 100);
    edtDataFinal = campoImportacao(pnlFiltro, "edtDataFinal", 100);
    edtProduto = campoImportacao(pnlFiltro, "edtProduto", 260);
    filtro->addWidget(new QLabel(QStringLiteral(" Pedido "), pnlFiltro), 0, 0, 1, 2);
    filtro->addWidget(new QLabel(QStringLiteral("Inicial"), pnlFiltro), 1, 0);
    filtro->addWidget(new QLabel(QStringLiteral("Final"), pnlFiltro), 1, 1);
    filtro->addWidget(edtPedidoInicial, 2, 0);
    filtro->addWidget(edtPedidoFinal, 2, 1);
    filtro->addWidget(new QLabel(QStringLiteral(" Data "), pnlFiltro), 0, 2, 1, 2);
    filtro->addWidget(new QLabel(QStringLiteral("Inicial"), pnlFiltro), 1, 2);
    filtro->addWidget(new QLabel(QStringLiteral("Final"), pnlFiltro), 1, 3);
    filtro->addWidget(edtDataInicial, 2, 2);
    filtro->addWidget(edtDataFinal, 2, 3);
    filtro->addWidget(new QLabel(QStringLiteral("Produto"), pnlFiltro), 1, 4);
    filtro->addWidget(edtProduto, 2, 4);
    Office97Button1 = new QPushButton(QStringLiteral("Localizar"), pnlFiltro);
    Office97Button1->setObjectName(QStringLiteral("Office97Button1"));
    // QDialog makes its buttons auto-default, so Enter in a filter field would press one of them.
    // Switching this off on each button leaves Enter to the field.
    Office97Button1->setAutoDefault(false);
    filtro->addWidget(Office97Button1, 2, 5);
    raiz->addWidget(pnlFiltro);

    grdItens = new ui::TKvDBGrid(this);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItens->setSelectionMode(QAbstractItemView::SingleSelection);
    grdItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdItens->verticalHeader()->hide();
    // The grid owns the model, while the data set stays with the data module and is only pointed
    // to.
    auto* modelo = new db::DataSetModel(&dm_.cdsPesquisaItem, grdItens);
    const std::pair<const char*, const char*> colunas[] = {{"SELECAO", "X"},
                                                           {"OC_CODIGO", "Pedido"},
                                                           {"OC_DTACOMPRA", "Emissão"},
                                                           {"PR_DESCRICAO", "Produto"},
                                                           {"TOTAL", "Qtde "}};
    QStringList campos;
    for (const auto& [campo, titulo] : colunas) {
        campos << QString::fromLatin1(campo);
        modelo->setTitle(campos.last(), QString::fromUtf8(titulo));
    }
    modelo->setColumns(campos);
    modelo->setFormatter(formatarImportacao);
    grdItens->setDataSetModel(modelo);
    raiz->addWidget(grdItens, 1);

    auto* rodape = new QHBoxLayout;
    chkTodos = new QCheckBox(QStringLiteral("Todos os itens"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    btnImportar = new QPushButton(QStringLiteral("Importar Itens Marcados"), this);
    btnImportar->setObjectName(QStringLiteral("btnImportar"));
    btnImportar->setAutoDefault(false);
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setAutoDefault(false);
    rodape->addWidget(chkTodos);
    rodape->addStretch(1);
    rodape->addWidget(btnImportar);
    rodape->addWidget(btnSair);
    raiz->addLayout(rodape);

    connect(Office97Button1, &QPushButton::clicked, this, &TfrmImportaPedido::Office97Button1Click);
    connect(btnImportar, &QPushButton::clicked, this, &TfrmImportaPedido::btnImportarClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    // The view counts rows from 0 and AlternarSelecao is given one more: a double click on the
    // first row passes 1.
    connect(grdItens, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { AlternarSelecao(dm_.cdsPesquisaItem, i.row() + 1); });
    // This listens to toggled, which also fires when code changes the box; ImportarPedido blocks
    // the signals for that reason.
    connect(chkTodos, &QCheckBox::toggled, this, [this](bool marcado) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TodosOsItens(dm_.cdsPesquisaItem, marcado);
        QApplication::restoreOverrideCursor();
    });
    // Copying the first number into the last lets one order be searched by typing it once. A range
    // needs the last number typed afterwards, and an emptied first number leaves the last one as
    // it was.
    connect(edtPedidoInicial, &QLineEdit::editingFinished, this, [this] {
        edtPedidoInicial->setText(NumeroPedidoDigitado(edtPedidoInicial->text()));
        if (!edtPedidoInicial->text().isEmpty())
            edtPedidoFinal->setText(edtPedidoInicial->text());
    });
    connect(edtPedidoFinal, &QLineEdit::editingFinished, this,
            [this] { edtPedidoFinal->setText(NumeroPedidoDigitado(edtPedidoFinal->text())); });
    ui::enterAvancaCampo(this);
}

TfrmImportaPedido::~TfrmImportaPedido()
{
    // The body runs before the child widgets are destroyed, so the grid and its model still exist
    // while the set closes.
    dm_.cdsPesquisaItem.close();
}

void TfrmImportaPedido::Office97Button1Click()
{
    const FiltroImportacaoPedido f{edtPedidoInicial->text(), edtPedidoFinal->text(), edtDataInicial->text(),
                                   edtDataFinal->text(), edtProduto->text()};
    const ResultadoFiltroPedido r = PesquisarItensPedido(dm_, Fornecedor, f);
    if (!r.ok()) {
        MessageService::warning(QStringLiteral("AVISO"), r.erro);
        // The result names the edit at fault by object name; a name that matches no edit leaves
        // the focus where it is.
        if (auto* campo = findChild<QLineEdit*>(r.foco))
            campo->setFocus();
    }
}

void TfrmImportaPedido::btnImportarClick()
{
    db::DataSet& q = dm_.cdsPesquisaItem;
    // With nothing searched yet, or no row found, the click does nothing and the dialog stays
    // open.
    if (!q.isOpen() || q.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ImportarItensMarcados(dm_, aprovados_);
    } catch (const std::exception& e) {
        // Override cursors stack, so each way out must restore the one set above. It is done
        // before the message so that the box does not show the wait cursor.
        QApplication::restoreOverrideCursor();
        MessageService::error(QStringLiteral("Erro"), QString::fromUtf8(e.what()));
        reject();
        return;
    }
    QApplication::restoreOverrideCursor();
    accept();
}

void TfrmImportaPedido::PesquisarPedidos(QWidget* parent, TDmNotaEntrada& dm, int fornecedor,
                                         std::vector<ItemAprovadoImportado>& aprovados)
{
    TfrmImportaPedido f(dm, aprovados, parent);
    // Set after construction and before the dialog runs, which is early enough because the
    // supplier is read only when Localizar is clicked.
    f.Fornecedor = fornecedor;
    ModalRunner::exec(f);
}

void TfrmImportaPedido::ImportarPedido(QWidget* parent, TDmNotaEntrada& dm, int registroPedido,
                                       std::vector<ItemAprovadoImportado>& aprovados)
{
    TfrmImportaPedido f(dm, aprovados, parent);
    f.pnlFiltro->hide();
    // An order without items leaves before the dialog is run; the local object still goes out of
    // scope, so its destructor closes the set.
    if (!CarregarPedido(dm, registroPedido)) {
        MessageService::information(QStringLiteral("Aviso"), MensagemPedidoSemItens());
        return;
    }
    f.chkTodos->blockSignals(true);
    f.chkTodos->setChecked(true);
    f.chkTodos->blockSignals(false);
    ModalRunner::exec(f);
}

}  // namespace kv::incoming
