/*
 * Turns the rows of a caller's statement into one landscape block per title, with optional breaks
 * per client, account and day and a closing summary. abrir() has to come first: it folds the rows
 * into titles, then adds looked-up descriptions and a ready-made text of the revenue lines.
 * totaisGerais() and relatorio() only read that list. The statement decides which titles appear,
 * while the inherited flags decide where relatorio() breaks, so the caller has to keep the two in
 * step.
 */
#include "finance/receivables/reports/TRltTitulosReceberPaisagem.h"

#include "ui/NumberMask.h"

namespace kv::finance::receivables {

namespace {

using Item = ui::ReportItem;
const QString kMascara = QStringLiteral("#,###,###,##0.00");

}  // namespace

// Counts characters, so the result lines up only in a fixed-pitch font, which relatorio() sets for
// DESPESAS. With the value "150,00" (6 characters), a description of 10 is padded to 42 and the
// line is 48 long.
QString TRltTitulosReceberPaisagem::linhaDespesa(const QString& descricao, const QString& valor)
{
    QString texto = descricao;
    // A description of 60 with that same value makes the difference negative: it is cut to 43
    // characters, and one space keeps it apart from the value.
    if (52 - texto.size() - valor.size() > 0)
        texto = texto.leftJustified(48 - int(valor.size()), QLatin1Char(' '));
    else
        texto = texto.left(49 - int(valor.size())) + QLatin1Char(' ');
    return texto + valor;
}

double TRltTitulosReceberPaisagem::alturaRegua(int linhas)
{
    double altura = 1;
    // altura equals 1 only on the first pass, which is how the first line is told from the rest.
    // Three lines give 1 + 18 + 15 + 15 = 49; no lines leave 1.
    for (int i = 0; i < linhas; ++i)
        altura += altura == 1 ? 18 : 15;
    return altura;
}

void TRltTitulosReceberPaisagem::abrir(const ReportStatement& sql)
{
    // Replaces the earlier list, so a second call does not pile up titles. Each title carries its
    // revenue lines under LINHAS, which the inner loop reads.
    titulos_ = porTitulo(lerLinhas(sql));
    Localizador l;
    // Taken by reference, because the new columns must land in the stored titles; relatorio()
    // finds them by the names used here.
    for (QVariantMap& t : titulos_) {
        const QVariantMap cliente =
            l.linha(QStringLiteral("CLIENTES"), QStringLiteral("CFCODIGO"), t.value("CFCODIGO"));
        t.insert(QStringLiteral("CALCCL_REDUZIDO"),
                 cliente.value(QStringLiteral("CL_REDUZIDO")).toString().trimmed());
        t.insert(QStringLiteral("CALCCL_DESCRICAO"),
                 cliente.value(QStringLiteral("CL_FANTASIA")).toString().trimmed());
        t.insert(QStringLiteral("CALCDESC_COMPLETA"),
                 cliente.value(QStringLiteral("CL_RAZAO")).toString().trimmed());
        // The account row is needed before the bank can be looked up, since BC_CODIGO is taken
        // from the account and not from the title.
        const QVariantMap conta =
            l.linha(QStringLiteral("CONTAS"), QStringLiteral("CT_REGISTRO"), t.value("CT_REGISTRO"));
        t.insert(QStringLiteral("CALCCT_CONTA"),
                 conta.value(QStringLiteral("CT_CONTA")).toString().trimmed());
        t.insert(QStringLiteral("CALCCT_DIG"), conta.value(QStringLiteral("CT_DIG")).toString().trimmed());
        t.insert(QStringLiteral("CALCBC_DESCRICAO"),
                 l.texto(QStringLiteral("BANCOS"), QStringLiteral("BC_CODIGO"),
                         conta.value(QStringLiteral("BC_CODIGO")), QStringLiteral("BC_DESCRICAO")));
        t.insert(QStringLiteral("CALCTP_DESCRICAO"),
                 l.texto(QStringLiteral("TIPOS"), QStringLiteral("TP_REGISTRO"), t.value("TP_REGISTRO"),
                         QStringLiteral("TP_DESCRICAO")));
        t.insert(QStringLiteral("CALCDE_DESCRICAO"),
                 l.texto(QStringLiteral("DEPARTAMENTOS"), QStringLiteral("DE_REGISTRO"),
                         t.value("DE_REGISTRO"), QStringLiteral("DE_DESCRICAO")));
        QStringList despesas;
        for (const QVariant& v : t.value(QStringLiteral("LINHAS")).toList()) {
            const QVariantMap linha = v.toMap();
            // An entry without IT_REGISTRO is not a revenue line. A title with only such entries
            // ends up with an empty DESPESAS and a REGUA of 1.
            if (linha.value(QStringLiteral("IT_REGISTRO")).isNull())
                continue;
            despesas << linhaDespesa(
                linha.value(QStringLiteral("IT_DESCRICAO")).toString().trimmed(),
                ui::formatNumber(valorDe(linha, "IT_VLRTOTAL"), QStringLiteral("#,0.00")));
        }
        // Joined with line breaks so that a single report field prints all the lines.
        t.insert(QStringLiteral("DESPESAS"), despesas.join(QLatin1Char('\n')));
        t.insert(QStringLiteral("REGUA"), alturaRegua(int(despesas.size())));
    }
}

// A title adds to the paid, the overdue or the open figures, never to two of them. One whose
// TI_BAIXADO is neither S nor N adds to geral alone.
TotaisGerais TRltTitulosReceberPaisagem::totaisGerais() const
{
    TotaisGerais s;
    for (const QVariantMap& t : titulos_) {
        const Decimal valor = valorDe(t, "TI_VLRTITULO");
        const QString baixado = t.value(QStringLiteral("TI_BAIXADO")).toString().trimmed();
        const QDate vencimento = dataDe(t, "TI_DTAVENCIMENTO").date();
        if (baixado == QLatin1String("S")) {
            // Interest is taken out of the paid value and shown under acrescimos instead. A paid
            // title of 110 with interest 10, fine 2 and discount 5 adds 100 to pagos, 12 to
            // acrescimos, 5 to descontos and 110 to geral.
            s.pagos += valor - valorDe(t, "TI_VLRJUROS");
            s.acrescimos += valorDe(t, "TI_VLRJUROS") + valorDe(t, "TI_VLRMULTA");
            s.descontos += valorDe(t, "TI_VLRDESCONTO");
        } else if (baixado == QLatin1String("N") && vencimento.isValid() && vencimento <= hoje) {
            // A title due on the very day of hoje counts as overdue. One without a valid due date
            // fails the test above and falls through to the open ones.
            s.atrasados += valor;
        } else if (baixado == QLatin1String("N")) {
            s.abertos += valor;
        }
        s.geral += valor;
    }
    return s;
}

ui::ReportDocument TRltTitulosReceberPaisagem::relatorio() const
{
    ui::BandedReport r;
    r.title = QStringLiteral("Relatório Títulos a Receber - PAISAGEM");
    const QSizeF a4 = r.pageSize;
    // Width and height change places to turn the default page to landscape; largura below depends
    // on this having been done.
    r.pageSize = QSizeF(a4.height(), a4.width());
    r.pointSize = 7;
    r.printIfEmpty = true;  // an empty layout still shows when another found rows
    r.source = ui::ReportDataSource::fromRows(titulos_);
    // Sums the face value over titles and not over revenue lines: abrir() has already folded the
    // rows, so a title with three lines counts once.
    r.totals << ui::ReportTotal{QStringLiteral("valor"), QStringLiteral("TI_VLRTITULO"), {}};
    r.leftMargin = 125;
    const double largura = r.pageSize.width() - 250;
    const CabecalhoRelatorio& c = cabecalho;

    // Two boxes side by side: the left one ends at largura - 700 and the right one starts at
    // largura - 680, leaving a gap of 20.
    ui::ReportBand topo(200);
    topo.items << Item::rect(QRectF(0, 0, largura - 700, 190))
               << Item::rect(QRectF(largura - 680, 0, 680, 190));
    if (!c.logo.isNull())
        topo.items << Item::image(QRectF(10, 10, 170, 165), c.logo);
    topo.items << Item::label(0, 70, c.empresa).size(10).aligned(Item::Align::Center, largura - 700)
               << Item::label(0, 150, QStringLiteral("Relatório de Títulos (Contas a Receber)"))
                      .size(14)
                      .setBold()
                      .aligned(Item::Align::Center, largura - 700)
               << Item::label(largura - 660, 50,
                              QString::fromUtf8("Emissão: ") +
                                  c.emissao.toString(QStringLiteral("dd/MM/yyyy")))
                      .size(8)
               << Item::label(largura - 660, 100, QString::fromUtf8("Usuário:") + c.usuario).size(8)
               << Item::sys(largura - 660, 150, Item::SystemValue::PageNumber, QStringLiteral("Folha:      "))
                      .size(8);
    r.pageHeader << topo;
    r.pageHeader << ui::ReportBand(90, {Item::label(0, 40, QStringLiteral("Período :")).size(9).setBold(),
                                        Item::label(200, 40, periodo).size(10), Item::label(0, 82, ordem)});
    ui::ReportBand cab(70);
    const QList<std::pair<double, const char*>> colunas{
        {0, "Documento/Parcela"}, {300, "Emissão"},
        {480, "Cliente"},         {1150, "Vencimento/Pagamento"},
        {1500, "Aviso/Banco"},    {1800, "Centro de Custo/Tipo/Observação"},
        {2400, "Receita"},        {3050, "Valor"}};
    for (const auto& [x, t] : colunas)
        cab.items << Item::label(x + 5, 50, QString::fromUtf8(t)).setBold();
    cab.items << Item::rect(QRectF(0, 0, largura, 68));
    r.pageHeader << cab;

    // Shared by the three group footers. The amount box starts at largura - 320 and is 300 wide,
    // the same as the title total in the detail block, so the figures stand in one column.
    auto rodape = [largura](const char* texto) {
        return ui::ReportBand(60, {Item::rect(QRectF(largura - 900, 0, 900, 55)),
                                   Item::label(largura - 880, 40, QString::fromUtf8(texto)).setBold(),
                                   Item::total(largura - 320, 40, QStringLiteral("valor"), kMascara)
                                       .setBold()
                                       .aligned(Item::Align::Right, 300)});
    };
    auto cabecalhoGrupo = [largura](std::function<QString(const ui::ReportContext&)> texto) {
        return ui::ReportBand(
            60, {Item::rect(QRectF(0, 0, largura, 55)), Item::expr(20, 40, std::move(texto)).setBold()});
    };
    // Breaks on the client code, so two clients with the same name keep separate totals.
    ui::ReportGroup cliente;
    cliente.name = QStringLiteral("cliente");
    cliente.enabled = PorCliente;
    cliente.field = QStringLiteral("CFCODIGO");
    cliente.header << cabecalhoGrupo([](const ui::ReportContext& x) {
        return QStringLiteral("Cliente: ") + x.text(QStringLiteral("CALCCL_REDUZIDO")) + QLatin1Char(' ') +
               x.text(QStringLiteral("CALCDESC_COMPLETA"));
    });
    cliente.footer << rodape("Total do fornecedor ----->");
    ui::ReportGroup conta;
    conta.name = QStringLiteral("conta");
    conta.enabled = PorConta;
    conta.field = QStringLiteral("CT_REGISTRO");
    conta.header << cabecalhoGrupo([](const ui::ReportContext& x) {
        return QStringLiteral("Conta: ") + x.text(QStringLiteral("CALCCT_CONTA")) + QLatin1Char(' ') +
               x.text(QStringLiteral("CALCCT_DIG")) + QStringLiteral("  Banco: ") +
               x.text(QStringLiteral("CALCBC_DESCRICAO"));
    });
    conta.footer << rodape("Total da conta ----->");
    // The day total is dropped when PorRegistro() holds, even if TotalizarDia is set.
    ui::ReportGroup dia;
    dia.name = QStringLiteral("dia");
    dia.enabled = TotalizarDia && !PorRegistro();
    const QString campoData = nomeColunaData(coluna);
    // toDate() drops the time of day, so titles stamped at different hours of one day share a
    // total. The column follows the date chosen in coluna.
    dia.key = [campoData](const ui::ReportContext& x) { return QVariant(x.value(campoData).toDate()); };
    dia.footer << rodape("Total do dia ----->");
    // Listed from the outermost break to the innermost: days within an account, accounts within a
    // client.
    r.groups << cliente << conta << dia;

    ui::ReportBand bloco(150);
    // The first two characters of TI_DUPLICATA are not printed: "AB1234" shows as "1234". Below it
    // the instalment reads like "1/3".
    bloco.items << Item::rect(QRectF(0, 0, 2380, 150))
                << Item::expr(5, 40,
                              [](const ui::ReportContext& x) {
                                  return x.text(QStringLiteral("TI_DUPLICATA")).mid(2);
                              })
                << Item::expr(5, 80,
                              [](const ui::ReportContext& x) {
                                  return x.text(QStringLiteral("TI_PARCELA")) + QLatin1Char('/') +
                                         x.text(QStringLiteral("TI_PARCELATOTAL"));
                              })
                << Item::field(300, 40, QStringLiteral("TI_DTAEMISSAO"))
                << Item::field(480, 40, QStringLiteral("CALCCL_REDUZIDO"))
                << Item::field(480, 80, QStringLiteral("CALCCL_DESCRICAO"))
                << Item::field(1150, 40, QStringLiteral("TI_DTAVENCIMENTO"))
                << Item::field(1150, 80, QStringLiteral("TI_DTABAIXA"))
                << Item::field(1500, 40, QStringLiteral("TI_AVISO"))
                << Item::field(1500, 80, QStringLiteral("CALCBC_DESCRICAO"))
                << Item::field(1800, 40, QStringLiteral("CALCDE_DESCRICAO"))
                << Item::field(1800, 80, QStringLiteral("CALCTP_DESCRICAO"))
                << Item::field(1800, 120, QStringLiteral("TI_OBSERVACAO1"))
                << Item::field(2400, 40, QStringLiteral("DESPESAS")).font(QStringLiteral("Courier"), 7)
                << Item::label(2700, 140, QStringLiteral("Total ----->")).setBold()
                << Item::field(largura - 320, 140, QStringLiteral("TI_VLRTITULO"))
                       .withMask(kMascara)
                       .setBold()
                       .aligned(Item::Align::Right, 300);
    // DESPESAS has one text line per revenue line and can need more than the 150 units of the
    // band.
    bloco.stretch = true;
    r.detail << bloco;

    // Worked out once, before rendering; the summary callback holds a copy of the values and
    // ignores its context.
    const TotaisGerais t = totaisGerais();
    // The order has to match the eight labels passed below, the first list and then the second.
    // With 100 paid, 12 added, 5 discounted, 40 overdue and 60 open, the subtotals are 107 and 100
    // and the last figure is 207. That last figure is built from the parts and not read from
    // geral.
    const QList<Decimal> valores{t.pagos,
                                 t.acrescimos,
                                 t.descontos,
                                 t.pagos + t.acrescimos - t.descontos,
                                 t.atrasados,
                                 t.abertos,
                                 t.atrasados + t.abertos,
                                 t.pagos + t.acrescimos - t.descontos + t.atrasados + t.abertos};
    r.summary << blocoTotaisGerais(
        largura,
        {QStringLiteral("Títulos Pagos ----->"), QString::fromUtf8("Acréscimos ----->"),
         QStringLiteral("Descontos ----->"), QStringLiteral("Subtotal ----->")},
        {QStringLiteral("Títulos em Atraso ----->"), QStringLiteral("Títulos em Aberto ----->"),
         QStringLiteral("Subtotal ----->"), QStringLiteral("Total Geral ----->")},
        [valores](const ui::ReportContext&) { return valores; }, QStringLiteral("#,0.00"));
    r.pageFooter << ui::ReportBand(
        60, {Item::line(QPointF(0, 5), QPointF(largura, 5)),
             Item::label(0, 30, QStringLiteral("Korvane - Gestão Empresarial")).size(6),
             Item::label(0, 55, QStringLiteral("Contas a Receber")).size(6)});
    return r.render();
}

}  // namespace kv::finance::receivables
