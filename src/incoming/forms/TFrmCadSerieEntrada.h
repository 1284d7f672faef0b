#pragma once

#include "incoming/SeriesEntrada.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kv::incoming {

// "Série": one row per unit of an incoming item of a product tracked by
// serial number, for the user to type the numbers. The rows already pending
// for that product under the invoice's mark are shown with the new ones; all
// are stored when the dialog closes, by "&OK" or by its close box.
class TFrmCadSerieEntrada : public QDialog {
    Q_OBJECT
public:
    explicit TFrmCadSerieEntrada(QWidget* parent = nullptr);
    ~TFrmCadSerieEntrada() override;

    // Prepares the rows: `quantidade` new ones (none for 0 or less).
    void InserirSeries(int produto, int marca, int quantidade);

    QLabel* lblMensagem = nullptr;
    QTableWidget* grdSeries = nullptr;
    QPushButton* BtnOk = nullptr;

    // Stores what was typed (the close does it once); false after a failure,
    // which is shown.
    bool Gravar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    int produto_ = 0;
    int marca_ = 0;
    std::vector<SerieEntrada> linhas_;
    QList<int> excluidas_;
    bool gravado_ = false;
};

}  // namespace kv::incoming
