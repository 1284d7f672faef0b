/*
 * Builds the SQL conditions the payables reports share and runs the finished statements. Builders
 * that bind values add them to the caller's `params`, so the text and the map must travel
 * together. Parameter names are in upper case because `linhas` looks them up that way; its rows
 * are keyed in upper case too, which callers of `valor` must follow.
 */
#include "finance/payables/PayablesReportSql.h"

#include "db/DataSet.h"

namespace kv::finance::payables::PayablesReportSql {

namespace {

// Prefix EMP with two values gives "cast(:EMP0 as varchar(40)), cast(:EMP1 as varchar(40))". An
// empty list gives empty text, so the conditions below check for that before writing an IN list.
QString marcas(const QString& prefixo, const QStringList& valores, QVariantMap& params)
{
    QStringList m;
    for (int i = 0; i < valores.size(); ++i) {
        const QString nome = prefixo + QString::number(i);
        // Wide enough that an over-long text finds nothing instead of failing.
        m << QStringLiteral("cast(:%1 as varchar(40))").arg(nome);
        params.insert(nome, valores.at(i).trimmed());
    }
    return m.join(QStringLiteral(", "));
}

}  // namespace

QString empresasMarcadas(const PayablesReportFilter& f, QVariantMap& params)
{
    return marcas(QStringLiteral("EMP"), f.empresas, params);
}

QString condicaoEmpresa(const PayablesReportFilter& f, const QString& coluna, QVariantMap& params)
{
    if (f.comEmpresas()) {
        if (f.relacao)
            return {};
        return QStringLiteral("%1 in (%2)").arg(coluna, empresasMarcadas(f, params));
    }
    if (f.todasEmpresas)
        return QStringLiteral("%1 is not null").arg(coluna);
    // An IN list cannot be empty, so a user with no company gets a condition that is never true.
    if (f.empresasDoUsuario.isEmpty())
        return QStringLiteral("1 = 0");
    return QStringLiteral("%1 in (%2)")
        .arg(coluna, marcas(QStringLiteral("USEMP"), f.empresasDoUsuario, params));
}

QString centrosRelacionados(const PayablesReportFilter& f, QVariantMap& params)
{
    if (!f.comEmpresas())
        return QStringLiteral("select d.DE_REGISTRO from DEPARTAMENTOS d where 1 = 0");
    return QStringLiteral("select d.DE_REGISTRO from DEPARTAMENTOS d where d.CECODEMP_CC in (%1)")
        .arg(empresasMarcadas(f, params));
}

QString semUtilizacaoDeSaldo(const QString& alias)
{
    return QStringLiteral("coalesce(%1.FLG_UTILIZACAO, 'N') <> 'S'").arg(alias);
}

QString condicaoPeriodo(const PayablesReportFilter& f, const QString& coluna, const QString& baixado,
                        QVariantMap& params)
{
    params.insert(QStringLiteral("D1"), f.inicio);
    params.insert(QStringLiteral("D2"), f.fim);
    const QString periodo = QStringLiteral("%1 between :D1 and :D2").arg(coluna);
    const QString aberto = QStringLiteral("%1 = 'N'").arg(baixado);
    // For 01/03 to 31/03 with overdue titles but no paid ones, an open title of 10/02 passes
    // through the second branch, while a paid one of 10/03 is left out.
    QString principal = f.pagos ? periodo : QStringLiteral("(%1 and %2)").arg(periodo, aberto);
    if (!f.atrasados)
        return principal;
    params.insert(QStringLiteral("D3"), f.inicio);
    return QStringLiteral("(%1 or (%2 and %3 <= :D3))").arg(principal, aberto, coluna);
}

QString condicaoRegistros(const PayablesReportFilter& f, const QString& coluna, QVariantMap& params)
{
    bool a = false, b = false;
    const qlonglong inicial = f.registroInicial.trimmed().toLongLong(&a);
    const qlonglong final_ = f.registroFinal.trimmed().toLongLong(&b);
    // Both ends must parse; one blank or bad end empties the whole range instead of leaving it
    // open.
    if (!a || !b)
        return QStringLiteral("1 = 0");
    params.insert(QStringLiteral("REG1"), inicial);
    params.insert(QStringLiteral("REG2"), final_);
    return QStringLiteral("%1 between :REG1 and :REG2").arg(coluna);
}

QString colunaDaOrdem(const PayablesReportFilter& f, const QString& alias)
{
    return alias + QLatin1Char('.') + f.colunaData();
}

QString condicaoData(const PayablesReportFilter& f, const QString& alias, bool atrasado, QVariantMap& params)
{
    const QString coluna = colunaDaOrdem(f, alias);
    // Here `atrasado` has no effect: registers are limited by their range alone.
    if (f.modoRegistro())
        return condicaoRegistros(f, coluna, params);
    params.insert(QStringLiteral("D1"), f.inicio);
    // D2 is bound only where the text uses it. The comparison is strict, so a title dated on the
    // start day falls in the period block and not in both.
    if (atrasado)
        return QStringLiteral("%1 < :D1").arg(coluna);
    params.insert(QStringLiteral("D2"), f.fim);
    return QStringLiteral("%1 between :D1 and :D2").arg(coluna);
}

QList<QVariantMap> linhas(const ReportStatement& s, const QStringList& valores)
{
    db::DataSet d;
    d.setSql(s.sql);
    // The names come from the data set, so entries of `params` that the statement does not use are
    // ignored.
    for (const QString& nome : d.paramNames())
        d.setParam(nome, s.params.value(nome.toUpper()));
    d.open();
    const QStringList nomes = d.fieldNames();
    QList<QVariantMap> r;
    for (d.first(); !d.eof(); d.next()) {
        QVariantMap m;
        for (const QString& n : nomes) {
            const QString chave = n.toUpper();
            if (valores.contains(chave, Qt::CaseInsensitive))
                m.insert(chave, QVariant::fromValue(d.field(n).asDecimal()));
            else
                m.insert(chave, d.value(n));
        }
        r << m;
    }
    return r;
}

// Accepts both forms a row may hold: an exact Decimal is taken as it is, anything else is parsed
// from its text. Missing, null or blank fields count as zero, so sums need no check.
Decimal valor(const QVariantMap& linha, const QString& campo)
{
    const QVariant v = linha.value(campo);
    if (v.canConvert<Decimal>() && v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>();
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return Decimal();
    return Decimal::fromString(v.toString());
}

}  // namespace kv::finance::payables::PayablesReportSql
