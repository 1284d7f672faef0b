/*
 * Builds the tool bar and bottom buttons of a small form and switches them between editing and
 * browsing. montar creates the widgets and stores them in the struct's pointers, which are null
 * until then, so it must run before habilitar. Only the exit button is connected here.
 */
#include "registries/forms/NoteFormButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace kv::registries {

namespace {

QToolButton* ferramenta(QToolBar* barra, const char* nome, const QString& texto, QStyle::StandardPixmap icone)
{
    auto* b = new QToolButton(barra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setIcon(barra->style()->standardIcon(icone));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    barra->addWidget(b);
    return b;
}

QPushButton* botao(QWidget* pai, QBoxLayout* rodape, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons in a QDialog are auto-default, so Enter in a field could click one of them;
    // this turns that off.
    b->setAutoDefault(false);
    rodape->addWidget(b);
    return b;
}

}  // namespace

void NoteFormButtons::montar(QDialog* form, QBoxLayout* layout, QBoxLayout* rodape, const QString& excluir,
                             const QString& gravar, const QString& sair)
{
    ToolBar1 = new QToolBar(form);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    TBtnIncluir = ferramenta(ToolBar1, "TBtnIncluir", QStringLiteral("&Incluir"), QStyle::SP_FileIcon);
    TBtnEditar =
        ferramenta(ToolBar1, "TBtnEditar", QStringLiteral("&Editar"), QStyle::SP_FileDialogDetailedView);
    TBtnExcluir = ferramenta(ToolBar1, "TBtnExcluir", excluir, QStyle::SP_TrashIcon);
    TBtnLocalizar = ferramenta(ToolBar1, "TBtnLocalizar", QStringLiteral("&Localizar"),
                               QStyle::SP_FileDialogContentsView);
    // Index 0 puts the bar above whatever the layout already holds.
    layout->insertWidget(0, ToolBar1);
    // The stretch goes in before the buttons and pushes them to the far end of the row.
    rodape->addStretch();
    BtnGravar = botao(form, rodape, "BtnGravar", gravar);
    BtnCancelar = botao(form, rodape, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = botao(form, rodape, "BtnSair", sair);
    QObject::connect(BtnSair, &QPushButton::clicked, form, &QDialog::close);
}

// Browsing an empty data set leaves include, search and exit enabled; a current row adds edit and
// delete. While editing only save and cancel work, so the exit button is off until one of them has
// ended the edit.
void NoteFormButtons::habilitar(bool editando, bool temLinha)
{
    TBtnIncluir->setEnabled(!editando);
    TBtnLocalizar->setEnabled(!editando);
    TBtnEditar->setEnabled(!editando && temLinha);
    TBtnExcluir->setEnabled(!editando && temLinha);
    BtnGravar->setEnabled(editando);
    BtnCancelar->setEnabled(editando);
    BtnSair->setEnabled(!editando);
}

}  // namespace kv::registries
