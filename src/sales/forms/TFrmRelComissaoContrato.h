#pragma once

#include <QDialog>

class QRadioButton;

namespace kv::sales {

// "Comissão Contrato": grouped by seller or not; "&OK" closes.
class TFrmRelComissaoContrato : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRelComissaoContrato(QWidget* parent = nullptr);
    bool agrupado() const;
    QRadioButton* rbAgrupado = nullptr;
    QRadioButton* rbNaoAgrupado = nullptr;
};

}  // namespace kv::sales
