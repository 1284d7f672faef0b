/*
 * Shows the given lines in a list and lets the user pick one. OK and a double click both accept,
 * Cancel rejects, and the caller reads the choice from escolhida after the dialog closes.
 */
#include "registries/forms/TFSelOp.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kv::registries {

TFSelOp::TFSelOp(const QStringList& linhas, QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FSelOp"));
    setWindowTitle(QString::fromUtf8("Selecione a opção"));
    auto* layout = new QVBoxLayout(this);
    LisOP = new QListWidget(this);
    LisOP->setObjectName(QStringLiteral("LisOP"));
    LisOP->addItems(linhas);
    layout->addWidget(LisOP, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BtnOK = new QPushButton(QStringLiteral("&OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // As the default button, OK also answers Enter pressed in the list.
    BtnOK->setDefault(true);
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    botoes->addWidget(BtnOK);
    botoes->addWidget(BtnCancelar);
    layout->addLayout(botoes);
    resize(380, 320);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(LisOP, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

// The selection survives Cancel, so check the dialog's result before using this text.
QString TFSelOp::escolhida() const
{
    const QListWidgetItem* item = LisOP->currentItem();
    // In Qt the current line need not be selected: a Ctrl+click can deselect it while it stays
    // current. Such a line counts as no choice.
    return item && item->isSelected() ? item->text() : QString();
}

}  // namespace kv::registries
