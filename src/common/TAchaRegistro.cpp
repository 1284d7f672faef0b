/*
 * Builds a select from up to three key columns, runs it on the caller's DataSet and reports
 * whether a row came back. Blank columns are skipped, and the values travel as parameters. The
 * search uses up its own input, so the keys must be set again before each call.
 */
#include "common/TAchaRegistro.h"

#include "platform/ConversionError.h"
#include "db/DataSet.h"

#include <QDate>
#include <QDateTime>

namespace kv {

bool TAchaRegistro::Achar()
{
    Query->close();
    Query->sql().clear();
    Query->clearParams();
    Query->sql() << QStringLiteral("Select * from ") + Tabela + QLatin1Char(' ');

    QString connector = QStringLiteral("Where ");
    const QString keys[3] = {Campo1, Campo2, Campo3};
    const QString values[3] = {Valor1, Valor2, Valor3};
    for (int i = 0; i < 3; ++i) {
        if (keys[i].trimmed().isEmpty())
            continue;
        // The number follows the key's position, not the count of keys used: with only Campo1 = A
        // and Campo3 = B the text is "where A = :Data1" then "and B = :Data3".
        const QString param = QStringLiteral("Data%1").arg(i + 1);
        // The first key's line starts with a lower-case "where".
        const QString lead = i == 0 ? QStringLiteral("where ") : connector;
        Query->sql() << lead + keys[i] + QStringLiteral(" = :") + param;
        connector = QStringLiteral("and ");
        if (i == 0 && Tipo1 == QLatin1String("D")) {
            const QDate date = QDate::fromString(values[i].trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (!date.isValid()) {
                // The throw skips the reset after the loop, so it is done here too.
                Tipo1 = QStringLiteral("S");
                throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(values[i]));
            }
            Query->setParam(param, QDateTime(date, QTime(0, 0)));
        } else {
            Query->setParam(param, values[i]);
        }
    }
    Tipo1 = QStringLiteral("S");

    bool found = false;
    try {
        Query->open();
        found = Query->recordCount() > 0;
    } catch (const std::exception&) {
        // A failed query looks the same to the caller as one that found no row.
        found = false;
    }

    Campo1.clear();
    Campo2.clear();
    Campo3.clear();
    Valor1.clear();
    Valor2.clear();
    Valor3.clear();
    return found;
}

}  // namespace kv
