/*
 * Lists the price labels of one supplier's invoice and hands them to the shared preview. The
 * supplier and invoice fields enable BtnProcessarClick(), which gathers the options and rebuilds
 * etiquetas_ through montarEtiquetas(); mostrarLista() then copies that list into Grade. A click
 * in the grid flags the entry of etiquetas_ with the same row number, so list and grid must keep
 * the same order and length. BtnImprimirClick() first drops entries flagged "S" if rows are
 * selected, then builds the report from what remains. ajustarBotoes() keeps the buttons in step
 * with the fields and the list.
 */
#include "stock/forms/TfmPrinEtqCodBarras.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/MessageService.h"
#include "stock/forms/CabecalhoEstoque.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/TConfigModulos.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace kv::stock {

QString TfmPrinEtqCodBarras::ColunaCodigoVenda()
{
    // An empty type means the company has no sales code configured for labels, and PR_CHAVE01 is
    // used.
    const QString tipo = tipoCodigoVendasEtiqueta(configuracaoEmpresa().CECODEMP);
    if (tipo.isEmpty())
        return QStringLiteral("PR_CHAVE01");
    // This call has to come before the return: campoCodigoVendas is read from the same
    // configuration object that is passed here with the type.
    DefinirCodigoProdutoVendas(configuracaoEmpresa(), tipo);
    return configuracaoEmpresa().campoCodigoVendas.toUpper();
}

TfmPrinEtqCodBarras::TfmPrinEtqCodBarras(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmPrinEtqCodBarras"));
    setWindowTitle(QStringLiteral("Impressão de Etiquetas com Código de Barras"));
    // The dialog deletes itself when closed, so it has to be created with new and callers must not
    // use a plain pointer to it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // The search callbacks use MaFornecedor, StFornecedor and EdNota, which are assigned further
    // down. That works because a callback runs only when the user searches, after the constructor
    // has finished.
    CampoCodigo f = novoCampoCodigo(this, g, 0, QStringLiteral("Fornecedor"), QStringLiteral("MaFornecedor"), 5, [this] {
        QString codigo, registro;
        ui::PesquisaFornecedor(QString(), codigo, registro);
        if (registro.trimmed().isEmpty())
            return;
        if (registro.trimmed() != MaFornecedor->text().trimmed())
            EdNota->clear();
        // fornecedor_ keeps the supplier's registration, while the field shows the short code.
        // BtnProcessarClick() and the invoice search use fornecedor_, not the visible text.
        fornecedor_ = registro.trimmed();
        const auto f = fornecedorEtiqueta(fornecedor_.toInt());
        // The code is set before the name because an emptied code field clears StFornecedor
        // through textChanged; in the other order a name just written could be wiped.
        MaFornecedor->setText(f ? f->reduzido : QString());
        StFornecedor->setText(f ? f->razao : QString());
        EdNota->setFocus();
        ajustarBotoes();
    });
    MaFornecedor = f.edit;
    StFornecedor = f.nome;
    // Up to five digits can be typed. The pattern also accepts no digits, so editingFinished is
    // still emitted for an empty field.
    MaFornecedor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), this));
    CampoCodigo n = novoCampoCodigo(this, g, 1, QStringLiteral("Nº da Nota Fiscal"), QStringLiteral("EdNota"), 6, [this] {
        // Invoices are searched within one supplier, so without a supplier there is nothing to
        // search.
        if (MaFornecedor->text().trimmed().isEmpty())
            return;
        QString codigo, registro;
        ui::PesquisaNotaEntrada(QString(), fornecedor_, codigo, registro);
        if (!codigo.trimmed().isEmpty())
            EdNota->setText(codigo.trimmed());
    });
    EdNota = n.edit;
    EdNota->setMaxLength(6);
    n.nome->hide();  // the invoice has no name beside it
    g->addWidget(new QLabel(QStringLiteral("Código do Produto"), this), 2, 0);
    EdProduto = new QLineEdit(this);
    EdProduto->setObjectName(QStringLiteral("EdProduto"));
    g->addWidget(EdProduto, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Margem de Lucro"), this), 3, 0);
    EdMargem = new QLineEdit(QStringLiteral("0,00%"), this);
    EdMargem->setObjectName(QStringLiteral("EdMargem"));
    g->addWidget(EdMargem, 3, 1);
    raiz->addLayout(g);
    CkMargemProduto = new QCheckBox(QStringLiteral("Prevalece a Margem do Produto...................."), this);
    CkPrecoVenda = new QCheckBox(
        QStringLiteral("Prevalece Preço de Venda................................................................"), this);
    CkCentavos = new QCheckBox(QStringLiteral("Imprimir Centavos na Etiqueta....................."), this);
    CkCentavos->setChecked(true);
    for (QCheckBox* c : {CkMargemProduto, CkPrecoVenda, CkCentavos})
        raiz->addWidget(c);
    Grade = new QTableWidget(0, 3, this);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setHorizontalHeaderLabels({QStringLiteral("Cód. Produto"), QStringLiteral("Descrição"),
                                      QStringLiteral("Valor Unit.")});
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    raiz->addWidget(Grade, 1);
    impressora = new ui::ReportPrinterBox(false, this);
    impressora->CBPreview->setChecked(true);
    impressora->CBPreview->hide();
    // The remembered printer is filed under the dialog's object name, which therefore has to be
    // set before this call.
    impressora->lembrarImpressora(objectName());
    raiz->addWidget(impressora);
    auto* botoes = new QHBoxLayout;
    BtnProcessar = new QPushButton(QStringLiteral("Processar"), this);
    BtnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnCancelar->setEnabled(false);
    botoes->addStretch();
    for (QPushButton* b : {BtnProcessar, BtnImprimir, BtnCancelar, BtnSair})
        botoes->addWidget(b);
    raiz->addLayout(botoes);
    resize(620, 580);

    connect(MaFornecedor, &QLineEdit::editingFinished, this, &TfmPrinEtqCodBarras::MaFornecedorExit);
    connect(MaFornecedor, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.trimmed().isEmpty())
            StFornecedor->clear();
        ajustarBotoes();
    });
    connect(EdNota, &QLineEdit::textChanged, this, &TfmPrinEtqCodBarras::ajustarBotoes);
    // The row number indexes etiquetas_ directly, which holds because mostrarLista() fills the
    // rows in list order. Sorting the grid on its own would flag the wrong labels. The range test
    // covers a row the list no longer has.
    connect(Grade, &QTableWidget::cellClicked, this, [this](int linha, int) {
        if (linha >= 0 && linha < etiquetas_.size())
            etiquetas_[linha].FlgDeleta = QStringLiteral("N");
    });
    connect(BtnProcessar, &QPushButton::clicked, this, &TfmPrinEtqCodBarras::BtnProcessarClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TfmPrinEtqCodBarras::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    // Sets the initial state, and must stay after the buttons are created because ajustarBotoes()
    // dereferences them.
    ajustarBotoes();
    MaFornecedor->setFocus();
}

void TfmPrinEtqCodBarras::MaFornecedorExit()
{
    const QString digitado = MaFornecedor->text().trimmed();
    if (digitado.isEmpty())
        return;
    // The return inside the block leaves only the lambda, so ajustarBotoes() below runs whether or
    // not the supplier was found.
    protegido([&] {
        const auto f = fornecedorEtiquetaPorReduzido(digitado);
        // Not found: the name is emptied, the supplier found before stays.
        if (!f) {
            StFornecedor->clear();
            return;
        }
        fornecedor_ = f->chave;
        StFornecedor->setText(f->razao);
    });
    ajustarBotoes();
}

void TfmPrinEtqCodBarras::BtnProcessarClick()
{
    if (EdNota->text().trimmed().isEmpty()) {
        MessageService::warning(PegarNomeModulo(), QStringLiteral("Número da Nota Fiscal é obrigatório, favor preecher."));
        EdNota->setFocus();
        return;
    }
    // Emptied before the run, so a run that yields nothing leaves an empty list and a disabled
    // Imprimir instead of the previous invoice's labels.
    etiquetas_.clear();
    protegido([this] {
        OpcoesEtiquetas o;
        o.fornecedor = fornecedor_.toInt();
        o.nota = EdNota->text();
        o.prefixo = EdProduto->text();
        QString m = EdMargem->text();
        // Turns the Brazilian notation into a plain decimal: "1.234,50%" becomes "1234,50" and
        // then "1234.50". The points must go before the comma is replaced, or the new decimal
        // point would be removed too. An empty margin counts as 0.
        m.remove(QLatin1Char('%')).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        o.margem = Decimal::fromString(m.trimmed().isEmpty() ? QStringLiteral("0") : m.trimmed());
        o.margemDoProduto = CkMargemProduto->isChecked();
        o.precoDeVenda = CkPrecoVenda->isChecked();
        o.centavos = CkCentavos->isChecked();
        o.coluna = ColunaCodigoVenda();
        o.empresa = configuracaoEmpresa().CECODEMP;
        etiquetas_ = montarEtiquetas(o);
    });
    mostrarLista();
}

bool TfmPrinEtqCodBarras::BtnImprimirClick()
{
    QList<int> escolhidas;
    for (const QModelIndex& i : Grade->selectionModel()->selectedRows())
        escolhidas << i.row();
    // With a selection, the rows not clicked leave the list for good.
    if (!escolhidas.isEmpty()) {
        QList<Etiqueta> ficam;
        // The selection only decides whether to filter; which labels stay depends on FlgDeleta,
        // set to "N" by the click handler.
        for (const Etiqueta& e : etiquetas_)
            if (e.FlgDeleta != QLatin1String("S"))
                ficam << e;
        etiquetas_ = ficam;
        // Redrawing brings row numbers and list indexes together again. It also clears the
        // selection, so printing once more takes the shortened list as it is.
        mostrarLista();
    }
    // The preview prints on the run's printer: this window's choice, whatever
    // another window chose since.
    impressora->CBprinterChange();
    impressora->entregar(std::make_shared<ui::ReportStream>(relatorioEtiquetas(etiquetas_)));
    return ui::TFrmQckrptPreview::instancia() != nullptr;
}

void TfmPrinEtqCodBarras::mostrarLista()
{
    Grade->clearSelection();
    Grade->setRowCount(int(etiquetas_.size()));
    for (int i = 0; i < etiquetas_.size(); ++i) {
        const Etiqueta& e = etiquetas_.at(i);
        // The table owns its items and deletes the one it replaces, so the rows can be refilled
        // without freeing anything here.
        Grade->setItem(i, 0, new QTableWidgetItem(e.CodProduto));
        Grade->setItem(i, 1, new QTableWidgetItem(e.Descricao));
        auto* v = new QTableWidgetItem(e.ValorUnit.trimmed());
        v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grade->setItem(i, 2, v);
    }
    ajustarBotoes();
}

void TfmPrinEtqCodBarras::ajustarBotoes()
{
    // Processar depends on the two fields and Imprimir only on the list, so labels already listed
    // stay printable while the fields are being edited.
    BtnProcessar->setEnabled(!MaFornecedor->text().trimmed().isEmpty() && !EdNota->text().trimmed().isEmpty());
    BtnImprimir->setEnabled(!etiquetas_.isEmpty());
}

}  // namespace kv::stock
