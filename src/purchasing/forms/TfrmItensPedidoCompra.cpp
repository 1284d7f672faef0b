/*
 * Edits one item of a purchase order on the dialog's own copy, item, which enters dm_.pedido only
 * in BtnGravarClick. Leaving a field raises FocusOut, which eventFilter turns into the matching
 * Exit method; most of these first copy the texts into item with lerCampos, then check or
 * recalculate and redraw. The flag editando_ governs all this: while it is false the Exit methods
 * do nothing and the dialog may close freely. campo_ is handed to each product lookup and item
 * check. After a save the order's totals are updated and its product and service views are sorted
 * again.
 */
#include "purchasing/forms/TfrmItensPedidoCompra.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/MessageBoxes.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/TDmPedidoCompra.h"
#include "purchasing/ValidacaoPedidoCompra.h"
#include "purchasing/forms/TfrmConsProdForn.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::purchasing {

namespace {

// Read-only fields still take the focus by mouse, so their text can be selected and copied.
QLineEdit* campoItem(QWidget* pai, const char* nome, bool somenteLeitura = false)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    // What the dialog shows (the description, the unit, the total) is no
    // field to fill: Tab and Enter go from one typed field to the next.
    if (somenteLeitura)
        e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

// The number of decimals is the size of the setting, not its content: three elements mean three
// decimals.
int casasEntrada()
{
    return int(configuracaoEmpresa().casasEntrada.size());
}

// Swaps the decimal point for a comma, so 12.50 is shown as "12,50". No thousands separator is
// added.
QString valorTexto(const Decimal& v, int casas)
{
    return v.toString(casas).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

TfrmItensPedidoCompra::TfrmItensPedidoCompra(TDmPedidoCompra& dm, int itCodigo, QWidget* parent)
    : QDialog(parent), dm_(dm), campo_()
{
    setObjectName(QStringLiteral("frmItensPedidoCompra"));
    setWindowTitle(QStringLiteral("Itens do Pedido "));
    novo_ = itCodigo == 0;
    // The item is copied, so changes stay in the dialog until saved. A code that is not in the
    // order is treated like 0 and starts a new item.
    if (ItemPedidoCompra* existente = dm_.pedido.ItemPorCodigo(itCodigo))
        item = *existente;
    else {
        // Numbered from the count of items: with three in the order, the new one is 4.
        item.IT_CODIGO = int(dm_.pedido.itens.size()) + 1;
        item.OC_TIPO = QStringLiteral("P");
        novo_ = true;
    }

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EdItem = campoItem(this, "EdItem", true);
    form->addRow(QString::fromUtf8("Ítem"), EdItem);
    auto* tipo = new QHBoxLayout;
    RbProduto = new QRadioButton(QStringLiteral("Produto"), this);
    RbProduto->setObjectName(QStringLiteral("RbProduto"));
    RbServico = new QRadioButton(QString::fromUtf8("Serviço"), this);
    RbServico->setObjectName(QStringLiteral("RbServico"));
    tipo->addWidget(RbProduto);
    tipo->addWidget(RbServico);
    form->addRow(QStringLiteral(" Tipo "), tipo);
    auto* produto = new QHBoxLayout;
    EdProduto = campoItem(this, "EdProduto");
    EdProduto->setMaxLength(13);
    SbProduto = new QToolButton(this);
    SbProduto->setObjectName(QStringLiteral("SbProduto"));
    SbProduto->setText(QStringLiteral("..."));
    EdDescricao = campoItem(this, "EdDescricao", true);
    produto->addWidget(EdProduto);
    produto->addWidget(SbProduto);
    produto->addWidget(EdDescricao, 1);
    LbProduto = new QLabel(QStringLiteral("Produto"), this);
    form->addRow(LbProduto, produto);
    EdQuantidade = campoItem(this, "EdQuantidade");
    EdUnidade = campoItem(this, "EdUnidade", true);
    EdUnitario = campoItem(this, "EdUnitario");
    EdTotal = campoItem(this, "EdTotal", true);
    EdAliqIpi = campoItem(this, "EdAliqIpi");
    EdValorIpi = campoItem(this, "EdValorIpi");
    form->addRow(QStringLiteral("Quantidade"), EdQuantidade);
    form->addRow(QStringLiteral("Unidade"), EdUnidade);
    form->addRow(QString::fromUtf8("Valor Unitário"), EdUnitario);
    form->addRow(QStringLiteral("Total"), EdTotal);
    form->addRow(QStringLiteral("% Aliq. IPI"), EdAliqIpi);
    form->addRow(QStringLiteral("Valor IPI"), EdValorIpi);
    auto* centro = new QHBoxLayout;
    EdCentroCusto = campoItem(this, "EdCentroCusto");
    EdCentroCusto->setMaxLength(10);
    EdDescCentroCusto = campoItem(this, "EdDescCentroCusto", true);
    centro->addWidget(EdCentroCusto);
    centro->addWidget(EdDescCentroCusto, 1);
    form->addRow(QStringLiteral("Centro Custo"), centro);
    layout->addLayout(form);
    ChSomenteFornecedor = new QCheckBox(QStringLiteral("Somente Produto deste fornecedor"), this);
    ChSomenteFornecedor->setObjectName(QStringLiteral("ChSomenteFornecedor"));
    ChSomenteFornecedor->setChecked(SomenteProdutosDoFornecedor(configuracaoEmpresa().CECODEMP));
    layout->addWidget(ChSomenteFornecedor);
    auto* botoes = new QHBoxLayout;
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair}) {
        // Push buttons in a QDialog are auto-default, so Enter in a text field could press one of
        // them. Turning this off keeps Enter from saving or cancelling.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);

    connect(RbProduto, &QRadioButton::toggled, this, [this](bool marcado) {
        item.OC_TIPO = marcado ? QStringLiteral("P") : QStringLiteral("S");
        LbProduto->setText(marcado ? QStringLiteral("Produto") : QString::fromUtf8("Serviço"));
    });
    // The choice is stored per company as soon as the box is clicked, whether or not the item is
    // saved. Unlike toggled, clicked is not emitted by setChecked.
    connect(ChSomenteFornecedor, &QCheckBox::clicked, this, [](bool marcado) {
        GuardarSomenteProdutosDoFornecedor(configuracaoEmpresa().CECODEMP, marcado);
    });
    connect(SbProduto, &QToolButton::clicked, this, &TfrmItensPedidoCompra::SbProdutoClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmItensPedidoCompra::BtnGravarClick);
    // Cancelling clears editando_ and calls the base class directly, because this dialog's own
    // reject() refuses to close during editing. "&Sair" goes through that refusal.
    connect(BtnCancelar, &QPushButton::clicked, this, [this] {
        editando_ = false;
        QDialog::reject();
    });
    connect(BtnSair, &QPushButton::clicked, this, &TfrmItensPedidoCompra::reject);
    // EdValorIpi is not watched, so an IPI amount typed by hand is not checked on leaving;
    // lerCampos picks it up the next time the fields are read.
    for (QLineEdit* e : {EdProduto, EdQuantidade, EdUnitario, EdAliqIpi, EdCentroCusto})
        e->installEventFilter(this);
    connect(EdValorIpi, &QLineEdit::returnPressed, this, [this] { EdCentroCusto->setFocus(); });
    // Filled before Habilita sets editando_, so the Exit methods stay inactive until the fields
    // show the item.
    mostrar();
    Habilita(true);
}

// Passing false gives the read-only view, in which "&Sair" is left enabled and closes without
// complaint. Passing true enables the quantity again, so setQuantidadeEditavel(false) has to be
// called after it.
void TfrmItensPedidoCompra::Habilita(bool habilitar)
{
    editando_ = habilitar;
    for (QWidget* w :
         std::initializer_list<QWidget*>{RbProduto, RbServico, EdProduto, SbProduto, EdQuantidade, EdUnitario,
                                         EdAliqIpi, EdValorIpi, EdCentroCusto, ChSomenteFornecedor})
        w->setEnabled(habilitar);
    BtnGravar->setEnabled(habilitar);
    BtnCancelar->setEnabled(habilitar);
    if (habilitar)
        EdProduto->setFocus();
}

void TfrmItensPedidoCompra::setQuantidadeEditavel(bool editavel)
{
    // Both conditions are needed: allowing the quantity must not open the field in a read-only
    // dialog.
    EdQuantidade->setEnabled(editavel && editando_);
}

// Overwrites every field from item, so a text not yet read by lerCampos is lost. Quantity and unit
// price use the configured decimals, the total and the IPI figures two.
void TfrmItensPedidoCompra::mostrar()
{
    const int casas = casasEntrada();
    EdItem->setText(QString::number(item.IT_CODIGO));
    (item.OC_TIPO == QLatin1String("S") ? RbServico : RbProduto)->setChecked(true);
    EdProduto->setText(item.IT_PRODUTO);
    EdDescricao->setText(item.IT_DESCRICAO);
    EdQuantidade->setText(valorTexto(item.IT_QUANTIDADE, casas));
    EdUnidade->setText(item.OC_UNIDADE);
    EdUnitario->setText(valorTexto(item.IT_VLRUNITARIO, casas));
    EdTotal->setText(valorTexto(item.Total(), 2));
    EdAliqIpi->setText(valorTexto(item.IT_ALIQIPI, 2));
    EdValorIpi->setText(valorTexto(item.IT_VLRIPI, 2));
    EdCentroCusto->setText(item.DE_CODIGO);
    EdDescCentroCusto->setText(item.DE_DESCRICAO);
}

// Reads all the typed fields except the cost centre, which enters item only through
// CentroCustoExit. Reading stops at the first bad number, so item may then hold new values for the
// fields before it and old ones for the rest.
bool TfrmItensPedidoCompra::lerCampos()
{
    try {
        item.IT_PRODUTO = EdProduto->text().trimmed();
        item.IT_QUANTIDADE = lerValorCampo(EdQuantidade->text(), QStringLiteral("Quantidade"));
        item.IT_VLRUNITARIO = lerValorCampo(EdUnitario->text(), QString::fromUtf8("Valor Unitário"));
        item.IT_ALIQIPI = lerValorCampo(EdAliqIpi->text(), QStringLiteral("% Aliq. IPI"));
        item.IT_VLRIPI = lerValorCampo(EdValorIpi->text(), QStringLiteral("Valor IPI"));
        return true;
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        return false;
    }
}

// The code is the number of the check that failed: 2 points to the quantity, 3 to the unit price
// and others to the product. The fields are redrawn with whatever the check left in item, and the
// focus is set last because the message box takes it.
void TfrmItensPedidoCompra::avisar(int codigo, const QString& texto)
{
    Aviso(texto);
    QLineEdit* campo = codigo == 2 ? EdQuantidade : codigo == 3 ? EdUnitario : EdProduto;
    mostrar();
    campo->setFocus();
}

void TfrmItensPedidoCompra::ProdutoExit()
{
    if (!editando_ || !lerCampos())
        return;
    // An empty code is not checked here, so the user may pass through the field; only the
    // description is cleared.
    if (item.IT_PRODUTO.isEmpty()) {
        item.IT_DESCRICAO.clear();
        EdDescricao->clear();
        return;
    }
    // The first argument selects the check: 1 for the product, 2 for the quantity and 3 for the
    // unit price, the same numbers that avisar uses.
    const Verificacao v = ValidarItem(1, item, campo_);
    if (!v.aceito)
        avisar(1, v.aviso);
    else
        mostrar();
}

void TfrmItensPedidoCompra::QuantidadeExit()
{
    if (!editando_ || !lerCampos())
        return;
    if (const Verificacao v = ValidarItem(2, item, campo_); !v.aceito)
        avisar(2, v.aviso);
    else
        EdTotal->setText(valorTexto(item.Total(), 2));
}

void TfrmItensPedidoCompra::UnitarioExit()
{
    if (!editando_ || !lerCampos())
        return;
    if (const Verificacao v = ValidarItem(3, item, campo_); !v.aceito)
        avisar(3, v.aviso);
    else
        EdTotal->setText(valorTexto(item.Total(), 2));
}

void TfrmItensPedidoCompra::AliqIpiExit()
{
    if (!editando_ || !lerCampos())
        return;
    // Must follow lerCampos, which puts the new rate into item. The resulting IPI amount replaces
    // one typed by hand.
    AtualizarValorIpi(item);
    EdValorIpi->setText(valorTexto(item.IT_VLRIPI, 2));
    EdTotal->setText(valorTexto(item.Total(), 2));
}

void TfrmItensPedidoCompra::CentroCustoExit()
{
    const QString codigo = EdCentroCusto->text().trimmed();
    if (!editando_ || codigo.isEmpty())
        return;
    const QVariantMap l = CentroCustoDoItem(codigo);
    if (l.isEmpty()) {
        Aviso(QString::fromUtf8("O Centro de custo informado é inválido!"));
        EdCentroCusto->clear();
        EdCentroCusto->setFocus();
        return;
    }
    // Code, key and description are set together, and only once the centre has been found, so they
    // describe the same centre.
    item.DE_CODIGO = codigo;
    item.DE_REGISTRO = inteiro(l.value("DE_REGISTRO"));
    item.DE_DESCRICAO = texto(l.value("DE_DESCRICAO"));
    EdDescCentroCusto->setText(item.DE_DESCRICAO);
}

void TfrmItensPedidoCompra::SbProdutoClick()
{
    if (!editando_)
        return;
    if (ChSomenteFornecedor->isChecked()) {
        TfrmConsProdForn consulta(this);
        // The supplier has to be handed over before the dialog runs, and the choice is read after
        // it closes; an empty code means nothing was chosen.
        consulta.applyRequest({dm_.pedido.CFCODIGO});
        ModalRunner::exec(consulta);
        const QString prCodigo = consulta.handBack().PR_CODIGO;
        if (prCodigo.isEmpty())
            return;
        // The search returns the product's own code, which is converted here to the code used for
        // purchases.
        EdProduto->setText(CodigoCompraDoProduto(prCodigo, campo_));
    } else {
        QString codigo;
        QString registro;
        if (item.OC_TIPO == QLatin1String("S"))
            ui::PesquisaServico(QStringLiteral("TfrmCadServicos"), codigo, QStringLiteral("S"), registro);
        else
            ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), codigo, QStringLiteral("P"),
                                EmpresaDoRegistro(configuracaoEmpresa().EM_PRODUTOCOD), QString(), registro);
        if (codigo.trimmed().isEmpty())
            return;
        EdProduto->setText(codigo.trimmed());
    }
    // The product key is resolved before ProdutoExit, so the check runs with the key of the new
    // code and not that of the previous product.
    item.PR_REGISTRO = RegistroDoProduto(EdProduto->text(), item.OC_TIPO, campo_);
    ProdutoExit();
    EdProduto->setFocus();
}

void TfrmItensPedidoCompra::BtnGravarClick()
{
    if (!editando_ || !lerCampos())
        return;
    QString aviso;
    if (const int falha = ValidarGravacaoItem(item, campo_, aviso); falha != 0) {
        // Failure 4 is reported at the product field, like 1.
        avisar(falha == 4 ? 1 : falha, aviso);
        return;
    }
    PedidoCompra& p = dm_.pedido;
    // The item is looked up again by its code instead of keeping a pointer from the constructor. A
    // new item is always appended, even if its number is found.
    if (ItemPedidoCompra* existente = p.ItemPorCodigo(item.IT_CODIGO); existente && !novo_)
        *existente = item;
    else
        p.itens.push_back(item);
    // The totals and the views depend on the item list, so they follow the change to it.
    p.AtualizarTotais();
    dm_.InsereProduto();
    dm_.InsereServico();
    auto porPreco = [](const LinhaVisaoPedido& a, const LinhaVisaoPedido& b) {
        return a.IT_VLRUNITARIO < b.IT_VLRUNITARIO;
    };
    // Sorted after both calls above, by rising unit price. The stable sort keeps rows of equal
    // price in their order: 5, 3, 5 becomes 3, 5, 5 with the two fives as they were. The order's
    // own item list is not sorted.
    std::stable_sort(dm_.cdsProduto.begin(), dm_.cdsProduto.end(), porPreco);
    std::stable_sort(dm_.cdsServico.begin(), dm_.cdsServico.end(), porPreco);
    // Cleared before closing, because hiding the dialog can send FocusOut to a field and its Exit
    // method would run again on a saved item.
    editando_ = false;
    accept();
}

// Escape and the window's close button also end up here in a QDialog. The refusal is lifted when
// the focus is on "&Cancelar", so Escape pressed there closes the dialog.
void TfrmItensPedidoCompra::reject()
{
    if (editando_ && BtnGravar->isEnabled() && QApplication::focusWidget() != BtnCancelar) {
        Aviso(QString::fromUtf8("Para sair, salve ou cancele a operação"));
        return;
    }
    QDialog::reject();
}

bool TfrmItensPedidoCompra::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Qt moves the focus before it delivers FocusOut, so this is already the widget being
        // entered, or null when none takes it.
        QWidget* destino = QApplication::focusWidget();
        // On the way to "&Cancelar" or "&Sair" the quantity, price and cost centre are not
        // checked, so a bad value there does not raise a warning. Product and rate are handled
        // wherever the focus goes.
        const bool ignorar = destino == BtnCancelar || destino == BtnSair;
        if (watched == EdProduto)
            ProdutoExit();
        else if (watched == EdQuantidade && !ignorar)
            QuantidadeExit();
        else if (watched == EdUnitario && !ignorar)
            UnitarioExit();
        else if (watched == EdAliqIpi)
            AliqIpiExit();
        else if (watched == EdCentroCusto && !ignorar)
            CentroCustoExit();
    }
    // The event is passed on, since the line edit needs it for its own focus handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace kv::purchasing
