/*
 * Walks all descendants of the given pages and ties each edit or combo box to a dataset column
 * derived from its object name, such as "DBEdCL_CEP" to CL_CEP and "DBCoBoCL_EST" to CL_EST.
 */
#include "registries/forms/PartyFormWiring.h"

#include "db/forms/FieldBinder.h"

#include <QComboBox>
#include <QLineEdit>

namespace kv::registries {

void ligarCampos(db::DataSet* partes, const QList<QWidget*>& paginas, const QStringList& colunas,
                 const QHash<QString, QString>& outrosNomes)
{
    for (QWidget* pagina : paginas) {
        for (QWidget* w : pagina->findChildren<QWidget*>()) {
            const QString nome = w->objectName();
            QString coluna;
            // The explicit map is consulted first, so an empty entry can switch off a control
            // whose prefix would otherwise bind it.
            if (outrosNomes.contains(nome))
                coluna = outrosNomes.value(nome);
            else if (nome.startsWith(QLatin1String("DBEd")))
                coluna = nome.mid(4);
            else if (nome.startsWith(QLatin1String("DBCoBo")))
                coluna = nome.mid(6);
            // Names outside `colunas` are skipped silently, so a control bound elsewhere is left
            // alone.
            if (coluna.isEmpty() || !colunas.contains(coluna))
                continue;
            if (auto* e = qobject_cast<QLineEdit*>(w))
                new db::FieldBinder(partes, coluna, e);
            else if (auto* c = qobject_cast<QComboBox*>(w))
                new db::FieldBinder(partes, coluna, c);
        }
    }
}

}  // namespace kv::registries
