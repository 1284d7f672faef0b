#include "purchasing/forms/FormularioPorNome.h"

#include "common/MessageBoxes.h"
#include "ui/forms/RegisterForms.h"

namespace kv::purchasing {

void abrirFormularioPorNome(const QString& classe, const QString& descricao)
{
    if (!ui::RegisterForms::contains(classe)) {
        Aviso(QString::fromUtf8("%1 ainda não está disponível nesta versão.").arg(descricao));
        return;
    }
    ui::RegisterForms::open(classe, QString(), {});
}

}  // namespace kv::purchasing
