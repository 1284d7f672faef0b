/*
 * Translates a stored edit mask into Qt's input-mask syntax, one picture character at a time.
 */
#include "registries/EditMask.h"

#include <QStringList>

namespace kv::registries {

QString qtInputMask(const QString& mascara)
{
    // The middle part is ignored. "99.999;0;_" gives the picture "99.999" and the blank "_", and
    // the result is "00.000;_".
    const QStringList partes = mascara.split(QLatin1Char(';'));
    const QString figura = partes.value(0);
    if (figura.trimmed().isEmpty())
        return {};
    QString qt;
    for (int i = 0; i < figura.size(); ++i) {
        const QChar c = figura.at(i);
        switch (c.unicode()) {
        case '!':
        case '>':
        case '<':
            break;
        case '\\':
            // The index moves past the quoted character so that it is not translated as well. A
            // backslash at the very end has nothing to quote and is dropped.
            if (i + 1 < figura.size())
                qt += QLatin1Char('\\') + figura.at(++i);
            break;
        case '0':
            // The two digit signs swap meaning: in Qt '9' is the required digit and '0' the
            // optional one.
            qt += QLatin1Char('9');
            break;
        case '9':
        case '#':
            qt += QLatin1Char('0');
            break;
        case 'L':
            qt += QLatin1Char('A');
            break;
        case 'l':
            qt += QLatin1Char('a');
            break;
        case 'A':
            qt += QLatin1Char('N');
            break;
        case 'a':
            qt += QLatin1Char('n');
            break;
        case 'C':
            qt += QLatin1Char('X');
            break;
        case 'c':
            qt += QLatin1Char('x');
            break;
        default:
            // Qt mask characters typed as literals must be quoted.
            if (QStringLiteral("AaNnXx90Dd#HhBb><!{}[]").contains(c))
                qt += QLatin1Char('\\');
            qt += c;
        }
    }
    // value(2) is empty when the mask has fewer than three parts; Qt then uses its own blank, a
    // space.
    const QString branco = partes.value(2);
    if (!branco.isEmpty())
        qt += QLatin1Char(';') + branco.at(0);
    return qt;
}

}  // namespace kv::registries
