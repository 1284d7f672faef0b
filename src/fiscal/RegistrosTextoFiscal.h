#pragma once

#include "fiscal/RegistroPosicional.h"

namespace kv::fiscal {

// The register records of the fiscal text file for the tax-bookkeeping
// module: 10 a participant (client or supplier), 12 a product group, 13 a
// product; 20 a summary line of an incoming invoice and 24 its items, and
// in layouts of their own the entry issued on the outgoing invoice form and
// its items; 21 a summary line of an outgoing goods invoice and 25 its items; 40
// the service part of an invoice, 50 a DIPI item. Records 20 and 21 carry,
// after their 402 summary positions, the invoice's NF-e key, its number
// twice, the freight mode, the freight, insurance, discount and other
// expenses (609 positions in all).
const RegistroPosicional& Registro10();
const RegistroPosicional& Registro12();
const RegistroPosicional& Registro13();
const RegistroPosicional& Registro20();
const RegistroPosicional& Registro20Emitida();
const RegistroPosicional& Registro21();
const RegistroPosicional& Registro24();
const RegistroPosicional& Registro24Emitida();
const RegistroPosicional& Registro25();
const RegistroPosicional& Registro40();
const RegistroPosicional& Registro50();

}  // namespace kv::fiscal
