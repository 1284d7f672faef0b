#pragma once

#include "registries/SupplierBankAccounts.h"
#include "registries/SupplierProducts.h"
#include "ui/forms/TKvRegistryForm.h"

#include <memory>

class QPlainTextEdit;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

namespace Ui {
class TfrmCadFornecedorPagina;
class TfrmCadFornecedorOutras;
class TfrmCadFornecedorProdutos;
class TfrmCadFornecedorBancos;
}  // namespace Ui

namespace kv::registries {

class OperationLinks;
class PartyAccountEdits;

// Suppliers (FORNECEDORES) of the supplier-registry company with their
// contacts, notes, products and bank accounts. The key is drawn at the
// save, inside its transaction; contacts and notes typed for a new supplier
// are stored under it. Products and bank accounts are kept while a saved
// supplier is edited.
class TfrmCadFornecedor : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadFornecedor(QWidget* parent = nullptr);
    ~TfrmCadFornecedor() override;

    db::DataSet* QuFornecedores = nullptr;
    Ui::TfrmCadFornecedorPagina* pagina() const { return ui_.get(); }
    QPlainTextEdit* MeObs = nullptr;
    QWidget* TabSheet1 = nullptr;      // "Outras Informações"
    QWidget* tsProdutos = nullptr;     // "Produtos"
    QWidget* TabSheet2 = nullptr;      // "Informações Bancárias"
    QWidget* tsObservacoes = nullptr;  // "Observações"
    QToolButton* pfContatosIncluir = nullptr;
    QToolButton* pfContatosExcluir = nullptr;
    QToolButton* pfProForIncluir = nullptr;
    QToolButton* pfProForEditar = nullptr;
    QToolButton* pfProForExcluir = nullptr;

    SupplierBankAccounts& contas() { return contas_; }
    SupplierProducts& produtos() { return produtos_; }
    // The supplier-registry company (EM_FORNECEDORCOD or the company itself).
    QString empresaCadastro() const { return empresaRegistro(); }
    // Whether the user may keep the suppliers' bank accounts.
    void setPermissaoContas(bool permite);

public slots:
    void dbcbTipoChange();
    void DBEdCNPJExit();
    void DBEdFO_REDUZIDOExit();
    void DBEdFO_RAZAOExit();
    void ExcluirClick();
    void PaCoPadraoChange();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void pfProForBeforeButtonInsert();
    void pfProForBeforeButtonEdit();
    void pfProForExcluirClick();
    void pfContatosIncluirClick();
    void pfContatosExcluirClick();
    void gridContatosItemChanged(QTableWidgetItem* item);

protected:
    void novoRegistro() override;
    bool validar() override;
    void antesDoPost(db::Transaction& t) override;
    void aposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    void aplicarEstado();
    void mostrarContas();
    void mostrarProdutos();
    void mostrarContatos(const QList<QVariantMap>& contatos);
    QList<QVariantMap> contatosDaGrade() const;
    void verificarClienteMesmoDocumento(bool oferecerImportacao);
    // Completeness, check digits and, while inserting, duplicates of the
    // document typed: the refusal or the question (when invalid documents
    // are accepted); false stops the exit or the save.
    bool conferirDocumento();
    // Offers to move the supplier's payable titles; true when they moved.
    bool oferecerTrocaDeTitulos(int chave);
    int chaveMostrada() const;
    bool cnpj() const;
    // The document and type last accepted, until the record changes.
    QString aceito_;
    int tipoAceito_ = -1;

    std::unique_ptr<Ui::TfrmCadFornecedorPagina> ui_;
    std::unique_ptr<Ui::TfrmCadFornecedorOutras> outras_;
    std::unique_ptr<Ui::TfrmCadFornecedorProdutos> produtosUi_;
    std::unique_ptr<Ui::TfrmCadFornecedorBancos> bancosUi_;
    std::unique_ptr<OperationLinks> links_;
    SupplierBankAccounts contas_;
    SupplierBankAccounts contasAGravar_;
    SupplierProducts produtos_;
    bool permissaoContas_ = false;
    PartyAccountEdits* contaContabil_ = nullptr;
};

}  // namespace kv::registries
