/*
 * Drives the binders that tie a typed code, a caption label and a record's registry column
 * together, using real SQL tables. The fixture wires one binder to a seller lookup, a label and an
 * edit; a test then picks the record, fills the per-call fields and calls Mostrar. A record in
 * edit state takes its registry from the typed code, while a browsed one works the other way and
 * fills the code from its registry. Mostrar empties the one-level binder's per-call fields, so
 * they must be set again before another call.
 */
#include "ui/forms/TMostraCaption.h"
#include "BinderFixture.h"
#include "db/DataSet.h"
#include "ui/forms/TMostraCaption2.h"

#include <QLabel>
#include <QLineEdit>

namespace kv::test {
namespace {

class TMostraCaptionTest : public BinderFixture {
protected:
    void SetUp() override
    {
        BinderFixture::SetUp();
        exec("CREATE TABLE T_PEDIDO (ID INTEGER, VE_REGISTRO INTEGER, VE_REGISTRO2 INTEGER, CECODEMP "
             "VARCHAR(4))");
        // The row points at registry 11, which is Bruno with code 6, and leaves the second seller
        // and the company null.
        exec("INSERT INTO T_PEDIDO VALUES (1, 11, NULL, NULL)");
        record.setSql("select * from T_PEDIDO");
        record.open();
        lookup.setSql("select * from VENDEDORES order by VE_REGISTRO");
        // DataSet is left unset here, so a test that wants a registry read or written must assign
        // it first.
        binder.Query = &lookup;
        binder.Rotulo = &label;
        binder.EditCodigo = &edit;
        binder.CampoCodigo = "VE_CODIGO";
        binder.CampoDescricao = "VE_DESCRICAO";
    }
    db::DataSet record, lookup;
    QLabel label;
    QLineEdit edit;
    // Holds the addresses of the members above; being declared last, it is destroyed before them.
    ui::TMostraCaption binder;
};

TEST_F(TMostraCaptionTest, TypedCodeShowsDescriptionAndWritesRegistry)
{
    struct Case {
        const char* typed;
        const char* empresa;
        bool found;
        const char* description;
        QVariant target;
    };
    // Code 6 is shared by two sellers: company 0002 gives Bia with registry 12, and 0001 gives
    // Bruno with 11. Those two rows show that Empresa narrows the search.
    const Case cases[] = {
        {"5", "", true, "Ana", 10},        {"6", "0002", true, "Bia", 12}, {"6", "0001", true, "Bruno", 11},
        {"99", "", false, "", QVariant()},  // unknown code empties the target
        {"", "", false, "", QVariant()},    // empty code empties the target
    };
    binder.DataSet = &record;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        record.edit();
        // No seller has registry 77, so a call that left the field untouched would fail the checks
        // below.
        record.setValue("VE_REGISTRO", 77);
        edit.setText(c.typed);
        label.setText("old");
        binder.CampoChave = "VE_REGISTRO";
        binder.Empresa = c.empresa;
        EXPECT_EQ(binder.Mostrar(), c.found);
        EXPECT_EQ(label.text(), c.description);
        EXPECT_EQ(record.value("VE_REGISTRO").toInt(), c.target.toInt());
        // A null also converts to 0, so only this check tells an emptied registry from a stored
        // zero.
        EXPECT_EQ(record.value("VE_REGISTRO").isNull(), c.target.isNull());
        // The per-call settings are emptied, the lookup left as found.
        EXPECT_TRUE(binder.CampoChave.isEmpty() && binder.Empresa.isEmpty() && binder.CampoDestino.isEmpty());
        EXPECT_FALSE(lookup.isOpen());
        EXPECT_EQ(lookup.sqlText(), "select * from VENDEDORES order by VE_REGISTRO");
        // Drops the pending change, so the next case calls edit() on the stored row again.
        record.cancel();
    }
}

TEST_F(TMostraCaptionTest, BrowsedRecordFillsTheCodeFromItsRegistry)
{
    binder.DataSet = &record;
    binder.CampoChave = "VE_REGISTRO";
    edit.setText("5");
    // Without edit() the typed 5 does not count: registry 11 is looked up and its code 6 replaces
    // it.
    EXPECT_TRUE(binder.Mostrar());
    EXPECT_EQ(edit.text(), "6");
    EXPECT_EQ(label.text(), "Bruno");
    EXPECT_EQ(record.value("VE_REGISTRO").toInt(), 11);  // browsed: unchanged

    // A browsed record whose registry is empty leaves the edit and gives false.
    binder.CampoChave = "VE_REGISTRO2";  // the record's column...
    binder.CampoDestino = "VE_REGISTRO2";
    edit.setText("5");
    EXPECT_FALSE(binder.Mostrar());
    EXPECT_EQ(edit.text(), "5");
    EXPECT_EQ(label.text(), "");

    edit.clear();
    binder.CampoChave = "VE_REGISTRO";
    binder.MostrarCodigo();
    EXPECT_EQ(edit.text(), "6");
}

TEST_F(TMostraCaptionTest, SecondSellerIsLookedUpUnderTheSellersRegistry)
{
    binder.DataSet = &record;
    record.edit();
    edit.setText("5");
    // The mixed-case name still reaches VE_REGISTRO2, which receives 10, while the first seller's
    // column keeps 11.
    binder.CampoChave = "Ve_Registro2";
    EXPECT_TRUE(binder.Mostrar());
    EXPECT_EQ(record.value("VE_REGISTRO2").toInt(), 10);
    EXPECT_EQ(record.value("VE_REGISTRO").toInt(), 11);
}

TEST_F(TMostraCaptionTest, ConditionExtrasAndCaching)
{
    edit.setText("6");
    binder.CampoChave = "VE_REGISTRO";
    binder.CampoCondicao = "CECODEMP";
    // Picks between the two sellers with code 6, so the third extra reads 12 and not 11. The
    // blanks around that extra's name are ignored, and the unnamed slot yields an empty value.
    binder.ValorCondicao = "0002";
    binder.CamposExtras[0] = "CECODEMP";
    binder.CamposExtras[2] = " VE_REGISTRO ";
    EXPECT_TRUE(binder.Mostrar());
    EXPECT_EQ(binder.ValoresExtras[0], "0002");
    EXPECT_EQ(binder.ValoresExtras[1], "");
    EXPECT_EQ(binder.ValoresExtras[2], "12");
    EXPECT_TRUE(binder.CampoCondicao.isEmpty());

    // A shared query already open is reused unchanged while caching is on.
    configuracaoEmpresa().cacheLookups = true;
    lookup.open();
    binder.CampoChave = "VE_REGISTRO";
    edit.setText("5");
    EXPECT_TRUE(binder.Mostrar());
    EXPECT_TRUE(lookup.isOpen());
    EXPECT_EQ(lookup.recordCount(), 3);
    // Removes Ana behind the open query. With caching on she is still found among the rows already
    // fetched; with it off the next call misses her.
    exec("DELETE FROM VENDEDORES WHERE VE_REGISTRO = 10");
    binder.CampoChave = "VE_REGISTRO";
    EXPECT_TRUE(binder.Mostrar());  // not re-queried
    EXPECT_EQ(lookup.sqlText(), "select * from VENDEDORES order by VE_REGISTRO");

    configuracaoEmpresa().cacheLookups = false;
    binder.CampoChave = "VE_REGISTRO";
    EXPECT_FALSE(binder.Mostrar());  // closed and queried afresh
    EXPECT_FALSE(lookup.isOpen());
}

TEST_F(TMostraCaptionTest, TwoLevelCodes)
{
    exec("CREATE TABLE T_RECEITAS (RE_REGISTRO INTEGER, CECODEMP VARCHAR(4), RE_COD1 INTEGER, RE_COD2 "
         "INTEGER, "
         "RE_DESC1 VARCHAR(30))");
    exec("INSERT INTO T_RECEITAS VALUES (40, '0009', 3, 12, 'Vendas de balcao')");
    exec("CREATE TABLE T_TITULO (ID INTEGER, RE_REGISTRO INTEGER)");
    exec("INSERT INTO T_TITULO VALUES (1, 40)");
    db::DataSet titulo("select * from T_TITULO");
    titulo.open();
    db::DataSet receitas("select * from T_RECEITAS");
    ui::TMostraCaption2 binder2;
    binder2.Query = &receitas;
    binder2.Rotulo = &label;
    binder2.DataSet = &titulo;
    binder2.EditCodigo = &edit;
    binder2.Tabela = "T_RECEITAS";
    binder2.CampoChave = "RE_REGISTRO";
    binder2.CampoCodigo1 = "RE_COD1";
    binder2.CampoCodigo2 = "RE_COD2";
    binder2.CampoDescricao = "RE_DESC1";

    binder2.Empresa = "0009";
    EXPECT_TRUE(binder2.Mostrar());  // browsed: the code comes from the record
    EXPECT_EQ(edit.text(), "003.012");
    EXPECT_EQ(label.text(), "Vendas de balcao");
    EXPECT_EQ(receitas.sqlText(), "select * from T_RECEITAS");

    titulo.edit();
    // Neither CampoChave nor the code columns are set again: this binder keeps them from one call
    // to the next.
    binder2.Codigo1 = "3";
    binder2.Codigo2 = "13";
    EXPECT_FALSE(binder2.Mostrar());
    EXPECT_EQ(titulo.value("RE_REGISTRO").toInt(), 0);  // "0", not empty
    EXPECT_FALSE(titulo.value("RE_REGISTRO").isNull());
    binder2.Codigo2 = "12";
    EXPECT_TRUE(binder2.Mostrar());
    EXPECT_EQ(titulo.value("RE_REGISTRO").toInt(), 40);
    // With both codes blank, a lone space included, the target becomes null, whereas the unknown
    // pair 3 and 13 stored a zero.
    binder2.Codigo1.clear();
    binder2.Codigo2 = " ";
    EXPECT_FALSE(binder2.Mostrar());
    EXPECT_TRUE(titulo.value("RE_REGISTRO").isNull());
}

}  // namespace
}  // namespace kv::test
