#include "sales/BillingByKindReport.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/ListaChaves.h"
#include "sales/OrderReads.h"
#include "sales/SalesReportLogo.h"
#include "ui/NumberMask.h"
#include "users/LoggedUser.h"

#include <algorithm>

namespace kv::sales {

namespace {

const QString kMascaraFaturamento = QStringLiteral("#,###,##0.00");
const QString kMascaraBruto = QStringLiteral("###,###,##0.00");

QDate dataDoFaturamento(const QString& t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QVariantList listaDeTextos(const QStringList& l)
{
    QVariantList v;
    for (const QString& s : l)
        v << s;
    return v;
}

QVariantList listaDeChaves(const QList<int>& l)
{
    QVariantList v;
    for (int k : l)
        if (!v.contains(k))
            v << k;
    return v;
}

// The invoice's amount columns, zero for a cancelled invoice when asked.
QString colunasDaNota(bool zerarCanceladas)
{
    const char* valores[] = {"NF_VLRTOTALNF", "NF_VLRIPI",     "NF_VLRIRRF1", "NF_VLRCONTRIBSOCIAL",
                             "NF_VLRPIS",     "NF_VLRCOFINS",  "NF_VLRISS",   "NF_VLRICMS",
                             "NF_VLRINSS1",   "NF_VLRFRETE",   "NF_VLROUTRASDESP"};
    QStringList c{QStringLiteral("a.NF_DTAEMISSAO"), QStringLiteral("a.NF_NUMERO"), QStringLiteral("a.CL_RAZAO")};
    for (const char* v : valores)
        c << (zerarCanceladas ? QStringLiteral("case when a.NF_STATUS = '2' then 0 else a.%1 end as %1")
                              : QStringLiteral("a.%1"))
                 .arg(QLatin1String(v));
    c << QStringLiteral("a.NF_REGISTRO") << QStringLiteral("a.NF_FRETE") << QStringLiteral("a.NF_STATUS")
      << QStringLiteral("a.OPERACAO") << QStringLiteral("a.CODOPERACAO") << QStringLiteral("a.NF_TIPO_CLI_FOR")
      << QStringLiteral("a.CECODEMP") << QStringLiteral("a.NF_TIPO") << QStringLiteral("a.OD_REGISTRO");
    return c.join(QStringLiteral(", "));
}

Decimal arredondado(const QVariantMap& r, const char* coluna)
{
    return decimalOf(r, QString::fromLatin1(coluna)).rounded(2);
}

QString textoDe(const Decimal& d) { return d.toString(); }

}  // namespace

QString BillingByKindReport::textoOrdem(BillingByKindFilter::Ordem o)
{
    switch (o) {
    case BillingByKindFilter::Ordem::Alfabetica:
        return QStringLiteral("Alfabética");
    case BillingByKindFilter::Ordem::ABC:
        return QStringLiteral("ABC de Valor");
    case BillingByKindFilter::Ordem::NotaFiscal:
        break;
    }
    return QStringLiteral("Nota Fiscal");
}

std::optional<BillingByKindError> BillingByKindReport::verificar(const BillingByKindFilter& f)
{
    const QDate i = dataDoFaturamento(f.dataInicial), fim = dataDoFaturamento(f.dataFinal);
    if (!i.isValid())
        return BillingByKindError{QStringLiteral("Data inicial inválida."), QStringLiteral("MaDataI")};
    if (!fim.isValid())
        return BillingByKindError{QStringLiteral("Data final inválida."), QStringLiteral("MaDataF")};
    if (fim < i)
        return BillingByKindError{QStringLiteral("Data final maior que inicial."), QStringLiteral("MaDataF")};
    return std::nullopt;
}

QString BillingByKindReport::consulta(const BillingByKindFilter& f, QVariantMap& p)
{
    const bool resumo = f.resumido && !f.agrupar;
    QString sql = QStringLiteral("select distinct ") + colunasDaNota(resumo && !f.somenteCanceladas);
    if (!resumo)
        sql += QStringLiteral(", b.IT_PRODUTO, b.IT_DESCRICAO, b.IT_QUANTIDADE, b.IT_VLRUNITARIO, b.IT_VLRIPI, "
                              "b.IT_VLRICMS, b.IT_VLRISS, b.IT_VLROUTRAS, b.IT_VLRTOTAL, b.IT_VLRRETIDA, "
                              "b.IT_OPERACAO, b.IT_PESO, b.IT_VLRSUBTOTAL, b.IT_NUMERO");
    sql += QStringLiteral(" from VW_NOTASAIDA_ARREDONDADO a inner join NOTASAIDAITENS b on a.NF_REGISTRO = "
                          "b.NF_REGISTRO inner join PRODUTOS PR on b.PR_REGISTRO = PR.PR_REGISTRO");
    if (!f.produtos.isEmpty())
        sql += QStringLiteral(" and ") +
               db::CondicaoEmLista(f.porGrupo ? QStringLiteral("PR.GR_REGISTRO") : QStringLiteral("PR.PR_REGISTRO"),
                                   listaDeChaves(f.produtos), QStringLiteral("PR"), p);
    sql += QStringLiteral(" where a.NF_DTAEMISSAO between :DI and :DF");
    p.insert(QStringLiteral("DI"), QDateTime(dataDoFaturamento(f.dataInicial), QTime(0, 0)));
    p.insert(QStringLiteral("DF"), QDateTime(dataDoFaturamento(f.dataFinal), QTime(23, 59, 59)));
    if (!f.empresas.isEmpty()) {
        sql += QStringLiteral(" and ") +
               db::CondicaoEmLista(QStringLiteral("a.CECODEMP"), listaDeTextos(f.empresas), QStringLiteral("E"), p);
    } else {
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        if (!e.todas)
            sql += QStringLiteral(" and ") +
                   db::CondicaoEmLista(QStringLiteral("a.CECODEMP"), listaDeTextos(e.codigos), QStringLiteral("E"), p);
    }
    if (!f.clientes.isEmpty())
        sql += QStringLiteral(" and ") +
               db::CondicaoEmLista(QStringLiteral("a.CFCODIGO"), listaDeChaves(f.clientes), QStringLiteral("C"), p);
    if (!f.operacoes.isEmpty())
        sql += QStringLiteral(" and ") + db::CondicaoEmLista(QStringLiteral("a.CODOPERACAO"), listaDeTextos(f.operacoes),
                                                             QStringLiteral("O"), p);
    switch (f.faturamento) {
    case BillingByKindFilter::Faturamento::Servico:
        sql += QStringLiteral(" and a.NF_TIPO = 'S'");
        break;
    case BillingByKindFilter::Faturamento::Mercantil:
        sql += QStringLiteral(" and a.NF_TIPO in ('M', 'C', 'I')");
        break;
    case BillingByKindFilter::Faturamento::Consolidada:
        sql += QStringLiteral(" and a.NF_TIPO in ('M', 'S', 'C', 'I')");
        break;
    }
    if (f.somenteCanceladas)
        sql += QStringLiteral(" and a.NF_STATUS = '2'");
    else if (!resumo)
        sql += QStringLiteral(" and coalesce(a.NF_STATUS, '') <> '2'");
    // The direction only narrows a list of operations.
    if (!f.operacoes.isEmpty() && f.direcao == BillingByKindFilter::Direcao::Entrada)
        sql += QStringLiteral(" and a.NF_TIPO_CLI_FOR = 'F'");
    if (!f.operacoes.isEmpty() && f.direcao == BillingByKindFilter::Direcao::Saida)
        sql += QStringLiteral(" and a.NF_TIPO_CLI_FOR = 'C'");
    if (f.faturamento == BillingByKindFilter::Faturamento::Mercantil || !f.romaneio)
        sql += QStringLiteral(" and coalesce(a.NF_STATUS, '') <> '4'");
    const QString item = resumo ? QString() : QStringLiteral(", IT_NUMERO");
    if (f.agrupar)
        sql += QStringLiteral(" order by OPERACAO, NF_NUMERO") + item;
    else if (f.ordem == BillingByKindFilter::Ordem::Alfabetica)
        sql += QStringLiteral(" order by NF_DTAEMISSAO, CL_RAZAO, NF_NUMERO") + item;
    else if (f.ordem == BillingByKindFilter::Ordem::ABC)
        sql += QStringLiteral(" order by NF_DTAEMISSAO, NF_VLRTOTALNF, NF_NUMERO") + item;
    else
        sql += QStringLiteral(" order by NF_NUMERO, NF_REGISTRO") + item;
    return sql;
}

QList<QVariantMap> BillingByKindReport::linhas(const BillingByKindFilter& f)
{
    QVariantMap p;
    const QString sql = consulta(f, p);
    QList<QVariantMap> l;
    for (const OrderRow& r : readRows(sql, p))
        l << r;
    return l;
}

ui::BandedReport BillingByKindReport::relatorio(const BillingByKindFilter& f, const QList<QVariantMap>& fonte,
                                                const QString& usuario)
{
    using ui::ReportBand;
    using ui::ReportItem;
    const bool resumo = f.resumido && !f.agrupar;
    const QString razao = RazaoDaEmpresa(configuracaoEmpresa().CECODEMP).value_or(QString());
    // The rows as printed: amounts rounded to cents, the gross value of a
    // cancelled invoice's item 0.
    QList<QVariantMap> rows;
    int ordem = 0;
    QString operacaoAnterior;
    for (const QVariantMap& r : fonte) {
        QVariantMap x;
        const bool cancelada = r.value(QStringLiteral("NF_STATUS")).toString().trimmed() == QLatin1String("2");
        const QString codOp = r.value(QStringLiteral("CODOPERACAO")).toString().trimmed();
        ordem = codOp == operacaoAnterior ? ordem + 1 : 1;
        operacaoAnterior = codOp;
        x.insert(QStringLiteral("ORDEM"), ordem);
        x.insert(QStringLiteral("CODOPERACAO"), codOp);
        x.insert(QStringLiteral("OPERACAO"), r.value(QStringLiteral("OPERACAO")).toString().trimmed());
        x.insert(QStringLiteral("NF_REGISTRO"), r.value(QStringLiteral("NF_REGISTRO")));
        x.insert(QStringLiteral("NF_NUMERO"), r.value(QStringLiteral("NF_NUMERO")).toString());
        const QDate data = r.value(QStringLiteral("NF_DTAEMISSAO")).toDateTime().date();
        x.insert(QStringLiteral("DATA_ORDEM"), data);
        x.insert(QStringLiteral("DATA"), data.toString(QStringLiteral("dd/MM/yyyy")));
        x.insert(QStringLiteral("CL_RAZAO"), r.value(QStringLiteral("CL_RAZAO")).toString().trimmed());
        if (resumo) {
            const Decimal total = arredondado(r, "NF_VLRTOTALNF"), ipi = arredondado(r, "NF_VLRIPI");
            const Decimal outras = arredondado(r, "NF_VLROUTRASDESP"), frete = arredondado(r, "NF_VLRFRETE");
            const bool freteIncluso = r.value(QStringLiteral("NF_FRETE")).toString().trimmed() == QLatin1String("S");
            const Decimal merc = freteIncluso ? total - ipi - outras : total - ipi - frete - outras;
            const Decimal inss = arredondado(r, "NF_VLRINSS1"), irrf = arredondado(r, "NF_VLRIRRF1");
            x.insert(QStringLiteral("TOTALNF"), textoDe(total));
            x.insert(QStringLiteral("TOTALPROD"), textoDe(merc));
            x.insert(QStringLiteral("TOTALIPI"), textoDe(ipi));
            x.insert(QStringLiteral("TOTALICMS"), textoDe(arredondado(r, "NF_VLRICMS")));
            x.insert(QStringLiteral("TOTALISS"), textoDe(arredondado(r, "NF_VLRISS")));
            x.insert(QStringLiteral("TOTALPIS"), textoDe(arredondado(r, "NF_VLRPIS")));
            x.insert(QStringLiteral("TOTALCOFINS"), textoDe(arredondado(r, "NF_VLRCOFINS")));
            x.insert(QStringLiteral("NF_VLRINSS"), textoDe(inss >= Decimal(29) ? inss : Decimal()));
            x.insert(QStringLiteral("NF_VLRIRRF"), textoDe(irrf >= Decimal(10) ? irrf : Decimal()));
        } else {
            x.insert(QStringLiteral("IT_PRODUTO"), r.value(QStringLiteral("IT_PRODUTO")).toString().trimmed());
            x.insert(QStringLiteral("IT_DESCRICAO"), r.value(QStringLiteral("IT_DESCRICAO")).toString().trimmed());
            x.insert(QStringLiteral("PESO"), textoDe(decimalOf(r, QStringLiteral("IT_PESO"))));
            x.insert(QStringLiteral("QTDE"), textoDe(decimalOf(r, QStringLiteral("IT_QUANTIDADE"))));
            x.insert(QStringLiteral("UNITARIO"), textoDe(decimalOf(r, QStringLiteral("IT_VLRUNITARIO"))));
            const Decimal sub = decimalOf(r, QStringLiteral("IT_VLRSUBTOTAL"));
            x.insert(QStringLiteral("TOTALPROD"), textoDe(sub));
            x.insert(QStringLiteral("IPI"), textoDe(arredondado(r, "IT_VLRIPI")));
            x.insert(QStringLiteral("ICMS"), textoDe(arredondado(r, "IT_VLRICMS")));
            x.insert(QStringLiteral("ISS"), textoDe(arredondado(r, "IT_VLRISS")));
            x.insert(QStringLiteral("BRUTO"), textoDe(f.agrupar && cancelada ? Decimal() : sub.rounded(2)));
        }
        rows << x;
    }
    if (f.agrupar) {
        // Each operation's rows by the chosen order, the row's place in the
        // query breaking ties.
        const auto chave = [&](const QVariantMap& a, const QVariantMap& b) {
            const QString oa = a.value(QStringLiteral("CODOPERACAO")).toString(),
                          ob = b.value(QStringLiteral("CODOPERACAO")).toString();
            if (oa != ob)
                return oa < ob;
            const QDate da = a.value(QStringLiteral("DATA_ORDEM")).toDate(), db = b.value(QStringLiteral("DATA_ORDEM")).toDate();
            switch (f.ordem) {
            case BillingByKindFilter::Ordem::NotaFiscal: {
                const int na = a.value(QStringLiteral("NF_NUMERO")).toInt(), nb = b.value(QStringLiteral("NF_NUMERO")).toInt();
                if (na != nb)
                    return na < nb;
                return da < db;
            }
            case BillingByKindFilter::Ordem::Alfabetica:
                if (da != db)
                    return da < db;
                if (a.value(QStringLiteral("CL_RAZAO")).toString() != b.value(QStringLiteral("CL_RAZAO")).toString())
                    return a.value(QStringLiteral("CL_RAZAO")).toString() < b.value(QStringLiteral("CL_RAZAO")).toString();
                break;
            case BillingByKindFilter::Ordem::ABC: {
                if (da != db)
                    return da < db;
                const Decimal ta = Decimal::fromString(a.value(QStringLiteral("TOTALPROD")).toString()),
                              tb = Decimal::fromString(b.value(QStringLiteral("TOTALPROD")).toString());
                if (ta != tb)
                    return ta < tb;
                break;
            }
            }
            return a.value(QStringLiteral("ORDEM")).toInt() < b.value(QStringLiteral("ORDEM")).toInt();
        };
        std::stable_sort(rows.begin(), rows.end(), chave);
    }

    ui::BandedReport r;
    r.title = QStringLiteral("Relação de Faturamento");
    r.pageSize = QSizeF(3508, 2480);
    r.family = QStringLiteral("Liberation Sans");
    r.source = ui::ReportDataSource::fromRows(rows);
    const auto dir = [](ReportItem i, double w) { return i.aligned(ReportItem::Align::Right, w); };
    const QString tipo = f.faturamento == BillingByKindFilter::Faturamento::Servico     ? QStringLiteral("Serviço")
                         : f.faturamento == BillingByKindFilter::Faturamento::Mercantil ? QStringLiteral("Mercantil")
                                                                                         : QStringLiteral("Consolidada");
    QString titulo = r.title;
    if (resumo)
        titulo += QStringLiteral(" - ") + tipo + (f.somenteCanceladas ? QStringLiteral(" - Somente Notas Canceladas") : QString());
    ReportBand cabecalho(
        300, {ReportItem::label(450, 60, titulo).size(13).setBold(),
              ReportItem::sys(2950, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Página: ")),
              ReportItem::sys(2950, 110, ReportItem::SystemValue::Date, QStringLiteral("Data: ")),
              ReportItem::label(2950, 160, QStringLiteral("Usuário: ") + usuario),
              ReportItem::label(450, 115, QStringLiteral("Ordem: ") + textoOrdem(f.ordem)),
              ReportItem::label(450, 165, QStringLiteral("Período: ") + f.dataInicial + QStringLiteral(" à ") + f.dataFinal),
              ReportItem::label(450, 215, QStringLiteral("Empresa: ") + razao),
              ReportItem::line(QPointF(100, 240), QPointF(3400, 240))});
    colocarLogo(cabecalho, logoDaEmpresa());
    // A sum of the band's scope, or of the whole report.
    const auto somaDe = [](const char* total, bool geral) -> std::function<QString(const ui::ReportContext&)> {
        const QString t = QString::fromLatin1(total);
        return [t, geral](const ui::ReportContext& c) {
            return ui::formatNumber(geral ? c.reportSum(t) : c.sum(t), kMascaraFaturamento);
        };
    };
    if (resumo) {
        cabecalho.items << ReportItem::label(100, 285, QStringLiteral("Data")).setBold()
                        << ReportItem::label(330, 285, QStringLiteral("N.Fiscal")).setBold()
                        << ReportItem::label(550, 285, QStringLiteral("Razão Social")).setBold()
                        << dir(ReportItem::label(1250, 285, QStringLiteral("Vlr. Merc.")).setBold(), 230)
                        << dir(ReportItem::label(1500, 285, QStringLiteral("Vlr. IPI")).setBold(), 230)
                        << dir(ReportItem::label(1730, 285, QStringLiteral("Vlr. ICMS")).setBold(), 230)
                        << dir(ReportItem::label(1960, 285, QStringLiteral("Vlr. ISS")).setBold(), 230)
                        << dir(ReportItem::label(2190, 285, QStringLiteral("Vlr. PIS")).setBold(), 230)
                        << dir(ReportItem::label(2420, 285, QStringLiteral("Vlr. COFINS")).setBold(), 230)
                        << dir(ReportItem::label(2650, 285, QStringLiteral("Vlr. INSS")).setBold(), 230)
                        << dir(ReportItem::label(2880, 285, QStringLiteral("Vlr. IRRF")).setBold(), 230)
                        << dir(ReportItem::label(3150, 285, QStringLiteral("Total NF")).setBold(), 230);
        cabecalho.height = 310;
        r.pageHeader << cabecalho;
        const char* campos[] = {"TOTALPROD", "TOTALIPI", "TOTALICMS", "TOTALISS", "TOTALPIS",
                                "TOTALCOFINS", "NF_VLRINSS", "NF_VLRIRRF", "TOTALNF"};
        const double xs[] = {1250, 1500, 1730, 1960, 2190, 2420, 2650, 2880, 3150};
        const double ws[] = {230, 230, 230, 230, 230, 230, 230, 230, 230};
        ReportBand linha(42, {ReportItem::field(100, 32, QStringLiteral("DATA")),
                              ReportItem::field(330, 32, QStringLiteral("NF_NUMERO")),
                              ReportItem::field(550, 32, QStringLiteral("CL_RAZAO"))});
        ReportBand total(70, {ReportItem::line(QPointF(100, 10), QPointF(3400, 10)),
                              ReportItem::label(550, 50, QStringLiteral("Total:")).setBold()});
        for (int i = 0; i < 9; ++i) {
            const QString campo = QString::fromLatin1(campos[i]);
            r.totals << ui::ReportTotal{campo, campo, {}};
            linha.items << dir(ReportItem::field(xs[i], 32, campo).withMask(kMascaraFaturamento), ws[i]);
            total.items << dir(ReportItem::total(xs[i], 50, campo, kMascaraFaturamento).setBold(), ws[i]);
        }
        r.detail << linha;
        r.summary << total;
        return r;
    }
    cabecalho.items << ReportItem::label(100, 285, QStringLiteral("Data")).setBold()
                    << ReportItem::label(330, 285, QStringLiteral("N.Fiscal")).setBold()
                    << ReportItem::label(550, 285, QStringLiteral("Razão Social")).setBold()
                    << ReportItem::label(1150, 285, QStringLiteral("Produto")).setBold()
                    << ReportItem::label(1400, 285, QStringLiteral("Descrição")).setBold()
                    << dir(ReportItem::label(2000, 285, QStringLiteral("Peso")).setBold(), 150)
                    << dir(ReportItem::label(2160, 285, QStringLiteral("Qtde")).setBold(), 150)
                    << dir(ReportItem::label(2320, 285, QStringLiteral("Vlr. Unitário")).setBold(), 200)
                    << dir(ReportItem::label(2530, 285, QStringLiteral("Vlr. Merc.")).setBold(), 200)
                    << dir(ReportItem::label(2740, 285, QStringLiteral("Vlr. IPI")).setBold(), 150)
                    << dir(ReportItem::label(2900, 285, QStringLiteral("Vlr. ICMS")).setBold(), 150)
                    << dir(ReportItem::label(3060, 285, QStringLiteral("Vlr. ISS")).setBold(), 150)
                    << dir(ReportItem::label(3220, 285, f.agrupar ? QStringLiteral("Total") : QStringLiteral("Vl Bruto")).setBold(), 180);
    cabecalho.height = 310;
    r.pageHeader << cabecalho;
    const char* campos[] = {"PESO", "QTDE", "TOTALPROD", "IPI", "ICMS", "ISS", "BRUTO"};
    for (const char* c : campos)
        r.totals << ui::ReportTotal{QString::fromLatin1(c), QString::fromLatin1(c), {}};
    ReportBand item(40, {ReportItem::field(1150, 30, QStringLiteral("IT_PRODUTO")),
                         ReportItem::field(1400, 30, QStringLiteral("IT_DESCRICAO")),
                         dir(ReportItem::field(2000, 30, QStringLiteral("PESO")).withMask(kMascaraFaturamento), 150),
                         dir(ReportItem::field(2160, 30, QStringLiteral("QTDE")).withMask(kMascaraFaturamento), 150),
                         dir(ReportItem::field(2320, 30, QStringLiteral("UNITARIO")).withMask(kMascaraFaturamento), 200),
                         dir(ReportItem::field(2530, 30, QStringLiteral("TOTALPROD")).withMask(kMascaraFaturamento), 200),
                         dir(ReportItem::field(2740, 30, QStringLiteral("IPI")).withMask(kMascaraFaturamento), 150),
                         dir(ReportItem::field(2900, 30, QStringLiteral("ICMS")).withMask(kMascaraFaturamento), 150),
                         dir(ReportItem::field(3060, 30, QStringLiteral("ISS")).withMask(kMascaraFaturamento), 150),
                         dir(ReportItem::field(3220, 30, QStringLiteral("BRUTO")).withMask(kMascaraBruto), 180)});
    r.detail << item;
    const auto linhaDeSomas = [&](const char* rotulo, bool geral) {
        const auto s = [&](const char* total) { return somaDe(total, geral); };
        return ReportBand(60, {ReportItem::label(1400, 40, QString::fromUtf8(rotulo)).setBold(),
                               dir(ReportItem::expr(2000, 40, s("PESO")).setBold(), 150),
                               dir(ReportItem::expr(2160, 40, s("QTDE")).setBold(), 150),
                               dir(ReportItem::expr(2530, 40, s("TOTALPROD")).setBold(), 200),
                               dir(ReportItem::expr(2740, 40, s("IPI")).setBold(), 150),
                               dir(ReportItem::expr(2900, 40, s("ICMS")).setBold(), 150),
                               dir(ReportItem::expr(3060, 40, s("ISS")).setBold(), 150),
                               dir(ReportItem::expr(3220, 40,
                                                    [geral](const ui::ReportContext& c) {
                                                        return ui::formatNumber(geral ? c.reportSum(QStringLiteral("BRUTO"))
                                                                                      : c.sum(QStringLiteral("BRUTO")),
                                                                                kMascaraBruto);
                                                    })
                                       .setBold(),
                                   180)});
    };
    if (f.agrupar) {
        ui::ReportGroup operacao;
        operacao.name = QStringLiteral("operacao");
        operacao.field = QStringLiteral("CODOPERACAO");
        operacao.header << ReportBand(55, {ReportItem::label(100, 40, QStringLiteral("Operação:")).setBold(),
                                           ReportItem::field(330, 40, QStringLiteral("CODOPERACAO")).setBold(),
                                           ReportItem::field(500, 40, QStringLiteral("OPERACAO")).setBold()});
        operacao.footer << linhaDeSomas("SubTotal", false);
        r.groups << operacao;
    }
    ui::ReportGroup nota;
    nota.name = QStringLiteral("nota");
    nota.key = [](const ui::ReportContext& c) {
        return QVariant(c.text(QStringLiteral("DATA")) + QLatin1Char('|') + c.text(QStringLiteral("NF_REGISTRO")));
    };
    nota.header << ReportBand(45, {ReportItem::field(100, 33, QStringLiteral("DATA")),
                                   ReportItem::field(330, 33, QStringLiteral("NF_NUMERO")),
                                   ReportItem::field(550, 33, QStringLiteral("CL_RAZAO"))});
    r.groups << nota;
    ReportBand total = linhaDeSomas(f.agrupar ? "Total:" : "Total", true);
    total.items.prepend(ReportItem::line(QPointF(100, 8), QPointF(3400, 8)));
    r.summary << total;
    return r;
}

}  // namespace kv::sales
