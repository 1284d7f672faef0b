#include "purchasing/forms/CamposCompras.h"

#include "db/DatabaseError.h"
#include "users/TConfigModulos.h"

#include <QLineEdit>
#include <QPushButton>

namespace kv::purchasing {

QLineEdit* campoCompras(QWidget* pai, const char* nome, int largura, bool somenteLeitura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    if (largura > 0)
        e->setMaximumWidth(largura);
    return e;
}

QPushButton* botaoCompras(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

users::Rights direitosDoFormulario(const QString& nomeForm)
{
    users::TConfigModulos& direitos = users::configModulos();
    direitos.NomeForm = nomeForm;
    try {
        direitos.CarregarPermissoesForm();
    } catch (const db::DatabaseError&) {
        return {};  // no rights can be read: every right stays off
    }
    return direitos;
}

}  // namespace kv::purchasing
