#pragma once

#include "purchasing/ConsultaRequisicoes.h"
#include "purchasing/DecisoesRequisicao.h"
#include "users/Rights.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::purchasing {

// "Carteira de Requisições": the requisitions a filter finds, the items of
// the current one painted by what the branch's stock can serve, each item's
// history of decisions, and the decisions themselves: buy, reject, serve
// and their reversals.
class TfrmConsultaRequisicao : public QWidget {
    Q_OBJECT
public:
    explicit TfrmConsultaRequisicao(QWidget* parent = nullptr);

    void setDireitos(const users::Rights& direitos);

    QLineEdit *EdEmpresa = nullptr, *EdSolicitante = nullptr, *EdMotivo = nullptr, *EdRequisicao = nullptr,
              *EdSolicitadaInicio = nullptr, *EdSolicitadaFim = nullptr, *EdEntregaInicio = nullptr,
              *EdEntregaFim = nullptr;
    QComboBox *CbSituacao = nullptr, *CbPrioridade = nullptr;
    QLabel *LbTotal = nullptr, *LbLegenda = nullptr;
    QTableWidget *GridRequisicao = nullptr, *GridItens = nullptr, *GridHistorico = nullptr;
    QPushButton *BtnLocalizar = nullptr, *BtnSair = nullptr, *BtnComprar = nullptr, *BtnRejeitar = nullptr,
                *BtnAtender = nullptr, *BtnImprimir = nullptr, *BtnEstornar = nullptr;

    const QList<RequisicaoListada>& requisicoes() const { return requisicoes_; }
    const std::vector<ItemListado>& itens() const { return itens_; }

public slots:
    void LocalizarClick();
    void ComprarClick();
    void RejeitarClick();
    void AtenderClick();
    void EstornarClick();
    void LegendaClick();

private:
    bool lerFiltro(FiltroRequisicoes& filtro);
    void mostrarItens();
    void mostrarHistorico();
    void atualizarEstorno();
    void decidir(ModoDecisao modo);
    void recarregar();
    const RequisicaoListada* requisicaoAtual() const;
    const ItemListado* itemAtual() const;

    users::Rights direitos_;
    QList<RequisicaoListada> requisicoes_;
    std::vector<ItemListado> itens_;
    std::vector<const ItemListado*> itensDaAtual_;
    QList<AprovacaoListada> historico_;
};

}  // namespace kv::purchasing
