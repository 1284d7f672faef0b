#include "sales/OrderPortfolio.h"

#include "common/Formatting.h"
#include "common/IniRoutines.h"
#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "sales/OrderReads.h"
#include "sales/OrderValues.h"
#include "sales/SalesIni.h"

#include <QDateTime>
#include <QRegularExpression>

namespace kv::sales {

namespace {

bool sim(const OrderRow& r, const char* coluna)
{
    return textOf(r, QString::fromLatin1(coluna)).trimmed() == QLatin1String("S");
}

const char* const kNaoAprovado = "coalesce(v.VE_APROVADO, '') <> 'S'";
const char* const kNaoCancelado = "coalesce(v.VE_CANCELADO, '') <> 'S'";

QString colunaDaData(PortfolioFilter::Data d)
{
    switch (d) {
    case PortfolioFilter::Data::Aprovado:
        return QStringLiteral("v.PV_DTAAPROVACAO");
    case PortfolioFilter::Data::Faturado:
        return QStringLiteral("v.NF_DTAEMISSAO");
    case PortfolioFilter::Data::Emissao:
        break;
    }
    return QStringLiteral("v.PV_DTAEMISSAO");
}

QString colunaDoProduto(const QString& coluna)
{
    static const QRegularExpression permitida(QStringLiteral("^(PR_CODIGO|PR_CHAVE01|PR_CHAVE02|PR_CHAVE03|PR_BARRAS)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return permitida.match(coluna.trimmed()).hasMatch() ? coluna.trimmed().toUpper() : QStringLiteral("PR_CODIGO");
}

QString moeda(const Decimal& d)
{
    return formatarValor(d, 2);
}

QString textoPercentual(const Decimal& parte, const Decimal& total)
{
    if (total.isZero())
        return QStringLiteral("0,00 %");
    return formatarValor((parte * qint64(100)).divided(total, 2), 2) + QStringLiteral(" %");
}

}  // namespace

QString PortfolioStatement::lista() const
{
    QString sql = QStringLiteral("select ' ' as X, v.* from ") + origem;
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
    if (!ordem.isEmpty())
        sql += QStringLiteral(" order by ") + ordem;
    return sql;
}

QString PortfolioStatement::contador(const QString& extra, const QString& contagem) const
{
    QStringList c = condicoes;
    c << extra;
    return QStringLiteral("select count(%1) as QTD, sum(v.PV_VLRTOTALNF) as VLR from %2 where %3")
        .arg(contagem, origem, c.join(QStringLiteral(" and ")));
}

namespace {
const QString kSecaoConsulta = QStringLiteral("TFrmConsultaPedidos");
}  // namespace

PortfolioSettings OrderPortfolio::lerPreferencias(const QString& empresa)
{
    PortfolioSettings p;
    p.dataInicial = LerIni(kSecaoConsulta, QStringLiteral("MaEdDatasInicial") + empresa, QString(), kIni).trimmed();
    bool ok = false;
    const int n = LerIni(kSecaoConsulta, QStringLiteral("rxDblNivel") + empresa, QString(), kIni).trimmed().toInt(&ok);
    if (ok)
        p.nivel = n;
    p.ocultarProdutos = LerIni(kSecaoConsulta, QStringLiteral("BtnMostraProd") + empresa, QStringLiteral("N"), kIni).trimmed() ==
                        QLatin1String("S");
    p.ocultarServicos = LerIni(kSecaoConsulta, QStringLiteral("BtnMostraServ") + empresa, QStringLiteral("N"), kIni).trimmed() ==
                        QLatin1String("S");
    return p;
}

void OrderPortfolio::gravarPreferencias(const QString& empresa, const PortfolioSettings& p)
{
    GravarIni(kSecaoConsulta, QStringLiteral("MaEdDatasInicial") + empresa, p.dataInicial, kIni);
    GravarIni(kSecaoConsulta, QStringLiteral("rxDblNivel") + empresa, p.nivel ? QString::number(*p.nivel) : QString(), kIni);
    GravarIni(kSecaoConsulta, QStringLiteral("BtnMostraProd") + empresa, p.ocultarProdutos ? QStringLiteral("S") : QStringLiteral("N"),
              kIni);
    GravarIni(kSecaoConsulta, QStringLiteral("BtnMostraServ") + empresa, p.ocultarServicos ? QStringLiteral("S") : QStringLiteral("N"),
              kIni);
}

int OrderPortfolio::diasInativo(const QString& empresa)
{
    return readValue(QStringLiteral("select first 1 CO_DIASINATIVO from CODIGOS where CECODEMP = :E"),
                     {{QStringLiteral("E"), empresa}})
        .toInt();
}

QList<OfferedLevel> OrderPortfolio::niveisDoUsuario(int usuario)
{
    QList<OfferedLevel> r;
    const QList<OrderRow> rows = readRows(
        QStringLiteral("select n.NV_REGISTRO, (select first 1 u.US_APROVAR from USUARIOS_NIVEL u where u.US_REGISTRO = :U "
                       "and u.NV_REGISTRO = n.NV_REGISTRO order by u.US_ID) as APROVAR from PEDIDOVENDAS_NIVEL n "
                       "where coalesce(n.NV_TIPO, '') <> 'F' and exists (select 1 from USUARIOS_NIVEL u where "
                       "u.US_REGISTRO = :U and u.NV_REGISTRO = n.NV_REGISTRO) order by n.NV_NIVEL, n.NV_REGISTRO"),
        {{QStringLiteral("U"), usuario}});
    for (const OrderRow& row : rows) {
        const std::optional<ApprovalLevel> n = ApprovalLevels::lerNivel(integerOf(row, QStringLiteral("NV_REGISTRO")));
        if (n)
            r << OfferedLevel{*n, sim(row, "APROVAR")};
    }
    return r;
}

std::optional<QString> OrderPortfolio::verificarBusca(bool haNiveis, bool nivelEscolhido)
{
    if (nivelEscolhido)
        return std::nullopt;
    if (!haNiveis)
        return QStringLiteral("Usuário sem permissão de consulta...");
    return QStringLiteral("Informe o tipo de consulta a ser feita...");
}

QDate OrderPortfolio::limiteInativo(const PortfolioFilter& f)
{
    // Without inactivity days configured no order goes inactive.
    if (f.diasInativo <= 0)
        return {};
    return f.final.addDays(-f.diasInativo);
}

PortfolioStatement OrderPortfolio::montar(const PortfolioFilter& f)
{
    PortfolioStatement s;
    s.origem = QStringLiteral("VW_CONSULTAPEDIDOS v");
    const bool porProduto = f.selecao == PortfolioFilter::Selecao::Produto;
    if (porProduto)
        s.origem += QStringLiteral(" left join PEDIDOVENDASITENS i on i.PV_REGISTRO = v.PV_REGISTRO "
                                   "left join PRODUTOS pr on pr.PR_REGISTRO = i.PR_REGISTRO");
    QStringList& c = s.condicoes;
    QVariantMap& p = s.parametros;

    c << QStringLiteral("v.PV_TIPO = :TIPO");
    p.insert(QStringLiteral("TIPO"), f.nivel == 0 ? QStringLiteral("OR") : QStringLiteral("PV"));

    const QString colunaData = colunaDaData(f.data);
    if (f.usarDatas) {
        c << QStringLiteral("%1 >= :DATAINI and %1 < :DATAFIM").arg(colunaData);
        p.insert(QStringLiteral("DATAINI"), QDateTime(f.inicial, QTime(0, 0)));
        p.insert(QStringLiteral("DATAFIM"), QDateTime(f.final.addDays(1), QTime(0, 0)));
        if (f.data == PortfolioFilter::Data::Faturado)
            c << QStringLiteral("coalesce(v.NF_TIPO, '') <> 'I' and v.NF_NUMERO is not null");
    }

    switch (f.selecao) {
    case PortfolioFilter::Selecao::Pedido:
        if (!f.inicialTexto.trimmed().isEmpty()) {
            c << QStringLiteral("v.PV_NUMERO between :NUMINI and :NUMFIM");
            p.insert(QStringLiteral("NUMINI"), f.inicialTexto.trimmed().toLongLong());
            const QString fim = f.finalTexto.trimmed().isEmpty() ? f.inicialTexto : f.finalTexto;
            p.insert(QStringLiteral("NUMFIM"), fim.trimmed().toLongLong());
        }
        break;
    case PortfolioFilter::Selecao::Valor:
        c << QStringLiteral("v.PV_VLRTOTALNF between :VLRINI and :VLRFIM");
        p.insert(QStringLiteral("VLRINI"), QVariant::fromValue(f.valorInicial));
        p.insert(QStringLiteral("VLRFIM"), QVariant::fromValue(f.valorFinal));
        break;
    case PortfolioFilter::Selecao::Produto:
        c << QStringLiteral("pr.%1 between :PRODINI and :PRODFIM").arg(colunaDoProduto(f.colunaProduto));
        p.insert(QStringLiteral("PRODINI"), f.inicialTexto.trimmed());
        p.insert(QStringLiteral("PRODFIM"), f.finalTexto.trimmed());
        break;
    }

    if (!f.cliente.trimmed().isEmpty()) {
        c << QStringLiteral("v.CL_REDUZIDO = :CLIENTE");
        p.insert(QStringLiteral("CLIENTE"), f.cliente.trimmed());
    }
    if (!f.empresa.trimmed().isEmpty()) {
        c << QStringLiteral("v.CECODEMP = :EMPRESA");
        p.insert(QStringLiteral("EMPRESA"), f.empresa.trimmed());
    }
    if (!f.vendedor.trimmed().isEmpty()) {
        c << QStringLiteral("v.VE_CODIGO = :VENDEDOR");
        p.insert(QStringLiteral("VENDEDOR"), f.vendedor.trimmed().toInt());
    }
    // The user's sellers as a subquery: a list of values would meet the
    // engine's limit on IN lists.
    c << QStringLiteral("(coalesce(v.VE_REGISTRO, 0) = 0 or not exists (select 1 from USUARIOS_VEND uv where "
                        "uv.US_REGISTRO = :USUARIO) or v.VE_REGISTRO in (select uv.VE_REGISTRO from USUARIOS_VEND uv "
                        "where uv.US_REGISTRO = :USUARIO))");
    p.insert(QStringLiteral("USUARIO"), f.usuario);

    const QString naoAprovado = QString::fromLatin1(kNaoAprovado);
    const QString naoCancelado = QString::fromLatin1(kNaoCancelado);
    switch (f.situacao) {
    case PortfolioFilter::Situacao::Pendentes:
        c << naoAprovado << naoCancelado << QStringLiteral("v.NV_NIVEL = :NIVEL");
        p.insert(QStringLiteral("NIVEL"), f.nivel);
        if (f.diasInativo > 0) {
            c << QStringLiteral("v.PV_DTAEMISSAO > :LIMITE");
            p.insert(QStringLiteral("LIMITE"), limiteInativo(f));
        }
        break;
    case PortfolioFilter::Situacao::Aprovados:
        c << QStringLiteral("(v.VE_APROVADO = 'S' or v.NV_NIVEL > :NIVEL)") << QStringLiteral("v.NF_DTAEMISSAO is null")
          << naoCancelado;
        p.insert(QStringLiteral("NIVEL"), f.nivel);
        break;
    case PortfolioFilter::Situacao::Concluidos:
        c << QStringLiteral("v.NF_DTAEMISSAO is not null");
        break;
    case PortfolioFilter::Situacao::Cancelados:
        c << QStringLiteral("v.VE_CANCELADO = 'S'");
        break;
    case PortfolioFilter::Situacao::Inativos:
        c << QStringLiteral("v.NF_DTAEMISSAO is null") << naoAprovado << naoCancelado;
        if (f.diasInativo > 0) {
            c << QStringLiteral("v.PV_DTAEMISSAO < :LIMITE");
            p.insert(QStringLiteral("LIMITE"), limiteInativo(f));
        } else {
            c << QStringLiteral("1 = 0");
        }
        break;
    case PortfolioFilter::Situacao::Todos:
        break;
    }

    if (f.usarDatas)
        s.ordem = colunaData + QStringLiteral(", v.PV_NUMERO");
    else if (f.selecao == PortfolioFilter::Selecao::Pedido)
        s.ordem = QStringLiteral("v.PV_NUMERO");
    else if (f.selecao == PortfolioFilter::Selecao::Valor)
        s.ordem = QStringLiteral("v.PV_VLRTOTALNF, v.PV_NUMERO");
    return s;
}

QList<OrderRow> OrderPortfolio::listar(const PortfolioFilter& f)
{
    const PortfolioStatement s = montar(f);
    return readRows(s.lista(), s.parametros);
}

QList<std::pair<QString, QString>> OrderPortfolio::colunasDaLista()
{
    return {{QStringLiteral("PV_NUMERO"), QStringLiteral("N. Pedido")},
            {QStringLiteral("PV_DTAEMISSAO"), QStringLiteral("Emissão")},
            {QStringLiteral("NF_DTAEMISSAO"), QStringLiteral("Emissão NF")},
            {QStringLiteral("CL_REDUZIDO"), QStringLiteral("Código")},
            {QStringLiteral("CL_FANTASIA"), QStringLiteral("Nome")},
            {QStringLiteral("VE_DESCRICAO"), QStringLiteral("Vendedor")},
            {QStringLiteral("DESCRICAO_FORMAPAGTO"), QStringLiteral("Forma Pgto")},
            {QStringLiteral("PV_VLRTOTALNF"), QStringLiteral("Valor Total PD")},
            {QStringLiteral("NF_NUMERO"), QStringLiteral("N. Fiscal")},
            {QStringLiteral("PV_DTAAPROVACAO"), QStringLiteral("Dta Aprovação")},
            {QStringLiteral("VE_CANCELADO"), QStringLiteral("Cancelado")},
            {QStringLiteral("NV_DESCRICAO"), QStringLiteral("Status")}};
}

bool OrderPortfolio::exportar(const PortfolioFilter& f, const QString& arquivo)
{
    const PortfolioStatement s = montar(f);
    db::DataSet lista(s.lista());
    for (auto it = s.parametros.constBegin(); it != s.parametros.constEnd(); ++it)
        lista.setParam(it.key(), it.value());
    lista.open();
    QList<ExportColumn> colunas;
    for (const auto& [campo, titulo] : colunasDaLista())
        colunas << ExportColumn{campo, titulo};
    return ExportarExcel(lista, colunas, arquivo, true);
}

PortfolioCounters OrderPortfolio::contar(const PortfolioFilter& f, int linhas)
{
    const PortfolioStatement s = montar(f);
    PortfolioCounters c;
    c.total = linhas;
    auto ler = [&](const QString& extra, const QString& contagem, int& n, Decimal& v) {
        const OrderRow r = readRow(s.contador(extra, contagem), s.parametros);
        n = r.value(QStringLiteral("QTD")).toInt();
        v = decimalOf(r, QStringLiteral("VLR"));
    };
    ler(QStringLiteral("v.NF_DTAEMISSAO is null and v.VE_APROVADO = 'S'"), QStringLiteral("v.PV_VLRTOTALNF"),
        c.aprovados, c.valorAprovados);
    ler(QStringLiteral("v.NF_DTAEMISSAO is null and %1 and %2")
            .arg(QString::fromLatin1(kNaoAprovado), QString::fromLatin1(kNaoCancelado)),
        QStringLiteral("v.PV_VLRTOTALNF"), c.naoAprovados, c.valorNaoAprovados);
    ler(QStringLiteral("v.NF_DTAEMISSAO is not null"), QStringLiteral("v.NF_NUMERO"), c.faturados, c.valorFaturados);
    return c;
}

PortfolioTotals OrderPortfolio::totais(const PortfolioCounters& c)
{
    PortfolioTotals t;
    const Decimal a = Arredondar(c.valorAprovados, 2, 0);
    const Decimal n = Arredondar(c.valorNaoAprovados, 2, 0);
    const Decimal fa = Arredondar(c.valorFaturados, 2, 0);
    const Decimal total = Arredondar(a + n + fa, 2, 0);
    t.qtdAprovados = QString::number(c.aprovados);
    t.qtdNaoAprovados = QString::number(c.naoAprovados);
    t.qtdFaturados = QString::number(c.faturados);
    t.qtdTotal = QString::number(c.total);
    t.vlrAprovados = moeda(a);
    t.vlrNaoAprovados = moeda(n);
    t.vlrFaturados = moeda(fa);
    t.vlrTotal = moeda(total);
    t.pctAprovados = textoPercentual(a, total);
    t.pctNaoAprovados = textoPercentual(n, total);
    t.pctFaturados = textoPercentual(fa, total);
    t.pctTotal = textoPercentual(a + n + fa, total);
    return t;
}

QList<OrderRow> OrderPortfolio::itens(int pvRegistro, bool servicos)
{
    return readRows(QStringLiteral("select ' ' as X, i.* from PEDIDOVENDASITENS i where i.PV_REGISTRO = :K and "
                                   "i.IT_NUMERO %1 10000 order by i.IT_NUMERO")
                        .arg(servicos ? QStringLiteral(">") : QStringLiteral("<")),
                    {{QStringLiteral("K"), pvRegistro}});
}

bool OrderPortfolio::faturado(const OrderRow& r)
{
    return !r.value(QStringLiteral("NF_DTAEMISSAO")).isNull();
}

bool OrderPortfolio::aprovado(const OrderRow& r)
{
    return sim(r, "VE_APROVADO");
}

bool OrderPortfolio::cancelado(const OrderRow& r)
{
    return sim(r, "VE_CANCELADO");
}

RowColours OrderPortfolio::corDoPedido(const OrderRow& r, int nivel, const QDate& limite, bool selecionado)
{
    RowColours c{0, kCorPendente};
    const bool acima = integerOf(r, QStringLiteral("NV_NIVEL")) > nivel;
    if (!faturado(r) && (aprovado(r) || acima))
        c.fundo = kVerdeDinheiro;
    else if (!faturado(r) && limite.isValid() && r.value(QStringLiteral("PV_DTAEMISSAO")).toDate() < limite)
        c.fundo = kCorInativo;
    else if (!faturado(r))
        c.fundo = kCorPendente;
    else
        c.fundo = kCorConcluido;
    if (cancelado(r))
        c = {kVermelho, kCorPendente};
    if (selecionado)
        c = {0x0053D2FF, 0x00996633};
    return c;
}

RowColours OrderPortfolio::corDoItem(const OrderRow& pedido, const OrderRow& item, int nivel, bool selecionado)
{
    RowColours c{0, kCorPendente};
    if (faturado(pedido))
        c.fundo = kCorConcluido;
    else if (measureOf(item, QStringLiteral("IT_QUANTIDADE")) > 0 && integerOf(pedido, QStringLiteral("NV_NIVEL")) > nivel)
        c.fundo = kVerdeDinheiro;
    if (cancelado(pedido))
        c = {kVermelho, kCorPendente};
    if (selecionado)
        c = {0x0053D2FF, 0x00996633};
    return c;
}

PortfolioButtons OrderPortfolio::botoes(const OrderRow& r, int nivel, bool aprovarNoNivel, bool direitoAprovar)
{
    PortfolioButtons b;
    if (r.isEmpty())
        return b;
    const bool livre = !cancelado(r) && !faturado(r);
    b.aprovar = direitoAprovar && livre && aprovarNoNivel;
    if (aprovado(r) || integerOf(r, QStringLiteral("NV_NIVEL")) > nivel)
        b.legendaAprovar = QStringLiteral("Cancelar Aprovação");
    b.cancelar = livre;
    b.imprimir = livre;
    return b;
}

QDate OrderPortfolio::dataDaAprovacao(const OrderRow& r, const QDate& hoje)
{
    if (!aprovado(r))
        return hoje;
    return r.value(QStringLiteral("PV_DTAAPROVACAO")).toDate();
}

}  // namespace kv::sales
