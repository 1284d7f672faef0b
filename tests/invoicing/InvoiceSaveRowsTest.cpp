/*
 * Saves one complete invoice and compares what changed in the database with a stored listing. The
 * whole database is turned into text lines just before and just after the save, and the two
 * snapshots are reduced to signed lines: plus for rows that appeared, minus for rows that went.
 * Values that follow the current day or the clock become markers, so the listing stays valid from
 * one run to the next. With KORVANE_WRITE_GOLDEN set, the run rewrites the listing and skips the
 * comparison.
 */
#include "CabecalhoFixture.h"

#include "invoicing/GravacaoNota.h"
#include "QuietInvoiceSave.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <algorithm>

namespace kv::test {
namespace {


QString goldenFile()
{
    return QStringLiteral(KV_INVOICING_GOLDEN_DIR "/invoice-save-rows.txt");
}

// One value as a line of the listing shows it: what changes from run to run
// (today's dates, the clock) by what it is.
QString shown(const QVariant& v)
{
    // Tested before the type, so a null date gives <null> and never reaches the date cases. A null
    // and an empty string stay distinct: COL=<null> against COL= with nothing after it.
    if (v.isNull())
        return QStringLiteral("<null>");
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        // Only the day is compared: a timestamp of today becomes <agora> whatever its time, while
        // one of another day, such as 10 October 2024, prints in full.
        return v.toDateTime().date() == QDate::currentDate() ? QStringLiteral("<agora>")
                                                              : v.toDateTime().toString(Qt::ISODate);
    case QMetaType::QDate:
        return v.toDate() == QDate::currentDate() ? QStringLiteral("<hoje>") : v.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return QStringLiteral("<hora>");
    // Hex keeps raw bytes, which may hold line breaks, on the row's single line.
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray().toHex());
    default:
        return v.toString();
    }
}

// Every row of every table of the database, one line each: "TABLE|COL=value|...".
QStringList everyRow(QSqlDatabase db)
{
    QStringList tables;
    {
        QSqlQuery q(db);
        // Views are left out because their rows would repeat those of the tables beneath them. The
        // trim removes the padding of Firebird's fixed-width names, which would otherwise end up
        // inside the quoted name below.
        q.exec("select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 "
               "and RDB$VIEW_BLR is null order by 1");
        while (q.next())
            tables << q.value(0).toString();
    }
    QStringList lines;
    for (const QString& t : tables) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("select * from \"%1\"").arg(t)))
            continue;
        const QSqlRecord r = q.record();
        while (q.next()) {
            QString line = t;
            for (int i = 0; i < r.count(); ++i)
                line += QLatin1Char('|') + r.fieldName(i) + QLatin1Char('=') + shown(q.value(i));
            lines << line;
        }
    }
    return lines;
}

// The rows a change wrote ("+") and the ones it took away or rewrote ("-"),
// sorted.
QStringList difference(QStringList before, QStringList after)
{
    // set_difference needs both lists sorted in the same order. They were passed by value, so the
    // caller's lists keep their own order.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    QStringList out;
    // A rewritten row shows twice: T|A=1 changed to T|A=2 gives +T|A=2 and -T|A=1. Equal lines are
    // matched by count, so a line found twice before and three times after yields one plus line.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(out));
    for (QString& l : out)
        l.prepend(QLatin1Char('+'));
    QStringList gone;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
    for (const QString& l : gone)
        out << QLatin1Char('-') + l;
    return out;
}

// A save of three items of two products (one with a fiscal classification
// that reduces PIS/COFINS and carries a tax burden factor, one printing its
// descriptions), integrated with finance and stock, the client's
// withholdings read: every table's rows it writes, against the rows the
// save wrote before its reads were gathered.
class InvoiceSaveRowsTest : public CabecalhoTest {};

TEST_F(InvoiceSaveRowsTest, EveryRowOfOneSaveIsTheOneItAlwaysWrote)
{
    // The set-up rows go in before the first snapshot, so they stand in both and cancel out,
    // unless the save itself changes them.
    exec("update CODIGOS set CO_VENDASFIN = '2', CO_CARACTER_SUFIXO = '/', CO_DEFAULT_TIPO_SUFIXO = '2'");
    exec("insert into CLASSIFICACAO_FISCAL (CF_REGISTRO, CECODEMP, CF_CODIGO, CF_FATOR_CARGA_TRIB, "
         "CF_ALQ_REDUCAO_PISCOFINS) values (1, '0001', '84713012', 31.45, 10)");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CLASSFISCAL, PR_ISSRETIDOFONTE) "
         "values (10, '0001', '000010', '84713012', 'S')");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_IMPDESC, PR_IMPCOMPDESC) "
         "values (11, '0001', '000011', 'S', 'N')");
    exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (7, 7, 'Saida')");
    exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO, OD_INTEGRA) "
         "values (1, '0001', '0001', 7, 'S')");
    exec("update CLIENTES set CL_DESTACAR_ISS = 'S' where CFCODIGO = 1");

    const invoicing::InteracaoGravacao interacao = gravacaoSemPerguntas();

    novaNota();
    dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
    dm->formulario.ufParceiro = QStringLiteral("RJ");
    dm->formulario.LimitarLinhasCorpo = false;
    h().setValue("OD_REGISTRO", 1);
    h().setValue("NO_REGISTRO", 2);
    h().setValue("NF_CONDICAO", "10/10/2024");
    // Products 10, 11 and 10 again: the repeated product makes the save handle two items that
    // share one product row.
    const struct {
        int produto;
        const char* codigo;
        double quantidade;
        const char* unitario;
    } itensDaNota[] = {{10, "000010", 4, "100"}, {11, "000011", 2, "250"}, {10, "000010", 1, "100"}};
    for (const auto& i : itensDaNota) {
        // The totals come to 400, 500 and 100. No decimals are printed, which is exact only while
        // quantity times price is whole.
        const QString total = QString::number(i.quantidade * dec(i.unitario).toDouble(), 'f', 0);
        // The toLatin1() temporaries live until the end of this full statement, so the pointers
        // stay valid during the call but not after it.
        adicionarItem({"0", "0", "0", total.toLatin1().constData(), total.toLatin1().constData()},
                      [&](db::DataSet& it) {
                          it.setValue("PR_REGISTRO", i.produto);
                          it.setValue("IT_PRODUTO", QString::fromLatin1(i.codigo));
                          it.setValue("IT_QUANTIDADE", i.quantidade);
                          it.setValue("IT_VLRUNITARIO", dec(i.unitario));
                      });
    }

    // Taken after the items are added, so rows written while the invoice was being built do not
    // count as the save's.
    const QStringList antes = everyRow(db());
    const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(*dm, interacao);
    ASSERT_TRUE(r.gravada) << textos().join(" | ").toStdString();
    const QStringList escritas = difference(antes, everyRow(db()));
    // Stops here so that an empty listing can't be stored as the reference below.
    ASSERT_FALSE(escritas.isEmpty());

    if (qEnvironmentVariableIsSet("KORVANE_WRITE_GOLDEN")) {
        QFile out(goldenFile());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((escritas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        // The skip leaves the test here, so a run that has just written the listing is not
        // reported as having passed against it.
        GTEST_SKIP() << "written " << goldenFile().toStdString();
    }
    QFile in(goldenFile());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << goldenFile().toStdString();
    // The listing ends with a line break; without SkipEmptyParts the split would give one empty
    // line too many.
    const QStringList esperadas = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(escritas.size(), esperadas.size());
    // Goes only as far as the shorter list, as the sizes are already compared above. One extra row
    // shifts those after it, so the first line reported is the one to look at.
    for (int i = 0; i < std::min(escritas.size(), esperadas.size()); ++i)
        EXPECT_EQ(escritas.at(i), esperadas.at(i)) << "line " << i;
}

}  // namespace
}  // namespace kv::test
