#include "finance/reports/BankCashFlow.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Field.h"
#include "db/ListaChaves.h"
#include "finance/reports/CashFlowLists.h"
#include "finance/reports/CashFlowTitles.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

#include <QMap>
#include <QSet>

#include <map>

namespace kv::finance::reports {

void BankFlowAmounts::somar(const BankFlowAmounts& o)
{
    pendDeb += o.pendDeb;
    pendCred += o.pendCred;
    pagtos += o.pagtos;
    prevPagtos += o.prevPagtos;
    transfPagtos += o.transfPagtos;
    recebto += o.recebto;
    recebtoPrev += o.recebtoPrev;
    recebtoTransf += o.recebtoTransf;
}

void BankFlowAmounts::fechar()
{
    saldo = anterior - pendDeb + pendCred;
    final = saldo - pagtos - prevPagtos - transfPagtos + recebto + recebtoPrev + recebtoTransf;
}

namespace BankCashFlow {

namespace {

struct ContaBanco {
    int codigo = -1;
    QString conta, apelido, banco;
};

using ChaveDia = QPair<int, QDate>;

void vincularBancos(db::DataSet& q, const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
}

QVariantList valoresBancos(const QStringList& l)
{
    QVariantList r;
    for (const QString& s : l)
        r << s;
    return r;
}

QVariantList valoresBancos(const QList<int>& l)
{
    QVariantList r;
    for (int i : l)
        r << i;
    return r;
}

// The accounts of the companies (and of the chosen codes), by key.
std::map<int, ContaBanco> contasDoFiltro(const BankCashFlowFilter& f)
{
    QVariantMap params;
    QString sql = QStringLiteral(
                      "SELECT C.CT_REGISTRO, C.CT_CODIGO, C.CT_CONTA, C.CT_APELIDO_AGENCIA, B.BC_DESCRICAO FROM CONTAS C "
                      "LEFT JOIN BANCOS B ON B.BC_CODIGO = C.BC_CODIGO WHERE ") +
                  db::CondicaoEmLista(QStringLiteral("C.CECODEMP"), valoresBancos(f.empresas), QStringLiteral("E"),
                                      params);
    if (!f.contas.isEmpty())
        sql += QStringLiteral(" AND ") +
               db::CondicaoEmLista(QStringLiteral("C.CT_CODIGO"), valoresBancos(f.contas), QStringLiteral("K"), params);
    db::DataSet q(sql);
    vincularBancos(q, params);
    q.open();
    std::map<int, ContaBanco> r;
    for (q.first(); !q.eof(); q.next()) {
        ContaBanco c;
        c.codigo = q.field(QStringLiteral("CT_CODIGO")).isNull() ? -1 : int(q.field(QStringLiteral("CT_CODIGO")).asInteger());
        c.conta = q.field(QStringLiteral("CT_CONTA")).asString().trimmed();
        c.apelido = q.field(QStringLiteral("CT_APELIDO_AGENCIA")).asString().trimmed();
        c.banco = q.field(QStringLiteral("BC_DESCRICAO")).asString().trimmed();
        r[int(q.field(QStringLiteral("CT_REGISTRO")).asInteger())] = c;
    }
    return r;
}

// Titles of the filter by account and day: ordinary and forecast amounts.
void somarTitulos(const BankCashFlowFilter& f, bool pagar, const std::map<int, ContaBanco>& escolhidas,
                  QMap<ChaveDia, QPair<Decimal, Decimal>>& somas, QSet<int>& contas)
{
    const QString coluna = CashFlowCodes::colunaData(f.data);
    QVariantMap params;
    QString sql = QStringLiteral(
                      "SELECT COALESCE(T.CT_REGISTRO, 0) AS CONTA, CAST(T.%1 AS DATE) AS DIA, "
                      "SUM(CASE WHEN T.TP_CODIGO = F.TP_CODIGO THEN 0 ELSE T.TI_VLRTITULO END) AS VALOR, "
                      "SUM(CASE WHEN T.TP_CODIGO = F.TP_CODIGO THEN T.TI_VLRTITULO ELSE 0 END) AS PREVISAO "
                      "FROM %2 T LEFT JOIN EMPRESAS E ON E.CECODEMP = T.CECODEMP "
                      "LEFT JOIN CODIGOS CO ON CO.CO_REGISTRO = E.CO_REGISTRO "
                      "LEFT JOIN TIPOS F ON F.TP_REGISTRO = CO.%3 "
                      "WHERE CAST(T.%1 AS DATE) BETWEEN :INICIAL AND :FINAL "
                      "AND COALESCE(T.TI_BAIXADO, 'N') <> :SITUACAO AND ")
                      .arg(coluna, pagar ? QStringLiteral("VW_TITULOSFORNECEDORES") : QStringLiteral("VW_TITULOSCLIENTES2"),
                           pagar ? QStringLiteral("TP_REGISTRO_PAGAR") : QStringLiteral("TP_REGISTRO_RECEBER")) +
                  db::CondicaoEmLista(QStringLiteral("T.CECODEMP"), valoresBancos(f.empresas), QStringLiteral("E"),
                                      params);
    if (!f.contas.isEmpty()) {
        QList<int> chaves;
        for (const auto& [k, c] : escolhidas)
            chaves << k;
        sql += QStringLiteral(" AND ") +
               db::CondicaoEmLista(QStringLiteral("T.CT_REGISTRO"), valoresBancos(chaves), QStringLiteral("K"), params);
    }
    sql += QStringLiteral(" GROUP BY 1, 2");
    db::DataSet q(sql);
    vincularBancos(q, params);
    q.setParam(QStringLiteral("INICIAL"), f.inicial);
    q.setParam(QStringLiteral("FINAL"), f.final);
    q.setParam(QStringLiteral("SITUACAO"), CashFlowTitles::letraSituacao(f.situacao));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int conta = int(q.field(QStringLiteral("CONTA")).asInteger());
        somas[{conta, q.field(QStringLiteral("DIA")).asDate()}] = {q.field(QStringLiteral("VALOR")).asDecimal(),
                                                                    q.field(QStringLiteral("PREVISAO")).asDecimal()};
        contas.insert(conta);
    }
}

// Movement sums of the accounts by account and day of `coluna`: `onde`
// picks the movements; a null `ate` takes the period, else the days before it.
QMap<ChaveDia, Decimal> somarMovimentos(const QList<int>& contas, const QString& onde, const QString& coluna,
                                        const QDate& inicial, const QDate& final, bool anteriores)
{
    QMap<ChaveDia, Decimal> r;
    if (contas.isEmpty())
        return r;
    QVariantMap params;
    QString sql = QStringLiteral("SELECT M.CT_REGISTRO, %1 AS DIA, SUM(M.MB_VALOR) AS TOTAL FROM BANCOMOV M WHERE ")
                      .arg(anteriores ? QStringLiteral("CAST(NULL AS DATE)") : QStringLiteral("M.") + coluna) +
                  onde + QStringLiteral(" AND ") +
                  db::CondicaoEmLista(QStringLiteral("M.CT_REGISTRO"), valoresBancos(contas), QStringLiteral("K"),
                                      params);
    sql += anteriores ? QStringLiteral(" AND M.%1 < :INICIAL GROUP BY 1, 2").arg(coluna)
                      : QStringLiteral(" AND M.%1 BETWEEN :INICIAL AND :FINAL GROUP BY 1, 2").arg(coluna);
    db::DataSet q(sql);
    vincularBancos(q, params);
    q.setParam(QStringLiteral("INICIAL"), inicial);
    if (!anteriores)
        q.setParam(QStringLiteral("FINAL"), final);
    q.open();
    for (q.first(); !q.eof(); q.next())
        r[{int(q.field(QStringLiteral("CT_REGISTRO")).asInteger()), q.field(QStringLiteral("DIA")).asDate()}] =
            q.field(QStringLiteral("TOTAL")).asDecimal();
    return r;
}

QSet<QDate> diasDeLancamento(int conta, const QDate& inicial, const QDate& final)
{
    // A transfer is printed on the day it clears, which need not be a day of
    // any entry or title of the account: that day is a row too.
    db::DataSet q(QStringLiteral("SELECT MB_DATALACTO FROM BANCOMOV WHERE CT_REGISTRO = :CONTA "
                                 "AND MB_DATALACTO BETWEEN :INICIAL AND :FINAL "
                                 "UNION SELECT MB_DATAEFETIVA FROM BANCOMOV WHERE CT_REGISTRO = :CONTA "
                                 "AND MB_TRANSF IS NOT NULL AND MB_DATAEFETIVA BETWEEN :INICIAL AND :FINAL"));
    q.setParam(QStringLiteral("CONTA"), conta);
    q.setParam(QStringLiteral("INICIAL"), inicial);
    q.setParam(QStringLiteral("FINAL"), final);
    q.open();
    QSet<QDate> r;
    for (q.first(); !q.eof(); q.next())
        r.insert(q.field(QStringLiteral("MB_DATALACTO")).asDate());
    return r;
}

ContaBanco contaPorChave(int registro)
{
    db::DataSet q(QStringLiteral(
        "SELECT C.CT_CODIGO, C.CT_CONTA, C.CT_APELIDO_AGENCIA, B.BC_DESCRICAO FROM CONTAS C "
        "LEFT JOIN BANCOS B ON B.BC_CODIGO = C.BC_CODIGO WHERE C.CT_REGISTRO = :CONTA"));
    q.setParam(QStringLiteral("CONTA"), registro);
    q.open();
    ContaBanco c;
    if (!q.isEmpty()) {
        c.codigo = q.field(QStringLiteral("CT_CODIGO")).isNull() ? -1 : int(q.field(QStringLiteral("CT_CODIGO")).asInteger());
        c.conta = q.field(QStringLiteral("CT_CONTA")).asString().trimmed();
        c.apelido = q.field(QStringLiteral("CT_APELIDO_AGENCIA")).asString().trimmed();
        c.banco = q.field(QStringLiteral("BC_DESCRICAO")).asString().trimmed();
    }
    return c;
}

}  // namespace

BankCashFlowResult calcular(const BankCashFlowFilter& f)
{
    std::map<int, ContaBanco> contas = contasDoFiltro(f);
    QMap<ChaveDia, QPair<Decimal, Decimal>> receber, pagar;
    QSet<int> dosTitulos;
    somarTitulos(f, false, contas, receber, dosTitulos);
    somarTitulos(f, true, contas, pagar, dosTitulos);
    for (int k : dosTitulos)
        if (k != 0 && !contas.count(k))
            contas[k] = contaPorChave(k);
    QList<int> chaves;
    for (const auto& [k, c] : contas)
        chaves << k;
    const QMap<ChaveDia, Decimal> pendC = somarMovimentos(chaves, QStringLiteral("COALESCE(M.MB_EFETIVADO, 'N') <> 'S' AND M.MB_TIPO = 'C'"),
                                                          QStringLiteral("MB_DATALACTO"), f.inicial, f.final, false);
    const QMap<ChaveDia, Decimal> pendD = somarMovimentos(chaves, QStringLiteral("COALESCE(M.MB_EFETIVADO, 'N') <> 'S' AND M.MB_TIPO = 'D'"),
                                                          QStringLiteral("MB_DATALACTO"), f.inicial, f.final, false);
    const QMap<ChaveDia, Decimal> antC = somarMovimentos(chaves, QStringLiteral("COALESCE(M.MB_EFETIVADO, 'N') <> 'S' AND M.MB_TIPO = 'C'"),
                                                         QStringLiteral("MB_DATALACTO"), f.inicial, f.final, true);
    const QMap<ChaveDia, Decimal> antD = somarMovimentos(chaves, QStringLiteral("COALESCE(M.MB_EFETIVADO, 'N') <> 'S' AND M.MB_TIPO = 'D'"),
                                                         QStringLiteral("MB_DATALACTO"), f.inicial, f.final, true);
    const QMap<ChaveDia, Decimal> transfC = somarMovimentos(chaves, QStringLiteral("M.MB_TRANSF IS NOT NULL AND M.MB_TIPO = 'C'"),
                                                            QStringLiteral("MB_DATAEFETIVA"), f.inicial, f.final, false);
    const QMap<ChaveDia, Decimal> transfD = somarMovimentos(chaves, QStringLiteral("M.MB_TRANSF IS NOT NULL AND M.MB_TIPO = 'D'"),
                                                            QStringLiteral("MB_DATAEFETIVA"), f.inicial, f.final, false);

    // The accounts in code order, the titles without account first.
    struct Grupo {
        int registro;
        ContaBanco c;
    };
    QList<Grupo> grupos;
    if (dosTitulos.contains(0))
        grupos << Grupo{0, ContaBanco{}};
    for (const auto& [k, c] : contas)
        grupos << Grupo{k, c};
    std::stable_sort(grupos.begin(), grupos.end(), [](const Grupo& a, const Grupo& b) {
        return a.registro == 0 ? b.registro != 0 : (b.registro != 0 && a.c.codigo < b.c.codigo);
    });

    BankCashFlowResult r;
    std::map<QDate, BankFlowAmounts> dias;
    bool primeiroDia = true;
    for (const Grupo& g : grupos) {
        QSet<QDate> diasConta;
        for (auto it = receber.cbegin(); it != receber.cend(); ++it)
            if (it.key().first == g.registro)
                diasConta.insert(it.key().second);
        for (auto it = pagar.cbegin(); it != pagar.cend(); ++it)
            if (it.key().first == g.registro)
                diasConta.insert(it.key().second);
        if (g.registro != 0)
            diasConta.unite(diasDeLancamento(g.registro, f.inicial, f.final));
        QList<QDate> ordem(diasConta.begin(), diasConta.end());
        std::sort(ordem.begin(), ordem.end());
        const bool semDia = ordem.isEmpty();
        if (semDia)
            ordem << f.inicial;  // one row carrying the opening balance

        BankFlowRow base;
        base.conta = g.registro;
        base.codigo = g.c.codigo;
        if (g.registro == 0) {
            base.cabecalho = QStringLiteral("0 - Carteira");
            base.nomeConta = QStringLiteral("0-Carteira");
        } else {
            base.cabecalho = QStringList{QString::number(g.c.codigo), g.c.conta, g.c.apelido, g.c.banco}.join(
                QStringLiteral(" - "));
            base.nomeConta = QString::number(g.c.codigo) + QLatin1Char('-') + g.c.apelido;
        }
        const Decimal abertura = g.registro == 0 ? Decimal() : CashFlowLists::saldoDasContas({g.registro}, f.inicial);
        BankFlowAmounts resumo;
        resumo.anterior = abertura;
        Decimal anterior = abertura;
        bool primeira = true;
        for (const QDate& dia : ordem) {
            BankFlowRow l = base;
            l.dia = dia;
            l.v.anterior = anterior;
            const ChaveDia k{g.registro, dia};
            if (primeira) {
                l.v.pendDeb += antC.value({g.registro, QDate()});
                l.v.pendCred += antD.value({g.registro, QDate()});
            }
            if (!semDia) {
                l.v.pendDeb += pendC.value(k);
                l.v.pendCred += pendD.value(k);
                l.v.pagtos = pagar.value(k).first;
                l.v.prevPagtos = pagar.value(k).second;
                l.v.transfPagtos = transfC.value(k);
                l.v.recebto = receber.value(k).first;
                l.v.recebtoPrev = receber.value(k).second;
                l.v.recebtoTransf = transfD.value(k);
            }
            l.v.fechar();
            anterior = l.v.final;
            resumo.somar(l.v);
            primeira = false;

            // The day summary: a day seen again adds the row; a new day
            // opens at the row's previous balance, the very first at the
            // chosen accounts' balances of that day.
            auto d = dias.find(dia);
            if (d == dias.end()) {
                BankFlowAmounts novo;
                if (primeiroDia) {
                    QList<int> escolhidas;
                    if (!f.contas.isEmpty())
                        for (const auto& [ck, cc] : contasDoFiltro(f))
                            escolhidas << ck;
                    novo.anterior = CashFlowLists::saldoDasContas(escolhidas, dia);
                } else {
                    novo.anterior = l.v.anterior;
                }
                primeiroDia = false;
                novo.somar(l.v);
                dias[dia] = novo;
            } else {
                d->second.somar(l.v);
            }
            r.detalhe << l;
        }
        resumo.fechar();
        r.contas << qMakePair(base.nomeConta, resumo);
    }
    // Printed by date: each later day opens at the final balance of the one before.
    bool primeiro = true;
    Decimal anterior;
    for (auto& [dia, v] : dias) {
        if (!primeiro)
            v.anterior = anterior;
        primeiro = false;
        v.fechar();
        anterior = v.final;
        r.dias << qMakePair(dia, v);
    }
    return r;
}

namespace {

using ui::ReportBand;
using ui::ReportItem;

const QString kMascaraBancos = QStringLiteral("###,###,##0.00");
const char* const kCamposBancos[] = {"anterior", "pendDeb", "pendCred", "saldo", "pagtos", "prevPagtos",
                                     "transfPagtos", "recebto", "recebtoPrev", "recebtoTransf", "final"};

QVariantMap linhaBancos(const BankFlowAmounts& v)
{
    const Decimal* valores[] = {&v.anterior, &v.pendDeb, &v.pendCred, &v.saldo, &v.pagtos, &v.prevPagtos,
                                &v.transfPagtos, &v.recebto, &v.recebtoPrev, &v.recebtoTransf, &v.final};
    QVariantMap m;
    for (int i = 0; i < 11; ++i)
        m.insert(QLatin1String(kCamposBancos[i]), valores[i]->toString());
    return m;
}

// A4 landscape: 3508 x 2480 units. The first column 100..480, then eleven
// amount columns of 270 units.
constexpr double kPrimeiraBancos = 100;
double fimColunaBancos(int i)
{
    return 760 + 270 * i;
}

ReportItem valorBancos(int coluna, double y, const QString& texto)
{
    return ReportItem::label(fimColunaBancos(coluna) - 260, y, texto).aligned(ReportItem::Align::Right, 260);
}

ui::BandedReport baseBancos(const QString& titulo, const Cabecalho& c, const QStringList& colunas,
                            const QString& primeira)
{
    ui::BandedReport r;
    r.title = titulo;
    r.pageSize = QSizeF(3508, 2480);
    r.family = QStringLiteral("Liberation Sans");
    r.pointSize = 7;
    ReportBand cab(400);
    cab.items << ReportItem::rect(QRectF(kPrimeiraBancos, 0, 3300, 250));
    if (!c.logo.isNull())
        cab.items << ReportItem::image(QRectF(kPrimeiraBancos + 10, 10, 230, 230), c.logo);
    cab.items << ReportItem::label(400, 70, c.empresa).size(10).setBold()
              << ReportItem::label(kPrimeiraBancos, 150, titulo).aligned(ReportItem::Align::Center, 3300).size(12).setBold()
              << ReportItem::sys(2900, 70, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : "))
              << ReportItem::sys(2900, 120, ReportItem::SystemValue::Date, QString::fromUtf8("Emissão : "))
              << ReportItem::label(400, 225, QStringLiteral("Usuário   : ") + c.usuario)
              << ReportItem::label(1300, 225, QString::fromUtf8("Período : ") + c.inicial + QString::fromUtf8(" à ") + c.final)
              << ReportItem::label(2200, 225, QStringLiteral("Ordem  : ") + c.ordem + QStringLiteral(" - ") + c.situacao);
    cab.items << ReportItem::label(fimColunaBancos(0) - 260, 300, QStringLiteral("Saldos")).setBold()
              << ReportItem::label(fimColunaBancos(4) - 200, 300, QStringLiteral("Saidas")).setBold()
              << ReportItem::label(fimColunaBancos(7) - 200, 300, QStringLiteral("Entradas")).setBold()
              << ReportItem::label(kPrimeiraBancos + 10, 370, primeira).setBold();
    for (int i = 0; i < colunas.size(); ++i)
        cab.items << valorBancos(i, 370, colunas[i]).setBold();
    cab.items << ReportItem::line(QPointF(kPrimeiraBancos, 385), QPointF(kPrimeiraBancos + 3300, 385));
    r.pageHeader << cab;
    return r;
}

ReportBand detalheBancos(const QString& primeiroCampo, bool data)
{
    ReportBand b(45);
    ReportItem primeiro = ReportItem::field(kPrimeiraBancos + 10, 33, primeiroCampo);
    if (!data)
        primeiro.dateFormat.clear();
    b.items << primeiro;
    for (int i = 0; i < 11; ++i)
        b.items << ReportItem::field(fimColunaBancos(i) - 260, 33, QLatin1String(kCamposBancos[i]))
                       .withMask(kMascaraBancos)
                       .aligned(ReportItem::Align::Right, 260);
    return b;
}

void anexarBancos(ui::ReportDocument& doc, ui::BandedReport r)
{
    const ui::ReportDocument parte = r.render();
    if (doc.pageCount() == 0) {
        doc.title = parte.title;
        doc.pageSize = parte.pageSize;
        doc.landscape = true;
    }
    for (int i = 0; i < parte.pageCount(); ++i)
        doc.appendPage(parte.page(i));
}

}  // namespace

ui::ReportDocument imprimir(const BankCashFlowResult& r, const Cabecalho& c)
{
    const QStringList detalhe{QStringLiteral("Saldo Anterior"), QStringLiteral("Pend. Deb."), QStringLiteral("Pend. Cred."),
                              QStringLiteral("Saldo"), QStringLiteral("Pagtos."), QStringLiteral("Prev."),
                              QStringLiteral("Transf."), QStringLiteral("Rectos"), QStringLiteral("Prev."),
                              QStringLiteral("Transf."), QStringLiteral("Saldo")};
    const QStringList resumo{QStringLiteral("Anterior"), QString::fromUtf8("Déb. Pend."), QString::fromUtf8("Créd. Pend."),
                             QStringLiteral("Saldo"), QStringLiteral("Pagamentos"), QStringLiteral("Prev. Pagto"),
                             QStringLiteral("Transf. Pagto"), QStringLiteral("Recebido"), QStringLiteral("Prev. Receb."),
                             QStringLiteral("Transf. Receb"), QStringLiteral("Saldo")};
    ui::ReportDocument doc;

    // The detail per account and day.
    {
        QList<QVariantMap> linhas;
        for (const BankFlowRow& l : r.detalhe) {
            QVariantMap m = linhaBancos(l.v);
            m.insert(QStringLiteral("CONTA"), l.conta);
            m.insert(QStringLiteral("CABECALHO"), l.cabecalho);
            m.insert(QStringLiteral("DIA"), l.dia);
            linhas << m;
        }
        ui::BandedReport rel = baseBancos(QStringLiteral("FLUXO DE CAIXA"), c, detalhe, QStringLiteral("Data"));
        rel.source = ui::ReportDataSource::fromRows(linhas);
        ui::ReportGroup g;
        g.name = QStringLiteral("conta");
        g.field = QStringLiteral("CONTA");
        g.header << ReportBand(60, {ReportItem::field(kPrimeiraBancos + 10, 45, QStringLiteral("CABECALHO")).setBold()});
        rel.groups << g;
        rel.detail << detalheBancos(QStringLiteral("DIA"), true);
        anexarBancos(doc, std::move(rel));
    }
    // The summaries, each with its totals.
    const auto resumir = [&](const QString& titulo, const QString& primeira, const QList<QVariantMap>& linhas,
                             bool data, bool saldos) {
        ui::BandedReport rel = baseBancos(titulo, c, resumo, primeira);
        rel.source = ui::ReportDataSource::fromRows(linhas);
        rel.printIfEmpty = true;
        rel.detail << detalheBancos(QStringLiteral("CHAVE"), data);
        ReportBand total(70, {ReportItem::label(kPrimeiraBancos + 10, 50, QStringLiteral("Total")).setBold()});
        for (int i = 0; i < 11; ++i) {
            const bool saldo = i == 0 || i == 3 || i == 10;
            if (saldo && !saldos)
                continue;
            rel.totals << ui::ReportTotal{QLatin1String(kCamposBancos[i]), QLatin1String(kCamposBancos[i]), {}};
            if (i == 3 || i == 10)
                continue;  // computed from the sums below
            total.items << ReportItem::total(fimColunaBancos(i) - 260, 50, QLatin1String(kCamposBancos[i]), kMascaraBancos)
                               .aligned(ReportItem::Align::Right, 260)
                               .setBold();
        }
        if (saldos) {
            // The bank balance and the general total from the column sums.
            total.items << ReportItem::expr(fimColunaBancos(3) - 260, 50, [](const ui::ReportContext& x) {
                return ui::formatNumber(x.sum(QStringLiteral("anterior")) - x.sum(QStringLiteral("pendDeb")) +
                                            x.sum(QStringLiteral("pendCred")),
                                        kMascaraBancos);
            }).aligned(ReportItem::Align::Right, 260).setBold();
            total.items << ReportItem::expr(fimColunaBancos(10) - 260, 50, [](const ui::ReportContext& x) {
                return ui::formatNumber(x.sum(QStringLiteral("anterior")) - x.sum(QStringLiteral("pendDeb")) +
                                            x.sum(QStringLiteral("pendCred")) - x.sum(QStringLiteral("pagtos")) -
                                            x.sum(QStringLiteral("prevPagtos")) - x.sum(QStringLiteral("transfPagtos")) +
                                            x.sum(QStringLiteral("recebto")) + x.sum(QStringLiteral("recebtoPrev")) +
                                            x.sum(QStringLiteral("recebtoTransf")),
                                        kMascaraBancos);
            }).aligned(ReportItem::Align::Right, 260).setBold();
        }
        rel.summary << total;
        anexarBancos(doc, std::move(rel));
    };
    QList<QVariantMap> porDia, porConta;
    for (const auto& [dia, v] : r.dias) {
        QVariantMap m = linhaBancos(v);
        m.insert(QStringLiteral("CHAVE"), dia);
        porDia << m;
    }
    for (const auto& [conta, v] : r.contas) {
        QVariantMap m = linhaBancos(v);
        m.insert(QStringLiteral("CHAVE"), conta);
        porConta << m;
    }
    resumir(QStringLiteral("RESUMO FLUXO DE CAIXA POR DIA"), QStringLiteral("Data"), porDia, true, false);
    resumir(QStringLiteral("RESUMO FLUXO DE CAIXA POR CONTA"), QStringLiteral("Conta"), porConta, false, true);
    return doc;
}

}  // namespace BankCashFlow

}  // namespace kv::finance::reports
