#include "finance/recurring/MonthlyBillingCleanup.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "ui/NumberMask.h"

#include <QMap>
#include <QStringList>

#include <algorithm>

namespace kv::finance::recurring {

namespace {

// The month's automatic titles of the company, with the run's day range and
// client, as conditions on the alias T.
QString condicoesDoMes(const MonthlyBilling::Conferido& c)
{
    QString sql = QStringLiteral(" MER_MONTH(T.TI_DTAVENCIMENTO) = :Mes and MER_YEAR(T.TI_DTAVENCIMENTO) = "
                                 ":Ano and T.CECODEMP = :Empresa "
                                 "and T.TI_GERADOAUTO = 'S'");
    if (c.dias)
        sql += QStringLiteral(" and MER_DAY(T.TI_DTAVENCIMENTO) between :DiaInicial and :DiaFinal");
    if (c.cliente > 0)
        sql += QStringLiteral(" and T.CFCODIGO = :Cliente");
    return sql;
}

// The keys in ascending order: the rows of a key lie near those of the next
// one (the keys are handed out in turn), so the clean-up reads and writes
// their pages in turn instead of at random, and the stock reversals of the
// deleted items are posted in the invoices' order.
QList<int> emOrdem(const QSet<int>& chaves)
{
    QList<int> ordem = chaves.values();
    std::sort(ordem.begin(), ordem.end());
    return ordem;
}

// The clean-up's statements over a set of keys take kLote keys a run, as
// "in (:K1, ..., :Kn)" in the place of the text's %1; a short last batch
// repeats its last key, so every batch runs the one prepared text.
const int kLote = 50;

QString emLote(const QString& sql)
{
    QStringList marcas;
    for (int i = 1; i <= kLote; ++i)
        marcas << QStringLiteral(":K%1").arg(i);
    return sql.arg(marcas.join(QStringLiteral(", ")));
}

// `corpo` once a batch of `chaves`, the batch's keys set on `q`.
template <class Corpo> void porLotes(db::DataSet& q, const QList<int>& chaves, Corpo corpo)
{
    static const QStringList nomes = [] {
        QStringList n;
        for (int i = 1; i <= kLote; ++i)
            n << QStringLiteral("K%1").arg(i);
        return n;
    }();
    for (qsizetype inicio = 0; inicio < chaves.size(); inicio += kLote) {
        q.close();
        for (int i = 0; i < kLote; ++i)
            q.setParam(nomes.at(i), chaves.at(std::min(inicio + i, chaves.size() - 1)));
        corpo();
    }
}

template <class Query> void parametrosDoMes(Query& q, const MonthlyBilling::Conferido& c)
{
    q.setParam(QStringLiteral("Mes"), c.mes);
    q.setParam(QStringLiteral("Ano"), c.ano);
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    if (c.dias) {
        q.setParam(QStringLiteral("DiaInicial"), c.diaInicial);
        q.setParam(QStringLiteral("DiaFinal"), c.diaFinal);
    }
    if (c.cliente > 0)
        q.setParam(QStringLiteral("Cliente"), c.cliente);
}

QString data(const db::DataSet& q, const char* campo)
{
    return q.field(QString::fromLatin1(campo)).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString cnpjDaEmpresa(const QString& cnpj)
{
    if (cnpj.size() != 15)
        return cnpj;
    const QString d = cnpj.mid(1);
    return d.left(2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') +
           d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
}

}  // namespace

QStringList MonthlyBillingCleanup::titulosBaixados(const MonthlyBilling::Conferido& c, const QDate& hoje)
{
    db::DataSet q(
        QStringLiteral("select T.TI_REGISTRO, T.TI_DTAEMISSAO, T.TI_DTAVENCIMENTO, T.TI_DTABAIXA, "
                       "C.CL_REDUZIDO, C.CL_RAZAO, T.TI_VLRTOTAL, TP.TP_DESCRICAO from CLITITULOS T left "
                       "join CLIENTES C on C.CFCODIGO = T.CFCODIGO left join TIPOS TP on TP.TP_REGISTRO = "
                       "T.TP_REGISTRO where") +
        condicoesDoMes(c) + QStringLiteral(" and T.TI_BAIXADO = 'S' order by T.TI_REGISTRO"));
    parametrosDoMes(q, c);
    q.open();
    QStringList linhas;
    if (q.isEmpty())
        return linhas;
    const ConfiguracaoEmpresa& e = configuracaoEmpresa();
    linhas << e.EM_RAZAO + QStringLiteral(" - ") + e.CECODEMP;
    linhas << cnpjDaEmpresa(e.EM_CNPJ) + QStringLiteral(" - ") + hoje.toString(QStringLiteral("dd/MM/yyyy"));
    linhas << QStringLiteral("     RELACAO DE TITULOS AUTOMATICOS BAIXADOS");
    linhas << QString();
    linhas << PadR(QStringLiteral("N.TITULO"), 9) + PadR(QStringLiteral("EMISSAO"), 11) +
                  PadR(QStringLiteral("VENCIMENTO"), 11) + PadR(QStringLiteral("PAGAMENTO"), 11) +
                  PadR(QStringLiteral("N.CLI."), 6) + PadR(QStringLiteral("RAZAO_CLIENTE"), 41) +
                  PadR(QStringLiteral("VALOR_TOTAL"), 15) + PadR(QStringLiteral("TIPO"), 40);
    linhas << QString(138, QLatin1Char('-'));
    for (; !q.eof(); q.next())
        linhas << CompletarZeros(q.field(QStringLiteral("TI_REGISTRO")).asString(), 8) + QLatin1Char(' ') +
                      PadR(data(q, "TI_DTAEMISSAO"), 11) + PadR(data(q, "TI_DTAVENCIMENTO"), 11) +
                      PadR(data(q, "TI_DTABAIXA"), 11) +
                      PadL(q.field(QStringLiteral("CL_REDUZIDO")).asString(), 5) + QLatin1Char(' ') +
                      PadR(q.field(QStringLiteral("CL_RAZAO")).asString(), 41) +
                      PadL(ui::formatNumber(q.field(QStringLiteral("TI_VLRTOTAL")).asDecimal(),
                                            QStringLiteral("###,###,##0.00")),
                           14) +
                      QLatin1Char(' ') + PadR(q.field(QStringLiteral("TP_DESCRICAO")).asString(), 40);
    return linhas;
}

QSet<int> MonthlyBillingCleanup::apagarGerados(const MonthlyBilling::Conferido& c)
{
    QSet<int> mantidos;
    QSet<int> titulos;
    QSet<int> notas;
    {
        db::DataSet q(
            QStringLiteral("select T.TI_REGISTRO, T.NF_REGISTRO, T.CFCODIGO, T.TI_BAIXADO from CLITITULOS T "
                           "where") +
            condicoesDoMes(c));
        parametrosDoMes(q, c);
        struct Titulo {
            int registro;
            int nota;
            int cliente;
        };
        QList<Titulo> abertos;
        for (q.open(); !q.eof(); q.next()) {
            const int cliente = int(q.field(QStringLiteral("CFCODIGO")).asInteger());
            if (q.field(QStringLiteral("TI_BAIXADO")).asString() == QStringLiteral("S"))
                mantidos.insert(cliente);
            else
                abertos.append({int(q.field(QStringLiteral("TI_REGISTRO")).asInteger()),
                                int(q.field(QStringLiteral("NF_REGISTRO")).asInteger()), cliente});
        }
        // A client with a settled title of the month keeps what the earlier
        // run gave it, so the month is not billed twice; the others are
        // billed anew.
        for (const Titulo& t : abertos) {
            if (mantidos.contains(t.cliente))
                continue;
            titulos.insert(t.registro);
            if (t.nota > 0)
                notas.insert(t.nota);
        }
    }
    {
        // The invoices the run recorded for the month, with or without a
        // title (an operation that does not post to receivables gives none).
        QString sql = QStringLiteral(
            "select G.NF_REGISTRO, G.CFCODIGO from FIXOS_GERACAO_NOTAS G join NOTASAIDA N on N.NF_REGISTRO = "
            "G.NF_REGISTRO where G.CECODEMP = :Empresa and G.GN_ANO = :Ano and G.GN_MES = :Mes and "
            "N.NF_GERADAAUTO = 'S'");
        if (c.dias)
            sql += QStringLiteral(" and G.GN_DIA between :DiaInicial and :DiaFinal");
        if (c.cliente > 0)
            sql += QStringLiteral(" and G.CFCODIGO = :Cliente");
        db::DataSet q(sql);
        parametrosDoMes(q, c);
        for (q.open(); !q.eof(); q.next())
            if (!mantidos.contains(int(q.field(QStringLiteral("CFCODIGO")).asInteger())))
                notas.insert(int(q.field(QStringLiteral("NF_REGISTRO")).asInteger()));
    }
    {
        // Every unsettled automatic title of those invoices goes with them.
        db::DataSet q(emLote(QStringLiteral("select TI_REGISTRO from CLITITULOS where NF_REGISTRO in (%1) and "
                                            "TI_GERADOAUTO = 'S' and coalesce(TI_BAIXADO, 'N') <> 'S'")));
        porLotes(q, emOrdem(notas), [&] {
            for (q.open(); !q.eof(); q.next())
                titulos.insert(int(q.field(0).asInteger()));
        });
    }

    const auto apagar = [](const QString& sql, const QList<int>& chaves) {
        db::DataSet q(emLote(sql));
        porLotes(q, chaves, [&] { q.execSql(); });
    };
    const QList<int> titulosEmOrdem = emOrdem(titulos);
    apagar(QStringLiteral("delete from COMISSAO where TI_REGISTRO in (%1)"), titulosEmOrdem);
    apagar(QStringLiteral("delete from COMISSAO where NF_REGISTRO in (%1)"), emOrdem(notas));
    apagar(QStringLiteral("delete from CLITITITENS where TI_REGISTRO in (%1)"), titulosEmOrdem);
    apagar(QStringLiteral("delete from CLITITULOS where TI_REGISTRO in (%1)"), titulosEmOrdem);

    // Only the run's own invoices: a title typed by hand may point to an
    // invoice typed by hand. The deleted invoice's number reservation goes
    // with it, so the month billed again may number as it did.
    struct Numero {
        QVariant empresa, serie, numero;
    };
    QMap<int, Numero> proprias;
    {
        db::DataSet q(emLote(QStringLiteral("select NF_REGISTRO, CECODEMP, coalesce(NF_SERIE, '') SERIE, NF_NUMERO "
                                            "from NOTASAIDA where NF_REGISTRO in (%1) and NF_GERADAAUTO = 'S'")));
        porLotes(q, emOrdem(notas), [&] {
            for (q.open(); !q.eof(); q.next())
                proprias.insert(int(q.field(QStringLiteral("NF_REGISTRO")).asInteger()),
                                {q.field(QStringLiteral("CECODEMP")).value(), q.field(QStringLiteral("SERIE")).value(),
                                 q.field(QStringLiteral("NF_NUMERO")).value()});
        });
    }
    // Each invoice's items on their own, in the invoices' order: deleting
    // them posts their stock reversals.
    db::DataSet reserva(QStringLiteral("delete from NOTASAIDA_SEQUENCIA where CECODEMP = :Empresa and SQ_SERIE = "
                                       ":Serie and SQ_NUMERO = :Numero"));
    db::DataSet itens(QStringLiteral("delete from NOTASAIDAITENS where NF_REGISTRO = :Nota"));
    for (auto it = proprias.constBegin(); it != proprias.constEnd(); ++it) {
        reserva.setParam(QStringLiteral("Empresa"), it->empresa);
        reserva.setParam(QStringLiteral("Serie"), it->serie);
        reserva.setParam(QStringLiteral("Numero"), it->numero);
        reserva.execSql();
        itens.setParam(QStringLiteral("Nota"), it.key());
        itens.execSql();
    }
    apagar(QStringLiteral("delete from FIXOS_GERACAO_NOTAS where NF_REGISTRO in (%1)"), proprias.keys());
    apagar(QStringLiteral("delete from NOTASAIDA where NF_REGISTRO in (%1)"), proprias.keys());
    return mantidos;
}

}  // namespace kv::finance::recurring
