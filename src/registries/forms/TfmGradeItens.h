#pragma once

#include "registries/TCampo.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// "Itens ": one item of a product's grid: the item's product, found by the
// code users type under the purchases code kind, and its quantity. Works on
// the current row of the product form's grid data set.
class TfmGradeItens : public QDialog {
    Q_OBJECT
public:
    explicit TfmGradeItens(db::DataSet* grade, QWidget* parent = nullptr);

    QLineEdit* EdCodigo = nullptr;
    QToolButton* sbPesProd = nullptr;
    QLabel* lbDescricao = nullptr;
    QLineEdit* EdQuantidade = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;
    TCampo campo;

public slots:
    void FormActivate();
    void EdCodigoExit();
    void sbPesProdClick();
    void BtnGravarClick();
    void BtnCancelarClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrar(int registro);

    db::DataSet* grade_;
    bool resolvido_ = false;
};

}  // namespace kv::registries
