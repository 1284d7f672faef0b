#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <QHash>
#include <QPointer>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

namespace Ui {
class TfrmCadServicosPagina;
}
namespace kv::ui {
class TKvQuery;
}

namespace kv::registries {

class OperationLinks;
class RegistryLink;

// The services of the product-registry company (PRODUTOS of type 'S'): code
// with its check digit, descriptions, municipal service code, tax rates with
// their withholding flags, revenue and cost centre, the accounting accounts
// of its values and, per municipality, its ISS rates. The tool bar follows
// the state alone. Editing keeps the stored situation.
class TfrmCadServicos : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadServicos(QWidget* parent = nullptr);
    ~TfrmCadServicos() override;

    void LocalizarRegistro(const QVariant& chave) override;

    ui::TKvQuery* QuProdutos = nullptr;
    db::DataSet* QuAlqISS = nullptr;
    Ui::TfrmCadServicosPagina* pagina() const { return ui_.get(); }
    QWidget* TaShContabil = nullptr;
    QWidget* TaShAliquotas = nullptr;
    QTableView* DBGridAliquotas = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // An account edit of the page "Integração Contábil" by column
    // (VLROPERCRED, ISSHIS ...), with its label and search button.
    QLineEdit* contaEdit(const QString& coluna) const { return contas_.value(coluna).edit; }
    QLabel* contaRotulo(const QString& coluna) const { return contas_.value(coluna).rotulo; }

    // The searches the form runs, replaceable by tests.
    std::function<QString()> pesquisaPlano;
    std::function<QString()> pesquisaCentroCusto;
    std::function<QString()> pesquisaServico;

public slots:
    void DBEDCodPedExit();
    void BitBtn1Click();
    void dbedtContaContabilExit();
    void dbedtCentroCustoExit();
    void btnContaContabilClick();
    void btnCentroCustoClick();
    void PaCoPadraoChange();

protected:
    QVariant proporChave() override;
    void novoRegistro() override;
    bool validar() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& t) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    struct ContaEdit {
        QPointer<QLineEdit> edit;
        QPointer<QLabel> rotulo;
    };
    void montarContabil();
    void montarAliquotas();
    void estadoMudou();
    void completarConta(const QString& coluna);
    void pesquisarConta(const QString& coluna);
    void mostrarContaServico();
    void mostrarCentroCusto();

    std::unique_ptr<Ui::TfrmCadServicosPagina> ui_;
    std::unique_ptr<OperationLinks> links_;
    RegistryLink* receita_ = nullptr;
    RegistryLink* departamento_ = nullptr;
    QHash<QString, ContaEdit> contas_;
    QString empresa_;
    bool contaPorServico_ = false;
    int grau_ = 5;
    QString contaReduzida_;
    QString centroReduzido_;
    QString colunaCodigo_;
    QString legendaCodigo_;
};

}  // namespace kv::registries
