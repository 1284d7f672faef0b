#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// How a party's form names its main address. The edits are "DBEd" and the
// column (DBEdCL_CEP, DBEdMU_CODIGOMUNICIPIO), the state box "DBCoBo" and
// the state column.
struct PartyAddressSetup {
    QString prefixo;    // the columns' prefix: "CL_" gives CL_CEP, CL_ENDERECO ...
    QString editEmail;  // the e-mail edit
    QString editSite;   // the site edit
    // Columns whose edit mask follows the length of their value, and those of
    // them whose mask is off while their edit is typed in.
    QStringList telefonesMascarados;
    QStringList telefonesDigitados;
    // The hand over the e-mail only when it can be opened (else when filled).
    bool maoSoEmEmailValido = false;
    // The municipality and country searches: the buttons' names; empty: none.
    QString botaoMunicipio;
    QString botaoPais;
};

// A party form's main address: the postal-code look-ups while inserting,
// the municipality code and the country checked on leaving their edits and
// searched (button and F2), the phones typed as digits and masked by their
// length, and the e-mail and site opened by a click.
class PartyMainAddressEdits : public QObject {
    Q_OBJECT
public:
    // `form` holds the edits by their component names; `cancelar` is the
    // button whose focus skips the look-ups.
    PartyMainAddressEdits(QWidget& form, db::DataSet* partes, QAbstractButton* cancelar,
                          PartyAddressSetup setup);

    void CepExit();
    void EnderecoExit();
    bool MunicipioExit();
    void CidadeExit();
    bool PaisExit();
    void EmailClick();
    void SiteClick();
    void PesquisarMunicipio();
    void PesquisarPais();
    // The phones' masks by the length of their values.
    void aplicarMascaras();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString coluna(const char* nome) const { return setup_.prefixo + QLatin1String(nome); }
    bool consultarCep() const;
    void escreverBusca(const QString& cep, const QString& rua, const QString& bairro, const QString& cidade,
                       const QString& uf);

    db::DataSet* partes_;
    QAbstractButton* cancelar_;
    PartyAddressSetup setup_;
    QLineEdit* cep_;
    QLineEdit* endereco_;
    QLineEdit* municipio_;
    QLineEdit* cidade_;
    QLineEdit* pais_;
    QLineEdit* email_;
    QLineEdit* site_;
    QComboBox* estado_;
    QHash<QLineEdit*, QString> telefones_;  // the digits-only edits and their columns
};

}  // namespace kv::registries
