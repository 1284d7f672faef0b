#pragma once

#include "nfe/NotaNfe.h"

#include <QString>
#include <QStringList>

namespace kv::nfe {

struct EmailNfe;

// The address an invoice's NF-e goes to: the client's CL_EMAIL_NEW, else
// the e-mail of its first contact; empty when neither (or for a key of 0 or
// less). Looked up by the invoice's CFCODIGO, also for a supplier invoice.
QString EmailDestinatario(int registro);

// The national NF-e portal and the maker's web address quoted in the body:
// $KORVANE_NFE_PORTAL and $KORVANE_SITE, else their defaults.
QString enderecoPortalNfe();
QString enderecoFabricante();

// The e-mail's first steps: the program's mail servers over the company's
// settings; without SMTP or POP server the "ALERTA" box and false; outside
// the suite's modules (groups 6 and 7) false without a word.
bool prepararEnvioEmail();

// Recipients, subject and body of the NF-e e-mail of an invoice (the
// attachments are the caller's).
EmailNfe montarEmailNfe(const NotaNfe& nota);

}  // namespace kv::nfe
