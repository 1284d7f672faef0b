#pragma once

#include "users/Rights.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The revenue bands of the Simples ICMS sheet (PLANILHA_SIMPLES_ICMS) with
// their rates, read and written on the second connection. Bands are not
// checked against each other.
class TfmPlanilhaSimplesIcms : public QWidget {
    Q_OBJECT
public:
    explicit TfmPlanilhaSimplesIcms(QWidget* parent = nullptr);

    // The tool bar follows the user's rights on this form, loaded when it is
    // shown; tests may fix them.
    void setDireitos(const users::Rights& direitos);
    ~TfmPlanilhaSimplesIcms() override;

    db::DataSet* cdsPlanilha = nullptr;
    QToolButton* TBtnIncluir = nullptr;
    QToolButton* TBtnEditar = nullptr;
    QToolButton* TBtnExcluir = nullptr;
    QToolButton* TBtnLocalizar = nullptr;
    QTableView* DBGrid = nullptr;
    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDe = nullptr;
    QLineEdit* DBEdAte = nullptr;
    QLineEdit* DBEdIcms = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    void BtnGravarClick();
    void BtnCancelarClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void abrir();
    void estado();
    void focarFaixa();
    void mostrarCodigo();
    QString legenda() const;

    bool direitosFixos_ = false;
    users::Rights direitos_;
};

}  // namespace kv::registries
