#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace kv::ui {

// What a user's action that failed without handling its own error comes to:
// whatever its transactions still had pending is rolled back, the error box
// "Ocorreu o seguinte erro." with the error's text under it (the engine's own
// for a database error) is shown under the module's caption, and the program
// goes on. db::Abort, thrown by a handler that has already said why, is
// rolled back in silence. Returns the text shown (empty for an Abort).
QString reportEscapedError(std::exception_ptr error);

// Runs one user action (a click, a key, a step of the form tool) so that an
// error it lets escape is reported as above instead of ending the program.
// Returns whether the action completed.
bool runUserAction(const std::function<void()>& action);

// The box's text for an error's own text.
QString escapedErrorText(const QString& message);

}  // namespace kv::ui
