/*
 * Builds the product balance and stock movement queries as SQL text plus named values, and runs
 * each in one of two ways: opened in a caller's data set, or read once through a cursor into a
 * list of plain records. Both ways start from the same builder function, so a filter or column
 * changed there reaches the data set and the list alike. The detail of a single movement has only
 * the data set form and sets its own statement.
 */
#include "stock/ConsultaSaldo.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/Field.h"
#include "db/RowCursor.h"
#include "stock/ColunasProduto.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

namespace kv::stock {

namespace {

// A statement of this file with its values by name, for a data set a window
// browses or for a cursor a service reads through once.
struct ConsultaMontada {
    QString sql;
    QVariantMap parametros;
};

// Prepares the data set without opening it, despite the name, so that AbrirHistorico can register
// its calculated field before the query runs. The caller must call open() afterwards.
void abrirNoDataSet(db::DataSet& q, const ConsultaMontada& c)
{
    q.close();
    // Values of an earlier query must go first, because the optional ones, such as PRODUTO or T,
    // may have no placeholder in the new text.
    q.clearParams();
    q.setSql(c.sql);
    for (auto it = c.parametros.cbegin(); it != c.parametros.cend(); ++it)
        q.setParam(it.key(), it.value());
}

// The cursor's values read the way a data set's fields give them.
struct LeitorDeLinha {
    // Held by reference, so the cursor must outlive the reader, which then follows it from row to
    // row without being rebuilt.
    const db::RowCursor& c;
    int indice(const char* nome) const
    {
        const int i = c.indexOf(QLatin1String(nome));
        if (i < 0)
            throw db::DatabaseError(QStringLiteral("Field '%1' not found").arg(QLatin1String(nome)));
        return i;
    }
    QString texto(int i) const { return db::Field::toText(c.value(i)); }
    Decimal decimal(int i) const { return db::Field::toDecimal(c.value(i), c.fieldDef(i)); }
    qint64 inteiro(int i) const
    {
        const QVariant v = c.value(i);
        return v.isNull() ? 0 : v.toLongLong();
    }
};

ConsultaMontada consultaSaldos(const FiltroSaldo& f)
{
    // The column name has to go into the SQL text, since a bound parameter can stand for a value
    // but not for an identifier.
    const QString coluna = ColunaCodigoProduto(f.campoCodigo);
    // The balance and the average cost at the base date both come from the
    // day's balance procedure (the balance and the average-cost procedures
    // only hand its figures on): read once a product.
    QString sql =
        QStringLiteral(
            "select P.PR_REGISTRO, P.%1 as CODIGO, P.PR_DESCRICAO, P.PR_UNDCOMPRA, "
            "cast(S.SALDO as numeric(18,4)) as QTDE, cast(S.CUSTO_MEDIO as numeric(18,4)) as CUSTO_MEDIO, "
            "(select QTDE from ESTOQUE_OBTER_RESERVA(P.PR_REGISTRO)) as QTDE_RESERVADA, "
            "(select QTDE from ESTOQUE_OBTER_QTDE_COMPRADA(P.PR_REGISTRO)) as QTDE_COMPRADA, P.PR_CODIGO, "
            "P.PR_CHAVE01, P.PR_CHAVE02, P.PR_CHAVE03, P.PR_BARRAS from PRODUTOS P "
            "left join ESTOQUE_OBTER_SALDO_DIA(:E, :D, P.PR_REGISTRO, :DATA) S on 1 = 1 where P.CECODEMP = :EP")
            .arg(coluna);
    if (!f.produto.trimmed().isEmpty())
        sql += QStringLiteral(" and P.%1 = :PRODUTO").arg(coluna);
    // An unknown group code makes the subselect null and coalesce turns that into 0, so the
    // comparison is with key 0 and not with null.
    if (!f.grupo.trimmed().isEmpty())
        sql += QStringLiteral(" and P.GR_REGISTRO = coalesce((select first 1 G.GR_REGISTRO from GRUPOPRODUTO G "
                              "where G.CECODEMP = :EG and G.GR_CODIGO = :GRUPO), 0)");
    // The left join keeps a product for which the procedure gives no row, with a null balance;
    // null > 0 is not true, so this condition drops those products along with the zero and
    // negative ones.
    if (f.somentePositivo)
        sql += QStringLiteral(" and S.SALDO > 0");
    QVariantMap p;
    p.insert(QStringLiteral("E"), f.empresa);
    p.insert(QStringLiteral("D"), f.divisao);
    p.insert(QStringLiteral("DATA"), QDateTime(f.data, QTime(0, 0)));
    // Three company values can differ here: E is the one whose stock is asked for, EP the one
    // whose product table is listed, and EG the current one, whose group codes are searched.
    p.insert(QStringLiteral("EP"), EmpresaDosProdutos(f.empresa));
    // Same test as for the condition above, so the value is bound just when its placeholder is in
    // the text.
    if (!f.produto.trimmed().isEmpty())
        p.insert(QStringLiteral("PRODUTO"), f.produto.trimmed());
    if (!f.grupo.trimmed().isEmpty()) {
        p.insert(QStringLiteral("EG"), f.empresaAtual);
        p.insert(QStringLiteral("GRUPO"), f.grupo.trimmed().toInt());
    }
    return {sql, p};
}

}  // namespace

void AbrirSaldos(db::DataSet& q, const FiltroSaldo& f)
{
    abrirNoDataSet(q, consultaSaldos(f));
    q.open();
}

QList<LinhaSaldo> ConsultarSaldos(const FiltroSaldo& f)
{
    const ConsultaMontada consulta = consultaSaldos(f);
    db::RowCursor c(consulta.sql, consulta.parametros);
    c.open();
    const LeitorDeLinha l{c};
    // Positions are looked up once, after the open and before the loop, so a missing column throws
    // even when there are no rows.
    const int registro = l.indice("PR_REGISTRO"), codigo = l.indice("CODIGO"), descricao = l.indice("PR_DESCRICAO"),
              unidade = l.indice("PR_UNDCOMPRA"), qtde = l.indice("QTDE"), custo = l.indice("CUSTO_MEDIO"),
              reservada = l.indice("QTDE_RESERVADA"), comprada = l.indice("QTDE_COMPRADA");
    QList<LinhaSaldo> linhas;
    while (c.next()) {
        LinhaSaldo s;
        s.PR_REGISTRO = int(l.inteiro(registro));
        s.CODIGO = l.texto(codigo);
        s.PR_DESCRICAO = l.texto(descricao);
        s.PR_UNDCOMPRA = l.texto(unidade);
        s.QTDE = l.decimal(qtde);
        s.CUSTO_MEDIO = l.decimal(custo);
        s.QTDE_RESERVADA = l.decimal(reservada);
        s.QTDE_COMPRADA = l.decimal(comprada);
        linhas.append(s);
    }
    return linhas;
}

QString LetraExibir(int item)
{
    // The position is the item number, so the order must match the choice: item 2 gives A and item
    // 6 gives T. Item 7, the choice of all kinds, lies past the end and gives a blank, which adds
    // no kind condition to the history query.
    static const QStringList letras{QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("A"),
                                    QStringLiteral("I"), QStringLiteral("D"), QStringLiteral("R"),
                                    QStringLiteral("T")};
    return item >= 0 && item < letras.size() ? letras.at(item) : QString();
}

namespace {

ConsultaMontada consultaHistorico(const FiltroHistorico& f)
{
    // The posting procedures keep on every row the balance right after it,
    // so a line's running balance is its own row's column.
    QString sql = QStringLiteral(
        "select M.EM_ID, cast(M.EM_DATA as date) as DATA_MOV, M.EMT_TIPO, T.EMT_DESCRICAO, M.EM_QTDE, "
        "M.EM_QTDE as QTDE, "
        "M.EM_CUSTO as CUSTO, M.EM_CUSTO_TOTAL as CUSTOTOTAL, "
        "cast(coalesce(M.EM_SALDO, 0) as numeric(18,4)) as SALDO, "
        "M.EM_CUSTO_MEDIO as CUSTOMEDIO from ESTOQUE_MOVIMENTO_DETALHE M join "
        "ESTOQUE_MOVIMENTO_TIPO T on T.EMT_REGISTRO = M.EMT_REGISTRO where M.CECODEMP = :E and M.DV_REGISTRO "
        "= :D "
        "and M.PR_REGISTRO = :P and M.EM_DATA >= :I and M.EM_DATA < :F");
    if (!f.tipo.isEmpty())
        sql += QStringLiteral(" and M.EMT_TIPO = :T");
    sql += QStringLiteral(" order by M.EM_DATA, M.EM_ID");
    QVariantMap p;
    p.insert(QStringLiteral("E"), f.empresa);
    p.insert(QStringLiteral("D"), f.divisao);
    p.insert(QStringLiteral("P"), f.produto);
    p.insert(QStringLiteral("I"), QDateTime(f.inicio, QTime(0, 0)));
    // The end is the midnight after the last day, compared with <. For 1 to 31 March the bounds
    // are 1 March 00:00 and 1 April 00:00, so a movement at 23:59:59 on the 31st is still in.
    p.insert(QStringLiteral("F"), QDateTime(f.fim.addDays(1), QTime(0, 0)));
    if (!f.tipo.isEmpty())
        p.insert(QStringLiteral("T"), f.tipo);
    return {sql, p};
}

}  // namespace

void AbrirHistorico(db::DataSet& q, const FiltroHistorico& f)
{
    abrirNoDataSet(q, consultaHistorico(f));
    // The check lets the same data set be opened repeatedly without registering the field twice.
    if (!q.hasCalculatedField(QStringLiteral("CUSTOMEDIOTOTAL")))
        q.addCalculatedField(QStringLiteral("CUSTOMEDIOTOTAL"), [](const db::DataSet& d) {
            return QVariant::fromValue(d.field(QStringLiteral("SALDO")).asDecimal() *
                                       d.field(QStringLiteral("CUSTOMEDIO")).asDecimal());
        });
    q.open();
}

QList<LinhaHistorico> ConsultarHistorico(const FiltroHistorico& f)
{
    const ConsultaMontada consulta = consultaHistorico(f);
    db::RowCursor c(consulta.sql, consulta.parametros);
    c.open();
    const LeitorDeLinha l{c};
    const int id = l.indice("EM_ID"), data = l.indice("DATA_MOV"), tipo = l.indice("EMT_TIPO"),
              descricao = l.indice("EMT_DESCRICAO"), qtde = l.indice("QTDE"), custo = l.indice("CUSTO"),
              total = l.indice("CUSTOTOTAL"), saldo = l.indice("SALDO"), medio = l.indice("CUSTOMEDIO");
    QList<LinhaHistorico> linhas;
    while (c.next()) {
        LinhaHistorico h;
        h.EM_ID = int(l.inteiro(id));
        h.DATA_MOV = c.value(data).toDate();
        h.EMT_TIPO = l.texto(tipo);
        h.EMT_DESCRICAO = l.texto(descricao);
        h.QTDE = l.decimal(qtde);
        h.CUSTO = l.decimal(custo);
        h.CUSTOTOTAL = l.decimal(total);
        h.SALDO = l.decimal(saldo);
        h.CUSTOMEDIO = l.decimal(medio);
        // Same product as the calculated field in AbrirHistorico; the two must change together or
        // the data set and the list will disagree.
        h.CUSTOMEDIOTOTAL = h.SALDO * h.CUSTOMEDIO;
        linhas.append(h);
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
    // A half-open day, as in the history query: from midnight up to but excluding the next
    // midnight, whatever the movement's time.
    q.setParam(QStringLiteral("I"), QDateTime(m.dia, QTime(0, 0)));
    q.setParam(QStringLiteral("F"), QDateTime(m.dia.addDays(1), QTime(0, 0)));
    q.open();
}

}  // namespace kv::stock
