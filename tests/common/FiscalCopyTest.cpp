/*
 * Copies clients and suppliers from the database into the participants table of the fiscal module
 * and reads that Paradox file back. The fixture joins both sides: a test database and a temporary
 * data folder named in the settings. The main test saves the same client twice, so it covers both
 * the insertion of a row and its update.
 */
#include "common/ConfiguracaoGlobal.h"
#include "common/CopiaFiscal.h"
#include "platform/ParadoxTable.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

class FiscalCopyTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        // With "False" the file carries the company code, which is the name CFa0001 that rows()
        // opens.
        configuracaoGlobal().arqFornecedorUnico = "False";
        GravarConfiguracoes();
    }
    QStringList rows(const QStringList& fields)
    {
        // Opens the file anew at each call, so it shows what was really written, one line per row
        // with the fields joined by a bar.
        paradox::ParadoxTable t(QDir(data_.path()).filePath("FISCAL"), "CFa0001");
        t.open();
        QStringList out;
        for (t.first(); !t.eof(); t.next()) {
            QStringList values;
            for (const QString& f : fields)
                values << t.text(f);
            out << values.join('|');
        }
        return out;
    }
    QTemporaryDir data_;
};

TEST_F(FiscalCopyTest, AClientAndASupplierOfTheDatabaseLandInTheFiscalTable)
{
    // The row has both a CNPJ and a CPF, and both mail columns. Type 1 takes the CNPJ with a zero
    // in front, 12345678000195 becoming 012345678000195, and CL_EMAIL_NEW wins over CL_EMAIL. The
    // short code 0123 gets a C, a supplier's an F.
    exec(
        "insert into CLIENTES (CFCODIGO, CL_TIPO, CL_CNPJ, CL_CPF, CL_RAZAO, CL_FANTASIA, CL_CIDADE, CL_EST, "
        "CL_CEP, CL_EMAIL_NEW, CL_EMAIL, CL_REDUZIDO, CL_DATACAD) values (10, '1', '12345678000195', "
        "'99999999999', 'Cliente Ltda', 'Cliente', 'Curitiba', 'PR', '80000000', 'novo@cli.br', "
        "'velho@cli.br', "
        "'0123', '2024-03-01 10:00:00')");
    exec("insert into FORNECEDORES (CFCODIGO, FO_TIPO, FO_CNPJ, FO_CPF, FO_RAZAO, FO_CIDADE, FO_EMAIL, "
         "FO_REDUZIDO) values (20, 'F', '11111111000191', '12345678909', 'Pessoa Fornecedora', 'Recife', "
         "'p@for.br', '0077')");

    ASSERT_TRUE(CopiarClienteParaFiscal(10, "11", "22"));
    EXPECT_EQ(boxes_->count(), 0) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    const QStringList fields = {"CFcnpj", "CFcfc", "CFrso",  "CFcno", "CFcid",
                                "CFest",  "CFcep", "CFmail", "CFGrp", "CFCnt"};
    EXPECT_EQ(rows(fields), QStringList({"012345678000195|C0123|Cliente Ltda|Cliente|Curitiba|PR|80000000|"
                                         "novo@cli.br|11|22"}));

    // Saved again after a change, without a group: the same row, group and account kept.
    exec("update CLIENTES set CL_RAZAO = 'Cliente SA' where CFCODIGO = 10");
    // Without the two arguments the stored 11 and 22 must survive; blanks written over them would
    // lose the accounting link.
    ASSERT_TRUE(CopiarClienteParaFiscal(10));
    EXPECT_EQ(rows({"CFcnpj", "CFrso", "CFGrp", "CFCnt"}), QStringList({"012345678000195|Cliente SA|11|22"}));

    // A person supplier goes by its CPF, unchanged.
    ASSERT_TRUE(CopiarFornecedorParaFiscal(20));
    EXPECT_EQ(boxes_->count(), 0) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    EXPECT_EQ(rows({"CFcnpj", "CFcfc", "CFrso", "CFmail"}),
              QStringList({"012345678000195|C0123|Cliente SA|novo@cli.br",
                           "12345678909|F0077|Pessoa Fornecedora|p@for.br"}));
    paradox::ParadoxTable t(QDir(data_.path()).filePath("FISCAL"), "CFa0001");
    t.open();
    // The table now has two rows, so the client's must be found before its date is read.
    ASSERT_TRUE(t.locate({"CFcnpj"}, {"012345678000195"}));
    // The time of day in CL_DATACAD is dropped, as the field holds only a date.
    EXPECT_EQ(t.value("CFcad").toDate(), QDate(2024, 3, 1));

    EXPECT_FALSE(CopiarClienteParaFiscal(999));  // no such client: nothing written
    EXPECT_EQ(rows({"CFcnpj"}).size(), 2);
}

}  // namespace
}  // namespace kv
