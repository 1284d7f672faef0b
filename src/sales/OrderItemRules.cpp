#include "sales/OrderItemRules.h"

#include "common/BusinessLookups.h"
#include "sales/OrderReads.h"
#include "tax/SimplesIcmsRate.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace kv::sales {

QString numeroExibido(int itNumero, bool servico)
{
    if (itNumero <= 0)
        return {};
    return QString::number(servico ? itNumero - 10000 : itNumero);
}

IpiDaSituacao ipiPorSituacao(const QString& rtIpi, const Decimal& aliquotaProduto)
{
    const QString s = rtIpi.trimmed();
    if (s == QLatin1String("000") || s == QLatin1String("049") || s == QLatin1String("050") ||
        s == QLatin1String("099"))
        return {aliquotaProduto, true, true};
    if (s == QLatin1String("001") || s == QLatin1String("051"))
        return {Decimal(), false, true};
    return {Decimal(), false, false};
}

Decimal aliquotaIpiClassificacao(int prRegistro)
{
    const OrderRow r =
        readRow(QStringLiteral("select CF.CF_SAI_ALIQUOTA_IPI from PRODUTOS P, CLASSIFICACAO_FISCAL CF "
                               "where CF.CF_CODIGO = P.PR_CLASSFISCAL and CF.CF_SAI_ALIQUOTA_IPI > 0 "
                               "and P.PR_REGISTRO = :PR_REGISTRO"),
                {{QStringLiteral("PR_REGISTRO"), prRegistro}});
    return decimalOf(r, QStringLiteral("CF_SAI_ALIQUOTA_IPI"));
}

double estoqueDisponivel(const QString& empresa, int divisao, int prRegistro)
{
    const double saldo =
        readValue(QStringLiteral("select SALDO from ESTOQUE_OBTER_SALDO(:E, :D, :P, :DATA, 1)"),
                  {{QStringLiteral("E"), empresa},
                   {QStringLiteral("D"), divisao},
                   {QStringLiteral("P"), prRegistro},
                   {QStringLiteral("DATA"), QDateTime::currentDateTime()}})
            .toDouble();
    const double reserva = readValue(QStringLiteral("select QTDE from ESTOQUE_OBTER_RESERVA(:P)"),
                                     {{QStringLiteral("P"), prRegistro}})
                               .toDouble();
    return saldo - reserva;
}

StockCheck verificarEstoque(const QString& tipoDocumento, bool produtoMovimenta, bool operacaoMovimenta,
                            const QString& produtoNegativoPedido, double quantidade, double disponivel)
{
    if (tipoDocumento != QLatin1String("PV") || !produtoMovimenta || !operacaoMovimenta ||
        quantidade <= disponivel)
        return {};
    return {produtoNegativoPedido == QLatin1String("S"),
            QStringLiteral("Produto com saldo insuficiente em estoque!!!")};
}

namespace {

double tres(double v)
{
    return std::round(v * 1000.0) / 1000.0;
}

}  // namespace

bool programacaoConfere(double quantidade, const QList<DeliveryRow>& rows)
{
    double soma = 0;
    for (const DeliveryRow& r : rows)
        soma += r.quantidade;
    return std::llround(tres(quantidade) * 1000.0) == std::llround(tres(soma) * 1000.0);
}

int diasReserva(const QDate& emissao, const QDate& saida)
{
    if (!emissao.isValid() || !saida.isValid())
        return 0;
    return int(std::max<qint64>(0, emissao.daysTo(saida)));
}

std::optional<ProdutoDoItem> produtoPorCodigo(const QString& codigo, const QString& colunaCodigo,
                                              const QString& tipo, const QString& empresaProdutos)
{
    static const QRegularExpression coluna(
        QStringLiteral("^(PR_CODIGO|PR_CHAVE01|PR_CHAVE02|PR_CHAVE03|PR_BARRAS)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString c =
        coluna.match(colunaCodigo).hasMatch() ? colunaCodigo.toUpper() : QStringLiteral("PR_CODIGO");
    if (codigo.trimmed().isEmpty() || codigo.trimmed().size() > 13)
        return std::nullopt;
    const OrderRow r = readRow(
        QStringLiteral(
            "select PR_REGISTRO, PR_DESCRICAO, PR_COMPL_DESCR, PR_UNDVENDA, PR_ALQIPI, PR_VLRVENDA, "
            "RTC_CODIGO, PR_ALQICMS, RTI_CODIGO, PR_REDUCAOICMS, PR_MOV_ESTOQUE, PR_SITUACAO from PRODUTOS "
            "where %1 = :C and CECODEMP = :E and (PR_TIPO = :T or :T = 'P' and PR_TIPO is null)")
            .arg(c),
        {{QStringLiteral("C"), codigo.trimmed()},
         {QStringLiteral("E"), empresaProdutos},
         {QStringLiteral("T"), tipo}});
    if (r.isEmpty() || textOf(r, QStringLiteral("PR_REGISTRO")).isEmpty())
        return std::nullopt;
    ProdutoDoItem p;
    p.registro = integerOf(r, QStringLiteral("PR_REGISTRO"));
    p.descricao = textOf(r, QStringLiteral("PR_DESCRICAO"));
    p.complemento = textOf(r, QStringLiteral("PR_COMPL_DESCR"));
    p.unidade = textOf(r, QStringLiteral("PR_UNDVENDA"));
    p.rtIcms = textOf(r, QStringLiteral("RTC_CODIGO"));
    p.rtIpi = textOf(r, QStringLiteral("RTI_CODIGO"));
    p.aliquotaIpi = decimalOf(r, QStringLiteral("PR_ALQIPI"));
    p.aliquotaIpiInformada = !r.value(QStringLiteral("PR_ALQIPI")).isNull();
    p.valorVenda = decimalOf(r, QStringLiteral("PR_VLRVENDA"));
    p.aliquotaIcms = decimalOf(r, QStringLiteral("PR_ALQICMS"));
    p.reducaoIcms = decimalOf(r, QStringLiteral("PR_REDUCAOICMS"));
    p.movimentaEstoque = textOf(r, QStringLiteral("PR_MOV_ESTOQUE")) == QLatin1String("S");
    p.inativo = textOf(r, QStringLiteral("PR_SITUACAO")) == QLatin1String("I");
    return p;
}

Decimal aliquotaInterestadual(const QString& estadoEmpresa, const QString& estadoCliente)
{
    return AliquotaICMS(estadoEmpresa, estadoCliente);
}

std::optional<Decimal> aliquotaSimplesDoPedido(bool eppme, const QString& empresa, const QDate& emissao)
{
    if (!eppme)
        return std::nullopt;
    return tax::AliquotaIcmsSimples(empresa, emissao);
}

QString tipoIcmsTrib(const QString& rtcCodigo)
{
    if (rtcCodigo.trimmed().isEmpty())
        return {};
    return readValue(QStringLiteral("select RTC_TIPO from ICMSTRIB where RTC_CODIGO = :C"),
                     {{QStringLiteral("C"), rtcCodigo.trimmed()}})
        .toString()
        .trimmed();
}

void preencherItemServico(OrderRow& item, const QString& codigo, const ProdutoDoItem& p)
{
    item.insert(QStringLiteral("IT_PRODUTO"), codigo);
    item.insert(QStringLiteral("PR_REGISTRO"), p.registro);
    item.insert(QStringLiteral("IT_DESCRICAO"), p.descricao);
    item.insert(QStringLiteral("IT_COMPL_DESCR"), p.complemento);
    item.insert(QStringLiteral("IT_UNIDADE"), p.unidade);
}

void preencherItemProduto(OrderRow& item, const QString& codigo, const ProdutoDoItem& p,
                          const Decimal& aliquotaInterestadual, const QString& rtcTipo,
                          const std::optional<Decimal>& aliquotaSimples)
{
    preencherItemServico(item, codigo.trimmed(), p);
    item.insert(QStringLiteral("IT_RTICMS"), p.rtIcms);
    item.insert(QStringLiteral("IT_RTIPI"), p.rtIpi);
    setDecimal(item, QStringLiteral("IT_ALQIPI"), ipiPorSituacao(p.rtIpi, p.aliquotaIpi).aliquota);
    if (decimalOf(item, QStringLiteral("IT_VLRUNITARIO")).isZero())
        setDecimal(item, QStringLiteral("IT_VLRUNITARIO"), p.valorVenda);
    if (rtcTipo.trimmed() == QLatin1String("1")) {
        if (decimalOf(item, QStringLiteral("IT_ALQICMS")).isZero())
            setDecimal(item, QStringLiteral("IT_ALQICMS"),
                       p.aliquotaIcms.sign() > 0 ? p.aliquotaIcms : aliquotaInterestadual);
        if (aliquotaSimples)
            setDecimal(item, QStringLiteral("IT_ALQICMS"), *aliquotaSimples);
        if (p.reducaoIcms.sign() > 0)
            setDecimal(item, QStringLiteral("IT_REDUCAOICMS"), p.reducaoIcms);
    } else {
        setDecimal(item, QStringLiteral("IT_ALQICMS"), Decimal());
        setDecimal(item, QStringLiteral("IT_VLRICMS"), Decimal());
        setDecimal(item, QStringLiteral("IT_REDUCAOICMS"), Decimal());
    }
    if (!p.aliquotaIpiInformada) {
        const Decimal classe = aliquotaIpiClassificacao(p.registro);
        if (classe.sign() > 0 && p.rtIpi.trimmed().toInt() == 1) {
            if (decimalOf(item, QStringLiteral("IT_ALQIPI")).isZero())
                setDecimal(item, QStringLiteral("IT_ALQIPI"), classe);
        } else if (classe.sign() > 0) {
            setDecimal(item, QStringLiteral("IT_ALQIPI"), Decimal());
            setDecimal(item, QStringLiteral("IT_VLRIPI"), Decimal());
        }
    }
}

}  // namespace kv::sales
