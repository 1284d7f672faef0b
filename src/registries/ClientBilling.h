#pragma once

#include <QString>

#include <optional>

namespace kv::registries {

// The client's collection data (CLI_COBRANCA) and the rule of its automatic
// debit.
class ClientBilling {
public:
    struct DadosCobranca {
        int registro = 0;
        QString descricao;
    };
    // The collection data of that key; none when no row has it.
    static std::optional<DadosCobranca> dadosCobranca(int registro);
    // The key a typed collection code stands for: blank gives none, text
    // that is no number gives 0.
    static std::optional<int> codigoDigitado(const QString& texto);

    // What the "Débito Automático" box and its group show. While the client
    // is inserted or edited the box decides and the column follows
    // ('S'/'N'); while browsing the stored column decides.
    struct DebitoAutomatico {
        bool marcado = false;
        bool grupoHabilitado = false;
        std::optional<QString> coluna;  // the value to write into CL_DEBITOAUT
    };
    static DebitoAutomatico ajustarDebito(bool editando, bool caixaMarcada, const QString& clDebitoAut);
};

}  // namespace kv::registries
