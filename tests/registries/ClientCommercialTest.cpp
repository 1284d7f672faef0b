#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ClientBilling.h"
#include "registries/ClientCarriers.h"
#include "registries/ClientConsultations.h"
#include "registries/ClientSellers.h"
#include "registries/ClientServices.h"
#include "registries/forms/ClientBillingEdits.h"
#include "registries/forms/ClientCommercialEdits.h"
#include "registries/forms/ClientConsultationButtons.h"
#include "registries/forms/TfrmCadClient.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace kv::registries {
namespace {

// Stand-ins for forms of subsystems not built here.
class OrderQueryStandIn : public QDialog {
public:
    using Request = sales::OrderQueryRequest;
    using Result = sales::OrderQueryResult;
    // Static, because the form is made by a factory inside the button's handler and the test has
    // no pointer to it; the test reads the request here afterwards.
    static inline Request received;
    void applyRequest(const Request& r) { received = r; }
    Result handBack() const { return {}; }
};

// A plain widget where the order query is a dialog, so it needs a dialog around it to be run
// modally. Requests are collected in a list because the test opens the form twice and checks both.
class OlderOrderStandIn : public QWidget {
public:
    using Request = sales::OlderOrderFormRequest;
    using Result = sales::OlderOrderFormResult;
    static inline QList<Request> received;
    void applyRequest(const Request& r) { received << r; }
    Result handBack() const { return {}; }
};

// Carries a request type that the order query button doesn't send, which is all it is for:
// registered under that button's form name, it has to be refused.
class FinancialRecordStandIn : public QDialog {
public:
    using Request = finance::receivables::FinancialRecordRequest;
    using Result = finance::receivables::FinancialRecordResult;
    void applyRequest(const Request&) {}
    Result handBack() const { return {}; }
};

// Sellers and carriers of two companies; carrier keys differ from the codes
// users type (code 7 is key 70, code 8 is key 80).
void cadastrosBasicos(test::DatabaseTest& t, const std::function<void(const QString&)>& exec)
{
    (void)t;
    exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
    exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) values "
         "(11, '0001', 5, 'ANA', 2.5)");
    exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) values "
         "(12, '0001', 6, 'BRUNO', null)");
    // Seller code 9 belongs to company 0002; looked up from 0001 it counts as not found, although
    // a client of 0001 can still hold its key, 13.
    exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) values "
         "(13, '0002', 9, 'CARLA DA OUTRA', 4)");
    exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME, TR_CNPJ) values (70, 7, 'RAPIDO SUL', "
         "'11222333000181')");
    exec(
        "insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME, TR_CNPJ) values (80, 8, 'LEVA E TRAZ', "
        "'44555666000199')");
    // Its key is 8 and its code 3, a trap for a lookup that takes the typed 8 for a key: the right
    // answer is key 80.
    exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) values (8, 3, 'CODIGO OITO E CHAVE')");
}

class ClientCommercialRules : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        cadastrosBasicos(*this, [this](const QString& s) { exec(s); });
    }
};

TEST_F(ClientCommercialRules, SellerSlotShowsNameAndCommissionOfTheCompanysSeller)
{
    struct Case {
        const char* codigo;
        double mostrada;
        const char* nome;
        double comissao;
        std::optional<int> registro;
    } cases[] = {
        {"", 3, "", 0, std::nullopt},
        {" 5 ", 0, "ANA", 2.5, 11},
        {"5", 3, "ANA", 3, 11},                                   // a commission already shown is kept
        {"6", 0, "BRUNO", 0, 12},                                 // the seller has no commission
        {"9", 1.5, "Vendedor não encontrado.", 0, std::nullopt},  // another company's seller
        {"77", 0, "Vendedor não encontrado.", 0, std::nullopt},
        {"x", 0, "Vendedor não encontrado.", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codigo);
        // Surrounding spaces are ignored. With 5 and nothing shown the commission is the seller's
        // 2.5; with 3 already shown it stays 3. A code that is blank or not found gives 0 even
        // over a shown value, as 1.5 with code 9, and no key, so a caller can tell it from a real
        // seller.
        const auto s = ClientSellers::mostrar(c.codigo, "0001", c.mostrada);
        EXPECT_EQ(s.nome, QString::fromUtf8(c.nome));
        EXPECT_DOUBLE_EQ(s.comissao, c.comissao);
        EXPECT_EQ(s.registro, c.registro);
    }
    EXPECT_EQ(ClientSellers::codigoVendedor(11), "5");
    EXPECT_EQ(ClientSellers::codigoVendedor(QVariant()), "");
    EXPECT_EQ(ClientSellers::codigoVendedor(999), "");
    EXPECT_EQ(ClientSellers::coluna(1), "VE_REGISTRO");
    EXPECT_EQ(ClientSellers::coluna(4), "VE_REGISTRO4");
}

TEST_F(ClientCommercialRules, CommissionIsShownOnlyToWhomTheSellerRegistryShowsIt)
{
    exec("insert into USUARIOS (US_REGISTRO, US_NOME, US_ADMVENDEDOR) values (50, 'ADM', 'S')");
    exec("insert into USUARIOS (US_REGISTRO, US_NOME, US_ADMVENDEDOR) values (51, 'COMUM', 'N')");
    exec("insert into USUARIOS (US_REGISTRO, US_NOME, US_ADMVENDEDOR) values (52, 'ADM DA ANA', 'S')");
    // Binding narrows an administrator: user 50 has no row here and sees the commission of seller
    // 11, while user 52 is tied to seller 11 and is refused for seller 12. User 51 is no
    // administrator and is refused although no binding stands in the way.
    exec("insert into USUARIOS_VEND (USU_VENDCOD, US_REGISTRO, VE_REGISTRO) values (1, 52, 11)");
    EXPECT_TRUE(ClientSellers::comissaoVisivel(50, "0001", 11));   // administrator, bound to none
    EXPECT_FALSE(ClientSellers::comissaoVisivel(51, "0001", 11));  // no administrator
    EXPECT_TRUE(ClientSellers::comissaoVisivel(52, "0001", 11));   // bound to this seller
    EXPECT_FALSE(ClientSellers::comissaoVisivel(52, "0001", 12));  // bound to another one
}

TEST_F(ClientCommercialRules, TypedCarrierCodeIsResolvedToTheCarriersKey)
{
    const auto t = ClientCarriers::porCodigo(" 7");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->registro, 70);
    EXPECT_EQ(t->nome, "RAPIDO SUL");
    // Code 8 is carrier 80, not the carrier whose key is 8.
    EXPECT_EQ(ClientCarriers::porCodigo("8")->registro, 80);
    EXPECT_FALSE(ClientCarriers::porCodigo(""));
    EXPECT_FALSE(ClientCarriers::porCodigo("99"));
    EXPECT_FALSE(ClientCarriers::porCodigo("7a"));

    // The list is what the grid holds at that moment. A found carrier already in it can be
    // removed, one that isn't can be added, and no carrier at all offers neither.
    const QList<ClientCarriers::Linha> listadas{{70, "7", "", "RAPIDO SUL"}};
    using O = ClientCarriers::Oferta;
    EXPECT_EQ(ClientCarriers::oferta(std::nullopt, listadas), O::Inexistente);
    EXPECT_EQ(ClientCarriers::oferta(t, listadas), O::Excluir);
    EXPECT_EQ(ClientCarriers::oferta(ClientCarriers::porCodigo("8"), listadas), O::Incluir);
}

TEST_F(ClientCommercialRules, ServicesOfTheClientWithTheirCalculatedColumns)
{
    exec("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values (3, '0001', 1, 23, "
         "'MENSALIDADE')");
    exec(
        "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) values (31, '0001', '000100', "
        "'SUPORTE')");
    // Client 500 has two records, the first with revenue 3 and the second with none; the third
    // record belongs to client 501 and must stay out of the list.
    exec("insert into FIXOS_RECEITAS (FR_REGISTRO, CFCODIGO, CECODEMP, RE_REGISTRO) values (1, 500, '0001', "
         "3)");
    exec("insert into FIXOS_RECEITAS (FR_REGISTRO, CFCODIGO, CECODEMP, RE_REGISTRO) values (2, 500, '0001', "
         "null)");
    exec("insert into FIXOS_RECEITAS (FR_REGISTRO, CFCODIGO, CECODEMP) values (3, 501, '0001')");
    exec("insert into FIXOS_RECEITAS_ITENS (FR_REGISTRO, IT_REGISTRO, PR_REGISTRO, IT_MES_BASE, "
         "IT_ATIVO_INATIVO, "
         "IT_VALOR) values (1, 1, 31, 3, 'S', 150)");
    exec("insert into FIXOS_RECEITAS_ITENS (FR_REGISTRO, IT_REGISTRO, PR_REGISTRO, IT_MES_BASE, "
         "IT_ATIVO_INATIVO) "
         "values (2, 2, 31, null, 'N')");
    exec("insert into FIXOS_RECEITAS_ITENS (FR_REGISTRO, IT_REGISTRO, PR_REGISTRO) values (3, 3, 31)");

    std::unique_ptr<db::DataSet> servicos(ClientServices::criarQuServicos(nullptr));
    ClientServices::carregar(*servicos, "500");
    // Two rows: the record without a revenue is listed too, so having one can't be a condition for
    // showing the service.
    ASSERT_EQ(servicos->recordCount(), 2);
    servicos->first();
    // Calculated from the row: month 3 becomes its name, S becomes Ativo, and the codes 1 and 23
    // are filled to three digits each and joined as 001.023.
    EXPECT_EQ(servicos->value("CalcMES_BASE").toString(), QString::fromUtf8("Março"));
    EXPECT_EQ(servicos->value("CalcStatus").toString(), "Ativo");
    EXPECT_EQ(servicos->value("calc_Receita").toString(), "001.023");
    EXPECT_EQ(servicos->value("RE_DESC1").toString(), "MENSALIDADE");
    servicos->next();
    EXPECT_EQ(servicos->value("CalcMES_BASE").toString(), "");
    EXPECT_EQ(servicos->value("CalcStatus").toString(), "Inativo");
    EXPECT_EQ(servicos->value("calc_Receita").toString(), "000.000");  // no revenue
    ClientServices::carregar(*servicos, "abc");                        // no number: client 0
    EXPECT_EQ(servicos->recordCount(), 0);

    EXPECT_EQ(ClientServices::mesBase(0), "Anterior");
    EXPECT_EQ(ClientServices::mesBase(12), "Dezembro");
    EXPECT_EQ(ClientServices::mesBase(-1), "");
    EXPECT_EQ(ClientServices::status(QVariant()), "Inativo");
    // Each part is read as a number first: 7 with a space in front becomes 007, and x, which is no
    // number, becomes 000.
    EXPECT_EQ(ClientServices::codigoReceita(" 7", "x"), "007.000");
}

TEST(ClientBillingRules, AutomaticDebitFollowsTheBoxWhileEditingAndTheColumnWhileBrowsing)
{
    struct Case {
        bool editando, marcada;
        const char* coluna;
        bool marcado, grupo;
        std::optional<QString> escreve;
    } cases[] = {
        {true, true, "N", true, true, QStringLiteral("S")},
        {true, false, "S", false, false, QStringLiteral("N")},
        {false, false, "S", true, true, std::nullopt},
        {false, true, "N", false, false, std::nullopt},
        {false, true, "", false, false, std::nullopt},
    };
    // While editing the box decides: ticked over a stored N, it writes S. While browsing the
    // column decides: a ticked box over N is unticked and nothing is written, so merely looking at
    // a client can't change it. An empty column counts as N.
    for (const Case& c : cases) {
        const auto d = ClientBilling::ajustarDebito(c.editando, c.marcada, c.coluna);
        EXPECT_EQ(d.marcado, c.marcado);
        EXPECT_EQ(d.grupoHabilitado, c.grupo);
        EXPECT_EQ(d.coluna, c.escreve);
    }
    // Three outcomes to keep apart: nothing typed gives no value, a number gives itself, and text
    // that isn't a number gives 0. On the form a blank code clears the collection link, so the
    // first must not be merged with the last.
    EXPECT_EQ(ClientBilling::codigoDigitado("  "), std::nullopt);
    EXPECT_EQ(ClientBilling::codigoDigitado(" 12 "), 12);
    EXPECT_EQ(ClientBilling::codigoDigitado("1x"), 0);
}

TEST(ClientConsultationsRules, FinancialRecordOfAPersonShowsCpfAndRg)
{
    ClientConsultations::Cliente c;
    c.cfcodigo = 9;
    c.cnpj = "12345678000195";
    c.cpf = "12345678909";
    c.rg = "123456789";
    c.inscricao = "ISENTO";
    struct Case {
        const char* tipo;
        const char* rotuloDoc;
        const char* doc;
        const char* rotuloInsc;
        const char* insc;
    } cases[] = {
        {"1", "CNPJ", "12345678000195", "Insc.Estadual", "ISENTO"},
        {"2", "CPF", "12345678909", "RG", "123456789"},
        {"3", "CNPJ", "12345678000195", "Insc.Estadual", "ISENTO"},  // "Outras" keeps the CNPJ labels
    };
    // Type 2 swaps the document and its label together, CPF with 12345678909 and RG with
    // 123456789; a label changed without its value would show one document under another's name.
    for (const Case& k : cases) {
        c.tipo = k.tipo;
        const auto a = ClientConsultations::fichaFinanceira(c);
        EXPECT_EQ(a.cliente, 9);
        EXPECT_EQ(a.rotuloDocumento, k.rotuloDoc) << k.tipo;
        EXPECT_EQ(a.documento, k.doc) << k.tipo;
        EXPECT_EQ(a.rotuloInscricao, k.rotuloInsc) << k.tipo;
        EXPECT_EQ(a.inscricao, k.insc) << k.tipo;
    }
}

// The client form on its "Comercial" and "Cobrança" tabs.
class ClientCommercialForm : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_CLIENTECOD = QStringLiteral("0001");
        cadastrosBasicos(*this, [this](const QString& s) { exec(s); });
        exec("insert into USUARIOS (US_REGISTRO, US_NOME, US_ADMVENDEDOR) values (50, 'ADM', 'S')");
        // User 50 administers sellers and is bound to none, so commissions are visible until a
        // test changes the user.
        users::configModulos().Usuario = 50;
        exec("insert into CLI_COBRANCA (CM_REGISTRO, CM_DESCRICAO) values (4, 'CARTEIRA SIMPLES')");
        // The first slot holds seller 11 and the second seller 13, who belongs to the other
        // company. The client's key is 900 and its short code 00042, so a test can tell which of
        // them was handed on.
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO, CL_STATUS, CL_EST, "
             "CL_CEP, CL_INSC, CL_CNPJ, VE_REGISTRO, VE_REGISTRO2, CM_REGISTRO, CL_DEBITOAUT, CL_TEL1, "
             "CL_TELRES3, CL_IPIPRIMVENCTO, CL_SOIPIPRIMVENCTO, CL_CONTRATO) values (900, '0001', '00042', "
             "'CLIENTE MOSTRADO', '1', 'A', 'SP', '01001000', 'ISENTO', '12345678000195', 11, 13, 4, 'S', "
             "'1133334444', '11987654321', 'S', 'S', 'S')");
        exec("insert into CLIENTES_X_TRANSP (CECODEMP, CFCODIGO, TR_REGISTRO) values ('0001', 900, 70)");
        // The offer to update the other addresses is declined.
        ModalRunner::setDriver([](QDialog&) { return int(QDialog::Rejected); });
        form_ = std::make_unique<TfrmCadClient>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form_->setDireitos(r);
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        // The form is destroyed while the database is still there. The configuration and the
        // current user are globals; put back here, they can't leak into the next test.
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        users::configModulos().Usuario = 0;
        DatabaseTest::TearDown();
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }
    QLabel* rotulo(const char* nome) { return test::control<QLabel>(*form_, nome); }
    QCheckBox* caixa(const char* nome) { return test::control<QCheckBox>(*form_, nome); }
    // What the grid shows, as code|name. Links added or removed during an edit appear here before
    // they are stored.
    QStringList gradeTransportadoras()
    {
        QStringList linhas;
        QTableWidget* g = form_->comercial->DBGrid2;
        for (int i = 0; i < g->rowCount(); ++i)
            linhas << g->item(i, 0)->text() + "|" + g->item(i, 2)->text();
        return linhas;
    }
    // What the database holds, as carrier keys. Comparing it with the grid shows whether a change
    // is still pending or saved.
    QStringList vinculos(int cliente)
    {
        QStringList v;
        for (int k : ClientCarriers::vinculadas("0001", cliente))
            v << QString::number(k);
        return v;
    }
    std::unique_ptr<TfrmCadClient> form_;
};

TEST_F(ClientCommercialForm, ShownClientShowsSellersCarriersCollectionAndDebit)
{
    form_->LocalizarRegistro(900);
    auto* c = form_->comercial;
    EXPECT_EQ(c->codigoVendedor(1)->text(), "5");
    EXPECT_EQ(c->nomeVendedor(1)->text(), "ANA");
    EXPECT_EQ(c->comissaoVendedor(1)->text(), "2,50");
    EXPECT_FALSE(c->comissaoVendedor(1)->isHidden());
    // Slot 2 holds a seller of another company: its code shows, it is not found here.
    EXPECT_EQ(c->codigoVendedor(2)->text(), "9");
    EXPECT_EQ(c->nomeVendedor(2)->text(), QString::fromUtf8("Vendedor não encontrado."));
    EXPECT_DOUBLE_EQ(c->comissao(2), 0);
    EXPECT_EQ(c->codigoVendedor(3)->text(), "");
    EXPECT_EQ(gradeTransportadoras(), QStringList{"7|RAPIDO SUL"});
    EXPECT_FALSE(c->btnIncluir->isEnabled());
    EXPECT_FALSE(c->btnDeletar->isEnabled());

    auto* b = form_->cobranca;
    EXPECT_EQ(b->edtDadosCobr->text(), "4");
    EXPECT_EQ(b->lbDadosCobr->text(), "CARTEIRA SIMPLES");
    EXPECT_TRUE(b->ChDebAutomarico->isChecked());
    // isEnabledTo leaves the page itself and what lies above it out of account, so the group's own
    // rule can be read even when the page is disabled for browsing.
    EXPECT_TRUE(b->gbDebitoAutomatico->isEnabledTo(form_->TabSheet3));
    EXPECT_TRUE(b->chContrato->isChecked());
    EXPECT_TRUE(b->DBChBoCL_SOIPIPRIMVENCTO->isEnabledTo(form_->TabSheet3));
    EXPECT_TRUE(form_->consultas->Office97Button_consulpedido->isEnabled());

    // Phones show the mask of their length; the stored value stays digits.
    EXPECT_EQ(edit("DBEdCL_TEL1")->displayText(), "(11)3333-4444");
    EXPECT_EQ(edit("DBEdCL_TELRES3")->displayText(), "(11)98765-4321");
    EXPECT_EQ(form_->QuClientes->value("CL_TEL1").toString(), "1133334444");

    // A user who does not administer sellers sees no commission.
    users::configModulos().Usuario = 0;
    // The same client is loaded again after the change of user; the field is then hidden and
    // emptied as well, so the figure can't be read from the widget either.
    form_->LocalizarRegistro(900);
    EXPECT_TRUE(c->comissaoVendedor(1)->isHidden());
    EXPECT_EQ(c->comissaoVendedor(1)->text(), "");
}

TEST_F(ClientCommercialForm, CarrierLinkedWhileInsertingIsStoredByKeyUnderTheNewClient)
{
    auto& f = *form_;
    auto* c = f.comercial;
    f.TBtnIncluirClick();
    const int chave = f.chaveEmMaos();
    EXPECT_TRUE(gradeTransportadoras().isEmpty());

    // A blank code is refused, unless the user is leaving for Cancelar.
    c->MaTr_Registro->clear();
    EXPECT_FALSE(c->mkeTranspExit());
    EXPECT_EQ(boxes_->last().text, "Transportadora inexistente.");
    const int caixas = boxes_->count();
    // The argument is the widget the focus is going to. Cancelar and Sair let the user out without
    // a box, since a refusal there would trap them in a record they are giving up.
    EXPECT_TRUE(c->mkeTranspExit(test::control<QPushButton>(f, "BtnCancelar")));
    EXPECT_TRUE(c->mkeTranspExit(test::control<QPushButton>(f, "BtnSair")));
    EXPECT_EQ(boxes_->count(), caixas);

    // A code no carrier has cannot be linked.
    test::typeInto(c->MaTr_Registro, "99");
    EXPECT_FALSE(c->mkeTranspExit());
    EXPECT_EQ(boxes_->last().text, "Transportadora inexistente.");
    EXPECT_FALSE(c->btnIncluir->isEnabled());

    // Leaving with 8 finds the carrier and switches on Incluir, but links nothing by itself; the
    // click does that, then empties the field and turns the button off until another code is
    // checked.
    test::typeInto(c->MaTr_Registro, "8");
    EXPECT_TRUE(c->mkeTranspExit());
    EXPECT_EQ(c->lbTransp->text(), "LEVA E TRAZ");
    EXPECT_TRUE(c->btnIncluir->isEnabled());
    EXPECT_FALSE(c->btnDeletar->isEnabled());
    c->btnIncluirClick();
    EXPECT_EQ(gradeTransportadoras(), QStringList{"8|LEVA E TRAZ"});
    EXPECT_EQ(c->MaTr_Registro->text(), "");
    EXPECT_FALSE(c->btnIncluir->isEnabled());

    // Linked already: Excluir is offered, not Incluir.
    test::typeInto(c->MaTr_Registro, "8");
    c->mkeTranspExit();
    EXPECT_TRUE(c->btnDeletar->isEnabled());
    EXPECT_FALSE(c->btnIncluir->isEnabled());

    test::typeInto(edit("DBEdCNPJ"), "11444777000161");  // the shown client holds 12345678000195
    test::typeInto(edit("DBEdCL_RAZAO"), "NOVO CLIENTE");
    test::typeInto(edit("DBEdCL_INSC"), "ISENTO");
    test::typeInto(edit("DBEdCL_CEP"), "01001000");
    f.BtnGravarClick();
    EXPECT_EQ(scalar(QString("select count(*) from CLIENTES where CFCODIGO = %1").arg(chave)).toInt(), 1);
    // The link is looked up under the new client's key and refers to carrier key 80, though 8 was
    // typed.
    EXPECT_EQ(vinculos(chave), QStringList{"80"});
    EXPECT_TRUE(gradeTransportadoras().isEmpty());
    EXPECT_FALSE(c->btnIncluir->isEnabled());
    EXPECT_FALSE(c->btnDeletar->isEnabled());
}

TEST_F(ClientCommercialForm, CarrierRemovedFromTheGridGoesAtTheSaveAndCancelKeepsTheLinks)
{
    auto& f = *form_;
    auto* c = f.comercial;
    f.LocalizarRegistro(900);
    f.TBtnEditarClick();
    // Clicking a grid row brings its code and name into the fields, as if typed and checked, and
    // enables Excluir.
    c->DBGrid2CellClick(0);
    EXPECT_EQ(c->MaTr_Registro->text(), "7");
    EXPECT_EQ(c->lbTransp->text(), "RAPIDO SUL");
    EXPECT_TRUE(c->btnDeletar->isEnabled());
    // No leaves the row; Yes takes it out of the grid and not yet out of the table, as the cancel
    // below proves by finding key 70 still linked and the grid filled again.
    boxes_->reply(MessageButton::No);
    c->btnDeletarClick();
    EXPECT_EQ(boxes_->last().text, "Deseja APAGAR este registro?");
    EXPECT_EQ(gradeTransportadoras().size(), 1);
    boxes_->reply(MessageButton::Yes);
    c->btnDeletarClick();
    EXPECT_TRUE(gradeTransportadoras().isEmpty());
    f.BtnCancelarClick();
    EXPECT_EQ(vinculos(900), QStringList{"70"});
    EXPECT_EQ(gradeTransportadoras(), QStringList{"7|RAPIDO SUL"});

    // Now the removal of carrier 7 and the addition of 8 are made in one edit, and the save
    // applies both: key 80 in, key 70 out.
    f.TBtnEditarClick();
    c->DBGrid2CellClick(0);
    boxes_->reply(MessageButton::Yes);
    c->btnDeletarClick();
    test::typeInto(c->MaTr_Registro, "8");
    c->mkeTranspExit();
    c->btnIncluirClick();
    f.BtnGravarClick();
    EXPECT_EQ(vinculos(900), QStringList{"80"});
}

TEST_F(ClientCommercialForm, SellerTypedWhileEditingStoresTheSellersKey)
{
    auto& f = *form_;
    auto* c = f.comercial;
    f.LocalizarRegistro(900);
    f.TBtnEditarClick();
    test::typeInto(c->codigoVendedor(3), "6");
    c->EdVe_RegistroExit(3);
    EXPECT_EQ(c->nomeVendedor(3)->text(), "BRUNO");
    EXPECT_EQ(f.QuClientes->value("VE_REGISTRO3").toInt(), 12);
    // An unknown code leaves the stored seller as it was.
    test::typeInto(c->codigoVendedor(1), "77");
    // Code 77 has no seller: the name field says so and the commission drops to 0,00, while the
    // data set keeps key 11, so a typing mistake can't wipe the stored seller.
    c->EdVe_RegistroExit(1);
    EXPECT_EQ(c->nomeVendedor(1)->text(), QString::fromUtf8("Vendedor não encontrado."));
    EXPECT_EQ(c->comissaoVendedor(1)->text(), "0,00");
    EXPECT_EQ(f.QuClientes->value("VE_REGISTRO").toInt(), 11);
    f.BtnGravarClick();
    // Both keys are joined in one text; in SQL a null on either side would make the whole null, so
    // an unset column fails the comparison too.
    EXPECT_EQ(
        scalar("select VE_REGISTRO || '/' || VE_REGISTRO3 from CLIENTES where CFCODIGO = 900").toString(),
        "11/12");
}

TEST_F(ClientCommercialForm, CollectionDataIpiAndAutomaticDebitWhileEditing)
{
    auto& f = *form_;
    auto* b = f.cobranca;
    f.LocalizarRegistro(900);
    f.TBtnEditarClick();

    // CLI_COBRANCA holds code 4 alone, so 5 is refused; false means that the focus must not leave
    // the field.
    test::typeInto(b->edtDadosCobr, "5");
    EXPECT_FALSE(b->edtDadosCobrExit());
    EXPECT_EQ(boxes_->last().caption, "Supervisor");
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Cobrança não encontrada."));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    test::typeInto(b->edtDadosCobr, "4");
    EXPECT_TRUE(b->edtDadosCobrExit());
    EXPECT_EQ(b->lbDadosCobr->text(), "CARTEIRA SIMPLES");
    EXPECT_EQ(f.QuClientes->value("CM_REGISTRO").toInt(), 4);
    test::typeInto(b->edtDadosCobr, "");
    EXPECT_TRUE(b->edtDadosCobrExit());
    EXPECT_TRUE(f.QuClientes->value("CM_REGISTRO").isNull());

    // Unticking "IPI no 1º Vencimento" unticks and disables the second box.
    b->DBChBoCL_IPIPRIMVENCTO->click();
    EXPECT_FALSE(b->DBChBoCL_SOIPIPRIMVENCTO->isChecked());
    EXPECT_FALSE(b->DBChBoCL_SOIPIPRIMVENCTO->isEnabled());
    // Ticking the first box again enables the second but doesn't restore its tick; the user has to
    // choose it anew.
    b->DBChBoCL_IPIPRIMVENCTO->click();
    EXPECT_TRUE(b->DBChBoCL_SOIPIPRIMVENCTO->isEnabled());
    EXPECT_FALSE(b->DBChBoCL_SOIPIPRIMVENCTO->isChecked());

    b->ChDebAutomarico->click();
    EXPECT_FALSE(b->gbDebitoAutomatico->isEnabled());
    EXPECT_EQ(f.QuClientes->value("CL_DEBITOAUT").toString(), "N");
    b->chContrato->click();
    caixa("DBChBoCL_DIAENTREGA2")->click();
    f.BtnGravarClick();
    // Read in column order: 0 for the collection cleared above, N for the debit, S for the IPI box
    // ticked again, N for the second box, N for the contract, 1 for the delivery day. coalesce is
    // needed because a null collection code would make the whole text null.
    EXPECT_EQ(
        scalar("select coalesce(CM_REGISTRO, 0) || CL_DEBITOAUT || CL_IPIPRIMVENCTO || CL_SOIPIPRIMVENCTO "
               "|| CL_CONTRATO || CL_DIAENTREGA2 from CLIENTES where CFCODIGO = 900")
            .toString(),
        "0NSNN1");
    // Shown again: the debit box follows the stored column.
    f.LocalizarRegistro(900);
    EXPECT_FALSE(b->ChDebAutomarico->isChecked());
    EXPECT_FALSE(b->gbDebitoAutomatico->isEnabledTo(form_->TabSheet3));
    EXPECT_FALSE(b->chContrato->isChecked());
}

TEST_F(ClientCommercialForm, ConsultationsOpenTheFormsByClassWithTheShownClient)
{
    auto& f = *form_;
    auto* k = f.consultas;
    // Not built: the buttons open nothing and say so.
    f.LocalizarRegistro(900);
    int modais = 0;
    // The driver counts dialogs through a reference to a local, so it must not run once the test
    // body has ended; TearDown removes it first.
    ModalRunner::setDriver([&](QDialog&) {
        ++modais;
        return int(QDialog::Accepted);
    });
    const int caixas = boxes_->count();
    k->Office97Button_consulpedido->click();
    k->Office97Button3->click();
    EXPECT_EQ(modais, 0);
    ASSERT_EQ(boxes_->count(), caixas + 2);
    EXPECT_EQ(boxes_->shown()[caixas].text, ui::RegisterForms::notBuiltMessage("TFrmConsultaPedidos"));

    // A stand-in for the order portfolio records what the client form hands it.
    OrderQueryStandIn::received = {};
    ModalRunner::setDriver([&](QDialog&) {
        ++modais;
        return int(QDialog::Accepted);
    });
    ui::RegisterForms::addEntryPoint<OrderQueryStandIn>(
        "TFrmConsultaPedidos", [](const ui::MenuRights&) { return new OrderQueryStandIn; });
    k->Office97Button_consulpedido->click();
    ui::RegisterForms::remove("TFrmConsultaPedidos");
    EXPECT_EQ(modais, 1);
    const sales::OrderQueryRequest& recebido = OrderQueryStandIn::received;
    // The request speaks in codes, not keys: seller 5 rather than 11, client 00042 rather than
    // 900. That client is both ends of the range, so the query covers it alone.
    EXPECT_EQ(recebido.vendedor, "5");
    EXPECT_EQ(recebido.clienteInicial, "00042");
    EXPECT_EQ(recebido.clienteFinal, "00042");
    EXPECT_EQ(recebido.empresa, "0001");
    EXPECT_EQ(recebido.selecao, 0);

    // A stand-in registered with another request is refused before it opens.
    ui::RegisterForms::addEntryPoint<FinancialRecordStandIn>(
        "TFrmConsultaPedidos", [](const ui::MenuRights&) { return new FinancialRecordStandIn; });
    // The handler is called directly instead of through click(), because an exception must not
    // travel through Qt's signal delivery. The dialog count stays at 1: the mismatch is found
    // before anything opens.
    EXPECT_THROW(k->Office97Button_consulpedidoClick(), ui::FormEntryMismatch);
    ui::RegisterForms::remove("TFrmConsultaPedidos");
    EXPECT_EQ(modais, 1);

    f.LocalizarRegistro(0);
    k->Office97Button_consultituloClick();
    EXPECT_EQ(boxes_->last().text, "Selecione um cliente !");
    EXPECT_EQ(boxes_->last().caption, QString::fromUtf8("Atenção"));
    EXPECT_FALSE(k->Office97Button3->isEnabled());
}

TEST_F(ClientCommercialForm, SalesOrderButtonOpensTheOlderOrderFormEmptyAndModal)
{
    auto* k = form_->consultas;
    ASSERT_NE(k->BtnPedidoVendas, nullptr);
    EXPECT_EQ(k->BtnPedidoVendas->text(), "Pedido de Vendas");
    // Not built: nothing opens, and the button says so.
    int modais = 0;
    QStringList abertos;
    ModalRunner::setDriver([&](QDialog& d) {
        ++modais;
        if (d.findChild<OlderOrderStandIn*>())
            abertos << "TfrmPedidoVendas";
        return int(QDialog::Accepted);
    });
    const int caixas = boxes_->count();
    k->BtnPedidoVendas->click();
    EXPECT_EQ(modais, 0);
    ASSERT_EQ(boxes_->count(), caixas + 1);
    EXPECT_EQ(boxes_->last().text, ui::RegisterForms::notBuiltMessage("TfrmPedidoVendas"));

    OlderOrderStandIn::received.clear();
    ui::RegisterForms::addEntryPoint<OlderOrderStandIn>(
        "TfrmPedidoVendas", [](const ui::MenuRights&) { return new OlderOrderStandIn; });
    // With a client shown or none, the form opens empty.
    form_->LocalizarRegistro(900);
    k->BtnPedidoVendas->click();
    form_->LocalizarRegistro(0);
    EXPECT_TRUE(k->BtnPedidoVendas->isEnabled());
    k->BtnPedidoVendas->click();
    ui::RegisterForms::remove("TfrmPedidoVendas");
    ModalRunner::setDriver({});
    EXPECT_EQ(modais, 2);
    EXPECT_EQ(abertos, (QStringList{"TfrmPedidoVendas", "TfrmPedidoVendas"}));
    ASSERT_EQ(OlderOrderStandIn::received.size(), 2);
    EXPECT_EQ(OlderOrderStandIn::received[0].pvRegistro, 0);
    EXPECT_EQ(OlderOrderStandIn::received[1].pvRegistro, 0);
    EXPECT_EQ(boxes_->count(), caixas + 1) << "built, it says nothing";
}

TEST_F(ClientCommercialForm, ServicesGridShowsTheClientsFixedRevenues)
{
    exec(
        "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) values (31, '0001', '000100', "
        "'SUPORTE')");
    exec("insert into FIXOS_RECEITAS (FR_REGISTRO, CFCODIGO, CECODEMP) values (1, 900, '0001')");
    exec("insert into FIXOS_RECEITAS_ITENS (FR_REGISTRO, IT_REGISTRO, PR_REGISTRO, IT_MES_BASE, "
         "IT_ATIVO_INATIVO, "
         "IT_VALOR) values (1, 1, 31, 3, 'N', 1500.5)");
    form_->LocalizarRegistro(900);
    auto* grade = form_->cobranca->DBGrid1;
    ASSERT_EQ(grade->model()->rowCount(), 1);
    // Reads what the grid displays, formats included: 1500.5 comes out as 1.500,50, status N as
    // Inativo and month 3 as its name.
    auto celula = [&](int coluna) { return grade->model()->index(0, coluna).data().toString(); };
    EXPECT_EQ(celula(1), "SUPORTE");
    EXPECT_EQ(celula(2), "1.500,50");
    EXPECT_EQ(celula(3), "Inativo");
    EXPECT_EQ(celula(6), QString::fromUtf8("Março"));
    EXPECT_EQ(grade->model()->headerData(6, Qt::Horizontal).toString(), QString::fromUtf8("Mês Base"));
    EXPECT_EQ(grade->columnWidth(1), 168);
    // Without a client the grid is emptied, so the services of the previous one don't stay on
    // screen.
    form_->LocalizarRegistro(0);
    EXPECT_EQ(grade->model()->rowCount(), 0);
}

}  // namespace
}  // namespace kv::registries
