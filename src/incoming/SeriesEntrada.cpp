/*
 * Keeps the serial numbers of incoming items as CONTROLESERIE rows that stay pending, under entry
 * invoice 0 and a mark, until an invoice key takes them over. SeriesDoItem tells whether and for
 * how many new rows to ask, SeriesParaDigitar builds the list and GravarSeriesEntrada writes it
 * back. LigarSeriesPendentes or ExcluirSeriesPendentes then ends the pending state. The mark is
 * what ties the rows to the invoice being typed, so these last four must be given the same one.
 */
#include "incoming/SeriesEntrada.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/DecimalRounding.h"
#include "common/FirstValue.h"
#include "db/UnitOfWork.h"
#include "invoicing/CabecalhoLeitura.h"

namespace kv::incoming {

using invoicing::executarComando;

int QuantidadeSeries(const Decimal& quantidade)
{
    // Not the only way to 0: a quantity of 0.5 passes this test and still rounds to the even 0.
    if (quantidade <= Decimal())
        return 0;
    return int(roundedHalfEven(quantidade, 0).toInt64());
}

QString PromptSeries(int quantidade)
{
    return quantidade == 1 ? QStringLiteral("Insira o número de série:")
                           : QStringLiteral("Insira os números de série:");
}

bool ProdutoControlaSerie(int produto)
{
    // A null flag reads as an empty text, so the product counts as not tracked.
    return firstValue(QStringLiteral("select PR_CONTROLESERIE from PRODUTOS where PR_REGISTRO = :p"),
                      {{QStringLiteral("p"), produto}})
               .toString()
               .trimmed() == QLatin1String("S");
}

std::optional<int> SeriesDoItem(int produto, const Decimal& quantidade, bool gravando)
{
    // The product is looked up last, so a save or a missing key costs no query. The nullopt
    // differs from a 0: a tracked product with quantity 0.4 gives 0.
    if (gravando || produto <= 0 || !ProdutoControlaSerie(produto))
        return std::nullopt;
    return QuantidadeSeries(quantidade);
}

ProdutoSerieEntrada ProdutoSeriesEntrada(int produto)
{
    const QVariantMap p = firstRow(QStringLiteral("select PR_CODIGO, PR_DESCRICAO from PRODUTOS where PR_REGISTRO = :p"),
                                   {{QStringLiteral("p"), produto}});
    return {invoicing::textoDe(p, "PR_CODIGO"), invoicing::textoDe(p, "PR_DESCRICAO")};
}

std::vector<SerieEntrada> SeriesParaDigitar(int produto, int marca, int novas)
{
    std::vector<SerieEntrada> linhas;
    const QList<QVariantMap> pendentes = invoicing::todasLinhas(
        QStringLiteral("select CS_REGISTRO, CS_SERIE from CONTROLESERIE where CECODEMP = :e and PR_REGISTRO = :p "
                       "and NF_REGISTRO_ENTRADA = 0 and CS_MARCA_ENTRADA = :m order by CS_REGISTRO"),
        {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP},
         {QStringLiteral("p"), produto},
         {QStringLiteral("m"), marca}});
    for (const QVariantMap& l : pendentes)
        linhas.push_back({invoicing::inteiroDe(l, "CS_REGISTRO"), produto, invoicing::textoDe(l, "CS_SERIE")});
    // Key 0 is what makes GravarSeriesEntrada insert the row instead of updating it.
    for (int i = 0; i < novas; ++i)
        linhas.push_back({0, produto, {}});
    return linhas;
}

void GravarSeriesEntrada(int marca, const std::vector<SerieEntrada>& linhas, const QList<int>& excluidas)
{
    db::UnitOfWork work;
    // The key alone would be enough to find the row; the other two conditions leave it in place if
    // it was linked to an invoice in the meantime.
    for (int registro : excluidas)
        executarComando(QStringLiteral("delete from CONTROLESERIE where CS_REGISTRO = :r and "
                                       "NF_REGISTRO_ENTRADA = 0 and CS_MARCA_ENTRADA = :m"),
                        {{QStringLiteral("r"), registro}, {QStringLiteral("m"), marca}});
    for (const SerieEntrada& s : linhas) {
        // A longer number is cut to its first 15 characters.
        const QVariant serie = s.serie.isEmpty() ? QVariant(QString()) : QVariant(s.serie.left(15));
        if (s.registro == 0)
            executarComando(
                QStringLiteral("insert into CONTROLESERIE (CECODEMP, PR_REGISTRO, CS_SERIE, NF_REGISTRO_ENTRADA, "
                               "CS_STATUS, CS_MARCA_ENTRADA) values (:e, :p, :s, 0, 'A', :m)"),
                {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP},
                 {QStringLiteral("p"), s.produto},
                 {QStringLiteral("s"), serie},
                 {QStringLiteral("m"), marca}});
        else
            executarComando(QStringLiteral("update CONTROLESERIE set CS_SERIE = :s where CS_REGISTRO = :r"),
                            {{QStringLiteral("s"), serie}, {QStringLiteral("r"), s.registro}});
    }
    work.commit();
}

void LigarSeriesPendentes(int nota, int marca)
{
    // Clearing the mark together with setting the invoice puts the rows out of reach of the
    // pending queries, so a mark used again later does not pick them up.
    executarComando(QStringLiteral("update CONTROLESERIE set NF_REGISTRO_ENTRADA = :n, CS_MARCA_ENTRADA = null "
                                   "where NF_REGISTRO_ENTRADA = 0 and CS_MARCA_ENTRADA = :m"),
                    {{QStringLiteral("n"), nota}, {QStringLiteral("m"), marca}});
}

void ExcluirSeriesPendentes(int marca)
{
    executarComando(
        QStringLiteral("delete from CONTROLESERIE where NF_REGISTRO_ENTRADA = 0 and CS_MARCA_ENTRADA = :m"),
        {{QStringLiteral("m"), marca}});
}

}  // namespace kv::incoming
