#pragma once

#include "registries/ClientAddresses.h"
#include "ui/forms/TKvRegistryForm.h"

#include <memory>

class QComboBox;
class QLineEdit;

namespace Ui {
class ClientAddressPage;
}

namespace kv::registries {

// The further addresses of one client, one kind a form: the client's rows in
// code order, six-digit codes numbered per client, a list page and the
// navigation buttons. The opener sets the client (CodigoCliente); the three
// forms differ only in the points of their Variante.
class ClientAddressForm : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    ~ClientAddressForm() override;

    // The client whose addresses are shown and written; 0 until set.
    int CodigoCliente = 0;
    db::DataSet* QuEndereco = nullptr;

    // Rereads the client's addresses (the collection form stays on its row).
    void CarregarEnderecos();
    // Shows the client's addresses on the row with that key (CB_REGISTRO ...);
    // the first row when none has it.
    void LocalizarRegistro(const QVariant& registro) override;

    TipoEnderecoCliente tipo() const { return v_.tipo; }

    // Where the three forms differ.
    struct Variante {
        TipoEnderecoCliente tipo;
        const char* formName;
        const char* caption;
        bool navegacaoNaEdicao = false;       // navigation stays as it was while editing
        bool focoApelido = false;             // Incluir focuses the nickname, not the code
        const char* legendaCodigo = nullptr;  // caption of "Código já cadastrado." at the exit
        bool manterLinha = false;             // a reload stays on the shown row
        bool clienteDoCadastro = false;       // no client set: the lookup module's current one
        bool ocultarAoFechar = false;         // closing hides the form
        bool limparAoFechar = false;          // ... and forgets the client
        bool listaAbreEdicao = true;          // double click on the list shows the edit page
    };
    QLineEdit* edit(const char* nome) const;

public slots:
    void CodigoExit();
    void CepExit();
    void EnderecoExit();
    void CnpjExit();

protected:
    ClientAddressForm(const Variante& v, QWidget* parent);

    QVariant proporChave() override;
    void novoRegistro() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& t) override;
    QVariant chaveAposGravar(bool novo) override;
    void atualizarRotulos() override;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString col(const char* campo) const;
    void estadoMudou();
    bool consultarCep() const;
    void proporCodigoDeNovo();
    void atualizarNavegacao();

    Variante v_;
    std::unique_ptr<Ui::ClientAddressPage> ui_;
    QLineEdit* DBEdCnpj = nullptr;
    bool navegacao_[4] = {false, false, false, false};  // first, prior, next, last
};

}  // namespace kv::registries
