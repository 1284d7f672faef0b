/*
 * Handles revenue codes made of a group and an item of three digits each: it formats them, finds
 * the revenue behind them, proposes the next item and counts the titles that use one. It also
 * keeps a revenue's role flags consistent in the data set being edited. Only proximoItem() catches
 * a failing statement; from the other queries the exception reaches the caller.
 */
#include "registries/RevenueRules.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "db/DataSet.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

#include <exception>

namespace kv::registries {

namespace {

int numero(const QString& texto)
{
    // Text that is not wholly a number, such as "12a" or an empty string, counts as 0.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

std::optional<RevenueRules::Receita> primeira(const QString& sql, const QVariantMap& valores)
{
    QSqlQuery q = executarComValores(sql, valores);
    if (!db::nextRow(q))
        return std::nullopt;
    // Fields are read by position, so each select passed in must give key, code and description in
    // that order. Rows after the first are ignored.
    RevenueRules::Receita r;
    r.registro = q.value(0).toInt();
    r.codigo = q.value(1).toString().trimmed();
    r.descricao = q.value(2).toString().trimmed();
    return r;
}

bool sim(const QVariant& v)
{
    return v.toString() == QLatin1String("S");
}

}  // namespace

QString RevenueRules::codigo(const QString& grupo, const QString& item)
{
    // Group "1" and item "25" give 001.025.
    return StrZero(numero(grupo), 3) + QLatin1Char('.') + StrZero(numero(item), 3);
}

QString RevenueRules::seisDigitos(const QString& digitado)
{
    const QString t = digitado.trimmed();
    // The cut is by position, not by value: "1025" splits into "102" and "5" and gives 102005,
    // while "001025" stays as it is.
    return StrZero(numero(t.left(3)), 3) + StrZero(numero(t.mid(3, 3)), 3);
}

int RevenueRules::proximoItem(const QString& empresa, int grupo)
{
    try {
        QSqlQuery q = executarComValores(
            QStringLiteral("Select Max(Re_Cod2) from Receitas Where CeCodEmp = :Data1 and Re_Cod1 = :Data2"),
            {{QStringLiteral("Data1"), empresa}, {QStringLiteral("Data2"), grupo}});
        // Max() over a group without items still returns one row, holding null, so the null test
        // is what leads to item 1. With 7 as the highest the result is 8; gaps below it are not
        // reused.
        if (db::nextRow(q) && !q.value(0).isNull())
            return q.value(0).toInt() + 1;
    } catch (const std::exception&) {
        // The first item, as for a new group.
    }
    return 1;
}

std::optional<RevenueRules::Receita> RevenueRules::porRegistro(int registro)
{
    return primeira(
        QStringLiteral(
            "select re_registro, receita, re_desc1 from sp_vw_receitas where re_registro = :Registro"),
        {{QStringLiteral("Registro"), registro}});
}

std::optional<RevenueRules::Receita> RevenueRules::porCodigo(const QString& empresa,
                                                             const QString& seisDigitos)
{
    return primeira(QStringLiteral("select re_registro, receita, re_desc1 from sp_vw_receitas "
                                   "where cecodemp = :Empresa and receita = :Receita"),
                    {{QStringLiteral("Empresa"), empresa}, {QStringLiteral("Receita"), seisDigitos}});
}

bool RevenueRules::codigoCadastrado(const QString& empresa, int grupo, int item)
{
    QSqlQuery q = executarComValores(
        QStringLiteral("select count(*) from Sp_Vw_Receitas where CeCodEmp = :Empresa and Re_Cod1 = :Grupo "
                       "and Re_Cod2 = :Item"),
        {{QStringLiteral("Empresa"), empresa},
         {QStringLiteral("Grupo"), grupo},
         {QStringLiteral("Item"), item}});
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

void RevenueRules::normalizarPapeis(db::DataSet& receitas)
{
    const QString s = QStringLiteral("S"), n = QStringLiteral("N");
    // The reducer flag wins over the others: it forces the discount on and interest and fine off.
    // Only the fields change here; saving is left to the caller.
    if (sim(receitas.value(QStringLiteral("RE_REDUTOR")))) {
        receitas.setValue(QStringLiteral("RE_JUROS"), n);
        receitas.setValue(QStringLiteral("RE_MULTA"), n);
        receitas.setValue(QStringLiteral("RE_DESCONTO"), s);
        return;
    }
    receitas.setValue(QStringLiteral("RE_REDUTOR"), n);
    receitas.setValue(QStringLiteral("RE_DESCONTO"), n);
    // Interest goes before fine, so a row with both at S keeps interest and loses fine. Anything
    // but an exact S, null included, is written back as N.
    const bool juros = sim(receitas.value(QStringLiteral("RE_JUROS")));
    const bool multa = !juros && sim(receitas.value(QStringLiteral("RE_MULTA")));
    receitas.setValue(QStringLiteral("RE_JUROS"), juros ? s : n);
    receitas.setValue(QStringLiteral("RE_MULTA"), multa ? s : n);
}

int RevenueRules::usosEmTitulos(int registro)
{
    // The procedure is told which table the key belongs to; no row back counts as no use.
    QSqlQuery q = executarComValores(
        QStringLiteral("select TOTAL from SP_VERIFICA_INTEGRIDADE(:TABELA, :REGISTRO)"),
        {{QStringLiteral("TABELA"), QStringLiteral("RECEITAS")}, {QStringLiteral("REGISTRO"), registro}});
    return db::nextRow(q) ? q.value(0).toInt() : 0;
}

QString RevenueRules::perguntaUsos(int total)
{
    return QString::fromUtf8("Existem ") + QString::number(total) +
           QString::fromUtf8(" títulos com este código de receita.") + QLatin1Char('\r') +
           QStringLiteral("Deseja especificar outro código para esses títulos?");
}

}  // namespace kv::registries
