#include "NfeGeracaoFixture.h"

#include "nfe/InutilizacaoNfe.h"
#include "nfe/forms/TfrmCadInutilizarNF.h"
#include "support/FormDriving.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>

namespace kv::nfe::test {
namespace {

using kv::test::NfeAuthorityStandIn;

const QString kJustificativa = QStringLiteral("NUMERACAO PULADA POR ERRO DO SISTEMA");

class InutilizacaoTest : public GeracaoTest {
protected:
    void SetUp() override
    {
        GeracaoTest::SetUp();
        abrir();
        boxes_->clear();
    }
    InutilizacaoNfe::Opcoes opcoesInut()
    {
        InutilizacaoNfe::Opcoes o;
        o.empresa = QStringLiteral("0001");
        o.usuario = 7;
        o.agora = [] { return QDateTime(QDate(2024, 9, 12), QTime(8, 0)); };
        return o;
    }
    void faixaGravada(int registro, const char* serie, int de, int ate)
    {
        insert("insert into NF_INUTILIZACAO (NFI_REGISTRO, NFI_CECODEMP, NFI_SERIE, NFI_NUMERO_INICIAL, "
               "NFI_NUMERO_FINAL, NFI_STATUS) values (?, '0001', ?, ?, ?, 'I')",
               {registro, QString::fromLatin1(serie), de, ate});
    }
    int faixas() { return scalar("select count(*) from NF_INUTILIZACAO").toInt(); }
};

TEST_F(InutilizacaoTest, TheJustificationKeepsOnlyWhatTheAuthorityTakes)
{
    const struct {
        const char* digitado;
        const char* enviado;
    } casos[] = {
        {"  Correção ção  ", "Correcao cao"},
        {"Nº 12 e 1ª vez", "N. 12 e 1. vez"},
        {"ÀÁÂÃÄ àáâãä ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ ü", "AAAAA aaaaa EEEE IIII N OOOOO UUUU u"},
        {"linha um\r\nlinha-dois/três:4", "linha um  linha dois tres 4"},
        {"a\tb", "a b"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(InutilizacaoNfe::LimparJustificativa(QString::fromUtf8(c.digitado)), QString::fromUtf8(c.enviado))
            << c.digitado;
    EXPECT_EQ(InutilizacaoNfe::UltimosDigitos("12.345.678/0001-95", 14), "12345678000195");
    EXPECT_EQ(InutilizacaoNfe::UltimosDigitos("9912345678000195", 14), "12345678000195");
}

TEST_F(InutilizacaoTest, TheChecksInOrder)
{
    faixaGravada(1, "1", 100, 200);
    InutilizacaoNfe inut(opcoesInut());
    EXPECT_EQ(inut.cnpj(), "12345678000195");
    using C = InutilizacaoNfe::Campos;
    using K = InutilizacaoNfe::Caixa;
    const struct {
        C campos;
        K caixa;
        const char* mensagem;
    } casos[] = {
        {{" ", "1", "1", kJustificativa}, K::Serie, "Por Favor Informe o Número da Serie!"},
        {{"1", " ", "1", kJustificativa}, K::Inicial, "Por Favor Informe o Número Inicial da NF!"},
        {{"1", "50", "300", kJustificativa}, K::Inicial, "Algum numero Dessa Faixa de Numeração ja foi Inutilizado !"},
        {{"1", "150", "", kJustificativa}, K::Inicial, "Algum numero Dessa Faixa de Numeração ja foi Inutilizado !"},
        {{"1", "300", "301", "  QUATORZE CHARS  "}, K::Justificativa, "A Justificativa tem que ter mais 15 caracteres!"},
        {{"1", "300", "301", ""}, K::Justificativa, "A Justificativa tem que ter mais 15 caracteres!"},
        {{"2", "50", "300", "QUINZE CARACTER"}, K::Nenhuma, nullptr},  // another series is free
    };
    for (const auto& c : casos) {
        boxes_->clear();
        C campos = c.campos;
        EXPECT_EQ(inut.ValidarCampos(campos), c.caixa) << campos.serie.toStdString() << campos.inicial.toStdString();
        if (c.mensagem) {
            ASSERT_EQ(boxes_->count(), 1);
            EXPECT_EQ(boxes_->last().text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(boxes_->last().caption, "KVMARLO");
        } else {
            EXPECT_EQ(boxes_->count(), 0);
        }
    }
    C invertido{"1", "350", "320", kJustificativa};
    EXPECT_EQ(inut.ValidarCampos(invertido), K::Nenhuma);
    EXPECT_EQ(invertido.final, "350");
    C semFim{"1", "400", "", kJustificativa + "-X"};
    EXPECT_EQ(inut.ValidarCampos(semFim), K::Nenhuma);
    EXPECT_EQ(semFim.final, "400");
    EXPECT_EQ(semFim.justificativa, kJustificativa + " X");

    exec("update EMPRESAS set EM_CNPJ = '1234'");
    InutilizacaoNfe semCnpj(opcoesInut());
    C campos{"1", "500", "500", kJustificativa};
    EXPECT_EQ(semCnpj.ValidarCampos(campos), K::Cnpj);
    EXPECT_EQ(boxes_->last().text, "Por Favor Verifique o Número do CNPJ da Empresa!");
}

TEST_F(InutilizacaoTest, AVoidedRangeIsRecorded)
{
    autoridade.script("NFeInutilizacao4", NfeAuthorityStandIn::retInutNFe(102, "135240000099999"));
    InutilizacaoNfe inut(opcoesInut());
    InutilizacaoNfe::Campos c{"1", "120", "125", QString::fromUtf8("Numeração pulada nº 3 por falha")};
    ASSERT_TRUE(inut.Inutilizar(*geracao->modulo(), c));
    EXPECT_EQ(boxes_->last().text, "NF-e inutilizada com sucesso. Protocolo: 135240000099999");
    const auto pedido = autoridade.requests().last();
    EXPECT_TRUE(pedido.valid) << qPrintable(pedido.errors.join("; "));  // schema and the infInut signature
    EXPECT_TRUE(pedido.message.contains("<xJust>Numeracao pulada n. 3 por falha</xJust>"));
    EXPECT_TRUE(pedido.message.contains("<ano>24</ano>"));
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec("select * from NF_INUTILIZACAO"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("NFI_REGISTRO").toInt(), 1);  // the first one ever
    EXPECT_EQ(q.value("NFI_CECODEMP").toString(), "0001");
    EXPECT_EQ(q.value("NFI_SERIE").toString(), "1");
    EXPECT_EQ(q.value("NFI_NUMERO_INICIAL").toInt(), 120);
    EXPECT_EQ(q.value("NFI_NUMERO_FINAL").toInt(), 125);
    EXPECT_EQ(q.value("NFI_DATA_INUT").toDateTime(), QDateTime(QDate(2024, 9, 12), QTime(8, 0)));
    EXPECT_EQ(q.value("NFI_JUSTIFICATIVA").toString(), "Numeracao pulada n. 3 por falha");
    EXPECT_EQ(q.value("NFI_US_REGISTRO").toInt(), 7);
    EXPECT_EQ(q.value("NFI_PROTOCOLO").toString(), "135240000099999");
    EXPECT_EQ(q.value("NFI_STATUS").toString(), "I");
    EXPECT_TRUE(inut.retorno.isEmpty());
}

TEST_F(InutilizacaoTest, ARefusalStoresNothing)
{
    autoridade.script("NFeInutilizacao4", NfeAuthorityStandIn::retInutNFe(241, {}));
    InutilizacaoNfe inut(opcoesInut());
    InutilizacaoNfe::Campos c{"1", "120", "120", kJustificativa};
    EXPECT_FALSE(inut.Inutilizar(*geracao->modulo(), c));
    EXPECT_TRUE(boxes_->last().text.startsWith("Rejeitada! ERRO: "));
    EXPECT_EQ(faixas(), 0);
    EXPECT_EQ(inut.retorno.value(1), "Serie : 1 NF Inicial:  120 NF Final:  120");
}

TEST_F(InutilizacaoTest, ARangeVoidedButNotStoredIsOnlyStoredAgain)
{
    // A row under the generator's next key makes the store fail.
    faixaGravada(1, "9", 900, 900);
    autoridade.script("NFeInutilizacao4", NfeAuthorityStandIn::retInutNFe(102, "135240000099999"));
    InutilizacaoNfe inut(opcoesInut());
    InutilizacaoNfe::Campos c{"1", "120", "120", kJustificativa};
    EXPECT_FALSE(inut.Inutilizar(*geracao->modulo(), c));
    EXPECT_EQ(boxes_->last().text, "Erro ao tentar Gravar a Tabela de NF-e inutilização.");
    EXPECT_TRUE(inut.registradaSemGravar());
    const auto enviados = autoridade.requests().size();
    EXPECT_TRUE(inut.Inutilizar(*geracao->modulo(), c));
    EXPECT_EQ(autoridade.requests().size(), enviados);
    EXPECT_EQ(scalar("select NFI_PROTOCOLO from NF_INUTILIZACAO where NFI_SERIE = '1'").toString(), "135240000099999");
}

TEST_F(InutilizacaoTest, TheDialogsBoxes)
{
    TfrmCadInutilizarNF d;
    d.modulo = geracao->modulo();
    d.show();
    kv::test::typeInto(d.edtNFFinal, "999");
    kv::test::typeInto(d.edtNFInicial, "120");
    d.edtNFInicialExit();
    EXPECT_EQ(d.edtNFFinal->text(), "120");
    kv::test::typeInto(d.edtNFFinal, "1205");
    kv::test::typeKeys(d.edtNFFinal, "a");  // a letter erases the digit before the caret
    EXPECT_EQ(d.edtNFFinal->text(), "120");
    kv::test::typeInto(d.edtSerie, "1");
    d.mmJustificativa->setPlainText(kJustificativa);
    autoridade.script("NFeInutilizacao4", NfeAuthorityStandIn::retInutNFe(102, "135240000099999"));
    d.btnOkClick();
    EXPECT_EQ(faixas(), 1);
    EXPECT_TRUE(d.edtSerie->text().isEmpty());
    EXPECT_TRUE(d.mmJustificativa->toPlainText().isEmpty());
    kv::test::takeShot(d, "inutilizar_numeracao");
}

}  // namespace
}  // namespace kv::nfe::test
