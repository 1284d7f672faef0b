#pragma once

#include "sales/OrderPortfolio.h"
#include "sales/SalesServices.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::ui {
class TableColumnMenu;
}

namespace kv::sales {

// "Carteira de Pedidos": the orders of a company (quotes at level 0) as one
// approval level sees them, with their items and counters; from here orders
// are approved, cancelled, printed, opened, their client's titles consulted
// and the list exported.
class TFrmConsultaPedidos : public QDialog {
    Q_OBJECT
public:
    explicit TFrmConsultaPedidos(QWidget* parent = nullptr);
    ~TFrmConsultaPedidos() override;

    using Request = OrderQueryRequest;
    using Result = OrderQueryResult;
    void applyRequest(const Request& request);
    Result handBack() const { return {}; }

    // The form's own rights: "Aprova Pedidos" and "Cons. Duplicatas".
    void definirDireitos(bool aprovar, bool duplicatas);

    QLineEdit* empresa() const { return empresa_; }
    QLineEdit* vendedor() const { return vendedor_; }
    QLineEdit* cliente() const { return cliente_; }
    QComboBox* tipoData() const { return data_; }
    QLineEdit* dataInicial() const { return dataInicial_; }
    QLineEdit* dataFinal() const { return dataFinal_; }
    QCheckBox* usarDatas() const { return usarDatas_; }
    QComboBox* selecao() const { return selecao_; }
    QLineEdit* inicial() const { return inicial_; }
    QLineEdit* final_() const { return final__; }
    QComboBox* nivel() const { return nivel_; }
    QButtonGroup* situacao() const { return situacao_; }
    QTableWidget* pedidos() const { return pedidos_; }
    QTableWidget* produtos() const { return produtos_; }
    QTableWidget* servicos() const { return servicos_; }
    // The order and product grids' pop-up: the column actions and the export.
    ui::TableColumnMenu* PopupMenu1 = nullptr;
    QPushButton* botaoAprovar() const { return aprovar_; }
    QPushButton* botaoCancelar() const { return cancelar_; }
    QPushButton* botaoImprimir() const { return imprimir_; }
    QPushButton* botaoDuplicatas() const { return duplicatas_; }
    QLabel* contador(const QString& nome) const;

    // The selected order's row (empty when none).
    OrderRow linhaAtual() const;
    const QList<OrderRow>& linhas() const { return linhas_; }
    PortfolioFilter filtro() const;

    void BtnLocalizarClick();
    void BtnAprovarClick();
    void BtnCancelarClick();
    void BtnImprimirClick();
    void BtnDuplicatasClick();
    void AbrirPedido();
    void Exportar(const QString& arquivo);
    // F2 in the company, seller, client and selection edits; the shared
    // searches unless a caller sets another (it answers the chosen code).
    void pesquisar(QLineEdit* edit);
    std::function<QString(QLineEdit* edit)> pesquisaCampo;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void montar();
    // Opens the approval or the cancellation on the selected order.
    template <typename Form> void abrirPasso();
    void carregarNiveis();
    void pedidoMudou();
    void mostrarItens();
    void limparContadores();
    const OfferedLevel* nivelEscolhido() const;
    int nivelNumero() const;
    QString secao(const QString& chave) const;

    QList<OfferedLevel> niveis_;
    QList<OrderRow> linhas_;
    bool direitoAprovar_ = false;
    bool direitoDuplicatas_ = false;
    int diasInativo_ = 0;
    QLineEdit* empresa_ = nullptr;
    QLineEdit* vendedor_ = nullptr;
    QLineEdit* cliente_ = nullptr;
    QLabel* nomeCliente_ = nullptr;
    QComboBox* data_ = nullptr;
    QLineEdit* dataInicial_ = nullptr;
    QLineEdit* dataFinal_ = nullptr;
    QCheckBox* usarDatas_ = nullptr;
    QComboBox* selecao_ = nullptr;
    QLineEdit* inicial_ = nullptr;
    QLineEdit* final__ = nullptr;
    QLineEdit* valorInicial_ = nullptr;
    QLineEdit* valorFinal_ = nullptr;
    QComboBox* nivel_ = nullptr;
    QButtonGroup* situacao_ = nullptr;
    QTableWidget* pedidos_ = nullptr;
    QTableWidget* produtos_ = nullptr;
    QTableWidget* servicos_ = nullptr;
    QPushButton* aprovar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    QPushButton* duplicatas_ = nullptr;
    QHash<QString, QLabel*> contadores_;
};

}  // namespace kv::sales
