#include "invoicing/AliquotaSubstituicao.h"

#include "common/BusinessLookups.h"
#include "db/DataSet.h"
#include "invoicing/TdmNotaSaida.h"

namespace kv::invoicing {

QString RecusaSubstituicaoSemAliquota(const db::DataSet& itens, const QString& uf)
{
    // Only an item with its own ICMS: the withheld value would go negative.
    const bool icmsProprio = itens.field(QStringLiteral("IT_VLRICMS")).asDecimal().sign() > 0 ||
                             itens.field(QStringLiteral("IT_VLRRETIDA")).asDecimal().sign() < 0;
    if (!IcmsTemSubstituicao(itens.field(QStringLiteral("IT_RTICMS")).asString()) ||
        itens.field(QStringLiteral("IT_ALQSUBSICMS")).asDecimal().sign() > 0 || !icmsProprio)
        return {};
    const QString estado = uf.trimmed().isEmpty() ? QStringLiteral("do destinatário") : uf.trimmed();
    return QStringLiteral("O produto %1 tem Substituição Tributária sem alíquota de ICMS ST.\r"
                          "Cadastre a alíquota interna de ICMS do estado %2.")
        .arg(itens.field(QStringLiteral("IT_PRODUTO")).asString().trimmed(), estado);
}

QString RecusaSubstituicaoSemAliquota(TdmNotaSaida& dm)
{
    db::DataSet& itens = dm.cdsNfItens;
    if (!itens.isOpen())
        return {};
    QString recusa;
    for (itens.first(); !itens.eof() && recusa.isEmpty(); itens.next())
        recusa = RecusaSubstituicaoSemAliquota(itens, dm.formulario.ufParceiro);
    itens.first();
    return recusa;
}

}  // namespace kv::invoicing
