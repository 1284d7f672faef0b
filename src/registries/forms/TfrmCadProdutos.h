#pragma once

#include "registries/ProductRules.h"
#include "registries/RegistriesServices.h"
#include "registries/TechnicalDescription.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QByteArray>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace kv::ui {
class TKvDBGrid;
}

namespace Ui {
class TfrmCadProdutosEstoque;
class TfrmCadProdutosPedidos;
class TfrmCadProdutosCompras;
class TfrmCadProdutosDescricao;
class TfrmCadProdutosImagens;
}  // namespace Ui

namespace kv::registries {

// Products (PRODUTOS rows of type "P") of the product-registry company: codes
// and check digit, units and stock parameters, purchase and sale taxation
// with the fiscal classification, the product's grid, technical description,
// pictures and project file, and its stock figures and open purchase orders.
// A saved product stays shown.
class TfrmCadProdutos : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadProdutos(QWidget* parent = nullptr);
    ~TfrmCadProdutos() override;

    // Registro <= 0: every product of the registry company, the first shown.
    void LocalizarRegistro(const QVariant& chave) override;
    // One product of a company, as the stock query opens it.
    void AbrirProduto(int Registro, const QString& Empresa);

    // Opened by class name from another subsystem: on the request's product.
    using Request = ProductFormRequest;
    using Result = ProductFormResult;
    void applyRequest(const Request& request) { AbrirProduto(request.produto, request.empresa); }
    Result handBack() const { return {}; }

    db::DataSet* QuProdutos = nullptr;
    db::DataSet* QuPrdDescricao = nullptr;
    db::DataSet* quProdutoGrade = nullptr;
    db::DataSet* quPedidos = nullptr;

    QWidget* tsPedidos = nullptr;
    QWidget* tsCompras = nullptr;
    QWidget* tsDescricao = nullptr;
    QWidget* tsImagens = nullptr;
    Ui::TfrmCadProdutosEstoque* estoque() const { return estoque_.get(); }
    Ui::TfrmCadProdutosPedidos* pedidos() const { return pedidos_.get(); }
    Ui::TfrmCadProdutosCompras* compras() const { return compras_.get(); }
    Ui::TfrmCadProdutosDescricao* descricao() const { return descricao_.get(); }
    Ui::TfrmCadProdutosImagens* imagens() const { return imagens_.get(); }
    const TechnicalDescription::Limites& limites() const { return limites_; }
    // The pictures the three boxes show (empty: none).
    std::array<QByteArray, 3> imagensMostradas;
    QString projetoPath;  // the held project path
    // The pop-up menu of both grids of "Compras", and the grid it acts on:
    // the product grid when it has the focus, else the purchase orders.
    QMenu* pmGrid = nullptr;
    ui::TKvDBGrid* gradeDoMenu() const;
    // The held accounting codes (the reduced account, the cost centre), the
    // grade an account must have, and whether the fields are in use.
    const QString& contaContabil() const { return contaContabil_; }
    const QString& centroCusto() const { return centroCusto_; }
    int grauConta() const { return grauConta_; }
    bool contabilEmUso() const { return contabil_; }
    // The chart searches (replaceable where no chart can be shown).
    std::function<QString()> pesquisaPlano;
    std::function<QString()> pesquisaCentroCusto;

public slots:
    void DBEDCodPedExit();
    void dbPR_ChaveExit(QLineEdit* edit, const QString& coluna);
    void dbrbSitClick();
    void edtSitIcmsEnter();
    void DBEdRTC_CODIGOEnter();
    void dbeClassificacaoExit();
    void pfGradeIncluirClick();
    void pfGradeEditarClick();
    void pfGradeExcluirClick();
    void aplicarLimites();
    void MeObsKeyUp();
    void edtSitIPIExit();
    void dbedtContaContabilExit();
    void dbedtCentroCustoExit();
    void btnContaContabilClick();
    void btnCentroCustoClick();

protected:
    void novoRegistro() override;
    bool validar() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant chaveAposGravar(bool novo) override;
    void aposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrarConta();
    void mostrarCentroCusto();
    void irParaLocalizacao();
    void abrirPedidos();
    void marcarLog();
    void ligarPesquisas();
    // The search runs from the button and from F2 in the edit.
    void pesquisa(QToolButton* botao, QLineEdit* edit, std::function<void()> acao);
    void pesquisarGrupo();
    void pesquisarFinanceiro(char tipo);
    void grupoExit();
    void estadoMudou();
    void editarClick();
    void excluirClick();
    void cancelarClick();
    void mostrarSituacoes();
    void mostrarDescricaoTecnica();
    void mostrarFiguras();
    void mostrarDespesaReceita();
    void carregarImagens(int registro);
    void mostrarImagem(int caixa);
    void cestSegue(QLineEdit* icms, QLineEdit* cest, QLabel* rotulo, const QString& campoCest,
                   QWidget* proximo, bool moverFoco);
    void ligarCampos();
    void ligarImagens();
    void atualizarBotoesProjeto();
    QWidget* campoDe(const QString& coluna) const;
    void mostrarFalha(const ProductRules::Falha& falha);
    QStringList linhasDescricao() const;
    void colarDividido();

    std::unique_ptr<Ui::TfrmCadProdutosEstoque> estoque_;
    std::unique_ptr<Ui::TfrmCadProdutosPedidos> pedidos_;
    std::unique_ptr<Ui::TfrmCadProdutosCompras> compras_;
    std::unique_ptr<Ui::TfrmCadProdutosDescricao> descricao_;
    std::unique_ptr<Ui::TfrmCadProdutosImagens> imagens_;
    TechnicalDescription::Limites limites_;
    int colunasNota_ = 0;
    int linhasNota_ = 0;
    int localizado_ = 0;  // the product last located (its pictures)
    bool gradeExcluida_ = false;
    bool colando_ = false;
    bool projetoGuardado_ = false;
    ProductRules::SituacoesCompra situacoes_;
    QString contaContabil_;
    QString centroCusto_;
    bool contabil_ = false;
    int grauConta_ = 5;
    bool pedidosAbertos_ = false;  // the open orders load once "Compras" was shown
    QString colunaCodigo_;         // the column that names the product in the audit log
    // The pictures and project file as the save found them: showing the saved
    // product reloads the boxes before they are written.
    std::array<QByteArray, 3> imagensGravar_;
    QString projetoGravar_;
};

}  // namespace kv::registries
