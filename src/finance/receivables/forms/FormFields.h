#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QLineEdit>
#include <QString>

// Small pieces the receivables' windows share: their date edits, typed
// amounts and named edits.
namespace kv::finance::receivables::campos {

inline const QString kData = QStringLiteral("dd/MM/yyyy");

// The edit's date (dd/mm/yyyy); invalid when it holds none.
inline QDate lerData(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), kData);
}

// An amount as typed ("1.234,56" or "1234.56"); zero when blank.
inline Decimal lerDinheiro(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return t.isEmpty() ? Decimal() : Decimal::fromString(t);
}

// An edit named as the component it stands for, at most `largura` long.
inline QLineEdit* edit(QWidget* pai, const char* nome, int largura = 0)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0)
        e->setMaxLength(largura);
    return e;
}

}  // namespace kv::finance::receivables::campos
