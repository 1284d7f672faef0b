/*
 * Checks an import addition, its items and its tax situation codes, giving back either an empty
 * RecusaAdicao (accepted) or a message with the field to focus. The addition's checks run from
 * missing situations through values lacking a rate to rates that would make the calculation divide
 * by zero, and the first refusal ends them. Situation codes go first through codigoSituacao, which
 * pads them, and then through SituacaoCadastrada, which looks the padded code up.
 */
#include "incoming/ValidacaoAdicao.h"

#include "incoming/CalculoAdicao.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"

namespace kv::incoming {

using invoicing::textoCampo;
using invoicing::valor;

namespace {

// A tax value above 0 needs its rate above 0.
struct ValorComAliquota {
    const char* valor;
    const char* aliquota;
    const char* mensagem;
};
// Table order is check order: with both IPI and II incomplete, the IPI message is the one given.
constexpr ValorComAliquota kValores[] = {
    {"IA_VLRIPI", "IA_ALQIPI", "Dados do IPI Incompletos..."},
    {"IA_VLRII", "IA_ALQII", "Dados do II Incompletos..."},
    {"IA_VLRPIS", "IA_ALQPIS", "Dados do PIS Incompletos..."},
    {"IA_VLRCOFINS", "IA_ALQCOFINS", "Dados do Cofins Incompletos..."},
    {"IA_VLRICMS", "IA_ALQICMS", "Dados do ICMS Incompletos..."},
};

RecusaAdicao recusa(const char* mensagem, const char* campo)
{
    return {QString::fromUtf8(mensagem), QString::fromLatin1(campo)};
}

struct Registro {
    const char* sql;
    int digitos;
    const char* nome;
};
// Indexed by the enum's integer value, so the rows must stay in the order Icms, Ipi, Pis, Cofins.
// PIS and COFINS share one table and differ only in the name shown.
const Registro& registro(SituacaoTributaria tipo)
{
    static const Registro r[] = {
        {"select RTC_TIPO from ICMSTRIB where RTC_CODIGO = :c", 3, "ICMS"},
        {"select RTI_CODIGO from IPITRIB where RTI_CODIGO = :c", 3, "IPI"},
        {"select RTP_CODIGO from PISCOFINSTRIB where RTP_CODIGO = :c", 2, "PIS"},
        {"select RTP_CODIGO from PISCOFINSTRIB where RTP_CODIGO = :c", 2, "COFINS"},
    };
    return r[int(tipo)];
}

}  // namespace

RecusaAdicao ValidarAdicao(const db::DataSet& adicao)
{
    if (textoCampo(adicao, "IA_RTICMS").isEmpty() || textoCampo(adicao, "IA_RTIPI").isEmpty())
        return recusa("Informe a situação tributária...", "IA_RTICMS");
    // An IA_VLRIPI of 12.50 with IA_ALQIPI 0 is refused with the focus on the rate; a value of 0
    // passes whatever its rate.
    for (const ValorComAliquota& v : kValores)
        if (valor(adicao, v.valor).sign() > 0 && valor(adicao, v.aliquota).sign() <= 0)
            return recusa(v.mensagem, v.aliquota);
    AliquotasAdicao a;
    a.icms = valor(adicao, "IA_ALQICMS");
    a.reducaoIcms = valor(adicao, "IA_ALQREDICMS");
    a.pis = valor(adicao, "IA_ALQPIS");
    a.cofins = valor(adicao, "IA_ALQCOFINS");
    const FatoresAdicao f = fatoresAdicao(a);
    // The ICMS base is grossed up by 1 - rate and the PIS/COFINS factor by
    // 1 - k and 1 - PIS - COFINS: none of them may be zero.
    if (f.k == Decimal(1) || a.icms == Decimal(100))
        return recusa("Dados do ICMS Incompletos...", "IA_ALQICMS");
    if (!f.fatorValido)
        return recusa("Dados do PIS Incompletos...", "IA_ALQPIS");
    return {};
}

RecusaAdicao ValidarItemAdicao(const ItemDigitado& item)
{
    if (item.produto.trimmed().isEmpty() || item.cfop.trimmed().isEmpty() || item.quantidade.sign() <= 0 ||
        item.unitarioEstrangeiro.sign() <= 0 || item.unitarioNacional.sign() <= 0)
        return recusa("Dados Incompletos...", "IT_PRODUTO");
    return {};
}

QString codigoSituacao(SituacaoTributaria tipo, const QString& digitado)
{
    const QString t = digitado.trimmed().toUpper();
    // Blank stays blank instead of becoming "000". For ICMS "5" becomes "005", while a code
    // already longer than the width is kept whole.
    return t.isEmpty() ? t : t.rightJustified(registro(tipo).digitos, QLatin1Char('0'));
}

bool SituacaoCadastrada(SituacaoTributaria tipo, const QString& codigo)
{
    return !invoicing::primeiraLinha(QString::fromLatin1(registro(tipo).sql), {{QStringLiteral("c"), codigo}})
                .isEmpty();
}

QString mensagemSituacaoNaoCadastrada(SituacaoTributaria tipo)
{
    return QStringLiteral("Situação Tributária de %1 não cadastrada!").arg(QLatin1String(registro(tipo).nome));
}

}  // namespace kv::incoming
