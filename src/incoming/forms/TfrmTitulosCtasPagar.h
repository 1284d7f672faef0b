#pragma once

#include <QDialog>

class QPushButton;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::incoming {

// "Títulos Contas à Pagar": the payable titles of one incoming invoice,
// settled ones on light blue; a double click opens the title in the payables
// title form, which checks the user's right on the title's company.
class TfrmTitulosCtasPagar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTitulosCtasPagar(QWidget* parent = nullptr);
    ~TfrmTitulosCtasPagar() override;

    // Shows the invoice's titles modally; with none, shows nothing (false).
    static bool Mostrar(QWidget* parent, int nfRegistro);

    // Reads the invoice's titles; false when it has none.
    bool carregar(int nfRegistro);

    db::DataSet* cdsTitulos = nullptr;
    ui::TKvDBGrid* DBGrid1 = nullptr;
    QPushButton* btnSair = nullptr;

public slots:
    void DBGrid1TitleClick(int indice);
    // Opens the current title in the payables title form.
    void DBGrid1DblClick();

private:
    QString ordenado_;
};

}  // namespace kv::incoming
