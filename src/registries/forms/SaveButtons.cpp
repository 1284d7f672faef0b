/*
 * Creates the three buttons as children of the form and appends them, pushed right by a stretch,
 * as a new row of the layout. No click is connected here; that is up to the caller, through the
 * returned pointers.
 */
#include "registries/forms/SaveButtons.h"

#include <QBoxLayout>
#include <QPushButton>

namespace kv::registries {

SaveButtons adicionarBotoesGravar(QWidget* form, QBoxLayout* layout)
{
    const auto botao = [form](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), form);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    SaveButtons b{botao("BtnGravar", "&Gravar"), botao("BtnCancelar", "&Cancelar"),
                  botao("BtnSair", "&Sair")};
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(b.gravar);
    rodape->addWidget(b.cancelar);
    rodape->addWidget(b.sair);
    layout->addLayout(rodape);
    return b;
}

}  // namespace kv::registries
