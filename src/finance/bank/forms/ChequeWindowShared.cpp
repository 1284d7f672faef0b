#include "finance/bank/forms/ChequeWindowShared.h"

#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFgaPrint.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace kv::finance::bank {

std::optional<ContaBancaria> mostrarConta(QLineEdit* codigo, QLabel* legenda)
{
    const std::optional<ContaBancaria> c = contaPorCodigo(codigo->text().trimmed());
    if (!c) {
        codigo->clear();
        legenda->clear();
        return std::nullopt;
    }
    legenda->setText(c->bancoNome + QStringLiteral("  Ag. ") + c->agencia + QStringLiteral("  C/C ") +
                     c->conta);
    return c;
}

QString pesquisarContaCorrente()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("frmCadCCorrente"), codigo, registro);
    return codigo.trimmed();
}

void ligarImpressora(QWidget* janela, QPushButton* propriedades, QPushButton* configura)
{
    QObject::connect(propriedades, &QPushButton::clicked, janela, [janela] {
        QPrinter printer;
        QPrintDialog dialogo(&printer, janela);
        dialogo.exec();
    });
    QObject::connect(configura, &QPushButton::clicked, janela, [] { ui::TFgaPrint::Executar(); });
}

}  // namespace kv::finance::bank
