#include "ui/forms/LongCodeRefusal.h"

#include "platform/MessageService.h"

#include <QLineEdit>

namespace kv::ui {

QString codigoLongoDemais(const QString& rotulo, const QString& digitado, int largura)
{
    if (digitado.trimmed().size() <= largura)
        return {};
    return QStringLiteral("Campo %1: o código tem no máximo %2 caracteres.").arg(rotulo).arg(largura);
}

bool recusarCodigoLongo(QLineEdit* edit, const QString& rotulo, int largura, const QString& caption)
{
    const QString texto = codigoLongoDemais(rotulo, edit->text(), largura);
    if (texto.isEmpty())
        return false;
    // Emptied first: the warning takes the focus, and leaving the edit must
    // not refuse it a second time.
    edit->clear();
    MessageService::warning(caption, texto);
    edit->setFocus();
    return true;
}

}  // namespace kv::ui
