/*
 * Assembles the filtered list of service orders as a single SQL statement, reads an order's items
 * with their captions, and stores status changes. Filter values travel as bound parameters, while
 * captions and column names come from fixed lists in the code. Statuses are single digits kept as
 * text, and the list, the updates and the choice of orders to conclude all compare them in that
 * form. The rows produced by the list are the input from which the orders to conclude are picked.
 */
#include "sales/ServiceOrderManagement.h"

#include "db/UnitOfWork.h"
#include "sales/OrderReads.h"
#include "sales/ServiceOrders.h"

namespace kv::sales {

namespace {

// Turns a list of captions into an SQL case expression in which a caption's position is its code.
// For o.OS_PRIOR with Alta, Media and Baixa it gives: case o.OS_PRIOR when '0' then 'Alta' when
// '1' then 'Media' when '2' then 'Baixa' else '' end. A null or unlisted code gives an empty text.
// Captions are placed between quotes as they are, so they must hold no apostrophe.
QString caseDe(const QString& coluna, const QStringList& legendas)
{
    QString s = QStringLiteral("case %1").arg(coluna);
    for (int i = 0; i < legendas.size(); ++i)
        s += QStringLiteral(" when '%1' then '%2'").arg(i).arg(legendas.at(i));
    return s + QStringLiteral(" else '' end");
}

}  // namespace

QList<OrderRow> ServiceOrderManagement::listar(const ServiceOrderFilter& f)
{
    // The printed priority is written without its accent.
    const QStringList prioridades{QStringLiteral("Alta"), QStringLiteral("Media"), QStringLiteral("Baixa")};
    QString sql = QStringLiteral("select o.OS_CODIGO, o.OS_NUMERO, o.OS_SUFIXO, c.CL_REDUZIDO, c.CL_FANTASIA, "
                                 "cast(%1 as varchar(30)) as STATUS, o.OS_DTPREV, cc.CC_NOME, "
                                 "cast(%2 as varchar(5)) as PRIORIDADE, o.OS_STATUS, o.OS_PRIOR "
                                 "from ORDEMSERVICO o join CLIENTES c on c.CFCODIGO = o.CFCODIGO "
                                 "left join CLICONTATOS cc on cc.CFCODIGO = o.CFCODIGO and "
                                 "cc.CC_REGISTRO = o.CC_REGISTRO ")
                      .arg(caseDe(QStringLiteral("o.OS_STATUS"), ServiceOrders::statusOrdem()),
                           caseDe(QStringLiteral("o.OS_PRIOR"), prioridades));
    QVariantMap p;
    if (!f.motivo.trimmed().isEmpty()) {
        // This join has to be appended before the where clause. Being an inner join, it also
        // repeats an order for each matching item, which is why paraConcluir drops repeated keys.
        sql += QStringLiteral("join ORDEMDESERVICO_ITENS i on i.OS_CODIGO = o.OS_CODIGO and i.MR_CODIGO = :MR ");
        p.insert(QStringLiteral("MR"), f.motivo.trimmed().toInt());
    }
    // Gives the where clause a fixed first condition, so each later filter can simply start with
    // "and".
    sql += QStringLiteral("where o.OS_CODIGO > 0");
    if (!f.numero.trimmed().isEmpty()) {
        sql += QStringLiteral(" and o.OS_NUMERO = :NUMERO");
        p.insert(QStringLiteral("NUMERO"), f.numero.trimmed().toInt());
    }
    if (!f.sufixo.trimmed().isEmpty()) {
        sql += QStringLiteral(" and o.OS_SUFIXO = :SUFIXO");
        p.insert(QStringLiteral("SUFIXO"), f.sufixo.trimmed());
    }
    if (f.prioridade >= 0 && f.prioridade <= 2) {
        sql += QStringLiteral(" and o.OS_PRIOR = :PRIOR");
        p.insert(QStringLiteral("PRIOR"), QString::number(f.prioridade));
    }
    if (!f.cfcodigo.trimmed().isEmpty()) {
        sql += QStringLiteral(" and o.CFCODIGO = :CF");
        p.insert(QStringLiteral("CF"), f.cfcodigo.trimmed().toInt());
    }
    // A null status counts as an empty text. Without the coalesce, null <> '4' would not be true
    // and orders without a status would vanish from the general list.
    if (f.status >= 0 && f.status <= 4) {
        sql += QStringLiteral(" and coalesce(o.OS_STATUS, '') = :STATUS");
        p.insert(QStringLiteral("STATUS"), QString::number(f.status));
    } else {
        sql += QStringLiteral(" and coalesce(o.OS_STATUS, '') <> '4'");
    }
    // A column name cannot be a bound parameter, so tipoData picks it from this table. Entry 0 is
    // a placeholder that the range check below keeps from being read.
    static const char* const datas[] = {nullptr, "OS_DTCAD", "OS_DTPREV", "OS_DTENT", "OS_DTCONC"};
    if (f.tipoData >= 1 && f.tipoData <= 4) {
        // The bounds are whole days: the end takes its day to the last instant.
        const QDate zero(1899, 12, 30);
        const QDate ini = f.inicial.isValid() ? f.inicial : zero;
        const QDate fim = f.final.isValid() ? f.final : zero;
        sql += QStringLiteral(" and o.%1 >= :INI and o.%1 < :FIM").arg(QLatin1String(datas[f.tipoData]));
        p.insert(QStringLiteral("INI"), QDateTime(ini, QTime(0, 0)));
        // The exclusive bound on the next day takes in times: an end of 31/03 becomes < 01/04
        // 00:00, so 31/03 23:59 still matches.
        p.insert(QStringLiteral("FIM"), QDateTime(fim.addDays(1), QTime(0, 0)));
    }
    sql += QStringLiteral(" order by o.OS_CODIGO");
    return readRows(sql, p);
}

QList<OrderRow> ServiceOrderManagement::itens(int codigoOs)
{
    QList<OrderRow> l =
        readRows(QStringLiteral("select i.*, p.PR_DESCRICAO as SERVICO from ORDEMDESERVICO_ITENS i "
                                "left join PRODUTOS p on p.PR_REGISTRO = i.PR_REGISTRO where i.OS_CODIGO = :K "
                                "order by i.OSI_CODIGO"),
                 {{QStringLiteral("K"), codigoOs}});
    for (OrderRow& i : l) {
        i.insert(QStringLiteral("Servico"), i.take(QStringLiteral("SERVICO")));
        i.insert(QStringLiteral("Status"),
                 ServiceOrders::legenda(ServiceOrders::statusItem(), i.value(QStringLiteral("OSI_STATUS"))));
    }
    return l;
}

void ServiceOrderManagement::gravarStatus(int codigoOs, int valor)
{
    db::UnitOfWork work;
    writeStatement(QStringLiteral("update ORDEMSERVICO set OS_STATUS = :S where OS_CODIGO = :K"),
                   {{QStringLiteral("S"), QString::number(valor)}, {QStringLiteral("K"), codigoOs}});
    work.commit();
}

void ServiceOrderManagement::gravarStatusItem(int codigoItem, int valor)
{
    db::UnitOfWork work;
    writeStatement(QStringLiteral("update ORDEMDESERVICO_ITENS set OSI_STATUS = :S where OSI_CODIGO = :K"),
                   {{QStringLiteral("S"), QString::number(valor)}, {QStringLiteral("K"), codigoItem}});
    work.commit();
}

// Only items at '0' move to '1'; those with another status, or with none, keep it.
void ServiceOrderManagement::aprovarTodos(int codigoOs)
{
    db::UnitOfWork work;
    writeStatement(QStringLiteral("update ORDEMDESERVICO_ITENS set OSI_STATUS = '1' where OS_CODIGO = :K and "
                                  "OSI_STATUS = '0'"),
                   {{QStringLiteral("K"), codigoOs}});
    work.commit();
}

// Works on rows already read by listar and writes nothing. Rows 12 ('0'), 12 ('0'), 15 ('1') and
// 18 ('0') give 12 and 18.
QList<int> ServiceOrderManagement::paraConcluir(const QList<OrderRow>& linhas)
{
    QList<int> l;
    for (const OrderRow& r : linhas) {
        const int k = integerOf(r, QStringLiteral("OS_CODIGO"));
        if (textOf(r, QStringLiteral("OS_STATUS")).trimmed() == QLatin1String("0") && !l.contains(k))
            l << k;
    }
    return l;
}

}  // namespace kv::sales
