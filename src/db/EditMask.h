#pragma once

#include <QChar>
#include <QString>

#include <vector>

namespace kv::db {

// A field's edit mask in the suite's notation ("!\(99\)9999-9999;0;_"):
// the pattern, then after ";" whether literals are stored with the value
// ("0" no, anything else yes) and after a second ";" the character shown
// for an empty position. Pattern characters: 0 digit, 9 optional digit,
// # optional digit or sign, L/l letter, A/a letter or digit, C/c any
// character (capital: required), > < case, ! (blank handling), \ makes
// the next character a literal; anything else is a literal.
class EditMask {
public:
    EditMask() = default;
    explicit EditMask(const QString& mask);

    bool isEmpty() const { return mask_.isEmpty(); }
    QString text() const { return mask_; }
    // The same pattern as a QLineEdit input mask.
    QString inputMask() const { return inputMask_; }
    bool saveLiterals() const { return saveLiterals_; }
    // The value to store from what an edit with inputMask() shows: the
    // entered characters, with the literals when they are stored.
    QString valueOf(const QString& displayText) const;
    // A stored value as the mask shows it: its characters in the pattern's
    // positions, the literals between them ("12345678901" through
    // "999.999.999-99;0;_" is "123.456.789-01"); a position left without a
    // character shows the blank; an empty value shows nothing. With literals stored, the value's own
    // literals stand in theirs.
    QString shown(const QString& stored) const;

private:
    QString mask_;
    QString inputMask_;
    bool saveLiterals_ = true;
    QChar blank_ = QLatin1Char('_');
    std::vector<bool> literal_;  // per shown position
    QString literals_;           // the literal of each shown position (blank for the others)
};

}  // namespace kv::db
