#pragma once

#include <QWidget>

class QPushButton;
class QTableView;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The interstate ICMS rates (ALQICMS): one row per destination state, one
// column per state of origin, typed in the grid and written when the window
// closes. No row is added or removed here.
class TFrmAliquotasICMS : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAliquotasICMS(QWidget* parent = nullptr);
    ~TFrmAliquotasICMS() override;

    db::DataSet* QuAliquotas = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* BtnSair = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace kv::registries
