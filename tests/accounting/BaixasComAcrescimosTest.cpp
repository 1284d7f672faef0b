#include "AuditoriaLancamentos.h"
#include "BaseContabil.h"
#include "TitulosGravados.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "accounting/PostagemContabil.h"
#include "finance/payables/PayableRemainderTitles.h"
#include "finance/payables/PayableSettlementCancel.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/ReceivableSettlement.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "platform/ParadoxTable.h"
#include "support/PxDump.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace kv::accounting {
namespace acrescimos {
namespace {

using fixture::BaixaServico;
using fixture::ContaPlano;

// A settlement as the window hands it over: paid, interest, fine, discount.
BaixaServico Baixa(const char* pago, const char* juros, const char* multa, const char* desconto,
                   const char* documento, bool gerarTitulos = false)
{
    BaixaServico b;
    b.pago = pago;
    b.juros = juros;
    b.multa = multa;
    b.desconto = desconto;
    b.documento = QString::fromLatin1(documento);
    b.gerarTitulos = gerarTitulos;
    return b;
}

Decimal dinheiro(const char* v)
{
    return Decimal::fromString(QString::fromLatin1(v));
}

// Bank 00050, supplier 00300, client 00400, rent 00100, sales 00111, and
// the interest, fine and discount accounts of both sides.
const QList<ContaPlano> kPlano = {
    {"10000", "1", ""},      {"11000", "2", ""},      {"11100", "3", ""},      {"11101", "4", ""},
    {"11101", "5", "00050"}, {"11101", "5", "00400"}, {"20000", "1", ""},      {"21000", "2", ""},
    {"21100", "3", ""},      {"21101", "4", ""},      {"21101", "5", "00300"}, {"30000", "1", ""},
    {"31000", "2", ""},      {"31100", "3", ""},      {"31101", "4", ""},      {"31101", "5", "00100"},
    {"31101", "5", "00111"}, {"31101", "5", "00200"}, {"31101", "5", "00201"}, {"31101", "5", "00210"},
    {"31101", "5", "00211"}, {"31101", "5", "00220"}, {"31101", "5", "00221"},
};

struct Saida {
    int modo;
    bool simples;  // single entry on both sides
    const char* nome;
};

// March 2025 in company 0001: payables and receivables written by the title
// writers, open, then settled through the settlement services with
// interest, fine, discount and a partial payment; the run of each output
// mode, double and single entry.
class BaixasComAcrescimosTest : public test::DatabaseTest, public ::testing::WithParamInterface<Saida> {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        configuracaoGlobal().centroDeCusto = "False";
        GravarConfiguracoes();
        IntegracaoContabil::restaurarRotinas();
        configuracaoGlobal().mesAno = 32025;
        fixture::PrepararBaseContabil("0001", kPlano);

        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) values ('0001', 'MATRIZ', '0001')");
        const char* simples = GetParam().simples ? "S" : "N";
        insert("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_JURDESPESA, CO_MULDESPESA, CO_DESDESPESA, "
               "CO_JURRECEITA, CO_MULRECEITA, CO_DESRECEITA, CO_DESCRDEB1, CO_DESCRCRED1, CO_BXCLIDESCRDEB1, "
               "CO_BXCLIDESCRCRED1, CO_PARTIDASIMPLESDESP, CO_PARTIDASIMPLESREC) values (1, '0001', 20, 21, 22, "
               "20, 21, 22, 'PAGTO <NDOCUMENTO>', 'CHEQUE <CHEQUE>', 'AVISO <CHEQUE>', 'RECTO <NDOCUMENTO>', ?, ?)",
               {simples, simples});
        // Each code on one account, the other side being the bank's.
        const QList<QVariantList> despesas = {{10, 1, 1, "00100", QVariant()}, {20, 9, 1, "00200", QVariant()},
                                              {21, 9, 2, "00210", QVariant()}, {22, 9, 3, QVariant(), "00221"}};
        for (const QVariantList& c : despesas)
            insert("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_CTCRE, "
                   "DS_CONTACOMPLETA, DS_CONTACOMPLETACRED, DS_LIBERACONTABILIDADE) values (?, '0001', ?, ?, ?, ?, "
                   "?, ?, 'S')",
                   c + QVariantList{c[3], c[4]});
        const QList<QVariantList> receitas = {{10, 1, 1, QVariant(), "00111"}, {20, 9, 1, QVariant(), "00201"},
                                              {21, 9, 2, QVariant(), "00211"}, {22, 9, 3, "00220", QVariant()}};
        for (const QVariantList& c : receitas)
            insert("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_CTDEB, RE_CTCRE, "
                   "RE_CONTACOMPLETA, RE_CONTACOMPLETACRED, RE_LIBERACONTABILIDADE) values (?, '0001', ?, ?, ?, "
                   "?, ?, ?, 'S')",
                   c + QVariantList{c[3], c[4]});
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, CT_CONTACOMPLETA, BC_CODIGO, "
             "CT_LIBERACONTABILIDADE) values (1, '0001', 1, '00050', '00050', 341, 'S')");
        exec("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "values (11, '0001', '0001', 'DEPOSITO', 'S')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, PL_CTA, FO_CONTACOMPLETA) "
             "values (1, '0001', '00300', '00300')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, PL_CTA, CL_CONTACOMPLETA) "
             "values (1, '0001', '00400', '00400')");
    }
    void TearDown() override
    {
        IntegracaoContabil::restaurarRotinas();
        LocalAccountingTables::instance().fecharTodas();
        DatabaseTest::TearDown();
    }

    // An open title of 1.000,00 on one line of code 10, issued on 1 March,
    // settled on `dia` through its side's service.
    void titulo(bool pagar, int registro, int dia, BaixaServico b)
    {
        fixture::TituloGravado t;
        t.registro = registro;
        t.parte = 1;
        t.conta = 1;
        t.emissao = QDate(2025, 3, 1);
        t.linhas << fixture::Linha(10, "1000", "PRINCIPAL");
        fixture::GravarTitulo(pagar, t);
        b.data = QDate(2025, 3, dia);
        b.tipo = 11;
        b.tipoCodigo = "0001";
        fixture::BaixarPeloServico(pagar, registro, b);
    }

    ResultadoIntegracao rodar(const char* inicial = "01/03/2025", const char* final_ = "31/03/2025")
    {
        run_ = std::make_unique<IntegracaoContabil>();
        EscolhasIntegracao e;
        e.dataInicial = QString::fromLatin1(inicial);
        e.dataFinal = QString::fromLatin1(final_);
        e.empresas = {"0001"};
        e.destino = "0001";
        e.nomeDestino = " Matriz Ltda";
        e.modo = GetParam().modo;
        e.tipo = "Korvane";
        e.bancoMov = false;
        e.caminhoDados = data_.path();
        e.caminhoTexto = QDir(data_.path()).filePath("Integracao.Txt");
        const auto falha = run_->Preparar(e);
        EXPECT_FALSE(falha) << (falha ? falha->mensagem.toStdString() : "");
        return run_->Executar();
    }

    // Each account's debits less its credits, as the run's output holds
    // them: the entries file On-Line, the records of a text layout, the
    // worksheet's lines.
    QMap<QString, Decimal> movimento()
    {
        QMap<QString, Decimal> saldo;
        const auto lancar = [&](const QString& debito, const QString& credito, const Decimal& v) {
            if (!debito.trimmed().isEmpty())
                saldo[debito.trimmed()] += v;
            if (!credito.trimmed().isEmpty())
                saldo[credito.trimmed()] -= v;
        };
        const auto valor = [](QString texto) {
            return Decimal::fromString(texto.trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')));
        };
        switch (GetParam().modo) {
        case OnLine:
            for (const fixture::LinhaLancada& l :
                 fixture::LerLancamentos(QDir(data_.path()).filePath("Contabil/2025"), "0001")) {
                if (!l.debito.trimmed().isEmpty())
                    saldo[l.debito.trimmed()] += l.valorDebito;
                if (!l.credito.trimmed().isEmpty())
                    saldo[l.credito.trimmed()] -= l.valorCredito;
            }
            break;
        case TextoLayout1:
            // Day/month 5, bank 3, debit 15, history 49, credit 15, history 49, value 16.
            for (const QString& r : run_->registrosTexto)
                lancar(r.mid(8, 15), r.mid(72, 15), valor(r.mid(136, 16)));
            break;
        case TextoLayout2:
            for (const QString& r : run_->registrosTexto)
                lancar(r.mid(14, 18), r.mid(132, 18), valor(r.mid(250, 14)));
            break;
        case TextoLayout3:
            for (const QString& r : run_->registrosTexto) {
                const QStringList c = r.split(';');
                lancar(c.value(1), c.value(2), valor(c.value(3)));
            }
            break;
        case PlanilhaContabil:
            for (const QString& linha : run_->planilha) {
                const QStringList c = linha.split('|');
                if (c.size() == 9 && QRegularExpression("^\\d\\d/\\d\\d ").match(c[1]).hasMatch())
                    lancar(c[2], c[3], valor(c[7]));
            }
            break;
        }
        return saldo;
    }

    // What the bank statement moved on account 1 from March (to April): in
    // less out.
    Decimal extrato(const char* ate = "2025-03-31")
    {
        const auto soma = [&](const char* tipo) {
            return Decimal::fromString(
                scalar(QStringLiteral("select coalesce(sum(MB_VALOR), 0) from BANCOMOV where CT_REGISTRO = 1 and "
                                      "MB_TIPO = '%1' and MB_DATALACTO between '2025-03-01' and '%2'")
                           .arg(QLatin1String(tipo), QLatin1String(ate)))
                    .toString());
        };
        return soma("D") - soma("C");
    }

    QTemporaryDir data_;
    std::unique_ptr<IntegracaoContabil> run_;
};

TEST_P(BaixasComAcrescimosTest, InterestFineDiscountAndAPartialPaymentReachTheEntriesAndTheBankMatchesItsStatement)
{
    titulo(true, 1, 10, Baixa("1020", "20", "0", "0", "101"));
    titulo(true, 2, 11, Baixa("950", "0", "0", "50", "102"));
    titulo(true, 3, 12, Baixa("1015", "0", "15", "0", "103"));
    // Paid in part: the rest becomes a title of its own.
    titulo(true, 4, 13, Baixa("600", "0", "0", "0", "104", true));
    titulo(false, 11, 10, Baixa("1030", "30", "0", "0", "AV1"));
    titulo(false, 12, 11, Baixa("980", "0", "0", "20", "AV2"));
    titulo(false, 13, 12, Baixa("700", "0", "0", "0", "AV3", true));

    const ResultadoIntegracao r = rodar();
    for (const QString& l : r.log)
        EXPECT_TRUE(l.contains(QString::fromUtf8("Lançamento OK."))) << l.toStdString();
    EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();

    // Paid out 1.020 + 950 + 1.015 + 600 = 3.585; received 1.030 + 980 +
    // 700 = 2.710: the bank account moves 2.710 - 3.585 = -875.
    EXPECT_EQ(extrato(), dinheiro("-875"));
    const QMap<QString, Decimal> m = movimento();
    EXPECT_EQ(m.value("00050"), dinheiro("-875"));
    EXPECT_EQ(m.value("00200"), dinheiro("20"));  // interest paid
    EXPECT_EQ(m.value("00210"), dinheiro("15"));  // fine paid
    EXPECT_EQ(m.value("00221"), dinheiro("-50"));  // discount obtained
    EXPECT_EQ(m.value("00201"), dinheiro("-30"));  // interest received
    EXPECT_EQ(m.value("00220"), dinheiro("20"));  // discount granted
    if (GetParam().simples || GetParam().modo == PlanilhaContabil) {
        // Single entry: each line against the bank, 3 x 1.000 + 600 and
        // 2 x 1.000 + 700.
        EXPECT_EQ(m.value("00100"), dinheiro("3600"));
        EXPECT_EQ(m.value("00111"), dinheiro("-2700"));
    } else {
        // The supplier and the client lose what the titles were worth.
        EXPECT_EQ(m.value("00300"), dinheiro("3600"));
        EXPECT_EQ(m.value("00400"), dinheiro("-2700"));
    }
    Decimal total;
    for (const Decimal& v : m)
        total += v;
    EXPECT_TRUE(total.isZero()) << total.toString().toStdString();

    if (GetParam().modo == OnLine) {
        const QString pasta = QDir(data_.path()).filePath("Contabil/2025");
        fixture::AuditarLancamentos(pasta, "0001");
        // The bank's balance row: its March debits less credits.
        const test::PxDump d = test::pxdump(QDir(pasta).filePath("Sa0001.db"));
        const QStringList contas = d.column("Sl_Cta"), deb = d.column("Sl_D03"), cre = d.column("Sl_C03");
        const int i = int(contas.indexOf("00050"));
        ASSERT_GE(i, 0);
        EXPECT_EQ(Decimal::fromString(deb[i]) - Decimal::fromString(cre[i]), dinheiro("-875"));
    }
}

// A settlement whose amount paid is neither the title with what the
// settlement added nor with its own lines is refused, never posted off the
// bank's figure.
TEST_P(BaixasComAcrescimosTest, ASettlementWhoseAmountDoesNotAddUpIsRefusedAndNothingOfItIsPosted)
{
    // 1.000 paid 1.100 with only 20 of interest named.
    if (GetParam().modo == PlanilhaContabil)
        GTEST_SKIP() << "the worksheet lists every payable, whatever its checks find";
    titulo(true, 1, 10, Baixa("1100", "20", "0", "0", "101"));
    const ResultadoIntegracao r = rodar();
    EXPECT_TRUE(r.log.join('\n').contains(QString::fromUtf8("Valor baixado 1.100,00 não confere"))) << r.log.join('\n').toStdString();
    EXPECT_TRUE(movimento().isEmpty());
}

// A settlement integrated in March, cancelled ("Excluir Cheque" for the
// payable) and settled again in April: the April run finds the March entry,
// undoes what is left of it and posts the new settlement, so that the books
// hold the April settlement once and the bank matches its statement; a
// second April run finds it integrated.
class BaixaCanceladaTest : public BaixasComAcrescimosTest {
protected:
    // Cancels the title's settlement on `data` through its side's service:
    // "Excluir Cheque" for the payable, the receivables' cancellation.
    void cancelar(bool pagar, int titulo, const char* cheque, const QDate& data = {})
    {
        if (!pagar) {
            finance::receivables::ReceivableSettlement::cancelarBaixa(titulo, "0001", data);
            return;
        }
        finance::payables::PayableSettlementCancel::Plano p;
        p.titulo = titulo;
        p.empresa = "0001";
        p.movimentoTitulo =
            scalar(QStringLiteral("select MB_REGISTRO from FORTITULOS where TI_REGISTRO = %1").arg(titulo)).toInt();
        p.contaRegistro = 1;
        p.titulosCheque = finance::payables::PayableSettlementCancel::titulosDoCheque(cheque, 1);
        p.opcao = finance::payables::PayableSettlementCancel::ExcluirCheque;
        p.cheque = cheque;
        p.dataCancelamento = data;
        ASSERT_EQ(finance::payables::PayableSettlementCancel::executar(p), 1);
    }
    // The accounts the entries moved, those left at 0 dropped.
    QMap<QString, Decimal> movido()
    {
        QMap<QString, Decimal> m = movimento();
        for (auto it = m.begin(); it != m.end();)
            it = it.value().isZero() ? m.erase(it) : std::next(it);
        return m;
    }
};

TEST_P(BaixaCanceladaTest, ASettlementCancelledAndMadeAgainInAnotherMonthIsPostedOnceWithItsReversal)
{
    titulo(true, 1, 10, Baixa("1000", "0", "0", "0", "101"));
    titulo(false, 11, 10, Baixa("1000", "0", "0", "0", "AV1"));
    ASSERT_TRUE(rodar().erro.isEmpty());
    const qsizetype marco = fixture::LerLancamentos(QDir(data_.path()).filePath("Contabil/2025"), "0001").size();
    ASSERT_GT(marco, 0);

    finance::payables::PayableSettlementCancel::Plano p;
    p.titulo = 1;
    p.empresa = "0001";
    p.movimentoTitulo = scalar("select MB_REGISTRO from FORTITULOS where TI_REGISTRO = 1").toInt();
    p.contaRegistro = 1;
    p.titulosCheque = finance::payables::PayableSettlementCancel::titulosDoCheque("101", 1);
    p.opcao = finance::payables::PayableSettlementCancel::ExcluirCheque;
    p.cheque = "101";
    ASSERT_EQ(finance::payables::PayableSettlementCancel::executar(p), 1);
    finance::receivables::ReceivableSettlement::cancelarBaixa(11, "0001");
    BaixaServico pagar = Baixa("1020", "20", "0", "0", "201");
    pagar.data = QDate(2025, 4, 8);
    pagar.tipo = 11;
    pagar.tipoCodigo = "0001";
    fixture::BaixarPeloServico(true, 1, pagar);
    BaixaServico receber = Baixa("1030", "30", "0", "0", "AV2");
    receber.data = QDate(2025, 4, 8);
    receber.tipoCodigo = "0001";
    fixture::BaixarPeloServico(false, 11, receber);

    const ResultadoIntegracao abril = rodar("01/04/2025", "30/04/2025");
    EXPECT_TRUE(abril.erro.isEmpty()) << abril.erro.toStdString();
    for (const auto& [tipo, titulo] : {std::pair{"D", 1}, std::pair{"R", 11}})
        EXPECT_TRUE(abril.log.contains(LinhaLog(tipo, "0001", QString::number(titulo),
                                                QString::fromUtf8("Baixa integrada em 03/2025 estornada."))))
            << abril.log.join('\n').toStdString();
    // Over both months the books hold the April settlements alone: the
    // supplier 1.000 and interest 20 paid, the client 1.000 and interest 30
    // received; the bank 1.030 - 1.020 = 10, as its statement (March's
    // movements went with their settlements).
    EXPECT_EQ(extrato("2025-04-30"), dinheiro("10"));
    const QMap<QString, Decimal> m = movimento();
    EXPECT_EQ(m.value("00050"), dinheiro("10"));
    EXPECT_EQ(m.value("00200"), dinheiro("20"));
    EXPECT_EQ(m.value("00201"), dinheiro("-30"));
    EXPECT_EQ(m.value(GetParam().simples ? "00100" : "00300"), dinheiro("1000"));
    EXPECT_EQ(m.value(GetParam().simples ? "00111" : "00400"), dinheiro("-1000"));
    const QString pasta = QDir(data_.path()).filePath("Contabil/2025");
    fixture::AuditarLancamentos(pasta, "0001");
    QList<fixture::LinhaLancada> linhas = fixture::LerLancamentos(pasta, "0001");
    EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(), [](const fixture::LinhaLancada& l) { return l.mes == 3; }),
              marco);

    const ResultadoIntegracao outra = rodar("01/04/2025", "30/04/2025");
    for (const auto& [tipo, titulo] : {std::pair{"D", 1}, std::pair{"R", 11}})
        EXPECT_TRUE(outra.log.contains(
            LinhaLog(tipo, "0001", QString::number(titulo), QString::fromUtf8("Lançamento já integrado."))))
            << outra.log.join('\n').toStdString();
    EXPECT_EQ(fixture::LerLancamentos(pasta, "0001").size(), linhas.size());
}

// Settled and integrated in March, cancelled on 8 April and never settled
// again: the April run undoes the March entry on 08/04, so that over both
// months every account is back at 0 and the bank matches its statement
// (the cancellation took the movements away: 0); a second April run finds
// nothing left to undo.
TEST_P(BaixaCanceladaTest, ASettlementCancelledAndNotMadeAgainIsUndoneInTheMonthOfTheCancellation)
{
    titulo(true, 1, 10, Baixa("1020", "20", "0", "0", "101"));
    titulo(false, 11, 10, Baixa("1030", "30", "0", "0", "AV1"));
    ASSERT_TRUE(rodar().erro.isEmpty());
    ASSERT_FALSE(movido().isEmpty());
    const QString pasta = QDir(data_.path()).filePath("Contabil/2025");
    const qsizetype marco = fixture::LerLancamentos(pasta, "0001").size();

    cancelar(true, 1, "101", QDate(2025, 4, 8));
    cancelar(false, 11, "AV1", QDate(2025, 4, 8));
    const ResultadoIntegracao abril = rodar("01/04/2025", "30/04/2025");
    EXPECT_TRUE(abril.erro.isEmpty()) << abril.erro.toStdString();
    for (const auto& [tipo, titulo] : {std::pair{"D", 1}, std::pair{"R", 11}})
        EXPECT_TRUE(abril.log.contains(LinhaLog(tipo, "0001", QString::number(titulo),
                                                QString::fromUtf8("Baixa integrada em 03/2025 estornada."))))
            << abril.log.join('\n').toStdString();
    // March: supplier 1.000 + interest 20 against the bank 1.020, the bank
    // 1.030 against the client 1.000 + interest 30; April the same turned
    // round: 0 on every account.
    EXPECT_EQ(movido(), (QMap<QString, Decimal>{})) << "every account back at 0";
    EXPECT_EQ(extrato("2025-04-30"), dinheiro("0"));
    fixture::AuditarLancamentos(pasta, "0001");
    const QList<fixture::LinhaLancada> linhas = fixture::LerLancamentos(pasta, "0001");
    EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(), [](const fixture::LinhaLancada& l) { return l.mes == 3; }),
              marco)
        << "March is left as it was";
    EXPECT_TRUE(std::all_of(linhas.begin(), linhas.end(),
                            [](const fixture::LinhaLancada& l) { return l.mes == 3 || l.dia == "08"; }))
        << "the reversal is dated on the cancellation";

    const ResultadoIntegracao outra = rodar("01/04/2025", "30/04/2025");
    EXPECT_FALSE(outra.log.join('\n').contains(QString::fromUtf8("estornada"))) << outra.log.join('\n').toStdString();
    EXPECT_EQ(fixture::LerLancamentos(pasta, "0001").size(), linhas.size());

    // Settled again in May for 1.000 each: posted as a new settlement, with
    // nothing more to undo; the bank 1.000 - 1.000 = 0.
    for (const auto& [pagar, titulo, documento] : {std::tuple{true, 1, "301"}, std::tuple{false, 11, "AV3"}}) {
        BaixaServico b = Baixa("1000", "0", "0", "0", documento);
        b.data = QDate(2025, 5, 6);
        b.tipo = 11;
        b.tipoCodigo = "0001";
        fixture::BaixarPeloServico(pagar, titulo, b);
    }
    const ResultadoIntegracao maio = rodar("01/05/2025", "31/05/2025");
    EXPECT_TRUE(maio.erro.isEmpty()) << maio.erro.toStdString();
    for (const auto& [tipo, titulo] : {std::pair{"D", 1}, std::pair{"R", 11}})
        EXPECT_TRUE(maio.log.contains(
            LinhaLog(tipo, "0001", QString::number(titulo), QString::fromUtf8("Lançamento OK."))))
            << maio.log.join('\n').toStdString();
    EXPECT_FALSE(maio.log.join('\n').contains(QString::fromUtf8("estornada"))) << maio.log.join('\n').toStdString();
    EXPECT_EQ(movido(), (QMap<QString, Decimal>{{GetParam().simples ? "00100" : "00300", dinheiro("1000")},
                                                {GetParam().simples ? "00111" : "00400", dinheiro("-1000")}}));
}

// Settled on 10 March and integrated, cancelled on the 12th and settled
// again on the 15th with interest: the March run after it posts the second
// settlement as its own entry, with the first one undone, not "já
// integrado". The books then hold the second settlement alone: the supplier
// 1.000 and interest 20 paid, the client 1.000 and interest 30 received, the
// bank 1.030 - 1.020 = 10, as its statement; another run posts nothing.
TEST_P(BaixaCanceladaTest, ASecondSettlementInTheSameMonthIsItsOwnEntry)
{
    titulo(true, 1, 10, Baixa("1000", "0", "0", "0", "101"));
    titulo(false, 11, 10, Baixa("1000", "0", "0", "0", "AV1"));
    ASSERT_TRUE(rodar().erro.isEmpty());

    cancelar(true, 1, "101", QDate(2025, 3, 12));
    cancelar(false, 11, "AV1", QDate(2025, 3, 12));
    BaixaServico pagar = Baixa("1020", "20", "0", "0", "201");
    pagar.data = QDate(2025, 3, 15);
    pagar.tipo = 11;
    pagar.tipoCodigo = "0001";
    fixture::BaixarPeloServico(true, 1, pagar);
    BaixaServico receber = Baixa("1030", "30", "0", "0", "AV2");
    receber.data = QDate(2025, 3, 15);
    receber.tipoCodigo = "0001";
    fixture::BaixarPeloServico(false, 11, receber);

    const ResultadoIntegracao segunda = rodar();
    EXPECT_TRUE(segunda.erro.isEmpty()) << segunda.erro.toStdString();
    for (const auto& [tipo, titulo] : {std::pair{"D", 1}, std::pair{"R", 11}}) {
        EXPECT_TRUE(segunda.log.contains(LinhaLog(tipo, "0001", QString::number(titulo),
                                                  QString::fromUtf8("Baixa integrada em 03/2025 estornada."))))
            << segunda.log.join('\n').toStdString();
        EXPECT_FALSE(segunda.log.contains(LinhaLog(tipo, "0001", QString::number(titulo),
                                                   QString::fromUtf8("Lançamento já integrado."))));
    }
    const QMap<QString, Decimal> m = movido();
    EXPECT_EQ(m.value("00050"), dinheiro("10"));
    EXPECT_EQ(m.value("00200"), dinheiro("20"));
    EXPECT_EQ(m.value("00201"), dinheiro("-30"));
    EXPECT_EQ(m.value(GetParam().simples ? "00100" : "00300"), dinheiro("1000"));
    EXPECT_EQ(m.value(GetParam().simples ? "00111" : "00400"), dinheiro("-1000"));
    EXPECT_EQ(m.size(), 5) << "nothing else moved";
    EXPECT_EQ(extrato(), dinheiro("10"));
    const QString pasta = QDir(data_.path()).filePath("Contabil/2025");
    fixture::AuditarLancamentos(pasta, "0001");
    const qsizetype linhas = fixture::LerLancamentos(pasta, "0001").size();

    const ResultadoIntegracao terceira = rodar();
    for (const auto& [tipo, titulo] : {std::pair{"D", 1}, std::pair{"R", 11}})
        EXPECT_TRUE(terceira.log.contains(
            LinhaLog(tipo, "0001", QString::number(titulo), QString::fromUtf8("Lançamento já integrado."))))
            << terceira.log.join('\n').toStdString();
    EXPECT_EQ(fixture::LerLancamentos(pasta, "0001").size(), linhas);
}

// A payable of 1.000,00 paid 600,00 on 13 March, the rest a title of its
// own (as the shortfall dialog writes it), integrated; the rest paid on the
// 20th and the month integrated again: the rest is its own entry, the first
// payment is not posted twice. The books: the supplier 600 + 400 = 1.000
// paid, the bank 1.000 out.
TEST_P(BaixaCanceladaTest, APartialPaymentAndThenTheRestInTheSameMonthAreEachTheirOwnEntry)
{
    titulo(true, 4, 13, Baixa("600", "0", "0", "0", "104", true));
    int resto = 0;
    {
        db::UnitOfWork work;
        finance::payables::PayableRemainderTitles::Titulo t = finance::payables::PayableRemainderTitles::iniciar(4);
        finance::payables::PayableRemainderTitles::receberSaldo(t, dinheiro("400"));
        t.vencimento = QDate(2025, 4, 13);
        resto = finance::payables::PayableRemainderTitles::gravar(4, t);
        work.commit();
    }
    ASSERT_GT(resto, 0);
    const ResultadoIntegracao primeira = rodar();
    ASSERT_TRUE(primeira.erro.isEmpty()) << primeira.erro.toStdString();
    BaixaServico b = Baixa("400", "0", "0", "0", "105");
    b.data = QDate(2025, 3, 20);
    b.tipo = 11;
    b.tipoCodigo = "0001";
    fixture::BaixarPeloServico(true, resto, b);

    const ResultadoIntegracao segunda = rodar();
    EXPECT_TRUE(segunda.erro.isEmpty()) << segunda.erro.toStdString();
    EXPECT_TRUE(segunda.log.contains(LinhaLog("D", "0001", QString::number(resto), QString::fromUtf8("Lançamento OK."))))
        << segunda.log.join('\n').toStdString();
    EXPECT_TRUE(segunda.log.contains(LinhaLog("D", "0001", "4", QString::fromUtf8("Lançamento já integrado."))))
        << segunda.log.join('\n').toStdString();
    EXPECT_EQ(movido(), (QMap<QString, Decimal>{{"00050", dinheiro("-1000")},
                                                {GetParam().simples ? "00100" : "00300", dinheiro("1000")}}));
    EXPECT_EQ(extrato(), dinheiro("-1000"));
}

// The run's own check of what it wrote: balances against the sum of the
// month's entries. After the first March run, the bank's row of its entry
// is deleted from the March entries through the table writer, as an
// accounting user deleting an entry row without its balance would; the
// next March run posts another title and finds the bank's credits apart:
// 1.020,00 + 950,00 = 1.970,00 in the balance, 950,00 in the entries.
class ConferenciaSaldosTest : public BaixasComAcrescimosTest {};

TEST_P(ConferenciaSaldosTest, BalancesApartFromTheEntriesAreReportedWithBothSums)
{
    titulo(true, 1, 10, Baixa("1020", "20", "0", "0", "101"));
    const ResultadoIntegracao primeira = rodar();
    ASSERT_TRUE(primeira.erro.isEmpty()) << primeira.erro.toStdString();
    EXPECT_FALSE(primeira.log.join('\n').contains(QString::fromUtf8("não confere"))) << primeira.log.join('\n').toStdString();
    {
        paradox::ParadoxTable lancamentos(QDir(data_.path()).filePath("Contabil/2025"), "La000103");
        lancamentos.open();
        ASSERT_TRUE(lancamentos.locate({"Lc_Cre"}, {"00050"}));
        lancamentos.deleteRecord();
        lancamentos.close();
    }
    titulo(true, 2, 11, Baixa("950", "0", "0", "50", "102"));
    const ResultadoIntegracao segunda = rodar();
    EXPECT_TRUE(segunda.log.contains(QString::fromUtf8("Saldo da conta 00050 em 03/2025 não confere com os "
                                                       "lançamentos: créditos 1.970,00 no saldo, 950,00 nos "
                                                       "lançamentos.")))
        << segunda.log.join('\n').toStdString();
    EXPECT_EQ(segunda.log.filter(QString::fromUtf8("não confere com os lançamentos")).size(), 1)
        << "only the bank's credits are apart";
}

// The same in two months of one run: each month's findings, March's
// before April's.
TEST_P(ConferenciaSaldosTest, EachMonthApartIsReportedInTheMonthsOrder)
{
    const auto abril = [&](int registro, int dia, BaixaServico b) {
        fixture::TituloGravado t;
        t.registro = registro;
        t.parte = 1;
        t.conta = 1;
        t.emissao = QDate(2025, 3, 1);
        t.linhas << fixture::Linha(10, "1000", "PRINCIPAL");
        fixture::GravarTitulo(true, t);
        b.data = QDate(2025, 4, dia);
        b.tipo = 11;
        b.tipoCodigo = "0001";
        fixture::BaixarPeloServico(true, registro, b);
    };
    titulo(true, 1, 10, Baixa("1020", "20", "0", "0", "101"));
    abril(2, 10, Baixa("1000", "0", "0", "0", "102"));
    const ResultadoIntegracao primeira = rodar("01/03/2025", "30/04/2025");
    ASSERT_TRUE(primeira.erro.isEmpty()) << primeira.erro.toStdString();
    EXPECT_FALSE(primeira.log.join('\n').contains(QString::fromUtf8("não confere"))) << primeira.log.join('\n').toStdString();
    for (const char* mes : {"La000103", "La000104"}) {
        paradox::ParadoxTable lancamentos(QDir(data_.path()).filePath("Contabil/2025"), mes);
        lancamentos.open();
        ASSERT_TRUE(lancamentos.locate({"Lc_Cre"}, {"00050"})) << mes;
        lancamentos.deleteRecord();
        lancamentos.close();
    }
    titulo(true, 3, 11, Baixa("950", "0", "0", "50", "103"));
    abril(4, 11, Baixa("1000", "0", "0", "0", "104"));
    const ResultadoIntegracao segunda = rodar("01/03/2025", "30/04/2025");
    const QStringList achados = segunda.log.filter(QString::fromUtf8("não confere com os lançamentos"));
    ASSERT_EQ(achados.size(), 2) << segunda.log.join('\n').toStdString();
    EXPECT_TRUE(achados[0].contains(QString::fromUtf8("Saldo da conta 00050 em 03/2025 não confere com os "
                                                      "lançamentos: créditos 1.970,00 no saldo, 950,00 nos "
                                                      "lançamentos.")))
        << achados[0].toStdString();
    EXPECT_TRUE(achados[1].contains(QString::fromUtf8("Saldo da conta 00050 em 04/2025 não confere com os "
                                                      "lançamentos: créditos 2.000,00 no saldo, 1.000,00 nos "
                                                      "lançamentos.")))
        << achados[1].toStdString();
}

// The text layouts and the worksheet: a settlement given out in March,
// cancelled on 8 April and settled again on the 15th with interest. The
// other software already holds March; the April run gives it the reversal
// of the March settlement, dated on the cancellation, and the new one.
class BaixaCanceladaTextoTest : public BaixaCanceladaTest {
protected:
    // The accounts moved by the run's own records (see movimento()), added
    // to `total`.
    void somar(QMap<QString, Decimal>& total)
    {
        for (auto [conta, v] : movimento().asKeyValueRange())
            total[conta] += v;
    }
    QStringList arquivo()
    {
        QFile f(QDir(data_.path()).filePath("Integracao.Txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList linhas = QString::fromLatin1(f.readAll()).split("\r\n");
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        return linhas;
    }
};

TEST_P(BaixaCanceladaTextoTest, ASettlementGivenOutAndCancelledIsReversedInTheNextMonthsOutput)
{
    titulo(true, 1, 10, Baixa("1000", "0", "0", "0", "101"));
    const ResultadoIntegracao marco = rodar();
    ASSERT_TRUE(marco.erro.isEmpty()) << marco.erro.toStdString();
    QMap<QString, Decimal> total;
    somar(total);
    const QString fornecedor = GetParam().simples ? "00100" : "00300";
    ASSERT_EQ(total.value(fornecedor), dinheiro("1000"));

    cancelar(true, 1, "101", QDate(2025, 4, 8));
    BaixaServico pagar = Baixa("1020", "20", "0", "0", "201");
    pagar.data = QDate(2025, 4, 15);
    pagar.tipo = 11;
    pagar.tipoCodigo = "0001";
    fixture::BaixarPeloServico(true, 1, pagar);

    const ResultadoIntegracao abril = rodar("01/04/2025", "30/04/2025");
    EXPECT_TRUE(abril.erro.isEmpty()) << abril.erro.toStdString();
    const QString estornada = QString::fromUtf8("Baixa integrada em 03/2025 estornada.");
    EXPECT_TRUE(abril.log.contains(LinhaLog("D", "0001", "1", estornada)))
        << abril.log.join('\n').toStdString();
    somar(total);
    // Over both outputs, worked by hand: March paid the supplier 1.000 from
    // the bank; April takes it back (supplier -1.000, bank +1.000) and pays
    // 1.000 + 20 of interest: supplier 1.000 - 1.000 + 1.000 = 1.000, interest
    // 20, bank -1.000 + 1.000 - 1.020 = -1.020. One payment, not two.
    EXPECT_EQ(total.value(fornecedor), dinheiro("1000"));
    EXPECT_EQ(total.value("00200"), dinheiro("20"));
    EXPECT_EQ(total.value("00050"), dinheiro("-1020"));

    if (GetParam().modo == TextoLayout3 && !GetParam().simples) {
        // The file as the other software reads it: the two March lines turned
        // round on the 8th (the supplier's debit now a credit, the bank's
        // credit a debit), each history on its account's side; then the new
        // settlement.
        const QStringList linhas = arquivo();
        ASSERT_GE(linhas.size(), 5) << linhas.join('\n').toStdString();
        EXPECT_EQ(linhas[0], "08;;00300;1000,00;  " + estornada + " ");
        EXPECT_EQ(linhas[1], "08;00050;;1000,00;" + estornada + "   ");
        EXPECT_EQ(linhas.size(), 5) << linhas.join('\n').toStdString();
        EXPECT_EQ(linhas.filter(estornada).size(), 2);
    }

    // April run again: its new file holds the reversal once more (it
    // replaces the one before); May has nothing to reverse.
    const ResultadoIntegracao outra = rodar("01/04/2025", "30/04/2025");
    EXPECT_EQ(outra.log.filter(estornada).size(), 1) << outra.log.join('\n').toStdString();
    const ResultadoIntegracao maio = rodar("01/05/2025", "31/05/2025");
    EXPECT_TRUE(maio.log.filter(QString::fromUtf8("estornada")).isEmpty())
        << maio.log.join('\n').toStdString();
}

// A settlement cancelled in the month it was given out, before a new run of
// that month: the new file simply leaves it out, with no reversal; nor does
// the next month reverse it.
TEST_P(BaixaCanceladaTextoTest, ASettlementCancelledBeforeItsMonthIsGivenOutAgainIsLeftOut)
{
    titulo(true, 1, 10, Baixa("1000", "0", "0", "0", "101"));
    ASSERT_TRUE(rodar().erro.isEmpty());
    cancelar(true, 1, "101", QDate(2025, 3, 20));
    const ResultadoIntegracao denovo = rodar();
    EXPECT_TRUE(denovo.log.filter(QString::fromUtf8("estornada")).isEmpty())
        << denovo.log.join('\n').toStdString();
    EXPECT_TRUE(movido().isEmpty());
    const ResultadoIntegracao abril = rodar("01/04/2025", "30/04/2025");
    EXPECT_TRUE(abril.log.filter(QString::fromUtf8("estornada")).isEmpty())
        << abril.log.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(OnLine, ConferenciaSaldosTest, ::testing::Values(Saida{OnLine, false, "Dobradas"}),
                         [](const ::testing::TestParamInfo<Saida>& i) { return std::string(i.param.nome); });

INSTANTIATE_TEST_SUITE_P(OnLine, BaixaCanceladaTest,
                         ::testing::Values(Saida{OnLine, false, "Dobradas"}, Saida{OnLine, true, "Simples"}),
                         [](const ::testing::TestParamInfo<Saida>& i) { return std::string(i.param.nome); });

INSTANTIATE_TEST_SUITE_P(Textos, BaixaCanceladaTextoTest,
                         ::testing::Values(Saida{TextoLayout3, false, "Layout3"},
                                           Saida{TextoLayout3, true, "Layout3Simples"},
                                           Saida{TextoLayout1, false, "Layout1"},
                                           Saida{TextoLayout2, true, "Layout2Simples"},
                                           Saida{PlanilhaContabil, true, "Planilha"}),
                         [](const ::testing::TestParamInfo<Saida>& i) { return std::string(i.param.nome); });

INSTANTIATE_TEST_SUITE_P(Saidas, BaixasComAcrescimosTest,
                         ::testing::Values(Saida{OnLine, false, "OnLine"}, Saida{OnLine, true, "OnLineSimples"},
                                           Saida{TextoLayout1, false, "Layout1"},
                                           Saida{TextoLayout1, true, "Layout1Simples"},
                                           Saida{TextoLayout2, false, "Layout2"},
                                           Saida{TextoLayout2, true, "Layout2Simples"},
                                           Saida{TextoLayout3, false, "Layout3"},
                                           Saida{TextoLayout3, true, "Layout3Simples"},
                                           Saida{PlanilhaContabil, true, "Planilha"}),
                         [](const ::testing::TestParamInfo<Saida>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace acrescimos
}  // namespace kv::accounting
