#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kv::registries {

// The update of the suite's clients from the external database FrotaDB: each
// external client (TBF_CLIENTE) registered in a date range updates the client
// of the registry company with the same document, compared in its normalised
// form, or becomes a new client whose key is drawn from SP_GENERATOR_CLIENTES;
// its addresses (tbf_EndCliente) give the client's main address and its
// collection, delivery and invoicing addresses coded "000001", updated in
// place when they exist. The whole run is one transaction on the main
// connection: a cancel or an error keeps nothing of it. Boxes are captioned
// "KvMarlo".
class ExternalClientUpdate {
public:
    enum class Desfecho { SemFonte, Vazio, Concluido, Cancelado, Erro };

    struct Acompanhamento {
        // After each client, with the clients done and the bar's end (count + 1).
        std::function<void(int feito, int total)> progresso;
        // Asked before each external client: whether the user asked to stop
        // since the last call (the request is consumed by the call).
        std::function<bool()> pedidoCancelamento;
    };

    // `fim` counts whole: clients registered at any time of that day are in.
    static Desfecho executar(const QDate& inicio, const QDate& fim, const QString& empresaClientes,
                             const Acompanhamento& acompanhamento = {});
};

}  // namespace kv::registries
