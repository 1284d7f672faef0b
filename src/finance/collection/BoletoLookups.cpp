/*
 * Answers the form's look-ups with one query per call, copying the row into a small struct. A code
 * that finds nothing comes back as nullopt, or as an empty text from DescricaoTipo, so the caller
 * decides how to report it. Typed codes are trimmed and brought to their stored form before the
 * query runs.
 */
#include "finance/collection/BoletoLookups.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"

namespace kv::finance_collection {

QString ContaBoleto::texto() const
{
    return CT_AGENCIA + u' ' + CT_AGENCIADIG + QStringLiteral(" / ") + CT_CONTA + u' ' + CT_DIG + u' ' +
           BC_DESCRICAO;
}

// Text that is not a whole number returns nullopt without touching the database. The join is an
// inner one, so an account whose bank is missing from BANCOS is not found either.
std::optional<ContaBoleto> ContaPorCodigo(const QString& ctCodigo)
{
    bool ok = false;
    const int codigo = ctCodigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    db::DataSet q(
        QStringLiteral("select a.CT_REGISTRO, a.CT_AGENCIA, a.CT_AGENCIADIG, a.CT_CONTA, a.CT_DIG,\n"
                       "  b.BC_DESCRICAO, b.BC_CODIGO, a.CT_CARTEIRA, a.CT_CODIGO\n"
                       "from CONTAS a join BANCOS b on b.BC_CODIGO = a.BC_CODIGO\n"
                       "where a.CT_CODIGO = :Codigo"));
    q.setParam(QStringLiteral("Codigo"), codigo);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    ContaBoleto c;
    c.CT_REGISTRO = int(q.field(QStringLiteral("CT_REGISTRO")).asInteger());
    c.CT_AGENCIA = q.field(QStringLiteral("CT_AGENCIA")).asString();
    c.CT_AGENCIADIG = q.field(QStringLiteral("CT_AGENCIADIG")).asString();
    c.CT_CONTA = q.field(QStringLiteral("CT_CONTA")).asString();
    c.CT_DIG = q.field(QStringLiteral("CT_DIG")).asString();
    c.BC_DESCRICAO = q.field(QStringLiteral("BC_DESCRICAO")).asString();
    c.BC_CODIGO = int(q.field(QStringLiteral("BC_CODIGO")).asInteger());
    c.CT_CARTEIRA = q.field(QStringLiteral("CT_CARTEIRA")).asString();
    return c;
}

std::optional<ClienteBoleto> ClientePorReduzido(const QString& reduzido)
{
    const ConfiguracaoEmpresa& cfg = configuracaoEmpresa();
    // The client registry may belong to another company: EM_CLIENTECOD wins when filled, else the
    // current CECODEMP. With both blank the search runs over all companies.
    const QString empresa = cfg.EM_CLIENTECOD.trimmed().isEmpty() ? cfg.CECODEMP : cfg.EM_CLIENTECOD;
    // A reduced code can match several clients; ordering by CFCODIGO with "first 1" makes the
    // lowest key the answer each time.
    db::DataSet q(
        empresa.trimmed().isEmpty()
            ? QStringLiteral("select first 1 CFCODIGO, CL_FANTASIA from CLIENTES\n"
                             "where CL_REDUZIDO = :Reduzido order by CFCODIGO")
            : QStringLiteral("select first 1 CFCODIGO, CL_FANTASIA from CLIENTES\n"
                             "where CL_REDUZIDO = :Reduzido and CECODEMP = :Empresa order by CFCODIGO"));
    // "12" is looked up as "00012".
    q.setParam(QStringLiteral("Reduzido"), CompletarZeros(reduzido.trimmed(), 5));
    // The parameter exists in just one of the two statements, so this condition must stay the same
    // as the one that picks the SQL.
    if (!empresa.trimmed().isEmpty())
        q.setParam(QStringLiteral("Empresa"), empresa);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return ClienteBoleto{int(q.field(0).asInteger()), q.field(1).asString()};
}

// The key comes back as it was passed in; the row supplies the two texts.
std::optional<ClienteChave> ClientePorChave(int cfcodigo)
{
    db::DataSet q(
        QStringLiteral("select CL_REDUZIDO, CL_FANTASIA, CFCODIGO from CLIENTES where CFCODIGO = :Cliente"));
    q.setParam(QStringLiteral("Cliente"), cfcodigo);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return ClienteChave{cfcodigo, q.field(0).asString(), q.field(1).asString()};
}

QString DescricaoTipo(int tpRegistro)
{
    db::DataSet q(QStringLiteral("select TP_DESCRICAO from TIPOS where TP_REGISTRO = :Tipo"));
    q.setParam(QStringLiteral("Tipo"), tpRegistro);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

std::optional<TipoBoleto> TipoPorCodigo(const QString& empresa, const QString& codigo)
{
    db::DataSet q(QStringLiteral("select TP_REGISTRO, TP_DESCRICAO from TIPOS\n"
                                 "where CECODEMP = :Empresa and TP_CODIGO = :Codigo"));
    q.setParam(QStringLiteral("Empresa"), empresa);
    q.setParam(QStringLiteral("Codigo"), CompletarZeros(codigo.trimmed(), 4));
    q.open();
    // A row whose key is 0 or less counts as no type, so a returned TP_REGISTRO is above 0.
    if (q.isEmpty() || q.field(0).asInteger() <= 0)
        return std::nullopt;
    return TipoBoleto{int(q.field(0).asInteger()), q.field(1).asString()};
}

}  // namespace kv::finance_collection
