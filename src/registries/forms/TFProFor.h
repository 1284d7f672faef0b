#pragma once

#include "registries/SupplierProducts.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TFProFor;
}

namespace kv::registries {

// Adds products to a supplier's cached list (include mode: one after the
// other, a product already linked refused) or changes the list's current
// row (edit mode).
class TFProFor : public QDialog {
    Q_OBJECT
public:
    TFProFor(SupplierProducts& lista, int indiceEditado, const QString& coluna, const QString& empresaProduto,
             QWidget* parent = nullptr);
    ~TFProFor() override;

    Ui::TFProFor* ui() const { return ui_.get(); }

public slots:
    void btnGravarClick();
    void btnCancelarClick();
    void edPrdCodExit();
    void pesquisarProduto();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void limpar();
    std::unique_ptr<Ui::TFProFor> ui_;
    SupplierProducts& lista_;
    int indice_;  // -1: include mode
    QString coluna_;
    QString empresa_;
};

}  // namespace kv::registries
