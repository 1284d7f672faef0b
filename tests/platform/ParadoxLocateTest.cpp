#include "platform/ParadoxTable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kv::paradox
