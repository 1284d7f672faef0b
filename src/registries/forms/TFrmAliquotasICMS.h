#pragma once

#include "users/Rights.h"

#include <QWidget>

class QPushButton;
class QTableView;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The interstate ICMS rates (ALQICMS): one row per destination state, one
// column per state of origin, typed in the grid and written when the window
// closes. The grid adds no row of its own; "&Incluir" adds the destination
// states the table lacks. The user's own rights on the form gate the
// changes: Editar the rates, Incluir the new states.
class TFrmAliquotasICMS : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAliquotasICMS(QWidget* parent = nullptr);
    ~TFrmAliquotasICMS() override;

    db::DataSet* QuAliquotas = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* BtnIncluir = nullptr;
    QPushButton* BtnSair = nullptr;

    const users::Rights& direitos() const { return direitos_; }

public slots:
    void BtnIncluirClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void atualizarBotoes();

    users::Rights direitos_;
    bool incluindo_ = false;
};

}  // namespace kv::registries
