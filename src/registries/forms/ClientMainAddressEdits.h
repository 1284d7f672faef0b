#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The client form's main address: the postal-code look-ups while inserting,
// the municipality code and the country checked on leaving their edits, the
// phones typed as digits, and the e-mail and site opened by a click.
class ClientMainAddressEdits : public QObject {
    Q_OBJECT
public:
    // `form` holds the edits by their component names; `cancelar` is the
    // button whose focus skips the look-ups.
    ClientMainAddressEdits(QWidget& form, db::DataSet* clientes, QAbstractButton* cancelar);

    void DBEdCL_CEPExit();
    void DBEdCL_ENDERECOExit();
    bool DBEdMU_CODIGOMUNICIPIOExit();
    void DBEdCL_CIDADEExit();
    bool DBEdCL_PAISExit();
    void DBEdCL_EMAILClick();
    void DBEdit1Click();
    // The municipality search over the typed city, and the country search
    // (button or F2).
    void SpBtMU_CODIGOMUNICIPIOClick();
    void spbPaisesClick();
    // The phone masks of the shown client (by each value's length).
    void definirMascarasTelefone();

    QToolButton* SpBtMU_CODIGOMUNICIPIO = nullptr;
    QToolButton* spbPaises = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool consultarCep() const;
    QToolButton* botaoAoLado(QLineEdit* edit, const char* nome);
    void telefoneEntrou(QLineEdit* edit);
    void telefoneSaiu(QLineEdit* edit);
    void escreverBusca(const QString& cep, const QString& rua, const QString& bairro, const QString& cidade,
                       const QString& uf);

    db::DataSet* clientes_;
    QAbstractButton* cancelar_;
    QLineEdit* cep_;
    QLineEdit* endereco_;
    QLineEdit* municipio_;
    QLineEdit* cidade_;
    QLineEdit* pais_;
    QLineEdit* email_;
    QLineEdit* site_;
    QComboBox* estado_;
    QList<QLineEdit*> telefones_;  // typed as bare digits
};

}  // namespace kv::registries
