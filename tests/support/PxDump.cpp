/*
 * Runs the pxdump tool on a table and parses its line-oriented output into a PxDump, whose helpers
 * then look up columns by field name.
 */
#include "support/PxDump.h"

#include <QProcess>

namespace kv::test {

QStringList PxDump::fieldNames() const
{
    QStringList out;
    // "CFcnpj A 15" gives "CFcnpj".
    for (const QString& f : fields)
        out << f.section(' ', 0, 0);
    return out;
}

QStringList PxDump::column(const QString& name) const
{
    const int at = int(fieldNames().indexOf(name));
    QStringList out;
    for (const QStringList& r : rows)
        out << (at >= 0 ? r.value(at) : QString());
    return out;
}

PxDump pxdump(const QString& dbPath)
{
    QProcess p;
    p.start(QStringLiteral(KV_PXDUMP), {dbPath});
    p.waitForFinished(60000);
    PxDump d;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return d;
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    int i = 0;
    // The count follows the first space, and that many field lines come next. Reading past the end
    // gives empty strings, which count as 0.
    const int nFields = lines.value(i++).section(' ', 1).toInt();
    for (int f = 0; f < nFields; ++f)
        d.fields << lines.value(i++);
    d.key = lines.value(i++).section(' ', 1).toInt();
    // mid(1) drops the line's leading word and keeps the file names.
    d.indexes = lines.value(i++).split(' ', Qt::SkipEmptyParts).mid(1);
    const int nRows = lines.value(i++).section(' ', 1).toInt();
    for (int r = 0; r < nRows; ++r)
        d.rows << lines.value(i++).split('|');
    // Set last, so a failed run returns with ok still false.
    d.ok = true;
    return d;
}

}  // namespace kv::test
