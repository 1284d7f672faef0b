/*
 * Checks two rules for account codes: the check digit of a five-digit code, and the code proposed
 * for a new account in a chart of accounts kept in a Paradox table. The chart tests write rows to
 * a temporary folder and ask for the next code with the previous group, the wanted group and the
 * current code. They share process-wide configuration, company data and open tables, which the
 * fixture sets up and clears around each test.
 */
#include "common/AccountNumbers.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "common/TEmpresaDados.h"
#include "platform/ConversionError.h"
#include "platform/ParadoxTable.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(AccountNumbers, TheCheckDigitWeighsPositionsTwoToFiveAndGivesOneForZeroAndTen)
{
    // The digits fit weights 2, 3, 4 and 5 on positions two to five, with the remainder by 11
    // taken from 11: 00013 gives 4 + 15 = 19, remainder 8, digit 3. The first position does not
    // count, so 10000 sums to 0, and 00009 gives 45, remainder 1; these are the zero and ten
    // cases, both answered with 1.
    const std::pair<const char*, const char*> casos[] = {
        {"12345", "1"}, {"00001", "6"}, {"10000", "1"}, {"00009", "1"}, {"00013", "3"}, {"99999", "6"},
    };
    for (const auto& [conta, digito] : casos)
        EXPECT_EQ(CalcularDigitoConta(conta), digito) << conta;
    // A letter, a short code, an empty one and a trailing space must all throw, with the input
    // quoted in the message.
    for (const char* ruim : {"1a345", "1234", "", "1234 "}) {
        try {
            CalcularDigitoConta(ruim);
            ADD_FAILURE() << ruim;
        } catch (const ConversionError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("'" + QString(ruim) + "'")) << e.what();
        }
    }
}

class NextAccountTest : public test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // Read first, so that the values set below replace the ones it loads.
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigoPlanoDeContas = "0001";
        configuracaoGlobal().mesAno = 12025;
        EmpresaDados() = TEmpresaDados();
    }
    void TearDown() override
    {
        // The tables are closed while their folder still exists; data_ is removed only when the
        // fixture is destroyed.
        LocalAccountingTables::instance().fecharTodas();
        EmpresaDados() = TEmpresaDados();
        IsolatedTest::TearDown();
    }
    // Each row needs four strings: the two group parts, the grade and the account code.
    void plano(const QList<QStringList>& linhas)
    {
        LocalAccountingTables& t = LocalAccountingTables::instance();
        ASSERT_TRUE(t.AbrirArquivoPlanoContas(1));
        paradox::ParadoxTable& p = *t.TaPlano();
        for (const QStringList& l : linhas) {
            p.append();
            p.setValue("Pl_Gp1", l[0]);
            p.setValue("Pl_Gp2", l[1]);
            p.setValue("Pl_Gra", l[2]);
            p.setValue("Pl_Cta", l[3]);
            p.post();
        }
        t.AbrirArquivoPlanoContas(2);
    }
    QTemporaryDir data_;
};

TEST_F(NextAccountTest, FiveDigitGroupsTakeTheGroupsNextCodeUnlessTakenOrUnknown)
{
    EXPECT_EQ(ProximaContaContabil("", "11201", ""), "00001");  // an empty chart
    plano({{"11201", "", "4", "00004"},
           {"11201", "", "5", "00010"},
           {"11201", "", "5", "00011"},
           {"21101", "", "4", "00020"},
           {"21101", "", "5", "00030"},
           {"31101", "", "4", "00040"},
           {"31101", "", "5", "TOTAL"}});
    struct Caso {
        const char* anterior;
        const char* grupo;
        const char* atual;
        const char* conta;
    };
    // The chart's highest numeric code is 00040, on a grade-4 row, so both fallbacks give 00041.
    const Caso casos[] = {
        {"11201", "11201", "00010", "00010"},  // its own group keeps the code
        {"", "11201", "", "00012"},            // the group's highest + 1
        {"", "21101", "", "00031"},            // another group, its own highest + 1
        {"", "99999", "", "00041"},            // not a grade-4 group: the chart's highest + 1
        {"", "31101", "", "00041"},            // a non-numeric code is passed over
    };
    for (const Caso& c : casos) {
        const QString conta = ProximaContaContabil(c.anterior, c.grupo, c.atual);
        EXPECT_EQ(conta, c.conta) << c.grupo;
    }
    EXPECT_GT(LocalAccountingTables::instance().UsoPlanoContas(), 0);  // the chart stays open
}

TEST_F(NextAccountTest, ATakenCandidateGivesTheChartsHighestPlusOneAndSevenDigitGroupsUseTheCompanysGrade)
{
    // Group 11201 would get 00010 + 1 = 00011, but 21101 holds that code, so the answer is the
    // chart's highest, 00061, plus one.
    plano({{"11201", "", "4", "00004"}, {"11201", "", "5", "00010"}, {"21101", "", "5", "00011"},
           {"21101", "", "5", "00050"}, {"11202", "01", "6", "00060"}, {"11202", "01", "5", "00061"}});
    // 00011 belongs to another group.
    EXPECT_EQ(ProximaContaContabil("", "11201", ""), "00062");
    EmpresaDados().PlanoConfigurado = "True";
    EmpresaDados().NiveisPlano = "6";
    // The seven digits join both group parts, 11202 and 01.
    EXPECT_EQ(ProximaContaContabil("1120201", "1120201", "00060"), "00060");
    {
        // The group's highest + 1 when free.
        LocalAccountingTables& t = LocalAccountingTables::instance();
        paradox::ParadoxTable& p = *t.TaPlano();
        p.first();
        // Moves 00061 to 00070, now the highest code both in group 1120201 and in the whole chart,
        // so the two calls below reach 00071 by different ways.
        ASSERT_TRUE(p.locate({"Pl_Cta"}, {"00061"}));
        p.edit();
        p.setValue("Pl_Cta", "00070");
        p.post();
    }
    EXPECT_EQ(ProximaContaContabil("", "1120201", ""), "00071");
    EXPECT_EQ(ProximaContaContabil("", "1120299", ""), "00071");  // no such group: the chart's highest + 1
}

}  // namespace
}  // namespace kv
