#pragma once

#include "users/Rights.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvPanelFerramentas;
}

namespace kv::registries {

// The ICMS tax situations (ICMSTRIB): every row in a grid, edited below it
// through the record toolbar. A situation whose code another table uses is
// not deleted.
class TfmIcmsTributario : public QWidget {
    Q_OBJECT
public:
    explicit TfmIcmsTributario(QWidget* parent = nullptr);
    ~TfmIcmsTributario() override;

    db::DataSet* QuIcmsTrib = nullptr;
    ui::TKvPanelFerramentas* PaFerramentas = nullptr;
    QTableView* DBGrid = nullptr;
    QGroupBox* GbEdicao = nullptr;
    QLineEdit* DBEdCodigo = nullptr;
    QComboBox* DBCoBoOriginal = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    QLineEdit* DBEdTipo = nullptr;
    QCheckBox* DBChSubstituicao = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

    // Rights loaded by the form name on each state change; tests may fix them.
    void setDireitos(const users::Rights& direitos);

public slots:
    void DaSoPadraoStateChange();
    void BtnGravarClick();
    void BtnCancelarClick();

private:
    void carregarOriginais();
    bool podeExcluir();
    QString legenda() const;

    bool direitosFixos_ = false;
    users::Rights direitos_;
};

}  // namespace kv::registries
