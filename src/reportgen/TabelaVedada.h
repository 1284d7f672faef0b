#pragma once

#include <QString>

#include <stdexcept>

namespace kv::reportgen {

// Whether `nome` names a table the generator never reads, whichever path the
// name comes by (dictionary, report fields, data sources, XML definitions):
// the engine's own system, monitoring and security tables (RDB$, MON$, SEC$),
// the schema's bookkeeping (KV_) and the users' and rights tables. Letter
// case, blanks around it and double quotes do not matter: "mon$statements"
// and "\"MON$STATEMENTS\"" name the same table to the engine.
bool tabelaVedada(const QString& nome);

// The name as the engine resolves it: trimmed, unquoted (a doubled quote
// inside is one quote), upper-cased when it was not quoted.
QString nomeComoOMotorLe(const QString& nome);

// A name of a table the generator never reads; what() names it.
class TabelaVedadaRecusada : public std::runtime_error {
public:
    explicit TabelaVedadaRecusada(const QString& nome);
    QString mensagem() const { return QString::fromUtf8(what()); }
};

// Throws TabelaVedadaRecusada when tabelaVedada(nome).
void recusarTabelaVedada(const QString& nome);

}  // namespace kv::reportgen
