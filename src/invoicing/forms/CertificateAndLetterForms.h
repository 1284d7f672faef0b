#pragma once

namespace kv::invoicing {

// Puts the quality certificate and correction letter forms in the table of
// registered forms. Calling it again changes nothing.
void installCertificateAndLetterForms();

}  // namespace kv::invoicing
