#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kv::finance::receivables {

// Moving a client's receivable titles (CLITITULOS.CFCODIGO) to another
// client of the same client registry, before the registry deletes the old
// client.
class ClientTitleMove {
public:
    struct Cliente {
        int chave = 0;
        QString reduzido;
        QString fantasia;
    };

    // The company of the old client's registry row (where the new one is
    // chosen from); empty when the client does not exist.
    static QString empresaCadastro(int cliente);
    // The clients the titles may move to: every other client of that
    // registry company, by trade name.
    static QList<Cliente> clientesNovos(int antigo);
    // The old client's titles of the given companies (TI_REGISTRO,
    // TI_DTAEMISSAO, TI_DUPLICATA, TI_VLRTITULO, TI_DTAVENCIMENTO,
    // TI_DTABAIXA, CECODEMP).
    static QList<QVariantMap> titulos(int cliente, const QStringList& empresas);

    // The companies the logged-in user may work in (every company when he
    // is limited to none).
    static QStringList empresasDoUsuario();

    // The refusal of OK, empty when the move may go on: no new client, the
    // old one itself, or one of another registry company.
    static QString recusa(int antigo, int novo);

    // Moves every title of the old client, open or settled, of the given
    // companies, in one transaction (the caller's when open); the number
    // moved. Refused as above with std::invalid_argument; database errors
    // throw db::DatabaseError with nothing moved.
    static int mover(int antigo, int novo, const QStringList& empresas);
};

}  // namespace kv::finance::receivables
