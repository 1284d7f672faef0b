#include "purchasing/forms/CamposCompras.h"

#include "db/DatabaseError.h"
#include "users/TConfigModulos.h"

#include <QBoxLayout>
#include <QHBoxLayout>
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

BarraCadastro barraCadastro(QWidget* pai, QBoxLayout* layout, bool comVerLog)
{
    BarraCadastro b;
    b.incluir = botaoCompras(pai, "BtnIncluir", QStringLiteral("&Incluir"));
    b.editar = botaoCompras(pai, "BtnEditar", QStringLiteral("&Editar"));
    b.excluir = botaoCompras(pai, "BtnExcluir", QStringLiteral("&Excluir"));
    b.localizar = botaoCompras(pai, "BtnLocalizar", QStringLiteral("&Localizar"));
    if (comVerLog)
        b.verLog = botaoCompras(pai, "BtnVerLog", QStringLiteral("Ver Log"));
    auto* barra = new QHBoxLayout;
    for (QPushButton* botao : {b.incluir, b.editar, b.excluir, b.localizar, b.verLog})
        if (botao)
            barra->addWidget(botao);
    barra->addStretch(1);
    layout->addLayout(barra);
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
