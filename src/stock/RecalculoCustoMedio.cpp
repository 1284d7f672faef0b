#include "stock/RecalculoCustoMedio.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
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

// The column's place in the open data set; a missing one throws as the
// data set does.
int indiceDoCampo(const db::DataSet& d, const char* nome)
{
    const int i = d.fieldIndex(QLatin1String(nome));
    if (i < 0)
        d.field(QLatin1String(nome));
    return i;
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
    {4, "NOTASAIDA", "NOTASAIDAITENS", "NF_REGISTRO", "NF_DTAEMISSAO", "OPSAIDA", "OD_REGISTRO",
     "OD_REGISTRO", "and N.NF_TIPO_CLI_FOR = 'C' and coalesce(N.NF_STATUS, '') <> '2'"},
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
    return QStringLiteral(
               "select N.CECODEMP, I.PR_REGISTRO, N.%1 as DATA_DOC, I.IT_QUANTIDADE, I.IT_VLRUNITARIO, "
               "O.OS_REGISTRO, N.%2 as CHAVE, %9 as ALTERA from %3 N "
               "join %4 I on I.%2 = N.%2 "
               "join %5 O on O.%6 = N.%7 "
               "join OPESTOQUE OS on OS.OS_REGISTRO = O.OS_REGISTRO "
               "where N.CECODEMP = :EMPRESA and I.PR_REGISTRO = :PRODUTO "
               "and cast(N.%1 as date) >= :INICIO %8 order by N.%2, N.%1")
        .arg(QLatin1String(f.data), QLatin1String(f.chave), QLatin1String(f.cabecalho),
             QLatin1String(f.itens), QLatin1String(f.operacoes), QLatin1String(f.chaveOperacao),
             QLatin1String(f.operacaoNoCabecalho), QLatin1String(f.condicao), altera);
}

// The items of one source of the company's documents of the product from
// the day `inicio` on, read.
void abrirFonte(db::DataSet& itens, const QString& empresa, int produto, const QDate& inicio)
{
    itens.setParam(QStringLiteral("EMPRESA"), empresa);
    itens.setParam(QStringLiteral("PRODUTO"), produto);
    itens.setParam(QStringLiteral("INICIO"), inicio);
    itens.open();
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
        auto fim = inclusive
                       ? std::upper_bound(saidas.begin(), saidas.end(), limite,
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
        // A product whose documents never posted a row (or posted only
        // exits) is rebuilt from them as well.
        const int n = std::max(int(linhas.field(QStringLiteral("N")).asInteger()), linhasDosDocumentos(p));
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

int RecalculoCustoMedio::linhasDosDocumentos(int produto) const
{
    int linhas = 0;
    for (const FonteDocumentos& fonte : kFontes) {
        db::DataSet itens(sqlDaFonte(fonte));
        abrirFonte(itens, empresa_, produto, kSemLimite);
        linhas += itens.recordCount();
    }
    return linhas;
}

void RecalculoCustoMedio::reconstruir(int produto, const QDateTime& ultima)
{
    const QDate dia = ultima.isValid() ? ultima.date() : kSemLimite;
    inicio_ = ultima.isValid() ? QDateTime(dia, QTime(0, 0)) : QDateTime();

    db::DataSet apagar(
        QStringLiteral("delete from SALDOESTOQUE S where S.CECODEMP = :EMPRESA and S.PR_REGISTRO = :PRODUTO "
                       "and cast(S.SE_DATA as date) >= :INICIO and not exists (select 1 from OPESTOQUE O "
                       "where O.OS_REGISTRO = S.OS_REGISTRO and O.OS_CODIGO = :ABERTURA)"));
    apagar.setParam(QStringLiteral("EMPRESA"), empresa_);
    apagar.setParam(QStringLiteral("PRODUTO"), produto);
    apagar.setParam(QStringLiteral("INICIO"), dia);
    apagar.setParam(QStringLiteral("ABERTURA"), kCodigoSaldoInicial);
    apagar.execSql();

    db::DataSet lancar(QStringLiteral(
        "execute procedure SP_SALDOESTOQUE_INSERT(:CECODEMP, :PR_REGISTRO, :NF_DTAEMISSAO, :IT_QUANTIDADE, "
        ":IT_VLRUNITARIO, :OS_REGISTRO, :TIPO_MOV, :REGISTRO_TAB)"));
    alteraPorDocumento_.clear();
    for (const FonteDocumentos& fonte : kFontes) {
        db::DataSet itens(sqlDaFonte(fonte));
        abrirFonte(itens, empresa_, produto, dia);
        const int empresa = indiceDoCampo(itens, "CECODEMP"), data = indiceDoCampo(itens, "DATA_DOC"),
                  quantidade = indiceDoCampo(itens, "IT_QUANTIDADE"),
                  unitario = indiceDoCampo(itens, "IT_VLRUNITARIO"),
                  operacao = indiceDoCampo(itens, "OS_REGISTRO"), documento = indiceDoCampo(itens, "CHAVE"),
                  altera = indiceDoCampo(itens, "ALTERA");
        for (itens.first(); !itens.eof(); itens.next()) {
            lancar.setParam(QStringLiteral("CECODEMP"), itens.field(empresa).asString());
            lancar.setParam(QStringLiteral("PR_REGISTRO"), produto);
            lancar.setParam(QStringLiteral("NF_DTAEMISSAO"), itens.field(data).asDateTime());
            // The quantity goes as the documents' own posting sends it, so a
            // recalculation never moves a balance.
            lancar.setParam(QStringLiteral("IT_QUANTIDADE"), itens.field(quantidade).value());
            lancar.setParam(QStringLiteral("IT_VLRUNITARIO"), itens.field(unitario).asDecimal());
            lancar.setParam(QStringLiteral("OS_REGISTRO"), itens.field(operacao).asInteger());
            lancar.setParam(QStringLiteral("TIPO_MOV"), fonte.tipo);
            const qint64 chave = itens.field(documento).asInteger();
            lancar.setParam(QStringLiteral("REGISTRO_TAB"), chave);
            lancar.execSql();
            alteraPorDocumento_.insert({fonte.tipo, chave},
                                       itens.field(altera).asString().trimmed() != QLatin1String("N"));
        }
    }
}

namespace {

// A row the cost is worked out from, with what tells whether an entry may
// change the cost: its own document's incoming operation (a loose entry's,
// an incoming invoice's, or the one an invoice to a supplier returns goods
// under). Rows of no document may change it.
struct LinhaDeCusto {
    MovimentoCusto movimento;
    std::optional<std::pair<int, qint64>> documento;  // kind and key, when the statement reads them
    std::optional<bool> altera;                       // the operation's word, when the statement joins it
};

QList<LinhaDeCusto> lerLinhasDeCusto(const char* sql, const QString& empresa, int produto,
                                     const QDateTime& inicio)
{
    db::DataSet linhas(QString::fromLatin1(sql));
    linhas.setParam(QStringLiteral("EMPRESA"), empresa);
    linhas.setParam(QStringLiteral("PRODUTO"), produto);
    linhas.setParam(QStringLiteral("INICIO"), inicio);
    linhas.open();
    const int registro = indiceDoCampo(linhas, "SE_REGISTRO"), data = indiceDoCampo(linhas, "SE_DATA"),
              qtde = indiceDoCampo(linhas, "SE_QTDE"), valor = indiceDoCampo(linhas, "SE_VALOR"),
              codigo = indiceDoCampo(linhas, "OS_CODIGO"), avulsa = indiceDoCampo(linhas, "EN_REGISTRO"),
              entrada = indiceDoCampo(linhas, "NF_ENTRADA");
    const int tipo = linhas.fieldIndex(QStringLiteral("TM_REGISTRO")),
              saida = linhas.fieldIndex(QStringLiteral("NF_SAIDA")),
              altera = linhas.fieldIndex(QStringLiteral("ALTERA"));
    QList<LinhaDeCusto> lidas;
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        LinhaDeCusto l;
        MovimentoCusto& m = l.movimento;
        m.SE_REGISTRO = linhas.field(registro).asInteger();
        m.SE_DATA = linhas.field(data).asDateTime();
        m.SE_QTDE = linhas.field(qtde).asDecimal();
        m.SE_VALOR = linhas.field(valor).asDecimal();
        m.OS_CODIGO = int(linhas.field(codigo).asInteger());
        m.EN_REGISTRO = linhas.field(avulsa).asInteger();
        m.NF_REGISTRO = linhas.field(entrada).asInteger();
        if (tipo >= 0) {
            const int t = int(linhas.field(tipo).asInteger());
            const int chave = t == 1 ? avulsa : t == 3 ? entrada : t == 4 ? saida : -1;
            if (chave >= 0 && !linhas.field(chave).isNull())
                l.documento = std::pair<int, qint64>{t, linhas.field(chave).asInteger()};
        }
        if (altera >= 0)
            l.altera = linhas.field(altera).asString().trimmed() != QLatin1String("N");
        lidas.append(l);
    }
    return lidas;
}

const char* const kLinhasCusto =
    "select S.SE_REGISTRO, S.SE_DATA, S.SE_QTDE, S.SE_VALOR, O.OS_CODIGO, S.EN_REGISTRO, S.NF_ENTRADA, "
    "S.TM_REGISTRO, S.NF_SAIDA from SALDOESTOQUE S join OPESTOQUE O on O.OS_REGISTRO = S.OS_REGISTRO "
    "where S.CECODEMP = :EMPRESA and S.PR_REGISTRO = :PRODUTO and O.OS_CODIGO between 100 and 499 "
    "and S.SE_DATA >= :INICIO order by S.SE_DATA, S.SE_REGISTRO";

// The same rows with each document's operation joined, for rows of a
// document the run did not post again itself.
const char* const kLinhasCustoComOperacoes =
    "select S.SE_REGISTRO, S.SE_DATA, S.SE_QTDE, S.SE_VALOR, O.OS_CODIGO, S.EN_REGISTRO, S.NF_ENTRADA, "
    "coalesce(OA.OE_ALTERA_VALOR_COMPRA, ONE.OE_ALTERA_VALOR_COMPRA, ONS.OE_ALTERA_VALOR_COMPRA) as ALTERA "
    "from SALDOESTOQUE S join OPESTOQUE O on O.OS_REGISTRO = S.OS_REGISTRO "
    "left join AVULSAENTRADA A on S.TM_REGISTRO = 1 and A.EN_REGISTRO = S.EN_REGISTRO "
    "left join OPENTRADA OA on OA.OE_REGISTRO = A.OE_REGISTRO "
    "left join NOTAENTRADA NE on S.TM_REGISTRO = 3 and NE.NF_REGISTRO = S.NF_ENTRADA "
    "left join OPENTRADA ONE on ONE.OE_REGISTRO = NE.OE_REGISTRO "
    "left join NOTASAIDA NS on S.TM_REGISTRO = 4 and NS.NF_REGISTRO = S.NF_SAIDA and NS.NF_TIPO_CLI_FOR = "
    "'F' "
    "left join OPENTRADA ONS on ONS.OE_REGISTRO = NS.OD_REGISTRO "
    "where S.CECODEMP = :EMPRESA and S.PR_REGISTRO = :PRODUTO and O.OS_CODIGO between 100 and 499 "
    "and S.SE_DATA >= :INICIO order by S.SE_DATA, S.SE_REGISTRO";

}  // namespace

void RecalculoCustoMedio::gravarCustos(int produto)
{
    const QDateTime inicio = inicio_.isValid() ? inicio_ : QDateTime(kSemLimite, QTime(0, 0));
    // The documents posted again just now told their operations' word; rows
    // of any other document read theirs from the tables.
    QList<MovimentoCusto> movimentos;
    bool todasConhecidas = true;
    for (const LinhaDeCusto& l : lerLinhasDeCusto(kLinhasCusto, empresa_, produto, inicio)) {
        MovimentoCusto m = l.movimento;
        if (l.documento) {
            const auto it = alteraPorDocumento_.constFind(*l.documento);
            if (it == alteraPorDocumento_.constEnd()) {
                todasConhecidas = false;
                break;
            }
            m.alteraValorCompra = *it;
        }
        movimentos.append(m);
    }
    if (!todasConhecidas) {
        movimentos.clear();
        for (const LinhaDeCusto& l : lerLinhasDeCusto(kLinhasCustoComOperacoes, empresa_, produto, inicio)) {
            MovimentoCusto m = l.movimento;
            m.alteraValorCompra = l.altera.value_or(true);
            movimentos.append(m);
        }
    }
    db::DataSet gravar(QStringLiteral("insert into CUSTO_MEDIO_PRODUTO (CECODEMP, PR_REGISTRO, CP_DATA, "
                                      "CP_CUSTOMEDIO, EN_REGISTRO, NF_REGISTRO) values (:EMPRESA, :PRODUTO, "
                                      ":DATA, :CUSTO, :EN, :NF)"));
    // Entries count from the newest opening balance of the period on.
    qint64 chaveInicial = 0;
    for (const MovimentoCusto& m : movimentos)
        if (m.OS_CODIGO == kCodigoSaldoInicial)
            chaveInicial = std::max(chaveInicial, m.SE_REGISTRO);
    for (const CustoCalculado& c : calcularCustoMedio(movimentos, chaveInicial)) {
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
    // The unit value of the product's latest purchase, any company: on an
    // incoming invoice, or on a goods entry whose operation sets the
    // purchase price (as its save did); the invoice when both fall at the
    // same moment.
    db::DataSet nota(QStringLiteral(
        "select first 1 N.NF_DTAENTRADA as DATA, I.IT_VLRUNITARIO from NOTAENTRADA N join NOTAENTRADAITENS I "
        "on I.NF_REGISTRO = N.NF_REGISTRO where I.PR_REGISTRO = :PRODUTO and N.NF_DTAENTRADA = "
        "(select max(N2.NF_DTAENTRADA) from NOTAENTRADA N2 join NOTAENTRADAITENS I2 on I2.NF_REGISTRO = "
        "N2.NF_REGISTRO where I2.PR_REGISTRO = :PRODUTO2)"));
    nota.setParam(QStringLiteral("PRODUTO"), produto);
    nota.setParam(QStringLiteral("PRODUTO2"), produto);
    nota.open();
    db::DataSet avulsa(QStringLiteral(
        "select first 1 A.EN_DATA as DATA, I.IT_VLRUNITARIO from AVULSAENTRADA A join AVULSAENTRADAITENS I "
        "on I.EN_REGISTRO = A.EN_REGISTRO join OPENTRADA O on O.OE_REGISTRO = A.OE_REGISTRO "
        "where I.PR_REGISTRO = :PRODUTO and O.OE_ALTERA_VALOR_COMPRA = 'S' "
        "order by A.EN_DATA desc, A.EN_REGISTRO desc, I.IT_REGISTRO desc"));
    avulsa.setParam(QStringLiteral("PRODUTO"), produto);
    avulsa.open();
    const db::DataSet* ultima = nota.isEmpty() ? nullptr : &nota;
    if (!avulsa.isEmpty() && (!ultima || avulsa.field(QStringLiteral("DATA")).asDateTime() >
                                             nota.field(QStringLiteral("DATA")).asDateTime()))
        ultima = &avulsa;
    const Decimal valor =
        ultima ? Arredondar(ultima->field(QStringLiteral("IT_VLRUNITARIO")).asDecimal(), 2, 0) : Decimal();
    db::DataSet gravar(
        QStringLiteral("update PRODUTOS set PR_VLRCOMPRA = :VALOR where PR_REGISTRO = :PRODUTO"));
    gravar.setParam(QStringLiteral("VALOR"), valor);
    gravar.setParam(QStringLiteral("PRODUTO"), produto);
    gravar.execSql();
}

}  // namespace kv::stock
