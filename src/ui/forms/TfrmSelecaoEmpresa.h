#pragma once

#include <QDialog>
#include <QList>
#include <QPoint>

#include <memory>

#include "ui/CompanyChoice.h"

namespace Ui {
class TfrmSelecaoEmpresa;
}

namespace kv::ui {

// The borderless list "Selecione a empresa desejada": a double click on a
// company makes it the workstation's selected company and saves the
// settings. Only the companies the logged-in user may work in are listed.
class TfrmSelecaoEmpresa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelecaoEmpresa(QWidget* parent = nullptr);
    ~TfrmSelecaoEmpresa() override;

    Ui::TfrmSelecaoEmpresa* ui() const { return ui_.get(); }
    // The companies listed, in the grid's order.
    const QList<EmpresaEscolhida>& empresas() const { return empresas_; }
    // The code chosen by the last double click; empty when none.
    QString Escolhida;

public slots:
    void DBGrid1DblClick();
    void SpBtnPrimeiroClick();
    void SpBtnAnteriorClick();
    void SpBtnProximoClick();
    void SpBtnUltimoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void abrirLista();
    void irPara(int linha);

    std::unique_ptr<Ui::TfrmSelecaoEmpresa> ui_;
    QList<EmpresaEscolhida> empresas_;
    QPoint arrasto_;  // where the title was pressed, from the window's corner
    bool arrastando_ = false;
};

}  // namespace kv::ui
