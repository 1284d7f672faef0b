#pragma once

#include "finance/recurring/ContractReadjustment.h"
#include "finance/recurring/forms/ReadjustmentFields.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kv::finance::recurring {

class ClientRangeEdits;

// "Log do Reajuste": client, product and status of each item of a run.
class TFrmLogReajuste : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLogReajuste(QWidget* parent = nullptr);
    void mostrar(const QList<ContractReadjustment::Item>& itens);

    QTableWidget* Grade = nullptr;
    QPushButton* BtnOk = nullptr;
};

// "Reajuste de Contrato": rewrites the values of the active items of a base
// month by a fixed percentage or by each item's index, each item with its
// record in a transaction of its own, then offers the log.
class TFrmReajusteFixos : public QWidget {
    Q_OBJECT
public:
    explicit TFrmReajusteFixos(QWidget* parent = nullptr);

    // The request the fields make (blanks as the run takes them).
    ContractReadjustment::Pedido pedido() const;
    const QList<ContractReadjustment::Item>& resultado() const { return resultado_; }
    TFrmLogReajuste* log() const { return log_; }

    ReadjustmentFields campos;
    ClientRangeEdits* clientes = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* BtnProcessar = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void BtnProcessarClick();

private:
    QList<ContractReadjustment::Item> resultado_;
    TFrmLogReajuste* log_ = nullptr;
};

}  // namespace kv::finance::recurring
