#pragma once

#include "registries/ProductRules.h"
#include "registries/TechnicalDescription.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QByteArray>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;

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
};

}  // namespace kv::registries
