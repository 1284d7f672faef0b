/*
 * Turns a typed code or a stored key into the row a form link shows. Both look-ups start from
 * selecao, add their own condition and then the company filter, and hand the result to primeira.
 * The column order set in selecao is what primeira and codigoDe rely on when they read by
 * position. Two-level codes are normalised by codigoDuplo on the way in and rebuilt in the same
 * form on the way out.
 */
#include "registries/LinkLookup.h"

#include "db/Connection.h"
#include "db/Statement.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kv::registries {

namespace {

// Pads one part of a two-level code to three digits: "7" gives "007", and blank or non-numeric
// text gives "000".
QString parte(const QString& texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return QStringLiteral("%1").arg(ok ? valor : 0, 3, 10, QLatin1Char('0'));
}

QString codigoDe(const LinkTable& t, const QSqlQuery& q)
{
    // Positions follow selecao: 0 is the key, 1 the code, 2 the description and 3 the second code,
    // which is selected only for two-level tables.
    const QString c1 = q.value(1).toString().trimmed();
    if (t.campoCodigo2.isEmpty())
        return c1;
    return parte(c1) + QLatin1Char('.') + parte(q.value(3).toString());
}

std::optional<LinkRow> primeira(const LinkTable& t, QSqlQuery& q)
{
    if (!db::nextRow(q))
        return std::nullopt;
    return LinkRow{q.value(0), codigoDe(t, q), q.value(2).toString().trimmed()};
}

// The text ends in "where ", so a caller must add a condition before filtroEmpresa, whose text
// begins with "and".
QString selecao(const LinkTable& t)
{
    QStringList colunas{t.campoChave, t.campoCodigo, t.campoDescricao};
    if (!t.campoCodigo2.isEmpty())
        colunas << t.campoCodigo2;
    return QStringLiteral("select %1 from %2 where ").arg(colunas.join(QStringLiteral(", ")), t.tabela);
}

QString filtroEmpresa(const LinkTable& t)
{
    return t.campoEmpresa.isEmpty() ? QString() : QStringLiteral(" and %1 = :Empresa").arg(t.campoEmpresa);
}

}  // namespace

QString LinkLookup::codigoDuplo(const QString& digitado)
{
    const int ponto = digitado.indexOf(QLatin1Char('.'));
    // Without a dot the whole text is the first part: "12" gives "012.000", and "12.3" gives
    // "012.003".
    const QString a = ponto < 0 ? digitado : digitado.left(ponto);
    const QString b = ponto < 0 ? QString() : digitado.mid(ponto + 1);
    return parte(a) + QLatin1Char('.') + parte(b);
}

std::optional<LinkRow> LinkLookup::porCodigo(const LinkTable& t, const QString& codigo)
{
    const QString texto = codigo.trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    QString sql = selecao(t);
    QVariant c1 = texto, c2;
    if (!t.campoCodigo2.isEmpty()) {
        const QString duplo = codigoDuplo(texto);
        // The normalised form puts the dot at position 3, so "012.003" splits into 12 and 3, bound
        // as integers.
        c1 = duplo.left(3).toInt();
        c2 = duplo.mid(4).toInt();
        sql += QStringLiteral("%1 = :Codigo and %2 = :Codigo2").arg(t.campoCodigo, t.campoCodigo2);
    } else {
        if (t.codigoNumerico) {
            bool ok = false;
            const qint64 n = texto.toLongLong(&ok);
            // Text that is not a number ends the search here, before any statement runs.
            if (!ok)
                return std::nullopt;
            c1 = n;
        }
        sql += QStringLiteral("%1 = :Codigo").arg(t.campoCodigo);
    }
    sql += filtroEmpresa(t);
    // Supplies each placeholder's value by name, ignoring case; a name that is none of these gets
    // no value.
    QSqlQuery q =
        db::executeStatement(db::connection(), sql, [&](const QString& nome) -> std::optional<QVariant> {
            if (nome.compare(QLatin1String("Codigo"), Qt::CaseInsensitive) == 0)
                return c1;
            if (nome.compare(QLatin1String("Codigo2"), Qt::CaseInsensitive) == 0)
                return c2;
            if (nome.compare(QLatin1String("Empresa"), Qt::CaseInsensitive) == 0)
                return t.empresa;
            return std::nullopt;
        });
    return primeira(t, q);
}

std::optional<LinkRow> LinkLookup::porChave(const LinkTable& t, const QVariant& chave)
{
    // A blank key also means that nothing is linked, so no statement runs for it.
    if (chave.isNull() || !chave.isValid() || chave.toString().trimmed().isEmpty() || chave.toString() == "0")
        return std::nullopt;
    const QString sql = selecao(t) + QStringLiteral("%1 = :Chave").arg(t.campoChave) + filtroEmpresa(t);
    QSqlQuery q =
        db::executeStatement(db::connection(), sql, [&](const QString& nome) -> std::optional<QVariant> {
            if (nome.compare(QLatin1String("Chave"), Qt::CaseInsensitive) == 0)
                return chave;
            if (nome.compare(QLatin1String("Empresa"), Qt::CaseInsensitive) == 0)
                return t.empresa;
            return std::nullopt;
        });
    return primeira(t, q);
}

}  // namespace kv::registries
