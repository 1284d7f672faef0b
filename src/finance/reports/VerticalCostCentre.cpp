/*
 * Builds the printed lines of the expense analysis by cost centre from the stored rows of one run.
 * A grouped query becomes LinhaConsolidada rows with three sortable keys, ConsolidarValores
 * gathers them, and a single pass then emits headers, items and closing totals as the keys change.
 * Item, group and footer amounts are summed in that pass, while header amounts come from separate
 * prefix queries cached in TotaisCentroVertical. The pass needs the rows of one centre, and within
 * it those of one group, to lie next to each other.
 */
#include "finance/reports/VerticalCostCentre.h"

#include "db/DataSet.h"
#include "finance/reports/BoundInList.h"
#include "finance/reports/CostCentreLevels.h"

#include <QHash>

namespace kv::finance::reports {

namespace {

using TipoCentroVertical = LinhaCentroCustoVertical::Tipo;

// Zero-padded so that the text sorts like the numbers: group 5 with item 12 gives "005.012", and
// item 0 gives "005.000", the key of the group itself. The order holds up to 999; wider numbers
// are not cut.
QString codigoCentroVertical(int g, int i)
{
    return QStringLiteral("%1.%2").arg(g, 3, 10, QLatin1Char('0')).arg(i, 3, 10, QLatin1Char('0'));
}

// The sum of the run's rows of the period and companies under a code prefix
// (TotalCentroCusto), each prefix read once.
class TotaisCentroVertical {
public:
    // Keeps a reference to the choices, so the caller's object must outlive this one; the dates
    // are copied.
    TotaisCentroVertical(const VerticalChoices& e, const QDate& inicial, const QDate& final)
        : e_(e), inicial_(inicial), final_(final)
    {
    }
    Decimal total(const QString& prefixo)
    {
        // An empty prefix gives zero without a query and is not cached.
        if (prefixo.isEmpty())
            return {};
        const auto it = lidos_.constFind(prefixo);
        if (it != lidos_.constEnd())
            return *it;
        // COALESCE makes a prefix without rows read as 0 instead of null. The condition on
        // DE.CODCENTROCUSTO drops rows whose department is not found, despite the LEFT JOIN.
        db::DataSet q(QStringLiteral("SELECT COALESCE(SUM(A.VALOR), 0) FROM ANALISE_VERTICAL_DESPESA A LEFT JOIN "
                                     "DEPARTAMENTOS DE ON DE.DE_REGISTRO = A.DE_REGISTRO WHERE A.CODIGO_EXECUCAO = "
                                     ":CODIGO AND COALESCE(A.DE_REGISTRO, 0) <> 0 AND A.TI_DATA BETWEEN :INICIAL AND "
                                     ":FINAL AND DE.CODCENTROCUSTO STARTING WITH :PREFIXO") +
                      filtroIn(QStringLiteral("A.CECODEMP"), QStringLiteral("E"), e_.empresas));
        q.setParam(QStringLiteral("CODIGO"), e_.codigoExecucao);
        q.setParam(QStringLiteral("INICIAL"), inicial_);
        q.setParam(QStringLiteral("FINAL"), final_);
        q.setParam(QStringLiteral("PREFIXO"), prefixo);
        // filtroIn and vincularIn must get the same letter and the same list, otherwise the
        // parameters in the text and the bound values no longer match.
        vincularIn(q, QStringLiteral("E"), e_.empresas);
        q.open();
        const Decimal v = q.field(0).asDecimal();
        lidos_.insert(prefixo, v);
        return v;
    }

private:
    const VerticalChoices& e_;
    QDate inicial_, final_;
    QHash<QString, Decimal> lidos_;
};

}  // namespace

VerticalCostCentreData lerAnaliseVerticalCentroCusto(const VerticalChoices& e, const QDate& inicial,
                                                     const QDate& final, const QString& mascara)
{
    // Each row of the run once: summed per cost centre, company and item.
    QString sql = QStringLiteral("SELECT A.DE_REGISTRO, MAX(DE.CODCENTROCUSTO) AS CODCENTROCUSTO, "
                                 "MAX(DE.DE_DESCRICAO) AS DE_DESCRICAO, A.CECODEMP, A.DS_COD1, A.DS_COD2, "
                                 "SUM(A.VALOR) AS VALOR FROM ANALISE_VERTICAL_DESPESA A LEFT JOIN DEPARTAMENTOS DE ON "
                                 "DE.DE_REGISTRO = A.DE_REGISTRO WHERE A.CODIGO_EXECUCAO = :CODIGO AND "
                                 "COALESCE(A.DE_REGISTRO, 0) <> 0");
    sql += filtroIn(QStringLiteral("A.CECODEMP"), QStringLiteral("E"), e.empresas);
    sql += filtroIn(QStringLiteral("A.DS_COD1"), QStringLiteral("G"), e.grupos);
    sql += filtroIn(QStringLiteral("A.DE_REGISTRO"), QStringLiteral("C"), e.centros);
    // The code and description go through MAX in the select list because they are not grouped on.
    db::DataSet q(sql + QStringLiteral(" GROUP BY A.DE_REGISTRO, A.CECODEMP, A.DS_COD1, A.DS_COD2"));
    q.setParam(QStringLiteral("CODIGO"), e.codigoExecucao);
    vincularIn(q, QStringLiteral("E"), e.empresas);
    vincularIn(q, QStringLiteral("G"), e.grupos);
    vincularIn(q, QStringLiteral("C"), e.centros);
    q.open();

    const DescricoesVerticais descricoes(false);
    QList<LinhaConsolidada> linhas;
    for (q.first(); !q.eof(); q.next()) {
        const QString codigo = q.field(QStringLiteral("CODCENTROCUSTO")).asString().trimmed();
        const QString descricao = q.field(QStringLiteral("DE_DESCRICAO")).asString().trimmed();
        const int registro = q.field(QStringLiteral("DE_REGISTRO")).asInteger();
        const QString codigos = descricoes.codigosDe(q.field(QStringLiteral("CECODEMP")).asString().trimmed());
        const int g = q.field(QStringLiteral("DS_COD1")).asInteger(), i = q.field(QStringLiteral("DS_COD2")).asInteger();
        // Code "1.02", description "ADM" and record 7 give a chave1 of "01.02", "ADM" and
        // "0000000007" joined by character 1. The record keeps two centres with equal code and
        // description apart.
        LinhaConsolidada l;
        // Coded cost centres by code first, so that the level headers follow
        // the code; those without a code after them.
        l.chave1 = (codigo.isEmpty() ? QStringLiteral("1") : QStringLiteral("0")) + codigo + QChar(1) + descricao +
                   QChar(1) + QStringLiteral("%1").arg(registro, 10, 10, QLatin1Char('0'));
        l.chave2 = codigoCentroVertical(g, 0);
        l.chave3 = codigoCentroVertical(g, i);
        l.valor = q.field(QStringLiteral("VALOR")).asDecimal();
        l.colunas = {{QStringLiteral("CODIGO"), codigo},
                     {QStringLiteral("DESCRICAO"), descricao},
                     {QStringLiteral("GRUPO"), descricoes.descricao(codigos, g, 0)},
                     {QStringLiteral("ITEM"), descricoes.descricao(codigos, g, i)}};
        linhas << l;
    }

    const NiveisCentroCusto niveis = NiveisCentroCusto::daMascara(mascara);
    TotaisCentroVertical totais(e, inicial, final);
    VerticalCostCentreData d;
    QString centro, grupoAtual, grupoDescricao, codigoAtual;
    QString gruposNivel[2];
    Decimal somaGrupo, somaCentro;
    const auto fecharGrupo = [&] {
        if (!grupoAtual.isEmpty())
            d.linhas << LinhaCentroCustoVertical{TipoCentroVertical::Grupo, 0, grupoAtual, grupoDescricao, somaGrupo};
        grupoAtual.clear();
        somaGrupo = {};
    };
    // Must run before centro and codigoAtual move on, since the footer depends on the centre being
    // closed.
    const auto fecharCentro = [&] {
        fecharGrupo();
        if (!centro.isEmpty() && codigoAtual.isEmpty())
            d.linhas << LinhaCentroCustoVertical{TipoCentroVertical::Rodape, 0, {}, {}, somaCentro};
        somaCentro = {};
    };
    for (const LinhaConsolidada& l : ConsolidarValores(linhas)) {
        const QString codigo = l.colunas.value(QStringLiteral("CODIGO")).toString();
        if (l.chave1 != centro) {
            fecharCentro();
            centro = l.chave1;
            codigoAtual = codigo;
            // Once level 1 changes, mudou stays true, so the level 2 header prints again even if
            // its own value is unchanged.
            bool mudou = false;
            for (int n = 1; n <= 2; ++n) {
                const QString valor = codigo.isEmpty() || n > niveis.niveis() ? QString() : niveis.grupo(codigo, n);
                mudou = mudou || valor != gruposNivel[n - 1];
                gruposNivel[n - 1] = valor;
                if (valor.isEmpty() || !mudou)
                    continue;
                const CentroPorCodigo pai = centroPorCodigo(niveis.codigoPai(codigo, n));
                d.linhas << LinhaCentroCustoVertical{TipoCentroVertical::Nivel, n, pai.codigo, pai.descricao,
                                                     totais.total(NiveisCentroCusto::prefixo(codigo, n))};
            }
            d.linhas << LinhaCentroCustoVertical{TipoCentroVertical::Centro,
                                                 0,
                                                 codigo,
                                                 l.colunas.value(QStringLiteral("DESCRICAO")).toString(),
                                                 codigo.isEmpty() ? Decimal() : totais.total(codigo),
                                                 !codigo.isEmpty()};
        }
        // fecharCentro has emptied grupoAtual, so a centre that starts with the group the previous
        // one ended on still opens it anew.
        if (l.chave2 != grupoAtual) {
            fecharGrupo();
            grupoAtual = l.chave2;
            grupoDescricao = l.colunas.value(QStringLiteral("GRUPO")).toString();
        }
        d.linhas << LinhaCentroCustoVertical{TipoCentroVertical::Item, 0, l.chave3,
                                             l.colunas.value(QStringLiteral("ITEM")).toString(), l.valor};
        // The grand total adds item values, so unlike the headers it follows the chosen groups and
        // cost centres.
        somaGrupo += l.valor;
        somaCentro += l.valor;
        d.totalGeral += l.valor;
    }
    // The loop closes a centre when the next one begins, so the last is closed here. Without rows
    // centro is still empty and no grand total is asked for.
    fecharCentro();
    d.comTotalGeral = !centro.isEmpty() && codigoAtual.isEmpty();
    return d;
}

}  // namespace kv::finance::reports
