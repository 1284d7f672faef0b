/*
 * Writes the items of client or supplier titles in a period to a spreadsheet. One SQL text serves
 * both sides, with tables and column names switched by the type of data. ColunasExportacaoTitulos
 * sets the columns and their order, and its names must match the aliases of the query.
 * ExportarTitulos runs the query, hands the open data set to GravarPlanilha with celulaExportacao
 * for the cells that need special text, and returns the number of rows.
 */
#include "dataexchange/ExportacaoTitulos.h"

#include "common/DocumentNumbers.h"
#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"

#include <optional>

namespace kv::dataexchange {

QStringList ColunasExportacaoTitulos(TipoDadosExportacao tipo)
{
    const bool pagar = tipo == TipoDadosExportacao::Pagar;
    // The order is relied on: the query takes its aliases from places 0, 1, 2 and 7 of this list.
    // The other aliases are spelled out in the SQL, so a name changed here must be changed there
    // too.
    return {"EMPRESA",
            "REGISTRO",
            pagar ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE",
            "CNPJ",
            "CPF",
            "NOME",
            "FANTASIA",
            pagar ? "CENTRO_DE_CUSTOS" : "CENTRO_CUSTOS",
            "CENTRO_DE_CUSTOS_NOME",
            "TIPO",
            "TIPO_DESCRICAO",
            "CONTA_BANCARIA",
            "CONTA_BANCARIA_IDENTIFICACAO",
            "DATA_EMISSAO",
            "DATA_VENCIMENTO",
            "DATA_BAIXA",
            "DOCUMENTO",
            "PARCELA",
            "RECEITA",
            "RECEITA_DESCRICAO",
            "VALOR",
            "VALOR_TITULO",
            "VALOR_BAIXADO",
            "VALOR_DESCONTO",
            "VALOR_JUROS",
            "VALOR_MULTA",
            "VALOR_TOTAL",
            "OBSERVACAO_1",
            "OBSERVACAO_2",
            "OBSERVACAO_3",
            "OBSERVACAO_4"};
}

namespace {

// The client's full legal name, or its legal name when the full one was
// never filled (clients that came by a migration or an import).
const QString kNomeDoCliente = QStringLiteral("coalesce(nullif(trim(p.RAZAOCPL), ''), p.CL_RAZAO)");

QString sqlExportacaoTitulos(const PedidoExportacaoTitulos& p, db::DataSet& q)
{
    // Besides building the text, this sets the parameters on q as each condition is added, so the
    // two cannot drift apart.
    const bool pagar = p.tipo == TipoDadosExportacao::Pagar;
    const QStringList c = ColunasExportacaoTitulos(p.tipo);
    const QString party = pagar ? "FO" : "CL";
    // There is one row per item, so the title's own amounts repeat: a title with three items shows
    // its VALOR_TITULO three times, and only VALOR belongs to the item.
    QString sql =
        "select t.CECODEMP as " + c[0] + ", i.TI_REGISTRO as " + c[1] + ", t.CFCODIGO as " + c[2] + ", p." +
        party + "_CNPJ as CNPJ, p." + party + "_CPF as CPF, " + (pagar ? "p.FO_RAZAO" : kNomeDoCliente) +
        " as NOME, p." + party + "_FANTASIA as FANTASIA, d.DE_CODIGO as " + c[7] +
        ", d.DE_DESCRICAO as CENTRO_DE_CUSTOS_NOME, tp.TP_CODIGO as TIPO, tp.TP_DESCRICAO as "
        "TIPO_DESCRICAO,\n"
        "ct.CT_CODIGO as CONTA_BANCARIA, ct.CT_APELIDO_AGENCIA as CONTA_BANCARIA_IDENTIFICACAO,\n"
        "cast(t.TI_DTAEMISSAO as date) as DATA_EMISSAO, cast(t.TI_DTAVENCIMENTO as date) as "
        "DATA_VENCIMENTO,\n"
        "cast(t.TI_DTABAIXA as date) as DATA_BAIXA, t.TI_DUPLICATA as DOCUMENTO, t.TI_PARCELA as PARCELA,\n"
        "i.IT_RECEITA as RECEITA, i.IT_DESCRICAO as RECEITA_DESCRICAO, i.IT_VLRTOTAL as VALOR,\n"
        "t.TI_VLRTITULO as VALOR_TITULO, t.TI_VLRBAIXADO as VALOR_BAIXADO, t.TI_VLRDESCONTO as "
        "VALOR_DESCONTO,\n"
        "t.TI_VLRJUROS as VALOR_JUROS, t.TI_VLRMULTA as VALOR_MULTA, t.TI_VLRTOTAL as VALOR_TOTAL,\n"
        "t.TI_OBSERVACAO1 as OBSERVACAO_1, t.TI_OBSERVACAO2 as OBSERVACAO_2, t.TI_OBSERVACAO3 as "
        "OBSERVACAO_3,\n"
        "t.TI_OBSERVACAO4 as OBSERVACAO_4\n";
    sql += QString("from %1 i\nleft join %2 t on (t.TI_REGISTRO = i.TI_REGISTRO)\n")
               .arg(pagar ? "FORTITITENS" : "CLITITITENS", pagar ? "FORTITULOS" : "CLITITULOS");
    sql += QString("left join %1 p on (p.CFCODIGO = t.CFCODIGO)\n").arg(pagar ? "FORNECEDORES" : "CLIENTES");
    // Left joins keep a title that has no department, type or account; those cells are just null.
    sql += "left join DEPARTAMENTOS d on (d.DE_REGISTRO = t.DE_REGISTRO)\n"
           "left join TIPOS tp on (tp.TP_REGISTRO = t.TP_REGISTRO)\n"
           "left join CONTAS ct on (ct.CT_REGISTRO = t.CT_REGISTRO)\n";
    // Whatever is neither issue nor due date means the settlement date. A null date is never
    // between two others, so titles not yet settled stay out in that case.
    const char* data = p.data == DataConsiderada::Emissao      ? "t.TI_DTAEMISSAO"
                       : p.data == DataConsiderada::Vencimento ? "t.TI_DTAVENCIMENTO"
                                                               : "t.TI_DTABAIXA";
    // A moment of the last day is of the period too.
    sql += QString("where cast(%1 as date) between :DATAINI and :DATAFIN\n").arg(data);
    q.setParam("DATAINI", p.inicio);
    q.setParam("DATAFIN", p.fim);
    // A company named in the request takes the place of the user's list, which applies only when
    // none is named and todasAsEmpresas is off.
    if (!p.empresa.trimmed().isEmpty()) {
        sql += "and t.CECODEMP = :EMPRESA\n";
        q.setParam("EMPRESA", p.empresa.trimmed());
    } else if (!p.todasAsEmpresas) {
        QStringList marcas;
        for (int i = 0; i < p.empresasDoUsuario.size(); ++i) {
            // Each company gets its own parameter: two of them give "in (:EMP0,:EMP1)".
            marcas << QString(":EMP%1").arg(i);
            q.setParam(QString("EMP%1").arg(i), p.empresasDoUsuario[i]);
        }
        // With no companies the condition becomes "in (null)", which is valid SQL and matches no
        // row, so the export comes out empty instead of unfiltered.
        sql += "and t.CECODEMP in (" + (marcas.isEmpty() ? QString("null") : marcas.join(',')) + ")\n";
    }
    if (!p.conta.trimmed().isEmpty()) {
        // The account comes from a left join, so this also drops the titles without one.
        sql += "and ct.CT_CODIGO = :CONTA\n";
        q.setParam("CONTA", p.conta.trimmed().toInt());
    }
    sql += "order by t.CECODEMP, i.TI_REGISTRO, i.IT_REGISTRO";
    return sql;
}

std::optional<QString> celulaExportacao(const QString& coluna, const QVariant& valor)
{
    const QString c = coluna.toUpper();
    // No value means that this function has no text of its own for the cell; an empty string, as
    // for the zero date below, is a text.
    if (valor.isNull())
        return std::nullopt;
    if (c == QLatin1String("CPF") || c == QLatin1String("CNPJ"))
        return FormatarCnpjCpf(valor.toString());
    if (c == QLatin1String("RECEITA")) {
        const QString r = valor.toString();
        // Puts a point after the third character: "101002" becomes "101.002".
        return r.left(3) + "." + r.mid(3, 3);
    }
    // The zero date some rows were stored with is no date.
    if (c.startsWith(QLatin1String("DATA_")) && valor.toDate() == QDate(1899, 12, 31))
        return QString();
    return std::nullopt;
}

}  // namespace

int ExportarTitulos(const PedidoExportacaoTitulos& pedido)
{
    db::DataSet q;
    q.setSql(sqlExportacaoTitulos(pedido, q));
    q.open();
    // Returns before anything is written, so an empty period leaves no new file.
    if (q.isEmpty())
        return 0;
    QList<ExportColumn> colunas;
    // The same name serves as the data set's field and as the heading.
    for (const QString& c : ColunasExportacaoTitulos(pedido.tipo))
        colunas.append({c, c});
    OpcoesPlanilha opcoes;
    opcoes.nomePlanilha = QStringLiteral("Dados KvGate");
    opcoes.valorCelula = celulaExportacao;
    GravarPlanilha(q, colunas, ArquivoPlanilha(pedido.arquivo), false, opcoes);
    return q.recordCount();
}

}  // namespace kv::dataexchange
