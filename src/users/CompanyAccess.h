#pragma once

#include <QString>

namespace kv::users {

class TDadosUsuario;

// What a company code typed by the user comes to against his scopes.
enum class CompanyAccess {
    Allowed,      // one of his companies
    Blank,        // nothing typed: refused without a word
    NotACompany,  // every company allowed, but no company has the code: refused without a word
    Refused,      // outside his companies: refused with the error box
};

// Whether the user of `dados` may work in the company `codigo` (any integer
// text; "1" is company 0001), read afresh. A non-numeric code throws
// ConversionError. A refusal shows "Este Usuário não tem direito de acessar
// esta empresa!". `validada` receives the four-digit code once it is one.
CompanyAccess checkCompanyAccess(TDadosUsuario& dados, const QString& codigo, QString* validada = nullptr);

}  // namespace kv::users
