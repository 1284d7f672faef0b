#pragma once

namespace kv::dataexchange {

// Registers the data-exchange windows in the table of form classes.
void installDataExchangeForms();

}  // namespace kv::dataexchange
