#include "ItemTyping.h"
#include "NotasSalvasFixture.h"
#include "QuietInvoiceSave.h"
#include "TextoFiscalArquivo.h"

#include "db/DataSet.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using fiscal::GerarTextoFiscal;
using fiscal::PedidoTextoFiscal;

// The invoice, service and DIPI records over invoices written by the invoice
// save as the form hands them over (services typed on the service page,
// their ISS, IRRF and INSS worked out by the item form from the products'
// rates: MANUTENCAO ISS 5 %, IRRF 1,5 %, INSS 11 %; INSTALACAO ISS 2 %),
// cancelled through the cancellation service.
class TextoFiscalNotasTest : public NotasSalvasTest {
protected:
    void SetUp() override
    {
        NotasSalvasTest::SetUp();
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_VENDASPRODUTO"), QStringLiteral("0"));
        exec("update CODIGOS set CO_SERIEM1 = '1'");
        exec("update CLIENTES set CECODEMP = '0001', CL_TIPO = '1', CL_CNPJ = '12345678000199' where "
             "CFCODIGO = 1");
        exec("update NATUREZAOPE set NO_DIPI = 'S' where NO_REGISTRO = 1");
        exec(
            "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, NO_REGISTRO1, "
            "NO_REGISTRO2) values (11, '0001', '0005', 'VENDA', 1, 2, 2)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_CODSERVICO, PR_DESCRICAO, "
             "PR_UNDVENDA, PR_ALQISS, PR_ALQIRRF, PR_ALQINSS) values (30, '0001', '000030', 'S', '01070001', "
             "'MANUTENCAO', 'HR', 5, 1.5, 11)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_DESCRICAO, PR_UNDVENDA, "
             "PR_ALQISS) values (31, '0001', '000031', 'S', 'INSTALACAO', 'HR', 2)");
        exec(
            "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CLASSFISCAL, PR_DESCRICAO) values (32, "
            "'0001', 'P', '8471.30.12', 'COMPUTADOR PORTATIL')");
    }

    // A service typed on the service page: its product, its value, a nature
    // of its own when given.
    void servico(int produto, const char* total, int natureza = 0)
    {
        const QByteArray codigo = QByteArray::number(produto).rightJustified(6, '0');
        EXPECT_TRUE(digitarItem(*dm, {1, codigo.constData(), 1, total,
                                      [natureza](invoicing::ItemNotaSaida& item) {
                                          if (natureza)
                                              item.itens().setValue("NO_REGISTRO", natureza);
                                      }}))
            << textos().join(" | ").toStdString();
    }

    // Nature 1 (5102) is a DIPI nature, 2 (6102) is not; issued on 5 March
    // 2024 unless `emissao` says otherwise, to client 1 (RJ) or to supplier 1
    // (MG). A nature within the state for a partner of another state asks
    // whether to go on: the clerk says Yes.
    void salvar(int numero, const char* tipo, int natureza, const std::function<void()>& itens,
                const QDate& emissao = QDate(2024, 3, 5), bool fornecedor = false)
    {
        dm = std::make_unique<invoicing::TdmNotaSaida>();
        novaNota(tipo);
        const bool servicos = QLatin1String(tipo) == QLatin1String("S");
        dm->formulario.notaServico = servicos;
        dm->formulario.notaMercantil = QLatin1String(tipo) == QLatin1String("C");
        dm->formulario.paginaItem = servicos ? 1 : 0;
        const QString n = QString::number(natureza);
        dm->formulario.NaturezasOperacao = {n, n, QString(), QString()};
        dm->formulario.tela.codigoNatureza =
            scalar(QStringLiteral("select NO_CODIGO from NATUREZAOPE where NO_REGISTRO = %1").arg(natureza))
                .toString();
        dm->formulario.tela.tipoParceiro = fornecedor ? 1 : 0;
        dm->formulario.ufParceiro = fornecedor ? QStringLiteral("MG") : QStringLiteral("RJ");
        if (fornecedor)
            h().setValue("NF_TIPO_CLI_FOR", "F");
        const QChar digito = dm->formulario.tela.codigoNatureza.at(0);
        if (digito == QLatin1Char(fornecedor ? '1' : '5'))
            caixas().reply(MessageButton::Yes);
        h().setValue("NF_NUMERO", numero);
        h().setValue("NO_REGISTRO", natureza);
        h().setValue("OD_REGISTRO", 11);
        h().setValue("NF_DTAEMISSAO", QDateTime(emissao, QTime(9, 30)));
        itens();
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(*dm, gravacaoSemPerguntas());
        ASSERT_TRUE(r.gravada) << textos().join(" | ").toStdString();
    }

    PedidoTextoFiscal pedido() const { return PedidoMarco2024(home()); }
};

TEST_F(TextoFiscalNotasTest, CombinedAndServiceInvoicesGiveOneRecord40EachAndDipiItemsRecords50)
{
    // A combined invoice: a goods item and two service items, the one without
    // a service code first by that code.
    salvar(10, "C", 2, [&] {
        adicionarItem({.cfop = 2, .cfopCodigo = "6102"},
                      [](db::DataSet& it) { it.setValue("PR_REGISTRO", 32); });
        servico(30, "100");  // ISS 5 % = 5,00, IRRF 1,50, INSS 11,00
        servico(31, "50");   // ISS 2 % = 1,00
    });
    // The save writes a goods and services invoice as a goods one ("M"); no
    // save of this program writes the combined kind, which the suite's other
    // modules mark.
    ASSERT_EQ(scalar("select NF_TIPO from NOTASAIDA where NF_NUMERO = 10").toString(), "M");
    exec("update NOTASAIDA set NF_TIPO = 'C' where NF_NUMERO = 10");
    // A service invoice of three items of 33,33: ISS 5 % = 1,6665, 1,67 each
    // (5,01); IRRF 1,5 % = 0,49995, 0,50 each (1,50); INSS 11 % = 3,6663,
    // 3,67 each (11,01). A cancelled one; one of April.
    salvar(11, "S", 2, [&] {
        for (int i = 0; i < 3; ++i)
            servico(30, "33.33");
    });
    salvar(12, "S", 2, [&] { servico(30, "10"); });
    cancelar(12, "S");
    salvar(
        13, "S", 2, [&] { servico(30, "10"); }, QDate(2024, 4, 1));
    // A goods invoice of a DIPI nature.
    salvar(14, "M", 1, [&] {
        adicionarItem({}, [](db::DataSet& it) {
            it.setValue("PR_REGISTRO", 32);
            it.setValue("IT_VLRSUBTOTAL", dec("1234.5"));
        });
    });
    PedidoTextoFiscal p = pedido();
    p.dipi = p.conjugada = p.servicos = true;
    QStringList barras;
    p.progresso = [&](const QString& familia, int linha, int linhas) {
        barras << QStringLiteral("%1 %2/%3").arg(familia).arg(linha).arg(linhas);
    };
    EXPECT_EQ(GerarTextoFiscal(p), 3);
    EXPECT_EQ(barras, QStringList({"DIPI 1/1", "Conjugada 1/1", "Servicos 1/1"}));

    const QList<QByteArray> l = LinhasDoArquivo(p.destino);
    ASSERT_EQ(l.size(), 3);
    const QByteArray descricao = QByteArray("COMPUTADOR PORTATIL").leftJustified(65, ' ');
    const QByteArray zeros(18, '0');
    const QByteArray cauda40 = "NFS  T";
    const QByteArray esperado[] = {
        "50"
        "000000014"
        "1  "
        "012345678000199"
        "510200"
        "84713012"
        "   " +
            descricao +
            "000000000000123450"
            "2024"
            "03",
        "40"
        "     "
        "000000010"
        "000000010"
        "1  "
        "05032024"
        "000000000000015000"
        "000200"
        "000000000000000600" +
            zeros + zeros + QByteArray(23, ' ') +
            "012345678000199"
            "    "
            "000000000000000150"
            "000000000000001100" +
            cauda40 +
            "000000000000000600"
            "      " +
            zeros + "      " + zeros + "      " + zeros,
        "40"
        "01070"
        "000000011"
        "000000011"
        "1  "
        "05032024"
        "000000000000009999"
        "000500"
        "000000000000000501" +
            zeros + zeros + QByteArray(23, ' ') +
            "012345678000199"
            "0001"
            "000000000000000150"
            "000000000000001101" +
            cauda40 +
            "000000000000000501"
            "      " +
            zeros + "      " + zeros + "      " + zeros,
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i], esperado[i]);
        EXPECT_EQ(l[i].size(), i < 1 ? 135 : 288);
    }
}

// The services of a goods and services invoice are numbered from 10001;
// among its items they write their number within the services in the
// record's four positions. Under the goods' nature they form the rate-0
// line of their own (no ICMS, their subtotals 100,00 + 50,00 = 150,00 as
// other amounts) before the goods' 18 % line.
TEST_F(TextoFiscalNotasTest, ACombinedInvoicesServicesWriteTheirItemNumbersWithinFourPositions)
{
    salvar(40, "C", 2, [&] {
        adicionarItem({.cfop = 2, .cfopCodigo = "6102"},
                      [](db::DataSet& it) { it.setValue("PR_REGISTRO", 32); });
        servico(30, "100", 2);
        servico(31, "50", 2);
    });
    EXPECT_EQ(scalar("select list(IT_NUMERO) from (select IT_NUMERO from NOTASAIDAITENS order by IT_NUMERO)")
                  .toString(),
              "1,10001,10002");
    PedidoTextoFiscal p = pedido();
    p.mercantil = true;
    ASSERT_EQ(GerarTextoFiscal(p), 3 + 2 + 3);
    const QList<QByteArray> l = LinhasDoArquivo(p.destino).mid(3);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0].left(2), "21");
    EXPECT_EQ(l[0].mid(108, 6), "000000");
    EXPECT_EQ(l[0].mid(150, 18), "000000000000015000");
    EXPECT_EQ(l[3].left(2), "21");
    EXPECT_EQ(l[3].mid(108, 6), "001800");
    const struct {
        int linha;
        const char* item;
    } itens[] = {{1, "0001"}, {2, "0002"}, {4, "0001"}};
    for (const auto& i : itens) {
        SCOPED_TRACE(i.linha);
        EXPECT_EQ(l[i.linha].left(2), "25");
        EXPECT_EQ(l[i.linha].mid(228, 4), i.item);
    }
}

TEST_F(TextoFiscalNotasTest, OutgoingInvoicesGiveRecords21PerBandWithTheirItemsAndEntriesRecord20)
{
    exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_FLG_DEVOLUCAO) values (3, '1202', 'N')");
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_TIPO, FO_CNPJ, FO_EST) values (1, '0001', 'J', "
         "'99888777000166', 'MG')");
    const auto produto = [](const char* codigo) {
        return [codigo](db::DataSet& it) {
            it.setValue("PR_REGISTRO", 32);
            it.setValue("IT_PRODUTO", codigo);
            it.setValue("IT_UNIDADE", "PC");
        };
    };
    // All at 18 %.
    salvar(20, "M", 1, [&] {
        adicionarItem({.base = "100", .icms = "18"}, produto("A1"));
        adicionarItem({.base = "100", .icms = "18"}, produto("A2"));
    });
    // 12 %, 0 % exempt, and 4 % (counted as other, not written as an item).
    salvar(21, "M", 1, [&] {
        adicionarItem({.aliquota = "12", .base = "100", .icms = "12"}, produto("B1"));
        adicionarItem({.aliquota = "0",
                       .base = "0",
                       .icms = "0",
                       .subtotal = "50",
                       .total = "50",
                       .rtIcms = "040",
                       .tipo = 2},
                      produto("B2"));
        adicionarItem({.aliquota = "4", .base = "80", .icms = "3.2", .subtotal = "80", .total = "80"},
                      produto("B3"));
    });
    // An entry issued on the form, and a cancelled invoice.
    salvar(
        22, "M", 3, [&] { adicionarItem({.cfop = 3, .cfopCodigo = "1202"}, produto("C1")); },
        QDate(2024, 3, 5), true);
    salvar(23, "M", 1, [&] { adicionarItem({}, produto("D1")); });
    cancelar(23);
    const auto total = [&](int numero) {
        return QByteArray("000000000000") +
               QByteArray::number(
                   qRound64(scalar(QStringLiteral("select NF_VLRTOTALNF from NOTASAIDA where NF_NUMERO = %1")
                                       .arg(numero))
                                .toDouble() *
                            100))
                   .rightJustified(6, '0');
    };

    PedidoTextoFiscal p = pedido();
    p.mercantil = true;
    EXPECT_EQ(GerarTextoFiscal(p), 12);
    const QList<QByteArray> todas = LinhasDoArquivo(p.destino);
    QByteArrayList tipos;
    for (const QByteArray& x : todas)
        tipos << x.left(2) + ":" + QByteArray::number(x.size());
    // The goods invoices bring the products first.
    EXPECT_EQ(QString::fromLatin1(tipos.join(' ')),
              "13:103 13:103 13:103 20:380 24:526 21:609 25:526 25:526 21:609 25:526 21:609 25:526");
    ASSERT_EQ(todas.size(), 12);
    const QList<QByteArray> l = todas.mid(3);
    const struct {
        int linha, inicio, tamanho;
        QByteArray texto;
    } campos[] = {
        // The entry issued on the form: its own totals, the supplier of its code.
        {0, 3, 6, "120200"},
        {0, 9, 15, "099888777000166"},
        {0, 30, 2, "MG"},
        {0, 32, 9, "000000022"},
        {0, 70, 18, total(22)},
        {0, 380, 1, "F"},
        {1, 7, 9, "       C1"},
        {1, 22, 12, "000000000000"},
        // One line at 18 % carrying the total, then both items.
        {2, 3, 6, "510200"},
        {2, 9, 15, "012345678000199"},
        {2, 30, 2, "RJ"},
        {2, 32, 18, "000000020000000020"},
        {2, 50, 7, "1  NF  "},
        {2, 57, 16, "0503202405032024"},
        {2, 73, 18, total(20)},
        {2, 91, 18, "000000000000020000"},
        {2, 109, 6, "001800"},
        {2, 115, 18, "000000000000003600"},
        {2, 383, 1, "C"},
        {3, 22, 12, "000000000000"},
        {3, 94, 6, "001800"},
        {3, 205, 6, "510200"},
        {3, 229, 4, "0001"},
        {4, 229, 4, "0002"},
        // The rate-0 line with the total and the exempt and other amounts,
        // its exempt item; then the 12 % line without them.
        {5, 73, 18, total(21)},
        {5, 109, 6, "000000"},
        {5, 133, 18, "000000000000005000"},
        {5, 151, 18, "000000000000008000"},
        {6, 22, 12, "000000000040"},
        {6, 229, 4, "0002"},
        {7, 73, 18, QByteArray(18, '0')},
        {7, 91, 18, "000000000000010000"},
        {7, 109, 6, "001200"},
        {7, 133, 36, QByteArray(36, '0')},
        {8, 229, 4, "0001"},
    };
    for (const auto& c : campos) {
        SCOPED_TRACE(QStringLiteral("linha %1 posição %2").arg(c.linha).arg(c.inicio).toStdString());
        EXPECT_EQ(l[c.linha].mid(c.inicio - 1, c.tamanho), c.texto);
    }
}

// A combined invoice whose goods carry 12 % ICMS (3,60 on 30,00) and whose
// services are of a nature of their own: the goods' band is written once,
// by the goods; the services' group carries no ICMS band of the invoice's,
// only its rate-0 line with the services' 200,00 as other amounts.
TEST_F(TextoFiscalNotasTest, ACombinedInvoiceWritesItsGoodsIcmsBandOnceAndItsServicesTakeNone)
{
    exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_FLG_DEVOLUCAO) values (3, '5933', 'N')");
    salvar(50, "C", 2, [&] {
        adicionarItem({.aliquota = "12",
                       .base = "30",
                       .icms = "3.6",
                       .subtotal = "30",
                       .total = "30",
                       .cfop = 2,
                       .cfopCodigo = "6102"},
                      [](db::DataSet& it) { it.setValue("PR_REGISTRO", 32); });
        servico(30, "200", 3);  // ISS 5 % = 10,00
    });
    ASSERT_EQ(scalar("select NF_VLRICMS from NOTASAIDA where NF_NUMERO = 50").toDouble(), 3.6);
    PedidoTextoFiscal p = pedido();
    p.mercantil = true;
    GerarTextoFiscal(p);
    QList<QByteArray> registros21;
    for (const QByteArray& x : LinhasDoArquivo(p.destino))
        if (x.startsWith("21"))
            registros21 << x;
    // By hand: base 30,00 and ICMS 30,00 x 12 % = 3,60, once, on the
    // goods' nature 6102 at 12 %.
    qint64 base = 0, icms = 0;
    for (const QByteArray& x : registros21) {
        base += x.mid(90, 18).toLongLong();
        icms += x.mid(114, 18).toLongLong();
    }
    EXPECT_EQ(base, 3000);
    EXPECT_EQ(icms, 360);
    ASSERT_EQ(registros21.size(), 2);
    EXPECT_EQ(registros21[0].mid(2, 6), "610200");
    EXPECT_EQ(registros21[0].mid(108, 6), "001200");
    EXPECT_EQ(registros21[1].mid(2, 6), "593300");
    EXPECT_EQ(registros21[1].mid(108, 6), "000000");
    EXPECT_EQ(registros21[1].mid(150, 18), "000000000000020000");
    EXPECT_EQ(registros21[0].mid(114, 18), "000000000000000360");
}

}  // namespace
}  // namespace kv::test
