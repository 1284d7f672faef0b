#pragma once

#include <QString>

class QDialog;
class QToolBar;
class QToolButton;
class QPushButton;
class QBoxLayout;

namespace kv::registries {

// The tool bar and the three bottom buttons of the small note forms, which
// enable them by their own editing switch rather than by the data set's state.
struct NoteFormButtons {
    QToolBar* ToolBar1 = nullptr;
    QToolButton* TBtnIncluir = nullptr;
    QToolButton* TBtnEditar = nullptr;
    QToolButton* TBtnExcluir = nullptr;
    QToolButton* TBtnLocalizar = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

    // Puts the tool bar at the top of `layout`; `rodape` receives the buttons.
    void montar(QDialog* form, QBoxLayout* layout, QBoxLayout* rodape, const QString& excluir,
                const QString& gravar, const QString& sair);
    // Enables the buttons for editing or browsing (`temLinha`: the data set has a current row).
    void habilitar(bool editando, bool temLinha);
};

}  // namespace kv::registries
