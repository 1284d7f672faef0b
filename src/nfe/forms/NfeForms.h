#pragma once

namespace kv::nfe {

// Registers the NF-e windows by class name: the generation form opens with
// a GerarNfeRequest (the invoice key).
void installNfeForms();

}  // namespace kv::nfe
