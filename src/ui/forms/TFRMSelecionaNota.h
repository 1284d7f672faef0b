#pragma once

#include "ui/InvoiceChoice.h"

#include <QDialog>
#include <QList>

#include <optional>

class QLabel;
class QTableWidget;

namespace kv::ui {

// "Seleção de Nota": lets the invoice printing choose among the invoices that
// share one number. The caller copies the candidates into the table, moves
// to the first row, shows the dialog modally and reads the current row; a
// double click on a row closes (hides) the dialog.
class TFRMSelecionaNota : public QDialog {
    Q_OBJECT
public:
    explicit TFRMSelecionaNota(QWidget* parent = nullptr);

    // Copies one invoice into the table, at its end.
    void adicionar(const NotaCandidata& nota);
    void adicionar(const QList<NotaCandidata>& notas);
    // Moves to the first row.
    void primeiro();
    int recordCount() const { return int(notas_.size()); }
    // The current row; empty when the table has none.
    std::optional<NotaCandidata> atual() const;
    // NF_Numero and NF_Registro of the current row; 0 without one.
    int nf_numero() const;
    int nf_registro() const;

    // The whole road: the candidates copied in, the first one current, the
    // dialog shown modally and the row current when it closed (empty for an
    // empty list).
    static std::optional<NotaCandidata> Escolher(const QList<NotaCandidata>& notas,
                                                 QWidget* parent = nullptr);

public slots:
    void DBGrid1DblClick();

private:
    QLabel* Label1 = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QList<NotaCandidata> notas_;
};

}  // namespace kv::ui
