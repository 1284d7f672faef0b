#pragma once

#include "registries/ClientAddresses.h"

#include <QObject>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The client form's links to its default collection, delivery and invoicing
// addresses: each a code edit with a search button, the address's name and
// its state beside it. Browsing shows the linked rows; while editing, a typed
// code is looked up among the client's addresses and its key becomes the
// client's link (CB_REGISTRO, CG_REGISTRO, CF_REGISTRO).
class ClientAddressLinks : public QObject {
    Q_OBJECT
public:
    struct Ligacao {
        TipoEnderecoCliente tipo;
        QLineEdit* codigo = nullptr;
        QToolButton* pesquisa = nullptr;
        QLabel* nome = nullptr;
        QLabel* estado = nullptr;
    };

    // Puts the search button and the two labels beside each edit, in the
    // edit's own grid. `chave` gives the key in hand of the client.
    ClientAddressLinks(db::DataSet* clientes, QLineEdit* cobranca, QLineEdit* entrega, QLineEdit* faturamento,
                       std::function<int()> chave, QObject* parent);

    const Ligacao& ligacao(TipoEnderecoCliente tipo) const { return ligacoes_[static_cast<int>(tipo)]; }

    // MostrarEnderecoCobranca and its twins: the client's linked rows.
    void mostrar();
    // A typed code looked up while editing; false when not found (the
    // message is shown for a non-blank code).
    bool codigoExit(TipoEnderecoCliente tipo);
    // The search button and F2: the client's addresses of that kind.
    void pesquisar(TipoEnderecoCliente tipo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool localizar(TipoEnderecoCliente tipo);
    Ligacao* daEdit(QObject* edit);

    db::DataSet* clientes_;
    std::function<int()> chave_;
    Ligacao ligacoes_[3];
};

}  // namespace kv::registries
