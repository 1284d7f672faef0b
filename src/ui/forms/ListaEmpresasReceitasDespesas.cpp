#include "ui/forms/ListaEmpresasReceitasDespesas.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/GenericSqlLookups.h"

#include <QListWidget>

namespace kv::ui {

QString ListaEmpresasReceitasDespesas(const QListWidget& lista)
{
    if (lista.selectedItems().isEmpty())
        return configuracaoEmpresa().EM_RECDESPCOD;
    const QString separator = QStringLiteral("\",\"");
    QString result;
    for (int i = 0; i < lista.count(); ++i) {
        const QListWidgetItem* item = lista.item(i);
        if (!item->isSelected())
            continue;
        const QString text = item->text();
        const int hyphen = text.indexOf(QLatin1Char('-'));
        const QString company = EmpresaReceitasDespesas(hyphen < 0 ? text : text.left(hyphen));
        if (!company.trimmed().isEmpty())
            result += company + separator;
    }
    result.chop(separator.size());
    return result;
}

}  // namespace kv::ui
