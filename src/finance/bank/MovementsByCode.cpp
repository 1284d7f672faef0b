#include "finance/bank/MovementsByCode.h"

#include "finance/bank/BankSql.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::bank {

namespace {

QString tresDigitos(const QString& parte)
{
    const QString t = parte.trimmed();
    return t.isEmpty() ? QStringLiteral("000") : t.rightJustified(3, QLatin1Char('0'));
}

QDate inicioDe(const MovementsByCode::Pedido& p)
{
    const QDate hoje = QDate::currentDate();
    return p.inicio.isValid() ? p.inicio : QDate(hoje.year(), hoje.month(), 1);
}

QDate fimDe(const MovementsByCode::Pedido& p)
{
    return p.fim.isValid() ? p.fim : QDate::currentDate();
}

}  // namespace

MovementsByCode::Data MovementsByCode::aoEscolherMovimentos(Movimentos m, Data atual)
{
    return m == Movimentos::Pendentes ? Data::Lancamento : atual;
}

MovementsByCode::Movimentos MovementsByCode::aoEscolherData(Data d, Movimentos atual)
{
    return d == Data::Pagamento ? Movimentos::Todas : atual;
}

QString MovementsByCode::normalizarCodigo(const QString& texto)
{
    // Characters 1 to 3 are the group and 5 to 7 the item, as the mask "999.999" places them.
    const int ponto = texto.indexOf(QLatin1Char('.'));
    const QString grupo = ponto >= 0 ? texto.left(ponto) : texto.left(3);
    const QString item = ponto >= 0 ? texto.mid(ponto + 1, 3) : texto.mid(4, 3);
    return tresDigitos(grupo) + QLatin1Char('.') + tresDigitos(item);
}

std::optional<MovementsByCode::Codigo> MovementsByCode::procurarCodigo(Grupo grupo, const QString& codigo)
{
    if (codigo == QLatin1String("000.000"))
        return std::nullopt;
    const bool despesa = grupo == Grupo::Despesa;
    QString seis = codigo;
    seis.remove(QLatin1Char('.'));
    QSqlQuery q = consultar(despesa ? QStringLiteral("select DS_REGISTRO, DS_DESC1 from SP_VW_DESPESAS "
                                                     "where DESPESA = :CODIGO")
                                    : QStringLiteral("select RE_REGISTRO, RE_DESC1 from SP_VW_RECEITAS "
                                                     "where RECEITA = :CODIGO"),
                            {{QStringLiteral("CODIGO"), seis}});
    if (!q.next())
        return std::nullopt;
    return Codigo{q.value(0).toInt(), q.value(1).toString().trimmed()};
}

std::optional<MovementsByCode::Empresa> MovementsByCode::empresa(const QString& codigo)
{
    const QString c = codigo.trimmed().rightJustified(4, QLatin1Char('0'));
    QSqlQuery q =
        consultar(QStringLiteral("select EM_FANTASIA, EM_RAZAO from EMPRESAS where CECODEMP = :EMPRESA"),
                  {{QStringLiteral("EMPRESA"), c}});
    if (codigo.trimmed().isEmpty() || !q.next())
        return std::nullopt;
    return Empresa{c, q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

QString MovementsByCode::textoFiltro(const Pedido& p)
{
    QString t;
    if (p.conta != 0 || !p.contaTexto.trimmed().isEmpty())
        t += QStringLiteral("Conta: ") + p.contaTexto.trimmed() + QLatin1Char(' ');
    if (p.codigo != 0)
        t += (p.grupo == Grupo::Despesa ? QStringLiteral("Despesa: ") : QStringLiteral("Receita: ")) +
             p.codigoTexto + QLatin1Char(' ');
    if (p.movimentos == Movimentos::Pendentes)
        t += QStringLiteral("Lançamentos Pendentes ");
    else if (p.movimentos == Movimentos::Baixadas)
        t += QStringLiteral("Lançamentos Baixados ");
    return t;
}

QList<MovementsByCode::Linha> MovementsByCode::linhas(const Pedido& p)
{
    const QString empresa =
        p.empresa.trimmed().isEmpty() ? QString() : p.empresa.trimmed().rightJustified(4, QLatin1Char('0'));
    if (!empresa.isEmpty() && !empresaDoUsuario(empresa))
        throw EmpresaRecusada("Empresa não permitida para o usuário.");

    const bool despesa = p.grupo == Grupo::Despesa;
    const QString tabela = despesa ? QStringLiteral("DESPESAS") : QStringLiteral("RECEITAS");
    const QString pre = despesa ? QStringLiteral("DS") : QStringLiteral("RE");
    const QString codigo =
        QStringLiteral("case when X.%1_REGISTRO is null then '' else lpad(X.%1_COD1, 3, '0') || '.' || "
                       "lpad(X.%1_COD2, 3, '0') end")
            .arg(pre);
    QVariantMap v{{QStringLiteral("INICIO"), inicioDe(p)},
                  {QStringLiteral("FIM"), fimDe(p)},
                  {QStringLiteral("EMPRESA"), empresa},
                  {QStringLiteral("CONTA"), p.conta},
                  {QStringLiteral("CODIGO"), p.codigo}};
    QStringList condicoes{p.data == Data::Lancamento
                              ? QStringLiteral("M.MB_DATALACTO between :INICIO and :FIM")
                              : QStringLiteral("M.MB_DATAEFETIVA between :INICIO and :FIM")};
    if (!empresa.isEmpty()) {
        condicoes << QStringLiteral("C.CECODEMP = :EMPRESA");
    } else {
        const QString empresas = condicaoEmpresasDoUsuario(QStringLiteral("C.CECODEMP"), v);
        if (!empresas.isEmpty())
            condicoes << empresas;
    }
    if (p.conta != 0 || !p.contaTexto.trimmed().isEmpty())
        condicoes << QStringLiteral("M.CT_REGISTRO = :CONTA");
    if (p.codigo != 0)
        condicoes << QStringLiteral("M.%1_REGISTRO = :CODIGO").arg(pre);
    if (p.movimentos == Movimentos::Pendentes)
        condicoes << QStringLiteral("M.MB_EFETIVADO <> 'S'");
    else if (p.movimentos == Movimentos::Baixadas)
        condicoes << QStringLiteral("M.MB_EFETIVADO = 'S'");

    const QString origem =
        QStringLiteral(" from BANCOMOV M left join CONTAS C on C.CT_REGISTRO = M.CT_REGISTRO "
                       "left join %1 X on X.%2_REGISTRO = M.%2_REGISTRO where ")
            .arg(tabela, pre) +
        condicoes.join(QStringLiteral(" and "));
    QString sql;
    if (p.tipo == Tipo::Analitico) {
        sql = QStringLiteral(
                  "select %1, X.%2_DESC1, X.%2_COD1, M.MB_DOCUMENTO, M.MB_DATALACTO, M.MB_HISTORICO, "
                  "M.MB_VALOR")
                  .arg(codigo, pre) +
              origem + QStringLiteral(" order by 1, M.MB_DATALACTO, M.MB_DOCUMENTO, M.MB_REGISTRO");
    } else {
        sql = QStringLiteral("select %1, X.%2_DESC1, X.%2_COD1, '0', cast('2000-01-01' as date), '0', "
                             "sum(M.MB_VALOR)")
                  .arg(codigo, pre) +
              origem + QStringLiteral(" group by 1, 2, 3 order by 1");
    }
    QSqlQuery q = consultar(sql, v);
    QList<Linha> r;
    while (q.next())
        r.append({q.value(0).toString(), q.value(1).toString().trimmed(), q.value(2).toInt(),
                  q.value(3).toString().trimmed(), q.value(4).toDate(), q.value(5).toString().trimmed(),
                  q.value(6).isNull() ? Decimal() : Decimal::fromString(q.value(6).toString())});
    return r;
}

ui::ReportDocument MovementsByCode::relatorio(const Pedido& p, const QList<Linha>& linhas,
                                              const QString& empresa, const QDate& emissao)
{
    using ui::ReportBand;
    using ui::ReportItem;
    using Align = ui::ReportItem::Align;
    const bool analitico = p.tipo == Tipo::Analitico;
    const QString modelo = analitico ? QStringLiteral("[Analítico]") : QStringLiteral("[Sintético]");
    const QString total = QStringLiteral("R$ ###,###,##0.00");

    ui::BandedReport r;
    r.title = QStringLiteral("DESPESA POR MOVIMENTAÇÃO BANCÁRIA");
    r.date = emissao;
    r.printIfEmpty = true;
    QList<QVariantMap> rows;
    for (const Linha& l : linhas)
        rows << QVariantMap{
            {QStringLiteral("DS"), l.codigo},
            {QStringLiteral("DS_DESC1"), l.descricao},
            {QStringLiteral("MB_DOCUMENTO"), l.documento},
            {QStringLiteral("MB_DATALACTO"), l.lancamento.toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("MB_HISTORICO"), l.historico},
            {QStringLiteral("MB_VALOR"), QVariant::fromValue(l.valor)},
            {QStringLiteral("GRUPO"), l.codigo.left(3)}};
    r.source = ui::ReportDataSource::fromRows(rows);
    r.totals << ui::ReportTotal{QStringLiteral("valor"), QStringLiteral("MB_VALOR"), {}};
    r.pageHeader << ReportBand(
        230,
        {ReportItem::label(100, 60, QStringLiteral("DESPESA POR MOVIMENTAÇÃO BANCÁRIA")).size(12).setBold(),
         ReportItem::label(1300, 60, modelo).size(10).setBold(),
         ReportItem::sys(1950, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
         ReportItem::sys(1950, 100, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
         ReportItem::label(100, 110, empresa),
         ReportItem::label(100, 155,
                           QStringLiteral("Período : %1 a %2")
                               .arg(inicioDe(p).toString(QStringLiteral("dd/MM/yyyy")),
                                    fimDe(p).toString(QStringLiteral("dd/MM/yyyy")))),
         ReportItem::label(100, 200, QStringLiteral("Filtro  : ") + textoFiltro(p)),
         ReportItem::line({100, 220}, {2380, 220})});

    // The group of the codes: its three digits followed by ".000", and the
    // description of its first row.
    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("grupo");
    grupo.field = analitico ? QStringLiteral("DS") : QStringLiteral("GRUPO");
    QList<ReportItem> cabecalho{ReportItem::expr(100, 35,
                                                 [](const ui::ReportContext& c) {
                                                     const QString g = c.text(QStringLiteral("DS")).left(3);
                                                     return g.isEmpty() ? QString()
                                                                        : g + QStringLiteral(".000");
                                                 })
                                    .setBold(),
                                ReportItem::field(330, 35, QStringLiteral("DS_DESC1")).setBold()};
    if (analitico) {
        for (const auto& [x, t] : QList<std::pair<double, QString>>{{100, QStringLiteral("Código")},
                                                                    {330, QStringLiteral("Lançamento")},
                                                                    {600, QStringLiteral("Documento")},
                                                                    {900, QStringLiteral("Histórico")}})
            cabecalho << ReportItem::label(x, 80, t);
        cabecalho << ReportItem::label(1900, 80, QStringLiteral("Valor")).aligned(Align::Right, 450);
    } else {
        cabecalho << ReportItem::label(100, 80, QStringLiteral("Código"))
                  << ReportItem::label(330, 80, QStringLiteral("Descrição"))
                  << ReportItem::label(1900, 80, QStringLiteral("Valor")).aligned(Align::Right, 450);
    }
    grupo.header << ReportBand(95, cabecalho);
    grupo.footer << ReportBand(
        50,
        {ReportItem::label(1300, 35, QStringLiteral("Sub Total:")).setBold(),
         ReportItem::total(1900, 35, QStringLiteral("valor"), total).aligned(Align::Right, 450).setBold()});
    r.groups << grupo;
    if (analitico)
        r.detail << ReportBand(40, {ReportItem::field(100, 30, QStringLiteral("DS")),
                                    ReportItem::field(330, 30, QStringLiteral("MB_DATALACTO")),
                                    ReportItem::field(600, 30, QStringLiteral("MB_DOCUMENTO")),
                                    ReportItem::field(900, 30, QStringLiteral("MB_HISTORICO")),
                                    ReportItem::field(1900, 30, QStringLiteral("MB_VALOR"))
                                        .withMask(QStringLiteral("#,##0.00"))
                                        .aligned(Align::Right, 450)});
    else
        r.detail << ReportBand(40, {ReportItem::field(100, 30, QStringLiteral("DS")),
                                    ReportItem::field(330, 30, QStringLiteral("DS_DESC1")),
                                    ReportItem::field(1900, 30, QStringLiteral("MB_VALOR"))
                                        .withMask(QStringLiteral("#,##0.00"))
                                        .aligned(Align::Right, 450)});
    r.summary << ReportBand(
        60,
        {ReportItem::label(1300, 45, QStringLiteral("Total Geral:")).setBold(),
         ReportItem::total(1900, 45, QStringLiteral("valor"), total).aligned(Align::Right, 450).setBold()});
    return r.render();
}

}  // namespace kv::finance::bank
