#pragma once

#include "db/BrazilianNumber.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QVariant>

// Small pieces the receivables' windows share: the suite's INI file where they
// keep their choices, their date edits, typed and shown amounts, named edits
// and search buttons.
namespace kv::finance::receivables::campos {

inline const QString kIni = QStringLiteral("KVMARLO.INI");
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

// An amount shown the Brazilian way, to two places.
inline QString dinheiro(const Decimal& valor)
{
    return db::BrazilianNumber::format(QVariant(valor.toString(2)));
}

// The widget named as the component it stands for.
template <class W> W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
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

// The "..." button beside a field that runs the field's search (F2 does the same).
inline QToolButton* pesquisa(QWidget* pai, const char* nome)
{
    auto* b = nomeado(new QToolButton(pai), nome);
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Pesquisar (F2)"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace kv::finance::receivables::campos
