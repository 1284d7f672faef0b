#include "finance/bank/OneOffCheque.h"
#include "ChequeFixture.h"
#include "db/DatabaseError.h"
#include "finance/bank/ChequeIssue.h"
#include "finance/bank/ChequeRefusal.h"
#include "reportgen/TfrmGeradorRelatorios.h"

namespace kv::finance::bank {
namespace {

using O = OneOffCheque;

class OneOffChequeTest : public test::ChequeFixture {
protected:
    static O::Pedido pedido(bool integrado)
    {
        O::Pedido p;
        p.conta = 7;
        p.codigoConta = "70";
        p.layout = 5;
        p.numero = "42";
        p.localidade = "SAO PAULO";
        p.favorecido = "PAPELARIA CENTRAL";
        p.valor = Decimal::fromString("150.00");
        p.historico = "PAGAMENTO AVULSO";
        p.data = {2026, 3, 15};
        p.integrado = integrado;
        p.visualizar = false;
        return p;
    }
    // The cheque print's own bytes for the same cheque.
    QByteArray esperado(const O::Pedido& p)
    {
        const QString arquivo = impressoraEmArquivo("esperado.prn");
        reportgen::TfrmGeradorRelatorios g;
        g.Imprime1.Cheque.Cheque = true;
        g.Imprime1.Cheque.Valor = p.valor;
        g.Imprime1.Cheque.Favorecido = p.favorecido;
        g.Imprime1.Cheque.Data = QDateTime(p.data, QTime(0, 0));
        g.Imprime1.Cheque.LayOut = p.layout;
        EXPECT_TRUE(g.Executar(p.localidade, "S", "N"));
        const QByteArray b = ler(arquivo);
        QFile::remove(arquivo);
        return b;
    }
    int contar(const char* sql) { return scalar(sql).toInt(); }
};

// Not integrated: the cheque prints and nothing is written, so the same
// number prints again.
TEST_F(OneOffChequeTest, NotIntegratedPrintsAndWritesNothing)
{
    const O::Pedido p = pedido(false);
    const QByteArray bytes = esperado(p);
    ASSERT_FALSE(bytes.isEmpty());
    const QString arquivo = impressoraEmArquivo("avulso.prn");
    const O::Resultado r = O::emitir(p);
    EXPECT_EQ(r.copia, 0);
    EXPECT_EQ(ler(arquivo).toStdString(), bytes.toStdString());
    EXPECT_EQ(contar("select count(*) from COPIACHEQUE"), 0);
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0);
    EXPECT_TRUE(scalar("select CT_NUMCHEQUE from CONTAS where CT_REGISTRO = 7").isNull());
    EXPECT_NO_THROW(O::emitir(p));
}

// Integrated: the account's last number as digits, a copy without titles,
// and a debit movement with exactly its columns (a value of 0 recorded too);
// the number is then refused, found on the copy.
TEST_F(OneOffChequeTest, IntegratedRecordsNumberCopyAndMovement)
{
    O::Pedido p = pedido(true);
    p.valor = Decimal();
    impressoraEmArquivo("avulso.prn");
    const O::Resultado r = O::emitir(p);
    EXPECT_GT(r.copia, 0);
    EXPECT_GT(r.movimento, 0);
    EXPECT_EQ(scalar("select CT_NUMCHEQUE from CONTAS where CT_REGISTRO = 7").toString(), "42");
    EXPECT_EQ(
        scalar("select CT_REGISTRO || '|' || CC_NUMCHEQUE || '|' || CC_PORTADOR || '|' || CC_DATA || '|' "
               "|| CC_LOCALIDADE || '|' || CC_VISADO || CC_CRUZADO || '|' || CC_ASSINATURA1 || "
               "CC_ASSINATURA2 || CC_ASSINATURA3 from COPIACHEQUE")
            .toString(),
        "7|000042|PAPELARIA CENTRAL|2026-03-15|SAO PAULO|NN|");
    EXPECT_EQ(contar("select count(*) from COPIACHEQUEITENS"), 0);
    EXPECT_EQ(
        scalar("select CT_REGISTRO || '|' || MB_TIPO || '|' || MB_HISTORICO || '|' || MB_DATAEFETIVA || "
               "'|' || MB_DATALACTO || '|' || cast(MB_VALOR as numeric(15, 2)) || '|' || MB_EFETIVADO || "
               "'|' || MB_ORIGEM from BANCOMOV")
            .toString(),
        "7|C|PAGAMENTO AVULSO|2026-03-15|2026-03-15|0.00|S|L");
    EXPECT_EQ(contar("select count(*) from BANCOMOV where MB_TRANSF is null and MB_DOCUMENTO is null and "
                     "TP_REGISTRO is null and RE_REGISTRO is null and DS_REGISTRO is null and "
                     "MB_CHEQUE_CANCELADO is null"),
              1);
    EXPECT_THROW(O::emitir(pedido(true)), ChequeIssue::ChequeJaEmitido);
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 1);
    EXPECT_EQ(ChequeIssue::conta("70")->numeroProposto, "000043");
}

TEST_F(OneOffChequeTest, TheTypedNumberBecomesSixDigits)
{
    const QList<std::pair<QString, QString>> casos{
        {"", "000001"}, {"abc", "000001"}, {"42", "000042"}, {" 000123 ", "000123"}, {"1234567", "000001"}};
    for (const auto& [digitado, numero] : casos)
        EXPECT_EQ(O::numeroDigitado(digitado), numero) << digitado.toStdString();
}

// The checks in order; a cheque that did not print records nothing.
TEST_F(OneOffChequeTest, RefusalsAndAFailedPrintRecordNothing)
{
    struct Caso {
        std::function<void(O::Pedido&)> mudar;
        QString mensagem;
    };
    const QList<Caso> casos{
        {[](O::Pedido& p) { p.codigoConta = " "; }, "Favor informar a conta."},
        {[](O::Pedido& p) { p.numero.clear(); }, "Favor informar o número do cheque."},
        {[](O::Pedido& p) { p.localidade.clear(); }, "Favor informar a localidade."},
        {[](O::Pedido& p) { p.layout = -1; }, "Não existe Lay-Out cadastrado para esta conta, verifique!!!"},
        {[](O::Pedido& p) { p.data = QDate(); }, "Data de Emissão inválida."},
    };
    impressoraEmArquivo("avulso.prn");
    for (const Caso& c : casos) {
        O::Pedido p = pedido(true);
        c.mudar(p);
        try {
            O::emitir(p);
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const ChequeRefusal& r) {
            EXPECT_EQ(r.mensagem(), c.mensagem);
        }
    }
    // A debit movement carrying the number as its document is a cheque issued.
    exec("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_VALOR, MB_DOCUMENTO, MB_DATALACTO) "
         "VALUES (900, 7, 'C', 10, '000042', '2026-03-01')");
    EXPECT_THROW(O::emitir(pedido(true)), ChequeIssue::ChequeJaEmitido);
    exec("DELETE FROM BANCOMOV");

    impressoraEmArquivo("nao/existe/avulso.prn");
    try {
        O::emitir(pedido(true));
        FAIL() << "the output cannot open";
    } catch (const ChequeRefusal& r) {
        EXPECT_EQ(r.mensagem(), "O cheque não foi impresso; nada foi gravado.\rImpressora não preparada\rA "
                                "pasta do arquivo de impressão " +
                                    home() + "/nao/existe/avulso.prn não existe.");
    }
    EXPECT_EQ(contar("select count(*) from COPIACHEQUE"), 0);
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0);
    EXPECT_TRUE(scalar("select CT_NUMCHEQUE from CONTAS where CT_REGISTRO = 7").isNull());
}

// Number, copy and movement are one transaction: a refused movement leaves
// neither the copy nor the number.
TEST_F(OneOffChequeTest, ARefusedMovementLeavesNoCopyOrNumber)
{
    exec("CREATE EXCEPTION E_TESTE_AVULSO 'movimento recusado'");
    exec("CREATE TRIGGER T_TESTE_AVULSO FOR BANCOMOV BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_AVULSO; END");
    try {
        O::registrar(pedido(true));
        FAIL() << "the movement is refused";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("movimento recusado")) << e.message().toStdString();
    }
    EXPECT_EQ(contar("select count(*) from COPIACHEQUE"), 0);
    EXPECT_TRUE(scalar("select CT_NUMCHEQUE from CONTAS where CT_REGISTRO = 7").isNull());
}

}  // namespace
}  // namespace kv::finance::bank
