#include "finance/collection/ConfiguracaoSmtp.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/GenericSqlLookups.h"
#include "common/PasswordScrambler.h"
#include "platform/Secrets.h"

namespace kv::finance_collection {

ConfiguracaoSmtp LerConfiguracaoSMTP(const QString& conta, const QString& senhaEmail)
{
    const ConfiguracaoEmpresa& empresa = configuracaoEmpresa();
    ConfiguracaoSmtp c;
    c.conta = QString(conta).replace(u'%', u'@').trimmed();
    c.senha =
        senhaEmail.trimmed().isEmpty() ? QString() : DecodificarSenha(senhaEmail, Secrets::scramblingKey());
    c.hostSmtp = empresa.EM_SMTP.trimmed();
    c.hostPop = empresa.EM_POP.trimmed();
    c.porta = empresa.porta > 0 ? empresa.porta : 587;
    c.autenticar = empresa.EM_AUTENTICACAO == QLatin1String("S");
    if (!empresa.CECODEMP.trimmed().isEmpty())
        c.ssl = PegarValorCampo(QStringLiteral("EMPRESAS"), QStringLiteral("CECODEMP"),
                                QStringLiteral("EM_SSL"), empresa.CECODEMP)
                    .trimmed() == QLatin1String("S");
    return c;
}

}  // namespace kv::finance_collection
