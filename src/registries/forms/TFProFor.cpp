/*
 * Edits one product link in a SupplierProducts list held by reference; the dialog itself writes to
 * no database. The product code, typed or taken from the search, is looked up by localizar to show
 * its description, and looked up again on saving to get the product's key. The index given to the
 * constructor decides whether saving adds a row and stays open or changes that row and closes.
 */
#include "registries/forms/TFProFor.h"

#include "platform/MessageService.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui_TFProFor.h"

#include <QKeyEvent>

#include <exception>

namespace kv::registries {

// The list must outlive the dialog, which keeps only a reference. colunaValida filters the column
// name once here, and the look-ups and the search then use that result. A negative index leaves
// the edits blank for a new link; any other must be a valid position in produtos().
TFProFor::TFProFor(SupplierProducts& lista, int indiceEditado, const QString& coluna,
                   const QString& empresaProduto, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFProFor>()), lista_(lista), indice_(indiceEditado),
      coluna_(SupplierProducts::colunaValida(coluna)), empresa_(empresaProduto)
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("FProFor"));
    setWindowTitle(QStringLiteral("Produtos por Fornecedores"));
    ui_->edPrdCod->setMaxLength(30);
    ui_->edProFor->setMaxLength(30);
    if (indice_ >= 0) {
        const ProdutoFornecedor& p = lista_.produtos().at(indice_);
        ui_->edPrdCod->setText(p.codigo);
        ui_->stNomPrd->setText(p.descricao);
        ui_->edProFor->setText(p.codigoFornecedor);
    }
    connect(ui_->btnGravar, &QPushButton::clicked, this, &TFProFor::btnGravarClick);
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &TFProFor::btnCancelarClick);
    connect(ui_->btnSair, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->spPesquisaProduto, &QToolButton::clicked, this, &TFProFor::pesquisarProduto);
    connect(ui_->edPrdCod, &QLineEdit::editingFinished, this, &TFProFor::edPrdCodExit);
}

// Defined here because the header only forward-declares Ui::TFProFor, and the unique_ptr needs the
// complete type to delete it.
TFProFor::~TFProFor() = default;

void TFProFor::limpar()
{
    ui_->edPrdCod->clear();
    ui_->stNomPrd->clear();
    ui_->edProFor->clear();
    ui_->edPrdCod->setFocus();
}

void TFProFor::edPrdCodExit()
{
    try {
        const auto p = SupplierProducts::localizar(ui_->edPrdCod->text(), coluna_, empresa_);
        // An unknown code only blanks the description; the refusal waits until btnGravarClick.
        ui_->stNomPrd->setText(p ? p->descricao : QString());
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8(e.what()));
    }
}

void TFProFor::pesquisarProduto()
{
    ui::PresetArgs args;
    args.empresa = empresa_;
    args.coluna = coluna_;
    const ui::PresetResults r = ui::executarPreset(QStringLiteral("PesquisaProdutoPorCampo"), args);
    // The record key wins and the code is the fallback: a blank registro with codigo " 17 " gives
    // "17". When both are blank nothing was chosen and the edits stay as they are.
    const QString chave = (r.registro.trimmed().isEmpty() ? r.codigo : r.registro).trimmed();
    if (chave.isEmpty())
        return;
    try {
        // The search answers with a key, while the edit holds the code from coluna_, hence the
        // conversion.
        ui_->edPrdCod->setText(SupplierProducts::codigoDoProduto(chave.toInt(), coluna_));
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8(e.what()));
        return;
    }
    // Text set from code emits no editingFinished, so the description is refreshed by hand.
    edPrdCodExit();
}

void TFProFor::btnGravarClick()
{
    const QString codigo = ui_->edPrdCod->text().trimmed();
    if (codigo.isEmpty()) {
        MessageService::error(QString::fromUtf8("Atenção"),
                              QString::fromUtf8("É obrigado a digitar um código de produto !"));
        ui_->edPrdCod->setFocus();
        return;
    }
    std::optional<ProdutoEncontrado> achado;
    try {
        // Looked up afresh, since edPrdCodExit keeps only the description and the row needs the
        // product's key.
        achado = SupplierProducts::localizar(codigo, coluna_, empresa_);
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8(e.what()));
        return;
    }
    // A code that finds no product would leave the link without a product.
    if (!achado) {
        MessageService::warning(ui::TKvRegistryForm::nomeModulo(),
                                QString::fromUtf8("Produto não encontrado !"));
        ui_->edPrdCod->setFocus();
        return;
    }
    const bool inclusao = indice_ < 0;
    // Compared by the key found, not by the text typed.
    if (inclusao && lista_.jaAdicionado(achado->registro)) {
        MessageService::information(ui::TKvRegistryForm::nomeModulo(),
                                    QStringLiteral("Este produto ja foi adicionado !!!"));
        ui_->edPrdCod->setFocus();
        return;
    }
    ProdutoFornecedor p;
    p.produto = achado->registro;
    p.codigo = codigo;
    p.descricao = achado->descricao;
    p.codigoFornecedor = ui_->edProFor->text();
    if (inclusao) {
        lista_.incluir(p);
        // Include mode stays open with blank edits, ready for the next product.
        limpar();
    } else {
        lista_.alterar(indice_, p);
        accept();
    }
}

void TFProFor::btnCancelarClick()
{
    limpar();
}

void TFProFor::keyPressEvent(QKeyEvent* event)
{
    // Enter moves to the next field; passed on to QDialog it would click the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        return;
    }
    if (event->key() == Qt::Key_F2 && ui_->edPrdCod->hasFocus()) {
        pesquisarProduto();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kv::registries
