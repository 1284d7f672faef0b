#pragma once

#include "nfe/NfeDataSets.h"
#include "nfe/TKvNFe.h"

namespace kv::nfe {

// The copying of a TKvNFe into the NF-e data sets, one routine per group of
// the layout, each addressing the data-set fields by name.
void DadosDoNFe(NfeDataSets& ds, const TKvNFe& nfe);
void DadosNRef(NfeDataSets& ds, const TKvNFe& nfe);
void DadosDoEmitente(NfeDataSets& ds, const TKvNFe& nfe);
void DadosDoDestinatario(NfeDataSets& ds, const TKvNFe& nfe);
void DadosDoItem(NfeDataSets& ds, const TKvNFe& nfe);
void DadosTotalizadores(NfeDataSets& ds, const TKvNFe& nfe);
void DadosTransporte(NfeDataSets& ds, const TKvNFe& nfe);
void DadosAdicionais(NfeDataSets& ds, const TKvNFe& nfe);
void DadosCobranca(NfeDataSets& ds, const TKvNFe& nfe);
// The payment group (pag/detPag) layout 4.00 requires.
void DadosPagamento(NfeDataSets& ds, const TKvNFe& nfe);

// The whole filling as the signing runs it, up to and including the save.
void preencherDataSets(NfeDataSets& ds, const TKvNFe& nfe);

// The contingency emission type for an issuer's state: the SCAN type 3 of
// the older layout becomes 6 (SVC-AN) or 7 (SVC-RS); other types stay.
QString tipoEmissaoContingencia(const QString& tpEmis, const QString& uf);

}  // namespace kv::nfe
