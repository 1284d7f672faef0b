/*
 * Asks where printed text should go and which pages to print, and does no printing itself. The
 * caller runs the dialog and, once it is accepted, reads destino() and paginaAtual(); OK accepts
 * without checking the path.
 */
#include "reportgen/forms/TFConfPrn.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::reportgen {

TFConfPrn::TFConfPrn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FConfPrn"));
    setWindowTitle(QString::fromUtf8("Configuração Impressora"));
    auto* raiz = new QVBoxLayout(this);
    auto* paginas = new QGroupBox(QStringLiteral("Paginas"), this);
    auto* lp = new QVBoxLayout(paginas);
    RbTodas = new QRadioButton(QStringLiteral("Imprimir todas as paginas"), paginas);
    RbTodas->setObjectName(QStringLiteral("RbTodas"));
    RbAtual = new QRadioButton(QStringLiteral("Imprimir pagina atual"), paginas);
    RbAtual->setObjectName(QStringLiteral("RbAtual"));
    // The two buttons share the group box, so they exclude each other, and paginaAtual() is false
    // unless the user picks the other one.
    RbTodas->setChecked(true);
    lp->addWidget(RbTodas);
    lp->addWidget(RbAtual);
    raiz->addWidget(paginas);
    raiz->addWidget(new QLabel(QStringLiteral("Caminho do arquivo ou porta da impressora"), this));
    auto* linha = new QHBoxLayout;
    // Pressing OK straight away makes destino() return "LPT1".
    EdCaminho = new QLineEdit(QStringLiteral("LPT1"), this);
    EdCaminho->setObjectName(QStringLiteral("EdCaminho"));
    BtCaminho = new QPushButton(QStringLiteral("..."), this);
    BtCaminho->setObjectName(QStringLiteral("BtCaminho"));
    linha->addWidget(EdCaminho, 1);
    linha->addWidget(BtCaminho);
    raiz->addLayout(linha);
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    raiz->addLayout(botoes);
    connect(BtCaminho, &QPushButton::clicked, this, &TFConfPrn::BtCaminhoClick);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
}

// A field left empty or holding only blanks gives an empty string, which the caller must expect.
QString TFConfPrn::destino() const
{
    return EdCaminho->text().trimmed();
}

bool TFConfPrn::paginaAtual() const
{
    return RbAtual->isChecked();
}

void TFConfPrn::BtCaminhoClick()
{
    QFileDialog d(this, QStringLiteral("Salvar Arquivo"));
    // QFileDialog starts in open mode; saving mode lets the user name a file that does not exist
    // yet.
    d.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the typed name has no extension: "pedido" becomes "pedido.txt", also under the
    // filter for all files.
    d.setDefaultSuffix(QStringLiteral("txt"));
    d.setNameFilters({QStringLiteral("Arquivos texto (*.txt)"), QStringLiteral("Todos os arquivos (*.*)")});
    // Cancelling leaves the path as it was.
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
        EdCaminho->setText(d.selectedFiles().first());
}

}  // namespace kv::reportgen
