#pragma once

#include <QString>

namespace kv::finance_collection {

// The mail settings of one send: the logged-in user's account and the
// current company's server.
struct ConfiguracaoSmtp {
    QString conta;  // US_CONTA with "%" read as "@"
    QString senha;  // US_SENHAEMAIL unscrambled; never logged
    QString hostSmtp;
    QString hostPop;
    int porta = 587;
    bool autenticar = false;
    bool ssl = false;  // EM_SSL of the company
};

// The settings of the account `conta` (US_CONTA) with its scrambled password
// (US_SENHAEMAIL), read now. Database errors reach the caller.
ConfiguracaoSmtp LerConfiguracaoSMTP(const QString& conta, const QString& senhaEmail);

}  // namespace kv::finance_collection
