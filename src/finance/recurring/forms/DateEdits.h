#pragma once

#include "db/DataSet.h"
#include "db/Field.h"
#include "ui/forms/NamedWidgets.h"

#include <QDate>
#include <QLineEdit>
#include <QString>

namespace kv::finance::recurring {

// The date edits of the recurring revenues' windows: "99/99/9999" masks read
// and written as dd/mm/yyyy; a blank or impossible text is no date.
inline QString formatoData()
{
    return QStringLiteral("dd/MM/yyyy");
}

inline QDate dataDe(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), formatoData());
}

inline void mostrarData(QLineEdit* e, const QDate& d)
{
    e->setText(d.isValid() ? d.toString(formatoData()) : QString());
}

// The database server's date, the default of the month and year fields; the
// workstation's when the server cannot be asked.
inline QDate dataDoServidor()
{
    try {
        db::DataSet q(QStringLiteral("select current_date from RDB$DATABASE"));
        q.open();
        return q.field(0).asDate();
    } catch (...) {
        return QDate::currentDate();
    }
}

inline QLineEdit* editData(QWidget* pai, const char* nome)
{
    auto* e = ui::namedWidget<QLineEdit>(pai, nome);
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->setMinimumWidth(100);
    e->setMaximumWidth(110);
    return e;
}

}  // namespace kv::finance::recurring
