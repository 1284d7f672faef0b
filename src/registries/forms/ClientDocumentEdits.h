#pragma once

#include <QObject>

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The client form's document and name edits: leaving the CNPJ/CPF edit
// checks it (unless the pointer passed over "&Cancelar" or "&Sair" since it
// was entered), proposes the reduced code and offers a supplier's data;
// leaving the name while inserting fills the complete and trade names; the
// type combo shows the company or the person fields.
class ClientDocumentEdits : public QObject {
    Q_OBJECT
public:
    ClientDocumentEdits(QWidget& form, db::DataSet* clientes, QWidget* cancelar, QWidget* sair,
                        std::function<QWidget*(int)> mostrarAba);

    void dbcbTipoChange();
    void DBEdCNPJEnter();
    bool DBEdCNPJExit();
    void BtnCancelarMouseMove() { ponteiroNosBotoes_ = true; }
    void ProcuraFornecedor();
    void DBEdCL_RAZAOExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int tipo() const;

    QWidget& form_;
    db::DataSet* clientes_;
    QWidget* cancelar_;
    QWidget* sair_;
    std::function<QWidget*(int)> mostrarAba_;
    QLineEdit* documento_;
    QLineEdit* razao_;
    QComboBox* tipo_;
    bool ponteiroNosBotoes_ = false;
};

}  // namespace kv::registries
