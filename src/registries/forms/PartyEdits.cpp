#include "registries/forms/PartyEdits.h"

#include "db/Connection.h"
#include "db/Statement.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSqlQuery>

#include <exception>

namespace kv::registries {

void semLetras(QLineEdit* edit)
{
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^A-Za-z]*")), edit));
}

void soDigitos(QLineEdit* edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

void preencherEstados(QComboBox* combo)
{
    QStringList ufs{QString()};
    try {
        QSqlQuery q =
            db::executeStatement(db::connection(), QStringLiteral("select UF_UF from UF order by UF_UF"));
        while (q.next())
            ufs << q.value(0).toString().trimmed();
    } catch (const std::exception&) {
        // No state table: the state is typed.
    }
    combo->setEditable(true);
    combo->addItems(ufs);
}

}  // namespace kv::registries
