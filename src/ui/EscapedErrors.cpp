#include "ui/EscapedErrors.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/Abort.h"
#include "db/DatabaseError.h"
#include "db/Transaction.h"
#include "platform/MessageService.h"

namespace kv::ui {

QString escapedErrorText(const QString& message)
{
    return QStringLiteral("Ocorreu o seguinte erro.\n") + message;
}

QString reportEscapedError(std::exception_ptr error)
{
    QString message;
    bool silent = false;
    try {
        std::rethrow_exception(error);
    } catch (const db::Abort&) {
        silent = true;
    } catch (const db::DatabaseError& e) {
        message = e.message();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Erro desconhecido.");
    }
    // The objects that owned the action's transactions may still be alive
    // (a form's member, a unit a handler kept): nothing of the failed action
    // may be committed later by whoever comes next on the connection.
    db::Transaction::rollBackAll();
    if (silent)
        return {};
    const QString text = escapedErrorText(message);
    MessageService::error(PegarNomeModulo(), text);
    return text;
}

bool runUserAction(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (...) {
        reportEscapedError(std::current_exception());
    }
    return false;
}

}  // namespace kv::ui
