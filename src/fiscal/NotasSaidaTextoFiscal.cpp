/*
 * Builds the invoice records of the fiscal text file as lists of values, each paired with the
 * record layout it belongs to. Each of the three public functions selects the period's invoices,
 * looks up the other party and the items of each, and returns one NotaTextoFiscal per invoice with
 * its lines in file order, a summary line followed by its item lines. Entries issued on the
 * outgoing form take their summary straight from the invoice's own totals. The other two functions
 * rebuild the summary from the items, adding them up in bands of ICMS rate and writing a line per
 * band that has an amount. The item lines all start from the field list of linha25, which the
 * other item builders change by position.
 */
#include "fiscal/NotasSaidaTextoFiscal.h"

#include "common/Formatting.h"
#include "fiscal/RegistrosTextoFiscal.h"
#include "fiscal/SelecaoTextoFiscal.h"
#include "platform/Decimal.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>

namespace kv::fiscal {

namespace {

using Linha = QVariantMap;  // a row by column name

// Turns a selection into rows read by column name. When two columns share a name, the later one
// replaces the earlier. The keys are case-sensitive and the code below asks in upper case, so a
// name in another case reads as an invalid QVariant rather than as an error.
QList<Linha> linhasDe(const SelecaoTextoFiscal& s)
{
    QList<Linha> r;
    for (const QVariantList& l : s.linhas) {
        Linha m;
        for (int c = 0; c < s.colunas.size(); ++c)
            m.insert(s.colunas[c], l.value(c));
        // A row shorter than the column list still gets every key, since value(c) past the end
        // gives an invalid QVariant.
        r << m;
    }
    return r;
}

QString txt(const Linha& l, const char* coluna)
{
    return TextoDoValor(l.value(QString::fromLatin1(coluna)));
}

// A null amount counts as zero, so the sums need no test of their own. Code that must tell a
// missing rate from a zero one asks isNull() on the raw value instead.
Decimal dec(const Linha& l, const char* coluna)
{
    const QVariant v = DecimalDoValor(l.value(QString::fromLatin1(coluna)));
    return v.isNull() ? Decimal() : v.value<Decimal>();
}

QVariant val(const Decimal& d)
{
    return QVariant::fromValue(d);
}

// The invoices of the period on the outgoing form; `entradas` those whose
// nature code begins with 1, 2 or 3 (entries issued on the form).
QList<Linha> notasDoPeriodo(const PedidoTextoFiscal& p, bool entradas)
{
    // The marker takes nothing or "not", so the same three nature tests select one set or the
    // other. The patterns such as '1%' are left alone by arg(), because their percent sign is not
    // followed by a digit. The last bound moment is 23:59:59, which keeps invoices issued during
    // the last day. Rows with status '2' and types other than M and C stay out.
    return linhasDe(SelecionarTextoFiscal(
        QStringLiteral(
            "SELECT ns.*, np.NO_CODIGO as NOCODIGO, np.NO_FLG_DEVOLUCAO FROM notasaida ns\n"
            "left join naturezaope np on (ns.no_registro = np.no_registro)\n"
            "WHERE (ns.nf_dtaemissao >= :DATA1) AND (ns.nf_dtaemissao <= :DATA2) and (ns.cecodemp = "
            ":EMPRESA)\n"
            "and ((ns.nf_tipo = 'M') or (ns.nf_tipo = 'C'))\n"
            "and (ns.nf_status <> '2')\n"
            "and %1((np.no_codigo like '1%') or (np.no_codigo like '2%') or (np.no_codigo like '3%'))\n"
            "Order by ns.nf_numero, ns.nf_registro")
            .arg(entradas ? QString() : QStringLiteral("not")),
        {{"DATA1", QDateTime(p.inicio, QTime(0, 0))},
         {"DATA2", QDateTime(p.fim, QTime(23, 59, 59))},
         {"EMPRESA", p.empresa}}));
}

// The table name goes into the text because a bound value cannot name a table; the callers pass
// only literals. The left joins keep an item whose product, group or nature is not found, with
// those columns null. The order by IT_NUMERO is the order in which the item lines reach the file.
QList<Linha> itensDaNota(const QVariant& nota, const char* tabela = "notasaidaitens")
{
    return linhasDe(SelecionarTextoFiscal(
        QStringLiteral(
            "select i.*, p.PR_CODIGO, p.PR_CLASSFISCAL, p.PR_ALQMARGEM, p.GR_REGISTRO as PRODUTO_GRUPO, "
            "g.GR_CODGRUPO, n.NO_CODIGO as NATUREZA_ITEM\n"
            "from %1 i\n"
            "left join produtos p on (p.pr_registro = i.pr_registro)\n"
            "left join grupoproduto g on (g.gr_registro = p.gr_registro)\n"
            "left join naturezaope n on (n.no_registro = i.no_registro)\n"
            "where i.nf_registro = :NF order by i.IT_NUMERO")
            .arg(QLatin1String(tabela)),
        {{"NF", nota}}));
}

// The species, or "NF" when blank.
QString especie(const Linha& n)
{
    const QString e = txt(n, "NF_ESPECIE").trimmed();
    return e.isEmpty() ? QStringLiteral("NF") : e;
}

// The exit date, or the issue date when there is none; toDate() drops the time of day.
QVariant dataSaida(const Linha& n)
{
    const QVariant s = n.value("NF_DTASAIDA");
    return (s.isNull() ? n.value("NF_DTAEMISSAO") : s).toDate();
}

// Fills the code with zeros on the right up to six characters: "5102" becomes "510200". A blank
// code gives six spaces instead of zeros, and one longer than six is not cut.
QString codigoNatureza(const QString& codigo)
{
    const QString c = codigo.trimmed();
    return c.isEmpty() ? QString(6, ' ') : c.leftJustified(6, QLatin1Char('0'));
}

// The group of an item: its product group's code, or the group's key when it has none.
qint64 grupoDoItem(const Linha& i)
{
    const QString codigo = txt(i, "GR_CODGRUPO").trimmed();
    return codigo.isEmpty() ? NumeroOuZero(i.value("PRODUTO_GRUPO")) : NumeroOuZero(codigo);
}

QString classificacao(const Linha& i)
{
    return SomenteNumeros(txt(i, "PR_CLASSFISCAL"));
}

// The item's number in the record's four positions: goods are numbered
// from 1, the services of a combined invoice from 10001 and its shipments
// from 20001, so those write their number within their own page.
qint64 numeroItem(const Linha& i)
{
    // 10002 gives 2 and 20015 gives 15, while 9999 stays as it is.
    const qint64 n = NumeroOuZero(i.value("IT_NUMERO"));
    return n > 9999 ? n % 10000 : n;
}

// Builds the 44 values of record 25 in field order. linha24 and linha24Emitida overwrite entries
// of this list by index, and linha24 also counts from its end, so adding, removing or moving a
// value here means adjusting both.
QVariantList linha25(const Linha& i)
{
    // The situation is split in two fields, its first character and the next two: "060" gives 0
    // and 60.
    const QString situacao = txt(i, "IT_RTICMS").trimmed();
    // Operation "2" writes the item's weight in the quantity field; the other operations write the
    // quantity itself.
    const bool peso = txt(i, "IT_OPERACAO").trimmed() == QLatin1String("2");
    const QVariant zero = val(Decimal());
    return {"25",
            grupoDoItem(i),
            NumeroOuZero(i.value("PR_CODIGO")),
            "000000",
            NumeroOuZero(situacao.left(1)),
            NumeroOuZero(situacao.mid(1, 2)),
            txt(i, "IT_UNIDADE"),
            val(dec(i, peso ? "IT_PESO" : "IT_QUANTIDADE")),
            val(dec(i, "IT_VLRUNITARIO")),
            val(dec(i, "IT_VLRSUBTOTAL")),
            val(dec(i, "IT_ALQICMS")),
            val(dec(i, "IT_ALQIPI")),
            val(dec(i, "IT_VLRIPI")),
            val(dec(i, "IT_VLRDESCONTO")),
            NumeroOuZero(i.value("IT_RTIPI")),
            val(dec(i, "IT_VLRFRETE")),
            val(dec(i, "IT_VLRBASESUBS")),
            val(dec(i, "IT_ALQSUBSICMS")),
            val(dec(i, "IT_VLRICMSSUBS")),
            NumeroOuZero(i.value("NATUREZA_ITEM")),
            val(dec(i, "IT_VLRBASEICMS")),
            numeroItem(i),
            classificacao(i),
            val(dec(i, "IT_VLRICMS")),
            zero,
            zero,
            val(dec(i, "IT_VLRBASEIPI")),
            zero,
            zero,
            val(dec(i, "PR_ALQMARGEM")),
            val(dec(i, "IT_VLRRETIDA")),
            "0",
            txt(i, "RTP_CODIGO_PIS").trimmed(),
            txt(i, "RTP_CODIGO_COFINS").trimmed(),
            val(dec(i, "IT_VLRSEGURO")),
            val(dec(i, "IT_VLRDESCONTO")),
            "1",
            "0000",
            val(dec(i, "IT_BASEPIS")),
            val(dec(i, "IR_ALQPIS")),
            val(dec(i, "IT_VLRPIS")),
            val(dec(i, "IT_BASECOFINS")),
            val(dec(i, "IT_ALQCOFINS")),
            val(dec(i, "IT_VLRCOFINS"))};
}

// Record 24 of an incoming invoice's item: record 25's fields but the
// quantity always, no freight, and positions 233 to 418 blank.
QVariantList linha24(const Linha& i)
{
    QVariantList l = linha25(i);
    l[0] = "24";
    l[7] = val(dec(i, "IT_QUANTIDADE"));
    l[15] = val(Decimal());
    // Keeps values 0 to 21, puts one blank in place of values 22 to 37, and ends with the six PIS
    // and COFINS values, 38 to 43: 29 values in all. Streaming a list into a list appends its
    // elements and does not nest it.
    return l.mid(0, 22) << QString() << l.mid(l.size() - 6);
}

// Record 24 of an entry issued on the outgoing form. Unlike linha24 it keeps all 44 positions of
// linha25 and replaces some in place: the product is written as the text of IT_PRODUTO, and both
// parts of the ICMS situation are zero.
QVariantList linha24Emitida(const Linha& i)
{
    QVariantList l = linha25(i);
    l[0] = "24";
    l[2] = txt(i, "IT_PRODUTO").trimmed();
    l[4] = 0;
    l[5] = 0;
    l[7] = val(dec(i, "IT_QUANTIDADE"));
    l[14] = txt(i, "IT_RTIPI");
    l[20] = val(dec(i, "IT_VLRICMS"));
    // Positions 24, 25, 27 and 28 are the ones linha25 leaves at zero; here they carry the item's
    // exempt and other amounts, first for ICMS and then for IPI.
    l[24] = val(dec(i, "IT_VLRISENTAS"));
    l[25] = val(dec(i, "IT_VLROUTRAS"));
    l[27] = val(dec(i, "IT_VLRISENTASIPI"));
    l[28] = val(dec(i, "IT_VLROUTRASIPI"));
    l[29] = val(dec(i, "IT_ALQIVA"));
    l[32] = txt(i, "RTP_CODIGO_PIS");
    l[33] = txt(i, "RTP_CODIGO_COFINS");
    // linha25 writes the discount a second time at this position; here it gives way to the other
    // expenses.
    l[35] = val(dec(i, "IT_VLROUTRASDESP"));
    l[36] = "0";
    return l;
}

// The summary of a run of items: per band, and per group.
struct Faixa {
    // All of these are sums over the band's items but aliquotaSt, which is the highest
    // substitution rate found among them.
    Decimal base, icms, baseSt, aliquotaSt, st, retido, baseIpi, ipi, isentasIpi, outrasIpi;
};
// The bands in the order their lines are written. Zero has to come first: the exempt and other
// amounts are set back to zero after the first line written, so they would otherwise land on a
// line with a rate.
const std::array<int, 5> kFaixas = {0, 7, 12, 18, 25};

// Only an exact match gives a band: 12 gives 12, while 0 and a rate outside the list, such as 8.8,
// both give 0.
int faixaDaAliquota(const Decimal& aliquota)
{
    for (int k : {7, 12, 18, 25})
        if (aliquota == Decimal(k))
            return k;
    return 0;
}

// RTC_TIPO of an ICMS situation, each code read once.
class TiposSituacao {
public:
    int tipo(const QString& situacao)
    {
        // The code is brought to three digits before it is looked up, so "60" and "060" share one
        // cache entry and one query.
        const QString codigo = StrZero(NumeroOuZero(situacao), 3);
        const auto it = tipos_.constFind(codigo);
        if (it != tipos_.constEnd())
            return *it;
        const SelecaoTextoFiscal s = SelecionarTextoFiscal(
            QStringLiteral("select RTC_TIPO from ICMSTRIB where RTC_CODIGO = :C"), {{"C", codigo}});
        // A code the table lacks gets type 0, and that is cached as well, so it is not queried
        // again.
        const int t = s.linhas.isEmpty() ? 0 : int(NumeroOuZero(s.linhas.first().value(0)));
        tipos_.insert(codigo, t);
        return t;
    }

private:
    QHash<QString, int> tipos_;
};

// Returns the client's document and sets `uf` as a second result. A client that is not found gives
// blanks of the full width, 15 for the document and 2 for the state, and the invoice is still
// written.
QString participanteCliente(const QVariant& cliente, const QString& empresa, QString& uf)
{
    const QList<Linha> c = linhasDe(SelecionarTextoFiscal(
        QStringLiteral(
            "select CL_TIPO, CL_CNPJ, CL_CPF, CL_EST from clientes where CFCODIGO = :C and cecodemp = :E"),
        {{"C", cliente}, {"E", empresa}}));
    if (c.isEmpty()) {
        uf = QString(2, ' ');
        return QString(15, ' ');
    }
    uf = txt(c.first(), "CL_EST").trimmed().left(2);
    return DocumentoParticipante(txt(c.first(), "CL_TIPO").trimmed() == QLatin1String("1"),
                                 txt(c.first(), "CL_CNPJ"), txt(c.first(), "CL_CPF"));
}

// The observation an incoming invoice keeps as an amount, typed in the
// Brazilian notation or with a decimal point; a text that is no number stops
// the file, naming the invoice.
Decimal valorObservacao(const Linha& n)
{
    // Called only when NFOBS2 is not null. The exception leaves NotasEntradaTextoFiscal, so one
    // bad observation means that no incoming invoice is returned at all.
    const QString texto = txt(n, "NFOBS2");
    const std::optional<Decimal> v = ValorDigitado(texto);
    if (!v)
        throw ErroCampoArquivo(
            QString::fromUtf8("Nota fiscal de entrada %1: a observação \"%2\" não é um valor.")
                .arg(txt(n, "NF_NUMERO").trimmed(), texto.trimmed()));
    return *v;
}

// The fields of records 20 and 21 after position 402: the NF-e key (an
// outgoing invoice's; blanks for an incoming one), the number twice, the
// freight mode (outgoing), the freight, insurance, discount and other
// expenses, and zeros (outgoing) in the last 18 positions.
QVariantList camposNota(const Linha& n, bool saida)
{
    // The identifier of an NF-e is "NFe" followed by the 44 digits of the key; only the digits are
    // written.
    QString chave = saida ? txt(n, "NFE_ID").trimmed() : QString();
    if (chave.startsWith(QLatin1String("NFe")))
        chave.remove(0, 3);
    QVariantList l{chave, n.value("NF_NUMERO"), n.value("NF_NUMERO")};
    for (int i = 0; i < 8; ++i)
        l << QString();
    l << (saida ? txt(n, "NF_FRETE").trimmed() : QString()) << QString() << QString();
    // The two invoice tables name the discount differently, so the column depends on the
    // direction.
    l << val(dec(n, "NF_VLRFRETE")) << val(dec(n, "NF_VLRSEGURO"))
      << val(dec(n, saida ? "NF_VLRDESCNOTA" : "NF_DESCONTO")) << val(dec(n, "NF_VLROUTRASDESP")) << QString()
      << (saida ? QString(18, QLatin1Char('0')) : QString());
    return l;
}

// One band's summary line of an invoice, before the fields its record
// writes of its own.
struct ResumoFaixa {
    QString natureza, participante, uf;
    QVariant data;  // exit or entry date
    // The invoice's total on the first line written for it, zero on later ones, so that adding up
    // the lines does not count it twice.
    Decimal total;
    int faixa;
    Faixa valores;
    Decimal isentas, outras, aliquotaIpi;
};

// Fields 1 to 27, shared by records 20 and 21.
QVariantList camposResumo(const char* registro, const Linha& n, const ResumoFaixa& r)
{
    const Faixa& f = r.valores;
    return {registro,
            r.natureza,
            r.participante,
            QString(),
            r.uf,
            n.value("NF_NUMERO"),
            n.value("NF_NUMERO"),
            txt(n, "NF_SERIE"),
            especie(n),
            r.data,
            n.value("NF_DTAEMISSAO").toDate(),
            val(r.total),
            val(f.base),
            val(Decimal(r.faixa)),
            val(f.icms),
            val(r.isentas),
            val(r.outras),
            val(f.baseIpi),
            val(r.aliquotaIpi),
            val(f.ipi),
            val(f.isentasIpi),
            val(f.outrasIpi),
            val(Decimal()),
            val(f.baseSt),
            val(f.aliquotaSt),
            val(f.st),
            val(f.retido)};
}

}  // namespace

// Writes one record 20 per invoice, with no split by rate, followed by a record 24 for each item.
// The amounts are the invoice's own columns and are not checked against the items. A supplier that
// is not found gives a blank document and state.
QList<NotaTextoFiscal> EntradasEmitidasTextoFiscal(const PedidoTextoFiscal& p)
{
    QList<NotaTextoFiscal> r;
    for (const Linha& n : notasDoPeriodo(p, true)) {
        NotaTextoFiscal nota;
        nota.numero = txt(n, "NF_NUMERO");
        const QList<Linha> f = linhasDe(SelecionarTextoFiscal(
            QStringLiteral("select FO_TIPO, FO_CNPJ, FO_CPF, FO_EST from fornecedores where CFCODIGO = :C"),
            {{"C", n.value("CFCODIGO")}}));
        const QString participante =
            f.isEmpty() ? QString(15, ' ')
                        : DocumentoParticipante(txt(f.first(), "FO_TIPO").trimmed() == QLatin1String("J"),
                                                txt(f.first(), "FO_CNPJ"), txt(f.first(), "FO_CPF"));
        // The flag of the nature decides whether the stamp lines and the other expenses are
        // written; on an invoice that is not a return they are blank and zero.
        const bool devolucao = txt(n, "NO_FLG_DEVOLUCAO").trimmed() == QLatin1String("S");
        QStringList carimbo;
        // Reads NF_CARIMBO1LINHA1 to NF_CARIMBO1LINHA5. The temporary byte array lives until the
        // end of the full expression, so the pointer stays valid while txt uses it.
        for (int i = 1; i <= 5; ++i)
            carimbo << txt(n, QStringLiteral("NF_CARIMBO1LINHA%1").arg(i).toLatin1().constData());
        nota.linhas.append({&Registro20Emitida(),
                            {"20",
                             codigoNatureza(txt(n, "NOCODIGO")),
                             participante,
                             QString(),
                             f.isEmpty() ? QString() : txt(f.first(), "FO_EST").left(2),
                             n.value("NF_NUMERO"),
                             QString(),
                             txt(n, "NF_SERIE"),
                             especie(n),
                             dataSaida(n),
                             n.value("NF_DTAEMISSAO").toDate(),
                             val(dec(n, "NF_VLRTOTALNF")),
                             val(dec(n, "NF_VLRBASEICMS")),
                             val(dec(n, "NF_ALQICMS")),
                             val(dec(n, "NF_VLRICMS")),
                             val(dec(n, "NF_VLRISENTASICMS")),
                             val(dec(n, "NF_VLROUTRASICMS")),
                             val(dec(n, "NF_VLRBASEIPI")),
                             "000000",
                             val(dec(n, "NF_VLRIPI")),
                             val(dec(n, "NF_VLRISENTASIPI")),
                             val(dec(n, "NF_VLROUTRASIPI")),
                             val(Decimal()),
                             val(dec(n, "NF_VLRBASESUBTRIB")),
                             "000000",
                             val(dec(n, "NF_VLRSUBSICMS")),
                             val(dec(n, "NF_VLRRETIDO")),
                             devolucao ? carimbo.join(QLatin1Char(' ')) : QString(),
                             val(devolucao ? dec(n, "NF_VLROUTRASDESP") : Decimal()),
                             "F"}});
        for (const Linha& i : itensDaNota(n.value("NF_REGISTRO")))
            nota.linhas.append({&Registro24Emitida(), linha24Emitida(i)});
        r << nota;
    }
    return r;
}

// Groups the items of each invoice into summary rows, gathers the rows of one nature into bands,
// and writes per band a record 21 followed by its records 25. An invoice with two natures and
// rates of 12 and 18 in each can therefore give four records 21.
QList<NotaTextoFiscal> NotasSaidaTextoFiscal(const PedidoTextoFiscal& p)
{
    // Shared by all invoices of the run, so each situation code costs one query however many items
    // use it.
    TiposSituacao situacoes;
    QList<NotaTextoFiscal> r;
    for (const Linha& n : notasDoPeriodo(p, false)) {
        NotaTextoFiscal nota;
        nota.numero = txt(n, "NF_NUMERO");
        const QList<Linha> itens = itensDaNota(n.value("NF_REGISTRO"));
        // The summary rows: the items by nature, ICMS rate, ICMS and IPI
        // situation and IPI rate, a missing nature first.
        using Chave = std::tuple<bool, qint64, Decimal, QString, QString, Decimal>;
        // Holds pointers into `itens`, which must stay unchanged while this map is in use. The
        // map's ordering matters too: it puts the rows of one nature side by side and sorts them
        // by rising ICMS rate, and the loops below rely on both.
        std::map<Chave, QList<const Linha*>> linhasResumo;
        for (const Linha& i : itens) {
            const QVariant natureza = i.value("NO_REGISTRO");
            linhasResumo[Chave{!natureza.isNull(), NumeroOuZero(natureza), dec(i, "IT_ALQICMS"),
                               txt(i, "IT_RTICMS"), txt(i, "IT_RTIPI"), dec(i, "IT_ALQIPI")}]
                .append(&i);
        }
        QString uf;
        const QString participante = participanteCliente(n.value("CFCODIGO"), p.empresaClientes, uf);
        const bool devolucao = txt(n, "NO_FLG_DEVOLUCAO").trimmed() == QLatin1String("S");
        Decimal total = dec(n, "NF_VLRTOTALNF");
        auto grupo = linhasResumo.begin();
        // Each pass handles one nature. The inner loop moves `grupo` on past that nature's rows,
        // so there is no increment here. `natureza` is a copy of the key's values and stays valid
        // as the iterator moves.
        while (grupo != linhasResumo.end()) {
            const auto natureza = std::make_pair(std::get<0>(grupo->first), std::get<1>(grupo->first));
            std::map<int, Faixa> faixas;
            Decimal isentas, outras, aliquotaIpi;
            bool primeira = true;
            Decimal ultimaAliquota;
            bool soServicos = true;
            const Linha* primeiroItem = grupo->second.first();
            for (; grupo != linhasResumo.end() &&
                   std::make_pair(std::get<0>(grupo->first), std::get<1>(grupo->first)) == natureza;
                 ++grupo) {
                const Decimal aliquota = std::get<2>(grupo->first);
                ultimaAliquota = aliquota;
                // Keeps the IPI rate while all rows agree and turns to zero once two differ. It
                // cannot come back: after 5 and 10 it is zero, and a further 5 differs from zero
                // and sets zero again.
                if (primeira)
                    aliquotaIpi = std::get<5>(grupo->first);
                else if (aliquotaIpi != std::get<5>(grupo->first))
                    aliquotaIpi = Decimal();
                primeira = false;
                Faixa& f = faixas[faixaDaAliquota(aliquota)];
                Decimal subtotal;
                for (const Linha* i : grupo->second) {
                    soServicos = soServicos && txt(*i, "IT_TIPOPRODUTO").trimmed() == QLatin1String("S");
                    subtotal += dec(*i, "IT_VLRSUBTOTAL");
                    f.aliquotaSt = std::max(f.aliquotaSt, dec(*i, "IT_ALQSUBSICMS"));
                    // Band 0 takes no ICMS base or amount; its rows count through their subtotal
                    // as exempt or other instead.
                    if (faixaDaAliquota(aliquota) != 0) {
                        f.base += dec(*i, "IT_VLRBASEICMS");
                        f.icms += dec(*i, "IT_VLRICMS");
                    }
                    f.baseSt += dec(*i, "IT_VLRBASESUBS");
                    f.st += dec(*i, "IT_VLRICMSSUBS");
                    f.retido += dec(*i, "IT_VLRRETIDA");
                }
                if (faixaDaAliquota(aliquota) == 0) {
                    // Type 2 is exempt; every other type, including the 0 of an unknown code, goes
                    // to the other amounts.
                    if (situacoes.tipo(std::get<3>(grupo->first)) == 2)
                        isentas += subtotal;
                    else
                        outras += subtotal;
                }
                // Situations 002 and 003 put the row's subtotal under exempt or other IPI. Any
                // other situation adds up the items' own IPI base and amount.
                const QString ipi = std::get<4>(grupo->first).trimmed();
                if (ipi == QLatin1String("002")) {
                    f.isentasIpi += subtotal;
                } else if (ipi == QLatin1String("003")) {
                    f.outrasIpi += subtotal;
                } else {
                    for (const Linha* i : grupo->second) {
                        f.baseIpi += dec(*i, "IT_VLRBASEIPI");
                        f.ipi += dec(*i, "IT_VLRIPI");
                    }
                }
            }
            // Goods without rate whose invoice's totals give a band exactly.
            // The invoice's ICMS is its goods': the services of a combined
            // invoice under a nature of their own take none of it, or the
            // goods' band would be written twice.
            const Decimal icmsNota = dec(n, "NF_VLRICMS"), baseNota = dec(n, "NF_VLRBASEICMS_CALC");
            // Rows come by rising rate, so a last rate of zero means that no row of this nature
            // has a positive one. The test multiplies instead of dividing, which avoids rounding:
            // a base of 1000 with ICMS of 180 fits 18, as 1000 x 18 = 180 x 100. With a positive
            // base at most one band can fit.
            if (!soServicos && ultimaAliquota.isZero() && icmsNota.sign() > 0 && baseNota.sign() > 0)
                for (int k : {7, 12, 18, 25})
                    if (baseNota * Decimal(k) == icmsNota * Decimal(100)) {
                        faixas[k].base = baseNota;
                        faixas[k].icms = icmsNota;
                    }
            // All items of the group share one nature, so the first speaks for them; when it has
            // no code, the invoice's own is used.
            const QString natura = codigoNatureza(txt(*primeiroItem, "NATUREZA_ITEM").trimmed().isEmpty()
                                                      ? txt(n, "NOCODIGO")
                                                      : txt(*primeiroItem, "NATUREZA_ITEM"));
            for (int k : kFaixas) {
                const Faixa f = faixas.count(k) ? faixas[k] : Faixa{};
                // Band 0 needs an exempt or other amount, the others a positive ICMS. A band that
                // is skipped writes no item lines either.
                if (k == 0 ? (isentas + outras).sign() <= 0 : f.icms.sign() <= 0)
                    continue;
                // The other expenses of a return go only on a line that still carries the total,
                // so they too are written at most once per invoice.
                const bool comTotal = !total.isZero();
                const ResumoFaixa resumo{natura, participante, uf,     dataSaida(n), total, k,
                                         f,      isentas,      outras, aliquotaIpi};
                nota.linhas.append(
                    {&Registro21(), camposResumo("21", n, resumo)
                                        << QString()
                                        << val(devolucao && comTotal ? dec(n, "NF_VLROUTRASDESP") : Decimal())
                                        << "C" << QString() << camposNota(n, true)});
                // The items of this nature at this band's rate, and those without rate.
                for (const Linha& i : itens) {
                    const QVariant natureza2 = i.value("NO_REGISTRO");
                    if (std::make_pair(!natureza2.isNull(), NumeroOuZero(natureza2)) != natureza)
                        continue;
                    const QVariant aliquota = i.value("IT_ALQICMS");
                    if (!aliquota.isNull() && dec(i, "IT_ALQICMS") != Decimal(k))
                        continue;
                    nota.linhas.append({&Registro25(), linha25(i)});
                }
                // Spent by the line just written. With a total of 500 and bands 0 and 18, the band
                // 0 line shows 500 and the band 18 line shows zero.
                total = Decimal();
                isentas = Decimal();
                outras = Decimal();
            }
            total = Decimal();
        }
        // An invoice whose bands were all skipped is still returned, with its number and no lines.
        r << nota;
    }
    return r;
}

// Works like NotasSaidaTextoFiscal but with one set of bands per invoice, since the nature is read
// from the invoice and not from its items. The period is tested against the entry date, not the
// issue date.
QList<NotaTextoFiscal> NotasEntradaTextoFiscal(const PedidoTextoFiscal& p)
{
    TiposSituacao situacoes;
    QList<NotaTextoFiscal> r;
    const QList<Linha> notas = linhasDe(SelecionarTextoFiscal(
        QStringLiteral(
            "SELECT ne.*, n.NO_CODIGO as NOCODIGO FROM notaentrada ne\n"
            "left join naturezaope n on (n.no_registro = ne.no_registro)\n"
            "WHERE (ne.nf_dtaentrada >= :DATA1) AND (ne.nf_dtaentrada <= :DATA2) and (ne.cecodemp = "
            ":EMPRESA)\n"
            "order by ne.nf_registro"),
        {{"DATA1", QDateTime(p.inicio, QTime(0, 0))},
         {"DATA2", QDateTime(p.fim, QTime(23, 59, 59))},
         {"EMPRESA", p.empresa}}));
    for (const Linha& n : notas) {
        NotaTextoFiscal nota;
        nota.numero = txt(n, "NF_NUMERO");
        const QList<Linha> itens = itensDaNota(n.value("NF_REGISTRO"), "notaentradaitens");
        // The summary rows: the items by ICMS rate (a missing one first),
        // ICMS situation, IPI situation and IPI rate.
        using Chave = std::tuple<bool, Decimal, QString, QString, Decimal>;
        // As with the outgoing invoices, the pointers refer to `itens`, which must outlive the map
        // unchanged. The leading flag keeps a missing rate apart from a rate of zero, because dec
        // gives zero for both.
        std::map<Chave, QList<const Linha*>> linhasResumo;
        for (const Linha& i : itens)
            linhasResumo[Chave{!i.value("IT_ALQICMS").isNull(), dec(i, "IT_ALQICMS"), txt(i, "IT_RTICMS"),
                               txt(i, "RTI_CODIGO"), dec(i, "IT_ALQIPI")}]
                .append(&i);
        const QList<Linha> f = linhasDe(
            SelecionarTextoFiscal(QStringLiteral("select FO_TIPO, FO_CNPJ, FO_CPF, FO_EST from fornecedores "
                                                 "where CFCODIGO = :C and cecodemp = :E"),
                                  {{"C", n.value("CFCODIGO")}, {"E", p.empresaFornecedores}}));
        const QString participante =
            f.isEmpty() ? QString(15, ' ')
                        : DocumentoParticipante(txt(f.first(), "FO_TIPO").trimmed() == QLatin1String("J"),
                                                txt(f.first(), "FO_CNPJ"), txt(f.first(), "FO_CPF"));
        const QString uf = f.isEmpty() ? QString() : txt(f.first(), "FO_EST").trimmed().left(2);
        const Decimal ipiNota = dec(n, "NF_VLRIPI");
        std::map<int, Faixa> faixas;
        Decimal isentas, outras, aliquotaIpi;
        bool primeira = true;
        for (const auto& [chave, linhas] : linhasResumo) {
            const Decimal aliquota = std::get<1>(chave);
            if (primeira)
                aliquotaIpi = std::get<4>(chave);
            else if (aliquotaIpi != std::get<4>(chave))
                aliquotaIpi = Decimal();
            primeira = false;
            const int k = faixaDaAliquota(aliquota);
            Faixa& fx = faixas[k];
            Decimal subtotal, baseIcms;
            for (const Linha* i : linhas) {
                subtotal += dec(*i, "IT_VLRSUBTOTAL");
                baseIcms += dec(*i, "IT_VLRBASEICMS");
                fx.aliquotaSt = std::max(fx.aliquotaSt, dec(*i, "IT_ALQSUBSICMS"));
                if (k != 0)
                    fx.icms += dec(*i, "IT_VLRICMS");
                fx.baseSt += dec(*i, "IT_VLRBASESUBS");
                fx.st += dec(*i, "IT_VLRICMSSUBS");
                fx.retido += dec(*i, "IT_VLRRETIDA");
            }
            // Here the exempt and other amounts add up the items' ICMS base, where the outgoing
            // invoices add up their subtotal.
            if (k != 0)
                fx.base += baseIcms;
            else if (situacoes.tipo(std::get<2>(chave)) == 2)
                isentas += baseIcms;
            else
                outras += baseIcms;
            const QString ipi = std::get<3>(chave).trimmed();
            if (ipi == QLatin1String("002")) {
                fx.isentasIpi += subtotal;
            } else if (ipi == QLatin1String("003")) {
                fx.outrasIpi += subtotal;
            } else {
                // The IPI base is the row's subtotal, while outgoing invoices take it from the
                // items' IT_VLRBASEIPI.
                fx.baseIpi += subtotal;
                for (const Linha* i : linhas)
                    fx.ipi += dec(*i, "IT_VLRIPI");
            }
            if (fx.ipi.isZero())
                fx.ipi += ipiNota;
        }
        Decimal total = dec(n, "NF_VLRTOTALNF");
        const QVariant obs2 = n.value("NFOBS2");
        const QVariant entrada = n.value("NF_DTAENTRADA");
        for (int k : kFaixas) {
            // Asks count() first because faixas[k] alone would insert an empty band.
            const Faixa fx = faixas.count(k) ? faixas[k] : Faixa{};
            if (k == 0 ? (isentas + outras).sign() <= 0 : fx.icms.sign() <= 0)
                continue;
            const ResumoFaixa resumo{codigoNatureza(txt(n, "NOCODIGO")),
                                     participante,
                                     uf,
                                     (entrada.isNull() ? n.value("NF_DTAEMISSAO") : entrada).toDate(),
                                     total,
                                     k,
                                     fx,
                                     isentas,
                                     outras,
                                     aliquotaIpi};
            // NFOBS2 governs two fields: when it is null, both its own amount and NFDIFALIQ are
            // written as zero, even if NFDIFALIQ holds a value.
            nota.linhas.append(
                {&Registro20(), camposResumo("20", n, resumo)
                                    << txt(n, "NFOBS1") << val(obs2.isNull() ? Decimal() : valorObservacao(n))
                                    << "F" << val(obs2.isNull() ? Decimal() : dec(n, "NFDIFALIQ"))
                                    << QString() << camposNota(n, false)});
            // The items at exactly this band's rate.
            for (const Linha& i : itens)
                if (!i.value("IT_ALQICMS").isNull() && dec(i, "IT_ALQICMS") == Decimal(k))
                    nota.linhas.append({&Registro24(), linha24(i)});
            // As in the outgoing invoices, the first line written carries the total and later
            // bands of the same invoice show zero.
            total = Decimal();
            isentas = Decimal();
            outras = Decimal();
        }
        r << nota;
    }
    return r;
}

}  // namespace kv::fiscal
