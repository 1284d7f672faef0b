#include "finance/bank/forms/BankAccountPanel.h"

#include "ui/forms/SearchPresetRunner.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace kv::finance::bank {

BankAccountPanel::BankAccountPanel(QWidget* parent) : QWidget(parent)
{
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(new QLabel(QStringLiteral("Código da Conta "), this), 0, 0);
    MaContaCorrente = new QLineEdit(this);
    MaContaCorrente->setObjectName(QStringLiteral("MaContaCorrente"));
    MaContaCorrente->setMaxLength(4);
    MaContaCorrente->setMaximumWidth(70);
    grade->addWidget(MaContaCorrente, 0, 1);
    SpConta = new QToolButton(this);
    SpConta->setObjectName(QStringLiteral("SpConta"));
    SpConta->setText(QStringLiteral("Pesquisar"));
    SpConta->setToolTip(QStringLiteral("Pesquisar"));
    grade->addWidget(SpConta, 0, 2);
    LbNomeBanco = new QLabel(this);
    grade->addWidget(LbNomeBanco, 0, 3, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Banco"), this), 1, 0);
    LbBanco = new QLabel(this);
    grade->addWidget(LbBanco, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Agencia"), this), 1, 2);
    LbAgencia = new QLabel(this);
    grade->addWidget(LbAgencia, 1, 3);
    LbConta = new QLabel(this);
    grade->addWidget(LbConta, 1, 4);
    LbApelido = new QLabel(this);
    grade->addWidget(LbApelido, 1, 5);
    grade->setColumnStretch(5, 1);
}

std::optional<ContaBancaria> BankAccountPanel::procurar()
{
    const std::optional<ContaBancaria> conta = contaPorCodigo(MaContaCorrente->text());
    if (!conta) {
        bool numero = false;
        MaContaCorrente->text().trimmed().toInt(&numero);
        if (!numero)
            MaContaCorrente->clear();
    }
    LbBanco->setText(conta ? conta->banco : QString());
    LbAgencia->setText(conta ? conta->agencia : QString());
    LbConta->setText(conta ? conta->conta : QString());
    LbApelido->setText(conta ? conta->apelido : QString());
    LbNomeBanco->setText(conta ? conta->bancoNome : QString());
    return conta;
}

std::optional<ContaBancaria> BankAccountPanel::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("frmCadCCorrente"), codigo, registro);
    if (codigo.isEmpty())
        return std::nullopt;
    MaContaCorrente->setText(codigo);
    return procurar();
}

}  // namespace kv::finance::bank
