#pragma once

namespace kv::ui {

// Puts the factories of the shared forms that the menus open by name (the
// monthly closing) and of the company and invoice pickers in the table of
// registered forms. Programs call it at start-up.
void installSharedForms();

}  // namespace kv::ui
