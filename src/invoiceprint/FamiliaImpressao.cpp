/*
 * Maps the requested type text to a form family, an effective type and a kind letter.
 */
#include "invoiceprint/FamiliaImpressao.h"

namespace kv::invoiceprint {

EscolhaFamilia escolherFamilia(const QString& tipo)
{
    if (tipo == QLatin1String("M") || tipo == QLatin1String("MERCANTIL"))
        return {Familia::Mercantil, tipo, QStringLiteral("M")};
    if (tipo == QLatin1String("MC"))
        return {Familia::Mercantil, QStringLiteral("M"), QStringLiteral("P")};
    if (tipo == QLatin1String("SERVICO"))
        return {Familia::Servico, tipo, QStringLiteral("S")};
    // The effective type is "C" whatever the text, so the run keeps just the "P" items; "S" ends
    // here with kind "P".
    return {Familia::Consolidada, QStringLiteral("C"), tipo == QLatin1String("C") ? QStringLiteral("C")
                                                                                   : QStringLiteral("P")};
}

}  // namespace kv::invoiceprint
