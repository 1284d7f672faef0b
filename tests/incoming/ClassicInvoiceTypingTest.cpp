// The classic invoice's item cells as typed, and the look-ups the form
// lists titles and change logs with, on the real engine: the products, the
// situations and the invoice rows come from the registry tables and the
// invoice's own save.

#include "common/ConfiguracaoEmpresa.h"
#include "common/ProductCodes.h"
#include "db/DataSet.h"
#include "incoming/ConsultasNotaClassica.h"
#include "incoming/EdicaoItemClassico.h"
#include "incoming/GravacaoNotaEntradaClassica.h"
#include "incoming/TDmNotaEntradaClassica.h"
#include "support/DecimalText.h"
#include "support/QStringPrinting.h"
#include "ui/TKvQuery.h"
#include "NotaEntradaFixture.h"

namespace kv::test {
namespace {

using incoming::ContextoItemClassico;
using incoming::DigitarCampoItem;
using incoming::ItemNotaClassica;

class ClassicInvoiceTypingTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPRASFIN"), QStringLiteral("2"));
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_CASASENTRADA"), 2);
        DefinirCodigoProdutoCompras(configuracaoEmpresa(), QStringLiteral("0"));
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (1, '001', 'TRIBUTADO')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO) values (1, '000', "
             "'TRIBUTADO', '1')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO) values (2, '040', 'ISENTO', "
             "'2')");
        // The screw's registry gives IPI 10 %, ICMS 18 % less 20 % of the
        // base, its situations 001 and 040.
        exec("update PRODUTOS set CECODEMP = '0001', PR_ALQIPI = 10, PR_ALQICMS = 18, PR_REDUCAOICMS = 20, "
             "PR_VLRCOMPRA = 12.3456, IPI_REGISTRO = 1, ICM_REGISTRO = 2 where PR_REGISTRO = 1");
        contexto.aliquotaEstado = dec("12");
        contexto.casas = 2;
    }
    ContextoItemClassico contexto;
};

TEST_F(ClassicInvoiceTypingTest, EachColumnTakesItsValueWithItsChecksAndWhatFollows)
{
    ItemNotaClassica item;
    ASSERT_FALSE(DigitarCampoItem(item, "IT_PRODUTO", " 1 ", contexto));
    EXPECT_EQ(item.produto, 1);
    EXPECT_EQ(item.codigo, "1");
    EXPECT_EQ(item.descricao, "PARAFUSO");
    EXPECT_EQ(item.unidade, "UN");
    EXPECT_EQ(item.valorUnitario, dec("12.35"));
    EXPECT_EQ(item.rtIpi, "001");
    // The product's ICMS situation is the item's code, with its key and
    // type; an exempt type leaves no rate.
    EXPECT_EQ(item.rtIcms, "040");
    EXPECT_EQ(item.situacaoIcms, 2);
    EXPECT_EQ(item.tipoIcms, "2");
    EXPECT_EQ(item.aliquotaIcms, dec("0"));

    ASSERT_FALSE(DigitarCampoItem(item, "IT_QUANTIDADE", "3", contexto));
    EXPECT_EQ(item.subtotal, dec("37.05"));
    // A quantity brings the product's rates back.
    EXPECT_EQ(item.aliquotaIcms, dec("18"));
    ASSERT_FALSE(DigitarCampoItem(item, "IT_RTICMS", "0", contexto));
    EXPECT_EQ(item.rtIcms, "000");
    EXPECT_EQ(item.tipoIcms, "1");
    EXPECT_EQ(item.aliquotaIcms, dec("12")) << "a taxed situation takes the supplier state's rate";
    EXPECT_TRUE(incoming::RecalcularItemClassico(item, contexto));
    EXPECT_EQ(item.ipi, dec("3.71"));
    EXPECT_EQ(item.baseIcms, dec("29.64"));
    EXPECT_EQ(item.icms, dec("3.56"));

    ASSERT_FALSE(DigitarCampoItem(item, "IT_VLRUNITARIO", "1.234,5", contexto));
    EXPECT_EQ(item.subtotal, dec("3703.5"));
    ASSERT_FALSE(DigitarCampoItem(item, "IT_RTIPI", "", contexto));
    EXPECT_EQ(item.rtIpi, "001");
    ASSERT_FALSE(DigitarCampoItem(item, "IT_UNIDADE", "cx", contexto));
    EXPECT_EQ(item.unidade, "CX");

    // Refused values ask their question and leave the item as it was.
    struct Recusa {
        const char* campo;
        const char* valor;
        const char* texto;
        const char* legenda;
        const char* outro;
    } recusas[] = {
        {"IT_PRODUTO", "999", "Produto não Encontrado. \rDeseja Continuar ?", "Supervisor", "Informe outro produto."},
        {"IT_RTIPI", "9", "Rotina de Tributação de IPI não Encontrada. \rDeseja Continuar ?", "Supervisor",
         "Informe outro código."},
        {"IT_RTICMS", "099", "Rotina de Tributação do ICMS não Encontrada. \rDeseja Continuar ?", "KvMarlo",
         "Informe outro código."},
        {"IT_ALQIPI", "-1", "Aliquota do IPI inválida. \rDeseja Continuar ?", "KvMarlo", "Informe outra Aliquota."},
        {"IT_ALQIPI", "100", "Aliquota do IPI inválida. \rDeseja Continuar ?", "KvMarlo", "Informe outra Aliquota."},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(std::string(r.campo) + " " + r.valor);
        ItemNotaClassica copia = item;
        const auto pergunta = DigitarCampoItem(copia, r.campo, r.valor, contexto);
        ASSERT_TRUE(pergunta);
        EXPECT_EQ(pergunta->texto, QString::fromUtf8(r.texto));
        EXPECT_EQ(pergunta->legenda, QLatin1String(r.legenda));
        EXPECT_EQ(pergunta->outro, QString::fromUtf8(r.outro));
        EXPECT_EQ(copia.codigo, item.codigo);
        EXPECT_EQ(copia.rtIpi, item.rtIpi);
        EXPECT_EQ(copia.rtIcms, item.rtIcms);
        EXPECT_EQ(copia.aliquotaIpi, item.aliquotaIpi);
    }
    // 99.99 is still a rate; text that is no number is refused outright.
    ASSERT_FALSE(DigitarCampoItem(item, "IT_ALQIPI", "99,99", contexto));
    EXPECT_THROW(DigitarCampoItem(item, "IT_QUANTIDADE", "3x", contexto), std::runtime_error);
    EXPECT_EQ(item.quantidade, dec("3"));
    // A blank product empties the row's product: its post is then refused.
    ASSERT_FALSE(DigitarCampoItem(item, "IT_PRODUTO", "", contexto));
    EXPECT_EQ(item.produto, 0);
    EXPECT_TRUE(item.codigo.isEmpty());
}

TEST_F(ClassicInvoiceTypingTest, TitlesListedAreTheInvoicesOrWhileItHasNoKeyItsOrders)
{
    // The invoice's three titles, written by its own save.
    incoming::TDmNotaEntradaClassica dm;
    dm.Incluir({});
    db::DataSet& n = dm.QuNfEntrada;
    n.setValue(QStringLiteral("NF_NUMERO"), 45);
    n.setValue(QStringLiteral("OE_REGISTRO"), 2);
    n.setValue(QStringLiteral("OC_REGISTRO"), 40);
    ItemNotaClassica i;
    ASSERT_FALSE(DigitarCampoItem(i, "IT_PRODUTO", "1", contexto));
    ASSERT_FALSE(DigitarCampoItem(i, "IT_QUANTIDADE", "3", contexto));
    incoming::RecalcularItemClassico(i, contexto);
    i.numero = dm.NovoItem();
    escreverItemClassico(dm.QuNfItens, i);
    dm.QuNfItens.post();
    incoming::EstadoNotaClassica estado;
    estado.parte = QStringLiteral("00003");
    estado.formaPagto = QStringLiteral("1");
    estado.natureza = QStringLiteral("1102");
    estado.emissao = estado.entrada = QDate::currentDate();
    incoming::InteracaoNotaClassica interacao;
    interacao.parcelas = [](const finance::receivables::InstalmentDialogRequest& p) {
        finance::receivables::InstalmentDialogResult r;
        r.confirmado = true;
        r.plano = p.plano;
        return std::optional(r);
    };
    const auto r = incoming::GravarNotaEntradaClassica(dm, estado, interacao);
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    // The typed reduced code gave the header its supplier.
    EXPECT_EQ(scalar("select CFCODIGO from NOTAENTRADA").toInt(), 3);

    escreverTitulosDoPedido();

    db::DataSet q;
    struct Caso {
        int nota, ordem, linhas;
        const char* soma;
    } casos[] = {
        {r.registro, 40, 3, nullptr},  // the invoice's own, its order aside
        {0, 40, 2, "100"},             // no key yet: the order's
        {0, 1, 0, "0"},                // an order key below 2 lists none
        {0, 0, 0, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        SCOPED_TRACE(c.ordem);
        incoming::AbrirTitulosNotaClassica(q, c.nota, c.ordem);
        ASSERT_EQ(q.recordCount(), c.linhas);
        const Decimal listada = incoming::SomaTitulosNotaClassica(q);
        EXPECT_EQ(listada, c.soma ? dec(c.soma)
                               : soma(QStringLiteral("select sum(TI_VLRTITULO) from FORTITULOS "
                                                                      "where NF_REGISTRO = %1")
                                                           .arg(r.registro)));
    }
    incoming::AbrirTitulosNotaClassica(q, r.registro, 0);
    EXPECT_EQ(q.value(QStringLiteral("PARCELA")).toString(), "1/3");
    EXPECT_EQ(q.value(QStringLiteral("CFCODIGO")).toInt(), 3);
    EXPECT_EQ(q.field(QStringLiteral("NF_REGISTRO")).asInteger(), r.registro);

    // The change logs read the stored rows by their keys.
    ui::TKvQuery log;
    incoming::AbrirLogNotaClassica(log, r.registro);
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log.field(QStringLiteral("NF_NUMERO")).asString().trimmed(), "45");
    EXPECT_EQ(log.PrimaryKeys, QStringList{QStringLiteral("NF_REGISTRO")});
    incoming::AbrirLogItemClassico(log, r.registro, 1);
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log.field(QStringLiteral("IT_PRODUTO")).asString().trimmed(), "1");
    incoming::AbrirLogItemClassico(log, r.registro, 2);
    EXPECT_EQ(log.recordCount(), 0);
}

}  // namespace
}  // namespace kv::test
