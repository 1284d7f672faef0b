#pragma once

class QBoxLayout;
class QPushButton;
class QWidget;

namespace kv::registries {

// "&Gravar", "&Cancelar" and "&Sair" at the right of a row added to the
// layout, as the grid forms that are no registry form have them.
struct SaveButtons {
    QPushButton* gravar = nullptr;
    QPushButton* cancelar = nullptr;
    QPushButton* sair = nullptr;
};
SaveButtons adicionarBotoesGravar(QWidget* form, QBoxLayout* layout);

}  // namespace kv::registries
