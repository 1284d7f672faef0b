/*
 * Lets the user pick a fiscal code from one of several lists. Each public function supplies the
 * table, key column, title and statement, and one shared helper runs the generic search and
 * returns the chosen key.
 */
#include "ui/forms/TaxCodeSearches.h"

#include "db/DataSet.h"
#include "ui/forms/TfgpPesqQ.h"

namespace kv::ui {

namespace {

// The search hands its choice back through the reference argument `escolhida`, which starts empty;
// the result is trimmed, so callers get the code without padding. The value received in
// `empresaLinha` is dropped.
QString pesquisarCodigoFiscal(const QString& tabela, const QString& chave, const QString& titulo, const QString& sql)
{
    db::DataSet lista;
    QString escolhida, empresaLinha;
    TfgpPesqQ::PesquisarSQL(&lista, QString(), tabela, chave, titulo, sql, QString(), escolhida, empresaLinha, 29,
                            QStringLiteral("CECODEMP"));
    return escolhida.trimmed();
}

}  // namespace

QString PesquisaCest()
{
    // The description is cut to its first 200 characters, here and in the IPI enquadramento list.
    return pesquisarCodigoFiscal(QStringLiteral("TAB_CEST"), QStringLiteral("COD_CEST"), QStringLiteral("CEST"),
                                 QStringLiteral("select C.COD_CEST, cast(substring(C.DES_CEST from 1 for 200) as "
                                                "varchar(200)) as DES_CEST from TAB_CEST C "));
}

QString PesquisaEnquadramentoIpi()
{
    return pesquisarCodigoFiscal(
        QStringLiteral("TAB_ENQUADRAMENTO_IPI"), QStringLiteral("EN_CODIGO"), QStringLiteral("Enquadramento IPI"),
        QStringLiteral("select en_codigo, en_grupocst, cast(substring(en_descricao from 1 for 200) as "
                       "varchar(200)) as en_descricao from tab_enquadramento_ipi "));
}

// The text comparison relies on three-digit codes with leading zeros: '049' passes only the first
// condition and '050' only the second, while a bare '49' would sort after '049' and land among the
// exit codes.
QString PesquisaTributacaoIpi(bool fornecedor)
{
    // The codes compare as text, as they are kept.
    const QString condicao = fornecedor ? QStringLiteral("rti_codigo < '050'") : QStringLiteral("rti_codigo > '049'");
    return pesquisarCodigoFiscal(QStringLiteral("IPITRIB"), QStringLiteral("RTI_CODIGO"),
                                 QStringLiteral("Tributação IPI"),
                                 QStringLiteral("select RTI_CODIGO, RTI_DESCRICAO from IPITRIB where ") + condicao);
}

QString PesquisaTributacaoIcmsSimples()
{
    return pesquisarCodigoFiscal(QStringLiteral("ICMSTRIB"), QStringLiteral("RTC_CODIGO"),
                                 QStringLiteral("ICMS Tributário"),
                                 QStringLiteral("select RTC_CODIGO, RTC_DESCRICAO from ICMSTRIB where "
                                                "RTC_CODIGO >= '900'"));
}

}  // namespace kv::ui
