#include "stock/ConsultaSaldo.h"

#include "db/DataSet.h"
#include "stock/ColunasProduto.h"

#include <QDateTime>
#include <QStringList>

namespace kv::stock {

void AbrirSaldos(db::DataSet& q, const FiltroSaldo& f)
{
    const QString coluna = ColunaCodigoProduto(f.campoCodigo);
    const QString saldo = QStringLiteral("(select SALDO from ESTOQUE_OBTER_SALDO(:E, :D, P.PR_REGISTRO, :DATA, 1))");
    QString sql =
        QStringLiteral(
            "select P.PR_REGISTRO, P.%1 as CODIGO, P.PR_DESCRICAO, P.PR_UNDCOMPRA, %2 as QTDE, "
            "(select ULTIMO_CUSTO from SP_ULTIMO_CUSTO_MEDIO(:E, :D, P.PR_REGISTRO, 0, :DATA)) as "
            "CUSTO_MEDIO, (select QTDE from ESTOQUE_OBTER_RESERVA(P.PR_REGISTRO)) as QTDE_RESERVADA, "
            "(select QTDE from ESTOQUE_OBTER_QTDE_COMPRADA(P.PR_REGISTRO)) as QTDE_COMPRADA, P.PR_CODIGO, "
            "P.PR_CHAVE01, P.PR_CHAVE02, P.PR_CHAVE03, P.PR_BARRAS from PRODUTOS P where P.CECODEMP = :EP")
            .arg(coluna, saldo);
    if (!f.produto.trimmed().isEmpty())
        sql += QStringLiteral(" and P.%1 = :PRODUTO").arg(coluna);
    if (!f.grupo.trimmed().isEmpty())
        sql += QStringLiteral(" and P.GR_REGISTRO = coalesce((select first 1 G.GR_REGISTRO from GRUPOPRODUTO G "
                              "where G.CECODEMP = :EG and G.GR_CODIGO = :GRUPO), 0)");
    if (f.somentePositivo)
        sql += QStringLiteral(" and %1 > 0").arg(saldo);
    q.close();
    q.clearParams();
    q.setSql(sql);
    q.setParam(QStringLiteral("E"), f.empresa);
    q.setParam(QStringLiteral("D"), f.divisao);
    q.setParam(QStringLiteral("DATA"), QDateTime(f.data, QTime(0, 0)));
    q.setParam(QStringLiteral("EP"), EmpresaDosProdutos(f.empresa));
    if (!f.produto.trimmed().isEmpty())
        q.setParam(QStringLiteral("PRODUTO"), f.produto.trimmed());
    if (!f.grupo.trimmed().isEmpty()) {
        q.setParam(QStringLiteral("EG"), f.empresaAtual);
        q.setParam(QStringLiteral("GRUPO"), f.grupo.trimmed().toInt());
    }
    q.open();
}

QList<LinhaSaldo> ConsultarSaldos(const FiltroSaldo& f)
{
    db::DataSet q;
    AbrirSaldos(q, f);
    QList<LinhaSaldo> linhas;
    for (q.first(); !q.eof(); q.next()) {
        LinhaSaldo l;
        l.PR_REGISTRO = q.field(QStringLiteral("PR_REGISTRO")).asInteger();
        l.CODIGO = q.field(QStringLiteral("CODIGO")).asString();
        l.PR_DESCRICAO = q.field(QStringLiteral("PR_DESCRICAO")).asString();
        l.PR_UNDCOMPRA = q.field(QStringLiteral("PR_UNDCOMPRA")).asString();
        l.QTDE = q.field(QStringLiteral("QTDE")).asDecimal();
        l.CUSTO_MEDIO = q.field(QStringLiteral("CUSTO_MEDIO")).asDecimal();
        l.QTDE_RESERVADA = q.field(QStringLiteral("QTDE_RESERVADA")).asDecimal();
        l.QTDE_COMPRADA = q.field(QStringLiteral("QTDE_COMPRADA")).asDecimal();
        linhas.append(l);
    }
    return linhas;
}

QString LetraExibir(int item)
{
    static const QStringList letras{QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("A"),
                                    QStringLiteral("I"), QStringLiteral("D"), QStringLiteral("R"),
                                    QStringLiteral("T")};
    return item >= 0 && item < letras.size() ? letras.at(item) : QString();
}

void AbrirHistorico(db::DataSet& q, const FiltroHistorico& f)
{
    QString sql = QStringLiteral(
        "select M.EM_ID, cast(M.EM_DATA as date) as DATA_MOV, M.EMT_TIPO, T.EMT_DESCRICAO, M.EM_QTDE, "
        "M.EM_QTDE as QTDE, "
        "M.EM_CUSTO as CUSTO, M.EM_CUSTO_TOTAL as CUSTOTOTAL, (select SALDO from "
        "ESTOQUE_OBTER_SALDO_ATU(M.CECODEMP, M.DV_REGISTRO, M.PR_REGISTRO, "
        "M.EM_DATA, M.EM_ID)) as SALDO, M.EM_CUSTO_MEDIO as CUSTOMEDIO from ESTOQUE_MOVIMENTO_DETALHE M join "
        "ESTOQUE_MOVIMENTO_TIPO T on T.EMT_REGISTRO = M.EMT_REGISTRO where M.CECODEMP = :E and M.DV_REGISTRO "
        "= :D "
        "and M.PR_REGISTRO = :P and M.EM_DATA >= :I and M.EM_DATA < :F");
    if (!f.tipo.isEmpty())
        sql += QStringLiteral(" and M.EMT_TIPO = :T");
    sql += QStringLiteral(" order by M.EM_DATA, M.EM_ID");
    q.close();
    q.clearParams();
    q.setSql(sql);
    q.setParam(QStringLiteral("E"), f.empresa);
    q.setParam(QStringLiteral("D"), f.divisao);
    q.setParam(QStringLiteral("P"), f.produto);
    q.setParam(QStringLiteral("I"), QDateTime(f.inicio, QTime(0, 0)));
    q.setParam(QStringLiteral("F"), QDateTime(f.fim.addDays(1), QTime(0, 0)));
    if (!f.tipo.isEmpty())
        q.setParam(QStringLiteral("T"), f.tipo);
    if (!q.hasCalculatedField(QStringLiteral("CUSTOMEDIOTOTAL")))
        q.addCalculatedField(QStringLiteral("CUSTOMEDIOTOTAL"), [](const db::DataSet& d) {
            return QVariant::fromValue(d.field(QStringLiteral("SALDO")).asDecimal() *
                                       d.field(QStringLiteral("CUSTOMEDIO")).asDecimal());
        });
    q.open();
}

QList<LinhaHistorico> ConsultarHistorico(const FiltroHistorico& f)
{
    db::DataSet q;
    AbrirHistorico(q, f);
    QList<LinhaHistorico> linhas;
    for (q.first(); !q.eof(); q.next()) {
        LinhaHistorico l;
        l.EM_ID = q.field(QStringLiteral("EM_ID")).asInteger();
        l.DATA_MOV = q.field(QStringLiteral("DATA_MOV")).asDate();
        l.EMT_TIPO = q.field(QStringLiteral("EMT_TIPO")).asString();
        l.EMT_DESCRICAO = q.field(QStringLiteral("EMT_DESCRICAO")).asString();
        l.QTDE = q.field(QStringLiteral("QTDE")).asDecimal();
        l.CUSTO = q.field(QStringLiteral("CUSTO")).asDecimal();
        l.CUSTOTOTAL = q.field(QStringLiteral("CUSTOTOTAL")).asDecimal();
        l.SALDO = q.field(QStringLiteral("SALDO")).asDecimal();
        l.CUSTOMEDIO = q.field(QStringLiteral("CUSTOMEDIO")).asDecimal();
        l.CUSTOMEDIOTOTAL = q.field(QStringLiteral("CUSTOMEDIOTOTAL")).asDecimal();
        linhas.append(l);
    }
    return linhas;
}

void AbrirDetalheMovimento(db::DataSet& q, const MovimentoDetalhado& m)
{
    q.close();
    q.clearParams();
    q.setSql(QStringLiteral(
        "select TIPO_MOV, DOCUMENTO, NF_DTAEMISSAO, CECODEMP, EM_RAZAO, TP_CLI_FOR, REDUZIDO, RAZAO, "
        "NO_CODIGO, "
        "NO_DESCRICAO, IT_NUMERO, PR_CHAVE1, PR_DESCRICAO, EM_QTDE, EM_UNITARIO, EM_VALORICMS, EM_VALORIPI, "
        "EM_VLRFRETE, EM_VLRSEGURO, EM_VLROUTROS, EM_VLRICMSRET, EM_VLRCOFINS, EM_VLRPIS, NF_DEVOLUCAO, "
        "FO_DESCRICAO, VE_DESCRICAO, OP_DESCRICAO, EM_ID from VW_ESTOQUE_MOVIMENTO where CECODEMP = :E and "
        "DV_REGISTRO = :D and PR_REGISTRO = :P and TIPO_MOV = :T and EM_ID = :ID and EM_DATA >= :I and "
        "EM_DATA < :F"));
    q.setParam(QStringLiteral("E"), m.empresa);
    q.setParam(QStringLiteral("D"), m.divisao);
    q.setParam(QStringLiteral("P"), m.produto);
    q.setParam(QStringLiteral("T"), m.tipo);
    q.setParam(QStringLiteral("ID"), m.emId);
    q.setParam(QStringLiteral("I"), QDateTime(m.dia, QTime(0, 0)));
    q.setParam(QStringLiteral("F"), QDateTime(m.dia.addDays(1), QTime(0, 0)));
    q.open();
}

}  // namespace kv::stock
