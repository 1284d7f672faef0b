#include "registries/forms/ProductTaxSearches.h"

#include "db/DataSet.h"
#include "registries/TaxSituationLookups.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfgpPesqQ.h"

namespace kv::registries {

namespace {

QString pesquisarSql(const QString& tabela, const QString& chave, const QString& titulo, const QString& sql)
{
    db::DataSet lista;
    QString escolhida, empresaLinha;
    ui::TfgpPesqQ::PesquisarSQL(&lista, QString(), tabela, chave, titulo, sql, QString(), escolhida,
                                empresaLinha, 29, QStringLiteral("CECODEMP"));
    return escolhida.trimmed();
}

QString codigoDoPreset(const char* rotina)
{
    const ui::PresetResults r = ui::executarPreset(QString::fromLatin1(rotina), {});
    return r.temCodigo ? r.codigo.trimmed() : QString();
}

}  // namespace

QString PesquisaCest()
{
    return pesquisarSql(QStringLiteral("TAB_CEST"), QStringLiteral("COD_CEST"), QStringLiteral("CEST"),
                        TaxSituationLookups::sqlPesquisaCest());
}

QString PesquisaEnquadramentoIpi()
{
    return pesquisarSql(QStringLiteral("TAB_ENQUADRAMENTO_IPI"), QStringLiteral("EN_CODIGO"),
                        QStringLiteral("Enquadramento IPI"),
                        TaxSituationLookups::sqlPesquisaEnquadramentoIpi());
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
