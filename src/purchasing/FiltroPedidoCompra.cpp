/*
 * Turns the purchase order filter into SQL conditions with bound values, and looks up what the
 * user typed in it: company, buyer, supplier and product. The lookups return false when nothing is
 * found and leave their output arguments untouched. The remaining functions read the server's
 * clock and format quantities and dates for display.
 */
#include "purchasing/FiltroPedidoCompra.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "purchasing/EscopoEmpresas.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/TSetaCampo.h"

#include <QStringList>

namespace kv::purchasing {

// Each piece starts with " and ", so the result must follow an existing where condition, in a
// query that uses the aliases OC, CO and FO. Fields left blank or at 0 add nothing, but the
// company condition is present in every case.
QString CondicoesPedidos(const FiltroPedidos& f, QVariantMap& params)
{
    QStringList c;
    // Typed as wide text, a code longer than its column matches nothing.
    auto igual = [&](const char* coluna, const char* nome, const QVariant& valor) {
        c << QStringLiteral(" and %1 = cast(:%2 as varchar(60))").arg(QLatin1String(coluna), QLatin1String(nome));
        params.insert(QLatin1String(nome), valor);
    };
    // The user's companies only, even with another company typed.
    c << QStringLiteral(" and ") +
             condicaoEmpresasPermitidas(QStringLiteral("OC.CECODEMP"), {f.empresa}, params, QStringLiteral("F_EMP"));
    if (!f.comprador.trimmed().isEmpty())
        igual("CO.CO_CODIGO", "F_COMPRADOR", f.comprador.trimmed().toInt());
    if (!f.fornecedorReduzido.trimmed().isEmpty())
        igual("FO.FO_REDUZIDO", "F_REDUZIDO", f.fornecedorReduzido.trimmed());
    if (f.CFCODIGO > 0)
        igual("OC.CFCODIGO", "F_FORNECEDOR", f.CFCODIGO);
    if (f.PR_REGISTRO > 0) {
        // A subquery instead of a join keeps an order to one row even when the product appears in
        // several of its items.
        c << QStringLiteral(" and exists (select 1 from ORDCITENS PI where PI.OC_REGISTRO = OC.OC_REGISTRO "
                            "and PI.PR_REGISTRO = :F_PRODUTO)");
        params.insert(QStringLiteral("F_PRODUTO"), f.PR_REGISTRO);
    }
    // A range counts its last day whole: up to the next day's start.
    auto periodo = [&](const char* coluna, const char* nome, const QDate& inicio, const QDate& fim) {
        // Both ends are needed; a range with only one date filled in does not filter.
        if (!inicio.isValid() || !fim.isValid())
            return;
        // From 01/03 to 31/03 the bounds are 01/03 00:00 and 01/04 00:00, the second excluded, so
        // an order of 31/03 at 18:30 is kept.
        c << QStringLiteral(" and %1 >= :%2I and %1 < :%2F").arg(QLatin1String(coluna), QLatin1String(nome));
        params.insert(QLatin1String(nome) + u'I', QDateTime(inicio, QTime(0, 0)));
        params.insert(QLatin1String(nome) + u'F', QDateTime(fim.addDays(1), QTime(0, 0)));
    };
    periodo("OC.OC_DTACOMPRA", "F_EMISSAO", f.emissaoInicio, f.emissaoFim);
    periodo("OC.OC_DTAPREVISAO", "F_PREVISAO", f.previsaoInicio, f.previsaoFim);
    if (f.numeroInicio > 0 && f.numeroFim > 0) {
        c << QStringLiteral(" and OC.OC_CODIGO between :F_NUMEROI and :F_NUMEROF");
        params.insert(QStringLiteral("F_NUMEROI"), f.numeroInicio);
        params.insert(QStringLiteral("F_NUMEROF"), f.numeroFim);
    }
    return c.join(QString());
}

bool EmpresaDoFiltro(const QString& digitado, QString& codigo, QString& nome)
{
    bool numero = false;
    const int n = digitado.trimmed().toInt(&numero);
    // A number is padded to the four digits of the stored code, "1" becoming "0001"; other text is
    // looked up as typed.
    const QVariantMap l = lerLinha(conexaoLeitura(),
                                   QStringLiteral("select CECODEMP, EM_RAZAO from EMPRESAS where CECODEMP = :C"),
                                   {{QStringLiteral("C"), numero ? StrZero(n, 4) : digitado.trimmed()}});
    if (l.isEmpty())
        return false;
    codigo = texto(l.value("CECODEMP"));
    nome = texto(l.value("EM_RAZAO"));
    return true;
}

bool CompradorDoFiltro(const QString& codigo, QString& nome)
{
    bool numero = false;
    const int n = codigo.trimmed().toInt(&numero);
    // Buyer codes are numeric, so other text is answered without a query.
    if (!numero)
        return false;
    const QVariantMap l = lerLinha(
        conexaoLeitura(),
        QStringLiteral("select first 1 CO_DESCRICAO from COMPRADORES where CO_CODIGO = :C order by CO_REGISTRO"),
        {{QStringLiteral("C"), n}});
    if (l.isEmpty())
        return false;
    nome = texto(l.value("CO_DESCRICAO"));
    return true;
}

bool FornecedorDoFiltro(const QString& reduzido, int& cfcodigo, QString& fantasia)
{
    // Several suppliers may share a short code; the order by makes the lowest CFCODIGO win each
    // time.
    const QVariantMap l = lerLinha(conexaoLeitura(),
                                   QStringLiteral("select first 1 CFCODIGO, FO_FANTASIA from FORNECEDORES "
                                                  "where FO_REDUZIDO = cast(:R as varchar(60)) order by CFCODIGO"),
                                   {{QStringLiteral("R"), reduzido.trimmed()}});
    if (l.isEmpty())
        return false;
    cfcodigo = inteiro(l.value("CFCODIGO"));
    fantasia = texto(l.value("FO_FANTASIA"));
    return true;
}

bool ProdutoDoFiltro(const QString& codigo, int& prRegistro, QString& descricao)
{
    // One of the fixed product columns the configured kind maps to.
    const QString coluna = TSetaCampo().NomeCampo();
    if (coluna.isEmpty() || codigo.trimmed().isEmpty())
        return false;
    // A column name cannot be a bound parameter, so it is put into the text, while the typed code
    // is bound. The column must therefore keep coming from the configuration and not from the
    // user.
    const QVariantMap l = lerLinha(conexaoLeitura(),
                                   QStringLiteral("select first 1 PR_REGISTRO, PR_DESCRICAO from PRODUTOS "
                                                  "where %1 = cast(:C as varchar(60)) order by PR_REGISTRO")
                                       .arg(coluna),
                                   {{QStringLiteral("C"), codigo.trimmed()}});
    if (l.isEmpty())
        return false;
    prRegistro = inteiro(l.value("PR_REGISTRO"));
    descricao = texto(l.value("PR_DESCRICAO"));
    return true;
}

QDateTime DataDoServidor()
{
    // The date comes from the database, so workstations with different clocks get the same answer.
    return lerValor(conexaoLeitura(), QStringLiteral("select DATA from SP_DATASERVER")).toDateTime();
}

QString QuantidadeCompras(const Decimal& valor)
{
    // The number of decimals is the length of casasEntrada, not its content: a length of 2 shows
    // 1234.5 as "1234,50". No thousands separator is added.
    return valor.toString(int(configuracaoEmpresa().casasEntrada.size())).replace(u'.', u',');
}

QString DataCompras(const QDateTime& data)
{
    // A blank date, such as lerDataCampo returns for an empty field, shows as empty text; the time
    // of day is dropped.
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace kv::purchasing
