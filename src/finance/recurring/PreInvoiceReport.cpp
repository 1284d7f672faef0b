/*
 * Builds the pre-invoice report: for each selected client, its addresses, the fixed items and
 * manual entries of the reference month, and their total. montar first selects the clients and may
 * stop with a notice; otherwise it describes the bands and returns the report, whose callbacks do
 * the remaining reading as it is produced. Those callbacks outlive montar, so they hold the
 * request and a cache of items per client through shared pointers. The cache feeds the test for an
 * empty client, the item rows and the total, which therefore agree with each other.
 */
#include "finance/recurring/PreInvoiceReport.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/Field.h"
#include "db/RowCursor.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

#include <QHash>
#include <QVariantMap>

#include <memory>

namespace kv::finance::recurring {

namespace {

using RI = ui::ReportItem;

// Ordered January to December, so month m is at m - 1. A column name cannot be bound as a
// parameter and is put into the SQL text, which is why it comes from this fixed list.
const char* const kColunasDosMeses[12] = {"IT_JANEIRO",  "IT_FEVEREIRO", "IT_MARCO",    "IT_ABRIL",
                                          "IT_MAIO",     "IT_JUNHO",     "IT_JULHO",    "IT_AGOSTO",
                                          "IT_SETEMBRO", "IT_OUTUBRO",   "IT_NOVEMBRO", "IT_DEZEMBRO"};
const QString kMascaraNota = QStringLiteral("###,##0.00");
constexpr double kLarguraNota = 2550;  // Letter at 300 units an inch

// A document written through a mask whose 'a' stand for its characters in
// order; the rest of the mask is copied.
QString comMascara(const QString& texto, const QString& mascara)
{
    const QString t = texto.trimmed();
    // An empty document prints nothing, not the bare punctuation of the mask.
    if (t.isEmpty())
        return {};
    QString out;
    int i = 0;
    // With aaaaa-aaa, 12345678 becomes 12345-678. Punctuation is copied only while characters
    // remain, so 12345 stays 12345 with no trailing dash.
    for (const QChar c : mascara) {
        if (c == QLatin1Char('a')) {
            if (i >= t.size())
                break;
            out += t[i++];
        } else if (i < t.size())
            out += c;
    }
    // Characters beyond the mask's places are appended as they are, so a longer document is not
    // cut.
    return out + t.mid(i);
}

// Subquery for the company whose client register applies: EM_CLIENTECOD when it is filled in,
// otherwise the company itself. If company 02 names 01 there, the clients of 01 are listed. The
// query that embeds it must bind :Empresa.
QString empresaDeClientes()
{
    return QStringLiteral("(select coalesce(nullif(trim(E.EM_CLIENTECOD), ''), E.CECODEMP) from EMPRESAS E "
                          "where E.CECODEMP = :Empresa)");
}

}  // namespace

// Returns the refusal to show, or an empty text when both are filled in. The month is checked
// first, so with both missing only the month is mentioned.
QString PreInvoiceReport::recusaReferencia(const QString& mes, const QString& ano)
{
    if (mes.trimmed().isEmpty())
        return QString::fromUtf8("Favor selecionar o mês de referência.");
    if (ano.trimmed().isEmpty())
        return QString::fromUtf8("Favor selecionar o ano de referência.");
    return {};
}

// Returns the codes of the active clients in print order. Codes 10 and 20 typed give the inclusive
// range 10 to 20, and 10 typed alone as the first code gives just that client. Without a first
// code no code filter applies.
QList<int> PreInvoiceReport::clientes(const Pedido& p)
{
    QString sql = QStringLiteral("select CFCODIGO from CLIENTES where CL_STATUS = 'A' and CECODEMP = ") +
                  empresaDeClientes();
    // Each condition is added together with its value, so the parameters bound below are exactly
    // those named in the SQL text. Empresa is there from the start because the subquery uses it.
    QVariantMap valores{{QStringLiteral("Empresa"), p.empresa}};
    if (p.inicialDigitado && p.finalDigitado) {
        sql += QStringLiteral(" and CFCODIGO >= :Inicial and CFCODIGO <= :Final");
        valores.insert(QStringLiteral("Inicial"), p.clienteInicial);
        valores.insert(QStringLiteral("Final"), p.clienteFinal);
    } else if (p.inicialDigitado) {
        sql += QStringLiteral(" and CFCODIGO = :Inicial");
        valores.insert(QStringLiteral("Inicial"), p.clienteInicial);
    }
    // montar's cursor repeats this order; a change here belongs there too. The client code comes
    // last to settle equal names.
    db::DataSet q(sql + QStringLiteral(" order by CL_FANTASIA, CL_RAZAO, CFCODIGO"));
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    QList<int> out;
    for (q.first(); !q.eof(); q.next())
        out << int(q.field(0).asInteger());
    return out;
}

namespace {

// The product code the configuration names for purchases; the bar code (or a
// column this query does not read) prints nothing.
QString codigoConfigurado(const db::DataSet& q)
{
    // These names and the positions below run in parallel. The positions count the columns of the
    // query in itens, where PR_CODIGO is 0 and the three PR_CHAVE columns are 8, 9 and 10, so
    // reordering that select means changing them.
    static const QStringList colunas{QStringLiteral("PR_CODIGO"), QStringLiteral("PR_CHAVE01"),
                                     QStringLiteral("PR_CHAVE02"), QStringLiteral("PR_CHAVE03")};
    static const int posicoes[] = {0, 8, 9, 10};
    // The configured name is compared in capitals; a name outside the list gives -1 and so an
    // empty code.
    const int i = colunas.indexOf(configuracaoEmpresa().campoCodigoCompras.toUpper());
    return i < 0 ? QString() : q.field(posicoes[i]).asString();
}

}  // namespace

// Gives the client's items for the month with quantity and total worked out. It reads the database
// at each call; the report goes through the cache in montar instead.
QList<PreInvoiceReport::Item> PreInvoiceReport::itens(int cliente, const Pedido& p)
{
    // The month's flag column is one of the twelve the program names.
    const QString flag = QString::fromLatin1(kColunasDosMeses[qBound(1, p.mes, 12) - 1]);
    // The first half takes active fixed items whose flag for the month is S, the second the manual
    // entries of that month and year. Both halves must keep the same columns in the same order, as
    // the code below reads them by position. TIPO, the fifth column, is 1 or 2 and leads the sort,
    // so fixed items come before manual entries, then by product code, value and day. The left
    // joins keep entries that have no product.
    db::DataSet q(
        QStringLiteral(
            "select P.PR_CODIGO, P.PR_DESCRICAO, cast(I.IT_VALOR as numeric(18,4)) as VL, I.IT_VENCIMENTO "
            "as DIA, 1 as TIPO, C.CL_TIPO, C.CL_CNPJ, C.CL_CPF, P.PR_CHAVE01, P.PR_CHAVE02, P.PR_CHAVE03 "
            "from FIXOS_RECEITAS F join "
            "FIXOS_RECEITAS_ITENS I on I.FR_REGISTRO = F.FR_REGISTRO left join PRODUTOS P on "
            "P.PR_REGISTRO = I.PR_REGISTRO join CLIENTES C on C.CFCODIGO = F.CFCODIGO where F.CFCODIGO = "
            ":Cliente and F.CECODEMP = :Empresa and I.IT_ATIVO_INATIVO = 'S' and I.%1 = 'S' "
            "union select P.PR_CODIGO, P.PR_DESCRICAO, cast(A.LA_VALOR as numeric(18,4)), A.LA_DIA, 2, "
            "C.CL_TIPO, C.CL_CNPJ, C.CL_CPF, P.PR_CHAVE01, P.PR_CHAVE02, P.PR_CHAVE03 from CLITITAVULSO A "
            "left join PRODUTOS P on P.PR_REGISTRO = A.PR_REGISTRO join CLIENTES C on C.CFCODIGO = "
            "A.CFCODIGO where A.CFCODIGO = :Cliente and A.CECODEMP = :Empresa and "
            "A.LA_MES = :Mes and A.LA_ANOS = :Ano order by 5, 1, 3, 4")
            .arg(flag));
    q.setParam(QStringLiteral("Cliente"), cliente);
    // A client register shared by several companies holds each company's
    // contracts and entries apart: the pre-invoice lists what the chosen
    // company's run bills.
    q.setParam(QStringLiteral("Empresa"), p.empresa);
    // Month and year select only the manual entries; the fixed items go by the month's flag column
    // and have no year.
    q.setParam(QStringLiteral("Mes"), p.mes);
    q.setParam(QStringLiteral("Ano"), p.ano);
    q.open();
    // Used to cap the due day at the month's length: an item due on day 31 shows day 30 in April.
    const int ultimo = DiasDoMes(p.mes, p.ano);
    QList<Item> out;
    for (q.first(); !q.eof(); q.next()) {
        Item it;
        it.codigo = codigoConfigurado(q).trimmed();
        it.descricao = q.field(1).asString().trimmed();
        it.unitario = q.field(2).asDecimal();
        it.dia = std::min(int(q.field(3).asInteger()), ultimo);
        // A fixed item of a client in the fleet is billed by its vehicles.
        if (q.field(4).asInteger() == 1 && p.frota) {
            // The fleet is searched by document: the CNPJ when the client's type is 1, otherwise
            // the CPF. Manual entries never get here and keep their default quantity.
            const QString documento = q.field(5).asString().trimmed() == QLatin1String("1")
                                          ? q.field(6).asString()
                                          : q.field(7).asString();
            // A client that is not in the fleet keeps the default quantity too.
            if (const auto f = p.frota->doDocumento(documento))
                it.quantidade = f->quantidade;
        }
        // The count is turned into a Decimal so that the product stays in decimal arithmetic:
        // 25.50 for 4 vehicles gives 102.00.
        it.total = it.unitario * Decimal::fromUnits(it.quantidade, 0);
        out << it;
    }
    return out;
}

// Gathers the client's billing, delivery, invoicing and register addresses, leaving out unwanted
// kinds and repeated streets.
QList<PreInvoiceReport::Endereco> PreInvoiceReport::enderecos(int cliente, const Pedido& p)
{
    // Sorting by address text and then by kind brings equal addresses together, which the
    // comparison with the previous one relies on. Among equal ones Cob. comes first, then Ent.,
    // Fat. and Loc., so the first wanted kind in that order is the one printed.
    db::DataSet q(QStringLiteral(
        "select trim(CB_ENDERECO) || ', ' || trim(CB_NUMERO), CB_BAIRRO, CB_CIDADE, CB_ESTADO, CB_CEP, 'Cob.' from "
        "CLI_EDCOBRANCA where CFCODIGO = :Cliente "
        "union select trim(CG_ENDERECO) || ', ' || trim(CG_NUMERO), CG_BAIRRO, CG_CIDADE, CG_ESTADO, CG_CEP, 'Ent.' "
        "from CLI_EDENTREGA where CFCODIGO = :Cliente "
        "union select trim(CF_ENDERECO) || ', ' || trim(CF_NUMERO), CF_BAIRRO, CF_CIDADE, CF_ESTADO, CF_CEP, 'Fat.' "
        "from CLI_EDFATURAMENTO where CFCODIGO = :Cliente "
        "union select trim(CL_ENDERECO) || ', ' || trim(CL_NUMERO), CL_BAIRRO, CL_CIDADE, CL_EST, CL_CEP, 'Loc.' "
        "from CLIENTES where CFCODIGO = :Cliente order by 1, 6"));
    q.setParam(QStringLiteral("Cliente"), cliente);
    q.open();
    QList<Endereco> out;
    // The address printed last, per client: one client's last address never
    // hides the next client's first, and an address left out for its kind
    // does not hide the same street printed under another kind.
    QString anterior;
    for (q.first(); !q.eof(); q.next()) {
        // In SQL, joining text with a null gives null, so a row whose street or number is null
        // arrives here as null and is skipped as empty.
        const db::Field rua = q.field(0);
        const QString endereco = rua.isNull() ? QString() : rua.asString().trimmed();
        const QString tipo = q.field(5).asString();
        if (endereco.isEmpty() || endereco.compare(anterior, Qt::CaseInsensitive) == 0)
            continue;
        // Loc., the address of the client register, has no switch: it is left out only when it is
        // empty or repeats the address just printed.
        if ((tipo == QLatin1String("Cob.") && !p.cobranca) || (tipo == QLatin1String("Fat.") && !p.faturamento) ||
            (tipo == QLatin1String("Ent.") && !p.entrega))
            continue;
        // Set only for an address that is printed. If the same street exists as Cob. and Loc. and
        // billing addresses are off, the Cob. row is skipped without being remembered and the Loc.
        // row prints.
        anterior = endereco;
        out << Endereco{endereco,
                        q.field(1).asString().trimmed(),
                        q.field(2).asString().trimmed(),
                        q.field(3).asString().trimmed(),
                        comMascara(q.field(4).asString(), QStringLiteral("aaaaa-aaa")),
                        tipo};
    }
    return out;
}

// Returns either a notice or a report. The report is only described here: the client rows come
// from the cursor, and the callbacks run while it is being produced.
PreInvoiceReport::Resultado PreInvoiceReport::montar(const Pedido& pedido, const QString& nomeEmpresa,
                                                     const QString& usuario, const QImage& logo)
{
    Resultado r;
    const QList<int> selecionados = clientes(pedido);
    if (selecionados.isEmpty()) {
        r.aviso = QStringLiteral("Nenhum cliente selecionado.");
        return r;
    }
    // A copy shared with the callbacks, because the caller's request may be gone by the time they
    // run.
    auto p = std::make_shared<Pedido>(pedido);
    // Only a single selected client is checked in advance and gets a notice. With several, those
    // without items are dropped during printing, which avoids a query for each client before the
    // report opens.
    if (selecionados.size() == 1 && itens(selecionados.first(), *p).isEmpty()) {
        r.aviso = QString::fromUtf8("Este cliente não possui itens para visualização.");
        return r;
    }
    // The clients stream from the database; each one's items and addresses
    // are read when the report reaches it.
    QString sql = QStringLiteral("select CFCODIGO, CL_FANTASIA, CL_RAZAO, CL_REDUZIDO, CL_TIPO, CL_CNPJ, CL_CPF, "
                                 "CL_RG, CL_INSC from CLIENTES where CFCODIGO in (");
    QVariantMap valores;
    QStringList marcas;
    // One parameter per client: three clients give :C0, :C1, :C2. The list cannot be empty, since
    // an empty selection has already returned above.
    for (int i = 0; i < selecionados.size(); ++i) {
        marcas << QStringLiteral(":C%1").arg(i);
        valores.insert(QStringLiteral("C%1").arg(i), selecionados[i]);
    }
    // An in list does not set the row order, so the sort of clientes is repeated here.
    sql += marcas.join(QStringLiteral(", ")) + QStringLiteral(") order by CL_FANTASIA, CL_RAZAO, CFCODIGO");
    auto cursor = std::make_shared<db::RowCursor>(sql, valores);

    // Items by client code. Several callbacks ask for the same client, and each client's items are
    // read from the database once, on the first request; an empty list is kept as well.
    auto itensDe = std::make_shared<QHash<int, QList<Item>>>();
    // The result refers to an entry inside the hash. Use it at once and do not store it, as a
    // later insertion may move the entries.
    const auto itensDoCliente = [p, itensDe](int cliente) -> const QList<Item>& {
        auto it = itensDe->find(cliente);
        if (it == itensDe->end())
            it = itensDe->insert(cliente, itens(cliente, *p));
        return *it;
    };

    ui::BandedReport rel;
    rel.title = QString::fromUtf8("Relatório Pré-Nota");
    // The height of 3300 is 11 inches at the same 300 units an inch.
    rel.pageSize = QSizeF(kLarguraNota, 3300);
    rel.family = QStringLiteral("Liberation Sans");
    rel.pointSize = 8;
    rel.printIfEmpty = true;
    rel.source = ui::ReportDataSource::fromCursor(cursor);

    // Left margin; most horizontal positions below are offsets from it, and the header line ends
    // at the same distance from the right edge.
    const double esq = 100;
    // The month is padded to two digits, so month 3 of 2024 reads 03/2024.
    const QString referencia = QStringLiteral("%1/%2").arg(pedido.mes, 2, 10, QLatin1Char('0')).arg(pedido.ano);
    QList<RI> cab{RI::label(esq + 320, 60, nomeEmpresa).setBold().size(10),
                    RI::label(esq + 320, 130, QString::fromUtf8("PRÉ-NOTA SERVIÇOS")).setBold().size(12),
                    RI::sys(2150, 60, RI::SystemValue::PageNumber, QStringLiteral("Folha : ")),
                    RI::sys(2150, 110, RI::SystemValue::Date, QString::fromUtf8("Emissão: ")),
                    RI::label(2150, 160, QString::fromUtf8("Usuário: ") + usuario),
                    RI::label(2150, 210, QStringLiteral("Mês/Ano: ") + referencia),
                    RI::line({esq, 240}, {kLarguraNota - esq, 240})};
    // The logo covers 100 to 380 across and the titles start at 420, so the header keeps its
    // layout when there is no logo.
    if (!logo.isNull())
        cab.prepend(RI::image(QRectF(esq, 20, 280, 200), logo));
    rel.pageHeader << ui::ReportBand(260, cab);

    // A client without items of the month prints nothing at all.
    const auto temItens = [itensDoCliente](const ui::ReportContext& c) {
        // Goes through the cache, so asking again for the same client costs no further query.
        return !itensDoCliente(c.masterValue(QStringLiteral("CFCODIGO")).toInt()).isEmpty();
    };
    ui::ReportBand cliente(
        100, {RI::rect(QRectF(esq, 10, 330, 40), true, QColor(0xD8, 0xD8, 0xD8)),
              RI::expr(esq + 10, 40,
                         [](const ui::ReportContext& c) {
                             // The name is cut to 13 characters for the shaded box, which is 330
                             // units wide; the full name follows beside it.
                             return QLatin1Char('(') + c.text(QStringLiteral("CL_FANTASIA")).left(13) + QLatin1Char(')');
                         }),
              RI::expr(esq + 360, 40,
                         [](const ui::ReportContext& c) {
                             return QStringLiteral("Cliente: ") + c.text(QStringLiteral("CL_FANTASIA")) +
                                    QStringLiteral(" - ") + c.text(QStringLiteral("CL_RAZAO"));
                         })
                  .setBold(),
              RI::expr(2050, 40,
                         [](const ui::ReportContext& c) {
                             return QString::fromUtf8("Cód: ") + c.text(QStringLiteral("CL_REDUZIDO"));
                         }),
              RI::expr(esq + 360, 85, [](const ui::ReportContext& c) {
                  // Type 2 prints CPF and RG; any other type prints CNPJ and state registration.
                  if (c.text(QStringLiteral("CL_TIPO")) == QLatin1String("2"))
                      return QStringLiteral("CPF: ") + comMascara(c.text(QStringLiteral("CL_CPF")),
                                                                  QStringLiteral("aaa.aaa.aaa-aa")) +
                             QStringLiteral("   RG: ") + c.text(QStringLiteral("CL_RG"));
                  return QStringLiteral("CNPJ: ") +
                         comMascara(c.text(QStringLiteral("CL_CNPJ")), QStringLiteral("aa.aaa.aaa/aaaa-aa")) +
                         QStringLiteral("   INSC: ") +
                         comMascara(c.text(QStringLiteral("CL_INSC")), QStringLiteral("aaa.aaa.aaa.aaa"));
              })});
    cliente.beforePrint = [temItens](ui::ReportBand&, const ui::ReportContext& c) { return temItens(c); };
    rel.detail << cliente;

    ui::ReportSubDetail enderecosDoCliente;
    // The items are tested before the addresses are read, so a client without items gets no
    // address rows and causes no address query.
    enderecosDoCliente.rows = [p, temItens](const ui::ReportContext& c) {
        QList<QVariantMap> linhas;
        if (temItens(c))
            for (const Endereco& e : enderecos(c.masterValue(QStringLiteral("CFCODIGO")).toInt(), *p))
                linhas << QVariantMap{{QStringLiteral("ENDERECO"), e.endereco}, {QStringLiteral("CB_BAIRRO"), e.bairro},
                                      {QStringLiteral("CB_CIDADE"), e.cidade}, {QStringLiteral("CB_ESTADO"), e.estado},
                                      {QStringLiteral("CB_CEP"), e.cep},       {QStringLiteral("TIPO_ENDERECO"), e.tipo}};
        return ui::ReportDataSource::fromRows(linhas);
    };
    // The lines below reach these fields by index: 1 is the district, 2 the postal code and 4 the
    // city. A field inserted before them shifts the indexes and puts captions on the wrong values;
    // new ones belong at the end.
    enderecosDoCliente.detail << ui::ReportBand(
        40, {RI::field(esq + 360, 30, QStringLiteral("ENDERECO")),
             RI::field(esq + 1150, 30, QStringLiteral("CB_BAIRRO")).withMask({}),
             RI::field(esq + 1650, 30, QStringLiteral("CB_CEP")),
             RI::field(esq + 1900, 30, QStringLiteral("TIPO_ENDERECO")),
             RI::field(esq + 360, 30, QStringLiteral("CB_CIDADE")).withMask({})});
    // Captions in front of the values.
    enderecosDoCliente.detail.first().items[1].text = QStringLiteral("Bairro: ");
    enderecosDoCliente.detail.first().items[2].text = QStringLiteral("CEP: ");
    enderecosDoCliente.detail.first().items[4].text = QStringLiteral("Cidade: ");
    // The city is created at the street's position and gets its real place here, to the right of
    // the address kind.
    enderecosDoCliente.detail.first().items[4].at = QPointF(esq + 2050, 30);
    // Appended after the others, so last() on the next line is this field and the indexes above
    // stay valid.
    enderecosDoCliente.detail.first().items << RI::field(esq + 2300, 30, QStringLiteral("CB_ESTADO"));
    enderecosDoCliente.detail.first().items.last().text = QStringLiteral("UF: ");
    rel.subDetails << enderecosDoCliente;

    ui::ReportSubDetail itensSub;
    // Values reach the band already formatted as text, through the same mask as the total.
    itensSub.rows = [itensDoCliente](const ui::ReportContext& c) {
        QList<QVariantMap> linhas;
        for (const Item& it : itensDoCliente(c.masterValue(QStringLiteral("CFCODIGO")).toInt()))
            linhas << QVariantMap{{QStringLiteral("PR_CODIGO"), it.codigo},
                                  {QStringLiteral("PR_DESCRICAO"), it.descricao},
                                  {QStringLiteral("QTD"), it.quantidade},
                                  {QStringLiteral("VL_UNITARIO"), ui::formatNumber(it.unitario, kMascaraNota)},
                                  {QStringLiteral("VL_TOTAL"), ui::formatNumber(it.total, kMascaraNota)},
                                  {QStringLiteral("DIA"), it.dia}};
        return ui::ReportDataSource::fromRows(linhas);
    };
    // The positions and widths of the captions repeat those of the detail band below; move a
    // column in both, and the total as well if it is the value column.
    itensSub.header << ui::ReportBand(
        45, {RI::label(esq + 360, 35, QStringLiteral("Item")).setBold(),
             RI::label(esq + 480, 35, QString::fromUtf8("Código")).setBold(),
             RI::label(esq + 680, 35, QString::fromUtf8("Descrição")).setBold(),
             RI::label(esq + 1400, 35, QStringLiteral("QTD")).setBold().aligned(RI::Align::Right, 120),
             RI::label(esq + 1560, 35, QString::fromUtf8("Valor Unitário")).setBold().aligned(RI::Align::Right, 260),
             RI::label(esq + 1860, 35, QStringLiteral("Valor Total")).setBold().aligned(RI::Align::Right, 260),
             RI::label(esq + 2180, 35, QStringLiteral("Dia")).setBold()});
    // The first column numbers the client's items from 1, as subRow counts from 0; the numbering
    // is not stored with the items.
    itensSub.detail << ui::ReportBand(
        38, {RI::expr(esq + 360, 30, [](const ui::ReportContext& c) { return QString::number(c.subRow() + 1); }),
             RI::field(esq + 480, 30, QStringLiteral("PR_CODIGO")),
             RI::field(esq + 680, 30, QStringLiteral("PR_DESCRICAO")),
             RI::field(esq + 1400, 30, QStringLiteral("QTD")).aligned(RI::Align::Right, 120),
             RI::field(esq + 1560, 30, QStringLiteral("VL_UNITARIO")).aligned(RI::Align::Right, 260),
             RI::field(esq + 1860, 30, QStringLiteral("VL_TOTAL")).aligned(RI::Align::Right, 260),
             RI::field(esq + 2180, 30, QStringLiteral("DIA"))});
    ui::ReportBand totalCliente(
        60, {RI::label(esq + 1600, 40, QStringLiteral("Total :")).setBold(),
             RI::expr(esq + 1860, 40, [itensDoCliente](const ui::ReportContext& c) {
                 // Adds the unrounded item totals from the cache and formats only the sum: 102.00
                 // and 30.00 give 132.00. It stands at the same place and width as the total
                 // column, so the figures line up.
                 Decimal soma;
                 for (const Item& it : itensDoCliente(c.masterValue(QStringLiteral("CFCODIGO")).toInt()))
                     soma = soma + it.total;
                 return ui::formatNumber(soma, kMascaraNota);
             }).aligned(RI::Align::Right, 260).setBold()});
    totalCliente.spaceAfter = 30;
    itensSub.footer << totalCliente;
    // Added after the addresses, so each client shows its addresses first, then the items and
    // their total.
    rel.subDetails << itensSub;
    r.relatorio = std::move(rel);
    return r;
}

}  // namespace kv::finance::recurring
