#pragma once

#include "nfe/NfeDataSets.h"

#include <QString>

namespace kv::nfe {

// The one writer of the NF-e XML: the layout version the authorities take
// ("4.00", its schema package PL_009/PL_010 and the namespace of the
// standard), built from the data-set fields through this writer's own table
// of field names and elements. The access key is made here when "Id_A03"
// is empty.
class NfeXmlWriter {
public:
    static constexpr const char* kVersao = "4.00";
    static constexpr const char* kNamespace = "http://www.portalfiscal.inf.br/nfe";

    struct Resultado {
        QString xml;  // <NFe> with its <infNFe>, unsigned
        QString id;   // "NFe" + the 44-digit key
        QString cDV;
    };
    static Resultado escrever(const NfeDataSets& ds);
    // Whether the data sets know a field of that name.
    static bool conheceCampo(const QString& nome);
};

}  // namespace kv::nfe
