#pragma once

#include <QString>

namespace kv::incoming {

// The IPI situation typed on an incoming item, as looked up.
struct SituacaoIpi {
    QString erro;       // the warning when the typed text is refused
    QString codigo;     // zero-padded to three digits
    QString descricao;  // RTI_DESCRICAO; empty when not found
    QString tipo;       // RTI_TIPO: "1" taxed, "2" exempt, "3" other
    bool ok() const { return erro.isEmpty(); }
    // Exempt and other situations carry no IPI: rate and value go to 0.
    bool semIpi() const { return tipo == QLatin1String("2") || tipo == QLatin1String("3"); }
};

// An empty text and one that is no whole number are refused with their
// warnings; otherwise the situation of that number (second connection).
SituacaoIpi ConsultarSituacaoIpi(const QString& digitado);

// The outgoing invoice an incoming item returns.
struct NotaDevolucao {
    QString erro;
    int registro = 0;  // NF_DEVOLUCAO
    bool ok() const { return erro.isEmpty(); }
};

// The current company's outgoing invoice of that series and number that has
// an item of product code `produto`.
NotaDevolucao LocalizarNotaDevolucao(const QString& serie, const QString& numero, const QString& produto);

}  // namespace kv::incoming
