/*
 * Reads the mail settings for a send from the user's account and the current company's record,
 * says whether they can be used, and copies them onto a sender. ConfigurarRemetente checks
 * nothing, so a caller asks MotivoConfiguracaoIncompleta or ConfiguracaoCompleta first.
 */
#include "finance/collection/ConfiguracaoSmtp.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/GenericSqlLookups.h"
#include "common/PasswordScrambler.h"
#include "finance/collection/TEnviarEmail.h"
#include "platform/Secrets.h"

namespace kv::finance_collection {

ConfiguracaoSmtp LerConfiguracaoSMTP(const QString& conta, const QString& senhaEmail)
{
    const ConfiguracaoEmpresa& empresa = configuracaoEmpresa();
    ConfiguracaoSmtp c;
    c.conta = QString(conta).replace(u'%', u'@').trimmed();
    // A blank password stays empty instead of being unscrambled, so the check below refuses it
    // with "Senha inválida".
    c.senha =
        senhaEmail.trimmed().isEmpty() ? QString() : DecodificarSenha(senhaEmail, Secrets::scramblingKey());
    c.hostSmtp = empresa.EM_SMTP.trimmed();
    c.hostPop = empresa.EM_POP.trimmed();
    // A port of zero or less in the company's record falls back to 587.
    c.porta = empresa.porta > 0 ? empresa.porta : 587;
    c.autenticar = empresa.EM_AUTENTICACAO == QLatin1String("S");
    // Without a current company code no query runs and ssl keeps its default of false.
    if (!empresa.CECODEMP.trimmed().isEmpty())
        c.ssl = PegarValorCampo(QStringLiteral("EMPRESAS"), QStringLiteral("CECODEMP"),
                                QStringLiteral("EM_SSL"), empresa.CECODEMP)
                    .trimmed() == QLatin1String("S");
    return c;
}

bool ConfiguracaoCompleta(const ConfiguracaoSmtp& c)
{
    return MotivoConfiguracaoIncompleta(c).isEmpty();
}

QString MotivoConfiguracaoIncompleta(const ConfiguracaoSmtp& c)
{
    // The first failing test gives the only reason returned, in the order account, password,
    // servers.
    if (c.conta.isEmpty())
        return QStringLiteral("Usuário inválido");
    if (c.senha.trimmed().isEmpty())
        return QStringLiteral("Senha inválida");
    // One server is enough: this refuses only when both are blank.
    if (c.hostSmtp.isEmpty() && c.hostPop.isEmpty())
        return QStringLiteral("Host SMTP e POP inválidos. Informe ao menos 1 (um) servidor.");
    return {};
}

void ConfigurarRemetente(TEnviarEmail& sender, const ConfiguracaoSmtp& c)
{
    sender.HostSMTP = c.hostSmtp;
    sender.HostPOP = c.hostPop;
    sender.Usuario = c.conta;
    sender.Senha = c.senha;
    sender.TempoLimite = 20000;
    sender.Porta = c.porta;
    sender.EmailConta = c.conta;
    sender.Prioridade = 1;
    sender.ConfirmarLeitura = false;
    sender.Autenticar = c.autenticar;
    sender.UsarSSL = c.ssl;
    sender.UsarTLS = c.ssl;
}

}  // namespace kv::finance_collection
