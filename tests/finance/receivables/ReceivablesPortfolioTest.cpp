#include "finance/receivables/ReceiptSettlement.h"
#include "finance/receivables/ReceivableBatchSettlement.h"
#include "finance/receivables/ReceivablesPortfolio.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/receivables/TitlesFixture.h"

#include <QSqlQuery>

namespace kv::finance::receivables {
namespace {

using test::dec;
namespace P = ReceivablesPortfolio;
namespace B = ReceivableBatchSettlement;

// March 2026 of companies 0001 and 0002: 101 open (client 1, revenue 1.1,
// account 70), 102 settled (client 12, 1.2, account 80), 103 of 0002
// (revenue 2.5), 104 due in April, 106 an advance whose balance 105 used.
class ReceivablesPortfolioTest : public test::TitlesTest {
protected:
    void SetUp() override
    {
        TitlesTest::SetUp();
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO) "
             "VALUES (12, '0009', '00012', 'DOZE', 'DOZE LTDA')");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (102, '0009', 1, 2, 'B')");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (103, '0009', 2, 5, 'C')");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (31, '0009', 4, 'SUL')");
        linha(101, "000077/2", "AV1", "2026-03-10", "100", 11, "7", 1, 101, "0001", "N");
        linha(102, "88", "AV2", "2026-03-11", "250.50", 12, "8", 12, 102, "0001", "S");
        linha(103, "NF900", "AV3", "2026-03-12", "30", 12, "NULL", 1, 103, "0002", "N");
        linha(104, "4", "AV4", "2026-04-01", "10", 11, "7", 1, 101, "0001", "N");
        linha(106, "ADT", "", "2026-03-15", "5", 12, "NULL", 1, 0, "0001", "N");
        linha(105, "USO", "", "2026-03-20", "5", 12, "NULL", 1, 0, "0001", "S");
        exec("UPDATE CLITITULOS SET FLG_UTILIZACAO = 'S', TI_REGISTROPAISALDO = 106 WHERE TI_REGISTRO = 105");
        exec("UPDATE CLITITULOS SET DE_REGISTRO = 31 WHERE TI_REGISTRO = 103");
    }
    void linha(int registro, const char* doc, const char* aviso, const char* vencimento, const char* valor, int tipo,
               const char* conta, int cliente, int receita, const char* empresa, const char* baixado)
    {
        exec(QStringLiteral("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, CT_REGISTRO, "
                            "TI_DUPLICATA, TI_AVISO, TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_BAIXADO, "
                            "TI_VLRBAIXADO, TI_DTABAIXA, TI_OBSERVACAO1) VALUES (%1, '%2', %3, %4, %5, '%6', %7, "
                            "'2026-03-01', '%8', %9, '%10', %11, %12, 'OBS %1')")
                 .arg(registro)
                 .arg(QString::fromLatin1(empresa))
                 .arg(cliente)
                 .arg(tipo)
                 .arg(QString::fromLatin1(conta), QString::fromLatin1(doc),
                      *aviso ? QStringLiteral("'%1'").arg(QString::fromLatin1(aviso)) : QStringLiteral("NULL"),
                      QString::fromLatin1(vencimento), QString::fromLatin1(valor), QString::fromLatin1(baixado),
                      *baixado == 'S' ? QString::fromLatin1(valor) : QStringLiteral("0"),
                      *baixado == 'S' ? QStringLiteral("'2026-03-11'") : QStringLiteral("NULL")));
        if (receita)
            exec(QStringLiteral("INSERT INTO CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP, RE_REGISTRO, IT_VLRTOTAL) "
                                "VALUES (%1, 1, '%2', %3, %4)")
                     .arg(registro)
                     .arg(QString::fromLatin1(empresa))
                     .arg(receita)
                     .arg(QString::fromLatin1(valor)));
    }
    static PortfolioFilter marco()
    {
        PortfolioFilter f;
        f.inicio = QDate(2026, 3, 1);
        f.fim = QDate(2026, 3, 31);
        f.empresasUsuario = {QStringLiteral("0001"), QStringLiteral("0002")};
        return f;
    }
    static QList<int> listar(const PortfolioFilter& f, QStringList* colunas = nullptr)
    {
        const PortfolioStatement s = P::lista(f);
        QSqlQuery q = executarTitulos(s.sql, s.valores);
        QList<int> r;
        while (q.next()) {
            r << q.value(QStringLiteral("TI_REGISTRO")).toInt();
            if (colunas)
                *colunas << q.value(QStringLiteral("OBSERVACAO")).toString() + QLatin1Char('|') +
                                q.value(QStringLiteral("CONTA")).toString();
        }
        return r;
    }
};

TEST_F(ReceivablesPortfolioTest, TheNineOrders)
{
    struct Caso {
        int ordem;
        const char* inicial;
        const char* final_;
        QList<int> titulos;
        bool contendo = false;
        const char* extra = "";  // cliente, conta or the values
    };
    const Caso casos[] = {
        {PortfolioFilter::Data, "", "", {101, 102, 103, 106}},
        {PortfolioFilter::Documento, "000077/2", "000077/2", {101}},
        {PortfolioFilter::Documento, "77", "100", {102}},  // 000000000088 only: '000077/2' ends in "/2"
        {PortfolioFilter::Documento, "NF9", "", {103}, true},
        {PortfolioFilter::Documento, "%", "", {}, true},  // no pattern: the text itself
        {PortfolioFilter::AvisoBancario, "AV2", "AV3", {102, 103}},
        {PortfolioFilter::Valor, "", "", {101, 102}, false, "100|250.50"},
        {PortfolioFilter::Cliente, "00012", "", {102}, false, "12"},
        {PortfolioFilter::Cliente, "00012", "", {101, 102, 103, 106}},  // no CodigoCliente: any client
        {PortfolioFilter::Receitas, "001.001", "001.002", {101, 102}},
        {PortfolioFilter::Receitas, "001.002", "002.005", {102, 103}},
        {PortfolioFilter::Lancamento, "102", "106", {102, 103, 104, 106}},  // no dates
        {PortfolioFilter::Lancamento, "12a", "101", {101}},
        {PortfolioFilter::Tipo, "0002", "", {102, 103, 106}},
        {PortfolioFilter::ContaCorrente, "80", "", {102}, false, "8"},
        {PortfolioFilter::ContaCorrente, "99", "", {}, false, ""},  // an account nobody has
    };
    for (const Caso& c : casos) {
        PortfolioFilter f = marco();
        f.ordem = c.ordem;
        f.inicial = QString::fromLatin1(c.inicial);
        f.final_ = QString::fromLatin1(c.final_);
        f.contendo = c.contendo;
        const QString extra = QString::fromLatin1(c.extra);
        if (c.ordem == PortfolioFilter::Valor) {
            f.valorInicial = Decimal::fromString(extra.section(QLatin1Char('|'), 0, 0));
            f.valorFinal = Decimal::fromString(extra.section(QLatin1Char('|'), 1, 1));
        }
        if (c.ordem == PortfolioFilter::Cliente)
            f.codigoCliente = extra;
        if (c.ordem == PortfolioFilter::ContaCorrente)
            f.registroConta = extra;
        ASSERT_EQ(P::verificar(f), QString()) << c.ordem;
        EXPECT_EQ(listar(f), c.titulos) << "order " << c.ordem << " " << c.inicial;
        const PortfolioTotals t = P::calcularTotais(f);
        EXPECT_EQ(t.qtdeTotal(), c.titulos.size()) << "order " << c.ordem << " " << c.inicial;
        // Typed values reach the statement bound, never in its text.
        if (f.inicial.size() >= 3)
            EXPECT_FALSE(P::lista(f).sql.contains(f.inicial)) << c.inicial;
    }
}

TEST_F(ReceivablesPortfolioTest, CompanyOpenTitlesAdvanceUsesAndTheListsColumns)
{
    PortfolioFilter f = marco();
    QStringList colunas;
    f.empresa = QStringLiteral("0001");
    // 106's balance was used by 105 in the period: left out, as 105 is.
    EXPECT_EQ(listar(f, &colunas), (QList<int>{101, 102}));
    EXPECT_EQ(colunas, (QStringList{QStringLiteral("OBS 101|70"), QStringLiteral("OBS 102|80")}));
    f.utilizacaoSaldo = true;
    EXPECT_EQ(listar(f), QList<int>{105});
    f.somenteAberto = true;
    EXPECT_EQ(listar(f), QList<int>{});
    // Open titles only: the advances whose balance was used stay listed.
    f.utilizacaoSaldo = false;
    EXPECT_EQ(listar(f), (QList<int>{101, 106}));
    f = marco();
    f.somenteAberto = true;
    EXPECT_EQ(listar(f), (QList<int>{101, 103, 106}));
    f = marco();
    f.centroCusto = QStringLiteral("0004");
    EXPECT_EQ(listar(f), QList<int>{103});
    // Only the user's companies; none: no title.
    f = marco();
    f.empresasUsuario = {QStringLiteral("0002")};
    EXPECT_EQ(listar(f), QList<int>{103});
    f.empresasUsuario.clear();
    EXPECT_EQ(listar(f), QList<int>{});
    // A seller sees his own titles.
    exec("UPDATE CLITITULOS SET VE_REGISTRO = 3 WHERE TI_REGISTRO = 102");
    f = marco();
    f.vendedor = 3;
    EXPECT_EQ(listar(f), QList<int>{102});
}

TEST_F(ReceivablesPortfolioTest, TotalsCountEachTitleOnce)
{
    exec("INSERT INTO CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP, RE_REGISTRO, IT_VLRTOTAL) "
         "VALUES (101, 2, '0001', 102, 0)");
    PortfolioFilter f = marco();
    PortfolioTotals t = P::calcularTotais(f);
    EXPECT_EQ(t.qtdeAberto, 3);
    EXPECT_EQ(t.valorAberto.rounded(2), dec("135.00"));
    EXPECT_EQ(t.qtdeBaixado, 1);
    EXPECT_EQ(t.valorBaixado.rounded(2), dec("250.50"));
    EXPECT_EQ(t.valorTotal().rounded(2), dec("385.50"));
    // 101 has two lines in the revenue range: still one title.
    f.ordem = PortfolioFilter::Receitas;
    f.inicial = QStringLiteral("001.001");
    f.final_ = QStringLiteral("001.002");
    ASSERT_EQ(P::verificar(f), QString());
    t = P::calcularTotais(f);
    EXPECT_EQ(t.qtdeAberto, 1);
    EXPECT_EQ(t.valorAberto.rounded(2), dec("100.00"));
    f.fim = QDate(2020, 1, 1);
    t = P::calcularTotais(f);
    EXPECT_EQ(t.qtdeTotal(), 0);
    EXPECT_TRUE(t.valorTotal().isZero());
}

TEST_F(ReceivablesPortfolioTest, FilterChecksAndTheRangeEditsExits)
{
    struct Caso {
        int ordem;
        const char* inicial;
        const char* final_;
        bool datas;
        const char* texto;
    };
    const Caso casos[] = {
        {PortfolioFilter::Receitas, ".", "001.002", true, "Informe os números das receitas inicial e final."},
        {PortfolioFilter::Receitas, "001.001", "", true, "Informe os números das receitas inicial e final."},
        {PortfolioFilter::Data, "", "", false, "Data inicial inválida."},
        {PortfolioFilter::Receitas, "001.001", "001.002", false, "Data inicial inválida."},
    };
    for (const Caso& c : casos) {
        PortfolioFilter f = marco();
        f.ordem = c.ordem;
        f.inicial = QString::fromLatin1(c.inicial);
        f.final_ = QString::fromLatin1(c.final_);
        if (!c.datas)
            f.inicio = QDate();
        EXPECT_EQ(P::verificar(f), QString::fromUtf8(c.texto)) << c.inicial;
    }
    PortfolioFilter f = marco();
    f.fim = QDate();
    EXPECT_EQ(P::verificar(f), QStringLiteral("Data final inválida."));
    f = marco();
    f.ordem = PortfolioFilter::Lancamento;
    f.inicial = QStringLiteral("12a");
    f.final_ = QStringLiteral(" 7 ");
    ASSERT_EQ(P::verificar(f), QString());
    EXPECT_EQ(f.inicial, QStringLiteral("0"));
    EXPECT_EQ(f.final_, QStringLiteral("7"));

    EXPECT_EQ(P::zerarDocumentoInicial(QStringLiteral("77/2"), QStringLiteral("/")), QStringLiteral("000077/2"));
    EXPECT_EQ(P::zerarDocumentoInicial(QStringLiteral("123-A"), QStringLiteral("-")), QStringLiteral("000123-A"));
    EXPECT_EQ(P::zerarDocumentoInicial(QStringLiteral("NF"), QStringLiteral("/")), QStringLiteral("000000"));
    EXPECT_EQ(P::zerarDocumentoFinal(QStringLiteral("77/2")), QStringLiteral("000000"));
    EXPECT_EQ(P::zerarDocumentoFinal(QStringLiteral("88")), QStringLiteral("000088"));
    EXPECT_EQ(P::codigoTipo(QStringLiteral("7")), QStringLiteral("0007"));
    EXPECT_EQ(P::codigoTipo(QStringLiteral("A")), QStringLiteral("0"));
    int g = -1, i = -1;
    EXPECT_TRUE(P::lerReceita(QStringLiteral("002.015"), g, i));
    EXPECT_EQ(g, 2);
    EXPECT_EQ(i, 15);
    EXPECT_FALSE(P::lerReceita(QStringLiteral("   .   "), g, i));
    EXPECT_EQ(P::registroConta(QStringLiteral("80")), QStringLiteral("8"));
    EXPECT_EQ(P::registroConta(QStringLiteral("81")), QString());
    EXPECT_EQ(P::clientePorReduzido(QStringLiteral("00012"), QStringLiteral("0001")), QStringLiteral("12"));
    EXPECT_EQ(P::clientePorReduzido(QStringLiteral("00099"), QStringLiteral("0001")), QStringLiteral("0"));
}

TEST_F(ReceivablesPortfolioTest, ManyBalanceUsesInThePeriodStillList)
{
    // 1,600 advances whose balance a title of the company used in March.
    exec("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1600) DO BEGIN "
         "INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_BAIXADO) "
         "VALUES (10000 + :I, '0001', 1, '2026-03-05', 1, 'N'); "
         "INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_BAIXADO, "
         "FLG_UTILIZACAO, TI_REGISTROPAISALDO) VALUES (20000 + :I, '0001', 1, '2026-03-06', 1, 'S', 'S', 10000 + :I); "
         "I = I + 1; END END");
    PortfolioFilter f = marco();
    f.empresa = QStringLiteral("0001");
    EXPECT_EQ(listar(f), (QList<int>{101, 102}));
    EXPECT_EQ(P::calcularTotais(f).qtdeTotal(), 2);
}

class BatchSettlementTest : public ReceivablesPortfolioTest {
protected:
    void SetUp() override
    {
        ReceivablesPortfolioTest::SetUp();
        // 0002 has an account 80 and a type 0002 of its own.
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (9, '0002', 80)");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "VALUES (32, '0002', '0002', 'CARTEIRA 2', 'N')");
    }
    static BatchSettlementRequest pedido(QList<BatchSettlementRequest::Linha> titulos)
    {
        BatchSettlementRequest p;
        p.data = QDate(2026, 3, 20);
        p.conta = QStringLiteral("80");
        p.tipo = QStringLiteral("0002");
        p.aviso = QStringLiteral("123");
        p.titulos = std::move(titulos);
        return p;
    }
    QString estado(int registro)
    {
        return scalar(QStringLiteral("select TI_BAIXADO || '|' || coalesce(CT_REGISTRO, 0) || '|' || "
                                     "coalesce(TP_REGISTRO, 0) || '|' || coalesce(cast(TI_DTABAIXA as date), '') "
                                     "from CLITITULOS where TI_REGISTRO = %1")
                          .arg(registro))
            .toString();
    }
};

TEST_F(BatchSettlementTest, EachTitleIsSettledWithTheAccountAndTypeOfItsCompany)
{
    const QStringList avisos = B::baixar(pedido({{101, false}, {103, false}}), 5);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(estado(101), QStringLiteral("S|8|12|2026-03-20"));
    EXPECT_EQ(estado(103), QStringLiteral("S|9|32|2026-03-20"));
    EXPECT_EQ(scalar("select US_REGISTRO_BAIXA || TI_AVISO from CLITITULOS where TI_REGISTRO = 103").toString(),
              QStringLiteral("5123"));
    EXPECT_EQ(valor("select TI_VLRBAIXADO from CLITITULOS where TI_REGISTRO = 101"), dec("100.00"));
}

TEST_F(BatchSettlementTest, SettledRowsAndAnEmptyBatch)
{
    // Nothing selected: the empty batch commits.
    EXPECT_TRUE(B::baixar(pedido({}), 5).isEmpty());
    // 102 shows settled in the list: skipped without a word; 106 was settled
    // since the list was read: reported, and 101 settled all the same.
    exec("UPDATE CLITITULOS SET TI_BAIXADO = 'S' WHERE TI_REGISTRO = 106");
    const QStringList avisos = B::baixar(pedido({{102, true}, {106, false}, {101, false}}), 5);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Título 106 já está baixado.")});
    EXPECT_EQ(estado(101).left(1), QStringLiteral("S"));
    EXPECT_EQ(estado(102), QStringLiteral("S|8|12|2026-03-11"));
}

TEST_F(BatchSettlementTest, AFailureTakesTheWholeBatchBack)
{
    exec("CREATE EXCEPTION E_TESTE_LOTE 'recusado'");
    exec("CREATE TRIGGER T_TESTE_LOTE FOR CLITITULOS BEFORE UPDATE AS BEGIN "
         "IF (NEW.TI_REGISTRO = 103 AND NEW.TI_BAIXADO = 'S') THEN EXCEPTION E_TESTE_LOTE; END");
    EXPECT_ANY_THROW(B::baixar(pedido({{101, false}, {103, false}}), 5));
    EXPECT_EQ(estado(101).left(1), QStringLiteral("N"));
    EXPECT_EQ(estado(103).left(1), QStringLiteral("N"));
}

TEST_F(BatchSettlementTest, ChecksBeforeTheBatch)
{
    // The notice 123 was settled on account 80 on 10/03.
    exec("UPDATE CLITITULOS SET TI_AVISO = '123', CT_REGISTRO = 8, TI_DTABAIXA = '2026-03-10' WHERE TI_REGISTRO = 102");
    struct Caso {
        QDate data;
        const char* tipo;
        const char* conta;
        const char* texto;
        const char* campo;
    };
    const Caso casos[] = {
        {QDate(), "0002", "80", "Favor informar a data da baixa.", "MaDtaBaixa"},
        {QDate(1990, 1, 1), "0002", "80", "Data de Baixa inválida.", "MaDtaBaixa"},
        {QDate(2026, 3, 10), "", "80", "Favor informar o tipo.", "MaTipo"},
        {QDate(2026, 3, 10), "0002", "", "Favor informar a conta.", "MaConta"},
        {QDate(2026, 3, 11), "0002", "80", "A DATA DE BAIXA para o aviso nº 123 é inválida.", "MaDtaBaixa"},
    };
    for (const Caso& c : casos) {
        BatchSettlementRequest p = pedido({{101, false}});
        p.data = c.data;
        p.tipo = QString::fromLatin1(c.tipo);
        p.conta = QString::fromLatin1(c.conta);
        const auto r = B::verificar(p);
        ASSERT_TRUE(r.has_value()) << c.texto;
        EXPECT_EQ(r->texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r->campo, QString::fromLatin1(c.campo));
    }
    BatchSettlementRequest p = pedido({{101, false}});
    p.data = QDate(2026, 3, 11);
    const auto r = B::verificar(p);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->aviso);
    EXPECT_EQ(r->dataForcada, QDate(2026, 3, 10));
    p.data = QDate(2026, 3, 10);
    EXPECT_FALSE(B::verificar(p).has_value());
    EXPECT_EQ(estado(101).left(1), QStringLiteral("N"));
}

TEST_F(BatchSettlementTest, ReceiptTitlesAreAddedOnceFromTheUsersCompanies)
{
    namespace R = ReceiptSettlement;
    const QStringList minhas{QStringLiteral("0001")};
    EXPECT_EQ(R::podeAdicionar(101, {}, false, minhas), QString());
    EXPECT_EQ(R::podeAdicionar(101, {102, 101}, false, minhas), QStringLiteral("Lançamento já foi anexado."));
    EXPECT_EQ(R::podeAdicionar(999, {}, true, {}), QStringLiteral("Lançamento não encontrado para esta empresa!"));
    EXPECT_EQ(R::podeAdicionar(103, {}, false, minhas), QStringLiteral("Lançamento não encontrado para esta empresa!"));
    EXPECT_EQ(R::podeAdicionar(103, {}, true, {}), QString());
    EXPECT_EQ(R::valorDoTitulo(102), QStringLiteral("250.50"));
}

TEST_F(BatchSettlementTest, AReceiptSettlesItsTitlesInOneTransaction)
{
    namespace R = ReceiptSettlement;
    ReceiptSettlementRequest p;
    p.empresaCabecalho = QStringLiteral("0001");
    p.empresaAtual = QStringLiteral("0001");
    p.titulos = {101, 102, 103};
    p.dataBaixa = QDate(2026, 3, 20);
    p.tipo = QStringLiteral("0002");
    p.conta = QStringLiteral("80");
    p.aviso = QStringLiteral("CH9");
    exec("UPDATE CLITITULOS SET TI_VLRJUROS = 2, TI_VLRDESCONTO = 1 WHERE TI_REGISTRO = 101");

    // A failure on the last title: the first is not settled either.
    exec("CREATE EXCEPTION E_TESTE_RECIBO 'recusado'");
    exec("CREATE TRIGGER T_TESTE_RECIBO FOR CLITITULOS BEFORE UPDATE AS BEGIN "
         "IF (NEW.TI_REGISTRO = 103 AND NEW.TI_BAIXADO = 'S') THEN EXCEPTION E_TESTE_RECIBO; END");
    EXPECT_ANY_THROW(R::baixar(p, 5));
    EXPECT_EQ(estado(101).left(1), QStringLiteral("N"));
    exec("DROP TRIGGER T_TESTE_RECIBO");

    // A title gone since it was listed stops it all.
    p.titulos = {101, 998};
    EXPECT_THROW(R::baixar(p, 5), ReceiptTitleMissing);
    EXPECT_EQ(estado(101).left(1), QStringLiteral("N"));

    // Settled ones are skipped; a title of another company settles in its own.
    p.titulos = {101, 102, 103};
    EXPECT_EQ(R::baixar(p, 5), 2);
    EXPECT_EQ(estado(101), QStringLiteral("S|8|12|2026-03-20"));
    EXPECT_EQ(estado(103).left(1), QStringLiteral("S"));
    EXPECT_EQ(scalar("select TI_VLRJUROS || '|' || TI_VLRDESCONTO || '|' || TI_AVISO from CLITITULOS "
                     "where TI_REGISTRO = 101")
                  .toString()
                  .remove(QStringLiteral("0000")),
              QStringLiteral("2.|1.|CH9"));
    EXPECT_EQ(estado(102), QStringLiteral("S|8|12|2026-03-11"));
}

TEST_F(BatchSettlementTest, ReceiptSettlementChecks)
{
    namespace R = ReceiptSettlement;
    exec("UPDATE CLITITULOS SET TI_AVISO = '123', CT_REGISTRO = 8, TI_DTABAIXA = '2026-03-10' WHERE TI_REGISTRO = 102");
    struct Caso {
        QDate data;
        const char* tipo;
        const char* conta;
        const char* texto;
    };
    const Caso casos[] = {
        {QDate(), "", "80", "Necessário informar a data da baixa."},
        {QDate(1990, 1, 1), "", "80", "Data de Baixa inválida."},
        {QDate(2026, 3, 10), "0099", "80", "Tipo inválido."},
        {QDate(2026, 3, 10), "0002", "", "Necessário informar a conta."},
        {QDate(2026, 3, 10), "0002", "81", "Conta inválida."},
        {QDate(2026, 3, 11), "", "80", "A DATA DE BAIXA para o aviso nº 123 é inválida."},
    };
    for (const Caso& c : casos) {
        ReceiptSettlementRequest p;
        p.empresaAtual = QStringLiteral("0001");
        p.dataBaixa = c.data;
        p.tipo = QString::fromLatin1(c.tipo);
        p.conta = QString::fromLatin1(c.conta);
        p.aviso = QStringLiteral("123");
        const auto r = R::verificar(p);
        ASSERT_TRUE(r.has_value()) << c.texto;
        EXPECT_EQ(r->texto, QString::fromUtf8(c.texto));
    }
}

}  // namespace
}  // namespace kv::finance::receivables
