#include "sales/OrderLookups.h"

#include "sales/OrderReads.h"

namespace kv::sales {

namespace {

QString pad(const QString& typed, int width)
{
    const QString t = typed.trimmed();
    return t.isEmpty() ? t : t.rightJustified(width, QLatin1Char('0'));
}

ClienteDoPedido cliente(const OrderRow& r)
{
    ClienteDoPedido c;
    c.cfcodigo = integerOf(r, QStringLiteral("CFCODIGO"));
    c.reduzido = textOf(r, QStringLiteral("CL_REDUZIDO"));
    c.razao = textOf(r, QStringLiteral("CL_RAZAO"));
    c.estado = textOf(r, QStringLiteral("CL_EST"));
    c.comprador = textOf(r, QStringLiteral("CL_COMPRADOR"));
    c.proximidade = textOf(r, QStringLiteral("CL_PROXIMIDADE"));
    c.trRegistro = integerOf(r, QStringLiteral("TR_REGISTRO"));
    c.veRegistro = integerOf(r, QStringLiteral("VE_REGISTRO"));
    c.foRegistro = integerOf(r, QStringLiteral("FO_REGISTRO"));
    c.cgRegistro = integerOf(r, QStringLiteral("CG_REGISTRO"));
    c.cfRegistro = integerOf(r, QStringLiteral("CF_REGISTRO"));
    const QString tipo = textOf(r, QStringLiteral("CL_TIPO")).trimmed();
    c.documento = tipo == QLatin1String("1")   ? textOf(r, QStringLiteral("CL_CNPJ")).trimmed()
                  : tipo == QLatin1String("2") ? textOf(r, QStringLiteral("CL_CPF")).trimmed()
                                               : QString();
    return c;
}

const QString kCamposCliente = QStringLiteral(
    "select CFCODIGO, CL_REDUZIDO, CL_RAZAO, CL_EST, CL_COMPRADOR, CL_PROXIMIDADE, TR_REGISTRO, VE_REGISTRO, "
    "FO_REGISTRO, CG_REGISTRO, CF_REGISTRO, CL_TIPO, CL_CNPJ, CL_CPF from CLIENTES ");

std::optional<ClienteDoPedido> umCliente(const QString& sql, const QVariantMap& params)
{
    const OrderRow r = readRow(kCamposCliente + sql, params);
    if (r.isEmpty())
        return std::nullopt;
    return cliente(r);
}

std::optional<VendedorDoPedido> vendedor(const OrderRow& r)
{
    if (r.isEmpty())
        return std::nullopt;
    VendedorDoPedido v;
    v.registro = integerOf(r, QStringLiteral("VE_REGISTRO"));
    v.codigo = integerOf(r, QStringLiteral("VE_CODIGO"));
    v.nome = textOf(r, QStringLiteral("VE_DESCRICAO"));
    v.comissao = decimalOf(r, QStringLiteral("VE_COMISSAO"));
    v.mascara = textOf(r, QStringLiteral("MASCARACOMISSAO")).trimmed();
    if (v.mascara.isEmpty())
        v.mascara = QStringLiteral("NONO");
    return v;
}

const QString kCamposVendedor = QStringLiteral(
    "select VE_REGISTRO, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO, MASCARACOMISSAO from VENDEDORES ");

std::optional<OperacaoDoPedido> operacao(const OrderRow& r)
{
    if (r.isEmpty())
        return std::nullopt;
    OperacaoDoPedido o;
    o.registro = integerOf(r, QStringLiteral("OD_REGISTRO"));
    o.codigo = textOf(r, QStringLiteral("OD_CODIGO"));
    o.descricao = textOf(r, QStringLiteral("OD_DESCRICAO"));
    o.integraEntrada = textOf(r, QStringLiteral("OD_INTEGRA")) == QLatin1String("S") &&
                       textOf(r, QStringLiteral("OD_INTEGRANANOTA")) == QLatin1String("S");
    const int dv = integerOf(r, QStringLiteral("DV_REGISTRO"));
    o.divisaoEstoque = dv > 0 ? dv : 1;
    o.tipoMovimentoEstoque = integerOf(r, QStringLiteral("EMT_REGISTRO"));
    return o;
}

const QString kCamposOperacao = QStringLiteral("select OD_REGISTRO, OD_CODIGO, OD_DESCRICAO, OD_INTEGRA, "
                                               "OD_INTEGRANANOTA, DV_REGISTRO, EMT_REGISTRO from OPSAIDA ");

std::optional<FormaPagamentoDoPedido> forma(const OrderRow& r)
{
    if (r.isEmpty())
        return std::nullopt;
    return FormaPagamentoDoPedido{integerOf(r, QStringLiteral("FO_REGISTRO")),
                                  textOf(r, QStringLiteral("FO_CODIGO")),
                                  textOf(r, QStringLiteral("FO_DESCRICAO"))};
}

std::optional<EnderecoDoPedido> endereco(const OrderRow& r, const QString& p)
{
    if (r.isEmpty())
        return std::nullopt;
    EnderecoDoPedido e;
    const auto c = [&](const char* nome) { return textOf(r, p + QLatin1String(nome)); };
    e.registro = integerOf(r, p + QStringLiteral("REGISTRO"));
    e.codigo = c("CODIGO");
    e.endereco = c("ENDERECO");
    e.numero = c("NUMERO");
    e.complemento = c("COMPLEMENTO");
    e.bairro = c("BAIRRO");
    e.cidade = c("CIDADE");
    e.estado = c("ESTADO");
    e.cep = c("CEP");
    e.telefone = c("TELEFONE");
    e.descricao = e.endereco + QStringLiteral(", ") + e.numero;
    return e;
}

}  // namespace

QString reduzidoCliente(const QString& typed)
{
    return pad(typed, 5);
}

std::optional<ClienteDoPedido> clientePorReduzido(const QString& reduzido, const QString& empresaClientes)
{
    const QString r = reduzidoCliente(reduzido);
    if (r.isEmpty() || r.size() > 5)
        return std::nullopt;
    return umCliente(QStringLiteral("where CL_REDUZIDO = :R and CECODEMP = :E"),
                     {{QStringLiteral("R"), r}, {QStringLiteral("E"), empresaClientes}});
}

std::optional<ClienteDoPedido> clientePorChave(int cfcodigo, const QString& empresaClientes)
{
    if (cfcodigo <= 0)
        return std::nullopt;
    return umCliente(QStringLiteral("where CFCODIGO = :C and CECODEMP = :E"),
                     {{QStringLiteral("C"), cfcodigo}, {QStringLiteral("E"), empresaClientes}});
}

std::optional<VendedorDoPedido> vendedorPorCodigo(const QString& codigo, const QString& empresa)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return vendedor(readRow(kCamposVendedor + QStringLiteral("where CECODEMP = :E and VE_CODIGO = :C"),
                            {{QStringLiteral("E"), empresa}, {QStringLiteral("C"), n}}));
}

std::optional<VendedorDoPedido> vendedorPorChave(int veRegistro)
{
    if (veRegistro <= 0)
        return std::nullopt;
    return vendedor(readRow(kCamposVendedor + QStringLiteral("where VE_REGISTRO = :R"),
                            {{QStringLiteral("R"), veRegistro}}));
}

bool usuarioVeComissao(int veRegistro, int usuario)
{
    return readValue(QStringLiteral("select first 1 US_REGISTRO from USUARIOS_VEND where VE_REGISTRO = :V "
                                    "and US_REGISTRO = :U"),
                     {{QStringLiteral("V"), veRegistro}, {QStringLiteral("U"), usuario}})
        .isValid();
}

QString codigoOperacao(const QString& typed)
{
    return pad(typed, 4);
}

std::optional<OperacaoDoPedido> operacaoPorCodigo(const QString& codigo, const QString& empresa)
{
    const QString c = codigoOperacao(codigo);
    if (c.isEmpty() || c.size() > 4)
        return std::nullopt;
    return operacao(readRow(kCamposOperacao + QStringLiteral("where OD_CODIGO = :C and CECODEMP = :E"),
                            {{QStringLiteral("C"), c}, {QStringLiteral("E"), empresa}}));
}

std::optional<OperacaoDoPedido> operacaoPorChave(int odRegistro, const QString& empresa)
{
    if (odRegistro <= 0)
        return std::nullopt;
    return operacao(readRow(kCamposOperacao + QStringLiteral("where OD_REGISTRO = :R and CECODEMP = :E"),
                            {{QStringLiteral("R"), odRegistro}, {QStringLiteral("E"), empresa}}));
}

std::optional<QString> transportadora(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const OrderRow r = readRow(QStringLiteral("select TR_NOME from TRANSPORTADORA where TR_CODIGO = :C"),
                               {{QStringLiteral("C"), n}});
    if (r.isEmpty())
        return std::nullopt;
    return textOf(r, QStringLiteral("TR_NOME"));
}

QString codigoTransportadora(int trRegistro)
{
    if (trRegistro <= 0)
        return {};
    return readValue(QStringLiteral("select TR_CODIGO from TRANSPORTADORA where TR_REGISTRO = :R"),
                     {{QStringLiteral("R"), trRegistro}})
        .toString();
}

std::optional<FormaPagamentoDoPedido> formaPagamentoPorCodigo(const QString& codigo)
{
    if (codigo.trimmed().isEmpty() || codigo.trimmed().size() > 5)
        return std::nullopt;
    return forma(readRow(
        QStringLiteral("select FO_REGISTRO, FO_CODIGO, FO_DESCRICAO from FORMAPAGTO where FO_CODIGO = :C"),
        {{QStringLiteral("C"), codigo.trimmed()}}));
}

std::optional<FormaPagamentoDoPedido> formaPagamentoPorChave(int foRegistro)
{
    if (foRegistro <= 0)
        return std::nullopt;
    return forma(readRow(
        QStringLiteral("select FO_REGISTRO, FO_CODIGO, FO_DESCRICAO from FORMAPAGTO where FO_REGISTRO = :R"),
        {{QStringLiteral("R"), foRegistro}}));
}

std::optional<EnderecoDoPedido> enderecoEntrega(int cfcodigo, const QString& codigo)
{
    if (codigo.trimmed().isEmpty() || codigo.trimmed().size() > 6)
        return std::nullopt;
    return endereco(
        readRow(QStringLiteral("select * from CLI_EDENTREGA where CFCODIGO = :C and CG_CODIGO = :G"),
                {{QStringLiteral("C"), cfcodigo}, {QStringLiteral("G"), pad(codigo, 6)}}),
        QStringLiteral("CG_"));
}

std::optional<EnderecoDoPedido> enderecoCobranca(int cfcodigo, const QString& codigo)
{
    if (codigo.trimmed().isEmpty() || codigo.trimmed().size() > 6)
        return std::nullopt;
    return endereco(
        readRow(QStringLiteral("select * from CLI_EDFATURAMENTO where CFCODIGO = :C and CF_CODIGO = :G"),
                {{QStringLiteral("C"), cfcodigo}, {QStringLiteral("G"), pad(codigo, 6)}}),
        QStringLiteral("CF_"));
}

std::optional<EnderecoDoPedido> enderecoEntregaPorChave(int cgRegistro)
{
    if (cgRegistro <= 0)
        return std::nullopt;
    return endereco(readRow(QStringLiteral("select * from CLI_EDENTREGA where CG_REGISTRO = :R"),
                            {{QStringLiteral("R"), cgRegistro}}),
                    QStringLiteral("CG_"));
}

std::optional<EnderecoDoPedido> enderecoCobrancaPorChave(int cfRegistro)
{
    if (cfRegistro <= 0)
        return std::nullopt;
    return endereco(readRow(QStringLiteral("select * from CLI_EDFATURAMENTO where CF_REGISTRO = :R"),
                            {{QStringLiteral("R"), cfRegistro}}),
                    QStringLiteral("CF_"));
}

QString nomeContato(int cfcodigo, int ccRegistro)
{
    return readValue(
               QStringLiteral("select CC_NOME from CLICONTATOS where CFCODIGO = :C and CC_REGISTRO = :R"),
               {{QStringLiteral("C"), cfcodigo}, {QStringLiteral("R"), ccRegistro}})
        .toString();
}

bool pedidoJaExiste(const QString& empresa, int numero)
{
    return readValue(QStringLiteral(
                         "select first 1 PV_NUMERO from PEDIDOVENDAS where CECODEMP = :E and PV_NUMERO = :N"),
                     {{QStringLiteral("E"), empresa}, {QStringLiteral("N"), numero}})
        .isValid();
}

QStringList tecnicos(bool montagem, const QString& inicio)
{
    QStringList l;
    if (inicio.trimmed().isEmpty())
        return l;
    const QString coluna = montagem ? QStringLiteral("PV_LOC_TECNICOM") : QStringLiteral("PV_LOC_TECNICOD");
    for (const OrderRow& r :
         readRows(QStringLiteral("select distinct %1 as TECNICO from PEDIDOVENDAS where %1 like :P "
                                 "order by %1")
                      .arg(coluna),
                  {{QStringLiteral("P"), inicio + QLatin1Char('%')}}))
        l << textOf(r, QStringLiteral("TECNICO"));
    return l;
}

}  // namespace kv::sales
