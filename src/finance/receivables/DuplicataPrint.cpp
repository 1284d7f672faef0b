/*
 * Selects the titles to print as duplicata or fatura, looks up the data that goes with them and
 * lays each one out as a fixed block of text lines. Both selections share one builder of
 * conditions and one list of invoice columns, and differ in their joins and a few filters. For the
 * text model, imprimirTexto takes the selected rows, fetches the client by the title's CFCODIGO
 * and sends the lines from linhasTexto to the stream. The layout number passed along decides the
 * spacing of the block.
 */
#include "finance/receivables/DuplicataPrint.h"

#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "common/TextPrinter.h"
#include "finance/receivables/ReceivableTitleLookups.h"
#include "finance/receivables/reports/ReceivableReportBase.h"
#include "platform/TextPrintStream.h"
#include "ui/NumberMask.h"

namespace kv::finance::receivables::DuplicataPrint {

namespace {

const QString C15 = QString(QChar(15));
const QString C18 = QString(QChar(18));

QString texto(const QVariantMap& l, const char* campo)
{
    return l.value(QString::fromLatin1(campo)).toString().trimmed();
}

// Padded with blanks on the right; a longer value is never cut.
QString pad(const QString& s, int n)
{
    // A value longer than n pushes everything after it on the same printed line to the right.
    return s.leftJustified(n, QLatin1Char(' '), false);
}

QString data(const QVariantMap& l, const char* campo)
{
    const QVariant v = l.value(QString::fromLatin1(campo));
    // A date-time is tried first so that a timestamp column loses its time of day; a value that
    // converts to neither prints as nothing.
    const QDate d = v.toDateTime().isValid() ? v.toDateTime().date() : v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

Decimal valor(const QVariantMap& l, const char* campo)
{
    const QString s = texto(l, campo);
    return s.isEmpty() ? Decimal() : Decimal::fromString(s);
}

// The conditions both models share, each value bound.
void condicoesComuns(ReportStatement& s, const DuplicataFilter& f, bool grafico)
{
    s << QStringLiteral("where tit.CECODEMP = cast(%1 as varchar(4))").arg(s.valor(f.empresa));
    if (f.emissao.isValid())
        s << QStringLiteral("and cast(tit.TI_DTAEMISSAO as date) = %1").arg(s.valor(f.emissao));
    if (f.vencimento.isValid())
        s << QStringLiteral("and cast(tit.TI_DTAVENCIMENTO as date) = %1").arg(s.valor(f.vencimento));
    if (f.cfcodigo > 0)
        s << QStringLiteral("and tit.CFCODIGO = %1").arg(s.valor(f.cfcodigo));
    const QString ini = f.documentoInicial.trimmed(), fim = f.documentoFinal.trimmed();
    // The text model takes the range from the initial document on (the
    // dialog copies it to the final one); the graphic one needs both.
    if (grafico ? (!ini.isEmpty() && !fim.isEmpty()) : !ini.isEmpty())
        s << QStringLiteral("and tit.TI_DUPLICATA between cast(%1 as varchar(30)) and cast(%2 as varchar(30))")
                 .arg(s.valor(ini), s.valor(fim));
    // Only the digits count: "03/2024" becomes "032024", giving month 3 and year 2024. Any other
    // number of digits, as in "3/2024", adds no condition, so the titles are then not narrowed by
    // month at all.
    const QString ref = SomenteNumeros(f.referencia);
    if (ref.size() == 6) {
        s << QStringLiteral("and extract(month from tit.TI_DTAVENCIMENTO) = %1").arg(s.valor(ref.left(2).toInt()));
        s << QStringLiteral("and extract(year from tit.TI_DTAVENCIMENTO) = %1").arg(s.valor(ref.mid(2).toInt()));
    }
    if (!grafico && f.contaRegistro > 0)
        s << QStringLiteral("and tit.CT_REGISTRO = %1").arg(s.valor(f.contaRegistro));
    // These tests sit in the where clause, so in fatura mode a title without an invoice drops out,
    // its NF_STATUS being null, although the selections use a left join for the invoice. In
    // duplicata mode such titles stay.
    if (!f.modoDuplicata)
        s << (f.comContrato ? QStringLiteral("and nfs.NF_STATUS < '4'") : QStringLiteral("and nfs.NF_STATUS = '4'"));
}

// For a title without an invoice the amounts are null, while FR_CONTRATO is 'S', because the
// comparison with null falls to the else branch. The sum is also null when either of its two parts
// is.
const char* const kColunasNota =
    "nfs.NF_VLRISS, nfs.NF_VLRIRRF, nfs.NF_VLRINSS, (nfs.NF_VLRPIS + nfs.NF_VLRCOFINS) NF_VLRCONTSOCIAL, "
    "case when nfs.NF_SERIE = 'RO' then 'N' else 'S' end FR_CONTRATO, nfs.NF_VLRSUBTOTAL";

}  // namespace

QList<QVariantMap> selecaoTexto(const DuplicataFilter& f)
{
    ReportStatement s;
    // Invoice and payment term come in by left joins, so a title lacking them is still listed with
    // empty columns. FO_DESCRICAO is read later by linhasTexto.
    s << QStringLiteral("select tit.*, cli.CL_RAZAO, ") + QString::fromLatin1(kColunasNota) +
             QStringLiteral(", fp.FO_DESCRICAO")
      << QStringLiteral("from CLITITULOS tit")
      << QStringLiteral("join CLIENTES cli on cli.CFCODIGO = tit.CFCODIGO")
      << QStringLiteral("left join NOTASAIDA nfs on nfs.NF_REGISTRO = tit.NF_REGISTRO and nfs.CECODEMP = tit.CECODEMP")
      << QStringLiteral("left join FORMAPAGTO fp on fp.FO_REGISTRO = nfs.FO_REGISTRO");
    condicoesComuns(s, f, false);
    // TI_REGISTRO breaks ties between titles of the same client and date, which keeps the print
    // order stable.
    s << QStringLiteral("order by cli.CL_RAZAO, tit.TI_DTAVENCIMENTO, tit.TI_REGISTRO");
    return lerLinhas(s);
}

QList<QVariantMap> selecaoGrafica(const DuplicataFilter& f)
{
    // A client with several contacts still gives one row a title.
    ReportStatement s;
    s << QStringLiteral("select tit.*, cli.CL_RAZAO, cli.CL_TIPO, cli.CL_CNPJ, cli.CL_CPF, ") +
             QString::fromLatin1(kColunasNota)
      << QStringLiteral("from CLITITULOS tit")
      << QStringLiteral("join CLIENTES cli on cli.CFCODIGO = tit.CFCODIGO")
      << QStringLiteral("left join NOTASAIDA nfs on nfs.NF_REGISTRO = tit.NF_REGISTRO and nfs.CECODEMP = tit.CECODEMP");
    condicoesComuns(s, f, true);
    s << QStringLiteral("and exists (select 1 from CLICONTATOS con where con.CFCODIGO = cli.CFCODIGO)")
      << QStringLiteral("order by cli.CL_RAZAO, tit.TI_DTAVENCIMENTO, tit.TI_REGISTRO");
    return lerLinhas(s);
}

int codigoLayout(const QString& empresa)
{
    ReportStatement s;
    s << QStringLiteral("select CO_CODIGO_LAYOUT_NF from CODIGOS where CECODEMP = cast(%1 as varchar(4))")
             .arg(s.valor(empresa));
    const QList<QVariantMap> l = lerLinhas(s);
    if (l.isEmpty())
        return 0;
    bool ok = false;
    const int n = l.first().value(QStringLiteral("CO_CODIGO_LAYOUT_NF")).toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString valorExtenso(const Decimal& v)
{
    const QString palavras = ValorPorExtenso(v.rounded(4));
    QString r = palavras.trimmed();
    // The number of turns is what the words lack to 135, but each turn adds two characters. Words
    // of 100 characters get 35 turns and end at 170; words of 60 get 75 turns, reach 210 and are
    // cut to 200. From 135 characters on no filler is added.
    for (int i = 0; i < 135 - palavras.size(); ++i)
        r += QStringLiteral(" *");
    return r.left(200);
}

QVariantMap clienteCobranca(int cfcodigo)
{
    ReportStatement s;
    s << QStringLiteral("select cli.*, cb.CB_ENDERECO, cb.CB_NUMERO, cb.CB_COMPLEMENTO, cb.CB_CIDADE, "
                        "cb.CB_ESTADO, cb.CB_CEP, cb.CB_BAIRRO")
      << QStringLiteral("from CLIENTES cli left join CLI_EDCOBRANCA cb on cb.CB_REGISTRO = cli.CB_REGISTRO")
      << QStringLiteral("where cli.CFCODIGO = %1").arg(s.valor(cfcodigo));
    const QList<QVariantMap> l = lerLinhas(s);
    return l.isEmpty() ? QVariantMap() : l.first();
}

QStringList linhasTexto(const QVariantMap& t, const QVariantMap& c, int layout)
{
    const QString emissao = data(t, "TI_DTAEMISSAO");
    const QString vencimento = data(t, "TI_DTAVENCIMENTO");
    const QString documento = pad(texto(t, "TI_DUPLICATA"), 22);
    // The words state the amount printed beside them.
    const Decimal total = valor(t, "TI_VLRTOTAL");
    const QString valorImpresso = pad(ui::formatNumber(total, QStringLiteral("###,###,##0.00")), 22);
    const QString prazo = texto(t, "FO_DESCRICAO");
    const QString extenso = valorExtenso(total).trimmed();
    // Only the first 100 characters of the words reach the form, 50 on each of two lines; the rest
    // is dropped.
    const QString palavras1 = pad(extenso.mid(0, 50), 50);
    const QString palavras2 = pad(extenso.mid(50, 50), 50);

    // With no client these stay empty and unpadded, yet their lines are still added below, so the
    // block keeps its length.
    QString nome, endereco, cidade, estado, cepBairro, cnpj, inscricao;
    if (!c.isEmpty()) {
        nome = pad(texto(c, "CL_RAZAO"), 40);
        endereco = pad(texto(c, "CB_ENDERECO") + QStringLiteral(", ") + texto(c, "CB_NUMERO") + QLatin1Char(' ') +
                           texto(c, "CB_COMPLEMENTO"),
                       60);
        cidade = pad(texto(c, "CB_CIDADE"), 61);
        estado = pad(texto(c, "CB_ESTADO"), 4);
        cepBairro = pad(texto(c, "CB_CEP") + Space(4) + texto(c, "CB_BAIRRO"), 50);
        cnpj = pad(FormatarCnpjCpf(texto(c, "CL_CNPJ")), 40);
        inscricao = pad(texto(c, "CL_INSC"), 20);
    }

    const bool alt = layout == 29;
    const int recuo = alt ? 30 : 25;
    QStringList l;
    // Adds n lines holding nothing but control codes, which serve as vertical spacing.
    auto repetir = [&l](const QString& s, int n) {
        for (int i = 0; i < n; ++i)
            l << s;
    };
    auto campo = [&l](int brancos, const QString& valor) { l << Space(brancos) + C15 + valor + C18; };

    repetir(C18, 9);
    l << Space(55) + C15 + emissao;
    repetir(C15 + C18, 3);
    if (alt) {
        l << Space(3) + C15 + valorImpresso + Space(5) + documento + Space(1) + valorImpresso + Space(1) + documento +
                 Space(1) + vencimento;
        repetir(C18 + C18, 2);
        campo(28, prazo);
        repetir(C18 + C18, 1);
        campo(30, nome);
    } else {
        l << Space(3) + C15 + valorImpresso + Space(2) + documento + Space(2) + valorImpresso + Space(2) + documento +
                 Space(2) + vencimento;
        repetir(C18 + C18, 1);
        campo(25, prazo);
        repetir(C18 + C18, 2);
        campo(20, nome);
    }
    campo(recuo, endereco);
    campo(recuo, cidade + Space(alt ? 13 : 4) + estado);
    campo(recuo, cepBairro);
    campo(recuo, cnpj + Space(alt ? 11 : 6) + inscricao);
    repetir(C15 + C18, alt ? 1 : 2);
    campo(recuo, palavras1);
    campo(recuo, palavras2);
    repetir(C18, 9);
    return l;
}

ClienteDuplicata clientePorReduzido(const QString& reduzido, const QString& empresa)
{
    ClienteDuplicata c;
    if (reduzido.trimmed().isEmpty())
        return c;
    ReportStatement s;
    // If several clients share the reduced code, the lowest CFCODIGO wins. The company searched is
    // the one empresaCadastro returns, which need not be the one passed in.
    s << QStringLiteral("select first 1 CFCODIGO, CL_FANTASIA from CLIENTES where CL_REDUZIDO = cast(%1 as varchar(10))")
             .arg(s.valor(reduzido.trimmed()))
      << QStringLiteral("and CECODEMP = cast(%1 as varchar(4)) order by CFCODIGO")
             .arg(s.valor(ReceivableTitleLookups::empresaCadastro(QStringLiteral("EM_CLIENTECOD"), empresa)));
    const QList<QVariantMap> l = lerLinhas(s);
    if (!l.isEmpty()) {
        c.cfcodigo = l.first().value(QStringLiteral("CFCODIGO")).toInt();
        c.fantasia = texto(l.first(), "CL_FANTASIA");
    }
    return c;
}

ContaDuplicata contaPorCodigo(const QString& codigo, const QString& empresa)
{
    ContaDuplicata c;
    bool ok = false;
    const qint64 n = codigo.trimmed().toLongLong(&ok);
    ReportStatement s;
    // Text that is not a whole number is searched as code 0 instead of ending the look-up early,
    // as a blank code does in clientePorReduzido.
    s << QStringLiteral("select first 1 * from CONTAS where CECODEMP = cast(%1 as varchar(4)) and CT_CODIGO = %2")
             .arg(s.valor(empresa), s.valor(ok ? n : 0));
    const QList<QVariantMap> l = lerLinhas(s);
    if (l.isEmpty())
        return c;
    const QVariantMap& r = l.first();
    c.registro = r.value(QStringLiteral("CT_REGISTRO")).toInt();
    c.texto = QStringLiteral("Ag: ") + texto(r, "CT_AGENCIA") + QLatin1Char('-') + texto(r, "CT_AGENCIADIG") +
              QStringLiteral("  Cc: ") + texto(r, "CT_CONTA") + QLatin1Char('-') + texto(r, "CT_DIG") +
              QStringLiteral("   ") + texto(r, "CT_APELIDO_AGENCIA");
    return c;
}

void imprimirTexto(TextPrintStream& saida, const QList<QVariantMap>& titulos, int layout)
{
    for (const QVariantMap& t : titulos) {
        // The client is queried once per title, even when consecutive titles share one. An unknown
        // client gives an empty map, and the block is printed all the same.
        const QVariantMap c = clienteCobranca(t.value(QStringLiteral("CFCODIGO")).toInt());
        for (const QString& linha : linhasTexto(t, c, layout))
            ImprimirLinha(saida, linha);
    }
}

}  // namespace kv::finance::receivables::DuplicataPrint
