/*
 * Turns a report filter into one line per title and cost-centre view, sorts each amount into paid,
 * overdue or open, and lays the lines out as a portrait report. consulta joins up to four selects
 * from blocoPorTitulo, all sharing one parameter map that montarWhere also fills. linhas runs that
 * statement and passes the rows to classificar, which adds the computed columns. relatorio does no
 * classifying of its own: it needs rows that have been through classificar, since its totals and
 * its late-days column read what that step inserted.
 */
#include "finance/payables/PayablesCompactReport.h"

#include "finance/payables/PayablesReportBands.h"
#include "finance/titles/DaysLate.h"
#include "ui/BandedReport.h"

#include <QSqlQuery>

#include <memory>

namespace kv::finance::payables {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;
using Sel = PayablesReportFilter::Selection;
using Ord = PayablesReportFilter::Order;
namespace B = PayablesReportBands;

// Builds one select that yields a title once, with its lines summed by the group by. Without
// rateio the amount is the sum of the title's lines; with it, only the shares split to the related
// cost centres. A title with lines of 60.00 and 40.00, of which 25.00 is split to a related
// centre, gives 100.00 in the first form and 25.00 in the second.
QString blocoPorTitulo(const PayablesReportFilter& f, QVariantMap& params, bool rateio, const QString& onde)
{
    const QString valor =
        rateio ? QStringLiteral("sum(rt.RCC_VALOR)") : QStringLiteral("sum(it.IT_VLRTOTAL)");
    // The sort refers to these columns by position (1 the document, 3 the company, 4 to 6 the
    // dates, 8 the account, 13 the title key, 15 the supplier's name), so a column inserted in the
    // middle shifts the order of the report. The inner join on the lines leaves out a title that
    // has none.
    QString s =
        QStringLiteral(
            "select a.TI_DUPLICATA, a.CFCODIGO, a.CECODEMP, a.TI_DTAEMISSAO, a.TI_DTAVENCIMENTO, "
            "a.TI_DTABAIXA, %1 as TI_VLRTITULO, b.CT_CODIGO, c.TP_CODIGO, d.FO_FANTASIA, d.FO_REGISTRO, "
            "d.FO_REDUZIDO, a.TI_REGISTRO, e.EM_RAZAO, d.FO_RAZAO, a.TI_VLRJUROS, a.TI_VLRMULTA, "
            "a.TI_VLRDESCONTO, a.TI_BAIXADO, a.TI_CHEQUE\n"
            "from FORTITULOS a inner join FORTITITENS it on it.TI_REGISTRO = a.TI_REGISTRO\n"
            " inner join EMPRESAS e on e.CECODEMP = a.CECODEMP")
            .arg(valor);
    // montarWhere adds its own company condition only when comEmpresas is false, so the two
    // restrictions are not both applied.
    if (f.comEmpresas() && !f.relacao)
        s += QStringLiteral(" and e.CECODEMP in (%1)").arg(PayablesReportSql::empresasMarcadas(f, params));
    s += QStringLiteral("\n left join CONTAS b on b.CT_REGISTRO = a.CT_REGISTRO"
                        " left join TIPOS c on c.TP_REGISTRO = a.TP_REGISTRO"
                        " inner join FORNECEDORES d on d.CFCODIGO = a.CFCODIGO"
                        " left join ATIVIDADE h on h.AT_CODIGO = d.AT_CODIGO\n");
    if (rateio) {
        // The join matches title and line together, so a share is tied to its own line. A line
        // split between two related centres gives two joined rows, which the sum puts back into
        // one amount.
        const QString rel = PayablesReportSql::centrosRelacionados(f, params);
        s += QStringLiteral(
                 " inner join RATEIOCENTROCUSTO rt on rt.TI_REGISTRO = it.TI_REGISTRO and rt.IT_REGISTRO = "
                 "it.IT_REGISTRO and rt.DE_REGISTRO in (%1)\n"
                 " inner join DEPARTAMENTOS dp on dp.DE_REGISTRO = rt.DE_REGISTRO\n")
                 .arg(rel);
    } else if (f.relacaoAtiva()) {
        // Here the title's own cost centre decides; as an inner join, it drops titles that have no
        // centre or one outside the list.
        s += QStringLiteral(
                 " inner join DEPARTAMENTOS dp on dp.DE_REGISTRO = a.DE_REGISTRO and dp.DE_REGISTRO in "
                 "(%1)\n")
                 .arg(PayablesReportSql::centrosRelacionados(f, params));
    } else {
        // With no relation to respect, the left join keeps titles that have no cost centre.
        s += QStringLiteral(" left join DEPARTAMENTOS dp on dp.DE_REGISTRO = a.DE_REGISTRO and dp.CECODEMP = "
                            "a.CECODEMP\n");
    }
    // Each selected column except the sum has to be repeated in the group by, or the engine
    // rejects the statement. A column added above must be added here too.
    s += QStringLiteral(" where ") + onde +
         QStringLiteral(
             "\n group by a.TI_DUPLICATA, a.CFCODIGO, a.CECODEMP, a.TI_DTAEMISSAO, a.TI_DTAVENCIMENTO, "
             "a.TI_DTABAIXA, b.CT_CODIGO, c.TP_CODIGO, d.FO_FANTASIA, d.FO_REGISTRO, d.FO_REDUZIDO, "
             "a.TI_REGISTRO, e.EM_RAZAO, d.FO_RAZAO, a.TI_VLRJUROS, a.TI_VLRMULTA, a.TI_VLRDESCONTO, "
             "a.TI_BAIXADO, a.TI_CHEQUE");
    return s;
}

}  // namespace

// Conditions for one half of the report: the period itself, or with atrasado the overdue titles.
// consulta may call it twice on the same map; the names bound directly here then get the same
// values again, because they come from the same filter.
QString PayablesCompactReport::montarWhere(const PayablesReportFilter& f, QVariantMap& params, bool atrasado)
{
    QStringList p{PayablesReportSql::condicaoData(f, QStringLiteral("a"), atrasado, params)};
    // Choosing the supplier selection without naming one adds no condition: all suppliers are
    // listed, still sorted and totalled by supplier.
    if (f.selecao == Sel::Fornecedor && f.fornecedor > 0) {
        p << QStringLiteral("d.CFCODIGO = :FORNECEDOR");
        params.insert(QStringLiteral("FORNECEDOR"), f.fornecedor);
    }
    if (f.tipoRegistro > 0) {
        p << QStringLiteral("a.TP_REGISTRO = :TIPO");
        params.insert(QStringLiteral("TIPO"), f.tipoRegistro);
    }
    if (f.selecao == Sel::Atividade && !f.atividade.trimmed().isEmpty()) {
        p << QStringLiteral("h.AT_CODIGO = cast(:ATIVIDADE as varchar(40))");
        params.insert(QStringLiteral("ATIVIDADE"), f.atividade.trimmed());
    }
    if (f.selecao == Sel::Conta && !f.contaCodigo.trimmed().isEmpty()) {
        bool ok = false;
        const int codigo = f.contaCodigo.trimmed().toInt(&ok);
        // An account code that is not a whole number, such as '12A', must match nothing; leaving
        // the condition out would list the titles of all accounts instead.
        p << (ok ? QStringLiteral("b.CT_CODIGO = :CONTACODIGO") : QStringLiteral("1 = 0"));
        params.insert(QStringLiteral("CONTACODIGO"), codigo);
    }
    // Titles dated before the period are listed only while still open.
    if (atrasado || !f.pagos)
        p << QStringLiteral("a.TI_BAIXADO = 'N'");
    if (!f.comEmpresas()) {
        const QString empresa = PayablesReportSql::condicaoEmpresa(f, QStringLiteral("a.CECODEMP"), params);
        if (!empresa.isEmpty())
            p << empresa;
    }
    p << PayablesReportSql::semUtilizacaoDeSaldo(QStringLiteral("a"));
    return p.join(QStringLiteral(" and "));
}

// Gives positions in the select list of blocoPorTitulo, the strongest first. With companies
// grouped, the supplier selection and the due-date order the result is 3, 15, 5, to which consulta
// adds 13.
QList<int> PayablesCompactReport::montarOrderBy(const PayablesReportFilter& f)
{
    const int data = f.ordem == Ord::Emissao      ? 4
                     : f.ordem == Ord::Vencimento ? 5
                     : f.ordem == Ord::Pagamento  ? 6
                                                  : 13;
    QList<int> r;
    const bool porEmpresa = f.agrupar && f.comEmpresas();
    if (porEmpresa)
        r << 3;
    if (f.selecao == Sel::Fornecedor)
        r << 15;
    else if (f.selecao == Sel::Conta)
        r << 8;
    r << data;
    // The document number is added only when the date would otherwise stand alone; a size of 1
    // means that neither company, supplier nor account was put before it.
    if (!porEmpresa && r.size() == 1 && f.selecao == Sel::Nenhuma && data != 13)
        r << 1;
    return r;
}

// One block is always present. An active relation adds the split block, and the overdue option
// doubles what there is, giving at most four. The where text is built before its block because
// both write into the same parameters.
ReportStatement PayablesCompactReport::consulta(const PayablesReportFilter& f)
{
    ReportStatement s;
    const QString onde = montarWhere(f, s.params, false);
    QStringList blocos{blocoPorTitulo(f, s.params, false, onde)};
    if (f.relacaoAtiva())
        blocos << blocoPorTitulo(f, s.params, true, onde);
    // Overdue is measured against the start of the period, so it has no meaning when the filter
    // works by register.
    if (f.atrasados && !f.modoRegistro()) {
        const QString atrasado = montarWhere(f, s.params, true);
        blocos << blocoPorTitulo(f, s.params, false, atrasado);
        if (f.relacaoAtiva())
            blocos << blocoPorTitulo(f, s.params, true, atrasado);
    }
    QStringList ordem;
    for (int p : montarOrderBy(f))
        ordem << QString::number(p);
    // The title key closes the sort, so titles with equal dates keep a fixed order; a repeated 13
    // changes nothing.
    ordem << QStringLiteral("13");
    // The union is sorted by column number because its blocks have no common table alias to name.
    // 'union all' also keeps two rows that happen to be equal, where 'union' would merge them and
    // lose an amount.
    s.sql = blocos.join(QStringLiteral("\nunion all\n")) + QStringLiteral("\norder by ") +
            ordem.join(QStringLiteral(", "));
    return s;
}

// Takes the time from the database, so workstations with different clocks agree; the local clock
// is used only if the query returns no row.
QDateTime PayablesCompactReport::horaDoServidor()
{
    const QList<QVariantMap> r = PayablesReportSql::linhas(
        {QStringLiteral("select current_timestamp as DATA from rdb$database"), {}}, {});
    return r.isEmpty() ? QDateTime::currentDateTime() : r.first().value(QStringLiteral("DATA")).toDateTime();
}

// The moment comes from the caller, so the days late of all rows are measured against the same
// instant.
QList<QVariantMap> PayablesCompactReport::linhas(const PayablesReportFilter& f, const QDateTime& agora)
{
    QList<QVariantMap> r = PayablesReportSql::linhas(
        consulta(f), {QStringLiteral("TI_VLRTITULO"), QStringLiteral("TI_VLRJUROS"),
                      QStringLiteral("TI_VLRMULTA"), QStringLiteral("TI_VLRDESCONTO")});
    classificar(r, f, agora);
    return r;
}

// Puts the amount of each row into at most one of PAGO, ATRASO and ABERTO; that is why the report
// may add the three without counting a row twice.
void PayablesCompactReport::classificar(QList<QVariantMap>& linhas, const PayablesReportFilter& f,
                                        const QDateTime& agora)
{
    const QString coluna = f.colunaData();
    for (QVariantMap& l : linhas) {
        const Decimal valor = PayablesReportSql::valor(l, "TI_VLRTITULO");
        // The flag is trimmed before comparing, so a padded 'S ' still counts as paid. A value
        // other than S or N leaves the row out of all three amounts, though it is still listed.
        const bool pago = l.value(QStringLiteral("TI_BAIXADO")).toString().trimmed() == QLatin1String("S");
        const bool aberto = l.value(QStringLiteral("TI_BAIXADO")).toString().trimmed() == QLatin1String("N");
        Decimal pg, atr, abe;
        if (f.modoRegistro()) {
            if (pago)
                pg = valor;
            else if (aberto)
                abe = valor;
        } else {
            // For a period of 1 to 31 March, an open title dated 20 February goes to ATRASO, an
            // open one of 10 March to ABERTO and a paid one of 10 March to PAGO. A paid title
            // dated outside the period, or a row without a date in the chosen column, goes to
            // none.
            const QDate d = l.value(coluna).toDate();
            const bool noPeriodo = d.isValid() && d >= f.inicio && d <= f.fim;
            if (pago && noPeriodo)
                pg = valor;
            else if (aberto && d.isValid() && d < f.inicio)
                atr = valor;
            else if (aberto && noPeriodo)
                abe = valor;
        }
        // All three columns are written even when unused, so a row passed in a second time cannot
        // keep an amount from an earlier classification.
        l.insert(QStringLiteral("PAGO"), QVariant::fromValue(pg));
        l.insert(QStringLiteral("ATRASO"), QVariant::fromValue(atr));
        l.insert(QStringLiteral("ABERTO"), QVariant::fromValue(abe));
        l.insert(QStringLiteral("ACRESC"), QVariant::fromValue(PayablesReportSql::valor(l, "TI_VLRJUROS") +
                                                               PayablesReportSql::valor(l, "TI_VLRMULTA")));
        l.insert(QStringLiteral("DESC"), QVariant::fromValue(PayablesReportSql::valor(l, "TI_VLRDESCONTO")));
        l.insert(QStringLiteral("ATRASO_DIAS"), diasAtraso(l, agora));
    }
}

QString PayablesCompactReport::diasAtraso(const QVariantMap& l, const QDateTime& agora)
{
    return titles::diasAtraso(l.value(QStringLiteral("TI_DTAVENCIMENTO")), l.value(QStringLiteral("TI_DTABAIXA")),
                              agora);
}

ui::ReportDocument PayablesCompactReport::relatorio(const QList<QVariantMap>& linhas,
                                                    const PayablesReportFilter& f,
                                                    const PayablesReportHeader& c)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Relatório de Títulos Compactado");
    r.pageSize = QSizeF(B::kLarguraA4, B::kAlturaA4);
    r.date = c.emissao;
    const double direita = B::kLarguraA4 - 150;
    // The grouping columns go into a copy; the caller's rows stay as they were.
    QList<QVariantMap> rows = linhas;
    for (QVariantMap& l : rows) {
        // The groups need a fixed field name, while the date column and the supplier or account
        // vary with the filter; DIA and GRUPO bridge that. Other selections get a constant 0, and
        // the group is disabled for them further down.
        l.insert(QStringLiteral("DIA"), l.value(f.colunaData()));
        l.insert(QStringLiteral("GRUPO"), f.selecao == Sel::Fornecedor ? l.value(QStringLiteral("CFCODIGO"))
                                          : f.selecao == Sel::Conta    ? l.value(QStringLiteral("CT_CODIGO"))
                                                                       : QVariant(0));
    }
    // The source has to be built after the loop, or it would lack DIA and GRUPO.
    r.source = ui::ReportDataSource::fromRows(rows);
    for (const char* n : {"TI_VLRTITULO", "PAGO", "ACRESC", "DESC", "ATRASO", "ABERTO"})
        r.totals << ui::ReportTotal{QString::fromLatin1(n), QString::fromLatin1(n), {}};

    r.pageHeader << B::cabecalhoRetrato(
        QStringLiteral("CONTAS A PAGAR"), QStringLiteral("Relatórios de Títulos Compactados"), f, c,
        f.modoRegistro() ? QStringLiteral("Registro:") : QStringLiteral("Período:"), B::kLarguraA4);
    QList<ReportItem> colunas;
    // These x positions are repeated by the detail band below, so a column has to be moved in both
    // places. 'Valor' is added apart because it is right-aligned: 1700 plus a width of 240 ends at
    // 1940, just before 'Conta' at 1960.
    const QList<std::pair<double, const char*>> titulos{
        {100, "Docto"},  {330, "Emissão"}, {500, "Vencto"}, {670, "Pagto"},
        {840, "Atraso"}, {990, "Cheque"},  {1180, "Cód."},  {1300, "Fornecedor"},
        {1960, "Conta"}, {2070, "Tipo"},   {2160, "Emp"},   {2240, "Lcto."}};
    for (const auto& [x, t] : titulos)
        colunas << ReportItem::label(x, 30, QString::fromUtf8(t)).setBold();
    colunas << ReportItem::label(1700, 30, QStringLiteral("Valor")).aligned(Align::Right, 240).setBold()
            << ReportItem::line({100, 45}, {direita, 45});
    r.columnHeader << ReportBand(55, colunas);

    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("grupo");
    grupo.field = QStringLiteral("GRUPO");
    grupo.enabled = f.selecao == Sel::Fornecedor || f.selecao == Sel::Conta;
    grupo.footer << ReportBand(
        45, {ReportItem::label(1200, 32,
                               f.selecao == Sel::Fornecedor ? QStringLiteral("Total Fornecedor:")
                                                            : QStringLiteral("     Total Conta:"))
                 .setBold(),
             ReportItem::total(1700, 32, QStringLiteral("TI_VLRTITULO"), QStringLiteral("###,###,##0.00"))
                 .aligned(Align::Right, 240)
                 .setBold()});

    // The company header prints only when the company differs from that of
    // the last title line printed, so a supplier change within one company
    // does not repeat it.
    auto ultimaEmpresa = std::make_shared<QString>();
    // Forgets the last company when a run starts, so the first header prints even if an earlier
    // run ended on that same company. The shared pointer lets the copied callbacks work on one
    // value.
    r.onStart = [ultimaEmpresa] { ultimaEmpresa->clear(); };
    ui::ReportGroup empresa;
    empresa.name = QStringLiteral("empresa");
    empresa.field = QStringLiteral("CECODEMP");
    empresa.enabled = f.agrupar && f.comEmpresas();
    ReportBand cabecalhoEmpresa(45, {ReportItem::field(100, 32, QStringLiteral("EM_RAZAO")).setBold()});
    // Only compares; the detail band records the company. For titles of companies 1, 1 and 2 the
    // header passes before the first ('' against 1) and the third (1 against 2), while a break
    // between the first two is suppressed.
    cabecalhoEmpresa.beforePrint = [ultimaEmpresa](ReportBand&, const ui::ReportContext& x) {
        return x.text(QStringLiteral("CECODEMP")) != *ultimaEmpresa;
    };
    empresa.header << cabecalhoEmpresa;

    ui::ReportGroup dia;
    dia.name = QStringLiteral("dia");
    dia.field = QStringLiteral("DIA");
    dia.enabled = f.porDia && !f.modoRegistro();
    dia.footer << ReportBand(45, {ReportItem::expr(1000, 32,
                                                   [](const ui::ReportContext& x) {
                                                       return QStringLiteral("Qtd. Titulos: ") +
                                                              QString::number(x.count());
                                                   }),
                                  ReportItem::label(1400, 32, QStringLiteral("Total Dia:")).setBold(),
                                  ReportItem::total(1700, 32, QStringLiteral("TI_VLRTITULO"), B::kMascara)
                                      .aligned(Align::Right, 240)
                                      .setBold()});
    r.groups << grupo << empresa << dia;

    // The field name is copied into the returned function, which reads the date only when a line
    // is printed.
    auto dataCurta = [](const char* campo) {
        return [n = QString::fromLatin1(campo)](const ui::ReportContext& x) {
            return B::data(x.value(n), QStringLiteral("dd/MM/yy"));
        };
    };
    ReportBand linha(
        40, {ReportItem::expr(100, 30,
                              [](const ui::ReportContext& x) {
                                  return B::aPartirDoTerceiro(x.text(QStringLiteral("TI_DUPLICATA")));
                              }),
             ReportItem::expr(330, 30, dataCurta("TI_DTAEMISSAO")),
             ReportItem::expr(500, 30, dataCurta("TI_DTAVENCIMENTO")),
             ReportItem::expr(670, 30, dataCurta("TI_DTABAIXA")),
             ReportItem::field(840, 30, QStringLiteral("ATRASO_DIAS")).aligned(Align::Right, 110),
             ReportItem::field(990, 30, QStringLiteral("TI_CHEQUE")),
             ReportItem::field(1180, 30, QStringLiteral("FO_REDUZIDO")),
             ReportItem::expr(
                 1300, 30,
                 [](const ui::ReportContext& x) { return x.text(QStringLiteral("FO_RAZAO")).left(25); }),
             ReportItem::field(1700, 30, QStringLiteral("TI_VLRTITULO"))
                 .withMask(QStringLiteral("###,###,##0.00"))
                 .aligned(Align::Right, 240),
             ReportItem::field(1960, 30, QStringLiteral("CT_CODIGO")),
             ReportItem::field(2070, 30, QStringLiteral("TP_CODIGO")),
             ReportItem::field(2160, 30, QStringLiteral("CECODEMP")),
             ReportItem::field(2240, 30, QStringLiteral("TI_REGISTRO"))});
    // Runs for the side effect: it notes the company of the line about to print, which the company
    // header checks next. Returning true prints the line in all cases.
    linha.beforePrint = [ultimaEmpresa](ReportBand&, const ui::ReportContext& x) {
        *ultimaEmpresa = x.text(QStringLiteral("CECODEMP"));
        return true;
    };
    r.detail << linha;

    const B::Soma pago = B::somaDoRelatorio(QStringLiteral("PAGO")),
                  acr = B::somaDoRelatorio(QStringLiteral("ACRESC")),
                  des = B::somaDoRelatorio(QStringLiteral("DESC")),
                  atr = B::somaDoRelatorio(QStringLiteral("ATRASO")),
                  abe = B::somaDoRelatorio(QStringLiteral("ABERTO"));
    // The left column works back from what was paid: with 1,030.00 paid, 50.00 of additions and
    // 20.00 of discounts, the first line shows 1,000.00, and the next two lead to 1,030.00 again.
    // The right column adds overdue and open, then the paid amount for the grand total; rows that
    // classificar put in none of the three are not part of it.
    r.summary << B::totaisGerais(
        {{QStringLiteral("Sub - Total"),
          [=](const ui::ReportContext& c) {
              // Nothing paid reads "0.00", as the layout always wrote it.
              return pago(c).sign() > 0 ? B::formatar(pago(c) + des(c) - acr(c)) : QStringLiteral("0.00");
          }},
         {QStringLiteral("Total de Acréscimos"), B::formatado(acr)},
         {QStringLiteral("Total de Descontos"), B::formatado(des)},
         {QStringLiteral("Total de Títulos Pagos"), B::formatado(pago)}},
        {{QStringLiteral("Total de Títulos em Atraso"), B::formatado(atr)},
         {QStringLiteral("Total de Títulos em Aberto"), B::formatado(abe)},
         {QStringLiteral("Sub - Total"),
          B::formatado([=](const ui::ReportContext& c) { return atr(c) + abe(c); })},
         {QStringLiteral("Total Geral"),
          B::formatado([=](const ui::ReportContext& c) { return pago(c) + atr(c) + abe(c); })}},
        1250, 950, B::kLarguraA4);
    return r.render();
}

}  // namespace kv::finance::payables
