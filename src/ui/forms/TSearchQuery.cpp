#include "ui/forms/TSearchQuery.h"

#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TfgpPesqQ.h"

namespace kv::ui {

namespace {

QString valueOf(const db::DataSet* ds, const QString& field)
{
    if (!ds || !ds->isOpen() || ds->isEmpty() || field.trimmed().isEmpty() || !ds->hasField(field))
        return {};
    return ds->field(field).asString();
}

}  // namespace

QString TSearchQuery::Executar()
{
    TfgpPesqQ form;
    form.Escolheu = false;
    form.applyDescriptor(*this);
    ModalRunner::exec(form);
    Registro.clear();
    Chave.clear();
    Auxiliar.clear();
    if (form.Escolheu) {
        Registro = valueOf(Query, CampoRegistro);
        Chave = valueOf(Query, CampoChave);
        Auxiliar = valueOf(Query, CampoAuxiliar);
    }
    return Chave;
}

}  // namespace kv::ui
