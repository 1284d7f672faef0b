#include "accounting/PendingBalances.h"
#include "platform/ParadoxTable.h"
#include "support/QStringPrinting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

using paradox::FieldType;
using paradox::ParadoxTable;

Decimal valor(const char* v)
{
    return Decimal::fromString(QString::fromLatin1(v));
}

// A balance table of two accounts and one month column, keyed on the
// account (1) or without a key (0), held as a posting run holds it: the
// first account starts with 1.50 kept from an earlier run.
class PendingBalancesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        {
            ParadoxTable novo(pasta_.path(), "Sa");
            novo.setFieldDefs(
                {{"Sl_Cta", FieldType::Alpha, 5, false}, {"Sl_D01", FieldType::Number, 0, false}});
            novo.createTable(GetParam());
        }
        t_.setExclusive(true);
        t_.open();
        t_.setDeferredWrites(true);
        for (const char* conta : {"00100", "00200"}) {
            t_.append();
            t_.setValue("Sl_Cta", conta);
            if (QByteArray(conta) == "00100")
                t_.setValue("Sl_D01", 1.5);
            t_.post();
        }
    }
    // The month column of an account as the table holds it; "" when null.
    QString guardado(const char* conta)
    {
        EXPECT_TRUE(t_.locate({"Sl_Cta"}, {conta}));
        return t_.isNull("Sl_D01") ? QString()
                                   : Decimal::fromDouble(t_.value("Sl_D01").toDouble()).toString(2);
    }
    QTemporaryDir pasta_;
    ParadoxTable t_{pasta_.path(), "Sa"};
};

TEST_P(PendingBalancesTest, MovesReachTheRowsOnceWrittenAndARolledBackBatchLeavesNothing)
{
    PendingBalances p(t_);
    const int porConta = p.search({"Sl_Cta"});
    // Found, and found again the same.
    const int primeira = p.find(porConta, {"00100"});
    ASSERT_GE(primeira, 0);
    EXPECT_EQ(p.keyText(primeira, "Sl_Cta"), "00100");
    EXPECT_EQ(p.find(porConta, {"00999"}), -1);
    p.add(primeira, "Sl_D01", valor("2.25"));
    p.add(p.find(porConta, {"00100"}), "Sl_D01", valor("0.10"));

    // A batch that fails: the caller rolls the table and the sums back.
    const int tabela = t_.savepoint();
    const int sp = p.savepoint();
    p.add(p.find(porConta, {"00200"}), "Sl_D01", valor("7"));
    p.add(primeira, "Sl_D01", valor("100"));
    t_.rollbackTo(tabela);
    t_.releaseSavepoint(tabela);
    p.rollbackTo(sp);
    p.release(sp);

    p.write();
    p.written();
    EXPECT_EQ(guardado("00100"), "3.85");
    EXPECT_EQ(guardado("00200"), "");
    // A later write puts only what was moved since the one before.
    p.add(primeira, "Sl_D01", valor("1"));
    p.write();
    p.written();
    p.write();
    EXPECT_EQ(guardado("00100"), "4.85");
    EXPECT_EQ(guardado("00200"), "");
    EXPECT_THROW(p.add(primeira, "Sl_D13", valor("1")), paradox::ParadoxError);
}

// Columns named by the same texts at every move, by texts made anew and
// spelt in another case: each move reaches its own column.
TEST(PendingBalancesColumns, EachTextNamesItsOwnColumn)
{
    QTemporaryDir pasta;
    {
        ParadoxTable novo(pasta.path(), "Sb");
        novo.setFieldDefs({{"Sl_Cta", FieldType::Alpha, 5, false},
                           {"Sl_D01", FieldType::Number, 0, false},
                           {"Sl_C01", FieldType::Number, 0, false}});
        novo.createTable(1);
    }
    ParadoxTable t(pasta.path(), "Sb");
    t.setExclusive(true);
    t.open();
    t.setDeferredWrites(true);
    t.append();
    t.setValue("Sl_Cta", "00100");
    t.post();
    PendingBalances p(t);
    const int linha = p.find(p.search({"Sl_Cta"}), {"00100"});
    ASSERT_GE(linha, 0);
    const QString debito = QStringLiteral("Sl_D01"), credito = QStringLiteral("Sl_C01");
    for (int i = 0; i < 3; ++i) {
        p.add(linha, debito, valor("1"));
        p.add(linha, credito, valor("10"));
        p.add(linha, QString("sl_c0") + QString::number(1), valor("100"));
        p.add(linha, QString("Sl_D") + QString("01"), valor("1000"));
    }
    EXPECT_THROW(p.add(linha, QStringLiteral("Sl_D02"), valor("1")), paradox::ParadoxError);
    EXPECT_THROW(p.add(linha, QStringLiteral("Sl_D02"), valor("1")), paradox::ParadoxError);
    p.write();
    p.written();
    ASSERT_TRUE(t.locate({"Sl_Cta"}, {"00100"}));
    EXPECT_EQ(Decimal::fromDouble(t.value("Sl_D01").toDouble()).toString(2), "3003.00");
    EXPECT_EQ(Decimal::fromDouble(t.value("Sl_C01").toDouble()).toString(2), "330.00");
}

INSTANTIATE_TEST_SUITE_P(Saldos, PendingBalancesTest, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return i.param == 1 ? std::string("Keyed") : std::string("Keyless");
                         });

}  // namespace
}  // namespace kv::accounting
