/*
 * Checks registry rules that can run without opening a form: layout proposals, instalment counts,
 * carrier numbers, note limits and state registrations. Tables and single calls feed values at and
 * just past a limit and compare the answer. The state registration tests also depend on shared
 * state, since they install a validator through a setter and answer message boxes in advance, so
 * their fixture removes the validator again. The last test checks that form names can be looked up
 * without ambiguity.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "registries/CarrierRules.h"
#include "registries/ConfigurationRecord.h"
#include "registries/PaymentTermRules.h"
#include "registries/StandardNoteRules.h"
#include "registries/StateRegistrationValidator.h"
#include "support/TestEnvironment.h"
#include "ui/FormCatalogue.h"

#include <gtest/gtest.h>

namespace kv::registries {
namespace {

// A code outside the table, such as "32" or an empty string, must give 0 items and an empty map,
// not the proposal of a neighbouring code.
TEST(ConfigurationRecord, GoodsLayoutProposals)
{
    struct Caso {
        const char* layout;
        int itens;
        // Further columns the same choice fills in: layout "20" proposes 8 items and also sets
        // CO_NFSAIDACOL to 29.
        QVariantMap tambem;
    };
    const Caso casos[] = {
        {"20", 8, {{"CO_NFSAIDACOL", 29}, {"CO_ITENSNF_SERVICO", 7}}},
        {"30", 24, {}},
        {"31", 17, {}},
        {"1", 15, {}},
        {"8", 19, {{"CO_LAYOUT_FATURA_LINHA", 5}}},
        {"18", 25, {{"CO_NFSAIDACOL", 50}}},
        {"24", 16, {{"CO_LAYOUT_FATURA_LINHA", 24}}},
        {"15", 0, {}},
        {"0", 0, {}},
        {"", 0, {}},
        {"32", 0, {}},
    };
    for (const Caso& c : casos) {
        const auto p = ConfigurationRecord::layoutMercantil(c.layout);
        EXPECT_EQ(p.itens, c.itens) << c.layout;
        EXPECT_EQ(p.tambem, c.tambem) << c.layout;
    }
}

TEST(ConfigurationRecord, ServiceLayoutProposals)
{
    // Service codes have their own table: "1" gives 24 here but 15 for goods, and "20" gives 0
    // here but 8 there.
    const std::pair<const char*, int> casos[] = {{"19", 26}, {"1", 24}, {"14", 8},
                                                 {"0", 0},   {"20", 0}, {"", 0}};
    for (const auto& [layout, itens] : casos)
        EXPECT_EQ(ConfigurationRecord::itensLayoutServico(layout), itens) << layout;
}

TEST(ConfigurationRecord, ColumnCatalogueAndNewRowDefaults)
{
    const auto& colunas = ConfigurationRecord::colunas();
    EXPECT_EQ(colunas.size(), 175);  // the configurator's insert lists every one
    QSet<QString> nomes;
    for (const auto& c : colunas)
        nomes.insert(QString::fromLatin1(c.nome));
    // A set drops repeats, so equal sizes prove that no column name occurs twice.
    EXPECT_EQ(nomes.size(), colunas.size());
    // The lower-case spelling must find the column too. ASSERT stops on null before the next line
    // dereferences the same column.
    ASSERT_NE(ConfigurationRecord::coluna("co_seriem4"), nullptr);
    EXPECT_EQ(ConfigurationRecord::coluna("CO_SERIEM4")->tamanho, 4);
    EXPECT_TRUE(ConfigurationRecord::coluna("CO_MAXLOG")->compartilhada);
    EXPECT_FALSE(ConfigurationRecord::coluna("RQ_NUMERO")->compartilhada);

    const QVariantMap p = ConfigurationRecord::padroesNovoRegistro();
    EXPECT_EQ(p.value("CO_COMPRASFIN"), "3");
    EXPECT_EQ(p.value("CO_VENDASFIN"), "3");
    EXPECT_EQ(p.value("CO_CARACTER_SUFIXO"), "/");
    EXPECT_EQ(p.value("CO_DEFAULT_TIPO_SUFIXO"), "1");
    EXPECT_EQ(p.value("NFE_TIPO_EMISSAO"), 1);
    EXPECT_EQ(p.value("CO_ALTERAR_NUMERO_AVISO"), "N");
    EXPECT_EQ(p.value("CO_COMPRASPRODUTO"), "0");
    EXPECT_EQ(p.value("CO_VENDASPRODUTO"), "0");
    // A default whose name is not in the catalogue would have no column to go to, so each key is
    // looked up.
    for (const QString& c : p.keys())
        EXPECT_NE(ConfigurationRecord::coluna(c), nullptr) << c.toStdString();
}

TEST(ConfigurationRecord, SharedSettingsRefresh)
{
    ConfiguracaoEmpresa config;
    ConfigurationRecord::atualizarCompartilhada(config, {{"CO_VENDASPRODUTO", "5"},
                                                         {"CO_COMPRASPRODUTO", "2"},
                                                         {"CO_MAXLOG", 250},
                                                         {"CO_CASASENTRADA", 3},
                                                         {"CO_JURRECEITA", 12},
                                                         {"RQ_NUMERO", 99}});
    EXPECT_EQ(config.campoCodigoVendas, "Pr_Barras");
    EXPECT_EQ(config.campoCodigoCompras, "Pr_Chave01");
    EXPECT_EQ(config.maxLog, 250);
    EXPECT_EQ(config.casasEntrada, "000");
    EXPECT_EQ(config.codigos.value("CO_JURRECEITA"), 12);
    EXPECT_FALSE(config.codigos.contains("RQ_NUMERO"));  // not a shared column
    // An empty row still writes: casasEntrada falls back to two zeros instead of keeping "000"
    // from the previous call.
    ConfigurationRecord::atualizarCompartilhada(config, {});
    EXPECT_EQ(config.casasEntrada, "00");
}

TEST(PaymentTermRules, InstalmentCount)
{
    // Valid counts run from 1 to 48. Null, empty text and "x" are refused, while digits held as
    // text, like "12", pass.
    const std::pair<QVariant, bool> casos[] = {{0, false}, {49, false}, {QVariant(), false}, {"", false},
                                               {48, true}, {1, true},   {"12", true},        {"x", false}};
    for (const auto& [quantidade, valida] : casos)
        EXPECT_EQ(PaymentTermRules::parcelasValidas(quantidade), valida)
            << quantidade.toString().toStdString();
    EXPECT_EQ(PaymentTermRules::intervalosHabilitados(3), 3);
    EXPECT_EQ(PaymentTermRules::intervalosHabilitados(12), 10);
}

TEST(CarrierRules, CnpjAndStateRegistration)
{
    // Spaces are trimmed and 14 digits gain one leading zero to make 15. A value already 15 long
    // is left alone, so saving twice adds no second zero.
    EXPECT_EQ(CarrierRules::cnpjParaGravar(" 11222333000181 "), "011222333000181");
    EXPECT_EQ(CarrierRules::cnpjParaGravar("011222333000181"), "011222333000181");
    EXPECT_EQ(CarrierRules::cnpjParaGravar(""), "");
    using I = CarrierRules::Inscricao;
    // For EX only the word ISENTO passes, outer spaces ignored, and even an empty registration is
    // turned down. For SP a number is handed on for verification.
    EXPECT_EQ(CarrierRules::regraInscricao("EX", "123"), I::ExigeIsento);
    EXPECT_EQ(CarrierRules::regraInscricao("EX", ""), I::ExigeIsento);
    EXPECT_EQ(CarrierRules::regraInscricao("EX", " ISENTO "), I::Aceita);
    EXPECT_EQ(CarrierRules::regraInscricao("SP", "ISENTO"), I::Aceita);
    EXPECT_EQ(CarrierRules::regraInscricao("SP", "110042490114"), I::Verificar);
}

TEST(StandardNoteRules, LimitsOnSaveAndWhileTyping)
{
    const StandardNoteRules::Limites l{3, 40};
    EXPECT_EQ(StandardNoteRules::verificar({"a", "b", "c"}, l), "");
    EXPECT_EQ(StandardNoteRules::verificar({"a", "b", "c", "d"}, l), "Limite de Linhas Permitida Execedeu.");
    EXPECT_EQ(StandardNoteRules::verificar({QString(41, 'x')}, l), "Limite de Colunas Permitida Execedeu.");
    // Without a configuration row both limits are 0: any text is refused.
    EXPECT_NE(StandardNoteRules::verificar({"a"}, {}), "");
    EXPECT_EQ(StandardNoteRules::verificar({}, {}), "");

    using T = StandardNoteRules::Tecla;
    EXPECT_FALSE(StandardNoteRules::teclaAceita(T::Enter, 3, 1, l));  // a fourth line cannot be started
    EXPECT_TRUE(StandardNoteRules::teclaAceita(T::Enter, 2, 5, l));
    EXPECT_FALSE(StandardNoteRules::teclaAceita(T::Outra, 1, 41, l));  // the 41st character
    EXPECT_TRUE(StandardNoteRules::teclaAceita(T::Outra, 1, 40, l));
    // Backspace stays allowed past the column limit, since it leads back to 40 characters, but not
    // on a line beyond the third.
    EXPECT_TRUE(StandardNoteRules::teclaAceita(T::Backspace, 1, 41, l));
    EXPECT_FALSE(StandardNoteRules::teclaAceita(T::Backspace, 4, 1, l));
    EXPECT_FALSE(StandardNoteRules::teclaAceita(T::Baixo, 3, 1, l));
}

// Returns a fixed code and notes what it was asked, so a test can choose the outcome without the
// real library.
class ValidadorFixo : public StateRegistrationValidator {
public:
    explicit ValidadorFixo(int r) : r_(r) {}
    std::optional<int> consistir(const QString& inscricao, const QString& uf) override
    {
        recebido = inscricao + "/" + uf;
        return r_;
    }
    // Static because the object is handed over by unique_ptr and the test keeps no pointer to it.
    static inline QString recebido;

private:
    int r_;
};

class StateRegistrationTest : public test::IsolatedTest {
protected:
    void TearDown() override
    {
        // The installed validator outlives the test body. Left in place, it would answer in a
        // later test that expects none.
        setValidadorInscricaoEstadual(nullptr);
        IsolatedTest::TearDown();
    }
};

TEST_F(StateRegistrationTest, WithoutTheLibraryEveryRegistrationGoesOnAfterOneMessage)
{
    EXPECT_EQ(ConsisteInscricaoEstadual("123", "SP", true), 0);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().text, "Arquivo de Inscrição Estadual não encontrado.\rContate o suporte.");
    // With the last argument false the result is still 0 and no second box appears.
    EXPECT_EQ(ConsisteInscricaoEstadual("123", "SP", false), 0);
    EXPECT_EQ(boxes_->count(), 1);
}

TEST_F(StateRegistrationTest, InvalidRegistrationAsksWhetherToCorrect)
{
    setValidadorInscricaoEstadual(std::make_unique<ValidadorFixo>(1));
    // The answer is set before the call because the question is raised and answered inside it.
    boxes_->reply(MessageButton::No);
    EXPECT_EQ(ConsisteInscricaoEstadual(" 123 ", " SP ", true), 0);  // accepted as typed
    EXPECT_EQ(ValidadorFixo::recebido, "123/SP");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Question);
    EXPECT_EQ(boxes_->last().text, "Atenção ! A Inscrição Estadual \"123\" é inválida para o estado "
                                   "\"SP\".\rCorrige Inscrição Estadual?");
    boxes_->reply(MessageButton::Yes);
    // Yes means the user will correct the number, so 1 comes back; No above turned the same code
    // into 0.
    EXPECT_EQ(ConsisteInscricaoEstadual("123", "SP", true), 1);

    setValidadorInscricaoEstadual(std::make_unique<ValidadorFixo>(2));
    boxes_->reply(MessageButton::Yes);
    // Code 2 also ends as 1 after Yes, while the call with false returns the validator's own 2.
    EXPECT_EQ(ConsisteInscricaoEstadual("123", "XX", true), 1);
    EXPECT_EQ(boxes_->last().text,
              "Atenção ! Inscrição Estadual e o estado inválidos.\rCorrige Inscrição Estadual?");
    EXPECT_EQ(ConsisteInscricaoEstadual("123", "XX", false), 2);

    setValidadorInscricaoEstadual(std::make_unique<ValidadorFixo>(0));
    // Earlier boxes are dropped so that the count of 0 speaks only for the valid registration.
    boxes_->clear();
    EXPECT_EQ(ConsisteInscricaoEstadual("123", "SP", true), 0);
    EXPECT_EQ(boxes_->count(), 0);
}

TEST(FormCatalogue, FindsByClassOrFormName)
{
    ASSERT_NE(ui::FormCatalogue::find("TfrmCadFormaPagto"), nullptr);
    EXPECT_EQ(ui::FormCatalogue::find("frmcadformapagto")->classe, "TfrmCadFormaPagto");
    EXPECT_EQ(ui::FormCatalogue::find("TfrmCadOpEstoque")->subsistema, 5);
    EXPECT_EQ(ui::FormCatalogue::find("TfrmNoSuchForm"), nullptr);
    QSet<QString> nomes;
    // Names are upper-cased because find ignores case: two names differing only in case would be
    // the same key to it.
    for (const auto& c : ui::FormCatalogue::classes())
        nomes.insert(c.nome().toUpper());
    EXPECT_EQ(nomes.size(), ui::FormCatalogue::classes().size());  // no two classes share a form name
    EXPECT_GE(nomes.size(), 178);
}

}  // namespace
}  // namespace kv::registries
