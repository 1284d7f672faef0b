#include "registries/forms/TfrmCertificado.h"

#include "registries/CertificateStore.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::registries {

TfrmCertificado::TfrmCertificado(CertificateStore& repositorio, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCertificado"));
    setWindowTitle(QStringLiteral("Seleciona Certificado"));
    resize(480, 300);
    auto* layout = new QVBoxLayout(this);
    LbCertificados = new QListWidget(this);
    LbCertificados->setObjectName(QStringLiteral("LbCertificados"));
    for (const CertificadoNfe& c : repositorio.listar())
        LbCertificados->addItem(c.nome);
    layout->addWidget(LbCertificados);
    auto* botoes = new QHBoxLayout;
    BtnRemover = new QPushButton(QStringLiteral("R&emover"), this);
    BtnRemover->setObjectName(QStringLiteral("BtnRemover"));
    BtnSair = new QPushButton(QStringLiteral("Sai&r"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    botoes->addStretch(1);
    botoes->addWidget(BtnRemover);
    botoes->addWidget(BtnSair);
    layout->addLayout(botoes);
    connect(LbCertificados, &QListWidget::itemDoubleClicked, this, &TfrmCertificado::LbCertificadosDblClick);
    connect(BtnRemover, &QPushButton::clicked, this, &TfrmCertificado::BtnRemoverClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCertificado::LbCertificadosDblClick()
{
    if (!LbCertificados->currentItem())
        return;
    selecionado_ = LbCertificados->currentItem()->text();
    done(Escolhido);
}

void TfrmCertificado::BtnRemoverClick()
{
    selecionado_ = LbCertificados->currentItem() ? LbCertificados->currentItem()->text() : QString();
    done(Remover);
}

}  // namespace kv::registries
