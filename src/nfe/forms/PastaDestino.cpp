#include "nfe/forms/PastaDestino.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace kv::nfe {

PastaDestino::PastaDestino(QWidget* parent) : QWidget(parent), pasta_(new QLineEdit(this))
{
    pasta_->setObjectName(QStringLiteral("DirectoryListBox1"));
    pasta_->setText(QDir::toNativeSeparators(QDir::currentPath()));
    auto* escolher = new QToolButton(this);
    escolher->setObjectName(QStringLiteral("btnPasta"));
    escolher->setText(QStringLiteral("..."));
    escolher->setToolTip(QStringLiteral("Escolher a pasta"));
    connect(escolher, &QToolButton::clicked, this, [this] {
        const QString escolhida = QFileDialog::getExistingDirectory(this, QStringLiteral("Pasta"), pasta_->text());
        if (!escolhida.isEmpty())
            pasta_->setText(QDir::toNativeSeparators(escolhida));
    });
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(new QLabel(QStringLiteral("Pasta:"), this));
    linha->addWidget(pasta_, 1);
    linha->addWidget(escolher);
}

}  // namespace kv::nfe
