#include "platform/ParadoxCompare.h"
#include "platform/ParadoxTable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kv::paradox {
namespace {

// Locates repeated on one field list follow every change of the rows and of
// the view: posts, edits, deletes, another order and a range.
TEST(ParadoxLocate, RepeatedLocatesFollowPostsEditsDeletesOrdersAndRanges)
{
    QTemporaryDir dir;
    ParadoxTable t(dir.path(), "T");
    t.setFieldDefs({{"Reg", FieldType::Alpha, 3, false},
                    {"Conta", FieldType::Alpha, 5, false},
                    {"Valor", FieldType::Number, 0, false}});
    t.createTable(1);
    t.addIndex({"i_Conta", {"Conta"}, false, true});
    t.open();
    auto incluir = [&](const char* reg, const char* conta, double valor) {
        t.append();
        t.setValue("Reg", reg);
        t.setValue("Conta", conta);
        t.setValue("Valor", valor);
        t.post();
    };
    incluir("003", "abc", 3);
    incluir("001", "ABC", 1);
    EXPECT_TRUE(t.locate({"Conta"}, {"ABC"}));
    EXPECT_EQ(t.text("Reg"), "001");
    EXPECT_TRUE(t.locate({"Conta"}, {"abc"}, true));
    EXPECT_EQ(t.text("Reg"), "001");  // the first in key order
    EXPECT_FALSE(t.locate({"Conta"}, {"xyz"}));
    incluir("002", "XYZ", 2);  // just posted
    EXPECT_TRUE(t.locate({"Conta"}, {"xyz"}, true));
    EXPECT_EQ(t.text("Reg"), "002");
    t.edit();
    t.setValue("Conta", "QQQ");
    t.post();
    EXPECT_FALSE(t.locate({"Conta"}, {"XYZ"}));
    EXPECT_TRUE(t.locate({"Conta", "Reg"}, {"QQQ", "002"}));
    t.deleteRecord();
    EXPECT_FALSE(t.locate({"Conta"}, {"QQQ"}));

    t.setIndexName("i_Conta");  // another order: "ABC" and "abc" compare equal there
    EXPECT_TRUE(t.locate({"Conta"}, {"ABC"}, true));
    t.setIndexFieldNames({});
    t.setRange({"003"}, {"003"});
    EXPECT_TRUE(t.locate({"Conta"}, {"ABC"}, true));
    EXPECT_EQ(t.text("Reg"), "003");
    EXPECT_FALSE(t.locate({"Conta"}, {"ABC"}));
    t.cancelRange();
    // Numbers, a partial key and a field named twice still compare value by value.
    EXPECT_TRUE(t.locate({"Valor"}, {3}));
    EXPECT_TRUE(t.locate({"Conta"}, {"AB"}, false, true));
    EXPECT_FALSE(t.locate({"Conta", "Conta"}, {"ABC", "abc"}));
}


// A locate on the first fields of a numeric key finds what a walk of the rows
// finds: the first in key order, a number given as text, nulls, a miss, and
// another order or a range walking the view instead.
// Rows put in the middle of the key order between locates (a month's
// balances, each new account among the others): every locate finds the row a
// walk of the rows in order finds first, the rows after the new one moved.
TEST(ParadoxLocate, LocatesBetweenRowsPutInTheMiddleOfTheKeyOrderFindTheFirstRowOfTheirValue)
{
    QTemporaryDir dir;
    ParadoxTable t(dir.path(), "S");
    t.setFieldDefs({{"Reg", FieldType::Alpha, 3, false}, {"Conta", FieldType::Alpha, 5, false}});
    t.createTable(1);
    t.open();
    // Keys out of order; accounts repeated, in upper and lower case.
    const std::vector<std::pair<const char*, const char*>> linhas = {
        {"050", "A"}, {"010", "B"}, {"090", "a"}, {"030", "C"}, {"070", "B"}, {"020", "c"},
        {"060", "D"}, {"005", "A"}, {"080", "d"}, {"040", "b"}, {"001", "E"}, {"095", "A"},
    };
    const QStringList contas = {"A", "a", "B", "b", "C", "c", "D", "d", "E", "X"};
    // The first row in key order with the account, as a walk finds it.
    auto primeiro = [&](const QString& conta, bool semCaixa) -> QString {
        QString achado;
        t.first();
        while (!t.eof() && achado.isEmpty()) {
            if (QString::compare(t.text("Conta"), conta, semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
                achado = t.text("Reg");
            t.next();
        }
        return achado;
    };
    for (const auto& [reg, conta] : linhas) {
        t.append();
        t.setValue("Reg", reg);
        t.setValue("Conta", conta);
        t.post();
        for (bool semCaixa : {false, true})
            for (const QString& c : contas) {
                const QString esperado = primeiro(c, semCaixa);
                const QString onde = QStringLiteral("after %1, %2 %3").arg(reg, c, semCaixa ? "ci" : "cs");
                ASSERT_EQ(t.locate({"Conta"}, {c}, semCaixa), !esperado.isEmpty()) << onde.toStdString();
                if (!esperado.isEmpty())
                    EXPECT_EQ(t.text("Reg"), esperado) << onde.toStdString();
            }
    }
}

TEST(ParadoxLocate, ALocateOnANumericKeyFindsTheRowAWalkOfTheRowsFinds)
{
    QTemporaryDir dir;
    ParadoxTable t(dir.path(), "R");
    t.setFieldDefs({{"Reg", FieldType::Long, 0, false},
                    {"Cod", FieldType::Short, 0, false},
                    {"Valor", FieldType::Number, 0, false}});
    t.createTable(2);
    t.addIndex({"i_Valor", {"Valor"}, false, false});
    t.open();
    const QList<std::tuple<QVariant, QVariant, double>> linhas = {
        {7, 2, 1}, {7, 1, 2}, {3, 5, 3}, {QVariant(), 1, 4}, {12, 1, 5}, {3, 4, 6}};
    for (const auto& [reg, cod, valor] : linhas) {
        t.append();
        t.setValue("Reg", reg);
        t.setValue("Cod", cod);
        t.setValue("Valor", valor);
        t.post();
    }
    // The row a walk finds, by its value (0 for none).
    auto andando = [&](const QStringList& campos, const QVariantList& valores) {
        for (int r = 1; r <= t.recordCount(); ++r) {
            t.setRecNo(r);
            bool igual = true;
            for (int i = 0; i < campos.size(); ++i)
                igual = igual && compareValues(t.value(campos[i]), valores[i], false) == 0;
            if (igual)
                return t.value("Valor").toDouble();
        }
        return 0.0;
    };
    const QList<std::pair<QStringList, QVariantList>> casos = {
        {{"Reg", "Cod"}, {7, 1}}, {{"Reg", "Cod"}, {7, 2}}, {{"Reg"}, {7}},       {{"Reg"}, {3}},
        {{"Reg"}, {"12"}},        {{"Reg"}, {QVariant()}},  {{"Reg", "Cod"}, {3, 9}}, {{"Reg"}, {99}},
        {{"Reg"}, {-1}},          {{"Cod"}, {1}},
    };
    for (int vez = 0; vez < 3; ++vez) {
        if (vez == 1)
            t.setIndexName("i_Valor");
        if (vez == 2) {
            t.setIndexName({});
            t.setRange({3}, {7});
        }
        for (const auto& [campos, valores] : casos) {
            const double esperado = andando(campos, valores);
            const std::string onde =
                QString("%1 %2 %3").arg(vez).arg(campos.join(',')).arg(valores[0].toString()).toStdString();
            EXPECT_EQ(t.locate(campos, valores), esperado != 0) << onde;
            if (esperado != 0) {
                EXPECT_EQ(t.value("Valor").toDouble(), esperado) << onde;
            }
        }
    }
}

}  // namespace
}  // namespace kv::paradox
