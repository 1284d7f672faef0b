#include "common/EmailContacts.h"

#include "db/DataSet.h"

namespace kv {

namespace {

// The client's contacts that take e-mail of either kind, in the order read.
void abrirContatos(db::DataSet& q, int cliente)
{
    q.setSql(QStringLiteral(
        "select c.CECODEMP, c.CFCODIGO, c.CL_RAZAO, cc.CC_EMAIL, cc.CC_ENVIARBOLETO, cc.CC_ENVIARFATURA "
        "from CLIENTES c join CLICONTATOS cc on (cc.CFCODIGO = c.CFCODIGO) "
        "where c.CFCODIGO = :CLIENTE and cc.CC_EMAIL <> '' "
        "and (cc.CC_ENVIARBOLETO = 'S' or cc.CC_ENVIARFATURA = 'S') "
        "order by cc.CC_REGISTRO"));
    q.setParam(QStringLiteral("CLIENTE"), cliente);
    q.open();
}

QString texto(const db::DataSet& q, const char* campo)
{
    return q.value(QString::fromLatin1(campo)).toString();
}

bool naoRecebe(const QString& flag)
{
    return flag.isEmpty() || flag == QLatin1String("N");
}

}  // namespace

TResultEmail CarregarContatosEmailCliente(LogEmail& log, TipoEnvioEmail tipo, int tamanho, int cliente)
{
    TResultEmail resultado(qMax(0, tamanho));
    db::DataSet q;
    abrirContatos(q, cliente);
    if (q.isEmpty()) {
        db::DataSet c;
        c.setSql(QStringLiteral("select CECODEMP, CFCODIGO, CL_RAZAO from CLIENTES where CFCODIGO = :CLIENTE"));
        c.setParam(QStringLiteral("CLIENTE"), cliente);
        c.open();
        log.append({texto(c, "CECODEMP"), c.isEmpty() ? cliente : c.value(QStringLiteral("CFCODIGO")).toInt(),
                    texto(c, "CL_RAZAO"), QStringLiteral("Cliente sem contatos.")});
        return resultado;
    }
    int usados = 0;
    for (q.first(); !q.eof(); q.next()) {
        const QString email = texto(q, "CC_EMAIL");
        const QString boleto = texto(q, "CC_ENVIARBOLETO").trimmed();
        const QString fatura = texto(q, "CC_ENVIARFATURA").trimmed();
        QString problema;
        if (email.trimmed().isEmpty())
            problema = QStringLiteral("Campos de email em branco.");
        else if ((boleto == QLatin1String("N") && fatura == QLatin1String("N")) ||
                 (boleto.isEmpty() && fatura.isEmpty()))
            problema = QString::fromUtf8("Contatos do cliente não recebem email de boleto ou fatura.");
        else if (tipo == TipoEnvioEmail::Boleto && naoRecebe(boleto))
            problema = QString::fromUtf8("Contatos do cliente não recebem email de boleto.");
        else if (tipo == TipoEnvioEmail::Fatura && naoRecebe(fatura))
            problema = QString::fromUtf8("Contatos do cliente não recebem email de fatura.");
        else if (ValidarEmail(email.trimmed())) {
            if (usados < resultado.size())
                resultado[usados++] = {email, texto(q, "CC_ENVIARBOLETO"), texto(q, "CC_ENVIARFATURA")};
            continue;
        } else
            problema = QString::fromUtf8("Email inválido (") + email + QStringLiteral(").");
        log.append({texto(q, "CECODEMP"), q.value(QStringLiteral("CFCODIGO")).toInt(), texto(q, "CL_RAZAO"),
                    problema});
    }
    return resultado;
}

bool ValidarEnvioBoletos(const db::DataSet& titulo, LogEmail& log)
{
    db::DataSet q;
    abrirContatos(q, titulo.value(QStringLiteral("cfcodigo")).toInt());
    if (q.isEmpty())
        return false;
    const QString conta = titulo.value(QStringLiteral("ct_registro")).toString().trimmed();
    if (!conta.isEmpty() && conta != QLatin1String("0"))
        return true;
    q.first();
    if (texto(q, "CC_ENVIARBOLETO").trimmed() != QLatin1String("S"))
        return true;
    log.append({titulo.value(QStringLiteral("cecodemp")).toString(), titulo.value(QStringLiteral("cfcodigo")).toInt(),
                titulo.value(QStringLiteral("cl_razao")).toString(),
                QStringLiteral("Boleto ") + titulo.value(QStringLiteral("ti_duplicata")).toString() +
                    QString::fromUtf8(" sem código de conta.")});
    return false;
}

QString& ClienteEmail()
{
    static QString cliente;
    return cliente;
}

QString EnderecosEmailCliente(const QString& cliente)
{
    bool ok = false;
    const int codigo = cliente.trimmed().toInt(&ok);
    if (!ok)
        return {};
    db::DataSet q;
    q.setSql(QStringLiteral(
        "select CL_FANTASIA as NOME, CL_EMAIL_NEW as EMAIL from CLIENTES "
        "where CFCODIGO = :CLIENTE and CL_EMAIL_NEW is not null and CL_EMAIL_NEW <> '' "
        "union "
        "select CC_NOME as NOME, CC_EMAIL as EMAIL from CLICONTATOS "
        "where CFCODIGO = :CLIENTE and CC_EMAIL is not null and CC_EMAIL <> '' "
        "order by 1"));
    q.setParam(QStringLiteral("CLIENTE"), codigo);
    q.open();
    QStringList enderecos;
    for (q.first(); !q.eof(); q.next())
        enderecos << q.value(QStringLiteral("EMAIL")).toString();
    return enderecos.join(QLatin1Char(','));
}

}  // namespace kv
