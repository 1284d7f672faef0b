/*
 * Reads, writes and prints the yearly budget kept in ORCAMENTO, where a row holds one code's
 * twelve months. An EscopoOrcamento narrows the searches by company, year and kind, its tipo()
 * being matched against OR_TIPO. Rows leave linhas as LinhaOrcamento and go back through gravar,
 * which inserts first when registro is 0 and then updates in either case. A null month travels as
 * digitado = false, so a month never typed stays distinct from a typed 0. The print takes its rows
 * from linhas and their names from DescricaoCodigo.
 */
#include "finance/reports/Budget.h"

#include "common/StoredPictures.h"
#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

namespace kv::finance::reports {

namespace {

// Indexed by month from 0, so the order must match LinhaOrcamento::meses and digitado. The same
// strings serve as column names in the SQL and as keys of the report's rows and totals, so a
// change here reaches all of them.
const char* const kMesesOrcamento[12] = {"OR_JANEIRO", "OR_FEVEREIRO", "OR_MARCO",    "OR_ABRIL",
                                         "OR_MAIO",    "OR_JUNHO",     "OR_JULHO",    "OR_AGOSTO",
                                         "OR_SETEMBRO", "OR_OUTUBRO",  "OR_NOVEMBRO", "OR_DEZEMNBRO"};

// Builds one SQL expression adding the twelve column sums. COALESCE wraps each SUM because a month
// that is null in every row gives a null SUM, and a single null term would make the whole addition
// null. With only 100 in January and 50 in March the result is 150.
QString somaDosMeses()
{
    QStringList s;
    for (const char* m : kMesesOrcamento)
        s << QStringLiteral("COALESCE(SUM(%1), 0)").arg(QLatin1String(m));
    return s.join(QStringLiteral(" + "));
}

// Pads both numbers to three digits: 1, 2 and "SALARIOS" give "001.002 - SALARIOS". The
// description goes in with the last arg, so a "%1" inside it is not taken for a place marker.
QString textoCodigoOrcamento(int g, int i, const QString& descricao)
{
    return QStringLiteral("%1.%2 - %3").arg(g, 3, 10, QLatin1Char('0')).arg(i, 3, 10, QLatin1Char('0')).arg(descricao);
}

}  // namespace

// Adds all twelve months without looking at digitado, so a month marked as not typed must hold 0
// in meses, or it would still count in the OR_ANUAL that gravar writes.
Decimal LinhaOrcamento::anual() const
{
    Decimal t;
    for (const Decimal& m : meses)
        t += m;
    return t;
}

namespace Budget {

// A group is a code whose second number is 0. The search goes by empresaCodigos, because the codes
// may belong to another company than the budget. Both queries return number, key and description
// in that order, since the loop reads the fields by position.
QList<GrupoOrcamento> grupos(const EscopoOrcamento& e)
{
    db::DataSet q(e.receita ? QStringLiteral("SELECT RE_COD1, RE_REGISTRO, RE_DESC1 FROM RECEITAS WHERE RE_COD2 = 0 AND "
                                             "CECODEMP = :EMPRESA ORDER BY RE_COD1")
                            : QStringLiteral("SELECT DS_COD1, DS_REGISTRO, DS_DESC1 FROM DESPESAS WHERE DS_COD2 = 0 AND "
                                             "CECODEMP = :EMPRESA ORDER BY DS_COD1"));
    q.setParam(QStringLiteral("EMPRESA"), e.empresaCodigos);
    q.open();
    QList<GrupoOrcamento> r;
    for (q.first(); !q.eof(); q.next())
        r << GrupoOrcamento{q.field(0).asInteger(), q.field(1).asInteger(),
                            textoCodigoOrcamento(q.field(0).asInteger(), 0, q.field(2).asString().trimmed())};
    return r;
}

// The procedure needs both companies: PEMPRESA is the one the budget belongs to, CODIGO_DESPESAS
// the one whose codes are used. Run it before linhas when codes still without a row should be
// listed too.
void preparar(const EscopoOrcamento& e)
{
    db::UnitOfWork work;
    db::StoredProcedure sp(QStringLiteral("SP_GRAVA_ORCAMENTO"));
    sp.setParam(QStringLiteral("PANO"), e.ano);
    sp.setParam(QStringLiteral("PEMPRESA"), e.empresa);
    sp.setParam(QStringLiteral("PTIPO"), e.tipo());
    sp.setParam(QStringLiteral("CODIGO_DESPESAS"), e.empresaCodigos);
    sp.execute();
    work.commit();
}

QList<LinhaOrcamento> linhas(const EscopoOrcamento& e, int grupo)
{
    // OR_REGISTRO closes the ordering so that rows with the same two numbers come out in the same
    // order on each read.
    db::DataSet q(QStringLiteral("SELECT * FROM ORCAMENTO WHERE OR_ANO = :ANO AND CECODEMP = :EMPRESA AND OR_TIPO = "
                                 ":TIPO AND OR_COD1 = :GRUPO ORDER BY OR_COD1, OR_COD2, OR_REGISTRO"));
    q.setParam(QStringLiteral("ANO"), e.ano);
    q.setParam(QStringLiteral("EMPRESA"), e.empresa);
    q.setParam(QStringLiteral("TIPO"), e.tipo());
    q.setParam(QStringLiteral("GRUPO"), grupo);
    q.open();
    QList<LinhaOrcamento> r;
    for (q.first(); !q.eof(); q.next()) {
        LinhaOrcamento l;
        l.registro = q.field(QStringLiteral("OR_REGISTRO")).asInteger();
        // DS_REGISTRO holds the code's key for revenues as well; the kind in the scope decides
        // whether it points into DESPESAS or RECEITAS.
        l.codigo = q.field(QStringLiteral("DS_REGISTRO")).asInteger();
        l.cod1 = q.field(QStringLiteral("OR_COD1")).asInteger();
        l.cod2 = q.field(QStringLiteral("OR_COD2")).asInteger();
        for (int m = 0; m < 12; ++m) {
            l.meses[m] = q.field(QLatin1String(kMesesOrcamento[m])).asDecimal();
            // The amount alone cannot tell an empty month from a typed 0, so the null is recorded
            // here; gravar turns false back into null.
            l.digitado[m] = !q.field(QLatin1String(kMesesOrcamento[m])).isNull();
        }
        r << l;
    }
    return r;
}

// An aggregate without GROUP BY returns one row even when nothing matches, so field 0 can be read
// without an isEmpty test, and a budget with no rows totals 0.
Decimal total(const EscopoOrcamento& e, int grupo)
{
    db::DataSet q(QStringLiteral("SELECT %1 FROM ORCAMENTO WHERE OR_ANO = :ANO AND CECODEMP = :EMPRESA AND OR_TIPO = "
                                 ":TIPO %2")
                      .arg(somaDosMeses(), grupo >= 0 ? QStringLiteral("AND OR_COD1 = :GRUPO") : QString()));
    q.setParam(QStringLiteral("ANO"), e.ano);
    q.setParam(QStringLiteral("EMPRESA"), e.empresa);
    q.setParam(QStringLiteral("TIPO"), e.tipo());
    // Bound under the same test that puts :GRUPO into the text; the two conditions must change
    // together. Group 0 is a valid filter, and only a negative number means all groups.
    if (grupo >= 0)
        q.setParam(QStringLiteral("GRUPO"), grupo);
    q.open();
    return q.field(0).asDecimal();
}

QString DescricaoCodigo(bool receita, int codigo)
{
    db::DataSet q(receita ? QStringLiteral("SELECT RE_COD1, RE_COD2, RE_DESC1 FROM RECEITAS WHERE RE_REGISTRO = :C")
                          : QStringLiteral("SELECT DS_COD1, DS_COD2, DS_DESC1 FROM DESPESAS WHERE DS_REGISTRO = :C"));
    q.setParam(QStringLiteral("C"), codigo);
    q.open();
    if (q.isEmpty())
        return {};
    return textoCodigoOrcamento(q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asString().trimmed());
}

// excetoRegistro leaves out the row being edited, which would otherwise be found as its own
// duplicate. The default 0 is the key of a row not yet written, so it leaves out nothing.
bool CodigoJaOrcado(const EscopoOrcamento& e, int codigo, int excetoRegistro)
{
    db::DataSet q(QStringLiteral("SELECT COUNT(*) FROM ORCAMENTO WHERE OR_ANO = :ANO AND DS_REGISTRO = :CODIGO AND "
                                 "OR_TIPO = :TIPO AND CECODEMP = :EMPRESA AND OR_REGISTRO <> :EXCETO"));
    q.setParam(QStringLiteral("ANO"), e.ano);
    q.setParam(QStringLiteral("CODIGO"), codigo);
    q.setParam(QStringLiteral("TIPO"), e.tipo());
    q.setParam(QStringLiteral("EMPRESA"), e.empresa);
    q.setParam(QStringLiteral("EXCETO"), excetoRegistro);
    q.open();
    return q.field(0).asInteger() > 0;
}

// A new row is first inserted with only its key and scope, then the UPDATE shared with existing
// rows fills in the rest. The caller's linha is changed: it receives registro, cod1 and cod2.
void gravar(const EscopoOrcamento& e, LinhaOrcamento& linha)
{
    db::UnitOfWork work;
    if (linha.registro == 0) {
        // The generator hands out a new number on each call, and RDB$DATABASE is used because it
        // has exactly one row, so one key is drawn.
        db::DataSet g(QStringLiteral("SELECT GEN_ID(GEN_ORCAMENTO, 1) FROM RDB$DATABASE"));
        g.open();
        linha.registro = g.field(0).asInteger();
        db::DataSet i(QStringLiteral("INSERT INTO ORCAMENTO (OR_REGISTRO, OR_ANO, CECODEMP, OR_TIPO) VALUES (:R, :ANO, "
                                     ":EMPRESA, :TIPO)"));
        i.setParam(QStringLiteral("R"), linha.registro);
        i.setParam(QStringLiteral("ANO"), e.ano);
        i.setParam(QStringLiteral("EMPRESA"), e.empresa);
        i.setParam(QStringLiteral("TIPO"), e.tipo());
        i.execSql();
    }
    QStringList sets{QStringLiteral("DS_REGISTRO = :CODIGO"), QStringLiteral("OR_ANUAL = :ANUAL"),
                     QStringLiteral("OR_ANO = :ANO"), QStringLiteral("CECODEMP = :EMPRESA"),
                     QStringLiteral("OR_TIPO = :TIPO")};
    // Month 0 becomes "OR_JANEIRO = :M0" and month 11 uses :M11; the binding loop below must build
    // the same names.
    for (int m = 0; m < 12; ++m)
        sets << QStringLiteral("%1 = :M%2").arg(QLatin1String(kMesesOrcamento[m])).arg(m);
    db::DataSet u(QStringLiteral("UPDATE ORCAMENTO SET %1 WHERE OR_REGISTRO = :R").arg(sets.join(QStringLiteral(", "))));
    // A typed null is stored when no code is chosen, so the column never receives 0 as if it were
    // a key.
    u.setParam(QStringLiteral("CODIGO"), linha.codigo > 0 ? QVariant(linha.codigo) : QVariant(QMetaType(QMetaType::Int)));
    u.setParam(QStringLiteral("ANUAL"), linha.anual());
    u.setParam(QStringLiteral("ANO"), e.ano);
    u.setParam(QStringLiteral("EMPRESA"), e.empresa);
    u.setParam(QStringLiteral("TIPO"), e.tipo());
    for (int m = 0; m < 12; ++m) {
        if (linha.digitado[m])
            u.setParam(QStringLiteral("M%1").arg(m), linha.meses[m]);
        else
            u.setParam(QStringLiteral("M%1").arg(m), QVariant(QMetaType(QMetaType::Double)));
    }
    u.setParam(QStringLiteral("R"), linha.registro);
    u.execSql();
    // OR_COD1 and OR_COD2 are not among the columns written above, so the caller's copy is
    // refreshed from the table after the UPDATE.
    db::DataSet c(QStringLiteral("SELECT OR_COD1, OR_COD2 FROM ORCAMENTO WHERE OR_REGISTRO = :R"));
    c.setParam(QStringLiteral("R"), linha.registro);
    c.open();
    linha.cod1 = c.field(0).asInteger();
    linha.cod2 = c.field(1).asInteger();
    work.commit();
}

void excluir(int registro)
{
    db::UnitOfWork work;
    db::DataSet d(QStringLiteral("DELETE FROM ORCAMENTO WHERE OR_REGISTRO = :R"));
    d.setParam(QStringLiteral("R"), registro);
    d.execSql();
    work.commit();
}

// Builds one flat list of rows, group after group, then describes the bands that print it. Rows of
// a group must stay together, because the break and the "Total" follow OR_COD1. Each row costs one
// more query for its description.
ui::ReportDocument relatorio(const EscopoOrcamento& e, const QList<int>& gruposImpressos, const QString& usuario)
{
    using ui::ReportBand;
    using ui::ReportItem;
    const QString mascara = QStringLiteral("#,###,##0.00");
    QList<QVariantMap> rows;
    for (int g : gruposImpressos)
        for (const LinhaOrcamento& l : linhas(e, g)) {
            // CODIGO is the group's heading, "003.000" for group 3. Cutting the description at the
            // first " - " drops the number and keeps later separators: "001.002 - LUZ - SEDE"
            // prints as "LUZ - SEDE".
            QVariantMap m{{QStringLiteral("CODIGO"), QStringLiteral("%1.000").arg(g, 3, 10, QLatin1Char('0'))},
                          {QStringLiteral("OR_COD1"), g},
                          {QStringLiteral("DESPESAS"), DescricaoCodigo(e.receita, l.codigo).section(QStringLiteral(" - "), 1)}};
            for (int k = 0; k < 12; ++k) {
                // Each month goes in twice: the amount under its column name for the totals, and a
                // text under T0 to T11 for the detail line, left empty when the month was not
                // typed.
                m.insert(QLatin1String(kMesesOrcamento[k]), QVariant::fromValue(l.meses[k]));
                m.insert(QStringLiteral("T%1").arg(k), l.digitado[k] ? ui::formatNumber(l.meses[k], mascara) : QString());
            }
            rows << m;
        }
    ui::BandedReport r;
    r.title = QStringLiteral("Orcamento");
    r.pageSize = QSizeF(3508, 2480);  // A4 landscape
    r.family = QStringLiteral("Liberation Sans");
    r.pointSize = 7;
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(rows);
    const double x0 = 100, largura = 210, inicio = 900;
    QImage logo;
    // The logo is optional: a failure to load it must not stop the print, so the image is reset to
    // null and the header is laid out without it.
    try {
        CarregarLogoEmpresa(logo);
    } catch (const std::exception&) {
        logo = QImage();
    }
    ReportBand cab(300);
    if (!logo.isNull())
        cab.items << ReportItem::image(QRectF(x0, 10, 240, 180), logo);
    cab.items << ReportItem::label(x0, 100, QString::fromUtf8("Orçamento")).aligned(ReportItem::Align::Center, 3300).size(14).setBold()
              << ReportItem::sys(3000, 50, ReportItem::SystemValue::Date, QStringLiteral("Data: "))
              << ReportItem::sys(3000, 100, ReportItem::SystemValue::PageNumber, QStringLiteral("Pag.: "))
              << ReportItem::label(3000, 150, QStringLiteral("Usuário: ") + usuario)
              << ReportItem::label(400, 180, QString::fromUtf8("Exercício: ") + QString::number(e.ano))
              << ReportItem::label(x0, 270, QString::fromUtf8("Descrição")).setBold();
    const QStringList meses{QStringLiteral("JAN"), QStringLiteral("FEV"), QStringLiteral("MAR"), QStringLiteral("ABR"),
                            QStringLiteral("MAI"), QStringLiteral("JUN"), QStringLiteral("JUL"), QStringLiteral("AGO"),
                            QStringLiteral("SET"), QStringLiteral("OUT"), QStringLiteral("NOV"), QStringLiteral("DEZ")};
    // Headings, totals and detail amounts share the step inicio + k * largura, so they line up.
    // The last column ends at 900 + 12 * 210 = 3420, inside the page width of 3508.
    for (int k = 0; k < 12; ++k) {
        cab.items << ReportItem::label(inicio + k * largura, 270, meses[k]).aligned(ReportItem::Align::Right, largura - 10).setBold();
        r.totals << ui::ReportTotal{QLatin1String(kMesesOrcamento[k]), QLatin1String(kMesesOrcamento[k]), {}};
    }
    cab.items << ReportItem::line(QPointF(x0, 285), QPointF(inicio + 12 * largura, 285));
    r.pageHeader << cab;
    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("grupo");
    grupo.field = QStringLiteral("OR_COD1");
    grupo.header << ReportBand(50, {ReportItem::field(x0, 38, QStringLiteral("CODIGO")).setBold()});
    ReportBand rodape(60, {ReportItem::label(x0, 45, QStringLiteral("Total")).setBold()});
    for (int k = 0; k < 12; ++k)
        rodape.items << ReportItem::total(inicio + k * largura, 45, QLatin1String(kMesesOrcamento[k]), mascara)
                            .aligned(ReportItem::Align::Right, largura - 10)
                            .setBold();
    grupo.footer << rodape;
    r.groups << grupo;
    ReportBand linha(40, {ReportItem::field(x0 + 30, 30, QStringLiteral("DESPESAS"))});
    for (int k = 0; k < 12; ++k)
        linha.items << ReportItem::field(inicio + k * largura, 30, QStringLiteral("T%1").arg(k))
                           .aligned(ReportItem::Align::Right, largura - 10);
    r.detail << linha;
    return r.render();
}

}  // namespace Budget

}  // namespace kv::finance::reports
