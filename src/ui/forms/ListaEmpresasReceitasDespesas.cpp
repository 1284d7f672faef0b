#include "ui/forms/ListaEmpresasReceitasDespesas.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/GenericSqlLookups.h"

#include <QListWidget>

namespace kv::ui {

namespace {

// The linked company (by `vinculada`) of each selected "code-name" entry,
// skipping companies without one; `semSelecao` when nothing is selected.
QString empresasVinculadas(const QListWidget& lista, QString (*vinculada)(const QString&),
                           const QString& semSelecao)
{
    if (lista.selectedItems().isEmpty())
        return semSelecao;
    const QString separator = QStringLiteral("\",\"");
    QString result;
    for (int i = 0; i < lista.count(); ++i) {
        const QListWidgetItem* item = lista.item(i);
        if (!item->isSelected())
            continue;
        const QString text = item->text();
        const int hyphen = text.indexOf(QLatin1Char('-'));
        const QString company = vinculada(hyphen < 0 ? text : text.left(hyphen));
        if (!company.trimmed().isEmpty())
            result += company + separator;
    }
    result.chop(separator.size());
    return result;
}

}  // namespace

QString ListaEmpresasReceitasDespesas(const QListWidget& lista)
{
    return empresasVinculadas(lista, &EmpresaReceitasDespesas, configuracaoEmpresa().EM_RECDESPCOD);
}

QString ListaEmpresasDepartamentos(const QListWidget& lista)
{
    return empresasVinculadas(lista, &EmpresaDepartamentos, configuracaoEmpresa().EM_DEPARTAMENTOCOD);
}

}  // namespace kv::ui
