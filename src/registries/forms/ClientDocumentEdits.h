#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;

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
    // The save checks the document as leaving its edit does, unless the
    // edit was left with this same document accepted (a question answered
    // Yes is not asked again); false stops the save.
    bool conferirNaGravacao();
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
    // The document and type last accepted, until the record changes.
    QString aceito_;
    int tipoAceito_ = -1;
    // The company's fields and the person's (with their labels), found by
    // name once: the type is shown again at every record.
    struct CampoDoTipo {
        QPointer<QWidget> widget;
        bool daEmpresa = false;
    };
    QList<CampoDoTipo> camposDoTipo_;
    bool camposAchados_ = false;
};

}  // namespace kv::registries
