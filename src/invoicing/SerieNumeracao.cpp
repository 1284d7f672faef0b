/*
 * Works out whether the invoice is for goods, services or both, checks its series against the
 * configured ones and proposes its number. SairSerie and SairNumero answer the exits from the two
 * fields: both validate through ValidarSerie, and SairSerie then takes a number from
 * ProximoNumero. The kind is shared state in dm.formulario, rewritten by DadosDaNota, ValidarSerie
 * and ProximoNumero, so the last of them to run decides it.
 */
#include "invoicing/SerieNumeracao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/TdmNotaSaida.h"
#include "platform/MessageService.h"

#include <QStringList>

namespace kv::invoicing {

namespace {

QString serieNota(TdmNotaSaida& dm)
{
    return dm.QuNfSaida.field(QStringLiteral("NF_SERIE")).asString().trimmed();
}

// The four goods and four service series of a configuration row.
QStringList series(const QVariantMap& configuracao, const char* prefixo)
{
    // The column names are built from the prefix and a digit: "CO_SERIEM" reads CO_SERIEM1 to
    // CO_SERIEM4.
    QStringList lista;
    for (int i = 1; i <= 4; ++i)
        lista << configuracao.value(QStringLiteral("%1%2").arg(QLatin1String(prefixo)).arg(i)).toString().trimmed();
    return lista;
}

// Unused slots of the configuration are blank and are skipped, so a blank series matches none of
// them.
bool contem(const QStringList& lista, const QString& serie)
{
    for (const QString& s : lista)
        if (!s.isEmpty() && s == serie)
            return true;
    return false;
}

void erro(const QString& texto)
{
    MessageService::error(legendaModulo(), texto);
}

}  // namespace

// With porEmpresa the series is ignored and the highest record of the whole company is taken.
QString UltimoRegistro(const QString& serie, bool porEmpresa)
{
    QString sql = QStringLiteral("Select max(nf_Registro) as Registro from notasaida where cecodemp = :empresa");
    QVariantMap params{{QStringLiteral("empresa"), empresaAtual()}};
    if (!porEmpresa) {
        sql += QStringLiteral(" and NF_Serie = :serie");
        params.insert(QStringLiteral("serie"), serie);
    }
    // max() over no rows still returns one row, holding null; "0" stands for it so that callers
    // can convert the text to a number.
    const QString registro = textoDe(primeiraLinha(sql, params), "REGISTRO");
    return registro.isEmpty() ? QStringLiteral("0") : registro;
}

QString DadosDaNota(TdmNotaSaida& dm, int registro)
{
    const QVariantMap nota = primeiraLinha(
        QStringLiteral("Select nf_serie, nf_tipo from notasaida where nf_Registro = :registro"),
        {{QStringLiteral("registro"), registro}});
    const QString tipo = textoDe(nota, "NF_TIPO");
    NotaSaidaFormState& f = dm.formulario;
    // Anything other than "M" or "S" counts as consolidated, a blank type included.
    f.notaMercantil = tipo == QLatin1String("M");
    f.notaServico = tipo == QLatin1String("S");
    f.notaConsolidada = !f.notaMercantil && !f.notaServico;
    f.NotaOutra = f.notaConsolidada;
    return textoDe(nota, "NF_SERIE");
}

int LayoutConfigurado()
{
    return inteiroDe(linhaConfiguracao(empresaAtual()), "CO_CODIGO_LAYOUT_NF");
}

bool ValidarSerie(TdmNotaSaida& dm, const QString& serieDigitada)
{
    // In emission type 3, or with the header not being edited, any series passes and the kind
    // flags stay as they were.
    if (tipoEmissaoNfe(empresaAtual()) == 3 || !dm.QuNfSaida.isEditing())
        return true;
    const QVariantMap empresa = primeiraLinha(QStringLiteral("Select * from EMPRESAS where CECODEMP = :empresa"),
                                              {{QStringLiteral("empresa"), empresaAtual()}});
    if (empresa.isEmpty())
        return true;
    const bool m = textoDe(empresa, "EM_NOTAMERCANTIL") == QLatin1String("S");
    const bool s = textoDe(empresa, "EM_NOTASERVICOS") == QLatin1String("S");
    const bool c = textoDe(empresa, "EM_NOTACONSOLIDADA") == QLatin1String("S");
    NotaSaidaFormState& f = dm.formulario;
    // The kind follows from the company's three marks: goods alone, services alone, or
    // consolidated when that mark is set or both others are. With M and S both "S" and C "N",
    // notaConsolidada and NotaOutra become true. With no mark set, only NotaOutra does.
    f.notaMercantil = !c && m && !s;
    f.notaServico = !c && !m && s;
    f.notaConsolidada = c || (m && s);
    f.NotaOutra = !f.notaMercantil && !f.notaServico;

    const QString serie = serieDigitada.trimmed();
    // A blank series is accepted, but only after the flags above have been set for the company.
    if (serie.isEmpty())
        return true;
    // The series may be configured under another company's code; without one, the current
    // company's own configuration is used.
    QString configurador = textoDe(empresa, "EM_CODIGOCONFURADOR");
    if (configurador.isEmpty())
        configurador = empresaAtual();
    const QVariantMap configuracao = linhaConfiguracao(configurador);
    const QStringList mercantis = series(configuracao, "CO_SERIEM");
    const QStringList servicos = series(configuracao, "CO_SERIES");
    // "RO" passes without being configured, except in a company that issues goods invoices only.
    const bool ro = serie == QLatin1String("RO");
    if (f.notaMercantil)
        return contem(mercantis, serie);
    if (f.notaServico)
        return contem(servicos, serie) || ro;
    // With both kinds possible, the series settles it. The service list is tried first, so a
    // series present in both lists makes a service invoice.
    if (contem(servicos, serie)) {
        f.notaServico = true;
        f.NotaOutra = false;
        return true;
    }
    return contem(mercantis, serie) || ro;
}

// Sets the kind and the window title on the way, because the query for the last number depends on
// notaServico. The number is only read and not reserved.
int ProximoNumero(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    const QVariantMap configuracao = linhaConfiguracao(empresaAtual());
    const QStringList mercantis = series(configuracao, "CO_SERIEM");
    const QStringList servicos = series(configuracao, "CO_SERIES");
    const QString serie = serieNota(dm);

    const QVariantMap empresa = primeiraLinha(
        QStringLiteral("select em_NotaMercantil, em_notaConsolidada, em_NotaServicos from empresas "
                       "where cecodemp = :empresa"),
        {{QStringLiteral("empresa"), empresaAtual()}});
    QString tipoTexto;
    auto definir = [&](bool servico, bool mercantil, bool consolidada, const char* texto) {
        f.notaServico = servico;
        f.notaMercantil = mercantil;
        f.notaConsolidada = consolidada;
        tipoTexto = QString::fromUtf8(texto);
    };
    // Without a company row the invoice is taken as goods.
    if (empresa.isEmpty()) {
        f.notaServico = false;
        f.notaMercantil = true;
        tipoTexto = QStringLiteral("Mercantil");
    } else {
        const bool m = textoDe(empresa, "EM_NOTAMERCANTIL") == QLatin1String("S");
        const bool s = textoDe(empresa, "EM_NOTASERVICOS") == QLatin1String("S");
        const bool c = textoDe(empresa, "EM_NOTACONSOLIDADA") == QLatin1String("S");
        // The order is the rule: a series that matches a list goes before the company's general
        // marks. A company with S and C gets "de Serviços" for a configured service series,
        // "Mercantil" for a goods one and "Consolidada" for a blank one.
        if (s && contem(servicos, serie))
            definir(true, false, false, "de Serviços");
        else if (c && contem(mercantis, serie))
            definir(false, true, false, "Mercantil");
        else if (c && serie.isEmpty())
            definir(false, false, true, "Consolidada");
        else if (m)
            definir(false, true, false, "Mercantil");
        else if (s)
            definir(true, false, false, "de Serviços");
    }
    CabecalhoTela& tela = f.tela;
    // Built from tituloBase each time, so repeated calls replace the suffix instead of adding
    // another.
    tela.titulo = tela.tituloBase + QStringLiteral(" [") + tipoTexto + QStringLiteral("]");

    // Numbers belong to one company's series: the highest one there, within
    // the invoice's kind, never another company's.
    QString sql = QStringLiteral("select nf_numero as numero, nf_serie from notasaida where cecodemp = :empresa");
    QVariantMap params{{QStringLiteral("empresa"), empresaAtual()}};
    // With CO_NUMSEQNOTA the numbering continues from the company's latest record, whatever its
    // series; otherwise it continues within the series typed.
    if (configuracaoEmpresa().flag(QStringLiteral("CO_NUMSEQNOTA"))) {
        sql += QStringLiteral(" and nf_Registro = :registro");
        params.insert(QStringLiteral("registro"), UltimoRegistro(serie, true).toInt());
    } else {
        sql += QStringLiteral(" and nf_serie = :serie");
        params.insert(QStringLiteral("serie"), serie);
    }
    sql += f.notaServico ? QStringLiteral(" and nf_tipo = 'S'") : QStringLiteral(" and nf_tipo in ('M', 'P', 'I', 'C')");
    // Only the first row is read, so the descending order is what makes it the highest number.
    sql += QStringLiteral(" order by nf_serie, nf_numero desc");
    // From here the text serves the warning below, where a consolidated invoice is called
    // "Mercantil" because it shares that numbering.
    tipoTexto = f.notaServico ? QStringLiteral("de Serviços") : QStringLiteral("Mercantil");

    const QVariantMap ultima = primeiraLinha(sql, params);
    const int numero = inteiroDe(ultima, "NUMERO");
    // A last number of 1041 proposes 1042. SerieUltimaNota changes only when an earlier invoice
    // was found.
    if (numero > 0) {
        f.SerieUltimaNota = textoDe(ultima, "NF_SERIE");
        return numero + 1;
    }
    // With no earlier number, an invoice being edited starts at 1; otherwise the user is asked for
    // the number and 0 is returned.
    if (!dm.QuNfSaida.isEditing()) {
        MessageService::warning(legendaModulo(), QStringLiteral("Não existe numeração cadastrada para a nota fiscal ") +
                                                     tipoTexto + QLatin1Char('\r') +
                                                     QStringLiteral("Favor informar o número."));
        return 0;
    }
    return 1;
}

// False means the series was refused, with the error already shown. ignorarValidacao skips the
// check against the configured series, but not the rule for 900-999 below.
bool SairSerie(TdmNotaSaida& dm, bool ignorarValidacao, bool usuarioEditaNumero)
{
    db::DataSet& h = dm.QuNfSaida;
    const QString serie = serieNota(dm);
    if (!ignorarValidacao && h.isEditing() && !ValidarSerie(dm, serie)) {
        erro(QStringLiteral("Série Inválida!!!"));
        return false;
    }
    // A series such as "RO" or a blank one is not a number and so never enters the 900-999 branch.
    bool ehNumero = false;
    const int numeroSerie = serie.toInt(&ehNumero);
    // The proposal is kept in the form state in any case, but reaches NF_NUMERO only when the
    // header can be written.
    auto propor = [&] {
        dm.formulario.NumeroProposto = ProximoNumero(dm);
        if (h.isEditing())
            h.setValue(QStringLiteral("NF_NUMERO"), dm.formulario.NumeroProposto);
    };
    if (ehNumero && numeroSerie >= 900 && numeroSerie <= 999) {
        if (tipoEmissaoNfe(empresaAtual()) != 3) {
            erro(QStringLiteral("O número de série compreendido entre (900-999) só é válido para NF-e em modo "
                                "Contingência SCAN!!!"));
            return false;
        }
        // Renumbering an existing invoice needs the user's permission; one being inserted has no
        // number to protect and gets its proposal without it.
        if (usuarioEditaNumero || h.state() != db::DataSet::State::Edit) {
            propor();
            return true;
        }
        erro(QStringLiteral("Usuário NÃO tem permissão para editar número de Nota Fiscal!!!"));
        return false;
    }
    // Outside 900-999 only a new invoice is given a number; an existing one keeps its own when its
    // series field is left.
    if (h.state() == db::DataSet::State::Insert)
        propor();
    return true;
}

bool SairNumero(TdmNotaSaida& dm, bool ignorarValidacao)
{
    // ValidarSerie comes last because it also rewrites the kind flags; the two tests before it
    // keep it from running when there is nothing to check.
    if (ignorarValidacao || !dm.QuNfSaida.isEditing() || ValidarSerie(dm, serieNota(dm)))
        return true;
    erro(QStringLiteral("Série Inválida!!!"));
    return false;
}

}  // namespace kv::invoicing
