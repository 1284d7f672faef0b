/*
 * Handles the payment form, the payment condition, up to four salesmen and the departure date of
 * the invoice. A payment form and a typed due date exclude each other: IntegraFinanceiro "S"
 * together with an empty FO_REGISTRO means the condition is a date, and CarregarFormaPagto turns
 * the mark to "N" once a form is found. SairVendedor selects the slot, CarregarVendedor fills it,
 * and MostrarComissao decides whether its commission is masked. The results go to the screen
 * state, the instalment data and the header.
 */
#include "invoicing/PagamentoVendedores.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "platform/MessageService.h"

#include <QDate>

namespace kv::invoicing {

namespace {

QString colunaVendedor(int n)
{
    // The first salesman's column has no number: 1 gives VE_REGISTRO and 2 gives VE_REGISTRO2. The
    // commission columns are numbered from 1.
    return n == 1 ? QStringLiteral("VE_REGISTRO") : QStringLiteral("VE_REGISTRO%1").arg(n);
}

QString colunaComissao(int n)
{
    return QStringLiteral("NF_COMISSAO_VENDEDOR%1").arg(n);
}

QString primeiroCaractere(const QVariantMap& linha, const char* coluna)
{
    return textoDe(linha, coluna).left(1);
}

// The due date typed as the condition, read the way it is shown.
QDate dataDaCondicao(const QString& texto)
{
    // Impossible dates such as the 31st of February come back invalid, which SairCondicao relies
    // on to refuse the text.
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

bool condicaoEhData(const TdmNotaSaida& dm)
{
    return dm.QuNfSaida.field(QStringLiteral("FO_REGISTRO")).isNull() &&
           dm.formulario.IntegraFinanceiro == QLatin1String("S");
}

}  // namespace

bool CarregarFormaPagto(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& tela = f.tela;
    db::DataSet& h = dm.QuNfSaida;
    const QVariantMap fo = primeiraLinha(
        QStringLiteral("select FO_REGISTRO, FO_DESCRICAO, FO_QTDPARCELAS, FO_INTERVALODIAS, FO_INICIO, FO_DESSABADO, "
                       "FO_DESDOMINGO, FO_DESFERIADO, FO_REDUZIDA, FO_TTDIAS from FormaPagto where Fo_Codigo = :codigo"),
        {{QStringLiteral("codigo"), tela.codigoFormaPagto.trimmed()}});
    // A blank edit counts as no form even if the query returned a row with an empty code.
    const bool achada = !fo.isEmpty() && !tela.codigoFormaPagto.trimmed().isEmpty();
    tela.descricaoFormaPagto = achada ? textoDe(fo, "FO_DESCRICAO") : QString();
    if (h.isEditing())
        h.setValue(QStringLiteral("FO_REGISTRO"), achada ? QVariant(inteiroDe(fo, "FO_REGISTRO")) : QVariant());
    if (achada) {
        // Done before the "S" test below; otherwise a form found after a date condition would lose
        // its own number of instalments and be forced to 1.
        f.IntegraFinanceiro = QStringLiteral("N");
        f.IntegraFinanceiroTitulos = QStringLiteral("N");
        if (h.isEditing() && !textoDe(fo, "FO_REDUZIDA").isEmpty())
            h.setValue(QStringLiteral("NF_CONDICAO"), textoDe(fo, "FO_REDUZIDA"));
    }
    DadosFormaPagto& d = f.dadosFormaPagto;
    d.Parcelas = inteiroDe(fo, "FO_QTDPARCELAS");
    d.IntervaloDias = inteiroDe(fo, "FO_INTERVALODIAS");
    // A form without FO_TTDIAS leaves the earlier total of days in place.
    if (!textoDe(fo, "FO_TTDIAS").isEmpty())
        d.TotalDias = inteiroDe(fo, "FO_TTDIAS");
    if (f.IntegraFinanceiro == QLatin1String("S"))
        d.Parcelas = 1;
    d.Inicio = textoDe(fo, "FO_INICIO");
    d.DesSabado = primeiroCaractere(fo, "FO_DESSABADO");
    d.DesDomingo = primeiroCaractere(fo, "FO_DESDOMINGO");
    d.DesFeriado = primeiroCaractere(fo, "FO_DESFERIADO");
    return achada;
}

void EntrarCondicao(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    db::DataSet& h = dm.QuNfSaida;
    f.tela.mascaraCondicao.clear();
    // Without a form the operation decides again. Reading its mark afresh undoes the "N" that an
    // earlier payment form left in the form state.
    if (h.field(QStringLiteral("FO_REGISTRO")).isNull()) {
        const QVariantMap op = primeiraLinha(QStringLiteral("Select OD_INTEGRA From OPSaida Where OD_Registro = :r"),
                                             {{QStringLiteral("r"), h.field(QStringLiteral("OD_REGISTRO")).asInteger()}});
        f.IntegraFinanceiro = op.isEmpty() ? QString() : textoDe(op, "OD_INTEGRA");
        f.IntegraFinanceiroTitulos = f.IntegraFinanceiro;
    }
    if (f.IntegraFinanceiro == QLatin1String("S"))
        f.tela.mascaraCondicao = QStringLiteral("!99/99/9999;1;_");
}

bool SairCondicao(TdmNotaSaida& dm)
{
    if (!condicaoEhData(dm))
        return true;
    db::DataSet& h = dm.QuNfSaida;
    const QDate vencimento = dataDaCondicao(h.field(QStringLiteral("NF_CONDICAO")).asString());
    // The instalment data is not touched on this path, so the earlier terms survive a rejected
    // date.
    if (!vencimento.isValid()) {
        MessageService::error(legendaModulo(), QStringLiteral("Data Inválida."));
        return false;
    }
    const QDate emissao = h.field(QStringLiteral("NF_DTAEMISSAO")).value().toDateTime().date();
    DadosFormaPagto& d = dm.formulario.dadosFormaPagto;
    // Issued on the 1st and due on the 16th of the same month gives 15 days; a due date before the
    // issue gives a negative interval, and a missing issue date gives 0.
    d.IntervaloDias = emissao.isValid() ? static_cast<int>(emissao.daysTo(vencimento)) : 0;
    // A single due date is a single instalment.
    d.Parcelas = 1;
    return true;
}

bool CarregarVendedor(TdmNotaSaida& dm)
{
    CabecalhoTela& tela = dm.formulario.tela;
    db::DataSet& h = dm.QuNfSaida;
    // The slot is set by SairVendedor, counted from 1, while the array counts from 0. The range
    // check therefore has to come before the indexing.
    const int n = tela.vendedorAtual;
    if (n < 1 || n > 4)
        return false;
    CabecalhoTela::Vendedor& edit = tela.vendedores[n - 1];
    const QVariantMap v = primeiraLinha(
        QStringLiteral("select * from vendedores where cecodemp = :empresa and ve_codigo = :data1"),
        {{QStringLiteral("empresa"), configuracaoEmpresa().CECODEMP}, {QStringLiteral("data1"), codigoDigitado(edit.codigo)}});
    // A miss leaves the slot, the header and the mask unchanged.
    if (v.isEmpty())
        return false;
    edit.codigo = StrZero(inteiroDe(v, "VE_CODIGO"), 5);
    edit.descricao = textoDe(v, "VE_DESCRICAO");
    if (h.isEditing()) {
        h.setValue(colunaVendedor(n), inteiroDe(v, "VE_REGISTRO"));
        // A commission already on the invoice is kept.
        if (valor(h, colunaComissao(n).toLatin1().constData()).isZero())
            h.setValue(colunaComissao(n), decimalDe(v.value(QStringLiteral("VE_COMISSAO"))));
    }
    // Must be set before MostrarComissao, which copies this mask into the slot.
    tela.mascaraComissao = textoDe(v, "MASCARACOMISSAO");
    MostrarComissao(dm, n, inteiroDe(v, "VE_REGISTRO"));
    return true;
}

void MostrarComissao(TdmNotaSaida& dm, int n, int vendedor)
{
    CabecalhoTela& tela = dm.formulario.tela;
    if (n < 1 || n > 4)
        return;
    // The salesman's mask may be blank, and a blank mask would hide nothing, so a default takes
    // its place.
    if (tela.mascaraComissao.trimmed().isEmpty())
        tela.mascaraComissao = QStringLiteral("NONO");
    const QVariantMap vinculo = primeiraLinha(
        QStringLiteral("select a.us_registro, a.ve_registro from usuarios_vend a where a.ve_registro = :vendedor "
                       "and a.us_registro = :usuario"),
        {{QStringLiteral("vendedor"), vendedor}, {QStringLiteral("usuario"), dm.formulario.usuario}});
    CabecalhoTela::Vendedor& edit = tela.vendedores[n - 1];
    // The commission is shown plainly only if a row links the current user to this salesman; with
    // no such row the slot keeps its own copy of the mask, since the shared one changes with the
    // next salesman loaded.
    edit.comissaoMascarada = vinculo.isEmpty();
    edit.mascara = edit.comissaoMascarada ? tela.mascaraComissao : QString();
}

QString SairVendedor(TdmNotaSaida& dm, int n)
{
    CabecalhoTela& tela = dm.formulario.tela;
    db::DataSet& h = dm.QuNfSaida;
    if (n < 1 || n > 4)
        return {};
    // Stored first because CarregarVendedor takes the slot from the screen state and not from an
    // argument.
    tela.vendedorAtual = n;
    CabecalhoTela::Vendedor& edit = tela.vendedores[n - 1];
    if (edit.codigo.trimmed().isEmpty() && h.isEditing()) {
        h.setValue(colunaVendedor(n), QVariant());
        // Clearing the commission with the salesman matters: CarregarVendedor keeps one that is
        // not zero, so the next salesman would inherit it.
        h.setValue(colunaComissao(n), QVariant());
        edit.descricao.clear();
        // An emptied slot 2, 3 or 4 sends the focus on to the payment form; slot 1 leaves it where
        // it is.
        return n == 1 ? QString() : QStringLiteral("EdFo_registro");
    }
    CarregarVendedor(dm);
    return {};
}

void EntrarDataSaida(TdmNotaSaida& dm, const QDateTime& agora)
{
    db::DataSet& h = dm.QuNfSaida;
    // Proposes the current moment only when date and hour are both empty, so that neither value is
    // overwritten.
    if (!h.isEditing() || !h.field(QStringLiteral("NF_DTASAIDA")).isNull() ||
        !h.field(QStringLiteral("NF_HORASAIDA")).asString().isEmpty())
        return;
    const QString hora = agora.time().toString(QStringLiteral("hh:mm:ss"));
    h.setValue(QStringLiteral("NF_DTASAIDA"), agora);
    // The hour is stored as four digits without the colon: 14:35:20 becomes "1435".
    h.setValue(QStringLiteral("NF_HORASAIDA"), hora.left(2) + hora.mid(3, 2));
}

void TextoDataSaida(TdmNotaSaida& dm, const QString& texto)
{
    db::DataSet& h = dm.QuNfSaida;
    // The first text is what trimming leaves of a date mask with nothing typed; it clears the date
    // just as an empty edit does.
    if (texto.trimmed() == QLatin1String("/  /") || texto.trimmed().isEmpty()) {
        h.setValue(QStringLiteral("NF_DTASAIDA"), QVariant());
        return;
    }
    // A typed date is stored at midnight, whereas the date proposed by EntrarDataSaida carries the
    // time of day.
    h.setValue(QStringLiteral("NF_DTASAIDA"), QDateTime(dataDaCondicao(texto), QTime(0, 0)));
}

}  // namespace kv::invoicing
