/*
 * Builds the SQL text and bound values for browsing the logs of invoices, orders and outgoing
 * operations, and turns typed client and product codes into keys. The three list builders collect
 * conditions in a string list while putting the matching values in the statement's params, then
 * join them into one where clause and append the order. They run nothing themselves. Only the two
 * code look-ups open a data set, through the shared lookup helper.
 */
#include "ui/ChangeLogQueries.h"

#include "platform/ConversionError.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "ui/ChangeLogWindows.h"

#include <QStringList>

namespace kv::ui {

namespace {

// With no conditions the text gets no where clause and so is not narrowed. It has to run before
// the order by is appended.
void where(QStringList& conditions, LogStatement& st)
{
    if (!conditions.isEmpty())
        st.sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
}

// Adds nothing for an invalid date. The parameter names De and Ate are fixed, so a statement can
// hold one such window; between includes both ends.
void dayWindow(const QDate& day, const QString& column, QStringList& conditions, LogStatement& st,
               bool operation)
{
    if (!day.isValid())
        return;
    const auto w = operation ? janelaOperacao(day) : janelaDia(day);
    conditions << column + QStringLiteral(" between :De and :Ate");
    st.params.insert(QStringLiteral("De"), w.first);
    st.params.insert(QStringLiteral("Ate"), w.second);
}

// Blank text, letters and values beyond 64 bits throw; surrounding spaces are dropped, so ' 42 '
// gives 42.
qlonglong typedNumber(const QString& typed)
{
    bool ok = false;
    const qlonglong n = typed.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(typed.trimmed()));
    return n;
}

// The SQL must name its parameter :Valor. Without a match the result is 0 and the code is emptied;
// code may be null when the caller wants the key alone.
int lookup(const QString& sql, const QString& value, const QString& keyField, const QString& codeField,
           QString* code)
{
    db::DataSet ds(sql);
    ds.setParam(QStringLiteral("Valor"), value);
    ds.open();
    if (ds.isEmpty()) {
        if (code)
            code->clear();
        return 0;
    }
    if (code)
        *code = ds.field(codeField).asString();
    return int(ds.field(keyField).asInteger());
}

}  // namespace

// Left joins keep a log row whose client, payment form or user has no matching record. The kind is
// bound even when f.tipo is empty, and the number is bound as text, unlike in pedidos.
LogStatement ChangeLogQueries::notas(const LogFilters& f)
{
    LogStatement st;
    st.sql = QStringLiteral("select l.*, c.cl_razao, f.fo_descricao, u.us_nome from NOTASAIDA_LOG l "
                            "left join clientes c on c.cfcodigo = l.cfcodigo "
                            "left join formapagto f on f.fo_registro = l.fo_registro "
                            "left join usuarios u on u.us_registro = l.us_registro");
    QStringList c;
    c << QStringLiteral("l.nf_tipo = :Tipo");
    st.params.insert(QStringLiteral("Tipo"), f.tipo);
    if (!f.numero.trimmed().isEmpty()) {
        c << QStringLiteral("l.nf_numero = :Numero");
        st.params.insert(QStringLiteral("Numero"), f.numero.trimmed());
    }
    dayWindow(f.data, QStringLiteral("l.nf_dtaemissao"), c, st, false);
    if (f.cliente > 0) {
        c << QStringLiteral("l.cfcodigo = :Cliente");
        st.params.insert(QStringLiteral("Cliente"), f.cliente);
    }
    // An exists test instead of a join keeps one row per log entry even when the product is on
    // several item lines.
    if (f.produto > 0) {
        c << QStringLiteral("exists (select 1 from NOTASAIDAITENS_LOG i where i.nf_registro = l.nf_registro "
                            "and i.pr_registro = :Produto)");
        st.params.insert(QStringLiteral("Produto"), f.produto);
    }
    where(c, st);
    st.sql += QStringLiteral(" order by l.nf_numero");
    return st;
}

LogStatement ChangeLogQueries::itensNota(int nfRegistro)
{
    return {QStringLiteral("select * from NOTASAIDAITENS_LOG where nf_registro = :Registro"),
            {{QStringLiteral("Registro"), nfRegistro}}};
}

LogStatement ChangeLogQueries::pedidos(const LogFilters& f)
{
    LogStatement st;
    st.sql = QStringLiteral("select l.*, f.fo_descricao, u.us_nome from PEDIDOVENDAS_LOG l "
                            "left join formapagto f on f.fo_registro = l.fo_registro "
                            "left join usuarios u on u.us_registro = l.us_registro");
    QStringList c;
    if (!f.numero.trimmed().isEmpty()) {
        bool ok = false;
        const int n = f.numero.trimmed().toInt(&ok);
        c << QStringLiteral("l.pv_numero = :Numero");
        // The :Numero condition is written in either case, so it needs a value. Text such as 12A
        // binds -1, and the added 1 = 0 guarantees an empty result even if an order numbered -1
        // existed.
        st.params.insert(QStringLiteral("Numero"), ok ? n : -1);
        if (!ok)
            c << QStringLiteral("1 = 0");
    }
    if (f.cliente > 0) {
        c << QStringLiteral("l.cfcodigo = :Cliente");
        st.params.insert(QStringLiteral("Cliente"), f.cliente);
    }
    if (f.produto > 0) {
        c << QStringLiteral(
            "exists (select 1 from PEDIDOVENDASITENS_LOG i where i.pv_registro = l.pv_registro "
            "and i.pr_registro = :Produto)");
        st.params.insert(QStringLiteral("Produto"), f.produto);
    }
    dayWindow(f.data, QStringLiteral("l.pv_dtaemissao"), c, st, false);
    where(c, st);
    st.sql += QStringLiteral(" order by l.pv_numero");
    return st;
}

LogStatement ChangeLogQueries::itensPedido(int pvRegistro)
{
    return {QStringLiteral("select * from PEDIDOVENDASITENS_LOG where pv_registro = :Registro"),
            {{QStringLiteral("Registro"), pvRegistro}}};
}

LogStatement ChangeLogQueries::operacoes(const LogFilters& f)
{
    LogStatement st;
    QStringList joins, columns;
    // Five reference tables are joined once per side of the change. For OLD, %1 is old and %2 is
    // OLD: contas gets the alias cold, joined on l.ct_registro_old, and its code comes back as
    // CT_CODIGO_OLD.
    for (const char* side : {"OLD", "NEW"}) {
        const QString s = QString::fromLatin1(side);
        const QString a = s.toLower();
        columns << QStringLiteral("c%1.ct_codigo as CT_CODIGO_%2").arg(a, s)
                << QStringLiteral("o%1.os_codigo as OS_CODIGO_%2").arg(a, s)
                << QStringLiteral("t%1.tp_codigo as TP_CODIGO_%2").arg(a, s)
                << QStringLiteral(
                       "f_inttostrzero(r%1.re_cod1, 3) || '.' || f_inttostrzero(r%1.re_cod2, 3) as "
                       "RECEITA_%2")
                       .arg(a, s)
                << QStringLiteral("d%1.de_codigo as DE_CODIGO_%2").arg(a, s);
        joins << QStringLiteral("left join contas c%1 on c%1.ct_registro = l.ct_registro_%1").arg(a)
              << QStringLiteral("left join opestoque o%1 on o%1.os_registro = l.os_registro_%1").arg(a)
              << QStringLiteral("left join tipos t%1 on t%1.tp_registro = l.tp_registro_%1").arg(a)
              << QStringLiteral("left join receitas r%1 on r%1.re_registro = l.re_registro_%1").arg(a)
              << QStringLiteral("left join departamentos d%1 on d%1.de_registro = l.de_registro_%1").arg(a);
    }
    st.sql = QStringLiteral("select l.*, u.us_nome, ") + columns.join(QStringLiteral(", ")) +
             QStringLiteral(" from OPSAIDA_LOG l left join usuarios u on u.us_registro = l.us_registro ") +
             joins.join(QLatin1Char(' '));
    QStringList c;
    c << QStringLiteral("l.od_codigo_old = :Codigo");
    // The code is matched as given, untrimmed, and the condition is there whatever the filters
    // hold; kind, client and product are not used here.
    st.params.insert(QStringLiteral("Codigo"), f.numero);
    dayWindow(f.data, QStringLiteral("l.od_data"), c, st, true);
    where(c, st);
    st.sql += QStringLiteral(" order by l.od_data");
    return st;
}

// Typing 42 looks for 00042. Text that is not a number throws before the database is touched.
int ChangeLogQueries::clientePorReduzido(const QString& typed, QString* reduzido)
{
    return lookup(
        QStringLiteral("select first 1 cfcodigo, cl_reduzido from clientes where cl_reduzido = :Valor"),
        StrZero(typedNumber(typed), 5), QStringLiteral("cfcodigo"), QStringLiteral("cl_reduzido"), reduzido);
}

// Works like clientePorReduzido but with six digits: 42 looks for 000042.
int ChangeLogQueries::produtoPorCodigo(const QString& typed, QString* codigo)
{
    return lookup(
        QStringLiteral("select first 1 pr_registro, pr_codigo from produtos where pr_codigo = :Valor"),
        StrZero(typedNumber(typed), 6), QStringLiteral("pr_registro"), QStringLiteral("pr_codigo"), codigo);
}

}  // namespace kv::ui
