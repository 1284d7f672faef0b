#pragma once

#include <QString>

namespace kv::invoiceprint {

// The three families of pre-printed forms.
enum class Familia { Mercantil, Servico, Consolidada };

// What a type text given to the run chooses: the family, the type text the
// blocks see and the one-letter invoice kind.
struct EscolhaFamilia {
    Familia familia = Familia::Consolidada;
    QString tipoEfetivo;  // "M", "MERCANTIL", "SERVICO" or "C"
    QString letra;        // "M", "S", "C" or "P"
};

// Compared exactly: "M" and "MERCANTIL" are goods, "MC" goods under "M"
// (kind "P"), "SERVICO" services, every other text (also "S" and the empty
// one) combined under "C" (kind "C" for "C", "P" otherwise).
EscolhaFamilia escolherFamilia(const QString& tipo);

}  // namespace kv::invoiceprint
