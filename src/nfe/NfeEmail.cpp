/*
 * Finds where an invoice's e-mail goes, readies the mail settings and fills the message.
 * prepararEnvioEmail writes into the shared configuracaoEmpresa object, while montarEmailNfe reads
 * its values from the NotaNfe it is given and asks the database for the recipient through
 * EmailDestinatario. Neither of the two calls the other, and nothing is sent here: the filled
 * EmailNfe goes back to the caller.
 */
#include "nfe/NfeEmail.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/DocumentNumbers.h"
#include "common/FirstValue.h"
#include "nfe/NfeTextForms.h"
#include "nfe/TNfeGeracao.h"
#include "platform/MessageService.h"

#include <QDateTime>
#include <QLocale>

namespace kv::nfe {

QString EmailDestinatario(int registro)
{
    if (registro <= 0)
        return {};
    const QVariant codigo =
        firstValue(QStringLiteral("SELECT CFCODIGO FROM NOTASAIDA WHERE NF_REGISTRO = :R"), {{QStringLiteral("R"), registro}});
    if (!codigo.isValid() || codigo.isNull())
        return {};
    const QVariant cliente = firstValue(QStringLiteral("SELECT CL_EMAIL_NEW EMAIL FROM CLIENTES WHERE CFCODIGO = :C"),
                                        {{QStringLiteral("C"), codigo}});
    if (cliente.isValid())
        return cliente.toString();
    // The ORDER BY makes the choice repeatable: with several contacts the lowest CC_REGISTRO wins,
    // where an unordered query could give a different one each time.
    const QVariant contato = firstValue(
        QStringLiteral("SELECT CC_EMAIL EMAIL FROM CLICONTATOS WHERE CFCODIGO = :C ORDER BY CC_REGISTRO"),
        {{QStringLiteral("C"), codigo}});
    return contato.isValid() ? contato.toString() : QString();
}

QString enderecoPortalNfe()
{
    // An unset variable and one set to nothing both read as an empty string, so both fall back to
    // the default.
    const QString v = qEnvironmentVariable("KORVANE_NFE_PORTAL");
    return v.isEmpty() ? QStringLiteral("http://www.nfe.fazenda.gov.br/portal") : v;
}

QString enderecoFabricante()
{
    const QString v = qEnvironmentVariable("KORVANE_SITE");
    return v.isEmpty() ? QStringLiteral("www.korvane.com.br") : v;
}

bool prepararEnvioEmail()
{
    const ConfiguracaoGlobal& g = configuracaoGlobal();
    ConfiguracaoEmpresa& e = configuracaoEmpresa();
    // These copies come before the server check, so they stay in the shared company settings even
    // when the function returns false.
    e.EM_SMTP = g.smtp;
    e.EM_POP = g.pop;
    e.EM_AUTENTICACAO = g.autenticaEmail;
    // A blank port keeps the one the company settings already hold; " 587 " is stored as 587.
    if (!g.porta.trimmed().isEmpty())
        e.porta = g.porta.trimmed().toInt();
    if (g.smtp.trimmed().isEmpty() || g.pop.trimmed().isEmpty()) {
        MessageService::information(QStringLiteral("ALERTA"), QStringLiteral("Para enviar email é necessário antes "
                                                                              "configurar um servidor de POP e SMTP"));
        return false;
    }
    // Tested after the servers, so a missing server shows the box whatever the module group is.
    const int grupo = PegarGrupoModulo();
    return grupo == 6 || grupo == 7;
}

EmailNfe montarEmailNfe(const NotaNfe& n)
{
    EmailNfe m;
    const int registro = n.valor(QStringLiteral("NF_REGISTRO")).toInt();
    m.para = EmailDestinatario(registro);
    m.cco = n.texto(QStringLiteral("EM_EMAIL_CCO")).trimmed();
    const QString numero = n.texto(QStringLiteral("NF_NUMERO"));
    m.assunto = QStringLiteral("Envio de Nota Fiscal Eletrônica - Nota Fiscal: ") + numero;
    // Anything other than "F" takes the CNPJ line, a blank CL_TIPO included.
    const QString documento =
        n.texto(QStringLiteral("CL_TIPO")).trimmed() != QLatin1String("F")
            ? QStringLiteral("CNPJ...........: ") + FormatarCnpjCpf(n.texto(QStringLiteral("CL_CNPJ")))
            : QStringLiteral("CPF............: ") + FormatarCpf(n.texto(QStringLiteral("CL_CPF")));
    // A value that Qt can't turn into a date and time goes into the body as its own text instead
    // of leaving the line blank.
    const QVariant emissao = n.valor(QStringLiteral("NF_DTAEMISSAO"));
    const QString emissaoTexto = emissao.toDateTime().isValid()
                                     ? emissao.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                                     : emissao.toString();
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // The amount is rounded to cents as a decimal before it becomes a double, so the locale step
    // just formats it: 1234.5 comes out as 1.234,50.
    const QString total = br.toString(DecimalDe(n.valor(QStringLiteral("NF_VLRTOTALNF"))).rounded(2).toString(2).toDouble(),
                                      'f', 2);
    // One entry per line of the body, in reading order; the empty strings are the blank lines. The
    // labels are padded with dots to one width so that the values line up.
    m.corpo = QStringList{
        QString(),
        QStringLiteral("-------------------[ NOTA FISCAL ELETRÔNICA ]-------------------"),
        QStringLiteral("EMITENTE.......: ") + n.texto(QStringLiteral("EM_RAZAO")),
        QStringLiteral("CHAVE DE ACESSO: ") + n.texto(QStringLiteral("NFE_ID")),
        QStringLiteral("NOTA FISCAL....: ") + numero,
        QStringLiteral("SÉRIE..........: ") + n.texto(QStringLiteral("NF_SERIE")),
        QStringLiteral("PROTOCOLO......: ") + n.texto(QStringLiteral("NFE_PROTOCOLO")),
        QStringLiteral("CLIENTE........: ") + n.texto(QStringLiteral("CL_RAZAO")),
        documento,
        QStringLiteral("EMISSÃO........: ") + emissaoTexto,
        QStringLiteral("VALOR TOTAL....: R$ ") + total,
        QStringLiteral("----------------------------------------------------------------"),
        QStringLiteral("Segue o(s) arquivo(s) em anexo..."),
        QStringLiteral("----------------------------------------------------------------"),
        QStringLiteral("Para verificar a autorização da SEFAZ referente à nota acima mencionada, acesse o sítio"),
        enderecoPortalNfe(),
        QString(),
        QStringLiteral("Obs.: Este e-mail foi enviado automaticamente pelo sistema de Nota Fiscal Eletrônica (NF-e) "
                       "da Korvane Informática - KV-GATE"),
        enderecoFabricante(),
        QString(),
    };
    // Exactly "S" after trimming turns SSL on; a blank or a lowercase "s" leaves it off.
    m.usarSsl = n.texto(QStringLiteral("EM_SSL")).trimmed() == QLatin1String("S");
    return m;
}

}  // namespace kv::nfe
