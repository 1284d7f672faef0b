/*
 * Tests what one user may reach: the user's own row and groups, the companies and sellers in
 * scope, and the checks on a company or account typed into a form. Most tests go through a holder
 * form, whose Usuario decides for whom its data object answers. Scopes come back both as a quoted,
 * comma-separated text and as a list kept on the object. A user with no link rows gets everything,
 * and the first link row narrows the scope to what is linked. The validators build on that scope
 * and report a refusal through a message box, except where a test shows them silent.
 */
#include "users/TDadosUsuario.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/ConversionError.h"
#include "db/Connection.h"
#include "users/TConfigModulos.h"
#include "users/forms/TFrmUsuFiles.h"

#include "UsersFixture.h"

#include <QLineEdit>

namespace kv::test {
namespace {

using users::TDadosUsuario;
using users::TFrmUsuFiles;

class TDadosUsuarioTest : public UsersFixture {
protected:
    void SetUp() override
    {
        UsersFixture::SetUp();
        openSecondConnection();
        addUser(10, "ana");
        for (const char* codigo : {"0001", "0002", "0003", "0004"})
            insert("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES (?, ?)",
                   {codigo, QString("Empresa ") + codigo});
        holder.Usuario = 10;
    }

    // One such row is enough to end the "every company" default for the user.
    void allowCompany(int usuario, const QString& codigo)
    {
        insert("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (?, ?)", {usuario, codigo});
    }

    TFrmUsuFiles holder;
    // The data object belongs to the holder and is returned by reference, so options set through
    // dados() are still set at the next call.
    TDadosUsuario& dados() { return holder.DadosUsuario(); }
};

TEST_F(TDadosUsuarioTest, CarregarReadsTheUserRowAndGroups)
{
    exec("UPDATE USUARIOS SET US_TROCARSENHA = 'S', US_CONTA = 'ana@x.com.br', US_SENHAEMAIL = '4142',"
         " US_ATIVAEMAIL = 'S', US_AUTORIZATERC = 'S', VE_REGISTRO = 7 WHERE US_REGISTRO = 10");
    addGroup(2, "Notas", 3, "N", "N");
    addMember(10, 2);
    TDadosUsuario d(&holder);
    d.Usuario = 10;
    // A stale entry, there to show that Carregar empties the list.
    d.Empresas = QStringList{"velha"};
    d.Carregar();
    EXPECT_EQ(d.Registro, 10);
    EXPECT_EQ(d.Nome, "ana");
    EXPECT_EQ(d.NomeCompleto, "ana completo");
    EXPECT_TRUE(d.TrocarSenha);
    EXPECT_EQ(d.Conta, "ana@x.com.br");
    EXPECT_EQ(d.SenhaEmail, "4142");
    EXPECT_EQ(d.AtivaEmail, "S");
    EXPECT_TRUE(d.AutorizaTerceiros);
    EXPECT_EQ(d.Vendedor, 7);
    EXPECT_FALSE(d.Supervisor);
    EXPECT_TRUE(d.EditaNumeroNF);
    EXPECT_TRUE(d.Empresas.isEmpty());

    addMember(10, 1);
    // The column is a denial, so 'S' turns EditaNumeroNF off. It is set on all groups here, which
    // includes both groups the user is now in.
    exec("UPDATE GRUPOUSUARIOS SET GU_NAOEDITARNFNUMERO = 'S'");
    d.Carregar();
    EXPECT_TRUE(d.Supervisor);
    EXPECT_FALSE(d.EditaNumeroNF);
}

TEST_F(TDadosUsuarioTest, TheSuperUserIsNotReadFromTheTables)
{
    TDadosUsuario d(&holder);
    d.Usuario = users::kSuperUsuario;
    // Both flags start on, so the false values below prove that the load resets them. Conta is
    // left as it was.
    d.TrocarSenha = d.AutorizaTerceiros = true;
    d.Conta = "kept";
    d.Carregar();
    EXPECT_EQ(d.Nome, "SUPER_KVMARLO");
    EXPECT_EQ(d.NomeCompleto, "Korvane");
    EXPECT_FALSE(d.TrocarSenha);
    EXPECT_FALSE(d.AutorizaTerceiros);
    EXPECT_EQ(d.Conta, "kept");
}

TEST_F(TDadosUsuarioTest, AUserWithoutCompanyRowsGetsEveryCompany)
{
    // SetUp inserts 0001 to 0004; '0000' is a fifth code in the list, which is why the size below
    // is 5.
    EXPECT_EQ(dados().PegarEmpresas(), "'0000','0001','0002','0003','0004'");
    EXPECT_TRUE(dados().TodasEmpresas);
    EXPECT_EQ(dados().Empresas.size(), 5);
}

TEST_F(TDadosUsuarioTest, LinkedCompaniesCountOnlyWhenAskedAndSwitchedOn)
{
    // Company 0001 names a different company for each kind of link: 0003 for customers, 0002 for
    // suppliers and itself for products.
    exec("UPDATE EMPRESAS SET EM_CLIENTECOD = '0003', EM_FORNECEDORCOD = '0002', EM_PRODUTOCOD = '0001'"
         " WHERE CECODEMP = '0001'");
    allowCompany(10, "0001");

    EXPECT_EQ(dados().PegarEmpresas(), "'0001'");
    EXPECT_FALSE(dados().TodasEmpresas);

    // Two switches are needed: this one on the holder and at least one of the SetEmpresa options.
    // With only one of them on, the list stays at '0001'.
    holder.IncluirVinculadas = true;
    EXPECT_EQ(dados().PegarEmpresas(), "'0001'");  // no link option on

    dados().SetEmpresaCliente(true);
    dados().SetEmpresaProduto(true);  // its own code is not added twice
    EXPECT_EQ(dados().PegarEmpresas(), "'0001','0003'");
    dados().SetEmpresaFornecedor(true);
    EXPECT_EQ(dados().PegarEmpresas(), "'0001','0002','0003'");

    // The three options are still on, yet turning off the holder's switch alone drops the linked
    // companies again.
    holder.IncluirVinculadas = false;
    EXPECT_EQ(dados().PegarEmpresas(), "'0001'");
}

TEST_F(TDadosUsuarioTest, ScopesAreAlwaysThoseOfTheHoldersUser)
{
    addUser(11, "bia");
    allowCompany(11, "0002");
    // Has no lasting effect: PegarEmpresas puts the holder's user back before reading. User 11 is
    // limited to 0002, but the answer is the full list of user 10.
    dados().Usuario = 11;
    EXPECT_EQ(dados().PegarEmpresas(), "'0000','0001','0002','0003','0004'");
    EXPECT_EQ(dados().Usuario, 10);
    holder.Usuario = 11;
    EXPECT_EQ(dados().PegarEmpresas(), "'0002'");
    EXPECT_EQ(dados().Nome, "bia");
}

TEST_F(TDadosUsuarioTest, ValidarEmpresaChecksTheUsersCompanies)
{
    allowCompany(10, "0001");
    QLineEdit edit;
    edit.setText("2");

    // The typed code is padded to four digits before it is compared, so "1" becomes "0001". On
    // success the edit keeps its text.
    EXPECT_TRUE(holder.ValidarEmpresa("1", &edit, false));
    EXPECT_EQ(holder.EmpresaValidada, "0001");
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(edit.text(), "2");

    EXPECT_FALSE(holder.ValidarEmpresa("2", &edit, true));
    // The third argument ends up in the holder's IncluirVinculadas, and EmpresaValidada is set
    // even for a refused code. Callers must go by the return value, not by that field.
    EXPECT_TRUE(holder.IncluirVinculadas);
    EXPECT_EQ(holder.EmpresaValidada, "0002");
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, PegarNomeModulo());
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!"));
    EXPECT_TRUE(edit.text().isEmpty());

    // A blank code is refused without a message, so the box count stays at 1. Text that is not a
    // number raises an exception instead of returning false.
    EXPECT_FALSE(holder.ValidarEmpresa("   ", nullptr, false));
    EXPECT_EQ(boxes_->count(), 1);
    EXPECT_THROW(holder.ValidarEmpresa("1A", nullptr, false), ConversionError);
}

TEST_F(TDadosUsuarioTest, AnUnknownCompanyOfAnAllCompaniesUserIsRefusedSilently)
{
    EXPECT_TRUE(holder.ValidarEmpresa("0004", nullptr, false));
    // Company 9999 does not exist. For a user with every company the refusal comes back as false
    // only, without the box a restricted user gets.
    EXPECT_FALSE(holder.ValidarEmpresa("9999", nullptr, false));
    EXPECT_EQ(holder.EmpresaValidada, "9999");
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(TDadosUsuarioTest, ACompanyCodeWithAQuoteIsQuotedInTheListAndBoundInTheAccountCheck)
{
    // A code that would end the literal early: "') or 1=1 --" style splices.
    insert("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES (?, ?)", {"O'K1", "Aspas"});
    allowCompany(10, "O'K1");
    insert("INSERT INTO CONTAS (CECODEMP, CT_CODIGO) VALUES (?, ?)", {"O'K1", 9});
    insert("INSERT INTO CONTAS (CECODEMP, CT_CODIGO) VALUES (?, ?)", {"0002", 7});

    // The quote inside the code is doubled, so O'K1 stays one literal: 'O''K1'. Account 9 belongs
    // to that company and passes, while 7 belongs to 0002 and does not.
    EXPECT_EQ(dados().PegarEmpresas(), "'O''K1'");
    EXPECT_TRUE(holder.ValidarConta("9"));
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_FALSE(holder.ValidarConta("7"));
}

TEST_F(TDadosUsuarioTest, ValidarContaAcceptsOnlyAccountsOfTheUsersCompanies)
{
    allowCompany(10, "0001");
    insert("INSERT INTO CONTAS (CECODEMP, CT_CODIGO) VALUES (?, ?)", {"0001", 5});
    insert("INSERT INTO CONTAS (CECODEMP, CT_CODIGO) VALUES (?, ?)", {"0002", 7});

    EXPECT_TRUE(holder.ValidarConta("5"));
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_FALSE(holder.ValidarConta("7"));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().caption, PegarNomeModulo());
    // The refused account number is part of the message, in square brackets.
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Este Usuário não tem direito de acessar esta Conta [7]!"));
}

TEST_F(TDadosUsuarioTest, SellersComeFromTheUsersRowsOrAreAll)
{
    for (int i = 0; i < 3; ++i)
        insert("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO) VALUES (?, '0001', ?)",
               {20 + i, i});
    // No USUARIOS_VEND row exists yet for the user, so all three sellers come back.
    EXPECT_EQ(dados().PegarVendedores(), "'20','21','22'");

    insert("INSERT INTO USUARIOS_VEND (US_REGISTRO, VE_REGISTRO) VALUES (?, ?)", {10, 21});
    // A link row without a seller is still a row: it counts in Vendedores, which has size 2, but
    // is left out of the quoted text.
    insert("INSERT INTO USUARIOS_VEND (US_REGISTRO, VE_REGISTRO) VALUES (?, ?)", {10, QVariant()});
    EXPECT_EQ(dados().PegarVendedores(), "'21'");
    EXPECT_EQ(dados().Vendedores.size(), 2);

    // Only the row with the null seller remains. The user still has a link row, so the result is
    // empty and does not fall back to all sellers.
    exec("DELETE FROM USUARIOS_VEND WHERE VE_REGISTRO IS NOT NULL");
    EXPECT_EQ(dados().PegarVendedores(), "");
}

}  // namespace
}  // namespace kv::test
