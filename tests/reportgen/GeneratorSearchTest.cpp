/*
 * Scripts the answer to four search dialogs in turn and checks the texts handed back, with the
 * output strings and the list of searched tables shared from one search to the next.
 */
#include "ReportFixture.h"

#include "reportgen/forms/GeneratorSearches.h"
#include "support/QStringPrinting.h"
#include "support/SearchDriving.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class GeneratorSearchTest : public ReportFixture {
protected:
    void TearDown() override
    {
        // The driver belongs to ModalRunner and not to the fixture, so one left set would go on
        // answering dialogs in later tests.
        ModalRunner::setDriver({});
        ReportFixture::TearDown();
    }
};

// Each search hands back its row's code and key; the field search the table
// and field trimmed; a cancelled search empty texts.
TEST_F(GeneratorSearchTest, TheSearchesHandBackTheChosenRow)
{
    G::LayoutDoCheque l = G::novoLayout();
    l.codigo = 7;
    const int layout = G::gravarLayout(l);
    QStringList tabelas;
    QString codigo, registro;
    test::escolherNaPesquisa("C_CODIGO", 7, &tabelas);
    PesquisarCheques({}, codigo, registro);
    EXPECT_EQ(codigo, "7");
    EXPECT_EQ(registro, QString::number(layout));

    QString arquivo, campo;
    test::escolherNaPesquisa("TF_CAMPO", "CL_CIDADE", &tabelas);
    PesquisarCampos({}, arquivo, campo, registro);
    EXPECT_EQ(arquivo, "CLIENTES");
    EXPECT_EQ(campo, "CL_CIDADE");
    EXPECT_EQ(registro, scalar("select TF_REGISTRO from VW_AATABELASFIELD where TF_CAMPO = 'CL_CIDADE'").toString());

    test::escolherNaPesquisa("T_REGISTRO", tabelaClientes_, &tabelas);
    PesquisarTabelas({}, codigo, registro);
    EXPECT_EQ(codigo, QString::number(tabelaClientes_));
    EXPECT_EQ(registro, QString::number(tabelaClientes_));

    // The null value picks no row. codigo and registro still hold the previous search's key here,
    // so finding them empty proves that the search cleared them.
    test::escolherNaPesquisa("R_REGISTRO", QVariant(), &tabelas);
    PesquisarRelatorios({}, codigo, registro);
    EXPECT_TRUE(codigo.isEmpty());
    EXPECT_TRUE(registro.isEmpty());
    // One entry per search, in the order of the calls.
    EXPECT_EQ(tabelas, (QStringList{"aaCheque", "VW_AATABELASFIELD", "aaTabelas", "aaRelatorio"}));
}

}  // namespace
}  // namespace kv::reportgen
