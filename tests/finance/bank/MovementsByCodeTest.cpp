#include "finance/bank/MovementsByCode.h"
#include "finance/bank/BankMovements.h"
#include "finance/bank/TfrmRelMovDesp.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>

namespace kv::finance::bank {
namespace {

using M = MovementsByCode;

class MovementsByCodeTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'EMPRESA UM LTDA')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'EMPRESA DOIS LTDA')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 70)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (8, '0002', 80)");
        exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) "
             "VALUES (3, '0001', 1, 2, 'MATERIAL DE ESCRITORIO')");
        exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) "
             "VALUES (4, '0001', 1, 5, 'ALUGUEL')");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (9, '0001', 2, "
             "1, 'VENDAS')");
        const QDate hoje = QDate::currentDate();
        mes = QDate(hoje.year(), hoje.month(), 1);
        lanca(7, "C", "100.50", mes, mes, "CH1", "PAPEL", 3, 0);
        lanca(7, "C", "20", mes, {}, "CH2", "CANETAS", 3, 0);
        lanca(7, "C", "1500", mes, mes, "CH3", "ALUGUEL DO MES", 4, 0);
        lanca(7, "D", "300", mes, mes, "DEP1", "VENDA A VISTA", 0, 9);
        lanca(8, "C", "999", mes, mes, "CH9", "OUTRA EMPRESA", 3, 0);
        lanca(7, "C", "5", mes.addMonths(-1), mes.addMonths(-1), "CH0", "MES ANTERIOR", 3, 0);
    }

    void lanca(int conta, const char* tipo, const char* valor, QDate lancamento, QDate efetiva,
               const char* doc, const char* historico, int despesa, int receita)
    {
        BankMovement m;
        m.conta = conta;
        m.tipo = QString::fromLatin1(tipo);
        m.valor = Decimal::fromString(QString::fromLatin1(valor));
        m.dataLancamento = lancamento;
        m.dataEfetiva = efetiva;
        m.documento = QString::fromLatin1(doc);
        m.historico = QString::fromLatin1(historico);
        m.despesa = despesa;
        m.receita = receita;
        BankMovements().incluir(m);
    }

    static QStringList resumo(const QList<M::Linha>& ls)
    {
        QStringList r;
        for (const auto& l : ls)
            r << l.codigo + ' ' + l.valor.toString(2);
        return r;
    }

    QDate mes;
};

TEST_F(MovementsByCodeTest, CodesAreTypedAsGroupAndItemAndChoicesForceEachOther)
{
    const struct {
        const char* digitado;
        const char* codigo;
    } casos[] = {{"1.2", "001.002"},    {"", "000.000"},        {"   .   ", "000.000"},
                 {"12.345", "012.345"}, {"001.002", "001.002"}, {"7", "007.000"}};
    for (const auto& c : casos)
        EXPECT_EQ(M::normalizarCodigo(c.digitado), c.codigo) << c.digitado;
    EXPECT_EQ(M::procurarCodigo(M::Grupo::Despesa, "001.002")->descricao, "MATERIAL DE ESCRITORIO");
    EXPECT_EQ(M::procurarCodigo(M::Grupo::Receita, "002.001")->registro, 9);
    EXPECT_FALSE(M::procurarCodigo(M::Grupo::Despesa, "000.000"));  // cleared without a message
    EXPECT_FALSE(M::procurarCodigo(M::Grupo::Despesa, "009.009"));

    EXPECT_EQ(M::aoEscolherMovimentos(M::Movimentos::Pendentes, M::Data::Pagamento), M::Data::Lancamento);
    EXPECT_EQ(M::aoEscolherMovimentos(M::Movimentos::Baixadas, M::Data::Pagamento), M::Data::Pagamento);
    EXPECT_EQ(M::aoEscolherData(M::Data::Pagamento, M::Movimentos::Pendentes), M::Movimentos::Todas);
    EXPECT_EQ(M::aoEscolherData(M::Data::Lancamento, M::Movimentos::Pendentes), M::Movimentos::Pendentes);
}

TEST_F(MovementsByCodeTest, OnlyTheUsersCompaniesAreListedAndARevenueFallsUnderTheEmptyCode)
{
    // No parameters: the current month, by expense code, every company.
    EXPECT_EQ(resumo(M::linhas({})), QStringList({" 300.00", "001.002 1119.50", "001.005 1500.00"}));

    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO) VALUES (10, 'ana', 'Ana')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0001')");
    kv::test::LoggedUserSession ana(10);
    EXPECT_EQ(resumo(M::linhas({})), QStringList({" 300.00", "001.002 120.50", "001.005 1500.00"}));
    M::Pedido outra;
    outra.empresa = "2";
    EXPECT_THROW(M::linhas(outra), M::EmpresaRecusada);
    outra.empresa = "1";
    EXPECT_EQ(M::linhas(outra).size(), 3);

    M::Pedido p;
    p.movimentos = M::Movimentos::Pendentes;
    EXPECT_EQ(resumo(M::linhas(p)), QStringList({"001.002 20.00"}));
    p.movimentos = M::Movimentos::Todas;
    p.data = M::Data::Pagamento;
    p.codigo = 3;
    p.codigoTexto = "001.002";
    p.tipo = M::Tipo::Analitico;
    const QList<M::Linha> a = M::linhas(p);
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].historico, "PAPEL");
    EXPECT_EQ(M::textoFiltro(p), "Despesa: 001.002 ");
    p.grupo = M::Grupo::Receita;
    p.codigo = 0;
    EXPECT_EQ(resumo(M::linhas(p)).first(), " 100.50");  // expense movements under the empty revenue code
}

TEST_F(MovementsByCodeTest, BothLayoutsReadBack)
{
    for (M::Tipo tipo : {M::Tipo::Sintetico, M::Tipo::Analitico}) {
        M::Pedido p;
        p.inicio = mes.addMonths(-1);
        p.fim = QDate::currentDate().addDays(1);
        p.tipo = tipo;
        const ui::ReportDocument doc =
            TfrmRelMovDesp::relatorio(p, M::linhas(p), "EMPRESA UM LTDA", {2026, 4, 2});
        const QString pdf = home() + "/mov.pdf";
        doc.savePdf(pdf);
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", pdf, "-"});
        ASSERT_TRUE(pdftotext.waitForFinished(60000));
        QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // The movements' dates follow today's month; the golden text holds "DD/MM".
        texto.replace(mes.toString("dd/MM/yyyy"), "01/MM/yyyy")
            .replace(mes.addMonths(-1).toString("dd/MM/yyyy"), "01/PM/yyyy");
        texto.replace(p.fim.toString("dd/MM/yyyy"), "FF/FF/FFFF");
        const QString nome = tipo == M::Tipo::Sintetico ? "mov_despesa_sintetico" : "mov_despesa_analitico";
        QFile golden(QStringLiteral(KV_BANK_GOLDEN_DIR "/") + nome + ".txt");
        if (qEnvironmentVariableIntValue("KV_UPDATE_GOLDEN") == 1) {
            ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
            golden.write(texto.toUtf8());
            continue;
        }
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << nome.toStdString();
        EXPECT_EQ(texto.toStdString(), QString::fromUtf8(golden.readAll()).toStdString())
            << nome.toStdString();
    }
}

}  // namespace
}  // namespace kv::finance::bank
