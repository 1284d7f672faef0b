/*
 * Checks the text fields of the record that the invoice printing fills before a layout uses them.
 * A test saves an invoice through the fixture, prints it to a preview, and captures the record
 * through the observer passed to imprimir. Expected texts are literals, so a change of mask,
 * rounding or fallback shows up as a different string. Most of the variety sits in one table of
 * cases that share a database, which is why some rows and settings are put back between them.
 */
#include "PrintFixture.h"

#include "common/ConfiguracaoEmpresa.h"
#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using invoiceprint::EstadoImpressao;
using invoiceprint::RegistroImpressao;

// The print record of invoices the invoice's save wrote, each field against
// the text written by hand from its format rule.
class PrintRecordTest : public PrintFixture {
protected:
    // Gives the registry rows known values on top of what the base fixture created, so the base
    // SetUp has to run first. The company is in SP while the client's address is in Rio de
    // Janeiro, which the cases on state registration depend on.
    void SetUp() override
    {
        PrintFixture::SetUp();
        exec("update EMPRESAS set EM_ESTADO = 'SP'");
        exec("update CLIENTES set CECODEMP = '0001', CL_TIPO = '1', CL_CNPJ = '12345678000195', "
             "CL_INSC = '110042', CL_CEP = '20040002', CL_ENDERECO = 'RUA DO OUVIDOR', CL_NUMERO = '50', "
             "CL_BAIRRO = 'CENTRO', CL_CIDADE = 'RIO DE JANEIRO', CL_TEL1 = '2133334444', RAZAOCPL = 'FILIAL RIO'");
        // CFOPs 5405 and 6108 are the third and fourth operations of the cases for layouts 22 and
        // 30, where items refer to them as cfop 3 and 4.
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (3, '5405', 'VENDA ST')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (4, '6108', 'VENDA NC')");
        exec("update NATUREZAOPE set NO_DESCRICAO = 'VENDA' where NO_REGISTRO = 1");
        // Product 10 is used by the items that need a real product row: its code and check digit
        // become "000123-4" on layout 18.
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DIGITO, PR_CLASSFISCAL, "
             "PR_CLASSFISCALR, RTC_CODIGO) values (10, '0001', '000123', '4', '8471.30.12', 'A', '010')");
    }
    // The record of invoice `numero` once printed with `tipo`.
    RegistroImpressao registro(int numero, const QString& tipo = "M")
    {
        // The run hands its state to the observer by reference, so the record is copied out to
        // survive it. If the observer runs more than once the last call wins; if it never runs the
        // record stays empty.
        RegistroImpressao r;
        // The number is both ends of the range, 0 means no single invoice key, and 2 sends the
        // output to a preview file instead of the printer.
        imprimir(numero, numero, 0, 2, tipo, [&](const EstadoImpressao& e) { r = e.r; });
        return r;
    }
    // Sets the layout for goods invoices; service invoices read their number from another column,
    // as the test of layout 6 shows.
    void layout(const char* n) { exec(QStringLiteral("update CODIGOS set CO_CODIGO_LAYOUT_NF = '%1'").arg(n)); }
};

TEST_F(PrintRecordTest, IdentificationTotalsAndDiscountTextsTakeTheirMasks)
{
    // The lambda runs on the open header before the save, so these values are stored like typed
    // ones and are read back from the database by the print.
    salvar(42, 1, [&] {
        h().setValue("NF_VLRFRETE", dec("1234.5"));
        h().setValue("NF_ALQDESCONTO", dec("5"));
        h().setValue("NF_VLRDESCITEN", dec("10"));
        h().setValue("NF_VLRICMSZONA", dec("7"));
        h().setValue("NF_ALQICMS", dec("7"));
        h().setValue("NF_CONDICAO", "30/60");
        h().setValue("NF_FRETE", "S");
        h().setValue("NF_QUANTIDADE1", 2.0);
        h().setValue("NF_PESOBRUTO1", 1234.5);
        h().setValue("NF_CARIMBO2LINHA3", "  ISENTO ");
    });
    const RegistroImpressao r = registro(42);
    EXPECT_EQ(r.NumeroNota, "000042");
    EXPECT_EQ(r.DataEmissao, "10/09/2024");
    EXPECT_EQ(r.DataSaida, "");  // the save stores no exit date
    EXPECT_EQ(r.CondicaoPagamento, "30/60");
    // Point for thousands and comma for decimals: 1234.5 becomes 1.234,50.
    EXPECT_EQ(r.ValorFrete, "1.234,50");
    // None of these three amounts is set by the test, yet insurance prints blank while the two
    // taxes print 0,00; the masks differ in how they show nothing.
    EXPECT_EQ(r.ValorSeguro, "");
    EXPECT_EQ(r.ValorIcmsSubst, "0,00");
    EXPECT_EQ(r.ValorIss, "0,00");
    EXPECT_EQ(r.AliquotaDesconto, "5,00%");
    // The amount is right-aligned after the arrow: 10,00 has one blank fewer in front than 7,00 in
    // the next text, so both end in the same column counted from the arrow.
    EXPECT_EQ(r.TextoDescontoItens, "* Desconto Sobre Mercadoria(s) ->               10,00");
    // The rate appears here as 7%, without the decimals that AliquotaDesconto carries for its
    // 5,00%.
    EXPECT_EQ(r.TextoDescontoIcms, "* Desconto ICMS 7% ->                7,00");
    EXPECT_EQ(r.TipoFrete, "1");
    EXPECT_EQ(r.VolQuantidade1, "2,00");
    // Weights take three decimals, volume quantities two.
    EXPECT_EQ(r.VolPesoBruto1, "1.234,500");
    EXPECT_EQ(r.VolPesoLiquido1, "0,000");
    EXPECT_EQ(r.Carimbo[1][2], "  ISENTO ");
    EXPECT_EQ(r.NaturezaCodigo, "5102");
    EXPECT_EQ(r.NaturezaDescricao, "VENDA");
    EXPECT_EQ(r.TotalDuplicatas, "");
    // No duplicata total means no number to spell, and what remains is the currency word between
    // two blanks.
    EXPECT_EQ(r.ValorExtenso, " REAL ");
}

TEST_F(PrintRecordTest, TheEdgeCasesOfTheRecordsSources)
{
    // One row of the table. The callbacks run in the order antes, itens, conferir, with the save
    // and the print between the last two; an empty antes is skipped and an empty itens means one
    // plain item.
    struct Caso {
        const char* nome;
        const char* layout;
        QString tipo;
        std::function<void()> antes;  // registry rows and header columns before the save
        std::function<void()> itens;  // the items, when not one plain item
        std::function<void(const RegistroImpressao&)> conferir;
    };
    // 3 x 10,00 less 2,00.
    const auto itemComDesconto = [&] {
        // 3 x 10,00 - 2,00 = 28,00. The subtotal is stored already reduced, so a layout that
        // prints 30,00 has to work from quantity and unit price.
        adicionarItem({}, [](db::DataSet& it) {
            it.setValue("IT_QUANTIDADE", 3.0);
            it.setValue("IT_VLRUNITARIO", dec("10"));
            it.setValue("IT_VLRDESCONTO", dec("2"));
            it.setValue("IT_VLRSUBTOTAL", dec("28"));
        });
    };
    const QList<Caso> casos{
        {"a blank CEP", "1", "M", [&] { exec("update CLIENTES set CL_CEP = null"); }, {},
         [](const RegistroImpressao& r) {
             // The hyphen belongs to the mask and stays when there are no digits to put around it.
             EXPECT_EQ(r.Cep, "-");
             EXPECT_EQ(r.CobrancaCep, "-");
         }},
        {"a company client", "1", "M", {}, {},
         [](const RegistroImpressao& r) {
             EXPECT_EQ(r.Destinatario, "CLIENTE");
             EXPECT_EQ(r.DestinatarioComplemento, "FILIAL RIO");
             EXPECT_EQ(r.CnpjCpf, "12.345.678/0001-95");
             EXPECT_EQ(r.InscricaoEstadual, "110042");
             // The first two digits are split off as the area code: 2133334444 becomes 21
             // 3333-4444.
             EXPECT_EQ(r.Telefone, "21 3333-4444");
             EXPECT_EQ(r.Cep, "20040-002");
             EXPECT_EQ(r.CobrancaEndereco, "RUA DO OUVIDOR");
             // The delivery city falls back to the client's own city, but the delivery district
             // does not fall back and stays blank.
             EXPECT_EQ(r.EntregaCidade, "RIO DE JANEIRO");
             EXPECT_EQ(r.EntregaBairro, "");
         }},
        {"a person client", "1", "M",
         [&] { exec("update CLIENTES set CL_TIPO = '2', CL_CPF = '12345678901', CL_RG = '12.345-6'"); }, {},
         [](const RegistroImpressao& r) {
             // For a person the CPF and the RG take the places of the CNPJ and the state
             // registration; the CPF is masked as 3-3-3-2 digits, the RG is printed as stored.
             EXPECT_EQ(r.CnpjCpf, "123.456.789-01");
             EXPECT_EQ(r.InscricaoEstadual, "12.345-6");
         }},
        {"a person client's CPF of 10 characters", "1", "M",
         [&] { exec("update CLIENTES set CL_TIPO = '2', CL_CPF = '1234567890'"); }, {},
         [](const RegistroImpressao& r) { EXPECT_EQ(r.CnpjCpf, ""); }},
        {"a supplier", "1", "M",
         [&] {
             exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_TIPO, FO_RAZAO, FO_ENDERECO, FO_NUMERO, "
                  "FO_COMPLEMENTO, FO_BAIRRO, FO_CEP, FO_CIDADE, FO_EST, FO_CNPJ, FO_INSC) values (7, '0001', "
                  "'J', 'FORNECEDOR', 'AV B', '9', 'LOJA 2', 'BRAS', '03001000', 'SAO PAULO', 'SP', "
                  "'12345678000195', '111')");
             // "F" makes the invoice look up its addressee among the suppliers, by the code set on
             // the next line.
             h().setValue("NF_TIPO_CLI_FOR", "F");
             h().setValue("CFCODIGO", 7);
         },
         {},
         [](const RegistroImpressao& r) {
             EXPECT_EQ(r.Destinatario, "FORNECEDOR");
             // A supplier has its name repeated here, where a client has RAZAOCPL. Its address
             // complement appears in the main address but not in the billing or delivery ones.
             EXPECT_EQ(r.DestinatarioComplemento, "FORNECEDOR");
             EXPECT_EQ(r.EnderecoComplemento, "LOJA 2");
             EXPECT_EQ(r.CobrancaEndereco, "AV B");
             EXPECT_EQ(r.CobrancaComplemento, "");
             EXPECT_EQ(r.EntregaComplemento, "");
             EXPECT_EQ(r.EntregaBairro, "");
             EXPECT_EQ(r.EntregaCep, "03001-000");
             EXPECT_EQ(r.InscricaoEstadualEmitente, "");
         }},
        {"the consumer client", "1", "M",
         [&] {
             // Declares client 1 the consumer client, whose name, telephone, CEP and state are
             // then taken from the invoice's header and not from the client row.
             configuracaoEmpresa().codigos["CFCODIGO"] = "1";
             h().setValue("NF_RAZAO", "JOSE DA SILVA");
             h().setValue("NF_TELEFONE", "(11) 5555-1234");
             h().setValue("NF_CEP", "01310100");
             h().setValue("NF_ESTADO", "SP");
         },
         {},
         [](const RegistroImpressao& r) {
             // The setting lives in a configuration shared by the cases, so it is removed here,
             // after the record was made; left in place, the later cases would print client 1 as a
             // consumer too.
             configuracaoEmpresa().codigos.remove("CFCODIGO");
             EXPECT_EQ(r.Destinatario, "JOSE DA SILVA");
             EXPECT_EQ(r.Telefone, "(11) 5555-1234");
             EXPECT_EQ(r.Cep, "01310-100");
             EXPECT_EQ(r.CobrancaCep, "01310-100");
             EXPECT_EQ(r.EntregaUf, "SP");
             EXPECT_EQ(r.InscricaoMunicipal, "");
         }},
        {"a second volume with no kind, brand or number", "1", "M",
         [&] {
             // Quantity and weight alone do not make a second volume: with no kind, brand or
             // number its quantity is left blank.
             h().setValue("NF_QUANTIDADE2", 3.0);
             h().setValue("NF_PESOBRUTO2", 5.0);
         },
         {}, [](const RegistroImpressao& r) { EXPECT_EQ(r.VolQuantidade2, ""); }},
        {"a second volume with a brand", "1", "M",
         [&] {
             // The brand is enough to bring the second volume in, and its unset weight then prints
             // as 0,000.
             h().setValue("NF_QUANTIDADE2", 3.0);
             h().setValue("NF_MARCA2", "ACME");
         },
         {},
         [](const RegistroImpressao& r) {
             EXPECT_EQ(r.VolQuantidade2, "3,00");
             EXPECT_EQ(r.VolMarca2, "ACME");
             EXPECT_EQ(r.VolPesoBruto2, "0,000");
         }},
        {"a discounted item on layout 13", "13", "M", {},
         itemComDesconto,
         [](const RegistroImpressao& r) { EXPECT_EQ(r.ItemValorTotal, "30,00"); }},
        {"a discounted item on layout 1", "1", "M", {},
         itemComDesconto,
         [](const RegistroImpressao& r) {
             // Layout 1 prints the subtotal of 28,00 after the discount, while layout 13 above
             // prints 3 x 10,00 = 30,00 for the same item.
             EXPECT_EQ(r.ItemValorTotal, "28,00");
             EXPECT_EQ(r.ItemQuantidade, "3,00");
             EXPECT_EQ(r.ItemAliquotaIcms, "18");
         }},
        {"layout 27 keeps the last rate that is not zero", "27", "M", {},
         [&] {
             // The item with rate 12 comes first and the one with rate 0 last, so a plain "last
             // rate" would give zero.
             adicionarItem({"12", "100", "12"});
             adicionarItem({"0", "0", "0"});
         },
         [](const RegistroImpressao& r) {
             // The invoice's rate stays at 12,00 from the first item, while the item's own field
             // reflects the last item and is blank for its zero rate.
             EXPECT_EQ(r.AliquotaIcmsNota, "12,00");
             EXPECT_EQ(r.ItemAliquotaIcms, "");
         }},
        {"layout 22 with three other CFOPs", "22", "M", {},
         [&] {
             // The same Item is changed and added again. The codes go in as 5102, 6102, 5405, 6108
             // and are expected in ascending order, so the order of the items does not decide the
             // text.
             Item i;
             adicionarItem(i);
             i.cfop = 2, i.cfopCodigo = "6102";
             adicionarItem(i);
             i.cfop = 3, i.cfopCodigo = "5405";
             adicionarItem(i);
             i.cfop = 4, i.cfopCodigo = "6108";
             adicionarItem(i);
         },
         [](const RegistroImpressao& r) { EXPECT_EQ(r.NaturezaCodigo, "5102/5405/6102/6108"); }},
        {"layout 30 joins one other CFOP", "30", "M", {},
         [&] {
             // Three codes go in, but the layout takes one besides the invoice's own: 5405, the
             // lowest of the others, although 6102 was added before it.
             Item i;
             adicionarItem(i);
             i.cfop = 2, i.cfopCodigo = "6102";
             adicionarItem(i);
             i.cfop = 3, i.cfopCodigo = "5405";
             adicionarItem(i);
         },
         [](const RegistroImpressao& r) { EXPECT_EQ(r.NaturezaCodigo, "5102/5405"); }},
        {"layout 18 with the purchases code kind 1", "18", "M",
         [&] { configuracaoEmpresa().codigos["CO_COMPRASPRODUTO"] = "1"; },
         [&] { adicionarItem({}, [](db::DataSet& it) { it.setValue("PR_REGISTRO", 10); }); },
         [](const RegistroImpressao& r) {
             // Removed for the same reason as the consumer code: the next cases read the same
             // configuration.
             configuracaoEmpresa().codigos.remove("CO_COMPRASPRODUTO");
             EXPECT_EQ(r.ItemDescricao, "000123-4");
             EXPECT_EQ(r.ItemClassFiscalCompleta, "8471.30.12");
             // This layout shows the rate with two decimals; layout 1 shows the same 18 without
             // them.
             EXPECT_EQ(r.ItemAliquotaIcms, "18,00");
         }},
        {"a client in another state with a listed tax situation", "1", "M",
         [&] {
             // The company is in SP and the client in RJ, so the company's registration for RJ is
             // the one to print.
             exec("insert into EMPRESA_INSCRICAO_ESTADUAL (CECODEMP, EM_UF, EM_INSCRICAO_ESTADUAL) values "
                  "('0001', 'RJ', '77.123.456')");
         },
         [&] { adicionarItem({}, [](db::DataSet& it) { it.setValue("PR_REGISTRO", 10); }); },
         [](const RegistroImpressao& r) { EXPECT_EQ(r.InscricaoEstadualEmitente, "77.123.456"); }},
        {"a client in the company's state", "1", "M",
         [&] {
             // A registration for SP exists too, so the blank result comes from the client's state
             // being the company's own and not from a missing row.
             exec("insert into EMPRESA_INSCRICAO_ESTADUAL (CECODEMP, EM_UF, EM_INSCRICAO_ESTADUAL) values "
                  "('0001', 'SP', '11.111.111')");
             exec("update CLIENTES set CL_EST = 'SP'");
         },
         [&] { adicionarItem({}, [](db::DataSet& it) { it.setValue("PR_REGISTRO", 10); }); },
         [](const RegistroImpressao& r) { EXPECT_EQ(r.InscricaoEstadualEmitente, ""); }},
        {"a carrier without plate on the invoice", "1", "M",
         [&] {
             exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_NOME, TR_PLACA, TR_PLACAMUNICIPIO, TR_PLACAUF, "
                  "TR_CPF, TR_ENDERECO, TR_NUMERO, TR_INSCEST) values (3, 'TRANSPORTES', 'ABC1234', "
                  "'CAMPINAS', 'SP', '12345678901', 'RUA A', '10', 'ISENTO')");
             h().setValue("TR_REGISTRO", 3);
             // A plate made of blanks counts as none, and plate, town and state then come from the
             // carrier's row.
             h().setValue("NF_PLACA", "   ");
         },
         {},
         [](const RegistroImpressao& r) {
             EXPECT_EQ(r.TranspNome, "TRANSPORTES");
             EXPECT_EQ(r.TranspPlaca, "ABC1234");
             EXPECT_EQ(r.TranspPlacaMunicipio, "CAMPINAS");
             EXPECT_EQ(r.TranspPlacaUf, "SP");
             // The carrier has a CPF and no CNPJ, so the field takes the CPF with its own mask.
             EXPECT_EQ(r.TranspCnpj, "123.456.789-01");
             EXPECT_EQ(r.TranspEndereco, "RUA A 10");
         }},
    };
    // Raised before use, so the cases get the invoices 101, 102 and on; earlier invoices stay in
    // the database and must not share a number with a later one.
    int numero = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        layout(c.layout);
        ++numero;
        // The header has to be open before antes runs, since several cases write to it, and the
        // items have to be in before the save.
        novaNota();
        h().setValue("NF_NUMERO", numero);
        if (c.antes)
            c.antes();
        if (c.itens)
            c.itens();
        else
            adicionarItem({});
        gravar();
        c.conferir(registro(numero, c.tipo));
        // Puts back the client columns and registrations that decide later cases. A CPF or RG left
        // by a person case does no harm once the client is a company again.
        exec("update CLIENTES set CL_TIPO = '1', CL_CEP = '20040002', CL_EST = 'RJ'");
        exec("delete from EMPRESA_INSCRICAO_ESTADUAL");
    }
}

TEST_F(PrintRecordTest, AServiceInvoiceOfLayoutSixWithoutDuplicatasShowsItsNetAmount)
{
    exec("update CODIGOS set CO_CODIGO_LAYOUT_NF_SERVICO = '6'");
    novaNota();
    h().setValue("NF_NUMERO", 50);
    // One untaxed item of 1000,00; the assertion after the save confirms that the stored total is
    // still the gross one.
    adicionarItem({"0", "0", "0", "1000", "1000"});
    h().setValue("NF_VLRISS", dec("50"));
    h().setValue("NF_VLRIRRF", dec("15"));
    h().setValue("NF_VLRCONTSOCIAL", dec("46.5"));
    gravar();
    ASSERT_EQ(scalar("select NF_VLRTOTALNF from NOTASAIDA where NF_NUMERO = 50").toString(), "1000");
    const RegistroImpressao r = registro(50, "SERVICO");
    // 1000,00 - 50,00 - 15,00 - 46,50 = 888,50: without duplicatas the retained taxes are taken
    // off the total, and the words follow the net amount.
    EXPECT_EQ(r.TotalDuplicatas, "888,50");
    EXPECT_EQ(r.ValorExtenso, "OITOCENTOS E OITENTA E OITO REAIS E CINQUENTA CENTAVOS ");
    // The same invoice printed as goods shows no such total, so the net amount belongs to the
    // service family.
    EXPECT_EQ(registro(50, "M").TotalDuplicatas, "");
}

}  // namespace
}  // namespace kv::test
