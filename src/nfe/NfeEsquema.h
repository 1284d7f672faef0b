#pragma once

#include <QString>

namespace kv::nfe {

// The official schemas of the NF-e, built into the program
// (":/nfe/schemas/"), against which every NF-e is checked once signed and
// before it is stored, and every lot, event and request before it is sent.

// What the schema `esquema` ("nfe_v4.00.xsd") finds wrong in `xml`, one
// sentence per fault naming the field and the rule; empty when valid.
// `semAssinatura`: a document not signed yet, whose missing signature is no
// fault.
QString ErrosDeEsquema(const QString& xml, const QString& esquema, bool semAssinatura = false);

// Throws NfeError with "<o que> não atende ao esquema oficial <esquema>: "
// and the faults when `xml` is not valid.
void ExigirEsquema(const QString& xml, const QString& esquema, const QString& oQue,
                   bool semAssinatura = false);

// The schema of a message sent to the authority, by its root element and,
// for an event, its kind; what the message is, for the refusal. Empty for
// a message no shipped schema describes (the service status).
struct EsquemaMensagem {
    QString esquema;
    QString oQue;
};
EsquemaMensagem EsquemaDaMensagem(const QString& mensagem);

// ExigirEsquema of a message by its own schema.
void ExigirEsquemaDaMensagem(const QString& mensagem);

}  // namespace kv::nfe
