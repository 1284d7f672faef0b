#pragma once

#include "purchasing/ConsultaRequisicoes.h"
#include "purchasing/DecisoesRequisicao.h"
#include "users/Rights.h"

#include <QWidget>

class QAction;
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
    QLabel *LbEmpresa = nullptr, *LbSolicitante = nullptr, *LbMotivo = nullptr;
    QPushButton *BtnLocalizar = nullptr, *BtnSair = nullptr, *BtnComprar = nullptr, *BtnRejeitar = nullptr,
                *BtnAtender = nullptr, *BtnImprimir = nullptr;
    // The history menu's first entry: the reversal its current row allows.
    QAction* AcEstornar = nullptr;

    const QList<RequisicaoListada>& requisicoes() const { return requisicoes_; }
    const std::vector<ItemListado>& itens() const { return itens_; }

public slots:
    void LocalizarClick();
    void ComprarClick();
    void RejeitarClick();
    void AtenderClick();
    void EstornarClick();
    void LegendaClick();
    // Leaving a filter field: the code checked and its name shown (false,
    // with the box, when there is none), the number padded, the first
    // date copied into the second.
    bool EmpresaExit();
    bool SolicitanteExit();
    bool MotivoExit();
    void RequisicaoExit();
    void SolicitadaInicioExit();
    void EntregaInicioExit();
    // The filter kept per company in the module's INI file.
    void LerFiltroSalvo();
    void GravarFiltro();
    // Writes what the grid shows (titles, then its rows) to the workbook.
    static bool ExportarGrade(const QTableWidget& grade, const QString& arquivo);
    // Double clicks: the requisition form on the current requisition; the
    // quotation of the current history row.
    void AbrirRequisicaoAtual();
    void AbrirCotacaoDoHistorico();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool lerFiltro(FiltroRequisicoes& filtro);
    void mostrarItens();
    void mostrarHistorico();
    void atualizarEstorno();
    void decidir(ModoDecisao modo);
    void recarregar();
    void menuExportar(QTableWidget* grade, QAction* antes = nullptr);
    void pesquisar(QLineEdit* campo);
    const RequisicaoListada* requisicaoAtual() const;
    const ItemListado* itemAtual() const;

    users::Rights direitos_;
    QList<RequisicaoListada> requisicoes_;
    std::vector<ItemListado> itens_;
    std::vector<const ItemListado*> itensDaAtual_;
    QList<AprovacaoListada> historico_;
};

}  // namespace kv::purchasing
