/*
 * Checks the rules and database services behind the supplier registry: document normalisation,
 * save checks, contacts and notes, the delete guard, bank accounts, product links and the moving
 * of titles. The first test needs no database, while the rest share a fixture that inserts minimal
 * supplier rows. Bank accounts and product links are edited in memory and reach their tables only
 * through aplicar or gravar, so those tests compare the list with the table at each stage.
 * Refusals are checked by their exact texts, taken from return values or from boxes_.
 */
#include "db/Transaction.h"
#include "registries/SupplierBankAccounts.h"
#include "registries/SupplierProducts.h"
#include "registries/SupplierRules.h"
#include "registries/SupplierSaveService.h"
#include "registries/SupplierTitleMove.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::registries {
namespace {

TEST(SupplierRules, CombosDocumentsAndProposals)
{
    // Turning an item into its type and back must give the same item, so the two mappings cannot
    // drift apart.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SupplierRules::itemDoTipo(SupplierRules::tipoDoItem(i)), i);
    EXPECT_EQ(SupplierRules::tipoDoItem(1), "F");
    EXPECT_EQ(SupplierRules::itemDoStatus("I"), 1);
    // An unknown status gives -1, which a Qt combo box treats as no selection.
    EXPECT_EQ(SupplierRules::itemDoStatus(""), -1);

    struct Caso {
        const char* digitado;
        bool cnpj;
        const char* guardado;
    };
    // The flag says whether the text is a CNPJ. Punctuation is dropped, and a fifteen-digit CNPJ
    // loses its leading zero to come down to fourteen digits.
    for (const Caso& c : {Caso{"12.345.678/0001-95", true, "12345678000195"},
                          Caso{"012345678000195", true, "12345678000195"},  // fifteen with a leading zero
                          Caso{"123.456.789-09", false, "12345678909"}, Caso{"", true, ""}})
        EXPECT_EQ(SupplierRules::documentoNormalizado(c.digitado, c.cnpj), c.guardado) << c.digitado;

    // Too short to check: five characters for a CNPJ, six for a CPF.
    EXPECT_EQ(SupplierRules::documentoIncompleto(0, "12345"),
              "CNPJ incompleto, favor preencher corretamente.");
    // One character above the limit is enough here. This check looks at length only, not at the
    // check digits.
    EXPECT_EQ(SupplierRules::documentoIncompleto(0, "123456"), "");
    EXPECT_EQ(SupplierRules::documentoIncompleto(1, "123456"),
              "CPF incompleto, favor preencher corretamente.");
    EXPECT_EQ(SupplierRules::documentoIncompleto(2, "1234567"), "");

    // CNPJ digits 6-8 and 13-14; CPF digits 7-11. Two CNPJs agreeing there
    // share a code.
    EXPECT_EQ(SupplierRules::reduzidoDoDocumento(0, "12345678000195"), "67895");
    EXPECT_EQ(SupplierRules::reduzidoDoDocumento(0, "99995678111195"), "67895");
    EXPECT_EQ(SupplierRules::reduzidoDoDocumento(1, "12345678909"), "78909");

    // The proposal is the first word of the name. A name of one word gives no proposal.
    EXPECT_EQ(SupplierRules::fantasiaProposta("ACME COMERCIO LTDA"), "ACME");
    EXPECT_EQ(SupplierRules::fantasiaProposta("ACME"), "");
}

class SupplierDbTest : public test::DatabaseTest {
protected:
    // A null cnpj is stored as SQL NULL. The row starts with status A, which lets the inactivation
    // test see the change to I.
    void fornecedor(int chave, const char* empresa, const char* reduzido, const char* cnpj = nullptr)
    {
        insert(
            "insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_CNPJ, FO_FANTASIA, FO_STATUS) "
            "values (?, ?, ?, ?, ?, 'A')",
            {chave, empresa, reduzido, cnpj ? QVariant(cnpj) : QVariant(), QStringLiteral("F%1").arg(chave)});
    }
};

TEST_F(SupplierDbTest, SaveChecksComeInOrder)
{
    // State and document are both missing here, and the state is reported first.
    EXPECT_EQ(SupplierRules::conferirGravacao(0, "", ""), SupplierRules::Foco::Estado);
    EXPECT_EQ(boxes_->last().text, "O Estado deve ser informado!!!");
    EXPECT_EQ(boxes_->last().caption, "AVISO");
    // A document of blanks counts as empty. Item 1 asks for a CPF and item 0 for a CNPJ.
    EXPECT_EQ(SupplierRules::conferirGravacao(1, "SP", " "), SupplierRules::Foco::Documento);
    EXPECT_EQ(boxes_->last().text, "CPF em branco.");
    EXPECT_EQ(SupplierRules::conferirGravacao(0, "SP", ""), SupplierRules::Foco::Documento);
    EXPECT_EQ(boxes_->last().text, "CNPJ em branco.");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(SupplierRules::conferirGravacao(0, "SP", "12345678000195"), SupplierRules::Foco::Nenhum);
}

TEST_F(SupplierDbTest, NewSupplierTakesTheNextKeyAndKeepsTheContactsTypedBeforeIt)
{
    // Key 7 and code 00012 are the highest in the table, so the new supplier must get key 8 and
    // code 00013.
    fornecedor(7, "0001", "00012");
    EXPECT_EQ(SupplierSaveService::proximoReduzido(), "00013");

    FornecedorGravacao g;
    g.notas = {"primeira", "", "terceira"};
    // FC_REGISTRO 0 marks a contact that has no number yet. The save numbers it and puts in the
    // supplier's key, whether CFCODIGO came as 0 or was left out.
    g.contatos = {{{"FC_REGISTRO", 0}, {"FC_NOME", "ANA"}, {"CFCODIGO", 0}},
                  {{"FC_REGISTRO", 0}, {"FC_NOME", "BIA"}, {"FC_DATANASC", QDate(1990, 5, 1)}}};
    {
        db::Transaction t;
        // This must run before the insert, because it fills g.chave with the new key that the
        // supplier row then uses. The shared transaction stores both or neither.
        SupplierSaveService::gravarSatelites(g);
        insert("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO) values (?, '0001', '00013')",
               {g.chave});
        t.commit();
    }
    EXPECT_EQ(g.chave, 8);
    EXPECT_EQ(scalar("select count(*) from FORCONTATOS where CFCODIGO = 8").toInt(), 2);
    // Two distinct numbers above zero show that each contact got its own.
    EXPECT_EQ(scalar("select count(distinct FC_REGISTRO) from FORCONTATOS where FC_REGISTRO > 0").toInt(), 2);
    // The blank middle line is kept, so the notes come back with their positions unchanged.
    EXPECT_EQ(SupplierSaveService::notas(8), QStringList({"primeira", "", "terceira"}));

    // The edit: one contact renamed, the other removed, a note line fewer.
    QList<QVariantMap> contatos = SupplierSaveService::contatos(8);
    ASSERT_EQ(contatos.size(), 2);
    contatos[0]["FC_NOME"] = "ANA MARIA";
    contatos.removeLast();
    // The key is already 8, so this save updates that supplier and takes no new key. The lists are
    // the full wanted state: what is absent from them is deleted.
    FornecedorGravacao e{8, {"so uma"}, contatos};
    {
        db::Transaction t;
        SupplierSaveService::gravarSatelites(e);
        t.commit();
    }
    EXPECT_EQ(scalar("select list(FC_NOME) from FORCONTATOS where CFCODIGO = 8").toString(), "ANA MARIA");
    EXPECT_EQ(SupplierSaveService::notas(8), QStringList({"so uma"}));
}

TEST_F(SupplierDbTest, DuplicateDocumentsAndCodesAreFoundInTheirStoredForm)
{
    fornecedor(1, "0009", "00001", "12345678000195");
    fornecedor(2, "0009", "00002");
    exec("update FORNECEDORES set FO_CPF = '123.456.789-09' where CFCODIGO = 2");  // an import's form
    // Both sides are compared without punctuation, so the typed form matches the bare digits in
    // the table, and the reverse holds for the CPF of supplier 2.
    EXPECT_TRUE(SupplierSaveService::documentoEmUso("0009", "12.345.678/0001-95", true));
    EXPECT_TRUE(SupplierSaveService::documentoEmUso("0009", "012345678000195", true));
    EXPECT_TRUE(SupplierSaveService::documentoEmUso("0009", "12345678909", false));
    // The flag picks the column: the CPF of supplier 2 is not looked for among the CNPJs.
    EXPECT_FALSE(SupplierSaveService::documentoEmUso("0009", "12345678909", true));
    // The last argument leaves one key out of the search, so a supplier being edited does not
    // clash with its own row.
    EXPECT_FALSE(SupplierSaveService::documentoEmUso("0009", "12345678000195", true, 1));  // itself
    EXPECT_FALSE(SupplierSaveService::documentoEmUso("0001", "12345678000195", true));     // other company
    EXPECT_TRUE(SupplierSaveService::reduzidoEmUso("0009", "00002"));
    EXPECT_FALSE(SupplierSaveService::reduzidoEmUso("0001", "00002"));

    exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_CNPJ, CL_RAZAO) values (40, '0005', '12345678000195', "
         "'CLIENTE SA')");
    exec("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME) values (40, 3, 'JOAO')");
    // No company is passed: the client is found by document alone, though it belongs to company
    // 0005.
    const auto cliente = SupplierSaveService::clienteMesmoDocumento("12.345.678/0001-95", true);
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->value("CL_RAZAO").toString(), "CLIENTE SA");
    // The client's CC_ fields come back under the FC_ names that gravarSatelites takes, so the
    // contacts can go straight into a supplier's save.
    const auto contatos = SupplierSaveService::contatosDoCliente(40);
    ASSERT_EQ(contatos.size(), 1);
    EXPECT_EQ(contatos[0].value("FC_NOME").toString(), "JOAO");
    EXPECT_EQ(contatos[0].value("FC_REGISTRO").toInt(), 0);  // numbered by the supplier's save
}

TEST_F(SupplierDbTest, DeleteGuardOrdersAndInactivation)
{
    fornecedor(5, "0001", "00005");
    EXPECT_EQ(SupplierSaveService::tabelasRelacionadas().size(), 16);
    // An empty text means that no related table holds rows for the supplier. Otherwise the name of
    // a table that does is returned.
    EXPECT_EQ(SupplierSaveService::tabelaComLancamentos(5), "");

    // An order whose number happens to equal the key is not the supplier's.
    exec("insert into ORDCOMPRA (OC_CODIGO, CFCODIGO) values (5, 99)");
    EXPECT_EQ(SupplierSaveService::pedidosDeCompra(5), 0);
    exec("insert into ORDCOMPRA (OC_CODIGO, CFCODIGO) values (17, 5)");
    EXPECT_EQ(SupplierSaveService::pedidosDeCompra(5), 1);
    EXPECT_EQ(SupplierSaveService::tabelaComLancamentos(5), "ORDCOMPRA");

    SupplierSaveService::inativar(5);
    EXPECT_EQ(scalar("select FO_STATUS from FORNECEDORES where CFCODIGO = 5").toString(), "I");

    fornecedor(6, "0001", "00006");
    exec("insert into FOR_OBS (CFCODIGO, FOO_DESCRICAO) values (6, 'nota')");
    // A note alone is enough to be reported as an entry.
    EXPECT_EQ(SupplierSaveService::tabelaComLancamentos(6), "FOR_OBS");

    // A count that cannot be read refuses.
    exec("create view FORPRD (CFCODIGO) as select cast('x' as integer) from RDB$DATABASE");
    fornecedor(9, "0001", "00009");
    EXPECT_EQ(SupplierSaveService::tabelaComLancamentos(9), "FORPRD");
    exec("drop view FORPRD");
    // With the view gone FORPRD does not exist at all, and a missing table does not count as an
    // entry.
    EXPECT_EQ(SupplierSaveService::tabelaComLancamentos(9), "");
    SupplierSaveService::excluir(9);
    EXPECT_EQ(scalar("select count(*) from FORNECEDORES where CFCODIGO = 9").toInt(), 0);
}

// Each row of the table has one thing wrong, or nothing, and names the message expected for it.
// The digit count chooses the document check: eleven digits are tested as a CPF, while twelve are
// already tested as a CNPJ. An empty document is accepted.
TEST_F(SupplierDbTest, BankAccountChecksPadAndTellCpfFromCnpj)
{
    exec("insert into BANCOS (BC_CODIGO, BC_DESCRICAO) values (341, 'ITAU')");
    struct Caso {
        const char* banco;
        const char* nome;
        const char* documento;
        const char* conta;
        const char* agencia;
        const char* mensagem;  // empty: accepted
    };
    const Caso casos[] = {
        {"", "X", "", "1", "1", "Número do banco obrigatório!"},
        {"341", " ", "", "1", "1", "O Nome deve ser informado!!!"},
        {"341", "X", "12345678900", "1", "1", "O CPF informado é Inválido"},
        {"341", "X", "12345678000100", "1", "1", "O CNPJ informado é Inválido"},
        {"341", "X", "123456789012", "1", "1", "O CNPJ informado é Inválido"},  // 12 digits: a CNPJ
        {"999", "X", "", "1", "1", "O Banco informado é inválido!!!"},
        {"341", "X", "", "", "1", "A Conta deve ser informada!!!"},
        {"341", "X", "", "12a", "1", "'12a' não é um valor inteiro válido"},
        {"341", "X", "", "1", "", "A Agência deve ser informada!!!"},
        {"341", "X", "123.456.789-09", "1", "1", ""},
        {"341", "X", "12345678000195", "1", "1", ""},
        {"341", "X", "", "1", "1", ""},
    };
    for (const Caso& c : casos) {
        ContaFornecedor conta;
        conta.banco = c.banco;
        conta.nome = c.nome;
        conta.documento = c.documento;
        conta.conta = c.conta;
        conta.agencia = c.agencia;
        const auto recusa = SupplierBankAccounts::conferir(conta);
        // An accepted account returns no refusal, which becomes an empty QString and equals the
        // empty message in the table.
        EXPECT_EQ(recusa ? recusa->mensagem : QString(), QString::fromUtf8(c.mensagem))
            << c.documento << c.conta;
    }
    ContaFornecedor c;
    c.banco = "341";
    c.nome = "ACME";
    c.conta = "12345";
    c.agencia = "12";
    c.digito = "x";
    // conferir also changes the account it is given, so the padded values below are read from c
    // itself. The account number is filled with zeros to ten places and the branch to five, the
    // digit is put in upper case, and the bank's description is looked up by its code.
    ASSERT_FALSE(SupplierBankAccounts::conferir(c));
    EXPECT_EQ(c.conta, "0000012345");
    EXPECT_EQ(c.agencia, "00012");
    EXPECT_EQ(c.digito, "X");
    EXPECT_EQ(c.bancoDescricao, "ITAU");
}

TEST_F(SupplierDbTest, BankAccountsAreNumberedCachedAndRefusedWhenTitlesUseThem)
{
    exec("insert into BANCOS (BC_CODIGO, BC_DESCRICAO) values (341, 'ITAU')");
    fornecedor(4, "0001", "00004");
    SupplierBankAccounts lista;
    lista.abrir(4);
    ContaFornecedor c;
    c.banco = "341";
    c.nome = "ACME";
    c.conta = "0000000001";
    c.agencia = "00001";
    // An empty list starts at 1.
    EXPECT_EQ(lista.proximoRegistro(), 1);
    // The same account is added twice on purpose: the list sets the record number and the supplier
    // on its own entries, so they become records 1 and 2.
    lista.incluir(c);
    lista.incluir(c);
    EXPECT_EQ(lista.contas().at(1).registro, 2);
    EXPECT_EQ(lista.contas().at(1).fornecedor, 4);
    EXPECT_EQ(scalar("select count(*) from FORNCONTA").toInt(), 0);  // cached until the save

    // One rejected row does not keep the other from being stored.
    ContaFornecedor longa = c;
    // The name of 41 characters is there to make the second account fail when it is stored.
    longa.nome = QString(41, 'N');
    // The argument is the position in the list, not the record number: position 1 is record 2.
    lista.alterar(1, longa);
    const QStringList erros = lista.aplicar();
    EXPECT_EQ(erros.size(), 1);
    EXPECT_EQ(scalar("select list(FB_REGISTRO || ':' || CFCODIGO) from FORNCONTA").toString(), "1:4");
    // The failed row stays pending, so once its name is corrected the next aplicar can store it
    // without adding the first one again.
    EXPECT_TRUE(lista.pendente());
    lista.alterar(1, c);
    EXPECT_TRUE(lista.aplicar().isEmpty());

    // Reading the list again proves that both accounts are in the table, and the bank's
    // description comes with them.
    lista.abrir(4);
    ASSERT_EQ(lista.contas().size(), 2);
    EXPECT_EQ(lista.contas().at(0).bancoDescricao, "ITAU");
    lista.incluir(c);
    EXPECT_EQ(lista.contas().at(2).registro, 3);
    lista.abrir(4);  // another supplier shown: pending changes are gone
    EXPECT_EQ(lista.contas().size(), 2);

    // A title points to an account by supplier and record number together, so this one uses
    // account 2 of supplier 4.
    exec("insert into FORTITULOS (CECODEMP, CFCODIGO, FB_REGISTRO) values ('0001', 4, 2)");
    EXPECT_EQ(SupplierBankAccounts::titulosDaConta(4, 2), 1);
    EXPECT_EQ(SupplierBankAccounts::titulosDaConta(4, 1), 0);
    // Position 0 is record 1, the account without titles. Only record 2 is left after aplicar.
    lista.excluir(0);
    EXPECT_TRUE(lista.aplicar().isEmpty());
    EXPECT_EQ(scalar("select list(FB_REGISTRO) from FORNCONTA").toString(), "2");
}

TEST_F(SupplierDbTest, ProductsAreFoundByThePurchasesCodeAndLinkedOnce)
{
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO) "
         "values (10, '0003', '000123', 'K-1', 'PARAFUSO')");
    // Same code and same key as product 10 but in another company, so a search that ignored the
    // company could return the wrong one.
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO) "
         "values (11, '0004', '000123', 'K-1', 'OUTRA EMPRESA')");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) values (12, '0003', "
         "'000124', 'PORCA')");
    EXPECT_EQ(SupplierProducts::colunaCodigo("2"), "PR_CHAVE01");
    // A column name cannot be bound as a parameter, so a text that is not one of the accepted
    // columns is replaced by PR_CODIGO.
    EXPECT_EQ(SupplierProducts::colunaValida("PR_DESCRICAO; drop"), "PR_CODIGO");
    const auto porChave = SupplierProducts::localizar("K-1", "PR_CHAVE01", "0003");
    ASSERT_TRUE(porChave);
    EXPECT_EQ(porChave->registro, 10);
    EXPECT_FALSE(SupplierProducts::localizar("K-1", "PR_CODIGO", "0003"));
    EXPECT_EQ(SupplierProducts::localizar("000123", "PR_CODIGO", "0004")->registro, 11);

    fornecedor(4, "0001", "00004");
    // The invoice number 77 is there to show that changing the supplier's code leaves the other
    // columns of the link alone.
    exec("insert into FORPRDP (CFCODIGO, PR_REGISTRO, CODFORPRD, NF_REGISTRO) values (4, 12, 'P-9', 77)");
    SupplierProducts lista;
    lista.abrir(4, "PR_CHAVE01");
    ASSERT_EQ(lista.produtos().size(), 1);
    EXPECT_TRUE(lista.jaAdicionado(12));
    EXPECT_FALSE(lista.jaAdicionado(10));
    // The new link counts as added at once, before it is saved, which is what stops the same
    // product from being linked twice.
    lista.incluir({10, 0, "ABC", "K-1", "PARAFUSO"});
    EXPECT_TRUE(lista.jaAdicionado(10));
    ProdutoFornecedor editado = lista.produtos().at(0);
    editado.codigoFornecedor = "P-10";
    lista.alterar(0, editado);
    {
        db::Transaction t;
        // gravar writes inside the caller's transaction. gravado is called only after the commit,
        // so the list does not treat its changes as stored while they could still be rolled back.
        lista.gravar();
        t.commit();
    }
    lista.gravado();
    // Without coalesce, the null invoice number of the new link would make its whole text null.
    // The ordered subquery fixes the order in which list joins the rows.
    EXPECT_EQ(
        scalar("select list(PR_REGISTRO || ':' || CODFORPRD || ':' || coalesce(NF_REGISTRO, 0), ' ') from "
               "(select * from FORPRDP order by PR_REGISTRO)")
            .toString(),
        "10:ABC:0 12:P-10:77");
    // Position 1 is product 10, which was added after the loaded product 12.
    lista.excluir(1);
    {
        db::Transaction t;
        lista.gravar();
        t.commit();
    }
    EXPECT_EQ(scalar("select list(PR_REGISTRO) from FORPRDP").toString(), "12");
}

TEST_F(SupplierDbTest, TitlesMoveWithinTheRegistryCompanyAndTheUsersCompanies)
{
    fornecedor(1, "0009", "00001");
    fornecedor(2, "0009", "00002");
    fornecedor(3, "0008", "00002");  // same reduced code, another registry
    // A reduced code is unique only within its registry company, so the company decides between
    // suppliers 2 and 3.
    EXPECT_EQ(SupplierTitleMove::porReduzido("00002", "0009")->chave, 2);
    EXPECT_EQ(SupplierTitleMove::porReduzido("00002", "0008")->chave, 3);
    EXPECT_FALSE(SupplierTitleMove::porReduzido("00003", "0009"));
    // Key 3 exists but belongs to registry 0008, so it is not offered as a target in 0009.
    EXPECT_FALSE(SupplierTitleMove::porChave(3, "0009"));

    // The arguments are the present supplier and the new one, and 0 means that none was chosen. An
    // empty text allows the move.
    EXPECT_EQ(SupplierTitleMove::recusa(1, 0), "É necessário informar o novo fornecedor.");
    EXPECT_EQ(SupplierTitleMove::recusa(1, 1),
              "Você está tentando transferir os Títulos para o mesmo fornecedor");
    EXPECT_EQ(SupplierTitleMove::recusa(1, 2), "");

    // Three titles for supplier 1: A is open, B is settled and C belongs to company 0002.
    exec("insert into FORTITULOS (CECODEMP, CFCODIGO, TI_DUPLICATA) values ('0001', 1, 'A')");
    exec("insert into FORTITULOS (CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTABAIXA) values ('0001', 1, 'B', "
         "'2026-01-10')");
    exec("insert into FORTITULOS (CECODEMP, CFCODIGO, TI_DUPLICATA) values ('0002', 1, 'C')");
    EXPECT_EQ(SupplierTitleMove::titulos(1, {"0001"}).size(), 2);
    // The result is the number of titles moved: A and B.
    EXPECT_EQ(SupplierTitleMove::mover(1, 2, {"0001"}), 2);
    EXPECT_EQ(scalar("select list(TI_DUPLICATA || CFCODIGO) from (select * from FORTITULOS order by "
                     "TI_DUPLICATA)")
                  .toString(),
              "A2,B2,C1");  // settled titles move too; the unseen company's stay
    // Title C still belongs to supplier 1, so the 0 shows that an empty company list means no
    // company and not all of them.
    EXPECT_EQ(SupplierTitleMove::mover(1, 2, {}), 0);
}

}  // namespace
}  // namespace kv::registries
