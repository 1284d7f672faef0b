#pragma once

#include "ui/forms/TKvRegistryForm.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace kv::registries {

// Cost centres (DEPARTAMENTOS) of the cost-centre registry company: a code
// proposed within the company, a name, the accounting cost-centre code typed
// with the configuration's mask, the staff count and the company of that
// accounting code.
class TfrmCadDepartamentos : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadDepartamentos(QWidget* parent = nullptr);
    ~TfrmCadDepartamentos() override;

    db::DataSet* QuDepartamentos = nullptr;
    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    QLineEdit* EdCentroCusto = nullptr;
    QLineEdit* DBEdColaboradores = nullptr;
    QLineEdit* DBEdEmpresa = nullptr;
    QToolButton* SbEmpresa = nullptr;
    QLabel* LbEmpresa = nullptr;

public slots:
    void EditarClick();
    void CancelarClick();
    void DBEdEmpresaExit();
    void SbEmpresaClick();

protected:
    QVariant proporChave() override;
    void novoRegistro() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aplicarMascara();
    void mostrarEmpresa();

    QString centroPesquisado_;
};

}  // namespace kv::registries
