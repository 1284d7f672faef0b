/*
 * Loads a stored text report from AARELATORIO and AARELATORIOFIELD into plain value objects and
 * works out its print width. carregar reads the header row first, spreads its numbered columns
 * over the three break levels and filters, then appends the items in query order. The result holds
 * no link to the database, so later changes to either table show only after another load.
 */
#include "reportgen/ReportDefinition.h"

#include "reportgen/ReportSql.h"
#include "db/Statement.h"

#include <QSqlRecord>

namespace kv::reportgen {

namespace {

// Trims the padding that fixed-length columns carry, so comparisons with codes such as "S" or "1"
// hold; a null column reads as an empty string.
QString texto(const QSqlQuery& q, const char* coluna)
{
    return q.value(QLatin1String(coluna)).toString().trimmed();
}

}  // namespace

// Width follows from two codes: tipo "1" gives 80, or 132 when forma is "1"; every other tipo,
// blank included, gives 132 or 250. An empty definition is therefore 132 columns wide.
int DefinicaoDoRelatorio::colunas() const
{
    const bool comprimido = forma == QLatin1String("1");
    if (tipo == QLatin1String("1"))
        return comprimido ? 132 : 80;
    return comprimido ? 250 : 132;
}

DefinicaoDoRelatorio DefinicaoDoRelatorio::carregar(int registro)
{
    DefinicaoDoRelatorio d;
    QSqlQuery q = consultar(QStringLiteral("select * from AARELATORIO where R_REGISTRO = :REGISTRO"),
                            {{QStringLiteral("REGISTRO"), registro}});
    // Leaves before registro is set, so 0 tells the caller that no such definition exists.
    if (!db::nextRow(q))
        return d;
    d.registro = registro;
    d.codigo = q.value(QStringLiteral("R_CODIGO")).toInt();
    d.menu = texto(q, "R_MENU");
    d.modelo = texto(q, "R_MODELO");
    d.descricao = texto(q, "R_DESCRICAO");
    d.modo = texto(q, "R_MODO");
    d.tipo = texto(q, "R_TIPO");
    d.forma = texto(q, "R_FORMA");
    d.separador = texto(q, "R_SEPARADOR");
    d.padrao = texto(q, "R_PADRAO");
    d.linhasDetalhe = q.value(QStringLiteral("R_LINHASDETALHE")).toInt();
    d.quebras = q.value(QStringLiteral("R_QUEBRAS")).toInt();
    for (int n = 0; n < 3; ++n) {
        // Columns are numbered from 1 and the arrays from 0: n = 0 with "R_CAMPO" reads R_CAMPO1.
        const auto col = [&q, n](const char* nome) {
            return q.value(QStringLiteral("%1%2").arg(QLatin1String(nome)).arg(n + 1)).toString().trimmed();
        };
        NivelDoRelatorio& nv = d.niveis[n];
        nv.arquivo = col("R_ARQUIVO");
        nv.campo = col("R_CAMPO");
        nv.titulo = col("R_TITULO") == QLatin1String("S");
        nv.totalizar = col("R_TOTALIZAR") == QLatin1String("S");
        nv.fechamento = col("R_FECHAMENTO");
        nv.arquivoQuebra = col("R_ARQUIVOQUEBRA");
        nv.campoQuebra = col("R_CAMPOQUEBRA");
        d.filtros[n] = col("R_FILTRO");
    }
    d.sistema = texto(q, "R_SISTEMA");
    d.logotipo = texto(q, "R_LOGOTIPO");

    QSqlQuery i = consultar(QStringLiteral("select * from AARELATORIOFIELD where R_REGISTRO = :REGISTRO "
                                           "order by R_REGISTRO, RF_LINHA, RF_COLUNA"),
                            {{QStringLiteral("REGISTRO"), registro}});
    while (db::nextRow(i)) {
        ItemDoRelatorio it;
        it.linha = i.value(QStringLiteral("RF_LINHA")).toInt();
        it.coluna = i.value(QStringLiteral("RF_COLUNA")).toInt();
        it.arquivo = texto(i, "T_ARQUIVO");
        it.campo = texto(i, "TF_CAMPO");
        // A title's own trailing blanks part it from the value in a break title.
        it.titulo = i.value(QStringLiteral("RF_TITULO")).toString();
        it.mascara = texto(i, "RF_MASCARA");
        it.mascaraDes = texto(i, "RF_MASCARADES");
        it.tamanho = i.value(QStringLiteral("TF_TAMANHO")).toInt();
        it.soma = texto(i, "TF_SOMA") == QLatin1String("S");
        it.intervalo = i.value(QStringLiteral("RF_INTERVALO")).toInt();
        it.titQuebra = texto(i, "RF_TITQUEBRA");
        it.extenso = texto(i, "RF_EXTENSO");
        d.itens.append(it);
    }
    return d;
}

}  // namespace kv::reportgen
