#include "registries/forms/PartyEdits.h"

#include "registries/RegistryQueries.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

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
    combo->setEditable(true);
    combo->addItems(siglasEstados());
}

}  // namespace kv::registries
