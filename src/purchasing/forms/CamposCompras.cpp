#include "purchasing/forms/CamposCompras.h"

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

}  // namespace kv::purchasing
