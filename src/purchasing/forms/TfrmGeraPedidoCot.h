#pragma once

#include "purchasing/GeracaoPedidosCotacao.h"
#include "users/Rights.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kv::purchasing {

// "Geração de Pedidos": the quotations with products not yet ordered, their
// participants and items with the best offers marked, the cart, and the
// orders generated from it.
class TfrmGeraPedidoCot : public QWidget {
    Q_OBJECT
public:
    explicit TfrmGeraPedidoCot(QWidget* parent = nullptr);

    void setDireitos(const users::Rights& direitos);
    const QList<LinhaCarrinho>& carrinho() const { return carrinho_; }

    QLineEdit *EdOperacao = nullptr, *EdDescOperacao = nullptr, *EdComprador = nullptr,
              *EdDescComprador = nullptr, *EdFilial = nullptr, *EdDescFilial = nullptr,
              *EdNumeroInicial = nullptr, *EdNumeroFinal = nullptr, *EdDataInicial = nullptr,
              *EdDataFinal = nullptr;
    QRadioButton *RbPorFornecedor = nullptr, *RbPorItens = nullptr;
    QTableWidget *GridCotacoes = nullptr, *GridParticipantes = nullptr, *GridItens = nullptr,
                 *GridCarrinho = nullptr;
    QPushButton *BtnPesquisar = nullptr, *BtnAdicionar = nullptr, *BtnLimpar = nullptr, *BtnGerar = nullptr,
                *BtnSair = nullptr;

public slots:
    void PesquisarClick();
    void AdicionarClick();
    void LimparClick();
    void GerarClick();
    void AlternarMarca(int linha);
    void TirarDoCarrinho(int linha);
    // Leaving a filter field forwards: a code is padded and looked up (false,
    // with the warning and the focus back, when unknown); the first number
    // and the first date are copied into the last.
    bool CampoExit(QLineEdit* campo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selecionarCotacao(int linha);
    void mostrarParticipantes();
    void mostrarItens();
    void mostrarCarrinho();

    QList<CotacaoParaPedido> cotacoes_;
    std::vector<ParticipantePedido> participantes_;
    QList<LinhaCarrinho> carrinho_;
    users::Rights direitos_;
};

}  // namespace kv::purchasing
