/*
 * Turns a period's stock movements into a product account statement and lays it out as a printable
 * report. Rows with positive and negative stored quantities are read apart, reversals cancel their
 * movements, and what remains is sorted by group, product and day. A second pass carries each
 * product's running stock and adds an adjustment line wherever an opening balance appears. The
 * report takes those finished lines and relies on their order and on the line kind, which decides
 * whether a quantity counts in the totals.
 */
#include "stock/ContaCorrenteEstoque.h"

#include "common/Formatting.h"
#include "common/StoredPictures.h"
#include "db/DataSet.h"
#include "db/ListaChaves.h"
#include "stock/RecalculoCustoMedio.h"
#include "ui/NumberMask.h"

#include <QHash>

#include <algorithm>

namespace kv::stock {

namespace {

// Accepts only day, month and year in that form, with blanks around them; other text gives an
// invalid date, which verificar reports and linhas answers with an empty list.
QDate dataDoExtrato(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The code a line shows by the purchases code kind.
QString codigoDoExtrato(const QString& tipo, const db::DataSet& q)
{
    const auto texto = [&](const char* c) { return q.field(QLatin1String(c)).asString().trimmed(); };
    // Kind 1 is the code with its digit, such as 123-4 for code 123 and digit 4. It is for display
    // only, as the range filter compares PR_CODIGO alone for this kind.
    if (tipo == QLatin1String("1"))
        return texto("PR_CODIGO") + QLatin1Char('-') + texto("PR_DIGITO");
    if (tipo == QLatin1String("2"))
        return texto("PR_CHAVE01");
    if (tipo == QLatin1String("3"))
        return texto("PR_CHAVE02");
    if (tipo == QLatin1String("4"))
        return texto("PR_CHAVE03");
    if (tipo == QLatin1String("5"))
        return texto("PR_BARRAS");
    return texto("PR_CODIGO");
}

// The keys of the company's groups with those codes; a code of no group
// gives 0.
QVariantList chavesDosGrupos(const QString& empresa, const QStringList& codigos)
{
    // Gets one key for each code given, so a filter whose codes are all unknown still passes a
    // list of zeros on to the condition, not an empty one.
    QVariantList chaves;
    db::DataSet q(QStringLiteral("select first 1 GR_REGISTRO from GRUPOPRODUTO where GR_CODIGO = :C and "
                                 "CECODEMP = :E"));
    for (const QString& c : codigos) {
        bool ok = false;
        const qlonglong codigo = c.trimmed().toLongLong(&ok);
        qint64 chave = 0;
        if (ok) {
            // One data set serves every code: it is closed before the new values are bound and
            // then opened again. Text that is not a number skips the query and keeps key 0.
            q.close();
            q.setParam(QStringLiteral("C"), codigo);
            q.setParam(QStringLiteral("E"), empresa);
            q.open();
            if (!q.isEmpty())
                chave = q.field(QStringLiteral("GR_REGISTRO")).asInteger();
        }
        chaves << chave;
    }
    return chaves;
}

struct MovimentoContaCorrente {
    LinhaContaCorrente linha;
    QDate dia;
    // Kept without its sign so that a reversal stored as -5 can equal its movement stored as 5,
    // whatever sign the line shows.
    Decimal quantidadeAbsoluta;
    QString valorColuna;  // the product's code in the compared column
};

// A strict less-than by group, product and day, not an equality test. The time of day is left out,
// so for two lines of a product on one day neither is smaller; linhas uses this both to sort and
// to find where a day ends.
bool mesmaOrdemExtrato(const LinhaContaCorrente& a, const LinhaContaCorrente& b)
{
    if (a.GR_DESCRICAO != b.GR_DESCRICAO)
        return a.GR_DESCRICAO < b.GR_DESCRICAO;
    if (a.PR_DESCRICAO != b.PR_DESCRICAO)
        return a.PR_DESCRICAO < b.PR_DESCRICAO;
    // Products that share a description are kept apart by their key, or their lines would mix and
    // the running stock would restart at each change.
    if (a.PR_REGISTRO != b.PR_REGISTRO)
        return a.PR_REGISTRO < b.PR_REGISTRO;
    return a.SE_DATA.date() < b.SE_DATA.date();
}

}  // namespace

// The result is spliced into SQL as a column name, so it must stay one of these fixed names;
// blank, 0, 1 and unknown kinds give PR_CODIGO.
QString colunaDoTipoContaCorrente(const QString& tipo)
{
    if (tipo == QLatin1String("2"))
        return QStringLiteral("PR_CHAVE01");
    if (tipo == QLatin1String("3"))
        return QStringLiteral("PR_CHAVE02");
    if (tipo == QLatin1String("4"))
        return QStringLiteral("PR_CHAVE03");
    if (tipo == QLatin1String("5"))
        return QStringLiteral("PR_BARRAS");
    return QStringLiteral("PR_CODIGO");
}

std::optional<QString> ContaCorrenteEstoque::verificar(const FiltroContaCorrente& f)
{
    if (!dataDoExtrato(f.dataInicial).isValid() || !dataDoExtrato(f.dataFinal).isValid())
        return QStringLiteral("Data informada inválida!!!");
    return std::nullopt;
}

QList<LinhaContaCorrente> ContaCorrenteEstoque::linhas(const FiltroContaCorrente& f)
{
    const QDate inicio = dataDoExtrato(f.dataInicial), fim = dataDoExtrato(f.dataFinal);
    if (!inicio.isValid() || !fim.isValid())
        return {};
    const QString coluna = colunaDoTipoContaCorrente(f.tipoCodigo);
    QVariantMap p{{QStringLiteral("E"), f.empresa},
                  {QStringLiteral("I"), QDateTime(inicio, QTime(0, 0))},
                  // The period ends at 23:59 of its last day.
                  {QStringLiteral("F"), QDateTime(fim, QTime(23, 59))}};
    // Each condition begins with a space, because the text is inserted straight after :F in the
    // statement and would otherwise run into the parameter's name.
    QString condicoes;
    if (!f.grupos.isEmpty())
        condicoes += QStringLiteral(" and ") + db::CondicaoEmLista(QStringLiteral("P.GR_REGISTRO"),
                                                                    chavesDosGrupos(f.empresa, f.grupos),
                                                                    QStringLiteral("G"), p);
    if (!f.produtoInicial.trimmed().isEmpty() && !f.produtoFinal.trimmed().isEmpty()) {
        // Typed codes longer than the column match nothing rather than fail.
        condicoes += QStringLiteral(" and P.%1 between cast(:PI as varchar(40)) and cast(:PF as varchar(40))")
                         .arg(coluna);
        p.insert(QStringLiteral("PI"), f.produtoInicial.trimmed());
        p.insert(QStringLiteral("PF"), f.produtoFinal.trimmed());
    }
    if (!f.operacao.trimmed().isEmpty()) {
        bool ok = false;
        const int codigo = f.operacao.trimmed().toInt(&ok);
        // An operation that is not a number can match no code, so the statement is made empty
        // instead of listing all operations.
        condicoes += ok ? QStringLiteral(" and O.OS_CODIGO = :OS") : QStringLiteral(" and 1 = 0");
        if (ok)
            p.insert(QStringLiteral("OS"), codigo);
    }
    const QString base = QStringLiteral(
        "select S.SE_DATA, S.PR_REGISTRO, P.PR_CODIGO, P.PR_DIGITO, P.PR_CHAVE01, P.PR_CHAVE02, P.PR_CHAVE03, "
        "P.PR_BARRAS, P.%1 as VALOR_COLUNA, P.PR_DESCRICAO, O.OS_CODIGO, O.OS_DESCRICAO, S.SE_QTDE as QTDE, "
        "S.SE_VALOR as VALOR, G.GR_DESCRICAO, S.NF_SAIDA from SALDOESTOQUE S "
        "join OPESTOQUE O on O.OS_REGISTRO = S.OS_REGISTRO join PRODUTOS P on P.PR_REGISTRO = S.PR_REGISTRO "
        "left join GRUPOPRODUTO G on G.GR_REGISTRO = P.GR_REGISTRO "
        "where S.CECODEMP = :E and S.SE_DATA between :I and :F%2 and S.SE_QTDE %3 0 "
        "order by G.GR_DESCRICAO, P.PR_DESCRICAO, P.PR_REGISTRO, S.SE_DATA, O.OS_CODIGO desc");

    // Reads the rows whose stored quantity has the given sign, > for movements and < for
    // reversals, from otherwise equal SQL; rows with quantity 0 fall in neither. The
    // three-argument arg fills all places in one pass, so the inserted conditions are not scanned
    // again for placeholders.
    const auto ler = [&](const QString& sinal) {
        QList<MovimentoContaCorrente> lidos;
        db::DataSet q(base.arg(coluna, condicoes, sinal));
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            MovimentoContaCorrente m;
            LinhaContaCorrente& l = m.linha;
            l.PR_REGISTRO = int(q.field(QStringLiteral("PR_REGISTRO")).asInteger());
            l.CODIGO = codigoDoExtrato(f.tipoCodigo, q);
            l.PR_DESCRICAO = q.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed();
            l.GR_DESCRICAO = q.field(QStringLiteral("GR_DESCRICAO")).asString().trimmed();
            l.SE_DATA = q.field(QStringLiteral("SE_DATA")).asDateTime();
            l.CODAJUSTE = int(q.field(QStringLiteral("OS_CODIGO")).asInteger());
            const bool abertura = l.CODAJUSTE == kCodigoSaldoInicial;
            l.MOVIMENTACAO = abertura ? QStringLiteral("Entrada")
                                      : q.field(QStringLiteral("OS_DESCRICAO")).asString().trimmed();
            l.CHAVE = abertura ? LinhaContaCorrente::Chave::SaldoInicial : LinhaContaCorrente::Chave::Movimento;
            m.quantidadeAbsoluta = q.field(QStringLiteral("QTDE")).asDecimal().abs();
            // The sign comes from the operation code, not from the stored quantity: 5 with code
            // 250 becomes -5, while 5 with code 301 stays 5.
            l.QTDE = l.CODAJUSTE >= 200 && l.CODAJUSTE <= 299 ? -m.quantidadeAbsoluta : m.quantidadeAbsoluta;
            l.VLRUNIT = q.field(QStringLiteral("VALOR")).asDecimal();
            l.nf_saida = q.field(QStringLiteral("NF_SAIDA")).asString().trimmed();
            m.dia = l.SE_DATA.date();
            m.valorColuna = q.field(QStringLiteral("VALOR_COLUNA")).asString().trimmed();
            lidos << m;
        }
        return lidos;
    };

    QList<MovimentoContaCorrente> movimentos = ler(QStringLiteral(">"));
    // A reversal row takes its movement out of the statement with it.
    for (const MovimentoContaCorrente& estorno : ler(QStringLiteral("<"))) {
        // Takes the first movement that agrees on all five values. Two identical movements and one
        // reversal leave one movement; a reversal with no match stays in the statement as a line.
        const auto par = std::find_if(movimentos.begin(), movimentos.end(), [&](const MovimentoContaCorrente& m) {
            return m.linha.PR_REGISTRO == estorno.linha.PR_REGISTRO && m.dia == estorno.dia &&
                   m.linha.nf_saida == estorno.linha.nf_saida && m.linha.CODAJUSTE == estorno.linha.CODAJUSTE &&
                   m.quantidadeAbsoluta == estorno.quantidadeAbsoluta;
        });
        if (par != movimentos.end())
            movimentos.erase(par);
        else
            movimentos << estorno;
    }
    // Unmatched reversals were added at the end and need their place. The sort also puts each
    // product's lines side by side by this program's own text comparison, on which the restart of
    // the running stock depends, and being stable it keeps the query's order within a day.
    std::stable_sort(movimentos.begin(), movimentos.end(), [](const MovimentoContaCorrente& a, const MovimentoContaCorrente& b) {
        return mesmaOrdemExtrato(a.linha, b.linha);
    });

    // Each product's stock at the end of the day before the period.
    QHash<int, Decimal> anteriores;
    db::DataSet saldo(QStringLiteral("select QTDE from SP_SALDO_ESTOQUE_PRODUTOS(:D, :C, :C2, :E, :E2, :COL) "
                                     "where PR_REGISTRO = :P"));
    for (const MovimentoContaCorrente& m : movimentos) {
        if (anteriores.contains(m.linha.PR_REGISTRO))
            continue;
        saldo.close();
        saldo.setParam(QStringLiteral("D"), inicio.addDays(-1));
        // C and C2 get the same code, or null when the product has none, and PR_REGISTRO in the
        // where clause narrows the result to this product should several share the code.
        saldo.setParam(QStringLiteral("C"), m.valorColuna.isEmpty() ? QVariant() : QVariant(m.valorColuna));
        saldo.setParam(QStringLiteral("C2"), m.valorColuna.isEmpty() ? QVariant() : QVariant(m.valorColuna));
        saldo.setParam(QStringLiteral("E"), f.empresa);
        saldo.setParam(QStringLiteral("E2"), f.empresa);
        saldo.setParam(QStringLiteral("COL"), coluna);
        saldo.setParam(QStringLiteral("P"), m.linha.PR_REGISTRO);
        saldo.open();
        anteriores.insert(m.linha.PR_REGISTRO,
                          saldo.isEmpty() ? Decimal() : saldo.field(QStringLiteral("QTDE")).asDecimal());
    }

    // The running stock of each product, from 0 at its first line; an
    // opening balance brings it to its own quantity through an adjustment
    // placed after the lines of its day.
    QList<LinhaContaCorrente> resultado;
    QList<LinhaContaCorrente> ajustesDoDia;
    // Holds only the change since the start of the period; the stock itself is SALDOANT +
    // corrente.
    Decimal corrente;
    const auto fecharDia = [&] {
        for (const LinhaContaCorrente& a : ajustesDoDia)
            resultado << a;
        ajustesDoDia.clear();
    };
    for (qsizetype i = 0; i < movimentos.size(); ++i) {
        LinhaContaCorrente l = movimentos[i].linha;
        l.SALDOANT = anteriores.value(l.PR_REGISTRO);
        const bool primeira = i == 0 || movimentos[i - 1].linha.PR_REGISTRO != l.PR_REGISTRO;
        if (primeira)
            corrente = Decimal();
        if (l.CHAVE == LinhaContaCorrente::Chave::SaldoInicial) {
            LinhaContaCorrente a = l;
            a.CODAJUSTE = 0;
            a.MOVIMENTACAO = QStringLiteral("Ajuste Automático");
            a.CHAVE = LinhaContaCorrente::Chave::Ajuste;
            // With previous stock 10 and an entry of 5 the stock is 15; an opening balance of 20
            // gives an adjustment of 20 - 15 = 5, after which corrente is 10 and the stock 10 + 10
            // = 20. A balance below the stock gives a negative adjustment.
            a.QTDE = l.QTDE - (corrente + l.SALDOANT);
            a.nf_saida.clear();
            // Added at once although the line is placed later, so that further lines of the same
            // day build on the corrected stock. The opening line itself is not added.
            corrente += a.QTDE;
            ajustesDoDia << a;
        } else {
            corrente += l.QTDE;
        }
        resultado << l;
        // In the sorted list the next line is either equal or greater, so less-than being true
        // means that another day or product begins.
        const bool fimDoDia = i + 1 == movimentos.size() || mesmaOrdemExtrato(l, movimentos[i + 1].linha);
        if (fimDoDia)
            fecharDia();
    }
    fecharDia();
    return resultado;
}

Decimal ContaCorrenteEstoque::saldoDoProduto(const QList<LinhaContaCorrente>& linhas, int produto)
{
    Decimal saldo;
    bool achou = false;
    for (const LinhaContaCorrente& l : linhas) {
        if (l.PR_REGISTRO != produto)
            continue;
        if (!achou)
            saldo = l.SALDOANT;
        achou = true;
        // The adjustment line already carries the difference to the opening balance. With previous
        // stock 10, entry 5, balance 20 and adjustment 5 the result is 10 + 5 + 5 = 20; counting
        // the balance too would give 40.
        if (l.CHAVE != LinhaContaCorrente::Chave::SaldoInicial)
            saldo += l.QTDE;
    }
    return saldo;
}

ui::BandedReport ContaCorrenteEstoque::relatorio(const QList<LinhaContaCorrente>& linhas,
                                                 const FiltroContaCorrente& f, const QString& nomeEmpresa,
                                                 const QString& usuario, int casasEntrada)
{
    using ui::ReportBand;
    using ui::ReportItem;
    // A negative number of places is taken as 0; 3 places give the mask #,###,##0.000.
    const QString mascara = QStringLiteral("#,###,##0.") + QString(std::max(casasEntrada, 0), QLatin1Char('0'));
    const QString mascaraTotal = QStringLiteral("#,###,##0.00");
    // What is printed is what is summed: each quantity at the places shown.
    const auto impresso = [&](const Decimal& d) { return Arredondar(d, std::max(casasEntrada, 0), 0); };

    QHash<int, Decimal> saldos;
    QHash<QString, Decimal> grupos;
    for (const LinhaContaCorrente& l : linhas) {
        if (!saldos.contains(l.PR_REGISTRO))
            saldos.insert(l.PR_REGISTRO, impresso(l.SALDOANT));
        if (l.CHAVE != LinhaContaCorrente::Chave::SaldoInicial)
            saldos[l.PR_REGISTRO] += impresso(l.QTDE);
    }
    {
        // Runs after the loop above because it needs finished product balances. Each product
        // counts once: with three lines and a balance of 20 it adds 20, not 60.
        QList<int> vistos;
        for (const LinhaContaCorrente& l : linhas)
            if (!vistos.contains(l.PR_REGISTRO)) {
                vistos << l.PR_REGISTRO;
                // Keyed by description, the same field the report groups by, so products without a
                // group add up under the blank one.
                grupos[l.GR_DESCRICAO] += saldos.value(l.PR_REGISTRO);
            }
    }
    const QString anterior = dataDoExtrato(f.dataInicial).addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    QList<QVariantMap> rows;
    for (const LinhaContaCorrente& l : linhas) {
        QVariantMap r;
        r.insert(QStringLiteral("GR_DESCRICAO"), l.GR_DESCRICAO);
        r.insert(QStringLiteral("PR_REGISTRO"), l.PR_REGISTRO);
        r.insert(QStringLiteral("CODIGO"), l.CODIGO);
        r.insert(QStringLiteral("PR_DESCRICAO"), l.PR_DESCRICAO);
        r.insert(QStringLiteral("SE_DATA"), l.SE_DATA.toString(QStringLiteral("dd/MM/yyyy")));
        r.insert(QStringLiteral("MOVIMENTACAO"), l.MOVIMENTACAO);
        r.insert(QStringLiteral("QTDE"), ui::formatNumber(l.QTDE, mascara));
        r.insert(QStringLiteral("VLRUNIT"), ui::formatNumber(l.VLRUNIT, mascara));
        r.insert(QStringLiteral("TOTAL"), ui::formatNumber(l.QTDE * l.VLRUNIT, mascaraTotal));
        r.insert(QStringLiteral("SALDOANT"), ui::formatNumber(l.SALDOANT, mascara));
        // Each row repeats the totals of its product and group, since the footers print them as
        // row fields.
        r.insert(QStringLiteral("SALDO_PRODUTO"), ui::formatNumber(saldos.value(l.PR_REGISTRO), mascara));
        r.insert(QStringLiteral("TOTAL_GRUPO"), ui::formatNumber(grupos.value(l.GR_DESCRICAO), mascara));
        rows << r;
    }

    ui::BandedReport r;
    r.title = QStringLiteral("CONTA CORRENTE");
    r.family = QStringLiteral("Liberation Sans");
    r.source = ui::ReportDataSource::fromRows(rows);
    const auto dir = [](ReportItem i, double w) { return i.aligned(ReportItem::Align::Right, w); };
    ReportBand cabecalho(
        300, {ReportItem::label(1000, 60, QStringLiteral("CONTA CORRENTE")).size(12).setBold(),
              ReportItem::sys(1950, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
              ReportItem::sys(1950, 115, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
              ReportItem::label(1950, 170, QStringLiteral("Usuário   : ") + usuario),
              ReportItem::label(300, 170, QStringLiteral("Empresa: ") + nomeEmpresa),
              ReportItem::label(300, 225, QStringLiteral("Período : ") + f.dataInicial.trimmed() +
                                              QStringLiteral(" à ") + f.dataFinal.trimmed()),
              ReportItem::line(QPointF(100, 270), QPointF(2380, 270))});
    QImage logo;
    try {
        CarregarLogoEmpresa(logo);
    } catch (...) {
        logo = QImage();  // the statement prints without it
    }
    if (!logo.isNull())
        cabecalho.items << ReportItem::image(QRectF(100, 20, 180, 180), logo);
    r.pageHeader << cabecalho;
    r.titleBands << ReportBand(70, {ReportItem::label(100, 45, QStringLiteral("Data")).setBold(),
                                    ReportItem::label(400, 45, QStringLiteral("Movimentação")).setBold(),
                                    dir(ReportItem::label(1250, 45, QStringLiteral("Quantidade")).setBold(), 300),
                                    dir(ReportItem::label(1650, 45, QStringLiteral("Valor Unit.")).setBold(), 300),
                                    dir(ReportItem::label(2050, 45, QStringLiteral("Valor Total")).setBold(), 330),
                                    ReportItem::line(QPointF(100, 62), QPointF(2380, 62))});

    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("grupo");
    grupo.field = QStringLiteral("GR_DESCRICAO");
    grupo.header << ReportBand(60, {ReportItem::label(100, 45, QStringLiteral("Grupo:")).setBold(),
                                    ReportItem::field(300, 45, QStringLiteral("GR_DESCRICAO")).setBold()});
    grupo.footer << ReportBand(70, {ReportItem::label(1000, 45, QStringLiteral("Total do grupo:")).setBold(),
                                    dir(ReportItem::field(1250, 45, QStringLiteral("TOTAL_GRUPO")).setBold(), 300)});
    ui::ReportGroup produto;
    produto.name = QStringLiteral("produto");
    // Grouped by key and not by the printed code, as two products may show the same code or a
    // blank one.
    produto.field = QStringLiteral("PR_REGISTRO");
    produto.keepWithDetail = true;
    produto.header << ReportBand(
        100, {ReportItem::field(150, 40, QStringLiteral("CODIGO")),
              ReportItem::field(450, 40, QStringLiteral("PR_DESCRICAO")),
              ReportItem::label(150, 90, anterior),
              ReportItem::label(400, 90, QStringLiteral("Estoque Anterior:")),
              dir(ReportItem::field(1250, 90, QStringLiteral("SALDOANT")), 300)});
    produto.footer << ReportBand(
        70, {ReportItem::label(800, 45, QStringLiteral("Saldo do Produto:")),
             dir(ReportItem::field(1250, 45, QStringLiteral("SALDO_PRODUTO")), 300),
             ReportItem::line(QPointF(100, 62), QPointF(2380, 62))});
    r.groups << grupo << produto;
    // The quantity column keeps x 1250 and width 300 in the titles, the group and product bands
    // and here, so they must be moved together. An opening balance prints its quantity here
    // although the totals leave it out.
    r.detail << ReportBand(45, {ReportItem::field(100, 35, QStringLiteral("SE_DATA")),
                                ReportItem::field(400, 35, QStringLiteral("MOVIMENTACAO")),
                                dir(ReportItem::field(1250, 35, QStringLiteral("QTDE")), 300),
                                dir(ReportItem::field(1650, 35, QStringLiteral("VLRUNIT")), 300),
                                dir(ReportItem::field(2050, 35, QStringLiteral("TOTAL")), 330)});
    return r;
}

}  // namespace kv::stock
