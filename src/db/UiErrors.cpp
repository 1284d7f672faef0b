/*
 * Runs an operation inside a try block and maps Abort and DatabaseError to false; an exception of
 * another type leaves runFromUi() uncaught.
 */
#include "db/UiErrors.h"

#include "db/Abort.h"
#include "db/DatabaseError.h"
#include "platform/ApplicationTitle.h"
#include "platform/MessageService.h"

namespace kv::db {

bool runFromUi(const std::function<void()>& operation)
{
    try {
        operation();
        return true;
    } catch (const Abort&) {
    } catch (const DatabaseError& e) {
        MessageService::error(applicationTitle(), e.message());
    }
    return false;
}

}  // namespace kv::db
