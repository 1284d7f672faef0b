#pragma once

#include "ui/forms/TKvRegistryForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kv::purchasing {

// "Operações de Compra": the purchase operations (OPCOMPRA) of the current
// company, one row at a time: cost centre, stock operation and, when the
// order's instalments become payable titles, their expense, title type and
// bank account.
class TfrmCadOpCompra : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadOpCompra(QWidget* parent = nullptr);
    ~TfrmCadOpCompra() override;

    db::DataSet* QuOpCompra = nullptr;
    QLineEdit* DBEd_Cod = nullptr;
    QLineEdit* DBEDDescr = nullptr;
    QLineEdit* mkeCentrCust = nullptr;
    QLineEdit* mkeOpEstoque = nullptr;
    QLineEdit* mkeDespesa = nullptr;
    QLineEdit* mkeTipo = nullptr;
    QLineEdit* EdConta = nullptr;
    QLabel *LbCentrCust = nullptr, *LbOpEstoque = nullptr, *LbDespesa = nullptr, *LbTipo = nullptr,
           *LbConta = nullptr;
    QToolButton *SpCentrCust = nullptr, *SpOpEstoque = nullptr, *SpDespesa = nullptr, *SpTipo = nullptr,
                *SpContaCorr = nullptr;
    QCheckBox* ChIntegra = nullptr;
    QWidget* PnIntegra = nullptr;

public slots:
    void ChIntegraClick();
    void DBEd_CodExit();
    void mkeCentrCustExit();
    void mkeDespesaExit();
    void mkeTipoExit();
    bool EdContaExit();
    void mkeOpEstoqueExit();

protected:
    QVariant proporChave() override;
    void novoRegistro() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    bool validar() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pesquisarCodigo(QLineEdit* edit, const std::function<QString()>& pesquisa);
    int codigoProposto_ = 0;
};

}  // namespace kv::purchasing
