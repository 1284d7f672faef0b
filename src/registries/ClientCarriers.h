#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kv::registries {

// The carriers a client accepts, per company (CLIENTES_X_TRANSP).
class ClientCarriers {
public:
    // A linked (or to be linked) carrier: its key, the code users type, its
    // CNPJ and name.
    struct Linha {
        int registro = 0;
        QString codigo;
        QString cnpj;
        QString nome;
    };

    // The carrier keys (TR_REGISTRO) linked to a client for a company, in order.
    static QList<int> vinculadas(const QString& empresa, int cliente);
    // The links of a client for a company with each carrier's code, CNPJ
    // and name, in key order.
    static QList<Linha> carregar(const QString& empresa, int cliente);

    // The carrier users know by this code (TR_CODIGO); none for a blank
    // code, text that is no number or a code no carrier has. Links store the
    // carrier's key, never the typed code.
    static std::optional<Linha> porCodigo(const QString& codigo);

    // What leaving the carrier code edit offers.
    enum class Oferta {
        Inexistente,  // "Transportadora inexistente.": no carrier has the code
        Excluir,      // the carrier is linked already
        Incluir,      // a carrier not linked yet
    };
    static Oferta oferta(const std::optional<Linha>& transportadora, const QList<Linha>& listadas);
};

}  // namespace kv::registries
