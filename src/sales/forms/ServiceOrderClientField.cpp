#include "sales/forms/ServiceOrderClientField.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "platform/MessageService.h"
#include "sales/ServiceOrders.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QLabel>
#include <QLineEdit>

namespace kv::sales {

int validarClienteDigitado(QLineEdit* codigo, QLabel* nome)
{
    const QString t = codigo->text().trimmed();
    if (t.isEmpty()) {
        nome->clear();
        return 0;
    }
    QString chave;
    ui::PegarCodigoClientePorReduzido(StrZero(t.toLongLong(), 5), QString(), chave);
    const OrderRow c = chave.toInt() > 0 ? ServiceOrders::cliente(chave.toInt()) : OrderRow();
    if (c.isEmpty()) {
        MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Código não encontrado!"));
        codigo->clear();
        nome->clear();
        return 0;
    }
    nome->setText(textOf(c, QStringLiteral("CL_FANTASIA")));
    codigo->setText(textOf(c, QStringLiteral("CL_REDUZIDO")));
    return chave.toInt();
}

}  // namespace kv::sales
