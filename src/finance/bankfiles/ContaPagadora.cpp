#include "finance/bankfiles/ContaPagadora.h"

#include "db/DataSet.h"

namespace kv::finance::bankfiles {

namespace {

EmpresaRemessa empresaDaLinha(const db::DataSet& q)
{
    EmpresaRemessa e;
    e.CECODEMP = q.field(QStringLiteral("CECODEMP")).asString();
    e.EM_RAZAO = q.field(QStringLiteral("EM_RAZAO")).asString();
    e.EM_CNPJ = q.field(QStringLiteral("EM_CNPJ")).asString();
    e.EM_ENDERECO = q.field(QStringLiteral("EM_ENDERECO")).asString();
    e.EM_NUMERO = q.field(QStringLiteral("EM_NUMERO")).asString();
    e.EM_COMPLEMENTO = q.field(QStringLiteral("EM_COMPLEMENTO")).asString();
    e.EM_CIDADE = q.field(QStringLiteral("EM_CIDADE")).asString();
    e.EM_CEP = q.field(QStringLiteral("EM_CEP")).asString();
    e.EM_ESTADO = q.field(QStringLiteral("EM_ESTADO")).asString();
    e.EM_BAIRRO = q.field(QStringLiteral("EM_BAIRRO")).asString();
    e.EM_TELEFONE = q.field(QStringLiteral("EM_TELEFONE")).asString();
    e.EM_INSCESTADUAL = q.field(QStringLiteral("EM_INSCESTADUAL")).asString();
    e.EM_CODIGOCNAE = q.field(QStringLiteral("EM_CODIGOCNAE")).asString();
    return e;
}

}  // namespace

QString ContaPagadora::descricao() const
{
    return CT_AGENCIA + QLatin1Char(' ') + CT_AGENCIADIG + QStringLiteral(" / ") + CT_CONTA + QLatin1Char(' ') +
           CT_DIG + QLatin1Char(' ') + BC_DESCRICAO;
}

namespace {

std::optional<ContaPagadora> contaPor(const char* coluna, int valor)
{
    db::DataSet q(QStringLiteral(
        "select c.CT_REGISTRO, c.CT_CODIGO, c.CT_AGENCIA, c.CT_AGENCIADIG, c.CT_CONTA, c.CT_DIG, c.LT_CODIGO, "
        "c.CT_CODEMPRESABANCO, c.CECODEMP, b.BC_DESCRICAO, b.BC_CODIGO, e.EM_RAZAO, e.EM_CNPJ, e.EM_ENDERECO, "
        "e.EM_NUMERO, e.EM_COMPLEMENTO, e.EM_CIDADE, e.EM_CEP, e.EM_ESTADO, e.EM_BAIRRO, e.EM_TELEFONE, "
        "e.EM_INSCESTADUAL, e.EM_CODIGOCNAE "
        "from CONTAS c left join BANCOS b on b.BC_CODIGO = c.BC_CODIGO "
        "left join EMPRESAS e on e.CECODEMP = c.CECODEMP where c.") + QLatin1String(coluna) +
                 QStringLiteral(" = :codigo"));
    q.setParam(QStringLiteral("codigo"), valor);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    ContaPagadora c;
    c.CT_REGISTRO = q.field(QStringLiteral("CT_REGISTRO")).asInteger();
    c.CT_CODIGO = q.field(QStringLiteral("CT_CODIGO")).asInteger();
    c.CT_AGENCIA = q.field(QStringLiteral("CT_AGENCIA")).asString();
    c.CT_AGENCIADIG = q.field(QStringLiteral("CT_AGENCIADIG")).asString();
    c.CT_CONTA = q.field(QStringLiteral("CT_CONTA")).asString();
    c.CT_DIG = q.field(QStringLiteral("CT_DIG")).asString();
    c.LT_CODIGO = q.field(QStringLiteral("LT_CODIGO")).asInteger();
    c.CT_CODEMPRESABANCO = q.field(QStringLiteral("CT_CODEMPRESABANCO")).asString();
    c.CECODEMP = q.field(QStringLiteral("CECODEMP")).asString();
    c.BC_CODIGO = q.field(QStringLiteral("BC_CODIGO")).asInteger();
    c.BC_DESCRICAO = q.field(QStringLiteral("BC_DESCRICAO")).asString();
    if (!c.CECODEMP.trimmed().isEmpty())
        c.empresa = empresaDaLinha(q);
    return c;
}

}  // namespace

std::optional<ContaPagadora> CarregarConta(int ctCodigo)
{
    return contaPor("CT_CODIGO", ctCodigo);
}

std::optional<ContaPagadora> CarregarContaPorRegistro(int ctRegistro)
{
    return contaPor("CT_REGISTRO", ctRegistro);
}

EmpresaRemessa EmpresaPorCodigo(const QString& cecodemp)
{
    db::DataSet q(QStringLiteral("select CECODEMP, EM_RAZAO, EM_CNPJ, EM_ENDERECO, EM_NUMERO, EM_COMPLEMENTO, "
                                 "EM_CIDADE, EM_CEP, EM_ESTADO, EM_BAIRRO, EM_TELEFONE, EM_INSCESTADUAL, "
                                 "EM_CODIGOCNAE from EMPRESAS where upper(CECODEMP) = upper(:e)"));
    q.setParam(QStringLiteral("e"), cecodemp);
    q.open();
    if (q.isEmpty()) {
        EmpresaRemessa e;
        e.CECODEMP = cecodemp;
        return e;
    }
    return empresaDaLinha(q);
}

QString Cnpj15(const QString& cnpj)
{
    const QString t = cnpj.trimmed();
    return t.size() == 14 ? QStringLiteral("0") + t : t;
}

}  // namespace kv::finance::bankfiles
