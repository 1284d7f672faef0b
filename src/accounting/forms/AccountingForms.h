#pragma once

namespace kv::accounting {

// Registers the accounting windows by class name.
void installAccountingForms();

}  // namespace kv::accounting
