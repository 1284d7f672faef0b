#pragma once

#include "fiscal/RegistroPosicional.h"

namespace kv::fiscal {

// The register records of the fiscal text file for the tax-bookkeeping
// module: 10 a participant (client or supplier), 12 a product group, 13 a
// product; 40 the service part of an invoice, 50 a DIPI item.
const RegistroPosicional& Registro10();
const RegistroPosicional& Registro12();
const RegistroPosicional& Registro13();
const RegistroPosicional& Registro40();
const RegistroPosicional& Registro50();

}  // namespace kv::fiscal
