/*
 * Installs itself as the message service's answerer while it lives, recording each request before
 * replying.
 */
#include "support/ScriptedAnswerer.h"

namespace kv::test {

ScriptedAnswerer::ScriptedAnswerer()
{
    MessageService::setAnswerer([this](const MessageRequest& request) {
        shown_.append(request);
        if (!replies_.isEmpty())
            return replies_.takeFirst();
        return request.defaultButton;
    });
}

ScriptedAnswerer::~ScriptedAnswerer()
{
    // The installed lambda holds this object's address.
    MessageService::setAnswerer({});
}

}  // namespace kv::test
