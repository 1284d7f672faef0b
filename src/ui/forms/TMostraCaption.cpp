#include "ui/forms/TMostraCaption.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FieldText.h"
#include "common/GenericSqlLookups.h"
#include "db/DataSet.h"
#include "ui/CodeLookupQuery.h"

#include <QLabel>
#include <QLineEdit>

namespace kv::ui {

namespace {

using State = db::DataSet::State;

bool editing(const db::DataSet* ds)
{
    return ds && ds->isEditing();
}

// Opens the query on the one row whose key column holds value.
void openByKey(db::DataSet& query, const QString& tabela, const QString& campoChave, const QString& value)
{
    query.clearParams();
    query.setSql(QStringLiteral("Select * from ") + tabela);
    if (!campoChave.trimmed().isEmpty()) {
        query.sql() << QStringLiteral("Where ") + campoChave + QStringLiteral(" = :Data1");
        query.setParam(QStringLiteral("Data1"), value);
    }
    query.open();
}

}  // namespace

bool TMostraCaption::Mostrar()
{
    const QStringList savedSql = Query->sql();
    if (Tabela.trimmed().isEmpty())
        Tabela = TabelaDoSql(Query->sqlText());
    bool opened = false;

    const auto restore = [&] {
        Empresa.clear();
        CampoCondicao.clear();
        ValorCondicao.clear();
        if (opened) {
            Query->close();
            Query->sql() = savedSql;
            Tabela.clear();
        }
    };

    bool result = false;
    try {
        QString codigo = EditCodigo ? EditCodigo->text().trimmed() : QString();
        if (CampoDestino.isEmpty())
            CampoDestino = CampoChave;
        // A record's second seller is looked up under the sellers' own
        // registry column, while the record keeps its column name.
        if (CampoChave == QLatin1String("Ve_Registro2"))
            CampoChave = QStringLiteral("VE_REGISTRO");

        if (!SemBuscaReversa && DataSet && DataSet->state() == State::Browse && CampoChave != CampoCodigo) {
            codigo.clear();
            const QString registro = DataSet->field(CampoDestino).asString();
            if (!registro.isEmpty()) {
                if (!Query->isOpen()) {
                    openByKey(*Query, Tabela, CampoChave, registro);
                    opened = true;
                }
                if (Query->locate(CampoChave, registro, {true, false})) {
                    codigo = Query->field(CampoCodigo).asString();
                    if (EditCodigo)
                        EditCodigo->setText(codigo);
                } else {
                    if (EditCodigo)
                        EditCodigo->clear();
                }
            }
        }

        if (Rotulo)
            Rotulo->clear();

        if (codigo.isEmpty()) {
            if (editing(DataSet))
                setFieldText(DataSet->field(CampoDestino), QString());
            result = false;
        } else {
            if (!configuracaoEmpresa().cacheLookups)
                Query->close();
            if (!Query->isOpen()) {
                montarConsultaLookup(*Query, Tabela, Empresa,
                                     {{CampoCodigo, QStringLiteral("Data2"), codigo},
                                      {CampoCondicao, QStringLiteral("DataCond1"), ValorCondicao}});
                Query->open();
                opened = true;
            }
            Query->first();
            if (Query->locate(CampoCodigo, codigo, {true, false})) {
                if (Rotulo)
                    Rotulo->setText(Query->field(CampoDescricao).asString());
                CarregarCamposExtras();
                if (editing(DataSet) && !Query->field(CampoCodigo).asString().isEmpty())
                    setFieldText(DataSet->field(CampoDestino), Query->field(CampoChave).asString());
                result = true;
            } else {
                if (editing(DataSet))
                    setFieldText(DataSet->field(CampoDestino), QString());
                result = false;
            }
        }
        CampoDestino.clear();
        CampoChave.clear();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return result;
}

void TMostraCaption::MostrarCodigo()
{
    const QStringList savedSql = Query->sql();
    if (Tabela.trimmed().isEmpty())
        Tabela = TabelaDoSql(Query->sqlText());
    bool opened = false;
    const auto restore = [&] {
        if (opened) {
            Query->close();
            Query->sql() = savedSql;
            Tabela.clear();
        }
    };
    try {
        const QString registro = DataSet ? DataSet->field(CampoChave).asString() : QString();
        if (!registro.isEmpty()) {
            if (!Query->isOpen()) {
                openByKey(*Query, Tabela, CampoChave, registro);
                opened = true;
            }
            if (Query->locate(CampoChave, registro, {true, false}) && EditCodigo)
                EditCodigo->setText(Query->field(CampoCodigo).asString());
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TMostraCaption::LimparCampos()
{
    Empresa.clear();
    for (int i = 0; i < 8; ++i) {
        CamposExtras[i].clear();
        ValoresExtras[i].clear();
    }
}

void TMostraCaption::CarregarCamposExtras()
{
    for (size_t i = 0; i < CamposExtras.size(); ++i) {
        if (!CamposExtras[i].trimmed().isEmpty())
            ValoresExtras[i] = Query->field(CamposExtras[i].trimmed()).asString();
    }
}

}  // namespace kv::ui
