/*
 * Decides how a carrier's CNPJ is stored and whether its state registration is accepted, refused
 * or sent on for checking, from the given text alone.
 */
#include "registries/CarrierRules.h"

namespace kv::registries {

QString CarrierRules::cnpjParaGravar(const QString& digitado)
{
    const QString cnpj = digitado.trimmed();
    // Only the length is tested; other lengths pass through trimmed.
    return cnpj.size() == 14 ? QLatin1Char('0') + cnpj : cnpj;
}

CarrierRules::Inscricao CarrierRules::regraInscricao(const QString& uf, const QString& inscricao)
{
    const QString r = inscricao.trimmed();
    const bool isento = r == QLatin1String("ISENTO");
    if (uf.trimmed() == QLatin1String("EX"))
        return isento ? Inscricao::Aceita : Inscricao::ExigeIsento;
    return isento ? Inscricao::Aceita : Inscricao::Verificar;
}

}  // namespace kv::registries
