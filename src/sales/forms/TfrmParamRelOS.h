#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace kv::sales {

// "Impressão": chooses the detailed or the summary print of one service
// order and previews it; the choice is kept for the next time.
class TfrmParamRelOS : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParamRelOS(QWidget* parent = nullptr);

    QString CodigoOS;  // the order's key, set before showing

    void imprimir();

    QRadioButton* rbAnalitico = nullptr;
    QRadioButton* rbSintetico = nullptr;
    QPushButton* btImprimir = nullptr;
    QPushButton* btSair = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace kv::sales
