/*
 * Returns one function-local static, created with empty slots on the first call.
 */
#include "app/UserAdminForms.h"

namespace kv::app {

UserAdminForms& userAdminForms()
{
    static UserAdminForms forms;
    return forms;
}

}  // namespace kv::app
