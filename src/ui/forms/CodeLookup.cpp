#include "ui/forms/CodeLookup.h"

#include "db/DataSet.h"
#include "ui/forms/TItemPesq.h"

#include <QLabel>
#include <QLineEdit>

namespace kv::ui {

void CodeLookup::showText(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text);
}

bool CodeLookup::run(TItemPesq& item, const LookupKind& kind, const QString& code, qint64* tpRegistro)
{
    if (tpRegistro)
        *tpRegistro = 0;
    if (code.isEmpty())
        return false;
    const QString codeField = kind.codeField.isEmpty() ? item.CampPesGrupo : kind.codeField;

    QStringList columns{kind.descriptionField + QStringLiteral(" as DESCRICAO")};
    if (kind.readsTpRegistro)
        columns << QStringLiteral("TP_REGISTRO");
    for (int i = 0; i < 4; ++i)
        if (!item.CampoRotuloAux[i].isEmpty())
            columns << item.CampoRotuloAux[i] + QStringLiteral(" as RotuloAux%1").arg(i + 1);
    QString sql = QStringLiteral("select %1 from %2 where %3 = :codigo")
                      .arg(columns.join(QStringLiteral(", ")), kind.table, codeField);
    const QString empresa = item.CodEmpresa.trimmed();
    if (!empresa.isEmpty())
        sql += QStringLiteral(" and cecodemp = :empresa");

    kv::db::DataSet query(sql);
    bool isNumber = false;
    const qlonglong number = code.toLongLong(&isNumber);
    query.setParam(QStringLiteral("codigo"),
                   kind.codeAsText || !isNumber ? QVariant(code) : QVariant(number));
    if (!empresa.isEmpty())
        query.setParam(QStringLiteral("empresa"), item.CodEmpresa);
    query.open();

    item.retChaveLoc_ = code;
    if (item.Edit)
        item.Edit->setText(code);

    const bool found = !query.isEmpty();
    showText(item.Rotulo, found ? query.field(QStringLiteral("DESCRICAO")).asString() : QString());
    for (int i = 0; i < 4; ++i) {
        if (item.CampoRotuloAux[i].isEmpty())
            continue;
        item.retRotuloAux_[i] =
            found ? query.field(QStringLiteral("RotuloAux%1").arg(i + 1)).asString() : QString();
        showText(item.RotuloAux[i], item.retRotuloAux_[i]);
    }
    if (found && kind.readsTpRegistro && tpRegistro)
        *tpRegistro = query.field(QStringLiteral("TP_REGISTRO")).asInteger();
    return found;
}

}  // namespace kv::ui
