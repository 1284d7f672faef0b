/*
 * Builds the rows and the two summaries of a bank cash flow from grouped SQL sums of titles and
 * bank movements. calcular picks the accounts, fills maps keyed by account and day, then walks
 * account by account and day by day, each row opening at the final balance of the account's row
 * before. A finished row feeds both the summary of its account and the summary of its day, so the
 * amounts of a row must be complete before it is passed on. The day summary is chained again at
 * the end, by date, since rows arrive by account. Account key 0 stands for titles without a bank
 * account.
 */
#include "finance/reports/BankCashFlow.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Field.h"
#include "db/ListaChaves.h"
#include "finance/reports/CashFlowLists.h"
#include "finance/reports/CashFlowTitles.h"

#include <QMap>
#include <QSet>

#include <map>

namespace kv::finance::reports {

// Adds only what can be summed over rows. anterior, saldo and final stay as they were, since the
// opening balance of one row already holds the result of the row before. After the last somar the
// caller has to run fechar, or saldo and final are out of date.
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

// Derives both balances from the other fields and overwrites them, so it can be repeated after
// further sums. With anterior 1000, pendDeb 100 and pendCred 50, saldo is 950; with pagtos 200 and
// recebto 300 as the only flows, final is 1050. The account summary's total line repeats this
// formula in imprimir, and the two must change together.
void BankFlowAmounts::fechar()
{
    saldo = anterior - pendDeb + pendCred;
    final = saldo - pagtos - prevPagtos - transfPagtos + recebto + recebtoPrev + recebtoTransf;
}

namespace BankCashFlow {

namespace {

// Descriptive data of an account, held in the maps under its CT_REGISTRO. A codigo of -1 marks a
// null CT_CODIGO or an account that was not found.
struct ContaBanco {
    int codigo = -1;
    QString conta, apelido, banco;
};

using ChaveDia = QPair<int, QDate>;

// Binds the values that CondicaoEmLista left in params while the SQL text was being built, so it
// has to run before open. Parameters with fixed names, such as INICIAL, are bound by the callers.
void vincularBancos(db::DataSet& q, const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
}

// CondicaoEmLista is given its values as a QVariantList, hence one overload for company codes and
// one for account numbers.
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
    QString sql = QStringLiteral("SELECT C.CT_REGISTRO, C.CT_CODIGO, C.CT_CONTA, C.CT_APELIDO_AGENCIA, "
                                 "B.BC_DESCRICAO FROM CONTAS C "
                                 "LEFT JOIN BANCOS B ON B.BC_CODIGO = C.BC_CODIGO WHERE ") +
                  db::CondicaoEmLista(QStringLiteral("C.CECODEMP"), valoresBancos(f.empresas),
                                      QStringLiteral("E"), params);
    // With no account codes chosen the condition is left out, and the companies alone decide. Both
    // conditions share params, so their prefixes E and K must differ.
    if (!f.contas.isEmpty())
        sql += QStringLiteral(" AND ") + db::CondicaoEmLista(QStringLiteral("C.CT_CODIGO"),
                                                             valoresBancos(f.contas), QStringLiteral("K"),
                                                             params);
    db::DataSet q(sql);
    vincularBancos(q, params);
    q.open();
    std::map<int, ContaBanco> r;
    for (q.first(); !q.eof(); q.next()) {
        ContaBanco c;
        c.codigo = q.field(QStringLiteral("CT_CODIGO")).isNull()
                       ? -1
                       : int(q.field(QStringLiteral("CT_CODIGO")).asInteger());
        c.conta = q.field(QStringLiteral("CT_CONTA")).asString().trimmed();
        c.apelido = q.field(QStringLiteral("CT_APELIDO_AGENCIA")).asString().trimmed();
        c.banco = q.field(QStringLiteral("BC_DESCRICAO")).asString().trimmed();
        // CT_REGISTRO is the key because titles and movements refer to accounts by it; CT_CODIGO
        // serves only for the filter, the order and the printed names.
        r[int(q.field(QStringLiteral("CT_REGISTRO")).asInteger())] = c;
    }
    return r;
}

// Titles of the filter by account and day: ordinary and forecast amounts.
void somarTitulos(const BankCashFlowFilter& f, bool pagar, const std::map<int, ContaBanco>& escolhidas,
                  QMap<ChaveDia, QPair<Decimal, Decimal>>& somas, QSet<int>& contas)
{
    // Column and view names cannot be bound, so they go into the text through arg, while dates,
    // status and lists are bound. F is the forecast type reached through the title's company. A
    // title of 300.00 of that type gives VALOR 0 and PREVISAO 300.00. If the company has no such
    // type, the comparison is null, both CASEs take ELSE, and the title counts as ordinary.
    const QString coluna = CashFlowCodes::colunaData(f.data);
    QVariantMap params;
    QString sql =
        QStringLiteral("SELECT COALESCE(T.CT_REGISTRO, 0) AS CONTA, CAST(T.%1 AS DATE) AS DIA, "
                       "SUM(CASE WHEN T.TP_CODIGO = F.TP_CODIGO THEN 0 ELSE T.TI_VLRTITULO END) AS VALOR, "
                       "SUM(CASE WHEN T.TP_CODIGO = F.TP_CODIGO THEN T.TI_VLRTITULO ELSE 0 END) AS PREVISAO "
                       "FROM %2 T LEFT JOIN EMPRESAS E ON E.CECODEMP = T.CECODEMP "
                       "LEFT JOIN CODIGOS CO ON CO.CO_REGISTRO = E.CO_REGISTRO "
                       "LEFT JOIN TIPOS F ON F.TP_REGISTRO = CO.%3 "
                       "WHERE CAST(T.%1 AS DATE) BETWEEN :INICIAL AND :FINAL "
                       "AND COALESCE(T.TI_BAIXADO, 'N') <> :SITUACAO AND ")
            .arg(coluna,
                 pagar ? QStringLiteral("VW_TITULOSFORNECEDORES") : QStringLiteral("VW_TITULOSCLIENTES2"),
                 pagar ? QStringLiteral("TP_REGISTRO_PAGAR") : QStringLiteral("TP_REGISTRO_RECEBER")) +
        db::CondicaoEmLista(QStringLiteral("T.CECODEMP"), valoresBancos(f.empresas), QStringLiteral("E"),
                            params);
    // A null CT_REGISTRO matches no list, so choosing accounts also drops the titles without
    // account, and key 0 then does not arise from them.
    if (!f.contas.isEmpty()) {
        QList<int> chaves;
        for (const auto& [k, c] : escolhidas)
            chaves << k;
        sql +=
            QStringLiteral(" AND ") + db::CondicaoEmLista(QStringLiteral("T.CT_REGISTRO"),
                                                          valoresBancos(chaves), QStringLiteral("K"), params);
    }
    sql += QStringLiteral(" GROUP BY 1, 2");
    db::DataSet q(sql);
    vincularBancos(q, params);
    q.setParam(QStringLiteral("INICIAL"), f.inicial);
    q.setParam(QStringLiteral("FINAL"), f.final);
    // The letter names the status to leave out: the query keeps titles whose TI_BAIXADO differs
    // from it, a null being read as 'N'.
    q.setParam(QStringLiteral("SITUACAO"), CashFlowTitles::letraSituacao(f.situacao));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int conta = int(q.field(QStringLiteral("CONTA")).asInteger());
        // Plain assignment is enough, as GROUP BY yields one record per account and day. The
        // account is noted as well, so that calcular can find accounts its own filter did not
        // bring.
        somas[{conta, q.field(QStringLiteral("DIA")).asDate()}] = {
            q.field(QStringLiteral("VALOR")).asDecimal(), q.field(QStringLiteral("PREVISAO")).asDecimal()};
        contas.insert(conta);
    }
}

// Movement sums of the accounts by account and day of `coluna`: `onde`
// picks the movements; a null `ate` takes the period, else the days before it.
QMap<ChaveDia, Decimal> somarMovimentos(const QList<int>& contas, const QString& onde, const QString& coluna,
                                        const QDate& inicial, const QDate& final, bool anteriores)
{
    // The result depends on anteriores. When true, the day column is a null date, so each account
    // gets a single sum, which calcular looks up under QDate(). When false, there is one sum per
    // account and day. Without accounts the map is empty and no query runs.
    QMap<ChaveDia, Decimal> r;
    if (contas.isEmpty())
        return r;
    QVariantMap params;
    QString sql =
        QStringLiteral("SELECT M.CT_REGISTRO, %1 AS DIA, SUM(M.MB_VALOR) AS TOTAL FROM BANCOMOV M WHERE ")
            .arg(anteriores ? QStringLiteral("CAST(NULL AS DATE)") : QStringLiteral("M.") + coluna) +
        onde + QStringLiteral(" AND ") +
        db::CondicaoEmLista(QStringLiteral("M.CT_REGISTRO"), valoresBancos(contas), QStringLiteral("K"),
                            params);
    // The two ranges do not overlap: with inicial on the 10th, a movement of the 9th belongs to
    // the earlier sum and one of the 10th to the period. FINAL occurs only in the period form, so
    // it is bound only for that.
    sql += anteriores ? QStringLiteral(" AND M.%1 < :INICIAL GROUP BY 1, 2").arg(coluna)
                      : QStringLiteral(" AND M.%1 BETWEEN :INICIAL AND :FINAL GROUP BY 1, 2").arg(coluna);
    db::DataSet q(sql);
    vincularBancos(q, params);
    q.setParam(QStringLiteral("INICIAL"), inicial);
    if (!anteriores)
        q.setParam(QStringLiteral("FINAL"), final);
    q.open();
    for (q.first(); !q.eof(); q.next())
        r[{int(q.field(QStringLiteral("CT_REGISTRO")).asInteger()),
           q.field(QStringLiteral("DIA")).asDate()}] = q.field(QStringLiteral("TOTAL")).asDecimal();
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
    // A UNION takes its column names from the first SELECT, so the clearing dates of transfers are
    // read as MB_DATALACTO too.
    for (q.first(); !q.eof(); q.next())
        r.insert(q.field(QStringLiteral("MB_DATALACTO")).asDate());
    return r;
}

// Looks up an account that titles refer to but the filter did not select. If no record exists the
// defaults remain, and its rows are still built, under code -1.
ContaBanco contaPorChave(int registro)
{
    db::DataSet q(
        QStringLiteral("SELECT C.CT_CODIGO, C.CT_CONTA, C.CT_APELIDO_AGENCIA, B.BC_DESCRICAO FROM CONTAS C "
                       "LEFT JOIN BANCOS B ON B.BC_CODIGO = C.BC_CODIGO WHERE C.CT_REGISTRO = :CONTA"));
    q.setParam(QStringLiteral("CONTA"), registro);
    q.open();
    ContaBanco c;
    if (!q.isEmpty()) {
        c.codigo = q.field(QStringLiteral("CT_CODIGO")).isNull()
                       ? -1
                       : int(q.field(QStringLiteral("CT_CODIGO")).asInteger());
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
    // When only companies are chosen, a title may sit on an account outside their own. Such
    // accounts join the map before chaves is built, so that their movements are summed as well.
    // Key 0 is skipped here and gets its own group below.
    for (int k : dosTitulos)
        if (k != 0 && !contas.count(k))
            contas[k] = contaPorChave(k);
    QList<int> chaves;
    for (const auto& [k, c] : contas)
        chaves << k;
    // In all six sums, type 'C' ends in a column that fechar subtracts and type 'D' in one that it
    // adds. Pending movements go by entry date, transfers by MB_DATAEFETIVA.
    const QMap<ChaveDia, Decimal> pendC =
        somarMovimentos(chaves, QStringLiteral("COALESCE(M.MB_EFETIVADO, 'N') <> 'S' AND M.MB_TIPO = 'C'"),
                        QStringLiteral("MB_DATALACTO"), f.inicial, f.final, false);
    const QMap<ChaveDia, Decimal> pendD =
        somarMovimentos(chaves, QStringLiteral("COALESCE(M.MB_EFETIVADO, 'N') <> 'S' AND M.MB_TIPO = 'D'"),
                        QStringLiteral("MB_DATALACTO"), f.inicial, f.final, false);
    const QMap<ChaveDia, Decimal> antC =
        somarMovimentos(chaves, QStringLiteral("COALESCE(M.MB_EFETIVADO, 'N') <> 'S' AND M.MB_TIPO = 'C'"),
                        QStringLiteral("MB_DATALACTO"), f.inicial, f.final, true);
    const QMap<ChaveDia, Decimal> antD =
        somarMovimentos(chaves, QStringLiteral("COALESCE(M.MB_EFETIVADO, 'N') <> 'S' AND M.MB_TIPO = 'D'"),
                        QStringLiteral("MB_DATALACTO"), f.inicial, f.final, true);
    const QMap<ChaveDia, Decimal> transfC =
        somarMovimentos(chaves, QStringLiteral("M.MB_TRANSF IS NOT NULL AND M.MB_TIPO = 'C'"),
                        QStringLiteral("MB_DATAEFETIVA"), f.inicial, f.final, false);
    const QMap<ChaveDia, Decimal> transfD =
        somarMovimentos(chaves, QStringLiteral("M.MB_TRANSF IS NOT NULL AND M.MB_TIPO = 'D'"),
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
    // Two entries with key 0 compare as equal, which keeps the ordering strict as the sort
    // requires. Accounts with the same code stay in CT_REGISTRO order, because the map delivered
    // them that way and the sort is stable.
    std::stable_sort(grupos.begin(), grupos.end(), [](const Grupo& a, const Grupo& b) {
        return a.registro == 0 ? b.registro != 0 : (b.registro != 0 && a.c.codigo < b.c.codigo);
    });

    BankCashFlowResult r;
    std::map<QDate, BankFlowAmounts> dias;
    bool primeiroDia = true;
    for (const Grupo& g : grupos) {
        // An account gets rows only for days that hold something of its own. The set merges days
        // found in several sources, and the sort below is needed because each row opens at the
        // previous one's final balance.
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
        const Decimal abertura =
            g.registro == 0 ? Decimal() : CashFlowLists::saldoDasContas({g.registro}, f.inicial);
        BankFlowAmounts resumo;
        resumo.anterior = abertura;
        Decimal anterior = abertura;
        bool primeira = true;
        for (const QDate& dia : ordem) {
            BankFlowRow l = base;
            l.dia = dia;
            l.v.anterior = anterior;
            const ChaveDia k{g.registro, dia};
            // Pending movements from before the period are charged once, on the account's first
            // row. The chain of balances carries them onward, so adding them to later rows would
            // count them again.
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
            // Only after all amounts are in can the row be closed; its final balance is then the
            // opening of the account's next row.
            l.v.fechar();
            anterior = l.v.final;
            resumo.somar(l.v);
            primeira = false;

            // The day summary: a day seen again adds the row; a new day
            // opens at the row's previous balance, the very first at the
            // chosen accounts' balances of that day.
            auto d = dias.find(dia);
            if (d == dias.end()) {
                // somar does not touch anterior, so the opening set here lasts until the closing
                // loop, which replaces it for every date but the earliest.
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
        // The summary started at abertura and took in the flows of every row, so its final balance
        // equals that of the account's last row.
        resumo.fechar();
        r.contas << qMakePair(base.nomeConta, resumo);
    }
    // Printed by date: each later day opens at the final balance of the one before.
    bool primeiro = true;
    // This has to wait until all accounts are in, since any of them may still add to an early day.
    // If the first day closes at 1050, the second opens at 1050, whatever opening it was given
    // above.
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

}  // namespace BankCashFlow

}  // namespace kv::finance::reports
