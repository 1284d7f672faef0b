#pragma once

#include <QDate>
#include <QLineEdit>
#include <QString>

// Small pieces the bank windows share: the suite's INI file where they keep
// their choices, the caption of their messages and their dd/mm/yyyy date edits.
namespace kv::finance::bank::comum {

inline const QString kIni = QStringLiteral("KVMARLO.INI");
inline const QString kKvMarlo = QStringLiteral("KvMarlo");
inline const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// The edit's date (dd/mm/yyyy); invalid when it holds none.
inline QDate dataDe(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), kFormatoData);
}

// A date edit typed dd/mm/yyyy, named as the component it stands for.
inline QLineEdit* campoData(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMinimumWidth(105);
    e->setMaximumWidth(120);
    return e;
}

}  // namespace kv::finance::bank::comum
