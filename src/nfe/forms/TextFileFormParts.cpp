#include "nfe/forms/TextFileFormParts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kv::nfe {

TargetFolder::TargetFolder(QWidget* parent) : QWidget(parent), pasta_(new QLineEdit(this))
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

QLabel* boldHeading(const QString& texto, QWidget* pai)
{
    auto* rotulo = new QLabel(texto, pai);
    QFont negrito = rotulo->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 2);
    rotulo->setFont(negrito);
    return rotulo;
}

QPushButton* generateCancelBar(QDialog& dialogo, QBoxLayout& coluna)
{
    auto* gerar = new QPushButton(QStringLiteral("&Gerar"), &dialogo);
    gerar->setObjectName(QStringLiteral("btnGerarRPS"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), &dialogo);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    QObject::connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(gerar);
    barra->addWidget(cancelar);
    coluna.addLayout(barra);
    return gerar;
}

QPushButton* okExitBar(QDialog& dialogo, QBoxLayout& coluna, QPushButton*& sair)
{
    auto* ok = new QPushButton(QStringLiteral("&Ok"), &dialogo);
    ok->setObjectName(QStringLiteral("btnOk"));
    sair = new QPushButton(QStringLiteral("&Sair"), &dialogo);
    sair->setObjectName(QStringLiteral("btnSair"));
    QObject::connect(sair, &QPushButton::clicked, &dialogo, &QDialog::accept);
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    for (QPushButton* b : {ok, sair}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    coluna.addLayout(barra);
    return ok;
}

}  // namespace kv::nfe
