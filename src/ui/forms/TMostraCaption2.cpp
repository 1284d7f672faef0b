#include "ui/forms/TMostraCaption2.h"

#include "common/FieldText.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "ui/CodeLookupQuery.h"

#include <QLabel>
#include <QLineEdit>

namespace kv::ui {

bool TMostraCaption2::Mostrar()
{
    const QStringList savedSql = Query->sql();
    bool built = false;
    const auto restore = [&] {
        CampoDestino.clear();
        if (built) {
            Query->close();
            Query->clearParams();
            Query->sql() = savedSql;
        }
    };

    bool result = false;
    try {
        if (DataSet->state() == db::DataSet::State::Browse) {
            const QString registro = DataSet->field(CampoChave).asString();
            if (!registro.isEmpty()) {
                built = true;
                Query->close();
                Query->clearParams();
                Query->setSql(QStringLiteral("Select * from ") + Tabela);
                if (!CampoChave.trimmed().isEmpty()) {
                    Query->sql() << QStringLiteral("Where ") + CampoChave + QStringLiteral(" = :Data1");
                    Query->setParam(QStringLiteral("Data1"), registro);
                }
                Query->open();
                if (Query->locate(CampoChave, registro, {true, false})) {
                    Codigo1 = Query->field(CampoCodigo1).asString();
                    Codigo2 = Query->field(CampoCodigo2).asString();
                    if (EditCodigo)
                        EditCodigo->setText(StrZero(Query->field(CampoCodigo1).asInteger(), 3) +
                                            QLatin1Char('.') +
                                            StrZero(Query->field(CampoCodigo2).asInteger(), 3));
                }
            }
        }
        if (CampoDestino.isEmpty())
            CampoDestino = CampoChave;
        if (Rotulo)
            Rotulo->clear();

        if ((Codigo1 + Codigo2).trimmed().isEmpty()) {
            if (DataSet->isEditing())
                setFieldText(DataSet->field(CampoDestino), QString());
            result = false;
        } else {
            built = true;
            montarConsultaLookup(*Query, Tabela, Empresa,
                                 {{CampoCodigo1, QStringLiteral("Data2"), Codigo1},
                                  {CampoCodigo2, QStringLiteral("Data3"), Codigo2}});
            Query->open();
            if (Query->locate(CampoCodigo1 + QLatin1Char(';') + CampoCodigo2, QVariantList{Codigo1, Codigo2},
                              {true, false})) {
                if (Rotulo)
                    Rotulo->setText(Query->field(CampoDescricao).asString());
                CarregarCamposExtras();
                if (DataSet->isEditing() && !Query->field(CampoCodigo1).asString().isEmpty())
                    setFieldText(DataSet->field(CampoDestino), Query->field(CampoChave).asString());
                result = true;
            } else {
                if (DataSet->isEditing())
                    setFieldText(DataSet->field(CampoDestino), QStringLiteral("0"));
                result = false;
            }
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return result;
}

void TMostraCaption2::CarregarCamposExtras()
{
    for (size_t i = 0; i < CamposExtras.size(); ++i) {
        if (!CamposExtras[i].trimmed().isEmpty())
            ValoresExtras[i] = Query->field(CamposExtras[i].trimmed()).asString();
    }
}

}  // namespace kv::ui
