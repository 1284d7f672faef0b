/*
 * Translates a mask into a QLineEdit input mask once, in the constructor, and records for each
 * shown position whether it is a literal and which one. valueOf() and shown() then walk text
 * position by position against that record, one taking the display text apart, the other building
 * it up. literal_ and literals_ must grow together, one entry per shown position.
 */
#include "db/EditMask.h"

#include <QStringList>

namespace kv::db {

namespace {

// The suite's pattern characters and their input-mask counterparts.
QChar inputMaskChar(QChar c)
{
    // The digits swap: required 0 becomes Qt's required 9, and optional 9 becomes Qt's optional 0.
    // A null result tells the constructor that the character is a literal.
    switch (c.unicode()) {
    case '0':
        return QLatin1Char('9');
    case '9':
        return QLatin1Char('0');
    case '#':
        return QLatin1Char('#');
    case 'L':
        return QLatin1Char('A');
    case 'l':
        return QLatin1Char('a');
    case 'A':
        return QLatin1Char('N');
    case 'a':
        return QLatin1Char('n');
    case 'C':
        return QLatin1Char('X');
    case 'c':
        return QLatin1Char('x');
    default:
        return QChar();
    }
}

bool inputMaskMeta(QChar c)
{
    // Characters with a meaning in a Qt input mask; as literals they need a backslash, or a
    // literal 9 would become a digit position.
    return QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;").contains(c);
}

}  // namespace

EditMask::EditMask(const QString& mask) : mask_(mask)
{
    // Split off the sections after unescaped semicolons.
    QString pattern;
    QStringList sections;
    for (int i = 0; i < mask.size(); ++i) {
        // The backslash stays in the pattern so that the second loop still sees the escape; an
        // escaped semicolon does not end the pattern.
        if (mask[i] == QLatin1Char('\\') && i + 1 < mask.size()) {
            pattern += mask.mid(i, 2);
            ++i;
        } else if (mask[i] == QLatin1Char(';')) {
            sections = mask.mid(i + 1).split(QLatin1Char(';'));
            break;
        } else {
            pattern += mask[i];
        }
    }
    if (!sections.isEmpty())
        saveLiterals_ = sections[0] != QLatin1String("0");
    if (sections.size() > 1 && !sections[1].isEmpty())
        blank_ = sections[1][0];

    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('!'))
            continue;
        // Case switches take no position on screen, so they get no entry in literal_.
        if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
            inputMask_ += c;
            continue;
        }
        QChar literal;
        if (c == QLatin1Char('\\') && i + 1 < pattern.size())
            literal = pattern[++i];
        else if (const QChar mapped = inputMaskChar(c); !mapped.isNull()) {
            inputMask_ += mapped;
            literal_.push_back(false);
            literals_ += QLatin1Char(' ');
            continue;
        } else {
            literal = c;
        }
        if (inputMaskMeta(literal))
            inputMask_ += QLatin1Char('\\');
        inputMask_ += literal;
        literal_.push_back(true);
        literals_ += literal;
    }
    // "\(99\)9999-9999;0;_" ends as "(00)0000-0000;_".
    if (!inputMask_.isEmpty())
        inputMask_ += QLatin1Char(';') + QString(blank_);
}

QString EditMask::valueOf(const QString& displayText) const
{
    if (isEmpty())
        return displayText;
    QString value;
    for (int i = 0; i < displayText.size(); ++i) {
        const bool isLiteral = i < int(literal_.size()) && literal_[i];
        if (isLiteral && !saveLiterals_)
            continue;
        // Unfilled positions are dropped, not kept as spaces: "12/3_" through "99/99;0;_" gives
        // "123".
        if (!isLiteral && displayText[i] == blank_)
            continue;
        value += displayText[i];
    }
    return value.trimmed();
}

QString EditMask::shown(const QString& stored) const
{
    if (isEmpty() || stored.isEmpty())
        return stored;  // nothing stored shows nothing, not a row of blanks
    QString out;
    qsizetype from = 0;
    for (size_t i = 0; i < literal_.size(); ++i) {
        const QChar lit = literals_.at(qsizetype(i));
        if (literal_[i]) {
            // A stored literal is consumed only where it matches, so "12/34" and "1234" both show
            // as "12/34" under "99/99".
            if (saveLiterals_ && from < stored.size() && stored.at(from) == lit)
                ++from;
            out += lit;
        } else {
            // Short values are filled up with blanks: "123" under "99/99;0;_" shows "12/3_".
            // Characters beyond the last position are not shown.
            out += from < stored.size() ? stored.at(from++) : blank_;
        }
    }
    return out;
}

}  // namespace kv::db
