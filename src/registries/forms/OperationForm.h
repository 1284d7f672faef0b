#pragma once

#include "registries/forms/OperationLinks.h"
#include "ui/forms/TKvRegistryForm.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace kv::registries {

// What the outgoing and incoming operation forms share: a per-company code
// of four digits typed in the code edit, the links both have (the four
// natures, cost centre, title type, bank account, division and stock
// movement type) with F2 on every link, the duplicate test that proposes the
// next free code, the search of the operations and "Ver Log". Each form adds
// its own links and rules around it.
class OperationForm : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    ~OperationForm() override;

    OperationLinks& links() { return links_; }
    void LocalizarRegistro(const QVariant& chave) override;

public slots:
    // While browsing: every link's code and description, and the form's
    // unbound controls.
    void DaSoPadraoDataChange();
    // Leaving the code edit: the code padded to four digits, into the edit
    // and the column.
    void codigoExit();

protected:
    // The operation's table as the shared steps name it.
    struct Tabela {
        QString tabela;            // "OPSAIDA"
        QString campoCodigo;       // "OD_CODIGO"
        QString tabelaCodigo;      // as the next code reads it: "OpSaida"
        QString campoProximo;      // "Od_Codigo"
        QString preset;            // the operations' search preset
        QString legendaDuplicado;  // empty: the module's name
    };
    struct Campos {
        QLineEdit* edit = nullptr;
        QLabel* rotulo = nullptr;
        QAbstractButton* botao = nullptr;
    };
    struct LinksComuns {
        Campos natureza[4];  // " Principal" within and outside the state, then tax substitution
        Campos centroCusto, tipo, conta, divisao, tipoMovimento;
        QString empresaTipo;  // the title types' company of the type search (empty: every company)
    };

    OperationForm(const QString& formName, Tabela tabela, QWidget* parent);

    // The form's data set: the links write into it.
    void iniciar(db::DataSet* dataSet);
    // The shared links, with the messages and rules both forms give them.
    void adicionarLinksComuns(const LinksComuns& campos);
    // After the form's own links: F2 on every link, the code edit, the key,
    // the data set, "Ver Log" and the empty form.
    void concluir(QLineEdit* codigo, QWidget* primeiroCampo);

    RegistryLink* natureza(int i) const { return natureza_[i]; }
    RegistryLink* centroCusto() const { return centroCusto_; }
    RegistryLink* tipo() const { return tipo_; }
    RegistryLink* conta() const { return conta_; }
    RegistryLink* divisao() const { return divisao_; }
    QLineEdit* codigoEdit() const { return codigo_; }

    bool chaveLivre() override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    // The form's unbound controls while browsing (after the links).
    virtual void mostrarOutros() {}

    static QString empresa();

private:
    Tabela tabela_;
    db::DataSet* dados_ = nullptr;
    OperationLinks links_;
    QLineEdit* codigo_ = nullptr;
    RegistryLink* natureza_[4] = {};
    RegistryLink* centroCusto_ = nullptr;
    RegistryLink* tipo_ = nullptr;
    RegistryLink* conta_ = nullptr;
    RegistryLink* divisao_ = nullptr;
};

}  // namespace kv::registries
