/*
 * Builds one text file from the record families the request turns on. All selections are loaded
 * into memory before the output is created, so a failing query stops the run without touching the
 * destination. The rows are then written family by family: participants (10), groups (12),
 * products (13), invoices, DIPI items (50) and service invoices (40). The linhaNN functions turn
 * one row into a value list whose order has to match the record of that number. A field error is
 * rethrown with the row's key in front and ends the run before the file is concluded.
 */
#include "fiscal/GeracaoTextoFiscal.h"

#include "db/ReadOnlyQuery.h"
#include "fiscal/NotasSaidaTextoFiscal.h"
#include "fiscal/RegistrosTextoFiscal.h"
#include "fiscal/SelecaoTextoFiscal.h"
#include "fiscal/TGeraArquivo.h"
#include "common/Formatting.h"
#include "platform/Decimal.h"

#include <QDateTime>
#include <QDir>

namespace kv::fiscal {

QString DestinoTextoFiscal(const QString& pastaDados, const QDate& inicio, const QDate& fim)
{
    // Start day, end day and start month: 1 to 31 March gives "NS013103.TXT". The year is not part
    // of the name, so the same days of another year lead to the same file. In Qt formats "MM" is
    // the month, while "mm" would be minutes.
    const QString nome = "NS" + inicio.toString("dd") + fim.toString("dd") + inicio.toString("MM") + ".TXT";
    return QDir(pastaDados.isEmpty() ? QDir::homePath() : pastaDados).filePath(nome);
}

// The comparison is exact and case-sensitive. These names are not the labels given to the progress
// callback, which gets "Fornecedor" or "Nota de Entrada", for example.
bool FamiliaTextoFiscalConstruida(const QString& familia)
{
    return familia == QLatin1String("Clientes") || familia == QLatin1String("Fornecedores") ||
           familia == QLatin1String("Produtos") || familia == QLatin1String("Mercantil") ||
           familia == QLatin1String("Entradas") || familia == QLatin1String("DIPI") ||
           familia == QLatin1String("Conjugada") || familia == QLatin1String("Servicos");
}

namespace {

// Clients or suppliers registered in the period, with the client's
// collection and delivery addresses.
SelecaoTextoFiscal participantes(bool clientes, const PedidoTextoFiscal& p)
{
    // The clients' registration is a moment, the suppliers' a day.
    QVariantMap valores{{"DATA1", clientes ? QVariant(QDateTime(p.inicio, QTime(0, 0))) : QVariant(p.inicio)},
                        {"DATA2", clientes ? QVariant(QDateTime(p.fim, QTime(23, 59, 59))) : QVariant(p.fim)},
                        {"EMPRESA", clientes ? p.empresaClientes : p.empresaFornecedores}};
    // The left joins keep a client that has no collection or delivery address. The aliases
    // COBRANCA and ENTREGA carry the joined rows' own keys, so linha10 can tell a missing address
    // (null key) from one whose fields are merely blank.
    if (clientes)
        return SelecionarTextoFiscal(
            "SELECT c.*, cb.CB_ENDERECO, cb.CB_NUMERO, cb.CB_BAIRRO, cb.CB_CEP, cb.CB_CIDADE, cb.CB_ESTADO,\n"
            "cg.CG_ENDERECO, cg.CG_NUMERO, cg.CG_BAIRRO, cg.CG_CEP, cg.CG_CIDADE, cg.CG_ESTADO,\n"
            "cb.CB_REGISTRO as COBRANCA, cg.CG_REGISTRO as ENTREGA,\n"
            // The client form writes CL_EMAIL_NEW; CL_EMAIL is the older column.
            "coalesce(nullif(trim(c.CL_EMAIL_NEW), ''), c.CL_EMAIL) as EMAIL_CLIENTE\n"
            "FROM clientes c\n"
            "left join CLI_EDCOBRANCA cb on (cb.CB_REGISTRO = c.CB_REGISTRO)\n"
            "left join CLI_EDENTREGA cg on (cg.CG_REGISTRO = c.CG_REGISTRO)\n"
            "WHERE (c.cl_datacad >= :DATA1) AND (c.cl_datacad <= :DATA2) and (c.cecodemp = :EMPRESA)\n"
            "order by c.CFCODIGO",
            valores);
    // Uses the same three marker names as the client select, so one map serves both; only the
    // value types and the company differ.
    return SelecionarTextoFiscal("SELECT * FROM fornecedores\n"
                      "WHERE (fo_datacad >= :DATA1) AND (fo_datacad <= :DATA2) and (cecodemp = :EMPRESA)\n"
                      "order by CFCODIGO",
                      valores);
}

// Lays out record 10 for either kind of participant. Whichever branch runs, the list has to end
// with the same 39 values, because a value's place in the list decides its field.
QVariantList linha10(const SelecaoTextoFiscal& s, int i, bool cliente)
{
    // Picks the client or the supplier column for the same field, so the layout is written once.
    // The row must come from the matching select of participantes.
    auto v = [&](const char* cliente_, const char* fornecedor) {
        return s.valor(i, cliente ? cliente_ : fornecedor);
    };
    // A company is type "1" among clients and "J" among suppliers; this decides between CNPJ and
    // CPF and which phone columns are read. The outer choice is on the same flag as the one inside
    // v, so the empty column names are not looked up.
    const bool empresa = cliente ? TextoDoValor(v("CL_TIPO", "")) == "1" : TextoDoValor(v("", "FO_TIPO")) == "J";
    QString documento = empresa ? TextoDoValor(v("CL_CNPJ", "FO_CNPJ")) : TextoDoValor(v("CL_CPF", "FO_CPF"));
    // A 14-character CNPJ gets a leading zero to make 15. Other lengths, and a person's CPF, go on
    // as they were read.
    if (empresa && documento.trimmed().size() == 14)
        documento = "0" + documento.trimmed();
    QString inscricao = TextoDoValor(v("CL_INSC", "FO_INSC"));
    if (inscricao.trimmed().isEmpty())
        inscricao = QStringLiteral("ISENTO");
    // Three values in both cases: a person has no fax column here, so an empty string holds the
    // third place.
    QVariantList telefones;
    if (empresa)
        telefones = {v("CL_TEL1", "FO_TEL1"), v("CL_TEL2", "FO_TEL2"), v("CL_FAX", "FO_FAX")};
    else
        telefones = {v("CL_TELRES1", "FO_TELRES1"), v("CL_TELRES2", "FO_TELRES2"), QString()};
    // Starts as six null values each, so a supplier or a client without these addresses still
    // fills the twelve places. An empty list would pull the later fields twelve positions forward.
    QVariantList cobranca(6), entrega(6);
    if (cliente && !s.valor(i, "COBRANCA").isNull())
        cobranca = {s.valor(i, "CB_ENDERECO"), s.valor(i, "CB_NUMERO"), s.valor(i, "CB_BAIRRO"),
                    s.valor(i, "CB_CEP"),      s.valor(i, "CB_CIDADE"), s.valor(i, "CB_ESTADO")};
    if (cliente && !s.valor(i, "ENTREGA").isNull())
        entrega = {s.valor(i, "CG_ENDERECO"), s.valor(i, "CG_NUMERO"), s.valor(i, "CG_BAIRRO"),
                   s.valor(i, "CG_CEP"),      s.valor(i, "CG_CIDADE"), s.valor(i, "CG_ESTADO")};
    QVariantList l{"10",
                   v("CL_DATACAD", "FO_DATACAD"),
                   documento,
                   inscricao,
                   v("CL_FANTASIA", "FO_FANTASIA"),
                   v("CL_RAZAO", "FO_RAZAO"),
                   v("CL_CIDADE", "FO_CIDADE"),
                   v("CL_EST", "FO_EST"),
                   QString(),
                   v("PL_CTA", "PL_CTA"),
                   v("CL_PAIS", "FO_PAIS"),
                   QString(),
                   v("CL_CCM", "FO_CCM"),
                   v("CL_ENDERECO", "FO_ENDERECO"),
                   v("CL_NUMERO", "FO_NUMERO"),
                   v("CL_BAIRRO", "FO_BAIRRO"),
                   v("CL_CEP", "FO_CEP")};
    // The stream operator appends the elements of the phone and address lists one by one, not the
    // lists as single values: 17 + 3 + 1 + 6 + 6 makes 33 before the last six.
    l << telefones << v("EMAIL_CLIENTE", "FO_EMAIL") << cobranca << entrega;
    l << QString(17, '0') << "A" << QString() << v("CL_COMPLEMENTO", "FO_COMPLEMENTO") << (cliente ? "C" : "F")
      << "N";
    return l;
}

// The invoices of the service families with their items (the service
// code's order, so the first one gives the code and the ISS rate) and the
// participant of records 40.
struct NotaServico {
    // Read by index in linha40, so the column list that fills it in notasServico must keep this
    // order.
    QVariantList nota;  // NF_NUMERO, NF_SERIE, NF_DTAEMISSAO, NF_VLRISS, NF_VLRIRRF, NF_VLRINSS
    // The service code of the first item; empty when the item select returns no row, and then the
    // rate below stays null.
    QString codigoServico;
    QVariant aliquotaIss;
    // Sum over the selected items, including those whose service code differs from the one kept
    // above.
    Decimal totalServicos;
    QString participante;
};

// A client of the client registry as records 40 name it: a company's CNPJ in
// 15 characters, a person's CPF, 15 blanks when there is none.
QString participanteServico(const QVariantMap& c)
{
    // An empty map means that no client row was found, not that the client has no document.
    if (c.isEmpty())
        return QString(15, ' ');
    return DocumentoParticipante(TextoDoValor(c.value("CL_TIPO")).trimmed() == QLatin1String("1"),
                                 TextoDoValor(c.value("CL_CNPJ")), TextoDoValor(c.value("CL_CPF")));
}

// One select finds the invoices; then two more run for each of them, one for its items and one for
// its client. The flag chooses between type 'C' invoices that have a service item and type 'S'
// invoices, and both leave out status '2'.
QList<NotaServico> notasServico(bool conjugadas, const PedidoTextoFiscal& p)
{
    // The end bound is the last second of the day, so an invoice stamped in the afternoon of the
    // last day still falls inside the period.
    const QVariantMap periodo{{"DATA1", QDateTime(p.inicio, QTime(0, 0))},
                              {"DATA2", QDateTime(p.fim, QTime(23, 59, 59))},
                              {"EMPRESA", p.empresa}};
    // A combined invoice counts when it has a service item; each invoice once.
    const SelecaoTextoFiscal notas = SelecionarTextoFiscal(
        conjugadas ? QStringLiteral("select distinct ns.NF_REGISTRO, ns.NF_NUMERO, ns.NF_SERIE, ns.NF_DTAEMISSAO, "
                                    "ns.NF_VLRISS, ns.NF_VLRIRRF, ns.NF_VLRINSS, ns.CFCODIGO from notasaida ns\n"
                                    "join notasaidaitens nsi on (ns.nf_registro = nsi.nf_registro)\n"
                                    "join produtos pr on (nsi.pr_registro = pr.pr_registro)\n"
                                    "where ns.nf_dtaemissao >= :DATA1 and ns.nf_dtaemissao <= :DATA2 and ns.cecodemp = "
                                    ":EMPRESA and ns.nf_tipo = 'C' and ns.nf_status <> '2' and pr.pr_tipo = 'S'\n"
                                    "order by ns.nf_numero, ns.nf_registro")
                   : QStringLiteral("select ns.NF_REGISTRO, ns.NF_NUMERO, ns.NF_SERIE, ns.NF_DTAEMISSAO, ns.NF_VLRISS, "
                                    "ns.NF_VLRIRRF, ns.NF_VLRINSS, ns.CFCODIGO from notasaida ns\n"
                                    "where ns.nf_dtaemissao >= :DATA1 and ns.nf_dtaemissao <= :DATA2 and ns.cecodemp = "
                                    ":EMPRESA and ns.nf_status <> '2' and ns.nf_tipo = 'S'\n"
                                    "order by ns.nf_numero, ns.nf_registro"),
        periodo);
    // For combined invoices the extra condition keeps goods items out of the total and out of the
    // choice of code and rate. IT_NUMERO settles the order between items with equal service codes,
    // so the first row does not vary between runs.
    const QString itens = QStringLiteral("SELECT pr.PR_CODSERVICO, ns.IT_ALQISS, ns.IT_VLRTOTAL FROM notasaidaitens ns\n"
                                         "left join produtos pr on (ns.pr_registro = pr.pr_registro)\n"
                                         "where ns.nf_registro = :NF_REGISTRO\n") +
                          (conjugadas ? QStringLiteral("and pr.pr_tipo = 'S'\n") : QString()) +
                          QStringLiteral("order by pr.PR_CODSERVICO, ns.IT_NUMERO");
    QList<NotaServico> r;
    for (int i = 0; i < notas.linhas.size(); ++i) {
        NotaServico n;
        for (const char* c : {"NF_NUMERO", "NF_SERIE", "NF_DTAEMISSAO", "NF_VLRISS", "NF_VLRIRRF", "NF_VLRINSS"})
            n.nota << notas.valor(i, c);
        const SelecaoTextoFiscal s = SelecionarTextoFiscal(itens, {{"NF_REGISTRO", notas.valor(i, "NF_REGISTRO")}});
        if (!s.linhas.isEmpty()) {
            // Row 0 is the first in service code order, so an invoice with several services is
            // reported under one code and one rate.
            n.codigoServico = TextoDoValor(s.valor(0, "PR_CODSERVICO"));
            n.aliquotaIss = s.valor(0, "IT_ALQISS");
        }
        // Adds as decimals, without binary rounding: items of 100.00 and 50.00 give 150.00.
        for (int k = 0; k < s.linhas.size(); ++k)
            n.totalServicos += DecimalDoValor(s.valor(k, "IT_VLRTOTAL")).value<Decimal>();
        // The client registry is searched under empresaClientes, which is a separate setting from
        // the invoices' own company. If no row matches, the map stays empty and the participant
        // becomes 15 blanks.
        db::ReadOnlyQuery c("select CL_TIPO, CL_CNPJ, CL_CPF from clientes where CFCODIGO = :C and cecodemp = :E",
                            {{"C", notas.valor(i, "CFCODIGO")}, {"E", p.empresaClientes}});
        c.open();
        QVariantMap cliente;
        if (c.next())
            cliente = {{"CL_TIPO", c.row().value(0)}, {"CL_CNPJ", c.row().value(1)}, {"CL_CPF", c.row().value(2)}};
        n.participante = participanteServico(cliente);
        r << n;
    }
    return r;
}

// Twenty-five values for record 40. The invoice number goes in twice, as does the ISS value
// (places 9 and 19), and zeros or empty strings hold the places that have no source here. The
// service code is split by position: "12345678" gives "12345" and then "5678", and a code of four
// characters or fewer leaves the second part empty.
QVariantList linha40(const NotaServico& n)
{
    // A typed decimal zero, so the unused amount fields receive the same kind of value as the
    // filled ones.
    const QVariant zero = QVariant::fromValue(Decimal());
    return {"40",
            n.codigoServico.left(5),
            n.nota[0],
            n.nota[0],
            TextoDoValor(n.nota[1]),
            n.nota[2].toDate(),
            QVariant::fromValue(n.totalServicos),
            DecimalDoValor(n.aliquotaIss),
            DecimalDoValor(n.nota[3]),
            zero,
            zero,
            QString(),
            n.participante,
            n.codigoServico.mid(4, 4),
            DecimalDoValor(n.nota[4]),
            DecimalDoValor(n.nota[5]),
            "NFS  ",
            "T",
            DecimalDoValor(n.nota[3]),
            QString(),
            zero,
            QString(),
            zero,
            QString(),
            zero};
}

// The DIPI items of the current company's invoices: the outgoing ones not
// cancelled first, then the incoming ones whatever their status (as their
// own family), every item (two equal items of one invoice are two lines).
SelecaoTextoFiscal itensDipi(const PedidoTextoFiscal& p)
{
    // Both halves of the union must return matching columns, which is why texts and amounts are
    // cast to fixed types; the names linha50 looks up come from the first half. "order by 10, 1"
    // sorts by ORIGEM (1 outgoing, 2 incoming) and then by invoice number. Incoming invoices are
    // dated by entry, not by issue. Participants and products are left joined, so an item without
    // one keeps its line, while the nature must exist and have no_dipi = 'S'.
    return SelecionarTextoFiscal(
        "select n.NF_NUMERO, cast(n.NF_SERIE as varchar(4)) as NF_SERIE, cast(c.CL_CNPJ as varchar(20)) as CNPJ,\n"
        "cast(c.CL_CPF as varchar(20)) as CPF, cast(np.NO_CODIGO as varchar(10)) as NO_CODIGO,\n"
        "cast(pr.PR_CLASSFISCAL as varchar(20)) as PR_CLASSFISCAL, cast(pr.PR_DESCRICAO as varchar(100)) as "
        "PR_DESCRICAO,\n"
        "cast(i.IT_VLRSUBTOTAL as numeric(15, 2)) as IT_VLRSUBTOTAL, n.NF_DTAEMISSAO as DATA_NOTA, 1 as ORIGEM\n"
        "from notasaidaitens i join notasaida n on (n.nf_registro = i.nf_registro)\n"
        "left join clientes c on (c.cfcodigo = n.cfcodigo)\n"
        "join naturezaope np on (np.no_registro = n.no_registro)\n"
        "left join produtos pr on (pr.pr_registro = i.pr_registro)\n"
        "where np.no_dipi = 'S' and n.nf_dtaemissao >= :DATA1 and n.nf_dtaemissao <= :DATA2\n"
        "and n.cecodemp = :EMPRESA and n.nf_status <> '2'\n"
        "union all\n"
        "select n.NF_NUMERO, cast(n.NF_SERIE as varchar(4)), cast(f.FO_CNPJ as varchar(20)), cast(f.FO_CPF as "
        "varchar(20)),\n"
        "cast(np.NO_CODIGO as varchar(10)), cast(pr.PR_CLASSFISCAL as varchar(20)), cast(pr.PR_DESCRICAO as "
        "varchar(100)),\n"
        "cast(i.IT_VLRSUBTOTAL as numeric(15, 2)), n.NF_DTAENTRADA, 2\n"
        "from notaentradaitens i join notaentrada n on (n.nf_registro = i.nf_registro)\n"
        "left join fornecedores f on (f.cfcodigo = n.cfcodigo)\n"
        "join naturezaope np on (np.no_registro = n.no_registro)\n"
        "left join produtos pr on (pr.pr_registro = i.pr_registro)\n"
        "where np.no_dipi = 'S' and n.nf_dtaentrada >= :DATA1 and n.nf_dtaentrada <= :DATA2\n"
        "and n.cecodemp = :EMPRESA\n"
        "order by 10, 1",
        {{"DATA1", QDateTime(p.inicio, QTime(0, 0))},
         {"DATA2", QDateTime(p.fim, QTime(23, 59, 59))},
         {"EMPRESA", p.empresa}});
}

QVariantList linha50(const SelecaoTextoFiscal& s, int i)
{
    const QString cnpj = TextoDoValor(s.valor(i, "CNPJ")).trimmed();
    // A CNPJ under 15 characters gets a single leading zero, so 14 becomes 15. The CPF is used
    // only when the CNPJ is blank, and it gets no zero.
    const QString documento =
        !cnpj.isEmpty() ? (cnpj.size() < 15 ? "0" + cnpj : cnpj) : TextoDoValor(s.valor(i, "CPF")).trimmed();
    const QDate data = s.valor(i, "DATA_NOTA").toDate();
    // The nature code is filled with zeros on the right: "5102" becomes "510200". A code longer
    // than six characters is not cut here. Year and month are taken from DATA_NOTA, which the
    // period condition keeps from being null.
    return {"50",
            s.valor(i, "NF_NUMERO"),
            TextoDoValor(s.valor(i, "NF_SERIE")).trimmed(),
            documento,
            TextoDoValor(s.valor(i, "NO_CODIGO")).trimmed().leftJustified(6, '0'),
            RemoverSimbolos(TextoDoValor(s.valor(i, "PR_CLASSFISCAL"))),
            QString(),
            TextoDoValor(s.valor(i, "PR_DESCRICAO")),
            DecimalDoValor(s.valor(i, "IT_VLRSUBTOTAL")),
            data.year(),
            data.month()};
}

void avancar(const PedidoTextoFiscal& p, const char* familia, int linha, int linhas)
{
    // The callback is optional, and calling an empty std::function would throw.
    if (p.progresso)
        p.progresso(QString::fromLatin1(familia), linha, linhas);
}

}  // namespace

// Selects, opens, writes and concludes, in that order, and returns the number of lines in the
// file. A failure in selecting or opening comes out as ErroTextoFiscal, a field that cannot be
// written as ErroCampoArquivo with the row's key.
int GerarTextoFiscal(const PedidoTextoFiscal& p)
{
    SelecaoTextoFiscal clientes, fornecedores, grupos, produtos, dipi;
    QList<NotaServico> conjugadas, servicos;
    QList<NotaTextoFiscal> entradas, emitidas, saidas;
    // Asking for goods invoices brings in groups and products even when products were not asked
    // for. The registration limit below needs p.produtos as well, so goods invoices alone take the
    // whole product registry.
    const bool comProdutos = p.produtos || p.mercantil;
    try {
        if (p.clientes)
            clientes = participantes(true, p);
        if (p.fornecedores)
            fornecedores = participantes(false, p);
        if (comProdutos) {
            // Only the products registered by the start of the period when
            // they go with invoices of it.
            const bool ateInicio = p.produtos && (p.mercantil || p.entradas || p.conjugada || p.servicos);
            // Bound only when the condition that mentions :DATA1 is in the text; otherwise an
            // empty map goes along, so values and markers agree.
            const QVariantMap data{{"DATA1", QDateTime(p.inicio, QTime(0, 0))}};
            // The join limits the groups to those with a product that qualifies, and the grouping
            // brings them back to one row each however many products they have.
            grupos = SelecionarTextoFiscal(QString("select G.GR_CODIGO,G.GR_CODGRUPO,G.GR_DESCRICAO\n"
                                        "from GRUPOPRODUTO G, PRODUTOS P\n"
                                        "where P.gr_registro = G.gr_registro\n") +
                                    (ateInicio ? "and P.PR_DTACADASTRO <= :DATA1\n" : "") +
                                    "group by G.GR_CODIGO,G.GR_CODGRUPO,G.GR_DESCRICAO\n"
                                    "order by G.GR_CODIGO",
                                ateInicio ? data : QVariantMap());
            // The outer join keeps products without a group; their GRUPO_CODGRUPO is null, which
            // the writing loop handles.
            produtos = SelecionarTextoFiscal(QString("SELECT p.*,g.gr_codgrupo as GRUPO_CODGRUPO FROM PRODUTOS p\n"
                                          "left outer join GRUPOPRODUTO g on(p.gr_registro=g.gr_registro)\n") +
                                      (ateInicio ? "WHERE PR_DTACADASTRO <= :DATA1\n" : "") + "order by p.PR_REGISTRO",
                                  ateInicio ? data : QVariantMap());
        }
        if (p.entradas)
            entradas = NotasEntradaTextoFiscal(p);
        if (p.mercantil) {
            emitidas = EntradasEmitidasTextoFiscal(p);
            saidas = NotasSaidaTextoFiscal(p);
        }
        if (p.dipi)
            dipi = itensDipi(p);
        if (p.conjugada)
            conjugadas = notasServico(true, p);
        if (p.servicos)
            servicos = notasServico(false, p);
    } catch (const std::exception& e) {
        // Any standard exception from the selections becomes one error type, with the original
        // text kept after the heading.
        throw ErroTextoFiscal(QString::fromUtf8("Problemas na seleção dos dados.\r") + QString::fromUtf8(e.what()));
    }

    // Created only now, after every selection has succeeded. Moving this up would let a failed
    // query happen with the output already open.
    std::unique_ptr<ArquivoSaida> arquivo;
    try {
        arquivo = CriarArquivo(p.destino.trimmed());
    } catch (const std::exception&) {
        // The cause is replaced by one fixed message, so a wrong path and a refused write look the
        // same to the caller.
        throw ErroTextoFiscal(QString::fromUtf8("Arquivo inválido."));
    }
    TGeraArquivo gerador;
    // Holds pointers, so the selections are not copied into the list. A family that was not
    // requested has an empty selection and its loop does nothing; the loops further down rely on
    // the same thing and do not test the request flags again.
    for (const auto& [selecao, cliente, familia] :
         {std::tuple{&clientes, true, "Clientes"}, std::tuple{&fornecedores, false, "Fornecedor"}}) {
        for (int i = 0; i < selecao->linhas.size(); ++i) {
            try {
                Registro10().Gravar(gerador, *arquivo, linha10(*selecao, i, cliente));
            } catch (const ErroCampoArquivo& e) {
                // One bad field ends the whole run, not just this row, so the message has to name
                // the participant's code for the user to find it.
                throw ErroCampoArquivo(QString("%1 %2: %3")
                                           .arg(cliente ? "Cliente" : "Fornecedor",
                                                TextoDoValor(selecao->valor(i, "CFCODIGO")), e.mensagem()));
            }
            avancar(p, familia, i + 1, int(selecao->linhas.size()));
        }
    }
    if (comProdutos) {
        for (int i = 0; i < grupos.linhas.size(); ++i) {
            // A group without its code writes no record.
            if (TextoDoValor(grupos.valor(i, "GR_CODGRUPO")).trimmed().isEmpty())
                continue;
            try {
                // Groups do not report progress; the product loop below starts that bar.
                Registro12().Gravar(gerador, *arquivo,
                                    {"12", NumeroOuZero(grupos.valor(i, "GR_CODIGO")), grupos.valor(i, "GR_DESCRICAO")});
            } catch (const ErroCampoArquivo& e) {
                throw ErroCampoArquivo(QString("Grupo %1: %2").arg(TextoDoValor(grupos.valor(i, "GR_CODIGO")), e.mensagem()));
            }
        }
        for (int i = 0; i < produtos.linhas.size(); ++i) {
            const QString codGrupo = TextoDoValor(produtos.valor(i, "GRUPO_CODGRUPO")).trimmed();
            // The joined group code comes first, so "15" gives 15. When it is blank, or the
            // product has no group row, the product's own GR_REGISTRO is used.
            const qint64 grupo =
                codGrupo.isEmpty() ? NumeroOuZero(produtos.valor(i, "GR_REGISTRO")) : NumeroOuZero(codGrupo);
            QString classificacao = TextoDoValor(produtos.valor(i, "PR_CLASSFISCAL"));
            // Takes out the punctuation so that only the code itself reaches the field:
            // "8471.30-12" becomes "84713012".
            classificacao.remove('.').remove('-').remove(',');
            const QString situacao = TextoDoValor(produtos.valor(i, "RTC_CODIGO")).trimmed();
            try {
                Registro13().Gravar(gerador, *arquivo,
                                    {"13", NumeroOuZero(produtos.valor(i, "PR_CODIGO")), grupo, classificacao,
                                     produtos.valor(i, "PR_DESCRICAO"), produtos.valor(i, "PR_UNDVENDA"),
                                     DecimalDoValor(produtos.valor(i, "PR_ALQIPI")),
                                     situacao.isEmpty() ? 0 : NumeroOuZero(situacao),
                                     DecimalDoValor(produtos.valor(i, "PR_ALQICMS")), "000000", QString(18, '0')});
            } catch (const ErroCampoArquivo& e) {
                throw ErroCampoArquivo(
                    QString("Produto %1: %2").arg(TextoDoValor(produtos.valor(i, "PR_CODIGO")), e.mensagem()));
            }
            avancar(p, "Produtos", i + 1, int(produtos.linhas.size()));
        }
    }
    // The incoming invoices on their bar; the entries issued on the invoice
    // form, then the goods invoices, each on the outgoing invoices' bar from
    // its start.
    for (const auto& [notas, barra] : {std::pair{&entradas, "Nota de Entrada"}, std::pair{&emitidas, "Nota de Saida"},
                                       std::pair{&saidas, "Nota de Saida"}}) {
        for (int i = 0; i < notas->size(); ++i) {
            const NotaTextoFiscal& n = notas->at(i);
            // Each line carries a pointer to its own record layout, so one invoice can mix record
            // types and this loop need not know them. Lines are written in the order in which the
            // invoice's builder stored them.
            for (const LinhaTextoFiscal& l : n.linhas) {
                try {
                    l.registro->Gravar(gerador, *arquivo, l.valores);
                } catch (const ErroCampoArquivo& e) {
                    throw ErroCampoArquivo(QString("Nota fiscal %1: %2").arg(n.numero, e.mensagem()));
                }
            }
            // Counts invoices, not lines: an invoice with ten lines moves the bar by one step.
            avancar(p, barra, i + 1, int(notas->size()));
        }
    }
    for (int i = 0; i < dipi.linhas.size(); ++i) {
        try {
            // The selection already has the outgoing items ahead of the incoming ones, so the loop
            // must keep its order.
            Registro50().Gravar(gerador, *arquivo, linha50(dipi, i));
        } catch (const ErroCampoArquivo& e) {
            throw ErroCampoArquivo(QString("Nota fiscal %1: %2").arg(TextoDoValor(dipi.valor(i, "NF_NUMERO")), e.mensagem()));
        }
        avancar(p, "DIPI", i + 1, int(dipi.linhas.size()));
    }
    // Both service families share record 40 and its builder; they differ only in how notasServico
    // chose the invoices and in the label on the bar.
    for (const auto& [notas, familia] : {std::pair{&conjugadas, "Conjugada"}, std::pair{&servicos, "Servicos"}}) {
        for (int i = 0; i < notas->size(); ++i) {
            try {
                Registro40().Gravar(gerador, *arquivo, linha40(notas->at(i)));
            } catch (const ErroCampoArquivo& e) {
                throw ErroCampoArquivo(QString("Nota fiscal %1: %2").arg(TextoDoValor(notas->at(i).nota[0]), e.mensagem()));
            }
            avancar(p, familia, i + 1, int(notas->size()));
        }
    }
    // Reached only if no record failed. The count returned afterwards covers the lines of all
    // record types together.
    arquivo->Concluir();
    return arquivo->linhas();
}

}  // namespace kv::fiscal
