/*
 * Checks the item editor one numbered field at a time, or all of them in a row through
 * ValidarItem. A refusal carries its message and the field to focus; a pass carries an empty erro.
 * Checks 5 and 6 also query the IPI and ICMS situation tables, and what they read travels back in
 * the result so the caller need not query again.
 */
#include "incoming/ValidacaoItemEntrada.h"

#include "incoming/SegundaConexao.h"

namespace kv::incoming {

namespace {

// Needs both the typed text and the row's value: a cleared edit fails even if the row still holds
// 3, and a typed "0" fails because the value is zero. A negative value passes.
bool digitadoNaoZero(const QString& texto, const Decimal& valor)
{
    return !texto.trimmed().isEmpty() && !valor.isZero();
}

// Builds on a fresh result, so a refusal has registroIcms 0 and empty descriptions.
ResultadoValidacaoItem falha(const QString& erro, CampoItemEntrada foco)
{
    ResultadoValidacaoItem r;
    r.erro = erro;
    r.foco = foco;
    return r;
}

}  // namespace

QString LegendaItem(bool produto)
{
    return produto ? QStringLiteral("Produto") : QStringLiteral("Serviço");
}

ResultadoValidacaoItem ValidarCampo(int numero, const TelaItemEntrada& tela)
{
    // Stands ahead of the switch, so it refuses before the field's own check is looked at.
    if (tela.ufFornecedor.trimmed().isEmpty())
        return falha(QStringLiteral("Fornecedor com UF Inválida!"), CampoItemEntrada::Codigo);
    const QString legenda = LegendaItem(tela.produto);
    ResultadoValidacaoItem r;
    switch (numero) {
    case 2:
        if (tela.codigo.trimmed().isEmpty())
            return falha(QStringLiteral("O ") + legenda + QStringLiteral(" deve ser informado!"),
                         CampoItemEntrada::Codigo);
        break;
    case 3:
        // A complementary invoice may leave the quantity blank or zero; check 4 makes the same
        // exception for the unit value.
        if (!tela.complementar && !digitadoNaoZero(tela.quantidadeDigitada, tela.quantidade))
            return falha(QStringLiteral("A Quantidade do ") + legenda + QStringLiteral(" deve ser informado!!!"),
                         CampoItemEntrada::Quantidade);
        break;
    case 4:
        if (!tela.complementar && !digitadoNaoZero(tela.unitarioDigitado, tela.unitario))
            return falha(QStringLiteral("O Valor Unitário do ") + legenda +
                             QStringLiteral(" deve ser informado!!!"),
                         CampoItemEntrada::Unitario);
        break;
    case 5: {
        // Services carry no IPI situation to check: they pass with descricaoIpi empty and without
        // a query. Check 6 does likewise for ICMS.
        if (!tela.produto)
            break;
        if (tela.situacaoIpi.trimmed().isEmpty())
            return falha(QStringLiteral("A Situação Tributária do IPI deve ser informada!!!"),
                         CampoItemEntrada::SituacaoIpi);
        db::DataSet q(QStringLiteral("select RTI_DESCRICAO from IPITRIB where RTI_CODIGO = :codigo"));
        // The connection is chosen before open(), which runs the query.
        naSegundaConexao(q);
        q.setParam(QStringLiteral("codigo"), tela.situacaoIpi.trimmed());
        q.open();
        if (q.isEmpty())
            return falha(QStringLiteral("Situação Tributária do IPI inválida!!!"), CampoItemEntrada::SituacaoIpi);
        r.descricaoIpi = q.field(QStringLiteral("RTI_DESCRICAO")).asString();
        break;
    }
    case 6: {
        if (!tela.produto)
            break;
        if (tela.situacaoIcms.trimmed().isEmpty())
            return falha(QStringLiteral("A Situação Tributária do ICMS deve ser informada!!!"),
                         CampoItemEntrada::SituacaoIcms);
        db::DataSet q(
            QStringLiteral("select RTC_REGISTRO, RTC_TIPO, RTC_DESCRICAO from ICMSTRIB where RTC_CODIGO = :codigo"));
        naSegundaConexao(q);
        q.setParam(QStringLiteral("codigo"), tela.situacaoIcms.trimmed());
        q.open();
        // A refused situation clears what the row had of it (the result's empty fields).
        if (q.isEmpty())
            return falha(QStringLiteral("Situação Tributária do ICMS Inválida!!!"), CampoItemEntrada::SituacaoIcms);
        r.registroIcms = int(q.field(QStringLiteral("RTC_REGISTRO")).asInteger());
        r.tipoIcms = q.field(QStringLiteral("RTC_TIPO")).asString().trimmed();
        r.descricaoIcms = q.field(QStringLiteral("RTC_DESCRICAO")).asString();
        break;
    }
    case 7:
        // Both are required: a typed division whose DV_REGISTRO is 0 is refused like a blank one.
        if (tela.divisao.trimmed().isEmpty() || tela.registroDivisao == 0)
            return falha(QStringLiteral("A Divisão referente ao item deve ser informada!!!"),
                         CampoItemEntrada::Divisao);
        break;
    default:
        break;
    }
    return r;
}

ResultadoValidacaoItem ValidarItem(const TelaItemEntrada& tela)
{
    ResultadoValidacaoItem todas;
    // Each call returns its own result, so what checks 5 and 6 read is copied into todas;
    // otherwise it would be lost by check 7. A failure returns r alone: if 6 refuses, the IPI
    // description read by 5 is not in it.
    for (int numero = 2; numero <= 7; ++numero) {
        ResultadoValidacaoItem r = ValidarCampo(numero, tela);
        if (!r.ok())
            return r;
        if (numero == 5)
            todas.descricaoIpi = r.descricaoIpi;
        if (numero == 6) {
            todas.registroIcms = r.registroIcms;
            todas.tipoIcms = r.tipoIcms;
            todas.descricaoIcms = r.descricaoIcms;
        }
    }
    return todas;
}

}  // namespace kv::incoming
