#pragma once

#include "purchasing/ImportacaoRequisicao.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::purchasing {

// "Itens aprovados - Requisição ": the requisition items bought and not yet
// ordered whole, of the caller's company; the marked ones are appended to
// the caller's items. Writes nothing.
class TfrmImpRequisicao : public QDialog {
    Q_OBJECT
public:
    // Into a quotation's participant, or into an order. `empresa`: whose
    // requisitions are listed.
    TfrmImpRequisicao(ParticipanteCotacao& participante, const QString& empresa, QWidget* parent = nullptr);
    TfrmImpRequisicao(PedidoCompra& pedido, const QString& empresa, QWidget* parent = nullptr);

    QString Chamador;  // "Cotacao" or "Pedido"
    QLineEdit *EdReqInicial = nullptr, *EdReqFinal = nullptr, *EdDataInicial = nullptr,
              *EdDataFinal = nullptr, *EdProduto = nullptr;
    QCheckBox *CkDataAprovacao = nullptr, *CkTodos = nullptr;
    QTableWidget* grid = nullptr;
    QPushButton *BtnLocalizar = nullptr, *BtnImportar = nullptr, *BtnSair = nullptr;

    const QList<ItemAprovadoImportacao>& linhas() const { return linhas_; }

public slots:
    void LocalizarClick();
    void ImportarClick();
    // Double click or the space bar: the row's mark toggles.
    void AlternarMarca(int linha);
    void ReqInicialExit();
    void ReqFinalExit();
    void DataInicialExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TfrmImpRequisicao(const QString& empresa, QWidget* parent);
    void mostrarLinhas();

    QString empresa_;
    ParticipanteCotacao* participante_ = nullptr;
    PedidoCompra* pedido_ = nullptr;
    QList<ItemAprovadoImportacao> linhas_;
    bool aberta_ = false;
};

}  // namespace kv::purchasing
