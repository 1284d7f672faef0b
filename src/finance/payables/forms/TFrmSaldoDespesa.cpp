#include "finance/payables/forms/TFrmSaldoDespesa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/payables/forms/TFrmTituloSaldoDespesa.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kv::finance::payables {

TFrmSaldoDespesa::TFrmSaldoDespesa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSaldoDespesa"));
    setWindowTitle(QStringLiteral("Saldo Despesa"));
    auto* texto =
        new QLabel(QString::fromUtf8("O títutlo está sendo baixado com valor menor, favor informar\n"
                                     "o que deves ser feito com a diferença."),
                   this);
    texto->setObjectName(QStringLiteral("Label1"));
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
    lay->addWidget(texto);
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

    connect(rbTitulo, &QRadioButton::toggled, this, &TFrmSaldoDespesa::rbClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TFrmSaldoDespesa::BtnGravarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmSaldoDespesa::rbClick()
{
    edtQuantidade->setEnabled(rbTitulo->isChecked());
}

void TFrmSaldoDespesa::BtnGravarClick()
{
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    if (rbDesconto->isChecked()) {
        if (configuracaoEmpresa().codigos.value(QStringLiteral("CO_DESDESPESA")).toInt() < 1) {
            MessageService::warning(modulo,
                                    QString::fromUtf8("Código de desconto para despesa não informado\n"
                                                      "no configurador do sistema."));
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
    TFrmTituloSaldoDespesa titulos(this);
    titulos.Saldo = Saldo;
    titulos.Quantidade = edtQuantidade->value();
    titulos.TituloRegistro = TituloRegistro;
    titulos.iniciar();
    ModalRunner::exec(titulos);
    Confirmado = titulos.Confirmado;
    if (Confirmado)
        accept();
    else
        reject();
}

}  // namespace kv::finance::payables
