/*
 * Gathers the settings of a print run from two sources: the company settings held by
 * configuracaoEmpresa() and the CODIGOS row read from the database. carregarConfiguracao fills the
 * first group before it looks for the row, so those values are set even when the row is absent,
 * and encontrada tells the two outcomes apart. The invoice letter decides which columns give the
 * body heights and stamp columns.
 */
#include "invoiceprint/ConfiguracaoImpressao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "platform/ConversionError.h"

namespace kv::invoiceprint {

namespace {

QVariant copiaCodigos(const char* coluna)
{
    return configuracaoEmpresa().codigos.value(QLatin1String(coluna));
}

// Blank or null means layout 1, but text that is not a whole number throws instead of falling
// back: "7" gives 7, "7A" stops the load.
int numeroDeLayout(const QVariantMap& linha, const char* coluna)
{
    const QString texto = linha.value(QLatin1String(coluna)).toString().trimmed();
    if (texto.isEmpty())
        return 1;
    bool ok = false;
    const int n = texto.toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("%1: '%2' não é um número de layout.")
                                  .arg(QLatin1String(coluna), texto));
    return n;
}

// Unlike numeroDeLayout, a missing, null or non-numeric value quietly becomes 0.
int inteiroDaLinha(const QVariantMap& linha, const char* coluna)
{
    return linha.value(QLatin1String(coluna)).toInt();
}

}  // namespace

QString mascaraUnitario(int casas)
{
    // 2 places end the mask in "0.00"; zero or a negative number leaves it ending in "0." with the
    // point still there.
    return QStringLiteral("###,###,###,##0.") + QString(qMax(0, casas), QLatin1Char('0'));
}

QString empresaImpressao()
{
    return configuracaoEmpresa().CECODEMP;
}

QString empresaProdutos()
{
    return EmpresaDoRegistro(configuracaoEmpresa().EM_PRODUTOCOD);
}

QString empresaConfiguracao()
{
    // A blank configuration code falls back to the printing company's own.
    const QString c = configuracaoEmpresa().codigoConfiguracao.trimmed();
    return c.isEmpty() ? empresaImpressao() : c;
}

ConfiguracaoImpressao carregarConfiguracao(const QString& letraTipo)
{
    ConfiguracaoImpressao c;
    c.mascaraUnitario = mascaraUnitario(copiaCodigos("CO_CASASSAIDA").toInt());
    c.sugerirDataSaida = copiaCodigos("CO_SUGERIR_DT_SAIDA_NF").toString().trimmed() == QLatin1String("S");
    c.consumidor = copiaCodigos("CFCODIGO").toString().trimmed();
    c.codigoCompras = copiaCodigos("CO_COMPRASPRODUTO").toString().trimmed();
    c.minimoIrrf = invoicing::decimalDe(copiaCodigos("CO_VLRMINIMOIRRF"));
    c.minimoInss = invoicing::decimalDe(copiaCodigos("CO_VLRMINIMOINSS"));

    const QVariantMap row = invoicing::primeiraLinha(
        QStringLiteral("select * from CODIGOS where CECODEMP = :empresa"),
        {{QStringLiteral("empresa"), empresaConfiguracao()}});
    // The fields read from the row keep their defaults here, so callers need encontrada before
    // relying on them.
    if (row.isEmpty())
        return c;
    c.encontrada = true;
    // Only "S" takes its height from the service column; "C" uses the goods column here and gets
    // its services height separately below.
    c.linhasCorpo = letraTipo == QLatin1String("S") ? inteiroDaLinha(row, "CO_ITENSNF_SERVICO")
                                                    : inteiroDaLinha(row, "CO_NFSAIDAITENS");
    if (letraTipo == QLatin1String("C")) {
        // A positive invoice-specific height wins; zero or an empty column falls back to the
        // general service height.
        const int fatura = inteiroDaLinha(row, "CO_LAYOUT_FATURA_LINHA");
        c.linhasServicos = fatura > 0 ? fatura : inteiroDaLinha(row, "CO_ITENSNF_SERVICO");
    }
    c.condensadoObs = row.value(QStringLiteral("CO_CONDENSADO_OBS_PADRAO")).toString();
    c.layoutNota = numeroDeLayout(row, "CO_CODIGO_LAYOUT_NF");
    c.layoutServico = numeroDeLayout(row, "CO_CODIGO_LAYOUT_NF_SERVICO");
    // Reads c.layoutNota, so it must follow that assignment. For letter "C" on layout 10, a
    // setting of 4 gives 3 columns and a setting of 3 gives 2.
    c.colunasCarimbos = letraTipo == QLatin1String("C") && inteiroDaLinha(row, "CO_NFSAIDACARIMBOS") > 3 &&
                                c.layoutNota == 10
                            ? 3
                            : 2;
    c.baseMinimaCofins = invoicing::decimalDe(row.value(QStringLiteral("CO_BASEMINIMACOFINS")));
    // Kept apart from linhasCorpo because for letter "S" that field holds the service height
    // instead.
    c.linhasItensNota = inteiroDaLinha(row, "CO_NFSAIDAITENS");
    c.limitarItensNota = row.value(QStringLiteral("CO_NFSAIDAITENS_LIMITE")).toString().trimmed() ==
                         QLatin1String("S");
    return c;
}

}  // namespace kv::invoiceprint
