#pragma once

#include "finance/recurring/EconomicIndices.h"
#include "finance/recurring/RecurringServices.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kv::finance::recurring {

// "Atualização de Indice": the dated values of one index, newest first. A
// new currency value may fill the rest of its month, in the value's own
// transaction.
class TFrmIndicesEconomicosItens : public QWidget {
    Q_OBJECT
public:
    using Request = EconomicIndexValuesRequest;
    using Result = EconomicIndexValuesResult;

    explicit TFrmIndicesEconomicosItens(QWidget* parent = nullptr);

    void applyRequest(const EconomicIndexValuesRequest& pedido);
    EconomicIndexValuesResult handBack() const;

    int IndiceRegistro = 0;
    int IndiceTipo = EconomicIndices::kMoeda;
    QDate DataPosicao;

    const QList<EconomicIndices::Valor>& valores() const { return valores_; }
    bool editando() const { return editando_; }

    QTableWidget* DBGrid1 = nullptr;
    QLineEdit* DBEdData = nullptr;
    QLineEdit* DBEdValor = nullptr;
    QToolButton* TBtnIncluir = nullptr;
    QToolButton* TBtnEditar = nullptr;
    QToolButton* TBtnExcluir = nullptr;
    QToolButton* TBtnPrimeiro = nullptr;
    QToolButton* TBtnAnterior = nullptr;
    QToolButton* TBtnProximo = nullptr;
    QToolButton* TBtnUltimo = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    // Leaving "Data": a factor takes only the first day of a month.
    bool DBEdDataExit();
    void BtnGravarClick();
    void BtnCancelarClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recarregar(const QDate& posicionar);
    void mostrarLinha();
    void atualizarEstado();
    QString legenda() const;

    QList<EconomicIndices::Valor> valores_;
    bool editando_ = false;
    bool inserindo_ = false;
    int codigoEditado_ = 0;
};

}  // namespace kv::finance::recurring
