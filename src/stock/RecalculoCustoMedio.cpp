#include "stock/RecalculoCustoMedio.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace kv::stock {

bool codigoEntrada(int codigo)
{
    return (codigo >= 100 && codigo <= 199) || (codigo >= 300 && codigo <= 399);
}

bool codigoSaida(int codigo)
{
    return (codigo >= 200 && codigo <= 299) || (codigo >= 400 && codigo <= 499);
}

namespace {

constexpr int kCasasMedia = 12;

QDateTime momentoDaEntrada(const QDateTime& data)
{
    if (data.time() == QTime(0, 0))
        return QDateTime(data.date(), QTime(23, 59, 59));
    return data;
}

// One source of documents to post again: header, items, the operation table
// and how the header names its operation, the date column, the key.
struct FonteDocumentos {
    int tipo;
    const char* cabecalho;
    const char* itens;
    const char* chave;
    const char* data;
    const char* operacoes;
    const char* chaveOperacao;
    const char* operacaoNoCabecalho;
    const char* condicao;
};

const FonteDocumentos kFontes[] = {
    {1, "AVULSAENTRADA", "AVULSAENTRADAITENS", "EN_REGISTRO", "EN_DATA", "OPENTRADA", "OE_REGISTRO",
     "OE_REGISTRO", ""},
    {2, "SAIDA_AVULSA", "SAIDA_AVULSA_ITENS", "SA_REGISTRO", "SA_DATA_EMISSAO", "OPSAIDA", "OD_REGISTRO",
     "OD_REGISTRO", ""},
    {3, "NOTAENTRADA", "NOTAENTRADAITENS", "NF_REGISTRO", "NF_DTAEMISSAO", "OPENTRADA", "OE_REGISTRO",
     "OE_REGISTRO", ""},
    {4, "NOTASAIDA", "NOTASAIDAITENS", "NF_REGISTRO", "NF_DTAEMISSAO", "OPSAIDA", "OD_REGISTRO", "OD_REGISTRO",
     "and N.NF_TIPO_CLI_FOR = 'C' and coalesce(N.NF_STATUS, '') <> '2'"},
    // An invoice to a supplier returns goods under an incoming operation.
    {4, "NOTASAIDA", "NOTASAIDAITENS", "NF_REGISTRO", "NF_DTAEMISSAO", "OPENTRADA", "OE_REGISTRO",
     "OD_REGISTRO", "and N.NF_TIPO_CLI_FOR = 'F' and coalesce(N.NF_STATUS, '') <> '2'"},
};

QString sqlDaFonte(const FonteDocumentos& f)
{
    // An incoming operation says whether the entry may change the cost.
    const QString altera = QLatin1String(f.operacoes) == QLatin1String("OPENTRADA")
                               ? QStringLiteral("O.OE_ALTERA_VALOR_COMPRA")
                               : QStringLiteral("cast(null as varchar(1))");
    return QStringLiteral("select N.CECODEMP, I.PR_REGISTRO, N.%1 as DATA_DOC, I.IT_QUANTIDADE, I.IT_VLRUNITARIO, "
                          "O.OS_REGISTRO, N.%2 as CHAVE, %9 as ALTERA from %3 N "
                          "join %4 I on I.%2 = N.%2 "
                          "join %5 O on O.%6 = N.%7 "
                          "join OPESTOQUE OS on OS.OS_REGISTRO = O.OS_REGISTRO "
                          "where N.CECODEMP = :EMPRESA and I.PR_REGISTRO = :PRODUTO "
                          "and cast(N.%1 as date) >= :INICIO %8 order by N.%2, N.%1")
        .arg(QLatin1String(f.data), QLatin1String(f.chave), QLatin1String(f.cabecalho), QLatin1String(f.itens),
             QLatin1String(f.operacoes), QLatin1String(f.chaveOperacao), QLatin1String(f.operacaoNoCabecalho),
             QLatin1String(f.condicao), altera);
}

// Earliest day of the older model when a product has no opening balance.
const QDate kSemLimite(1900, 1, 1);

}  // namespace

QList<CustoCalculado> calcularCustoMedio(const QList<MovimentoCusto>& movimentos, qint64 chaveInicial)
{
    // Exits in moment order with their running sums, so every window's sum
    // is one difference of two bounds.
    struct Saida {
        QDateTime momento;
        Decimal acumulado;
    };
    QList<Saida> saidas;
    for (const MovimentoCusto& m : movimentos)
        if (codigoSaida(m.OS_CODIGO))
            saidas.append({m.SE_DATA, m.SE_QTDE});
    std::stable_sort(saidas.begin(), saidas.end(),
                     [](const Saida& a, const Saida& b) { return a.momento < b.momento; });
    for (qsizetype i = 1; i < saidas.size(); ++i)
        saidas[i].acumulado = saidas[i - 1].acumulado + saidas[i].acumulado;
    const auto somaAte = [&](const QDateTime& limite, bool inclusive) {
        auto fim = inclusive ? std::upper_bound(saidas.begin(), saidas.end(), limite,
                                                [](const QDateTime& t, const Saida& s) { return t < s.momento; })
                             : std::lower_bound(saidas.begin(), saidas.end(), limite,
                                                [](const Saida& s, const QDateTime& t) { return s.momento < t; });
        return fim == saidas.begin() ? Decimal() : (fim - 1)->acumulado;
    };

    QList<MovimentoCusto> entradas;
    for (const MovimentoCusto& m : movimentos)
        if (codigoEntrada(m.OS_CODIGO) && m.SE_REGISTRO >= chaveInicial)
            entradas.append(m);
    for (MovimentoCusto& e : entradas)
        e.SE_DATA = momentoDaEntrada(e.SE_DATA);
    std::stable_sort(entradas.begin(), entradas.end(), [](const MovimentoCusto& a, const MovimentoCusto& b) {
        return a.SE_DATA != b.SE_DATA ? a.SE_DATA < b.SE_DATA : a.SE_REGISTRO < b.SE_REGISTRO;
    });

    QList<CustoCalculado> custos;
    Decimal estoque, media, valor;
    QDateTime anterior;
    for (const MovimentoCusto& e : entradas) {
        const QDateTime momento = e.SE_DATA;
        if (custos.isEmpty())
            anterior = momento;
        // Exits from the previous entry's moment to this one's, both included.
        estoque -= somaAte(momento, true) - somaAte(anterior, false);
        valor = estoque * media;
        anterior = momento;
        const Decimal& q = e.SE_QTDE;
        const Decimal& u = e.SE_VALOR;
        if (estoque.sign() > 0) {
            estoque += q;
            if (u.sign() > 0 && e.alteraValorCompra)
                valor += q * u;
            else if (u.sign() >= 0)
                valor += q * media;
            else
                valor -= q * u;
            // An entry that empties the stock leaves the average as it was.
            if (!estoque.isZero())
                media = valor.divided(estoque, kCasasMedia);
        } else {
            estoque = q;
            media = u.rounded(kCasasMedia);
        }
        custos.append({momento, media, Arredondar(media, 2, 0), e.EN_REGISTRO, e.NF_REGISTRO});
    }
    return custos;
}

RecalculoCustoMedio::RecalculoCustoMedio(QString empresa) : empresa_(std::move(empresa)) {}

void RecalculoCustoMedio::executar(db::UnitOfWork& work, const QList<int>& produtos,
                                   const std::function<void(int, int)>& progresso)
{
    (void)work;  // every statement below runs in the caller's unit
    QList<int> unicos;
    for (int p : produtos)
        if (!unicos.contains(p))
            unicos.append(p);

    // The rows that drive the run, counted before any of them changes.
    struct ProdutoComMovimento {
        int produto;
        int linhas;
        QDateTime abertura;  // of the latest opening balance; null when none
    };
    QList<ProdutoComMovimento> comMovimento;
    int total = 0;
    for (int p : unicos) {
        db::DataSet apagar(QStringLiteral("delete from CUSTO_MEDIO_PRODUTO where CECODEMP = :EMPRESA and "
                                          "PR_REGISTRO = :PRODUTO"));
        apagar.setParam(QStringLiteral("EMPRESA"), empresa_);
        apagar.setParam(QStringLiteral("PRODUTO"), p);
        apagar.execSql();
        // With the moment of the latest opening balance, which the run
        // keeps: one pass over the product's rows.
        db::DataSet linhas(QStringLiteral(
            "select count(case when O.OS_CODIGO between 100 and 399 then 1 end) as N, "
            "max(case when O.OS_CODIGO = :ABERTURA then S.SE_DATA end) as ABERTURA from SALDOESTOQUE S "
            "join OPESTOQUE O on O.OS_REGISTRO = S.OS_REGISTRO where S.CECODEMP = :EMPRESA and "
            "S.PR_REGISTRO = :PRODUTO"));
        linhas.setParam(QStringLiteral("EMPRESA"), empresa_);
        linhas.setParam(QStringLiteral("PRODUTO"), p);
        linhas.setParam(QStringLiteral("ABERTURA"), kCodigoSaldoInicial);
        linhas.open();
        const int n = int(linhas.field(QStringLiteral("N")).asInteger());
        if (n > 0) {
            comMovimento.append({p, n, linhas.field(QStringLiteral("ABERTURA")).asDateTime()});
            total += n;
        }
    }
    int feitos = 0;
    for (const auto& [p, n, abertura] : comMovimento) {
        reconstruir(p, abertura);
        gravarCustos(p);
        atualizarValorCompra(p);
        feitos += n;
        if (progresso)
            progresso(feitos, total);
    }
}

void RecalculoCustoMedio::reconstruir(int produto, const QDateTime& ultima)
{
    const QDate dia = ultima.isValid() ? ultima.date() : kSemLimite;
    inicio_ = ultima.isValid() ? QDateTime(dia, QTime(0, 0)) : QDateTime();

    db::DataSet apagar(QStringLiteral(
        "delete from SALDOESTOQUE S where S.CECODEMP = :EMPRESA and S.PR_REGISTRO = :PRODUTO "
        "and cast(S.SE_DATA as date) >= :INICIO and not exists (select 1 from OPESTOQUE O "
        "where O.OS_REGISTRO = S.OS_REGISTRO and O.OS_CODIGO = :ABERTURA)"));
    apagar.setParam(QStringLiteral("EMPRESA"), empresa_);
    apagar.setParam(QStringLiteral("PRODUTO"), produto);
    apagar.setParam(QStringLiteral("INICIO"), dia);
    apagar.setParam(QStringLiteral("ABERTURA"), kCodigoSaldoInicial);
    apagar.execSql();

    db::StoredProcedure lancar(QStringLiteral("SP_SALDOESTOQUE_INSERT"));
    alteraPorDocumento_.clear();
    for (const FonteDocumentos& fonte : kFontes) {
        db::DataSet itens(sqlDaFonte(fonte));
        itens.setParam(QStringLiteral("EMPRESA"), empresa_);
        itens.setParam(QStringLiteral("PRODUTO"), produto);
        itens.setParam(QStringLiteral("INICIO"), dia);
        itens.open();
        for (itens.first(); !itens.eof(); itens.next()) {
            lancar.setParam(QStringLiteral("CECODEMP"), itens.field(QStringLiteral("CECODEMP")).asString());
            lancar.setParam(QStringLiteral("PR_REGISTRO"), produto);
            lancar.setParam(QStringLiteral("NF_DTAEMISSAO"), itens.field(QStringLiteral("DATA_DOC")).asDateTime());
            // The quantity goes as the documents' own posting sends it, so a
            // recalculation never moves a balance.
            lancar.setParam(QStringLiteral("IT_QUANTIDADE"), itens.field(QStringLiteral("IT_QUANTIDADE")).value());
            lancar.setParam(QStringLiteral("IT_VLRUNITARIO"),
                            itens.field(QStringLiteral("IT_VLRUNITARIO")).asDecimal());
            lancar.setParam(QStringLiteral("OS_REGISTRO"), itens.field(QStringLiteral("OS_REGISTRO")).asInteger());
            lancar.setParam(QStringLiteral("TIPO_MOV"), fonte.tipo);
            const qint64 chave = itens.field(QStringLiteral("CHAVE")).asInteger();
            lancar.setParam(QStringLiteral("REGISTRO_TAB"), chave);
            lancar.execute();
            alteraPorDocumento_.insert({fonte.tipo, chave},
                                       itens.field(QStringLiteral("ALTERA")).asString().trimmed() !=
                                           QLatin1String("N"));
        }
    }

    db::DataSet chave(QStringLiteral(
        "select coalesce(max(S.SE_REGISTRO), 0) as K from SALDOESTOQUE S join OPESTOQUE O on "
        "O.OS_REGISTRO = S.OS_REGISTRO where S.CECODEMP = :EMPRESA and S.PR_REGISTRO = :PRODUTO "
        "and O.OS_CODIGO = :ABERTURA and cast(S.SE_DATA as date) >= :INICIO"));
    chave.setParam(QStringLiteral("EMPRESA"), empresa_);
    chave.setParam(QStringLiteral("PRODUTO"), produto);
    chave.setParam(QStringLiteral("ABERTURA"), kCodigoSaldoInicial);
    chave.setParam(QStringLiteral("INICIO"), dia);
    chave.open();
    chaveInicial_ = chave.field(QStringLiteral("K")).asInteger();
}

namespace {

// The rows the cost is worked out from, and whether an entry may change it:
// its own document's incoming operation (a loose entry's, an incoming
// invoice's, or the one an invoice to a supplier returns goods under). Rows of
// no document may change the cost.
// None when `altera` has no word for a row.
std::optional<QList<MovimentoCusto>> lerMovimentosCusto(const QString& sqlLinhas, const QString& empresa, int produto,
                                         const QDateTime& inicio,
                                         const std::function<std::optional<bool>(const db::DataSet&)>& altera)
{
    db::DataSet linhas(sqlLinhas);
    linhas.setParam(QStringLiteral("EMPRESA"), empresa);
    linhas.setParam(QStringLiteral("PRODUTO"), produto);
    linhas.setParam(QStringLiteral("INICIO"), inicio);
    linhas.open();
    QList<MovimentoCusto> movimentos;
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        const std::optional<bool> alteraValor = altera(linhas);
        if (!alteraValor)
            return std::nullopt;
        MovimentoCusto m;
        m.SE_REGISTRO = linhas.field(QStringLiteral("SE_REGISTRO")).asInteger();
        m.SE_DATA = linhas.field(QStringLiteral("SE_DATA")).asDateTime();
        m.SE_QTDE = linhas.field(QStringLiteral("SE_QTDE")).asDecimal();
        m.SE_VALOR = linhas.field(QStringLiteral("SE_VALOR")).asDecimal();
        m.OS_CODIGO = int(linhas.field(QStringLiteral("OS_CODIGO")).asInteger());
        m.EN_REGISTRO = linhas.field(QStringLiteral("EN_REGISTRO")).asInteger();
        m.NF_REGISTRO = linhas.field(QStringLiteral("NF_ENTRADA")).asInteger();
        m.alteraValorCompra = *alteraValor;
        movimentos.append(m);
    }
    return movimentos;
}

const char* const kLinhasCusto =
    "select S.SE_REGISTRO, S.SE_DATA, S.SE_QTDE, S.SE_VALOR, O.OS_CODIGO, S.EN_REGISTRO, S.NF_ENTRADA, "
    "S.TM_REGISTRO, S.NF_SAIDA from SALDOESTOQUE S join OPESTOQUE O on O.OS_REGISTRO = S.OS_REGISTRO "
    "where S.CECODEMP = :EMPRESA and S.PR_REGISTRO = :PRODUTO and O.OS_CODIGO between 100 and 499 "
    "and S.SE_DATA >= :INICIO order by S.SE_DATA, S.SE_REGISTRO";

// The same rows with each document's operation joined, for rows of a
// document the run did not post itself.
const char* const kLinhasCustoComOperacoes =
    "select S.SE_REGISTRO, S.SE_DATA, S.SE_QTDE, S.SE_VALOR, O.OS_CODIGO, S.EN_REGISTRO, S.NF_ENTRADA, "
    "coalesce(OA.OE_ALTERA_VALOR_COMPRA, ONE.OE_ALTERA_VALOR_COMPRA, ONS.OE_ALTERA_VALOR_COMPRA) as ALTERA "
    "from SALDOESTOQUE S join OPESTOQUE O on O.OS_REGISTRO = S.OS_REGISTRO "
    "left join AVULSAENTRADA A on S.TM_REGISTRO = 1 and A.EN_REGISTRO = S.EN_REGISTRO "
    "left join OPENTRADA OA on OA.OE_REGISTRO = A.OE_REGISTRO "
    "left join NOTAENTRADA NE on S.TM_REGISTRO = 3 and NE.NF_REGISTRO = S.NF_ENTRADA "
    "left join OPENTRADA ONE on ONE.OE_REGISTRO = NE.OE_REGISTRO "
    "left join NOTASAIDA NS on S.TM_REGISTRO = 4 and NS.NF_REGISTRO = S.NF_SAIDA and NS.NF_TIPO_CLI_FOR = 'F' "
    "left join OPENTRADA ONS on ONS.OE_REGISTRO = NS.OD_REGISTRO "
    "where S.CECODEMP = :EMPRESA and S.PR_REGISTRO = :PRODUTO and O.OS_CODIGO between 100 and 499 "
    "and S.SE_DATA >= :INICIO order by S.SE_DATA, S.SE_REGISTRO";

}  // namespace

void RecalculoCustoMedio::gravarCustos(int produto)
{
    const QDateTime inicio = inicio_.isValid() ? inicio_ : QDateTime(kSemLimite, QTime(0, 0));
    // The documents posted again just now told their operations' word; a row
    // of another document reads its own from the tables.
    std::optional<QList<MovimentoCusto>> movimentos = lerMovimentosCusto(
        QString::fromLatin1(kLinhasCusto), empresa_, produto, inicio,
        [this](const db::DataSet& l) -> std::optional<bool> {
            const int tipo = int(l.field(QStringLiteral("TM_REGISTRO")).asInteger());
            const char* coluna = tipo == 1 ? "EN_REGISTRO" : tipo == 3 ? "NF_ENTRADA" : tipo == 4 ? "NF_SAIDA" : nullptr;
            if (!coluna)
                return true;
            const db::Field documento = l.field(QLatin1String(coluna));
            if (documento.isNull())
                return true;
            const auto it = alteraPorDocumento_.constFind({tipo, documento.asInteger()});
            if (it == alteraPorDocumento_.constEnd())
                return std::nullopt;
            return *it;
        });
    if (!movimentos)
        movimentos = lerMovimentosCusto(QString::fromLatin1(kLinhasCustoComOperacoes), empresa_, produto, inicio,
                                        [](const db::DataSet& l) -> std::optional<bool> {
                                            return l.field(QStringLiteral("ALTERA")).asString().trimmed() !=
                                                   QLatin1String("N");
                                        });
    db::DataSet gravar(QStringLiteral("insert into CUSTO_MEDIO_PRODUTO (CECODEMP, PR_REGISTRO, CP_DATA, "
                                      "CP_CUSTOMEDIO, EN_REGISTRO, NF_REGISTRO) values (:EMPRESA, :PRODUTO, "
                                      ":DATA, :CUSTO, :EN, :NF)"));
    for (const CustoCalculado& c : calcularCustoMedio(*movimentos, chaveInicial_)) {
        gravar.setParam(QStringLiteral("EMPRESA"), empresa_);
        gravar.setParam(QStringLiteral("PRODUTO"), produto);
        gravar.setParam(QStringLiteral("DATA"), c.CP_DATA);
        gravar.setParam(QStringLiteral("CUSTO"), c.CP_CUSTOMEDIO);
        gravar.setParam(QStringLiteral("EN"), c.EN_REGISTRO);
        gravar.setParam(QStringLiteral("NF"), c.NF_REGISTRO);
        gravar.execSql();
    }
}

void RecalculoCustoMedio::atualizarValorCompra(int produto)
{
    // The unit value of the product's latest purchase, any company.
    db::DataSet ultima(QStringLiteral(
        "select first 1 I.IT_VLRUNITARIO from NOTAENTRADA N join NOTAENTRADAITENS I on I.NF_REGISTRO = "
        "N.NF_REGISTRO where I.PR_REGISTRO = :PRODUTO and N.NF_DTAENTRADA = (select max(N2.NF_DTAENTRADA) "
        "from NOTAENTRADA N2 join NOTAENTRADAITENS I2 on I2.NF_REGISTRO = N2.NF_REGISTRO "
        "where I2.PR_REGISTRO = :PRODUTO2)"));
    ultima.setParam(QStringLiteral("PRODUTO"), produto);
    ultima.setParam(QStringLiteral("PRODUTO2"), produto);
    ultima.open();
    const Decimal valor =
        ultima.isEmpty() ? Decimal() : Arredondar(ultima.field(QStringLiteral("IT_VLRUNITARIO")).asDecimal(), 2, 0);
    db::DataSet gravar(QStringLiteral("update PRODUTOS set PR_VLRCOMPRA = :VALOR where PR_REGISTRO = :PRODUTO"));
    gravar.setParam(QStringLiteral("VALOR"), valor);
    gravar.setParam(QStringLiteral("PRODUTO"), produto);
    gravar.execSql();
}

}  // namespace kv::stock
