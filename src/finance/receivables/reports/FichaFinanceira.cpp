/*
 * Reads one client's financial record into ready-to-print texts and row lists, then lays them out
 * as a banded report. CarregarDados runs one statement per block and fills the public fields;
 * relatorio() runs no SQL and only reads those fields, so loading has to come first. The CLIENTES
 * row is read before the rest because the credit limit enters the balance and the accumulation
 * figures are printed from it. Open titles and accumulated titles travel through a single row
 * list, told apart by a SECAO tag that drives the group headings and the detail bands.
 */
#include "finance/receivables/reports/FichaFinanceira.h"

#include "ui/NumberMask.h"

namespace kv::finance::receivables {

namespace {

using Item = ui::ReportItem;

// A null stays blank. A date without a time converts to midnight of the same day, so one format
// serves both date and timestamp columns.
QString dez(const QVariant& v)
{
    if (v.isNull())
        return {};
    return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
}

QString dinheiro(const Decimal& d)
{
    return ui::formatNumber(d, kMascaraValor);
}

// The last row of a purchase statement: its value and date ("0,00" and an
// empty date without invoices).
std::pair<QString, QString> ultimaLinha(ReportStatement s)
{
    // The caller's ORDER BY decides which row is the last one, so the whole list is read to reach
    // it.
    const QList<QVariantMap> ls = lerLinhas(s);
    if (ls.isEmpty())
        return {dinheiro(Decimal()), QString()};
    return {dinheiro(valorDe(ls.last(), "NF_VLRTOTALNF")),
            dez(ls.last().value(QStringLiteral("NF_DTAEMISSAO")))};
}

}  // namespace

// Each block has its own ReportStatement, so its parameters start again at P1. If a read throws,
// the blocks before it already hold the new client while those after it keep their earlier
// contents, so the object should not be printed after a failure.
void FichaFinanceira::CarregarDados(int k, const QDate& hoje)
{
    {
        ReportStatement s;
        s << QStringLiteral("select * from CLIENTES where CFCODIGO = ") + s.valor(k);
        const QList<QVariantMap> ls = lerLinhas(s);
        // An unknown client leaves an empty map: later lookups in it give blank texts and a credit
        // limit of 0 instead of failing.
        cliente = ls.isEmpty() ? QVariantMap() : ls.first();
    }
    // The type is trimmed so that a padded column still matches. Anything other than "2",
    // including null, takes the company labels and columns.
    const bool pessoa = cliente.value(QStringLiteral("CL_TIPO")).toString().trimmed() == QLatin1String("2");
    rotuloInscricao = pessoa ? QStringLiteral("RG") : QStringLiteral("Insc.Estadual");
    inscricao =
        cliente.value(pessoa ? QStringLiteral("CL_RG") : QStringLiteral("CL_INSC")).toString().trimmed();
    rotuloDocumento = pessoa ? QStringLiteral("CPF") : QStringLiteral("CNPJ");
    documento =
        cliente.value(pessoa ? QStringLiteral("CL_CPF") : QStringLiteral("CL_CNPJ")).toString().trimmed();

    // Pass 0 sorts by date for the last purchase, pass 1 by value for the largest. With invoice 10
    // (5 January, 500.00) and invoice 11 (9 January, 120.00), pass 0 ends on 11 and pass 1 on 10.
    // NF_REGISTRO settles ties, so of equal invoices the one with the highest number is taken.
    for (int passo = 0; passo < 2; ++passo) {
        ReportStatement s;
        s << QStringLiteral("select NF_DTAEMISSAO, NF_VLRTOTALNF from NOTASAIDA where CFCODIGO = ") +
                 s.valor(k)
          << (passo == 0 ? QStringLiteral("order by NF_DTAEMISSAO, NF_REGISTRO")
                         : QStringLiteral("order by NF_VLRTOTALNF, NF_REGISTRO"));
        const auto [valor, data] = ultimaLinha(s);
        (passo == 0 ? valorUltimaCompra : valorMaiorCompra) = valor;
        (passo == 0 ? dataUltimaCompra : dataMaiorCompra) = data;
    }

    // The settled title paid with the longest delay; of equal delays the first.
    {
        // Both dates are cast to drop the time of day: a title due on the 10th and paid on the
        // 15th gives DIAS 5, and one paid later on its due day gives 0 and is left out. A title
        // without a due date fails the comparison and drops out as well.
        ReportStatement s;
        s << QStringLiteral(
                 "select TI_DTAVENCIMENTO, TI_DTABAIXA, TI_VLRTOTAL, TI_VLRTITULO, TI_REGISTRO, "
                 "TI_DUPLICATA, "
                 "cast(TI_DTABAIXA as date) - cast(TI_DTAVENCIMENTO as date) as DIAS from CLITITULOS")
          << QStringLiteral("where CFCODIGO = ") + s.valor(k)
          << QStringLiteral("and TI_DTABAIXA is not null and cast(TI_DTABAIXA as date) - "
                            "cast(TI_DTAVENCIMENTO as date) > 0")
          << QStringLiteral("and TI_VLRTOTAL is not null and TI_VLRTOTAL <> 0")
          << QStringLiteral("order by TI_REGISTRO");
        const QList<QVariantMap> ls = lerLinhas(s);
        // -1 means nothing chosen yet, which lets the first row in. The strict comparison together
        // with the order by TI_REGISTRO keeps the earliest of equal delays: DIAS of 3, 8, 8 choose
        // index 1.
        int melhor = -1;
        for (int i = 0; i < ls.size(); ++i)
            if (melhor < 0 || ls.at(i).value(QStringLiteral("DIAS")).toInt() >
                                  ls.at(melhor).value(QStringLiteral("DIAS")).toInt())
                melhor = i;
        // Seven blanks replace whatever an earlier load left here, so a client without a late
        // title prints an empty line.
        maiorPeriodo = QStringList(7, QString());
        if (melhor >= 0) {
            const QVariantMap& l = ls.at(melhor);
            // The positions matter: relatorio() pairs these seven texts by index with its headings
            // and x positions.
            maiorPeriodo = {l.value(QStringLiteral("TI_REGISTRO")).toString(),
                            l.value(QStringLiteral("TI_DUPLICATA")).toString().trimmed(),
                            dez(l.value(QStringLiteral("TI_DTAVENCIMENTO"))),
                            dinheiro(valorDe(l, "TI_VLRTOTAL")),
                            dez(l.value(QStringLiteral("TI_DTABAIXA"))),
                            l.value(QStringLiteral("DIAS")).toString(),
                            dinheiro(valorDe(l, "TI_VLRTITULO"))};
        }
    }
    {
        ReportStatement s;
        // Both ends are included: with hoje on 15 May 2024 the range runs from 15 May 2023 to 15
        // May 2024. The cast keeps invoices issued at any hour of the last day.
        s << QStringLiteral("select sum(NF_VLRTOTALNF) as TOTAL from NOTASAIDA")
          << QStringLiteral("where cast(NF_DTAEMISSAO as date) between %1 and %2")
                 .arg(s.valor(hoje.addMonths(-12)), s.valor(hoje))
          << QStringLiteral("and CFCODIGO = ") + s.valor(k);
        const QList<QVariantMap> ls = lerLinhas(s);
        // A sum over no invoices still returns one row, holding a null, which valorDe turns into
        // 0.
        volume12Meses = dinheiro(ls.isEmpty() ? Decimal() : valorDe(ls.first(), "TOTAL"));
    }
    {
        ReportStatement s;
        s << QStringLiteral(
                 "select sum(TI_VLRTITULO) as TOTAL from CLITITULOS where TI_BAIXADO = 'N' and CFCODIGO = ") +
                 s.valor(k);
        const QList<QVariantMap> ls = lerLinhas(s);
        // The balance is the limit minus the face value of the unsettled titles: a limit of
        // 5000.00 with 6200.00 open leaves -1200.00. A null limit counts as 0.
        const Decimal saldo =
            valorDe(cliente, "CL_LIMITECREDITO") - (ls.isEmpty() ? Decimal() : valorDe(ls.first(), "TOTAL"));
        saldoDisponivel = dinheiro(saldo);
        // The sign is taken from the formatted text, so the red colour follows what is printed.
        saldoNegativo = saldoDisponivel.startsWith(QLatin1Char('-'));
    }
    {
        ReportStatement s;
        // The filter is the same as in the sum above, so the titles listed are those that reduced
        // the balance. The two need to change together.
        s << QStringLiteral("select * from CLITITULOS where TI_BAIXADO = 'N' and CFCODIGO = ") + s.valor(k)
          << QStringLiteral("order by TI_DTAVENCIMENTO, TI_REGISTRO");
        titulosAbertos = lerLinhas(s);
    }
    {
        ReportStatement s;
        // The left join keeps a HISTACUM row whose title no longer exists; all its printed columns
        // come from CLITITULOS, so they are then null and print blank. DIF is null for an unpaid
        // title and negative for one paid early.
        s << QStringLiteral(
                 "select b.TI_REGISTRO, b.TI_DUPLICATA, b.TI_DTAVENCIMENTO, b.TI_VLRTITULO, b.TI_DTABAIXA, "
                 "cast(b.TI_DTABAIXA as date) - cast(b.TI_DTAVENCIMENTO as date) as DIF, b.TI_VLRTOTAL "
                 "from HISTACUM a left join CLITITULOS b on a.TI_REGISTRO = b.TI_REGISTRO")
          << QStringLiteral("where a.CFCODIGO = ") + s.valor(k) << QStringLiteral("order by a.TI_REGISTRO");
        historico = lerLinhas(s);
    }
}

ui::ReportDocument FichaFinanceira::relatorio() const
{
    ui::BandedReport r;
    r.title = QStringLiteral("Ficha Financeira");
    r.printIfEmpty = true;
    r.pointSize = 8;
    r.leftMargin = 125;
    // The 250 is the left margin of 125 taken twice, which leaves an equal margin on the right.
    const double largura = r.pageSize.width() - 250;
    auto c = [this](const char* campo) {
        return cliente.value(QString::fromLatin1(campo)).toString().trimmed();
    };

    r.pageHeader << ui::ReportBand(
        200, {Item::rect(QRectF(0, 0, largura, 190)),
              Item::label(0, 70, QStringLiteral("Ficha Financeira"))
                  .size(14)
                  .setBold()
                  .aligned(Item::Align::Center, largura),
              Item::label(20, 130, empresa + QStringLiteral(" - ") + codigoEmpresa).size(10),
              Item::label(largura - 550, 40,
                          QString::fromUtf8("Emissão:  ") + emissao.toString(QStringLiteral("dd/MM/yyyy"))),
              Item::label(largura - 550, 90, QString::fromUtf8("Usuário:") + QStringLiteral("Supervisor")),
              Item::sys(largura - 550, 140, Item::SystemValue::PageNumber, QStringLiteral("Folha:      "))});

    // One band of fixed texts: the registration and financial data.
    ui::ReportBand dados(1150);
    // The vertical cursor of the whole band, captured by reference in the two helpers below.
    // titulo moves it on by 60, while par leaves it in place so that two pairs can share a line;
    // the code between the calls does the stepping.
    double y = 60;
    auto titulo = [&dados, &y, largura](const QString& t) {
        dados.items << Item::label(0, y, t).size(10).setBold()
                    << Item::line(QPointF(0, y + 12), QPointF(largura, y + 12));
        y += 60;
    };
    // The value stands 380 to the right of its caption, so the pairs at 0 and 1150 put their
    // values at 380 and 1530.
    auto par = [&dados, &y](double x, const QString& rotulo, const QString& valor) {
        dados.items << Item::label(x, y, rotulo).setBold() << Item::label(x + 380, y, valor);
    };
    titulo(QStringLiteral("Dados Cadastrais"));
    par(0, QString::fromUtf8("Razão Social"), c("CL_RAZAO"));
    y += 50;
    par(0, rotuloInscricao, inscricao);
    par(1150, QStringLiteral("Cliente desde"), dez(cliente.value(QStringLiteral("CL_DATACAD"))));
    y += 50;
    par(0, rotuloDocumento, documento);
    par(1150, QStringLiteral("Telefones"), c("CL_TEL1") + QStringLiteral("  ") + c("CL_TEL2"));
    y += 50;
    par(0, QStringLiteral("Contato"), c("CL_COMPRADOR"));
    par(1150, QStringLiteral("Fax"), c("CL_FAX"));
    y += 50;
    par(0, QStringLiteral("E-Mail"), c("CL_EMAIL_NEW"));
    y += 80;
    titulo(QStringLiteral("Dados Financeiros"));
    par(0, QString::fromUtf8("Limite de Crédito"), dinheiro(valorDe(cliente, "CL_LIMITECREDITO")));
    y += 50;
    par(0, QString::fromUtf8("Valor última compra"), valorUltimaCompra);
    par(1150, QString::fromUtf8("Data última compra"), dataUltimaCompra);
    y += 50;
    par(0, QStringLiteral("Valor maior compra"), valorMaiorCompra);
    par(1150, QStringLiteral("Data maior compra"), dataMaiorCompra);
    y += 50;
    dados.items << Item::label(0, y, QString::fromUtf8("Volume de compras nos últimos 12 meses")).setBold();
    par(1150, QStringLiteral("Valor"), volume12Meses);
    y += 50;
    dados.items << Item::label(0, y, QString::fromUtf8("Saldo disponível")).setBold();
    // Only the caption is wanted from this call. The value is added separately at 1530, the place
    // par would use, because par offers no way to colour it.
    par(1150, QStringLiteral("Valor"), QString());
    {
        Item saldo = Item::label(1530, y, saldoDisponivel);
        if (saldoNegativo)
            saldo.color = Qt::red;
        dados.items << saldo;
    }
    y += 80;
    dados.items << Item::label(0, y, QString::fromUtf8("Maior Período em aberto")).setBold();
    y += 50;
    // These positions serve the late title's line and the headings and rows of both sections, so
    // moving one moves that column everywhere. The open titles use only the first four.
    const QList<double> xs{0, 330, 700, 1000, 1350, 1650, 1850};
    const QStringList colunas{QString::fromUtf8("Nº Lançamento"), QStringLiteral("Documento"),
                              QStringLiteral("Data vencimento"),  QStringLiteral("Valor"),
                              QStringLiteral("Data pagamento"),   QStringLiteral("Dias"),
                              QStringLiteral("Valor pago")};
    for (int i = 0; i < 7; ++i)
        dados.items << Item::label(xs.at(i), y, colunas.at(i)).setBold();
    y += 50;
    // The second bound covers a report built before CarregarDados has run, when maiorPeriodo is
    // still empty.
    for (int i = 0; i < 7 && i < maiorPeriodo.size(); ++i)
        dados.items << Item::label(xs.at(i), y, maiorPeriodo.at(i));
    // The cursor ends at 840, so the height becomes 880 in place of the initial 1150. It has to be
    // set before the band is added, since the list stores a copy.
    dados.height = y + 40;
    r.titleBands << dados;

    // The open titles, then the largest accumulation, each under its
    // headings also when it has no rows (a row that prints nothing stands
    // for an empty list).
    QList<QVariantMap> linhas;
    auto secao = [&linhas](const QList<QVariantMap>& ls, const QString& nome) {
        // The loop variable is a copy, so the SECAO tag reaches the printed rows without changing
        // titulosAbertos or historico.
        for (QVariantMap l : ls) {
            l.insert(QStringLiteral("SECAO"), nome);
            linhas << l;
        }
        if (ls.isEmpty())
            linhas << QVariantMap{{QStringLiteral("SECAO"), nome}, {QStringLiteral("VAZIO"), true}};
    };
    // Each section's rows must stay together, in this order, because the group on SECAO opens a
    // new heading whenever the value changes.
    secao(titulosAbertos, QStringLiteral("1"));
    secao(historico, QStringLiteral("2"));
    r.source = ui::ReportDataSource::fromRows(linhas);

    const QString mascara = QStringLiteral("###,###,###,###,##0.00");
    // Both heading bands belong to the same group, so each needs this test to print only for its
    // own section.
    auto daSecao = [](const QString& nome) {
        return [nome](ui::ReportBand&, const ui::ReportContext& x) {
            return x.text(QStringLiteral("SECAO")) == nome;
        };
    };
    auto linhaDaSecao = [](const QString& nome) {
        return [nome](ui::ReportBand&, const ui::ReportContext& x) {
            return x.text(QStringLiteral("SECAO")) == nome && !x.value(QStringLiteral("VAZIO")).toBool();
        };
    };
    // Inside this method the lambda hides the shared function of the same name. It goes through
    // dez, so null dates print blank.
    auto dataDe = [](double x, const char* campo) {
        const QString nome = QString::fromLatin1(campo);
        return Item::expr(x, 38, [nome](const ui::ReportContext& c) { return dez(c.value(nome)); });
    };
    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("secao");
    grupo.field = QStringLiteral("SECAO");
    ui::ReportBand abertos(150);
    abertos.items << Item::label(0, 60, QStringLiteral("Titulos em aberto")).size(10).setBold()
                  << Item::line(QPointF(0, 72), QPointF(largura, 72));
    for (int i = 0; i < 4; ++i)
        abertos.items << Item::label(xs.at(i), 130, colunas.at(i)).setBold();
    abertos.beforePrint = daSecao(QStringLiteral("1"));
    ui::ReportBand acumulo(200);
    // Date and value come from the client row, not from the rows of the section, so they print
    // even when historico is empty. A null VALACUM is tested first because valorDe would make it a
    // zero amount.
    acumulo.items << Item::label(0, 60, QStringLiteral("Maior acumulo")).size(10).setBold()
                  << Item::line(QPointF(0, 72), QPointF(largura, 72))
                  << Item::label(0, 125, QStringLiteral("Registrado em")).setBold()
                  << Item::label(380, 125, dez(cliente.value(QStringLiteral("DTAACUM"))))
                  << Item::label(1150, 125, QStringLiteral("Valor")).setBold()
                  << Item::label(1530, 125,
                                 cliente.value(QStringLiteral("VALACUM")).isNull()
                                     ? QString()
                                     : ui::formatNumber(valorDe(cliente, "VALACUM"), mascara));
    for (int i = 0; i < 7; ++i)
        acumulo.items << Item::label(xs.at(i), 185, colunas.at(i)).setBold();
    acumulo.beforePrint = daSecao(QStringLiteral("2"));
    grupo.header << abertos << acumulo;
    r.groups << grupo;

    ui::ReportBand aberto(45);
    aberto.items << Item::field(xs.at(0), 38, QStringLiteral("TI_REGISTRO"))
                 << Item::field(xs.at(1), 38, QStringLiteral("TI_DUPLICATA"))
                 << dataDe(xs.at(2), "TI_DTAVENCIMENTO")
                 << Item::field(xs.at(3), 38, QStringLiteral("TI_VLRTITULO"))
                        .withMask(QStringLiteral("###,###,##0.00"));
    aberto.beforePrint = linhaDaSecao(QStringLiteral("1"));
    ui::ReportBand acumulado(45);
    acumulado.items << Item::field(xs.at(0), 38, QStringLiteral("TI_REGISTRO"))
                    << Item::field(xs.at(1), 38, QStringLiteral("TI_DUPLICATA"))
                    << dataDe(xs.at(2), "TI_DTAVENCIMENTO")
                    << Item::field(xs.at(3), 38, QStringLiteral("TI_VLRTOTAL")).withMask(mascara)
                    << dataDe(xs.at(4), "TI_DTABAIXA") << Item::field(xs.at(5), 38, QStringLiteral("DIF"))
                    << Item::field(xs.at(6), 38, QStringLiteral("TI_VLRTITULO")).withMask(mascara);
    acumulado.beforePrint = linhaDaSecao(QStringLiteral("2"));
    r.detail << aberto << acumulado;
    return r.render();
}

}  // namespace kv::finance::receivables
