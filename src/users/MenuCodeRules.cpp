/*
 * Proposes and normalizes the level codes of menu items. latestRow() gives the record number of
 * the newest item, levelsOf() reads the levels of the current row, and nextCode() derives the
 * following code from them, so the caller has to move to that record in between. Level indexes are
 * 0-based here, while the field names count from 1.
 */
#include "users/MenuCodeRules.h"

#include "db/DataSet.h"

namespace kv::users {

namespace {

QString zero()
{
    return QStringLiteral("000");
}

QString threeDigits(int value)
{
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

}  // namespace

MenuCodeRules::NextCode MenuCodeRules::nextCode(const MenuLevels& last)
{
    NextCode next;
    next.levels = last;
    next.level = 5;
    // Index 0 is not tested, so level never drops below 0. For 001, 004, 000, ... the loop stops
    // at i = 2 and picks level 1, which becomes 005.
    for (int i = 1; i < 6; ++i) {
        if (last[i] == zero()) {
            next.level = i - 1;
            break;
        }
    }
    bool isNumber = false;
    const int value = last[next.level].trimmed().toInt(&isNumber);
    if (!isNumber || value < 0) {
        next.levels[next.level] = QStringLiteral("001");
    } else if (value >= 999) {
        next.available = false;
        next.levels[next.level].clear();
    } else {
        next.levels[next.level] = threeDigits(value + 1);
    }
    return next;
}

QString MenuCodeRules::normalizeLevel(int level, const QString& typed)
{
    bool isNumber = false;
    const int value = typed.trimmed().toInt(&isNumber);
    // " 42 " gives "042"; "1000" is out of range and gives "000", or "" at level 0.
    if (isNumber && value >= 0 && value <= 999)
        return threeDigits(value);
    return level == 0 ? QString() : zero();
}

int MenuCodeRules::latestRow(const db::DataSet& catalogue)
{
    const int codigo = catalogue.fieldIndex(QStringLiteral("ME_CODIGO"));
    const int registro = catalogue.fieldIndex(QStringLiteral("ME_REGISTRO"));
    int best = -1;
    qint64 bestCodigo = 0, bestRegistro = 0;
    bool bestHasCodigo = false;
    for (int row = 0; row < catalogue.recordCount(); ++row) {
        const QVariant c = catalogue.value(row, codigo);
        // A null code converts to 0, so this flag keeps it apart from a real code 0.
        const bool hasCodigo = !c.isNull();
        const qint64 cv = c.toLongLong();
        const qint64 rv = catalogue.value(row, registro).toLongLong();
        // A row without a code counts as older than any row with one.
        const bool later =
            best < 0 || (hasCodigo && !bestHasCodigo) ||
            (hasCodigo == bestHasCodigo && (cv > bestCodigo || (cv == bestCodigo && rv > bestRegistro)));
        // For codes null, 12, 12 with ME_REGISTRO 9, 3, 7 the third row wins and the result is 3.
        if (later) {
            best = row;
            bestCodigo = cv;
            bestRegistro = rv;
            bestHasCodigo = hasCodigo;
        }
    }
    return best + 1;
}

MenuLevels MenuCodeRules::levelsOf(const db::DataSet& menus)
{
    MenuLevels levels;
    for (int i = 0; i < 6; ++i)
        levels[i] = menus.field(levelField(i)).asString();
    return levels;
}

QString MenuCodeRules::levelField(int level)
{
    return QStringLiteral("ME_NIVEL%1").arg(level + 1);
}

QString MenuCodeRules::noNextCodeMessage()
{
    return QString::fromUtf8("Não há próximo código disponível neste nível.");
}

}  // namespace kv::users
