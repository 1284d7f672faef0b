#pragma once

namespace kv::ui {

// Plugs the search forms into the base forms' lookups (lookupSearchHook):
// the search button and F2 of a code edit then open the generic search,
// over the groups first for the grouped kinds; and the product lookups by
// column get their chooser among several rows. Programs call it at start-up.
void installLookupSearchForms();

}  // namespace kv::ui
