/*
 * Sets up the columns of a stock list from one table of fields, titles and masks, and sorts the
 * list on a title click. mostrarColunas attaches the data set to the grid and passes the model it
 * gets back to configurarColunas, which can also be called on a model directly. The texts are
 * copied into the model's formatter, so the table need not outlive the call.
 */
#include "stock/forms/FormatosEstoque.h"

#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/Field.h"
#include "platform/ConversionError.h"
#include "ui/NumberMask.h"
#include "ui/forms/TKvDBGrid.h"

#include <QDate>
#include <QHash>
#include <QStringList>

namespace kv::stock {

void mostrarColunas(ui::TKvDBGrid& grade, db::DataSet* dados, std::span<const FormatoColuna> colunas)
{
    QStringList campos;
    for (const FormatoColuna& c : colunas)
        campos << QString::fromLatin1(c.campo);
    configurarColunas(*grade.setDataSet(dados, campos), colunas);
}

void configurarColunas(db::DataSetModel& modelo, std::span<const FormatoColuna> colunas)
{
    QStringList campos;
    QHash<QString, QString> mascaras;
    for (const FormatoColuna& c : colunas) {
        campos << QString::fromLatin1(c.campo);
        if (c.mascara)
            mascaras.insert(QString::fromLatin1(c.campo), QString::fromLatin1(c.mascara));
    }
    modelo.setColumns(campos);
    for (const FormatoColuna& c : colunas)
        modelo.setTitle(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo));
    modelo.setFormatter([mascaras](const QString& campo, const QVariant& valor) -> QString {
        // A null amount stays blank instead of going through its mask as a zero.
        if (valor.isNull())
            return {};
        if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime)
            return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        // The key was stored as the table spells it but is looked up in capitals, so a column with
        // a mask needs its field name in capitals there.
        const auto m = mascaras.constFind(campo.toUpper());
        if (m == mascaras.constEnd())
            return db::Field::toText(valor);
        try {
            const Decimal d = valor.metaType() == QMetaType::fromType<Decimal>()
                                  ? valor.value<Decimal>()
                                  : Decimal::fromString(db::Field::toText(valor));
            return ui::formatNumber(d, *m);
        } catch (const ConversionError&) {
            // A value that does not read as a number is shown as plain text.
            return db::Field::toText(valor);
        }
    });
}

void ordenarPeloTitulo(ui::TKvDBGrid& grade, int indice)
{
    db::DataSet* dados = grade.dataSet();
    const QString campo = grade.fieldNameAt(indice);
    if (!dados || !dados->isOpen() || campo.isEmpty())
        return;
    dados->sortBy(campo, grade.sortAscending());
}

}  // namespace kv::stock
