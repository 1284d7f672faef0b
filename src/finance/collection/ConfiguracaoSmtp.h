#pragma once

#include <QString>

namespace kv::finance_collection {

class TEnviarEmail;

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

// Whether the settings can send: an account, a password and a server.
bool ConfiguracaoCompleta(const ConfiguracaoSmtp& c);
// The reason a send cannot start ("Usuário inválido", "Senha inválida" or
// the servers'), empty when it can.
QString MotivoConfiguracaoIncompleta(const ConfiguracaoSmtp& c);
// Puts the settings on the sender as every send of the suite does: a
// timeout of 20 s, normal priority, no read receipt, SSL and TLS together.
void ConfigurarRemetente(TEnviarEmail& sender, const ConfiguracaoSmtp& c);

}  // namespace kv::finance_collection
