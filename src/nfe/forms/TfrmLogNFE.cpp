#include "nfe/forms/TfrmLogNFE.h"

#include "nfe/forms/TextFileFormParts.h"
#include "platform/gui/ModalRunner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kv::nfe {

TfrmLogNFE::TfrmLogNFE(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogNFE"));
    setWindowTitle(QStringLiteral("Log de Criação de Arquivo"));
    resize(560, 400);

    auto* cabecalho = new QFrame(this);
    cabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    cabecalho->setFrameShape(QFrame::StyledPanel);
    auto* linhaCabecalho = new QHBoxLayout(cabecalho);
    auto* figura = new QLabel(cabecalho);
    figura->setObjectName(QStringLiteral("Image1"));
    figura->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    Label4 = boldHeading(QStringLiteral("Log de Criação - NF-e Estado de São Paulo"), cabecalho);
    Label4->setObjectName(QStringLiteral("Label4"));
    linhaCabecalho->addWidget(figura);
    linhaCabecalho->addWidget(Label4, 1);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);

    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(fechar);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(cabecalho);
    coluna->addWidget(Memo1, 1);
    coluna->addLayout(barra);
}

void TfrmLogNFE::applyRequest(const Request& pedido)
{
    Memo1->setPlainText(pedido.log.join(QLatin1Char('\n')));
    if (!pedido.titulo.isEmpty())
        Label4->setText(pedido.titulo);
}

void TfrmLogNFE::Mostrar(const QStringList& log, const QString& titulo, QWidget* parent)
{
    TfrmLogNFE janela(parent);
    janela.applyRequest({log, titulo});
    ModalRunner::exec(janela);
}

}  // namespace kv::nfe
