#pragma once

#include "finance/bank/TransferList.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::finance::bank {

// "Consulta Transferencias": the movements of transfers, each credit row
// before its debit row, and the deletion of a whole transfer (refused
// without the delete right or in a closed month; the list is read again).
class TFrmConsultaTransferencia : public QDialog {
    Q_OBJECT
public:
    explicit TFrmConsultaTransferencia(QWidget* parent = nullptr, bool podeExcluir = true);

    QLineEdit* MaDataI;
    QLineEdit* MaDataF;
    QLineEdit* edtDocumento;
    QLineEdit* nuValor;
    QTableWidget* DBGrid1;
    QPushButton* BtnLocalizar;
    QPushButton* Office97Button1;
    QPushButton* BtnSair;

    const QList<TransferList::Linha>& linhas() const { return linhas_; }

public slots:
    void BtnLocalizarClick();
    void Office97Button1Click();

private:
    bool podeExcluir_;
    QList<TransferList::Linha> linhas_;
};

}  // namespace kv::finance::bank
