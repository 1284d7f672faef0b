#include "finance/titles/forms/RemainderChoiceWindow.h"

#include "platform/MessageService.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kv::finance::titles {

RemainderChoiceWindow::RemainderChoiceWindow(const Texto& texto, QWidget* parent)
    : QDialog(parent), texto_(texto)
{
    setObjectName(texto_.nomeObjeto);
    setWindowTitle(texto_.titulo);
    auto* aviso =
        new QLabel(QString::fromUtf8("O títutlo está sendo baixado com valor menor, favor informar\n"
                                     "o que deves ser feito com a diferença."),
                   this);
    aviso->setObjectName(QStringLiteral("Label1"));
    rbDesconto = new QRadioButton(QString::fromUtf8("Lançar a diferença como um desconto."), this);
    rbDesconto->setObjectName(QStringLiteral("rbDesconto"));
    rbDesconto->setChecked(true);
    rbTitulo = new QRadioButton(QString::fromUtf8("Gerar novos títulos com a diferença."), this);
    rbTitulo->setObjectName(QStringLiteral("rbTitulo"));
    auto* rotulo = new QLabel(QString::fromUtf8("Qtd. Títulos......"), this);
    edtQuantidade = new QSpinBox(this);
    edtQuantidade->setObjectName(QStringLiteral("edtQuantidade"));
    edtQuantidade->setRange(1, 20);
    edtQuantidade->setValue(1);
    edtQuantidade->setEnabled(false);
    rotulo->setBuddy(edtQuantidade);
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnGravar->setAutoDefault(false);
    BtnSair->setAutoDefault(false);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(aviso);
    lay->addWidget(rbDesconto);
    lay->addWidget(rbTitulo);
    auto* layQtd = new QHBoxLayout;
    layQtd->addSpacing(20);
    layQtd->addWidget(rotulo);
    layQtd->addWidget(edtQuantidade);
    layQtd->addStretch();
    lay->addLayout(layQtd);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnSair);
    lay->addLayout(botoes);

    connect(rbTitulo, &QRadioButton::toggled, this, &RemainderChoiceWindow::rbClick);
    connect(BtnGravar, &QPushButton::clicked, this, &RemainderChoiceWindow::BtnGravarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
}

void RemainderChoiceWindow::rbClick()
{
    edtQuantidade->setEnabled(rbTitulo->isChecked());
}

void RemainderChoiceWindow::BtnGravarClick()
{
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    if (rbDesconto->isChecked()) {
        if (!descontoCadastrado()) {
            MessageService::warning(modulo, texto_.semDesconto);
            return;
        }
        Confirmado = true;
        GerarTitulos = false;
        accept();
        return;
    }
    GerarTitulos = true;
    if (edtQuantidade->value() < 1) {
        MessageService::warning(modulo, QStringLiteral("Favor informar a quantidade de titulos."));
        reject();
        return;
    }
    Confirmado = lancarTitulos(edtQuantidade->value());
    if (Confirmado)
        accept();
    else
        reject();
}

}  // namespace kv::finance::titles
