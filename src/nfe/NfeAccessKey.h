#pragma once

#include <QString>

namespace kv::nfe {

// The parts of an NF-e access key, as the identification gives them.
struct ChaveAcessoPartes {
    QString cUF;     // 2 digits
    QString AAMM;    // year and month of issue
    QString CNPJ;    // issuer
    QString mod;     // model, 55
    QString serie;   // series, padded to 3
    QString nNF;     // number, padded to 9
    QString tpEmis;  // 1 digit
    QString cNF;     // numeric code, padded to 8
};

// The 44-digit key: the 43 digits of the parts (each reduced to its digits and
// zero-padded to its width) and their modulus-11 check digit.
QString comporChaveAcesso(const ChaveAcessoPartes& partes);
// Year and month of an NF-e date-time ("2024-09-05T..." gives "2409").
QString anoMesDaEmissao(const QString& dhEmi);

}  // namespace kv::nfe
