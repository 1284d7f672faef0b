#pragma once

#include "registries/ClientNotesSearch.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::registries {

// The search of clients by their notes: clients of the company with notes
// matching a client, a classification and a period, the selected client's
// notes, and the service-history report. Closes with OK when a client is
// chosen or the report was shown.
class TfrmPesqCliObs : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPesqCliObs(QWidget* parent = nullptr);

    QLineEdit* edtCliente = nullptr;
    QToolButton* spCliente = nullptr;
    QLabel* lbCliente = nullptr;
    QLineEdit* edtClassificacao = nullptr;
    QToolButton* spClassificacao = nullptr;
    QLabel* lbClassificacao = nullptr;
    QLineEdit* edtDataInicial = nullptr;
    QLineEdit* edtDataFinal = nullptr;
    QRadioButton* rbCliente = nullptr;
    QRadioButton* rbClassificacao = nullptr;
    db::DataSet* cdsClientes = nullptr;
    db::DataSet* cdsObservacoes = nullptr;
    ui::TKvDBGrid* DBGrid1 = nullptr;
    ui::TKvDBGrid* DBGrid2 = nullptr;
    QPlainTextEdit* DBMemo1 = nullptr;

    // As the client registry opens it: its client's reduced code and key,
    // the list narrowed to that client's notes within the period.
    void prepararParaCliente(const QString& reduzido, int cliente);
    // The CFCODIGO of the client list's current row (0 when empty).
    int clienteSelecionado() const;
    ClientNotesFilter filtro() const;
    const ui::ReportDocument& relatorio() const { return relatorio_; }

public slots:
    bool edtClienteExit();
    bool edtClassificacaoExit();
    void BtnLocalizarClick();
    void BtnSelecionarClick();
    void BtnImprimirClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lerObservacoes();
    ui::ReportDocument relatorio_;
};

}  // namespace kv::registries
