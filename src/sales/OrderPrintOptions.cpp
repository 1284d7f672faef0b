/*
 * Loads and stores the order print choices through one INI section, and reads a client's
 * observation lines from the database. Loading and saving must agree on key names and value forms,
 * since what gravarEscolhasImpressao writes is what lerEscolhasImpressao later parses. The client
 * read shares no state with them.
 */
#include "sales/OrderPrintOptions.h"

#include "common/IniRoutines.h"
#include "sales/OrderReads.h"
#include "sales/SalesIni.h"

namespace kv::sales {

namespace {

const QString kSecaoImpressao = QStringLiteral("fmPrintPedidoVendas");

}  // namespace

OrderPrintChoices lerEscolhasImpressao()
{
    OrderPrintChoices c;
    bool ok = false;
    const int tipo = LerIni(kSecaoImpressao, QStringLiteral("rgTipoImpressao"), QStringLiteral("0"), kIni).trimmed().toInt(&ok);
    // A saved "7", "-1" or "abc" gives 0, so a caller can switch on the four known types without a
    // range test of its own.
    c.tipo = ok && tipo >= 0 && tipo <= 3 ? tipo : 0;
    c.totais = LerIni(kSecaoImpressao, QStringLiteral("cbImprimeNoPedido"), QStringLiteral("0"), kIni).trimmed() !=
               QLatin1String("0");
    c.unitario = LerIni(kSecaoImpressao, QStringLiteral("cbImprimeVlrUnitario"), QStringLiteral("0"), kIni).trimmed() !=
                 QLatin1String("0");
    return c;
}

void gravarEscolhasImpressao(const OrderPrintChoices& c)
{
    GravarIni(kSecaoImpressao, QStringLiteral("rgTipoImpressao"), QString::number(c.tipo), kIni);
    GravarIni(kSecaoImpressao, QStringLiteral("cbImprimeNoPedido"), c.totais ? QStringLiteral("1") : QStringLiteral("0"), kIni);
    GravarIni(kSecaoImpressao, QStringLiteral("cbImprimeVlrUnitario"), c.unitario ? QStringLiteral("1") : QStringLiteral("0"),
              kIni);
}

std::optional<QStringList> observacoesDoCliente(const QString& cfcodigo)
{
    bool ok = false;
    const int chave = cfcodigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    // Tells an unknown client, which gives nullopt, from a known one without observations, which
    // gives an empty list.
    if (readRows(QStringLiteral("select CFCODIGO from CLIENTES where CFCODIGO = :K"), {{QStringLiteral("K"), chave}})
            .isEmpty())
        return std::nullopt;
    QStringList linhas;
    for (const OrderRow& r :
         readRows(QStringLiteral("select CLO_DESCRICAO from CLI_OBS where CFCODIGO = :K order by CLO_REGISTRO"),
                  {{QStringLiteral("K"), chave}}))
        linhas << textOf(r, QStringLiteral("CLO_DESCRICAO"));
    return linhas;
}

}  // namespace kv::sales
