/*
 * Runs the tax-code searches and hands back the chosen code as text, two through ready-made
 * searches and the two purchase ones through a preset chosen by its routine name.
 */
#include "registries/forms/ProductTaxSearches.h"

#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TaxCodeSearches.h"

namespace kv::registries {

namespace {

QString codigoDoPreset(const char* rotina)
{
    const ui::PresetResults r = ui::executarPreset(QString::fromLatin1(rotina), {});
    // A result without a code becomes an empty text, and a code loses its surrounding blanks.
    return r.temCodigo ? r.codigo.trimmed() : QString();
}

}  // namespace

QString PesquisaCest()
{
    return ui::PesquisaCest();
}

QString PesquisaEnquadramentoIpi()
{
    return ui::PesquisaEnquadramentoIpi();
}

QString PesquisaIcmsTribCompra()
{
    return codigoDoPreset("PesquisaIcmsTribCompra");
}

QString PesquisaIpiTribCompra()
{
    return codigoDoPreset("PesquisaIpiTribCompra");
}

}  // namespace kv::registries
