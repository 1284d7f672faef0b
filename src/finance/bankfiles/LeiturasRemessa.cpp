#include "finance/bankfiles/LeiturasRemessa.h"

#include "db/DataSet.h"

namespace kv::finance::bankfiles {

QString CodigoBarrasDoTitulo(int tiRegistro)
{
    db::DataSet q(QStringLiteral("select TI_CODBARRA from FORTITULOS where TI_REGISTRO = :t"));
    q.setParam(QStringLiteral("t"), tiRegistro);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString().trimmed();
}

QString DigitoCodigoBarras(const QString& linha)
{
    return linha.mid(32, 1);
}

QString FatorValorCodigoBarras(const QString& linha)
{
    return linha.mid(33, 14);
}

QString CampoLivreCodigoBarras(const QString& linha)
{
    if (linha.isEmpty())
        return {};
    return linha.mid(4, 5) + linha.mid(10, 10) + linha.mid(21, 10);
}

std::optional<ContaFornecedor> ContaDoFornecedor(const QString& fbRegistro, int cfcodigo)
{
    bool ok = false;
    const int registro = fbRegistro.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    db::DataSet q(QStringLiteral("select FB_REGISTRO, FB_CONTA, FB_DIG, FB_AGENCIA, FB_AGENCIADIG, FB_NOME, "
                                 "FB_CNJPJ, BC_CODIGO, CFCODIGO from FORNCONTA "
                                 "where FB_REGISTRO = :registro and CFCODIGO = :fornecedor"));
    q.setParam(QStringLiteral("registro"), registro);
    q.setParam(QStringLiteral("fornecedor"), cfcodigo);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    ContaFornecedor c;
    c.FB_REGISTRO = q.field(QStringLiteral("FB_REGISTRO")).asString();
    c.FB_CONTA = q.field(QStringLiteral("FB_CONTA")).asString();
    c.FB_DIG = q.field(QStringLiteral("FB_DIG")).asString();
    c.FB_AGENCIA = q.field(QStringLiteral("FB_AGENCIA")).asString();
    c.FB_AGENCIADIG = q.field(QStringLiteral("FB_AGENCIADIG")).asString();
    c.FB_NOME = q.field(QStringLiteral("FB_NOME")).asString();
    c.FB_CNJPJ = q.field(QStringLiteral("FB_CNJPJ")).asString();
    c.BC_CODIGO = q.field(QStringLiteral("BC_CODIGO")).asString();
    c.CFCODIGO = int(q.field(QStringLiteral("CFCODIGO")).asInteger());
    return c;
}

std::optional<EnderecoFornecedor> EnderecoDoFornecedor(int cfcodigo)
{
    db::DataSet q(QStringLiteral("select FO_ENDERECO, FO_NUMERO, FO_COMPLEMENTO, FO_BAIRRO, FO_CIDADE, FO_CEP, "
                                 "FO_EST from FORNECEDORES where CFCODIGO = :fornecedor"));
    q.setParam(QStringLiteral("fornecedor"), cfcodigo);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    EnderecoFornecedor e;
    e.FO_ENDERECO = q.field(QStringLiteral("FO_ENDERECO")).asString();
    e.FO_NUMERO = q.field(QStringLiteral("FO_NUMERO")).asString();
    e.FO_COMPLEMENTO = q.field(QStringLiteral("FO_COMPLEMENTO")).asString();
    e.FO_BAIRRO = q.field(QStringLiteral("FO_BAIRRO")).asString();
    e.FO_CIDADE = q.field(QStringLiteral("FO_CIDADE")).asString();
    e.FO_CEP = q.field(QStringLiteral("FO_CEP")).asString();
    e.FO_EST = q.field(QStringLiteral("FO_EST")).asString();
    return e;
}

}  // namespace kv::finance::bankfiles
